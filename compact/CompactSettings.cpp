#include "compact/CompactSettings.h"

#include "core/EditorPane.h"
#include "core/LineBreaks.h"
#include "core/Utf8Text.h"
#include "platform/ini/StrToInt.h"

namespace zuvmini {

bool FlagAt(std::string_view text, int position) {
  return position >= 1 && static_cast<int>(text.size()) >= position && text[position - 1] == '1';
}

int DigitAt(std::string_view text, int position, int fallback) {
  if (position < 1 || static_cast<int>(text.size()) < position) return fallback;
  const char c = text[position - 1];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

char FlagChar(bool flag) {
  return flag ? '1' : '0';
}

bool IsSectionedIni(std::string_view bytes) {
  bytes = zuv::WithoutByteOrderMark(bytes);
  size_t i = 0;
  while (i < bytes.size() &&
         (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
    ++i;
  return i < bytes.size() && bytes[i] == '[';
}

namespace {

// A name with a control character, or longer than a name can be, is damage or a file of
// another kind, and would be written back at every close.
bool IsFontName(std::string_view name) {
  if (name.size() > kMaxFontNameLength) return false;
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') return false;
  return true;
}

// The pieces of the font line, cut at each ",": name, charset, size, colour; later ones
// are ignored.
TFontLine ParseFontLine(std::string_view rest) {
  TFontLine font;
  for (int piece = 1; !rest.empty() && piece <= 4; ++piece) {
    const size_t comma = rest.find(',');
    const std::string_view text = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    if (piece == 1) {
      if (IsFontName(text)) font.Name = std::string(text);
      continue;
    }
    int64_t value = 0;
    if (!zuv::TryStrToInt64(text, value)) continue;
    // Each value is cut to the width of its property, as an assignment would.
    if (piece == 2)
      font.Charset = static_cast<uint8_t>(value);
    else if (piece == 3) {
      const int32_t size = static_cast<int32_t>(value);
      font.Size = size > 0 && size <= zuv::kMaxFontPoints ? std::optional(size) : std::nullopt;
    } else
      font.Color = static_cast<int32_t>(static_cast<uint32_t>(value));
  }
  return font;
}

}  // namespace

TSettingsText ParseSettingsText(std::string_view bytes) {
  std::string_view lines[2];
  int count = 0;
  zuv::ForEachLine(zuv::WithoutByteOrderMark(bytes), [&](std::string_view line) {
    if (count < 2) lines[count++] = line;
  });
  TSettingsText settings;
  for (int k = 0; k < kOptionCount; ++k)
    settings.Options[k] = FlagAt(lines[0], k + 1);
  settings.FilterIndex = DigitAt(lines[0], 10, 1);
  settings.Font = ParseFontLine(lines[1]);
  return settings;
}

std::string FormatSettingsText(const TOptionFlags& options, int filterIndex,
                               const std::string& fontName, unsigned charset, unsigned size,
                               uint32_t color) {
  std::string text;
  for (bool flag : options)
    text += FlagChar(flag);
  text += std::to_string(filterIndex);
  text += "\r\n";
  text += fontName + "," + std::to_string(charset) + "," + std::to_string(size) + "," +
          std::to_string(color) + "\r\n";
  return text;
}

}  // namespace zuvmini
