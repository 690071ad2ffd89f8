// An engine over an in-memory pane with a recording host and its own dictionaries, for the
// engine's tests. The options and the word window's size are program-wide, so every
// fixture starts them from the menu's defaults.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/DicLines.h"
#include "core/Engine.h"
#include "core/EngineOptions.h"
#include "core/Letters.h"
#include "core/MemoryPane.h"
#include "core/Settings.h"
#include "tests/core/RecordingHost.h"

namespace zuv {

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture() {
    EngineOptions = TEngineOptions{};
    WordBufferSize = kDefaultWordsBufferLength + 1;
    LinesBelow = kDefaultLinesBelow;
    ContextAddLetters = kDefaultContextAddLetters;
    CombiLog = false;
    CombiLogFile = "combi.log";
  }
  ~EngineFixture() override { EngineOptions = TEngineOptions{}; }

  // Dictionary lines as in the file: "всё?", "полёт*?", "*съёмка".
  void AddDicLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      if (IsRuleLine(line)) {
        TRuleLine rule = ParseRuleLine(line);
        dic.AddRule(rule.Prefix, rule.Stem, rule.Suffix, rule.Ask);
      } else {
        TWordLine word = ParseWordLine(line);
        dic.AddWordForm(word.Key, word.Word, word.Ask);
      }
    }
  }
  void AddCombinations(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
      AddCombiEntry(combi, line, host);
  }

  // One pass over the text from its start (a fresh run: the clock's start is now).
  std::string Run(std::string_view text, std::vector<int> answers = {}) {
    pane.SetText(text);
    host.Answers.assign(answers.begin(), answers.end());
    engine.StartTime = engine.Clock();
    engine.ScanText(0, 1);
    return pane.Text();
  }

  // The pass from the caret, as the run command from the current position starts it.
  void RunFromCaret() {
    const int line = pane.LineFromChar(pane.SelStart());
    engine.StartTime = engine.Clock();
    engine.ScanText(line, pane.SelStart() - pane.LineIndex(line) + 1);
  }

  std::vector<std::string> Asked() const {
    std::vector<std::string> words;
    for (const TQuestion& q : host.Questions)
      words.push_back(q.YeText + "/" + q.ZuvText);
    return words;
  }

  TMemoryPane pane;
  TRecordingHost host;
  TDic dic;
  TCombiWordsDic combi;
  TZuvEngine engine{pane, host, dic, combi};
};

}  // namespace zuv
