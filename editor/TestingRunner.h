// The command "Тестирование" of testing mode: the first use runs the eight passes over the
// test text and reports the first line that differs from the expected one; the second
// rebuilds the text and leaves the user in free testing mode with real questions.
#pragma once

namespace zuv {

class TMainForm;

class TTestingRunner {
 public:
  explicit TTestingRunner(TMainForm& form) : form_(form) {}

  // The test text, the option marks and the script, built anew; the window 700 wide, the
  // text unmodified and read-only.
  void BuildTestText();
  void Testing1Click();

 private:
  TMainForm& form_;
};

}  // namespace zuv
