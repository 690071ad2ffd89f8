// Adding and editing words: a word of the word window into the dictionary at its sorted
// place, locating it, deleting, lower-casing and capitalising a line, sweeping the word
// window, word forms, and the insert log. The dictionary pane is searched where it is, one
// line read per comparison.
#include <QAction>

#include "core/DicOrder.h"
#include "core/Letters.h"
#include "core/PaneLines.h"
#include "dicedit/DicEditForm.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/TextFile.h"
#include "platform/pane/RichEdit.h"
#include "platform/window/Keys.h"
#include "platform/window/WindowRoutines.h"

namespace zuv {

namespace {

constexpr const char* kInsertLogName = "insert.log";

int Length(const std::string& text) {
  return static_cast<int>(text.size());
}

// The place of w among the pane's lines: by dictionary order, and when the line found is
// not w apart from case, ё and "?", once more ignoring case (the first order puts capitals
// first and may pass a line that differs only in case).
int FindDicPlace(const TRichEdit& pane, const std::string& w) {
  const int n = pane.LineCount();
  const auto at = [&](int i) { return pane.Line(i); };
  int p = FindInsertPosIn(n, at, 0, n, w, CompareDicEntries);
  if (p >= n || CompareDicEntriesLower(pane.Line(p), w) != 0)
    p = FindInsertPosIn(n, at, 0, n, w, CompareDicEntriesLower);
  return p;
}

TModalResult AskChange(const std::string& old, const std::string& w, TMsgButtons buttons,
                       TModalResult defaultButton) {
  return MessageBox("Изменить \"" + old + "\" на \"" + w + "\" ?", "Внимание", TMsgIcon::Warning,
                    buttons, defaultButton);
}

}  // namespace

void TDicEditForm::AddToDicIf(bool add) {
  if (WordEditor->LineCount() == 0) return;
  const int wordLine = CaretLine(*WordEditor);
  const std::string w = WordEditor->Line(wordLine);
  if (w.empty()) return;
  if (add && CheckDicLine(w)) add = false;
  DicEditor->SetSelLength(0);
  const int p = FindDicPlace(*DicEditor, w);
  const int n = DicEditor->LineCount();
  if (p < n) SetRichEditCaret(*DicEditor, DicEditor->LineIndex(p));
  if (p >= n || CompareDicEntriesLower(DicEditor->Line(p), w) != 0) {
    if (add) ApplyDicLine(w, p, true, {}, wordLine);
    return;
  }
  const std::string old = DicEditor->Line(p);
  SelectFromLineStart(*DicEditor, p, Length(w));
  if (!add || old == w) return;
  if (CompareDicEntries(old, w) == 0) {
    if (AskChange(old, w, TMsgButtons::OkCancel, mrOk) == mrOk)
      ApplyDicLine(w, p, false, old, wordLine);
    return;
  }
  switch (AskChange(old, w, TMsgButtons::YesNoCancel, mrYes)) {
    case mrYes:
      ApplyDicLine(w, p, false, old, wordLine);
      break;
    case mrNo:
      ApplyDicLine(w, CompareIgnoringZuv(old, w) < 0 ? p + 1 : p, true, {}, wordLine);
      break;
    default:
      break;
  }
}

void TDicEditForm::ApplyDicLine(const std::string& w, int p, bool insert, const std::string& old,
                                int wordLine) {
  // The log line comes first: when it cannot be written, nothing changes.
  if (InsertLog1->isChecked() && !WriteInsertLog(insert ? w : w + "\t" + old)) return;
  if (insert)
    InsertPaneLine(*DicEditor, p, w);
  else
    PutPaneLine(*DicEditor, p, w);
  ColourLineStart(p, Length(w));
  DicEditor->SetSelStart(DicEditor->LineIndex(p));
  DicEditor->SetSelColor(clBlack);
  DeletePaneLine(*WordEditor, wordLine);
  if (insert) Counts.Count(w);
  ShowDicCounts();
}

void TDicEditForm::ColourLineStart(int line, int count) {
  SelectFromLineStart(*DicEditor, line, count);
  DicEditor->SetSelColor(clRed);
}

void TDicEditForm::FindInDic1Click() {
  ShowDicWaitStatus();
  AddToDicIf(false);
  RestoreDicStatus();
}

void TDicEditForm::DelFromDic1Click() {
  TRichEdit& pane = ActivePane();
  const int line = CaretLine(pane);
  const std::string text = pane.Line(line);
  if (text.empty()) return;
  if (&pane == DicEditor && !WriteInsertLog("-\t" + text)) return;
  DeletePaneLine(pane, line);
}

void TDicEditForm::Lower1Click() {
  RewriteCaretLine([](const std::string& old) { return LowerCaseWord(old); });
}

void TDicEditForm::Upper1Click() {
  if (ActivePane().Line(CaretLine(ActivePane())).empty()) return;
  RewriteCaretLine([](const std::string& old) {
    std::string now = old;
    now[0] = static_cast<char>(UpperChar(static_cast<unsigned char>(now[0])));
    return now;
  });
}

// The caret line of the active pane rewritten (also when it stays the same), red in the
// dictionary pane; a change of a dictionary line is logged first when logging is on.
void TDicEditForm::RewriteCaretLine(const std::function<std::string(const std::string&)>& change) {
  TRichEdit& pane = ActivePane();
  const int start = pane.SelStart();
  const int line = CaretLine(pane);
  const std::string old = pane.Line(line);
  const std::string now = change(old);
  const bool inDic = &pane == DicEditor;
  if (InsertLog1->isChecked() && inDic && now != old && !WriteInsertLog(now + "\t" + old)) return;
  PutPaneLine(pane, line, now);
  if (inDic) ColourLineStart(line, Length(now));
  pane.SetSelStart(start);
}

void TDicEditForm::SweepWordEditor() {
  if (WordEditor->LineCount() == 0) return;
  TDicBusy busy(*this);
  const int n = DicEditor->LineCount();
  const auto at = [&](int k) { return DicEditor->Line(k); };
  int i = 0;
  int removed = 0;
  do {
    const std::string word = WordEditor->Line(i);
    SetDicStatus(word);
    const int k = FindSortedIn(n, at, word, CompareIgnoringZuv);
    if (k >= 0 && DicEditor->Line(k) == word) {
      DeletePaneLine(*WordEditor, i);
      ++removed;
    } else {
      ++i;
    }
  } while (!EscapePressed() && i < WordEditor->LineCount());
  const int count = WordEditor->LineCount();
  if (i >= count) i = count - 1;
  WordEditor->SetSelStart(i >= 0 ? WordEditor->LineIndex(i) : 0);
  SetDicStatus(std::to_string(removed) + " слов" + PluralEnding(removed, 2) +
               " убрано из окна слов");
}

void TDicEditForm::Morph1Click() {
  if (!ShowMorphForm) return;
  const int baseLine = CaretLine(*WordEditor);
  BaseWord = WordEditor->Line(baseLine);
  if (BaseWord.empty()) return;
  const bool asked = LastChar(BaseWord) == "?";
  if (asked) BaseWord = DropLastChar(BaseWord);
  if (!ShowMorphForm()) return;
  // The forms go in as one text below the base word: line by line, two million forms took
  // the pane minutes.
  std::string forms;
  int length = 0;
  for (const std::string& form : MorphResult) {
    // The dialog marks the forms the loaded dictionary asks already.
    const std::string line = asked && LastChar(form) != "?" ? form + "?" : form;
    if (!forms.empty()) forms += "\r\n";
    forms += line;
    length += Length(line) + 2;
  }
  if (!MorphResult.empty()) {
    InsertPaneLine(*WordEditor, baseLine + 1, forms);
    SelectFromLineStart(*WordEditor, baseLine + 1, length);
    WordEditor->SetSelColor(clBlue);
  }
  WordEditor->SetSelStart(WordEditor->LineIndex(baseLine));
}

bool TDicEditForm::WriteInsertLog(const std::string& line) {
  // In the program folder, whatever a file dialog did to the current folder.
  const std::string path = ProgramDir.empty() ? kInsertLogName : ProgramDir + "/" + kInsertLogName;
  std::string error;
  if (AppendToFile(path, line + "\r\n", &error)) return true;
  ShowError(error);
  return false;
}

}  // namespace zuv
