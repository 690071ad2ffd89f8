// The editor pane as the engine sees it: the operations of a rich-edit control that the
// restoration pass relies on. Offsets are 0-based and count every line break as two
// characters (CR LF); LineIndex, SelStart and Text agree on them. Texts are Windows-1251.
//
// Two panes implement it: TMemoryPane (core, for tests, benchmarks and tools) and the
// platform's rich-edit pane over Qt. They must behave alike on every operation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zuv {

// Colours are $BBGGRR values: red in the low byte, blue in the high byte.
using TColor = int32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
// The control's automatic colour: no back colour of its own / the window's text colour.
constexpr TColor clNone = 0x1FFFFFFF;

// The largest font size, in points, that the rich-edit control takes.
constexpr int kMaxFontPoints = 1638;

// A character set off the base line: superscript or subscript, smaller and raised or
// lowered as the font has it.
enum class TScript : unsigned char { Normal, Super, Sub };

// What a rich-text run carries per character.
struct TCharFormat {
  TColor Color = clBlack;
  TColor BackColor = clNone;
  int Size = 10;  // points
  std::string Name;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  TScript Script = TScript::Normal;
  int Raise = 0;  // half-points above the base line (below when negative), the size kept

  bool operator==(const TCharFormat&) const = default;
};

// Which fields of a TCharFormat a SetSelFormat call writes.
enum TFormatMask : unsigned {
  fmColor = 1u << 0,
  fmBackColor = 1u << 1,
  fmSize = 1u << 2,
  fmName = 1u << 3,
  fmBold = 1u << 4,
  fmItalic = 1u << 5,
  fmUnderline = 1u << 6,
  fmStrikeOut = 1u << 7,
  fmPosition = 1u << 8,  // Script and Raise
  fmStyle = fmBold | fmItalic | fmUnderline | fmStrikeOut,
  fmAll = 0x1FFu,
};

class TEditorPane {
 public:
  virtual ~TEditorPane() = default;

  // Hard lines. A text that ends with a line break has no empty last line; "" has none.
  virtual int LineCount() const = 0;
  // Line i without its line break; "" when i is not a line.
  virtual std::string Line(int i) const = 0;
  // Offset of the first character of line i; -1 when i is beyond the last line.
  virtual int LineIndex(int i) const = 0;
  // The line holding the offset (a line break belongs to the line it ends).
  virtual int LineFromChar(int offset) const = 0;

  virtual int SelStart() const = 0;
  // Moves the caret there and empties the selection.
  virtual void SetSelStart(int offset) = 0;
  virtual int SelLength() const = 0;
  virtual void SetSelLength(int length) = 0;
  virtual std::string SelText() const = 0;
  // Replaces the selection; the new text takes the format of the first replaced
  // character (of the insertion point when nothing is selected); the caret ends after it.
  virtual void SetSelText(std::string_view text) = 0;

  // Colour of the selection's first character, or of the insertion point.
  virtual TColor SelColor() const = 0;
  void SetSelColor(TColor color) {
    TCharFormat f;
    f.Color = color;
    SetSelFormat(f, fmColor);
  }
  void SetSelBackColor(TColor color) {
    TCharFormat f;
    f.BackColor = color;
    SetSelFormat(f, fmBackColor);
  }
  virtual TCharFormat SelFormat() const = 0;
  virtual void SetSelFormat(const TCharFormat& format, unsigned mask) = 0;
  // Format of the character at an offset (of the insertion point at the end).
  virtual TCharFormat CharFormatAt(int offset) const = 0;

  // The whole text with CR LF line breaks, and its length in the same offsets.
  virtual std::string Text() const = 0;
  virtual int TextLength() const = 0;
  // Replaces the whole text, in the pane's default format; caret at 0.
  virtual void SetText(std::string_view text) = 0;

  // Scrolls the caret into view.
  virtual void ScrollCaret() = 0;
  // Ends a group of edits made for speed (a no-op where edits are not grouped); called
  // before a question, before events are delivered and at the end of a pass.
  virtual void FlushEdits() {}
};

// Puts the caret at an offset, without a selection, and scrolls it into view; a negative
// offset is ignored.
inline void SetPaneCaret(TEditorPane& pane, int offset) {
  if (offset < 0) return;
  pane.SetSelStart(offset);
  pane.ScrollCaret();
}

}  // namespace zuv
