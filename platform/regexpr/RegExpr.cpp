/*
 * Wraps QRegularExpression with 1-based positions and flag modifiers. Compile builds the pattern
 * lazily and rebuilds it only when the expression, the options or the r modifier changed since the
 * last build. Setting the input drops the previous match. ExecPos compiles, searches from a
 * position and keeps the match that MatchPos, MatchLen and Match then read.
 */
#include "platform/regexpr/RegExpr.h"

#include "platform/files/Cp1251.h"
#include "platform/regexpr/RussianRanges.h"

namespace zuv {

void TRegExpr::SetExpression(std::string_view expression) {
  expression_ = expression;
}

void TRegExpr::SetInputString(std::string_view input) {
  input_ = input;
  inputText_ = ToQString(input);
  match_ = QRegularExpressionMatch();
}

QRegularExpression::PatternOptions TRegExpr::Options() const {
  // Without Unicode properties \w, \b and [[:alpha:]] see no Cyrillic letter.
  QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
  if (ModifierI) options |= QRegularExpression::CaseInsensitiveOption;
  if (ModifierS) options |= QRegularExpression::DotMatchesEverythingOption;
  if (ModifierM) options |= QRegularExpression::MultilineOption;
  if (ModifierX) options |= QRegularExpression::ExtendedPatternSyntaxOption;
  // With g off every quantifier is lazy: inverted greediness swaps greedy and lazy forms.
  if (!ModifierG) options |= QRegularExpression::InvertedGreedinessOption;
  return options;
}

void TRegExpr::SetInputText(const QString& input) {
  input_.clear();
  inputText_ = input;
  match_ = QRegularExpressionMatch();
}

bool TRegExpr::Compile() {
  const QRegularExpression::PatternOptions options = Options();
  if (!compiled_ || compiledExpression_ != expression_ || compiledOptions_ != options ||
      compiledR_ != ModifierR) {
    compiled_ = true;
    compiledExpression_ = expression_;
    compiledOptions_ = options;
    // ModifierR is compared apart from the options, because it changes the pattern text, not Qt's
    // flags.
    compiledR_ = ModifierR;
    const std::string pattern =
        ModifierR ? ExpandRussianRanges(expression_, ModifierX) : expression_;
    // The text holds CR LF line breaks: "^", "$" and "." must take CR, LF and CR LF alike.
    regex_ = QRegularExpression(QStringLiteral("(*ANYCRLF)") + ToQString(pattern), options);
  }
  error_.clear();
  // An empty expression fails every search, although its pattern would compile.
  if (expression_.empty()) {
    error_ = "TRegExpr: no expression";
    return false;
  }
  if (!regex_.isValid()) {
    error_ = "TRegExpr: " + FromQString(regex_.errorString());
    return false;
  }
  return true;
}

bool TRegExpr::Exec(std::string_view input) {
  SetInputString(input);
  return ExecPos(1);
}

bool TRegExpr::ExecPos(int offset) {
  match_ = QRegularExpressionMatch();
  if (!Compile()) return false;
  // Example: offset 1 searches from index 0, and an offset of size + 1 searches only the empty
  // end; anything further fails without searching.
  const qsizetype start = offset < 1 ? 0 : offset - 1;
  if (start > inputText_.size()) return false;
  match_ = regex_.match(inputText_, start);
  return match_.hasMatch();
}

bool TRegExpr::ExecNext() {
  if (!match_.hasMatch()) return false;
  const int end = MatchPos(0) + MatchLen(0);
  // Example: an empty match at position 5 resumes at 6, so the same empty match is not found
  // again.
  return ExecPos(MatchLen(0) == 0 ? end + 1 : end);
}

int TRegExpr::MatchPos(int index) const {
  if (!match_.hasMatch() || match_.capturedStart(index) < 0) return -1;
  // A group that took no part has start -1 and gives -1; any other start becomes 1-based.
  return static_cast<int>(match_.capturedStart(index)) + 1;
}

int TRegExpr::MatchLen(int index) const {
  if (!match_.hasMatch() || match_.capturedStart(index) < 0) return -1;
  return static_cast<int>(match_.capturedLength(index));
}

std::string TRegExpr::Match(int index) const {
  return match_.hasMatch() ? FromQString(match_.captured(index)) : std::string();
}

}  // namespace zuv
