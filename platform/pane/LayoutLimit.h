// How tall a text Qt can lay out. Qt 6.4 lays a document without a page height out as one page
// INT_MAX / 256 pixels tall (8.4 million: some 560,000 lines of a 10-point font), and a line
// it lays out across that page's bottom it tries to move to the next page for good: the
// program hangs. Whether a layout step reaches such a line depends on where Qt's background
// layout resumes, so a taller text may open and hang later, when the user has long been
// working on it. The pane therefore lets Qt lay out no text taller than kTallestLayout.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pane/RichText.h"

namespace zuv {

// Room is left below the page's bottom for the document's margins, and so that Qt, which
// rounds the page of the place a step resumes at to 1/64 of a page, never counts a place of
// the text on the next page.
constexpr int64_t kTallestLayout = 2147483647 / 256 - (int64_t{1} << 16);
// A taller text is laid out by the pane's own layout (platform/pane/TallTextLayout.h), one line per
// block, up to the widget's scroll range: its offsets are ints.
constexpr int64_t kTallestOwnLayout = 2147483647 - (int64_t{1} << 20);

// A line of more characters than this is long: Qt draws a line whole (clipped) and, unless
// told to keep its layout, shapes all of it again for every picture, the caret's blink too.
constexpr int kLongLine = 100000;
// Without word wrap a long line still breaks at this width: past 2^25 pixels it could no
// longer be scrolled to or shown, and a line this wide is drawn in reasonable time.
constexpr int kWidestLine = 1 << 21;
// The most characters of one line. Qt shapes a line whole, some 40 bytes of glyphs a
// character, and its sizes are ints: a line of 50 million characters takes 2 GB and most of a
// minute to show, one of 100 million shows nothing, and one near a gigabyte brings the program
// down. Up to this length a line opens, scrolls and takes a paste in about a second.
constexpr int64_t kLongestLine = 10000000;
// With word wrap Qt looks for every break of a line by going to the end of the word it is in:
// a word of 100,000 letters wraps in a second, one of a million not in minutes. A text with a
// longer word is shown unwrapped, its lines broken at kWidestLine.
constexpr int64_t kLongestWrappedWord = kLongLine;

// The most lines of that height that fit in that height of layout.
int64_t MostLinesOfHeight(int lineHeight, int64_t tallest = kTallestLayout);

// What the layout of a text depends on: its lines (a text without a break has one), its
// characters (a line break counts one), whether a line is long, its tabs (among the
// characters), the characters of its longest line (0: not counted) and of its long lines,
// and those of its longest word (characters between blanks, tabs and line breaks), its first
// and its last (all of them for a text of one word); whether it ends in a line break, after
// which a window counts no line of its own.
struct TTextShape {
  int64_t Lines = 1;
  int64_t Chars = 0;
  bool LongLines = false;
  int64_t Tabs = 0;
  int64_t LongestLine = 0;
  int64_t LongLineChars = 0;
  int64_t LongestWord = 0;
  int64_t FirstWord = 0;
  int64_t LastWord = 0;
  bool EndsInBreak = false;
};

// At most how many lines a text of that shape is laid out into when its lines break at
// `width` pixels, no character is wider than `charWidth` and no tab than `tabWidth` (a tab
// reaches to the next tab stop). Every line broken by width holds more than half of it
// together with the next (a word that does not fit starts the next line), so a hard line of n
// pixels takes at most 1 + 2n/width.
int64_t LaidOutLinesBound(const TTextShape& shape, int charWidth, int tabWidth, int width);

// Counts the rows Qt wraps lines into at a width, at most. Fed a line's characters in order,
// each with a width at least that Qt gives it (a tab: as far as a tab reaches, as a letter), it
// breaks a row only at spaces followed by a letter that the caller says may start a row, lets
// the spaces at a break hang past the row's end, and starts a word too wide for a row on a row
// of its own, broken anywhere. Qt breaks a line wherever the Unicode rules let it, at least
// there, and so takes no more rows.
class TWrappedRows {
 public:
  explicit TWrappedRows(int width) : width_(width > 0 ? width : 1) {}
  void Blank(int width);  // a space
  // mayStartRow: a row may begin with this letter after spaces (a letter or a digit, not
  // after an opening bracket).
  void Letter(int width, bool mayStartRow = true);
  void EndLine();
  int64_t Rows() const { return rows_; }

 private:
  void PlaceWord();
  int64_t width_;
  int64_t rows_ = 0;
  int64_t x_ = 0;         // of the row, to the end of its last word
  int64_t gap_ = 0;       // blanks between it and the word going on
  int64_t word_ = 0;      // of the word going on, blanks it could not break at included
  int64_t widest_ = 0;    // of its letters
  int64_t letters_ = 0;   // and their count
  int64_t trailing_ = 0;  // blanks after it
};

// Of a Windows-1251 text whose lines end in CR LF, LF or CR.
TTextShape ShapeOf(std::string_view text);
// Of a formatted text: a line may run on through several runs.
TTextShape ShapeOf(const TRichText& text);

// At most how many bytes a new text of that shape takes in the pane once laid out, in Qt's
// layout or the pane's own, besides the text the caller holds.
int64_t PaneMemoryBound(const TTextShape& shape, bool ownLayout);

// The lines a text is laid out into (at most) and the most a pane shows at its fonts; the
// characters of its longest line, against kLongestLine. For the refusals: the text's own
// lines, and whether a long line holds it to Qt's layout, without which it would fit the
// pane's own.
struct TLineRoom {
  int64_t Lines = 0;
  int64_t Most = 0;
  int64_t LongestLine = 0;
  int64_t TextLines = 0;
  bool LongLineLimits = false;
  bool LineFits() const { return LongestLine <= kLongestLine; }
  bool Fits() const { return Lines <= Most && LineFits(); }
};

// The refusals, for a room that does not fit.
std::string CannotShowFileMessage(const std::string& name, const TLineRoom& room);
std::string CannotChangeFontMessage(const TLineRoom& room);
std::string CannotInsertMessage(const TLineRoom& room);

}  // namespace zuv
