// Our writer of RTF files: Windows-1251 text ("\ansicpg1251", every font with the Cyrillic
// character set), a font and a colour table, sizes, bold, italic, underline, strike-out,
// text and back colours, superscript, subscript, raised and lowered text, "\'hh" for the
// bytes above $7F, "\par" at every line break and each paragraph's alignment, indents and
// spacing.
// Read back by our reader it gives the same text with the same format on every character
// (the window's automatic text colour comes back as black).
#pragma once

#include <string>

#include "platform/pane/RichText.h"

namespace zuv {

std::string WriteRtf(const TRichText& text);

}  // namespace zuv
