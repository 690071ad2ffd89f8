// The settings file of zuvmini: two text lines, nine option characters and the open dialog's
// filter index, then the editor font as "name,charset,points,colour". Reading and writing
// the text is kept apart from the window, which applies it to its menu, dialog and editor.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zuvmini {

// True when the text has at least that many characters and the one at the 1-based
// position is "1".
bool FlagAt(std::string_view text, int position);
// The digit at the 1-based position (0 for any other character); fallback when the text is
// shorter.
int DigitAt(std::string_view text, int position, int fallback);
char FlagChar(bool flag);

// The options in the order of line 1: AlwaysAsk1, Mark1, FastScroll1, CheckZuv1,
// NoVarOnly1, RTF1, WordWrap1, ProposeLast1, ToConfirm1.
constexpr int kOptionCount = 9;
using TOptionFlags = std::array<bool, kOptionCount>;
constexpr int kRtfOption = 5;  // 0-based place of RTF1

// Longer than any font family the font system offers: a longer name in the file is none.
constexpr size_t kMaxFontNameLength = 255;

// The editor font as the file gives it; a piece that is missing or no integer, a size no
// font can have, or a name with a control character or longer than kMaxFontNameLength, stays
// empty and leaves that property as it is.
struct TFontLine {
  std::optional<std::string> Name;
  std::optional<uint8_t> Charset;
  std::optional<int32_t> Size;  // points, 1 to kMaxFontPoints
  std::optional<int32_t> Color;
};

struct TSettingsText {
  TOptionFlags Options{};
  int FilterIndex = 1;
  TFontLine Font;
};

// A zuv.ini of the full edition: sections, not two lines. Read as such it would uncheck
// every option, so zuvmini treats it as no file at all and never writes over it.
bool IsSectionedIni(std::string_view bytes);

TSettingsText ParseSettingsText(std::string_view bytes);

// Both lines, each ended by CR LF. The colour is written as an unsigned number.
std::string FormatSettingsText(const TOptionFlags& options, int filterIndex,
                               const std::string& fontName, unsigned charset, unsigned size,
                               uint32_t color);

}  // namespace zuvmini
