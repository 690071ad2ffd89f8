// The undo records of letters that a restoration pass rewrote after a question: one record
// per letter, the newest on top. They hold absolute offsets, so they are valid only while
// the text before them is unchanged; the window empties them on every other edit.
#pragma once

#include <string>
#include <vector>

#include "core/EditorPane.h"
#include "core/MyLists.h"

namespace zuv {

class TUndoStacks {
 public:
  // One letter about to be rewritten: the changed word's first offset, the letter's offset,
  // the letter and its colour before the change, the word before and after.
  void PushUndo(int wordStart, int charPos, char oldChar, TColor oldColor,
                const std::string& oldWord, const std::string& newWord);
  // "Откат" when empty, else "Откат "<old> -> <new>"" of the top record.
  std::string UndoCaption() const;
  // Puts the top record's letter back in its colour, the caret at its word's start, and
  // drops the record; nothing without a record.
  void UndoLastChange(TEditorPane& editor);
  void ClearUndo();

  int Count() const { return UndoCharPositions.Count(); }
  bool HasRecords() const { return Count() > 0; }

  // Six parallel stacks; their last items are the top record.
  TIntegerList UndoWordStarts;
  TIntegerList UndoCharPositions;
  TIntegerList UndoColors;
  std::string UndoChars;
  std::vector<std::string> UndoOldWords;
  std::vector<std::string> UndoNewWords;
};

}  // namespace zuv
