// The decision for one word: keep it, write the dictionary's ё, take back a ё the
// dictionary does not confirm, or ask; and the question itself.
#include <algorithm>

#include "core/Engine.h"
#include "core/EngineOptions.h"
#include "core/Letters.h"
#include "core/Settings.h"

namespace zuv {
namespace {

// Characters [first, last] of the pane's text (CR LF line breaks), read from the lines
// that hold them: a question must not cost a copy of the whole text.
std::string PaneTextRange(const TEditorPane& pane, int first, int last) {
  std::string text;
  if (last < first) return text;
  int line = pane.LineFromChar(first);
  const int lineStart = pane.LineIndex(line);
  const int lineCount = pane.LineCount();
  const int needed = last + 1 - lineStart;
  while (static_cast<int>(text.size()) < needed && line < lineCount) {
    text += pane.Line(line);
    text += "\r\n";
    ++line;
  }
  const int from = first - lineStart;
  if (from >= static_cast<int>(text.size())) return std::string();
  return text.substr(from, std::min(last - first + 1, static_cast<int>(text.size()) - from));
}

constexpr TColor kDoubtfulBackColor = clAqua;
constexpr TColor kPlainBackColor = clWhite;

}  // namespace

void TZuvEngine::DecideWord(const std::string& word, int pos, bool& stop, int& index,
                            std::string& newWord) {
  Asked = false;
  UndoRequested = false;
  newWord.clear();
  // The caret shows where the pass is.
  if (!EngineOptions.FastScroll1) SetPaneCaret(editor_, pos);

  std::string yeText = ZuvToYe(word);
  TLookupResult found = LookupWord(yeText);
  bool ask = found.Ask;
  int choice = found.Choice;
  index = found.Index;
  std::string zuvText = std::move(found.Result);

  const bool wordHasZuv = HasZuv(word);
  const bool probablyYe = wordHasZuv && LowerCaseWord(word) != LowerCaseWord(zuvText);
  const bool strangeZuv = probablyYe && !zuvText.empty();
  const bool probablyZuv = !wordHasZuv && !ask && choice == lcZuv;

  // With ё in a wrong place, the е answer writes the dictionary's placement and the ё
  // answer leaves the word as written.
  if (strangeZuv) yeText = CopyUpperCase(zuvText, word);
  if ((zuvText.empty() && wordHasZuv) || strangeZuv) zuvText = word;
  zuvText = CopyUpperCase(zuvText, word);

  // The collecting pass only gathers the ё-words the dictionary does not confirm.
  if (EngineOptions.CollectMode) {
    if (probablyYe) {
      SetNewZuvCount(NewZuvCount + 1);
      host_.AddToWordEditor(zuvText);
    }
    return;
  }

  if (!ask && EngineOptions.VarOnly1 && !probablyYe) return;
  if (ask && EngineOptions.NoVarOnly1) return;
  if (probablyYe) {
    if (EngineOptions.NoVarOnly1) return;
    ask = true;  // a ё the dictionary does not confirm is always asked
  }
  if (!ask && EngineOptions.AlwaysAsk1 && !zuvText.empty()) ask = true;

  if (ask) {
    const bool doubtful = probablyYe || probablyZuv;
    ShowAskedWord(pos, static_cast<int>(yeText.size()), doubtful);

    TQuestion question;
    question.YeText = yeText;
    question.ZuvText = zuvText;
    question.ProbablyYe = probablyYe;
    question.StrangeZuv = strangeZuv;
    question.ProbablyZuv = probablyZuv;
    question.NoAlways = RuleUsed;
    GetContext(question.Context, question.WordOffset, question.WordLength);
    // Propose the entry's present choice: its last answer, the dictionary's ё or the verdict.
    if (choice != lcNone && EngineOptions.ProposeLast1 && !probablyYe)
      question.FocusYe = choice == lcYe;
    else
      question.FocusYe = !wordHasZuv || probablyYe;

    const int answer = TakeAlwaysAnswer(AskUser(question), index);
    Asked = true;
    EndAskedWord(doubtful);
    choice = ChoiceOfAnswer(answer, choice);
    RememberAnswer(index, choice);
  }

  stop = false;
  if (choice == lcYe)
    newWord = yeText;
  else if (choice == lcZuv)
    newWord = zuvText;
  else
    stop = true;
}

void TZuvEngine::ShowAskedWord(int pos, int length, bool doubtful) {
  // Keep LinesBelow lines in view below the word; a missing line gives -1, ignored.
  const int line = editor_.LineFromChar(pos);
  SetPaneCaret(editor_, editor_.LineIndex(line + LinesBelow));
  SetPaneCaret(editor_, pos);
  editor_.SetSelLength(length);
  if (doubtful) SetAskedWordMark(kDoubtfulBackColor);
}

void TZuvEngine::EndAskedWord(bool doubtful) {
  if (doubtful) SetAskedWordMark(kPlainBackColor);
  editor_.SetSelLength(0);
}

void TZuvEngine::SetAskedWordMark(TColor backColor) {
  MarkingAskedWord = true;
  editor_.SetSelBackColor(backColor);
  MarkingAskedWord = false;
}

// An always-answer is the е or ё answer for this word, and the choice of its word form for
// the rest of the program's run.
int TZuvEngine::TakeAlwaysAnswer(int answer, int index) {
  if (answer != arYeAll && answer != arZuvAll) return answer;
  const int always = answer == arYeAll ? lcYe : lcZuv;
  // Only a word form can hold an always-choice; the question offers these answers for
  // nothing else.
  if (!RuleUsed && index >= 0) {
    host_.SetMenuItemEnabled(TMenuItem::ClearUserSel1, true);
    dic_.WordAlways.SetItem(index, static_cast<int8_t>(always));
  }
  return always == lcYe ? arYe : arZuv;
}

// Undo stops the pass as a cancel does; the command then takes back and runs again.
int TZuvEngine::ChoiceOfAnswer(int answer, int choice) {
  UndoRequested = answer == arUndo;
  if (UndoRequested) answer = arCancel;
  if (answer == arCancel) return -1;
  if (answer == arYe) return lcYe;
  if (answer == arZuv) return lcZuv;
  return choice;
}

// The entry's last answer, proposed at its next question.
void TZuvEngine::RememberAnswer(int index, int choice) {
  if (index < 0 || choice <= 0) return;
  if (RuleUsed)
    dic_.RuleAnswer.SetItem(index, static_cast<int8_t>(choice));
  else
    dic_.WordAnswer.SetItem(index, static_cast<int8_t>(choice));
}

void TZuvEngine::GetContext(std::string& context, int& wordOffset, int& wordLength) const {
  const int s = editor_.SelStart();
  const int l = editor_.SelLength();
  const int around = std::max(ContextAddLetters, 0);
  const int first = std::max(s - around, 0);
  const int last = std::min(s + l + around, editor_.TextLength() - 1);
  context = PaneTextRange(editor_, first, last);
  wordOffset = s - first;
  wordLength = l;
  // One for one, so that the offsets stay valid.
  std::replace(context.begin(), context.end(), '\r', ' ');
  std::replace(context.begin(), context.end(), '\n', ' ');
}

int TZuvEngine::AskUser(const TQuestion& question) {
  if (Testing.UseTestAnswers && Testing.TestAnswerIndex < Testing.TestAnswers.Count())
    return Testing.TestAnswers[Testing.TestAnswerIndex++] == 0 ? arYe : arZuv;
  // The pane's grouped edits must show before the user looks at the text.
  editor_.FlushEdits();
  const int answer = host_.AskUser(question);
  if (indexed_) SyncIndexes();
  return answer;
}

}  // namespace zuv
