/*
 * Keeps one undo record per rewritten letter across six parallel stacks that always grow and
 * shrink together, so the last item of each belongs to the top record. PushUndo appends to all
 * six, UndoLastChange restores the top letter and pops every stack, and ClearUndo empties them
 * all.
 */
#include "core/UndoStacks.h"

namespace zuv {

void TUndoStacks::PushUndo(int wordStart, int charPos, char oldChar, TColor oldColor,
                           const std::string& oldWord, const std::string& newWord) {
  UndoWordStarts.Add(wordStart);
  UndoCharPositions.Add(charPos);
  UndoColors.Add(oldColor);
  UndoChars.push_back(oldChar);
  UndoOldWords.push_back(oldWord);
  UndoNewWords.push_back(newWord);
}

std::string TUndoStacks::UndoCaption() const {
  // With no record, the caption has no quoted change to name.
  if (!HasRecords()) return "Откат";
  return "Откат \"" + UndoOldWords.back() + " -> " + UndoNewWords.back() + "\"";
}

void TUndoStacks::UndoLastChange(TEditorPane& editor) {
  if (!HasRecords()) return;
  const int top = Count() - 1;
  editor.SetSelStart(UndoCharPositions[top]);
  // Exactly one letter is selected, so SetSelText replaces only that letter.
  editor.SetSelLength(1);
  // The replacement keeps the replaced letter's format, so the colour goes on first.
  editor.SetSelColor(UndoColors[top]);
  editor.SetSelText(std::string(1, UndoChars.back()));
  // The caret goes to the word's start, not the letter, so the word is seen whole again.
  SetPaneCaret(editor, UndoWordStarts[top]);
  UndoWordStarts.Delete(top);
  UndoCharPositions.Delete(top);
  UndoColors.Delete(top);
  UndoChars.pop_back();
  UndoOldWords.pop_back();
  UndoNewWords.pop_back();
}

void TUndoStacks::ClearUndo() {
  UndoWordStarts.Clear();
  UndoCharPositions.Clear();
  UndoColors.Clear();
  UndoChars.clear();
  UndoOldWords.clear();
  UndoNewWords.clear();
}

}  // namespace zuv
