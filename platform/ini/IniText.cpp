/*
 * Keeps a settings file as its lines, split on any line end, and parses them again on every query,
 * so comments, blank lines and unknown lines survive each edit. Section and key names match
 * regardless of letter case. Reads and SetValue use the first section and the first key of a name.
 * DeleteKey and EraseSection remove every match. Bytes joins the lines back with CR LF.
 */
#include "platform/ini/IniText.h"

#include <algorithm>
#include <set>

#include "core/Letters.h"
#include "core/LineBreaks.h"

namespace zuv {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back()))
    s.remove_suffix(1);
  return s;
}

// Compares byte by byte through LowerChar, so names of different length never match.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerChar(static_cast<unsigned char>(a[i])) != LowerChar(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Adds a name unless a name equal apart from case is already listed.
void AddName(std::vector<std::string>& names, std::set<std::string>& seen, std::string_view name) {
  // The first spelling is kept: "Font" and then "FONT" list only "Font".
  if (seen.insert(LowerCaseWord(name)).second) names.emplace_back(name);
}

bool IsQuote(char c) {
  return c == '"' || c == '\'';
}

bool Quoted(std::string_view s) {
  // Needs the same quote at both ends: a lone '"' or "'x\"" is not quoted.
  return s.size() >= 2 && IsQuote(s.front()) && s.front() == s.back();
}

struct TParsedLine {
  enum { kOther, kSection, kKey } Kind = kOther;
  std::string_view Name;
  std::string_view Value;
};

TParsedLine ParseLine(std::string_view line) {
  TParsedLine parsed;
  const std::string_view text = Trim(line);
  // Lines starting with ';', and lines with neither '[' nor '=', are kOther and are never read or
  // changed.
  if (text.empty() || text.front() == ';') return parsed;
  if (text.front() == '[') {
    const std::string_view inner = text.substr(1);
    parsed.Kind = TParsedLine::kSection;
    // Without ']' the rest of the line is the name, and text after ']' is ignored: "[Main" and
    // "[Main] x" both give "Main".
    parsed.Name = Trim(inner.substr(0, inner.find(']')));
    return parsed;
  }
  // The first '=' splits the line, so "a=b=c" is key "a" with value "b=c".
  const size_t eq = text.find('=');
  if (eq == std::string_view::npos) return parsed;
  parsed.Name = Trim(text.substr(0, eq));
  // A line such as "=x" has no name and counts as kOther.
  if (parsed.Name.empty()) return parsed;
  parsed.Kind = TParsedLine::kKey;
  parsed.Value = Trim(text.substr(eq + 1));
  return parsed;
}

std::string EncodeValue(std::string_view value) {
  std::string v(value);
  for (char& c : v)
    if (c == '\r' || c == '\n') c = ' ';
  // Quotes keep outer blanks, and a value that already looks quoted is quoted again so that Value
  // gives it back: '"x"' is stored as '""x""' and read back as '"x"'.
  const bool needsQuotes = !v.empty() && (IsBlank(v.front()) || IsBlank(v.back()) || Quoted(v));
  return needsQuotes ? "\"" + v + "\"" : v;
}

}  // namespace

TIniText::TIniText(std::string_view bytes) : lines_(SplitLines(bytes)) {}

std::optional<TIniText::TRange> TIniText::FindSection(std::string_view section, size_t from) const {
  for (size_t i = from; i < lines_.size(); ++i) {
    const TParsedLine line = ParseLine(lines_[i]);
    if (line.Kind != TParsedLine::kSection || !SameName(line.Name, section)) continue;
    size_t end = i + 1;
    // The section runs up to the next header line or the end; End is one past its last line.
    while (end < lines_.size() && ParseLine(lines_[end]).Kind != TParsedLine::kSection)
      ++end;
    return TRange{i, end};
  }
  return std::nullopt;
}

