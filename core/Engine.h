// The restoration engine: one pass over the editor pane's text, word by word, with the
// word window of combination analysis, the dictionary lookup, the decision (and question),
// the replacement of changed letters and the run's counters. The main window owns one and
// reaches it through the editor pane and the host; options come from EngineOptions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/CombiDic.h"
#include "core/Dic.h"
#include "core/EditorPane.h"
#include "core/EngineHost.h"
#include "core/RuleIndex.h"
#include "core/TestScript.h"
#include "core/WordBuffer.h"
#include "core/WordFormIndex.h"

namespace zuv {

// What the dictionary says of one word.
struct TLookupResult {
  bool Ask = false;    // the user is to be asked
  int Index = -1;      // word form (RuleUsed false) or rule (RuleUsed true); -1 nothing
  int Choice = lcYe;   // the TLetterChoice proposed or decided
  std::string Result;  // the ё-form; empty when nothing fitted
};

class TZuvEngine {
 public:
  // WordBufferSize must be set before: the word window is sized by it.
  TZuvEngine(TEditorPane& editor, TEngineHost& host, TDic& dic, TCombiWordsDic& combiDic);

  // Scan and word intake. Lines are 0-based, columns 1-based.
  void ScanText(int startLine, int startCol);
  void TakeWord(int line, int col, const std::string& sep, const std::string& word, bool& stop);
  void ProcessWord(int pos, const std::string& word, bool& stop);
  // Appends one line to combi.log; 0, or why the file cannot be written.
  int WriteCombiLog(const std::string& key);

  // Word window.
  void ProcessOldestWord(bool& stop);
  int FindCombination(TStringBuffer& candidates, TIntegerBuffer& verdicts);

  // Lookup; sets RuleUsed, and counts a combination verdict that settles the word.
  TLookupResult LookupWord(std::string_view key);
  TLookupResult MatchRule(std::string_view key) const;

  // Decision and question.
  void DecideWord(const std::string& word, int pos, bool& stop, int& index, std::string& newWord);
  // The text around the selection (which is the word), line breaks as spaces.
  void GetContext(std::string& context, int& wordOffset, int& wordLength) const;
  int AskUser(const TQuestion& question);

  // Replacement and counters.
  void ReplaceWord(int pos, const std::string& oldWord, const std::string& newWord, int index);
  void SetNewZuvCount(int value);
  void SetNewYeCount(int value);
  void ShowRunSummary();

  // Milliseconds of a steady clock; tests replace it.
  std::function<int64_t()> Clock;
  int64_t StartTime = 0;  // start of the current run, by Clock

  // Run counters since the last statistics reset.
  int NewZuvCount = 0;
  int NewYeCount = 0;
  int AskedZuvCount = 0;
  int AskedYeCount = 0;
  int CombiDecisionCount = 0;

  // Facts of the word being decided.
  // The lookup went to the rules: the index is a rule's, and there are no always-answers.
  bool RuleUsed = false;
  // The word was put to the user: its replacement counts as asked and can be undone.
  bool Asked = false;
  // The word window's letter for the word (lcNone: none); it overrides the dictionary's.
  int CombiVerdict = lcNone;
  // The combination whose verdict decides the word, counted when the verdict settles it.
  int CombiIndex = -1;
  // Key of the combination found last, written to combi.log once a word is replaced.
  std::string LastCombiKey;
  // The combination the last search found; -1 when it found none.
  int LastCombiIndex = -1;
  // The answer was undo: the pass stops, and the command takes back and runs again.
  bool UndoRequested = false;
  // The mark of a doubtful word while it is asked goes on or off: the pane's change then is
  // no edit of the text, and the window does not count it as one.
  bool MarkingAskedWord = false;

  TWordBuffer WordBuffer;
  TTestScript Testing;

 private:
  void SetLetterCount(int& count, int& askedCount, int value);
  // Steps of the pass over one line: its words handed on from startCol; word and sep carry
  // a word and its separator over the line break. Then the words left in the word window.
  void ScanLine(int line, int startCol, std::string& word, std::string& sep, bool& stop,
                bool& binaryEnd);
  bool TestSectionEnds(int line) const;
  void FlushWordWindow(const std::string& sep, bool& stop);
  // Steps of a question: the word selected and in view, and put back; an always-answer
  // stored for the word form; the letter an answer chooses (choice unchanged, -1 to stop);
  // the letter remembered for the entry.
  void ShowAskedWord(int pos, int length, bool doubtful);
  void EndAskedWord(bool doubtful);
  void SetAskedWordMark(TColor backColor);
  int TakeAlwaysAnswer(int answer, int index);
  int ChoiceOfAnswer(int answer, int choice);
  void RememberAnswer(int index, int choice);
  // The searches of a pass go through hash indexes that give what the binary searches give;
  // they are synced with the dictionaries when a pass starts and after every question (the
  // only time the window could change a dictionary), and used only in between.
  void SyncIndexes();
  int FindDicWordForm(std::string_view word) const;
  int FindCombiWordForm(std::string_view phrase) const;

  TEditorPane& editor_;
  TEngineHost& host_;
  TDic& dic_;
  TCombiWordsDic& combiDic_;
  // Why combi.log could not be written (0 while it could): the pass ends, and says so at
  // its end.
  int combiLogProblem_ = 0;
  TWordFormIndex dicIndex_;
  TWordFormIndex combiIndex_;
  TRuleIndex ruleIndex_;
  bool indexed_ = false;
};

}  // namespace zuv
