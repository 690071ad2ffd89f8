// The host of a measured pass: shows nothing, counts the questions and answers each one
// from the true text (ё where the true text has ё or Ё at the word's letters, е otherwise),
// or with ё when no true text is given. The Escape poll is the caller's (the Qt pane's pass
// polls as the window does, so that its grouped edits are closed as often).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchSupport.h"
#include "core/EditorPane.h"

namespace zuv {

class TBenchHost : public TSilentHost {
 public:
  // truth: the true text in the pane's offsets (CR LF line breaks), kept by the caller;
  // empty for none.
  TBenchHost(const TEditorPane& pane, std::string_view truth) : pane_(pane), truth_(truth) {}

  void ShowError(const std::string& text) override { Errors.push_back(text); }
  int AskUser(const TQuestion& question) override;
  bool EscapePressed() override { return EscapePoll ? EscapePoll() : false; }

  std::function<bool()> EscapePoll;
  int Questions = 0;
  std::vector<std::string> Errors;

 private:
  const TEditorPane& pane_;
  std::string_view truth_;
};

}  // namespace zuv