std::optional<std::string> TIniText::Value(std::string_view section, std::string_view key) const {
  const auto range = FindSection(section);
  if (!range) return std::nullopt;
  // Only the first section of the name is searched, and only its first matching key counts.
  for (size_t i = range->Header + 1; i < range->End; ++i) {
    const TParsedLine line = ParseLine(lines_[i]);
    if (line.Kind != TParsedLine::kKey || !SameName(line.Name, key)) continue;
    std::string_view v = line.Value;
    if (Quoted(v)) v = v.substr(1, v.size() - 2);
    return std::string(v);
  }
  return std::nullopt;
}

void TIniText::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  const auto range = FindSection(section);
  if (!range) {
    // A blank line separates the new section unless the text is empty or already ends blank.
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    std::string header(1, '[');  // built in steps: GCC 12 warns falsely on "[" + string
    header += section;
    header += ']';
    lines_.push_back(std::move(header));
    lines_.push_back(std::string(key) + "=" + EncodeValue(value));
    return;
  }
  size_t insertAt = range->Header + 1;
  for (size_t i = range->Header + 1; i < range->End; ++i) {
    const TParsedLine line = ParseLine(lines_[i]);
    if (line.Kind != TParsedLine::kKey) continue;
    if (SameName(line.Name, key)) {
      // The existing key keeps its spelling: setting "FONT" over "Font=a" gives "Font=x".
      lines_[i] = std::string(line.Name) + "=" + EncodeValue(value);
      return;
    }
    // A new key goes right after the section's last key, or right after the header when the
    // section has none, so lines that follow the last key stay after it.
    insertAt = i + 1;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt),
                std::string(key) + "=" + EncodeValue(value));
}

bool TIniText::DeleteKey(std::string_view section, std::string_view key) {
  const auto range = FindSection(section);
  if (!range) return false;
  const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(range->Header + 1);
  const auto last = lines_.begin() + static_cast<std::ptrdiff_t>(range->End);
  // Every line of the key goes, so that no later duplicate comes to light.
  const auto kept = std::remove_if(first, last, [&](const std::string& text) {
    const TParsedLine line = ParseLine(text);
    return line.Kind == TParsedLine::kKey && SameName(line.Name, key);
  });
  // Nothing matched: the text is unchanged and false comes back.
  if (kept == last) return false;
  lines_.erase(kept, last);
  return true;
}

// Every section of the name goes, so that no later one of the same name comes to light.
bool TIniText::EraseSection(std::string_view section) {
  std::vector<std::string> kept;
  bool inErased = false;
  for (std::string& text : lines_) {
    const TParsedLine line = ParseLine(text);
    // The flag changes at every header, so lines before the first header are always kept, and each
    // section of the name goes with all its lines.
    if (line.Kind == TParsedLine::kSection) inErased = SameName(line.Name, section);
    if (!inErased) kept.push_back(std::move(text));
  }
  const bool erased = kept.size() != lines_.size();
  lines_ = std::move(kept);
  return erased;
}

std::vector<std::string> TIniText::Sections() const {
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (const std::string& text : lines_) {
    const TParsedLine line = ParseLine(text);
    if (line.Kind == TParsedLine::kSection) AddName(names, seen, line.Name);
  }
  return names;
}

std::vector<std::string> TIniText::Keys(std::string_view section) const {
  std::vector<std::string> names;
  std::set<std::string> seen;
  const auto range = FindSection(section);
  if (!range) return names;
  for (size_t i = range->Header + 1; i < range->End; ++i) {
    const TParsedLine line = ParseLine(lines_[i]);
    if (line.Kind == TParsedLine::kKey) AddName(names, seen, line.Name);
  }
  return names;
}

// Every line, the last included, ends with CR LF; no lines give "".
std::string TIniText::Bytes() const {
  std::string out;
  for (const std::string& line : lines_) {
    out += line;
    out += "\r\n";
  }
  return out;
}

}  // namespace zuv
