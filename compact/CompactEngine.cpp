/*
 * Runs the restoration pass over an editor pane. ScanLines gathers runs of Russian letters on each
 * line and hands each finished word to ProcessScannedWord, which asks DecideReplacement for е, ё
 * or stop and then rewrites only the differing letters through ChangeLetters. DecideReplacement
 * gets the dictionary's spelling, question flag and last answer from LookupWordOrRule, which tries
 * the exact word forms first and then the rules. ScanLine and ScanColumn, kept by the scan, are
 * turned back into text offsets by ChangeLetters, AskAbout and the caret moves. During a run,
 * indexed_ sends lookups to the indexes synced at its start.
 */
#include "compact/CompactEngine.h"

#include <algorithm>

#include "core/Letters.h"
#include "core/RuleMatch.h"

namespace zuvmini {

namespace {

// The state AskAbout gives for the stop answer. It is neither lcYe nor lcZuv, so DecideReplacement
// turns it into mrCancel and stores no answer for it.
constexpr int lcStop = -1;

// Whether a letter makes the scan treat its word as a candidate: е or Е always, ё or Ё only when
// the ё check is on.
bool StartsCandidate(unsigned char c, bool checkZuv) {
  switch (c) {
    case 0xE5:  // е
    case 0xC5:  // Е
      return true;
    case 0xB8:  // ё
    case 0xA8:  // Ё
      return checkZuv;
    default:
      return false;
  }
}

// The text from offset from to offset to (both included), read line by line so that a
// question never copies the whole text.
std::string PaneTextRange(const zuv::TEditorPane& pane, int from, int to) {
  std::string text;
  if (from > to) return text;
  int line = pane.LineFromChar(from);
  int start = pane.LineIndex(line);
  if (start < 0) return text;
  const int lines = pane.LineCount();
  int skip = from - start;
  // Each line counts as its text plus CR LF. Example: lines "абв" and "где", from 1 to 6. The
  // first piece "абв\r\n" skips 1 and gives offsets 1 to 4. The second gives "гд", because end is
  // 6-5+1 = 2. The loop then stops, since start 10 is past 6.
  for (; line < lines && start <= to; ++line) {
    std::string piece = pane.Line(line) + "\r\n";
    const int length = static_cast<int>(piece.size());
    const int end = std::min(length, to - start + 1);
    if (skip < end) text.append(piece, skip, end - skip);
    skip = 0;
    start += length;
  }
  return text;
}

}  // namespace

void TCompactEngine::ScanLines(int startLine, int startColumn) {
  host_.ShowEditorBusy();
  host_.WaitEscapeReleased();
  // The keys never change while the program runs; the index checks that they have not.
  index_.Sync(dic_.YeWords, FindExactKey);
  ruleIndex_.Sync(dic_.RuleBodies, dic_.RulePrefix, dic_.RuleSuffix);
  indexed_ = true;
  NewZuvCount = NewYeCount = AskedZuvCount = RuleZuvCount = 0;
  ShowRunCounts();
  int result = mrNo;
  const int lines = pane_.LineCount();
  // The start column applies only to the start line. The loop ends after a stop answer or an
  // Escape.
  for (int i = std::max(startLine, 0); i < lines && result != mrCancel; ++i) {
    ScanLine = i;
    const TCompactOptions& options = host_.Options();
    if (!options.FastScroll1 && i != startLine) zuv::SetPaneCaret(pane_, pane_.LineIndex(i));
    const std::string line = pane_.Line(i);
    const int length = static_cast<int>(line.size());
    std::string word;
    bool candidate = false;
    for (int c = i == startLine ? std::max(startColumn, 1) : 1; c <= length; ++c) {
      ScanColumn = c;
      const unsigned char ch = static_cast<unsigned char>(line[c - 1]);
      if (zuv::IsRussianLetter(ch)) {
        word += static_cast<char>(ch);
        if (!candidate) candidate = StartsCandidate(ch, options.CheckZuv1);
      } else {
        // Any other character ends the word, and ScanColumn then stands on that character, just
        // past the word. ChangeLetters and AskAbout count back from it. An empty word costs only
        // the call.
        result = ProcessScannedWord(word, candidate);
        if (result == mrCancel) break;
      }
    }
    if (result != mrCancel) {
      // A word that runs to the line's end is handed over as if a character followed it at
      // length+1.
      ScanColumn = length + 1;
      result = ProcessScannedWord(word, candidate);
    }
  }
  pane_.FlushEdits();
  indexed_ = false;
  host_.HideEditorBusy();
}

int TCompactEngine::ProcessScannedWord(std::string& word, bool candidate) {
  int result = mrNo;
  // Only candidate words of two or more letters are decided. Any other word keeps mrNo and changes
  // nothing.
  if (word.size() >= 2 && candidate) {
    std::string form = word;
    // With the ё check, a word that already holds ё is decided from its е-form, and form starts as
    // the word as written. mrNo turns its ё into е, and mrYes writes the dictionary's spelling
    // where it differs.
    if (host_.Options().CheckZuv1 && zuv::HasZuv(word)) {
      const std::string yeForm = zuv::ZuvToYe(word);
      result = DecideReplacement(yeForm, form, zuv::lcZuv);
      // The text gets the spelling decided on, letter by letter against the word as written,
      // whose ё may stand elsewhere than the dictionary's.
      if (result == mrNo) {
        SetRemovedCount(NewYeCount + 1);
        ChangeLetters(word, yeForm);
      } else if (result == mrYes && !form.empty() && form != word) {
        SetAddedCount(NewZuvCount + 1);
        ChangeLetters(word, form);
      }
    } else {
      result = DecideReplacement(word, form, zuv::lcYe);
      if (result == mrYes) {
        SetAddedCount(NewZuvCount + 1);
        ChangeLetters(word, form);
      }
    }
  }
  // Escape is polled only after a non-empty word. By then that word's change is written, so the
  // stop only ends the run.
  if (!word.empty() && result != mrCancel && host_.EscapePressed()) result = mrCancel;
  word.clear();
  return result;
}

void TCompactEngine::ChangeLetters(const std::string& from, const std::string& to) {
  // ScanColumn stands just past the word, so the word starts at the line's offset plus
  // ScanColumn-1 minus its length. For a word in columns 3 to 6, ScanColumn is 7 and the start is
  // offset+2.
  const int wordStart = pane_.LineIndex(ScanLine) + ScanColumn - 1 - static_cast<int>(from.size());
  const size_t n = std::min(from.size(), to.size());
  const bool mark = host_.Options().Mark1;
  // Only differing characters are replaced, each as a one-character selection, so the text's
  // length never changes. Only the part both strings share is compared.
  for (size_t k = 0; k < n; ++k) {
    if (from[k] == to[k]) continue;
    pane_.SetSelStart(wordStart + static_cast<int>(k));
    pane_.SetSelLength(1);
    if (mark) pane_.SetSelColor(zuv::clBlue);
    pane_.SetSelText(std::string_view(&to[k], 1));
  }
  pane_.SetSelLength(0);
}

int TCompactEngine::DecideReplacement(const std::string& word, std::string& form,
                                      zuv::TLetterChoice present) {
  const TCompactOptions& options = host_.Options();
  if (!options.FastScroll1) zuv::SetPaneCaret(pane_, pane_.LineIndex(ScanLine) + ScanColumn - 1);
  const std::string kept = form;
  int ask = 0;
  int state = zuv::lcNone;
  // The state stays lcNone for a flagged word that has had no answer since loading. In that case,
  // or when last answers are not proposed, the present letter becomes the proposal.
  LookupWordOrRule(zuv::LowerCaseWord(word), form, ask, state);
  if (state == zuv::lcNone || !options.ProposeLast1) state = present;
  // Example: written "еж", with the key "еж", the form "ёж" and no flag. The state is lcZuv, so
  // ProbablyZuv is set and form becomes "ёж" with the written capitals.
  ProbablyZuv = present == zuv::lcYe && state == zuv::lcZuv && ask == 0;
  ProbablyYe = present == zuv::lcZuv && state == zuv::lcYe && ask == 0;
  form = zuv::CopyUpperCase(ProbablyYe ? kept : form, word);

  enum { kAsk, kDecide, kSkip } mode = ask == 1 ? kAsk : kDecide;
  if (mode == kAsk && options.NoVarOnly1) mode = kSkip;
  if (ProbablyYe) mode = options.NoVarOnly1 ? kSkip : kAsk;
  // Unasked, the present letter stands for the word as written, wherever its ё is, unless
  // the dictionary's spelling is proposed: then an ё it has elsewhere moves, and that is a
  // change as much as a new letter is.
  const bool keepWritten = mode == kSkip || !options.ProposeLast1;
  const bool moves = !keepWritten && present == zuv::lcZuv && state == zuv::lcZuv && form != kept;
  if (mode == kDecide && options.AlwaysAsk1 && (state != present || moves)) mode = kAsk;

  Asked = false;
  // When there is no question and the written spelling stands, form returns to kept. Then mrYes in
  // the ё check finds form equal to the word and changes nothing.
  if (mode != kAsk && keepWritten) form = kept;
  if (mode == kSkip) {
    // A skip keeps the present letter, which leaves the word untouched on either path.
    state = present;
  } else if (mode == kAsk) {
    state = AskAbout(word, form, state);
    // A real answer is stored at the entry found, word or rule, and is proposed next time while
    // ProposeLast1 is on.
    if (FoundIndex >= 0 && state != lcStop) {
      zuv::TIntegerList& answers = RuleUsed ? dic_.RuleAnswer : dic_.WordAnswer;
      if (FoundIndex < answers.Count()) answers.SetItem(FoundIndex, state);
    }
  }
  return state == zuv::lcYe ? mrNo : state == zuv::lcZuv ? mrYes : mrCancel;
}

// Shows the question with the word selected; gives the state the answer stands for.
int TCompactEngine::AskAbout(const std::string& word, const std::string& form, int state) {
  const int length = static_cast<int>(word.size());
  zuv::SetPaneCaret(pane_, pane_.LineIndex(ScanLine) + ScanColumn - 1 - length);
  pane_.SetSelLength(length);
  TCompactQuestion question;
  question.YeForm = word;
  question.ZuvForm = form;
  question.FocusYe = state == zuv::lcYe;
  question.Title = AskTitle();
  GetAskContext(question.Context, question.Offset, question.Length);
  pane_.FlushEdits();
  const int answer = host_.AskChoice(question);
  Asked = true;
  pane_.SetSelLength(0);
  return answer == mrYes ? zuv::lcZuv : answer == mrNo ? zuv::lcYe : lcStop;
}

std::string TCompactEngine::AskTitle() const {
  if (ProbablyYe) return "Возможно, здесь должно быть \"Е\"";
  if (ProbablyZuv) return "Возможно, здесь должно быть \"Ё\"";
  return "Выберите верный вариант";
}

void TCompactEngine::LookupWordOrRule(const std::string& word, std::string& form, int& ask,
                                      int& state) {
  const int i = FindExactWord(word);
  if (i >= 0) {
    form = dic_.ZuvWords[i];
    ask = dic_.WordAsk[i];
    state = ask == 1 ? dic_.WordAnswer[i] : int{zuv::lcZuv};
    RuleUsed = false;
    FoundIndex = i;
    return;
  }
  RuleUsed = true;
  if (!indexed_)
    FoundIndex = zuv::MatchRule(dic_.RuleBodies, dic_.RulePrefix, dic_.RuleSuffix, word, form);
  else
    FoundIndex = ruleIndex_.MayFit(word) ? ruleIndex_.Match(word, form) : -1;
  if (FoundIndex >= 0) {
    ask = dic_.RuleAsk[FoundIndex];
    state = ask != 0 ? dic_.RuleAnswer[FoundIndex] : int{zuv::lcZuv};
  } else {
    form.clear();
    ask = 0;
    state = zuv::lcYe;
  }
}

int TCompactEngine::FindExactWord(std::string_view word) const {
  return indexed_ ? index_.FindSorted(word) : FindExactKey(dic_.YeWords, word);
}

// string_view compare orders keys by their bytes as unsigned values, the order the loader checks.
// The search needs keys in that order, and an empty list gives -1.
int FindExactKey(const zuv::TStringVector& keys, std::string_view word) {
  int low = 0;
  int high = static_cast<int>(keys.size()) - 1;
  while (low <= high) {
    const int middle = (low + high) / 2;
    const int order = std::string_view(keys[middle]).compare(word);
    if (order == 0) return middle;
    if (order > 0)
      high = middle - 1;
    else
      low = middle + 1;
  }
  return -1;
}

void TCompactEngine::GetAskContext(std::string& context, int& offset, int& length) const {
  const int s = pane_.SelStart();
  const int n = pane_.SelLength();
  // Example: a selection at 30 of length 4 gives first 9, last 53 and offset 21. Both ends are cut
  // to the text.
  const int first = std::max(s - 21, 0);
  const int last = std::min(s + n + 19, pane_.TextLength() - 1);
  context = PaneTextRange(pane_, first, last);
  // CR and LF each become one blank, so the word's offset stays right.
  std::replace_if(
      context.begin(), context.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  offset = s - first;
  length = n;
}

void TCompactEngine::SetAddedCount(int n) {
  NewZuvCount = n;
  if (RuleUsed) ++RuleZuvCount;
  if (Asked) ++AskedZuvCount;
  ShowRunCounts();
}

void TCompactEngine::SetRemovedCount(int n) {
  NewYeCount = n;
  ShowRunCounts();
}

std::string TCompactEngine::RunCountsText() const {
  return "Новых \"Ё\": " + std::to_string(NewZuvCount) + " (в т.ч. с запросом " +
         std::to_string(AskedZuvCount) + ", по правилу " + std::to_string(RuleZuvCount) +
         "); новых \"Е\": " + std::to_string(NewYeCount);
}

void TCompactEngine::ShowRunCounts() {
  host_.SetStatusText(RunCountsText());
}

}  // namespace zuvmini
