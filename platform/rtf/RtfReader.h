// Our reader of RTF files into the neutral formatted text: font and colour tables, font
// names and sizes, bold, italic, underline, strike-out, text and back colours, superscript,
// subscript, raised and lowered text, paragraph alignment, indents and spacing, "\'hh" bytes
// in the code page of their font, "\uN" with its "\ucN" fallbacks (a character outside
// Windows-1251 becomes "?"), paragraph and line breaks as "\r\n", tabs. Destinations it does
// not show (style sheet, info, pictures, objects, headers, "\*" groups) are skipped, unknown
// control words ignored. A broken file is read as far as it goes.
#pragma once

#include <optional>
#include <string_view>

#include "platform/pane/RichText.h"

namespace zuv {

// True when the bytes start as an RTF file does ("{\rtf").
bool IsRtf(std::string_view bytes);
// The parts of a document that its formatted text cannot hold.
enum TRtfUnkept : unsigned {
  rtfPictures = 1u << 0,  // pictures, shapes and drawings
  rtfObjects = 1u << 1,
  rtfTables = 1u << 2,  // their cells' text is kept, one row a line, cells apart by tabs
  rtfFootnotes = 1u << 3,
  rtfHeaders = 1u << 4,  // page headers and footers
  rtfComments = 1u << 5,
};

// Empty when the bytes are not RTF: the caller then reads them as plain text, as the
// rich-edit control does with such a file. What the document holds and the text does not
// goes to unkept, as TRtfUnkept flags.
std::optional<TRichText> ReadRtf(std::string_view bytes, unsigned* unkept = nullptr);

}  // namespace zuv
