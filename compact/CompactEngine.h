// The restoration pass of zuvmini: the lines of the editor pane cut into words of Russian
// letters, each candidate word looked up in the compact dictionary and changed silently,
// kept, or put to the user in a question with three answers (е, ё, stop). It knows the
// window only through TCompactHost and works on any editor pane.
#pragma once

#include <string>
#include <string_view>

#include "compact/CompactDic.h"
#include "core/EditorPane.h"
#include "core/LetterChoice.h"
#include "core/RuleIndex.h"
#include "core/WordFormIndex.h"

namespace zuvmini {

// The modal results of the question's buttons.
constexpr int mrCancel = 2;  // stop
constexpr int mrYes = 6;     // ё
constexpr int mrNo = 7;      // е

// The option check marks the pass reads.
struct TCompactOptions {
  bool AlwaysAsk1 = false;
  bool Mark1 = true;
  bool FastScroll1 = false;
  bool CheckZuv1 = false;
  bool NoVarOnly1 = false;
  bool ProposeLast1 = true;
};

struct TCompactQuestion {
  std::string YeForm;
  std::string ZuvForm;
  bool FocusYe = false;
  std::string Title;
  std::string Context;  // line breaks turned into blanks
  int Offset = 0;       // of the word in the context, 0-based
  int Length = 0;
};

class TCompactHost {
 public:
  virtual ~TCompactHost() = default;
  // The check marks as they are now.
  virtual const TCompactOptions& Options() const = 0;
  // The modal question; mrNo, mrYes or mrCancel.
  virtual int AskChoice(const TCompactQuestion& question) = 0;
  virtual void SetStatusText(const std::string& text) = 0;
  virtual void ShowEditorBusy() = 0;
  virtual void HideEditorBusy() = 0;
  // The Escape poll of the run, after every word: true stops it as the stop answer does.
  virtual bool EscapePressed() { return false; }
  // At the start of a run: an Escape still held from before is no request to stop it.
  virtual void WaitEscapeReleased() {}
};

class TCompactEngine {
 public:
  TCompactEngine(zuv::TEditorPane& pane, TCompactHost& host, TCompactDic& dic)
      : pane_(pane), host_(host), dic_(dic) {}

  // One run from a line (0-based) and a column (1-based) to the end of the text.
  void ScanLines(int startLine, int startColumn);

  // word: the е-form; form holds, in the ё check, the word as written and comes back as the
  // proposed ё-form with the word's capitals. Gives mrNo, mrYes or mrCancel.
  int DecideReplacement(const std::string& word, std::string& form, zuv::TLetterChoice present);
  // word in lower case. Sets FoundIndex and RuleUsed.
  void LookupWordOrRule(const std::string& word, std::string& form, int& ask, int& state);
  // Binary search among the keys in byte order; -1 when absent. During a run the answers
  // come from an index that gives exactly the search's answer for every key.
  int FindExactWord(std::string_view word) const;
  // With the word selected: up to 21 characters before it and 20 after it.
  void GetAskContext(std::string& context, int& offset, int& length) const;

  void SetAddedCount(int n);
  void SetRemovedCount(int n);
  void ShowRunCounts();
  std::string RunCountsText() const;

  // Where the scan stands: the line, and the 1-based column just after the word handed over.
  int ScanLine = 0;
  int ScanColumn = 1;
  // Facts of the word being decided, overwritten by the next one.
  int FoundIndex = -1;
  bool RuleUsed = false;
  bool ProbablyYe = false;
  bool ProbablyZuv = false;
  bool Asked = false;
  // Counts of the current run: words changed to ё, from ё to е, to ё after a question, to ё
  // by a rule.
  int NewZuvCount = 0;
  int NewYeCount = 0;
  int AskedZuvCount = 0;
  int RuleZuvCount = 0;

 private:
  // Hands the word over and empties it; gives the decision's result.
  int ProcessScannedWord(std::string& word, bool candidate);
  // Writes the letters of to that differ from from (the word just handed over), one
  // character at a time.
  void ChangeLetters(const std::string& from, const std::string& to);
  int AskAbout(const std::string& word, const std::string& form, int state);
  std::string AskTitle() const;

  zuv::TEditorPane& pane_;
  TCompactHost& host_;
  TCompactDic& dic_;
  zuv::TWordFormIndex index_;
  zuv::TRuleIndex ruleIndex_;  // the delivered dictionary has thousands of rules
  bool indexed_ = false;
};

// The binary search of FindExactWord over any list of keys.
int FindExactKey(const zuv::TStringVector& keys, std::string_view word);

}  // namespace zuvmini
