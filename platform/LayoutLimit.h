// How tall a text Qt can lay out. Measured on Qt 6.4: the background layout of a document
// taller than about INT_MAX / 100 pixels (21.4 million: 1.4 million lines of a 10-point font)
// stalls after its first screen, so that the caret and the scroll range never reach the end
// and showing the end hangs; past 2^25 pixels (the range of its 26.6 fixed point) the layout
// never finishes at all. The pane therefore takes no text it would lay out taller than
// kTallestLayout.
#pragma once

#include <cstdint>
#include <string>

namespace zuv {

// Room is left for the document's margins and for rounding of the lines' heights.
constexpr int64_t kTallestLayout = 2147483647 / 100 - (int64_t{1} << 16);

// A line of more characters than this is long: Qt draws a line whole (clipped) and, unless
// told to keep its layout, shapes all of it again for every picture, the caret's blink too.
constexpr int kLongLine = 100000;
// Without word wrap a long line still breaks at this width: past 2^25 pixels it could no
// longer be scrolled to or shown, and a line this wide is drawn in reasonable time.
constexpr int kWidestLine = 1 << 21;

// At most how many lines a text of `lines` hard lines and `chars` characters is laid out
// into when its lines break at `width` pixels and no character is wider than `charWidth`.
// Every line broken by width holds more than half of it together with the next (a word that
// does not fit starts the next line), so a hard line of n pixels takes at most 1 + 2n/width.
int64_t LaidOutLinesBound(int64_t lines, int64_t chars, int charWidth, int width);

// The most lines of that height that fit in kTallestLayout.
int64_t MostLinesOfHeight(int lineHeight);

// The lines a text is laid out into (at most) and the most a pane shows at its fonts.
struct TLineRoom {
  int64_t Lines = 0;
  int64_t Most = 0;
  bool Fits() const { return Lines <= Most; }
};

// The refusals, for a room that does not fit.
std::string CannotShowFileMessage(const std::string& name, const TLineRoom& room);
std::string CannotChangeFontMessage(const TLineRoom& room);
std::string CannotInsertMessage(const TLineRoom& room);

}  // namespace zuv
