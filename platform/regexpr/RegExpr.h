// Our stand-in for the regular-expression unit's TRegExpr, over QRegularExpression on the
// UTF-16 form of the Windows-1251 text (one unit per byte, so positions are the same).
// Positions are 1-based as in the unit; MatchPos is -1 when nothing matched. An expression
// that does not compile makes Exec* return false with the library's message in ErrorText().
#pragma once

#include <QRegularExpression>
#include <QString>
#include <string>
#include <string_view>

namespace zuv {

class TRegExpr {
 public:
  // The unit's modifiers and their defaults: i case-insensitive, r Russian ranges (а-я with
  // ё, А-Я with Ё, а-Я all 66 letters), s dot matches line breaks, g greedy repetition,
  // m "^" and "$" at every line (ends of line are CR, LF or CR LF), x extended syntax.
  bool ModifierI = false;
  bool ModifierR = true;
  bool ModifierS = true;
  bool ModifierG = true;
  bool ModifierM = false;
  bool ModifierX = false;

  const std::string& Expression() const { return expression_; }
  void SetExpression(std::string_view expression);
  const std::string& InputString() const { return input_; }
  void SetInputString(std::string_view input);
  // The input as Qt text already (one unit per Windows-1251 character), shared, not copied:
  // a search over a large pane's text needs no conversion. InputString() is then empty.
  void SetInputText(const QString& input);

  // Compiles the expression with the current modifiers; false with ErrorText() set.
  bool Compile();
  bool Exec(std::string_view input);
  // Searches the input from a 1-based position.
  bool ExecPos(int offset = 1);
  // Searches on after the last match (one further after an empty match).
  bool ExecNext();

  int MatchPos(int index = 0) const;
  int MatchLen(int index = 0) const;
  std::string Match(int index = 0) const;
  const std::string& ErrorText() const { return error_; }

 private:
  QRegularExpression::PatternOptions Options() const;

  std::string expression_;
  std::string input_;
  QString inputText_;
  QRegularExpression regex_;
  std::string compiledExpression_;
  QRegularExpression::PatternOptions compiledOptions_;
  bool compiledR_ = false;
  bool compiled_ = false;
  QRegularExpressionMatch match_;
  std::string error_;
};

}  // namespace zuv
