// The pass: cutting the editor's lines into words and handing them on, straight to the
// decision or through the word window; the flush of the window and combi.log.
#include <chrono>

#include "core/DicFile.h"
#include "core/Engine.h"
#include "core/EngineOptions.h"
#include "core/FileMessages.h"
#include "core/Letters.h"
#include "core/Settings.h"
#include "core/WholeFile.h"

namespace zuv {
namespace {

constexpr std::string_view kBinaryMarker = "<BINARY";

// The last column to scan in FictionBook mode: the embedded data after "<BINARY" is no
// text. Only ASCII letters are folded, so any mix of capitals finds the marker.
int CutAtBinary(const std::string& line, int startCol, bool& binaryEnd) {
  std::string upper(line);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const int p = PosFrom(kBinaryMarker, upper, startCol);
  if (p == 0) return static_cast<int>(line.size());
  binaryEnd = true;
  return p - 1;
}

// The separator handed on with a word: only the word window reads it.
std::string TakenSeparator(const std::string& sep) {
  return EngineOptions.CombiWords1 ? CollapseBlanks(sep) : std::string();
}

int64_t SteadyMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TZuvEngine::TZuvEngine(TEditorPane& editor, TEngineHost& host, TDic& dic, TCombiWordsDic& combiDic)
    : Clock(SteadyMilliseconds), editor_(editor), host_(host), dic_(dic), combiDic_(combiDic) {
  StartTime = Clock();
}

void TZuvEngine::ScanText(int startLine, int startCol) {
  host_.WaitEscapeReleased();
  ShowRunSummary();
  host_.ShowEditorBusy();

  SyncIndexes();
  // However the pass ends, searches after it go to the dictionaries themselves again.
  struct TPassIndexes {
    bool& indexed;
    ~TPassIndexes() { indexed = false; }
  } passIndexes{indexed_};
  bool stop = false;
  bool binaryEnd = false;
  combiLogProblem_ = 0;
  WordBuffer.Clear();
  std::string word;
  std::string sep = " ";
  const int lineCount = editor_.LineCount();
  if (startCol < 1) startCol = 1;
  for (int i = startLine; i < lineCount; ++i) {
    if (!EngineOptions.FastScroll1 && i > startLine) SetPaneCaret(editor_, editor_.LineIndex(i));
    ScanLine(i, startCol, word, sep, stop, binaryEnd);
    if (stop || binaryEnd || TestSectionEnds(i)) break;
    startCol = 1;
  }
  if (EngineOptions.CombiWords1 && !stop) FlushWordWindow(sep, stop);

  editor_.FlushEdits();
  host_.HideEditorBusy();
  ShowRunSummary();
  if (combiLogProblem_)
    host_.ShowError(CannotWriteMessage(CombiLogFile, combiLogProblem_) + "; ёфикация прервана");
}

void TZuvEngine::ScanLine(int i, int startCol, std::string& word, std::string& sep, bool& stop,
                          bool& binaryEnd) {
  const std::string line = editor_.Line(i);
  const int lastCol = EngineOptions.FBFormat1 ? CutAtBinary(line, startCol, binaryEnd)
                                              : static_cast<int>(line.size());
  // Runs of letters and of other characters are appended whole.
  auto runEnd = [&](int p, bool letters) {
    while (p <= lastCol && IsRussianLetter(static_cast<unsigned char>(line[p - 1])) == letters)
      ++p;
    return p;
  };
  for (int p = startCol; p <= lastCol;) {
    const char c = line[p - 1];
    if (IsRussianLetter(static_cast<unsigned char>(c))) {
      const int end = runEnd(p, true);
      word.append(line, p - 1, end - p);
      p = end;
    } else if (!word.empty()) {
      // The word ends at the first character after it, which starts the next separator.
      TakeWord(i, p, TakenSeparator(sep), word, stop);
      word.clear();
      sep.assign(1, c);
      ++p;
      if (stop) return;
    } else {
      const int end = runEnd(p, false);
      sep.append(line, p - 1, end - p);
      p = end;
    }
  }
  if (!stop && !word.empty()) {
    // A line break right after a word counts as one blank.
    TakeWord(i, lastCol + 1, TakenSeparator(sep), word, stop);
    word.clear();
    sep.assign(1, ' ');
  }
}

// The testing mode's passes after the first end with their test section.
bool TZuvEngine::TestSectionEnds(int line) const {
  return Testing.UseTestAnswers && Testing.TestSectionIndex < Testing.TestSections.Count() &&
         line >= Testing.TestSections[Testing.TestSectionIndex];
}

void TZuvEngine::FlushWordWindow(const std::string& sep, bool& stop) {
  // An empty word carries the separator after the last word, so that a combination
  // ending in a separator can still match at the end of the text.
  TakeWord(0, 0, CollapseBlanks(sep), std::string(), stop);
  if (stop) return;
  if (WordBuffer.Count() == WordBufferSize) WordBuffer.DeleteFirst();
  for (int n = WordBuffer.Count(); n > 0; --n) {
    ProcessOldestWord(stop);
    if (stop) return;
    WordBuffer.DeleteFirst();
  }
}

void TZuvEngine::TakeWord(int line, int col, const std::string& sep, const std::string& word,
                          bool& stop) {
  const int pos = editor_.LineIndex(line) + col - 1 - static_cast<int>(word.size());
  if (EngineOptions.CombiWords1) {
    // Every word enters the window, candidate or not: the words around a candidate decide it.
    WordBuffer.Add(pos, word, sep);
    if (WordBuffer.Count() >= WordBufferSize) ProcessOldestWord(stop);
  } else {
    if (!IsCandidateWord(word)) return;
    CombiVerdict = lcNone;
    ProcessWord(pos, word, stop);
  }
  if (!stop) stop = host_.EscapePressed();
}

void TZuvEngine::ProcessWord(int pos, const std::string& word, bool& stop) {
  if (word.size() <= 1 || !HasYeOrZuv(word)) return;
  stop = false;
  if (HasZuv(word) && !EngineOptions.CheckZuv1) return;
  int index = -1;
  std::string newWord;
  DecideWord(word, pos, stop, index, newWord);
  // A skipped word leaves a found combination's key to the next decided word.
  if (newWord.empty()) return;
  ReplaceWord(pos, word, newWord, index);
  if (!LastCombiKey.empty()) {
    if (CombiLog) combiLogProblem_ = WriteCombiLog(LastCombiKey);
    if (combiLogProblem_) stop = true;
    LastCombiKey.clear();
    LastCombiIndex = -1;
  }
}

int TZuvEngine::WriteCombiLog(const std::string& key) {
  return AppendToRegularFile(NativeFileName(CombiLogFile), key + "\r\n");
}

}  // namespace zuv
