// zuvmini's pass as zuv-bench measures it: its dictionary loaded from the same file, its
// options set as for zuv's measured pass, and its questions answered from the true text
// (ё where the true text has ё at the word's letters, е otherwise; ё without a true text).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "compact/CompactEngine.h"

namespace zuv {

class TCompactBench : public zuvmini::TCompactHost {
 public:
  TCompactBench(TEditorPane& pane, std::string_view truth, bool answers);
  // False when the file cannot be read.
  bool Load(const std::string& fileName, std::string& error);

  void Pass() { engine_.ScanLines(0, 1); }
  // Words changed by the last pass.
  int ChangedWords() const { return engine_.NewZuvCount + engine_.NewYeCount; }
  int Questions = 0;

  const zuvmini::TCompactOptions& Options() const override { return options_; }
  int AskChoice(const zuvmini::TCompactQuestion& question) override;
  void SetStatusText(const std::string&) override {}
  void ShowEditorBusy() override {}
  void HideEditorBusy() override {}

 private:
  TEditorPane& pane_;
  std::string_view truth_;
  zuvmini::TCompactOptions options_;
  zuvmini::TCompactDic dic_;
  zuvmini::TCompactEngine engine_;
};

}  // namespace zuv
