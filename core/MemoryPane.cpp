/*
 * Keeps a text as a vector of lines, each with one format id per character and one for its line
 * break, and answers the pane's offset questions as if every break were CR LF. Formats are
 * interned into formats_ so that equal formats share one id. A Fenwick tree over each line's
 * length plus two gives a line's start and the line of an offset, helped by a one-line hint.
 * SetSelText edits through Replace and SetText rebuilds every line; both keep the tree, the hint
 * and the per-character formats in step.
 */
#include "core/MemoryPane.h"

#include "core/LineBreaks.h"

#include <algorithm>
#include <cassert>
#include <tuple>
#include <unordered_map>

namespace zuv {

namespace {

// Pieces of a text between its line breaks, as the control takes them on input: a text that
// ends with a line break (or is empty) ends with an empty piece.
std::vector<std::string_view> SplitAtBreaks(std::string_view text) {
  std::vector<std::string_view> pieces;
  ForEachLine(text, [&pieces](std::string_view line) { pieces.push_back(line); });
  // ForEachLine drops the empty piece after a final break, so it is added back: "a\r\n" gives "a"
  // and "", and "" gives one empty piece, so the pane never has zero lines.
  if (text.empty() || EndsWithLineBreak(text)) pieces.push_back(text.substr(text.size()));
  return pieces;
}

TCharFormat Merge(TCharFormat base, const TCharFormat& format, unsigned mask) {
  if (mask & fmColor) base.Color = format.Color;
  if (mask & fmBackColor) base.BackColor = format.BackColor;
  if (mask & fmSize) base.Size = format.Size;
  if (mask & fmName) base.Name = format.Name;
  if (mask & fmBold) base.Bold = format.Bold;
  if (mask & fmItalic) base.Italic = format.Italic;
  if (mask & fmUnderline) base.Underline = format.Underline;
  if (mask & fmStrikeOut) base.StrikeOut = format.StrikeOut;
  if (mask & fmPosition) {
    base.Script = format.Script;
    base.Raise = format.Raise;
  }
  return base;
}

}  // namespace

// Compares every field in turn, so formatIds_ treats two formats as one only when all these fields
// are equal.
bool TMemoryPane::TFormatLess::operator()(const TCharFormat& a, const TCharFormat& b) const {
  return std::tie(a.Color, a.BackColor, a.Size, a.Name, a.Bold, a.Italic, a.Underline, a.StrikeOut,
                  a.Script, a.Raise) < std::tie(b.Color, b.BackColor, b.Size, b.Name, b.Bold,
                                                b.Italic, b.Underline, b.StrikeOut, b.Script,
                                                b.Raise);
}

TMemoryPane::TMemoryPane(std::string_view text, const TCharFormat& defaultFormat)
    : defaultFormat_(defaultFormat) {
  SetText(text);
}

TMemoryPane::FormatId TMemoryPane::Intern(const TCharFormat& format) const {
  // A new format gets the next free id, its index in formats_; an equal format already interned
  // keeps its id.
  const auto [it, added] = formatIds_.try_emplace(format, static_cast<FormatId>(formats_.size()));
  if (added) formats_.push_back(format);
  return it->second;
}

bool TMemoryPane::LinesHold(int from, int to) const {
  // No lines at all breaks the rule, since every lookup indexes lines_.
  if (lines_.empty()) return false;
  for (int l = from; l < to; ++l)
    if (lines_[l].formats.size() != lines_[l].text.size()) return false;
  return true;
}

// --- line lengths -------------------------------------------------------------------------

void TMemoryPane::RebuildLengths() {
  // Line starts may have changed, so the cached start is dropped before the tree is rebuilt.
  hintLine_ = -1;
  const int n = static_cast<int>(lines_.size());
  tree_.assign(n + 1, 0);
  // Linear build: each node adds its own line's length + 2, then passes its total to its parent i
  // + lowbit. For the lines "ab" and "c": tree_[1] = 4 and tree_[2] = 3 + 4 = 7.
  for (int i = 1; i <= n; ++i) {
    tree_[i] += static_cast<int>(lines_[i - 1].text.size()) + 2;
    const int parent = i + (i & -i);
    if (parent <= n) tree_[parent] += tree_[i];
  }
}

void TMemoryPane::AddLength(int line, int delta) {
  if (delta == 0) return;
  hintLine_ = -1;
  // The tree is 1-based, so line l is node l + 1; each node above it on the update path gains
  // delta.
  for (int i = line + 1; i < static_cast<int>(tree_.size()); i += i & -i)
    tree_[i] += delta;
}

int TMemoryPane::StartOf(int line) const {
  // The hint's start stays valid because any length change drops the hint.
  if (line == hintLine_) return hintStart_;
  int sum = 0;
  for (int i = line; i > 0; i -= i & -i)
    sum += tree_[i];
  return sum;
}

int TMemoryPane::LineAtOffset(int offset) const {
  // The hint covers its line and the CR LF after it.
  if (hintLine_ >= 0 && offset >= hintStart_ &&
      offset < hintStart_ + static_cast<int>(lines_[hintLine_].text.size()) + 2)
    return hintLine_;
  const int line = LineByDescent(offset);
  hintStart_ = StartOf(line);
  hintLine_ = line;
  return line;
}

int TMemoryPane::LineByDescent(int offset) const {
  // Fenwick descent: the number of whole lines whose end lies at or before the offset.
  const int n = static_cast<int>(lines_.size());
  int k = 0;
  int step = 1;
  while (step * 2 <= n)
    step *= 2;
  for (; step > 0; step /= 2) {
    if (k + step <= n && tree_[k + step] <= offset) {
      k += step;
      offset -= tree_[k];
    }
  }
  // An offset at or past the sum of all lines (only possible past the text's end) would count
  // every line; it is held to the last line.
  return std::min(k, n - 1);
}

// --- places and formats ------------------------------------------------------------------

int TMemoryPane::TextLength() const {
  // The last line has no break, yet the tree counts 2 for it: "a" gives 3 - 2 = 1.
  return StartOf(static_cast<int>(lines_.size())) - 2;
}

int TMemoryPane::Clip(int offset) const {
  const int o = std::clamp(offset, 0, TextLength());
  const int line = LineAtOffset(o);
  // A column past the line's text lies on the LF: in "ab\r\nc", offset 3 gives col 3 > 2, so it
  // moves to 2, the CR.
  return o - StartOf(line) > static_cast<int>(lines_[line].text.size()) ? o - 1 : o;
}

TMemoryPane::TPlace TMemoryPane::PlaceOf(int offset) const {
  const int line = LineAtOffset(offset);
  return {line, offset - StartOf(line)};
}

std::optional<TMemoryPane::FormatId> TMemoryPane::FormatIdAt(int offset) const {
  const TPlace p = PlaceOf(offset);
  const TPaneLine& line = lines_[p.line];
  if (p.col < static_cast<int>(line.text.size())) return line.formats[p.col];
  // At the end of a line that is not the last, the offset is on the break, which has a format of
  // its own.
  if (p.line + 1 < static_cast<int>(lines_.size())) return line.breakFormat;
  return std::nullopt;
}

// The insertion point takes the format of the character before it; at the start of a line
// that has text, that of the line's first character.
TMemoryPane::FormatId TMemoryPane::InsertionFormat() const {
  if (caretFormat_) return *caretFormat_;
  const TPlace place = PlaceOf(selStart_);
  const TPaneLine& line = lines_[place.line];
  // Before the first character there is no character before, so the caret takes that character's
  // format.
  if (place.col == 0 && !line.text.empty()) return line.formats[0];
  // When the caret is at the start of an empty line, selStart_ - 1 is the LF, which Clip moves
  // onto the CR, so the previous line's break format is used.
  if (selStart_ > 0) return *FormatIdAt(Clip(selStart_ - 1));
  if (auto first = FormatIdAt(0)) return *first;
  // Only an empty pane reaches this: no character and no break to take a format from.
  return Intern(defaultFormat_);
}

TCharFormat TMemoryPane::CharFormatAt(int offset) const {
  const int o = Clip(offset);
  if (auto id = FormatIdAt(o)) return formats_[*id];
  // At the end of the text there is no character; the one before it is used, and an empty text
  // gives the default.
  if (o > 0) return formats_[*FormatIdAt(Clip(o - 1))];
  return defaultFormat_;
}

TCharFormat TMemoryPane::SelFormat() const {
  // A non-empty selection starts before the text's end, so the format of its first character is
  // always there.
  return formats_[selLength_ > 0 ? *FormatIdAt(selStart_) : InsertionFormat()];
}

void TMemoryPane::SetSelFormat(const TCharFormat& format, unsigned mask) {
  if (selLength_ > 0) {
    ApplyFormat(selStart_, selStart_ + selLength_, format, mask);
  } else {
    // With nothing selected the change is only remembered for the caret; the next SetSelText
    // inserts in it, and moving the selection forgets it.
    caretFormat_ = Intern(Merge(formats_[InsertionFormat()], format, mask));
  }
}

void TMemoryPane::ApplyFormat(int from, int to, const TCharFormat& format, unsigned mask) {
  // A selection mostly holds one format: the last one changed is kept at hand, and the
  // map is filled only when there are more.
  std::optional<std::pair<FormatId, FormatId>> last;
  std::unordered_map<FormatId, FormatId> changed;
  // Maps each old id to its merged id, merging and interning each distinct old id only once.
  auto change = [&](FormatId id) {
    if (last && last->first == id) return last->second;
    auto it = changed.find(id);
    const FormatId to =
        it != changed.end() ? it->second : Intern(Merge(formats_[id], format, mask));
    // The pair being displaced goes into the map, so the map holds the earlier pairs and last
    // holds the newest.
    if (last) changed.emplace(last->first, last->second);
    last.emplace(id, to);
    return to;
  };
  const TPlace a = PlaceOf(from);
  const TPlace b = PlaceOf(to);
  for (int l = a.line; l <= b.line; ++l) {
    TPaneLine& line = lines_[l];
    const int first = l == a.line ? a.col : 0;
    const int last = l == b.line ? b.col : static_cast<int>(line.text.size());
    for (int c = first; c < last; ++c)
      line.formats[c] = change(line.formats[c]);
    // The breaks between lines inside the range change too; the break after the range's last line
    // does not.
    if (l < b.line) line.breakFormat = change(line.breakFormat);
  }
}

// --- lines --------------------------------------------------------------------------------

int TMemoryPane::LineCount() const {
  const int n = static_cast<int>(lines_.size());
  // A trailing empty line, after a text that ends with a break, is not counted: "a\r\n" gives 1
  // and "" gives 0.
  return lines_.back().text.empty() ? n - 1 : n;
}

std::string TMemoryPane::Line(int i) const {
  if (i < 0 || i >= static_cast<int>(lines_.size())) return {};
  return lines_[i].text;
}

int TMemoryPane::LineIndex(int i) const {
  if (i == -1) return StartOf(LineAtOffset(selStart_));
  // That trailing empty line still has an index here, so for "a\r\n" LineIndex(1) is 3.
  if (i < 0 || i >= static_cast<int>(lines_.size())) return -1;
  return StartOf(i);
}

int TMemoryPane::LineFromChar(int offset) const {
  return LineAtOffset(Clip(offset));
}

// --- selection and text -------------------------------------------------------------------

void TMemoryPane::SetSelStart(int offset) {
  selStart_ = Clip(offset);
  selLength_ = 0;
  caretFormat_.reset();
}

void TMemoryPane::SetSelLength(int length) {
  // The sum is taken in 64 bits so that a large length cannot overflow an int before clamping.
  const int64_t end = static_cast<int64_t>(selStart_) + length;
  const int clipped = Clip(static_cast<int>(std::clamp<int64_t>(end, 0, TextLength())));
  // A negative length selects backwards from the caret, as the control normalizes it.
  if (clipped < selStart_) {
    selLength_ = selStart_ - clipped;
    selStart_ = clipped;
  } else {
    selLength_ = clipped - selStart_;
  }
  caretFormat_.reset();
}

std::string TMemoryPane::SelText() const {
  std::string out;
  const TPlace a = PlaceOf(selStart_);
  const TPlace b = PlaceOf(selStart_ + selLength_);
  for (int l = a.line; l <= b.line; ++l) {
    const std::string& text = lines_[l].text;
    const int first = l == a.line ? a.col : 0;
    const int last = l == b.line ? b.col : static_cast<int>(text.size());
    out.append(text, first, last - first);
    // Lines inside the selection are joined with CR LF, as offsets count them.
    if (l < b.line) out += "\r\n";
  }
  return out;
}

void TMemoryPane::SetSelText(std::string_view text) {
  // New text takes the format of the first character it replaces or, with nothing selected, the
  // insertion format.
  const FormatId format = selLength_ > 0 ? *FormatIdAt(selStart_) : InsertionFormat();
  const int end = Replace(selStart_, selStart_ + selLength_, text, format);
  selStart_ = end;
  selLength_ = 0;
  caretFormat_.reset();
}

int TMemoryPane::Replace(int from, int to, std::string_view text, FormatId format) {
  const TPlace a = PlaceOf(from);
  const TPlace b = PlaceOf(to);
  // Same line, no breaks and the same length: no length changes, so the tree and the hint stay
  // valid.
  if (a.line == b.line && text.find_first_of("\r\n") == std::string_view::npos &&
      static_cast<int>(text.size()) == b.col - a.col) {
    // A letter rewritten in place, as the pass does it: nothing moves.
    TPaneLine& line = lines_[a.line];
    line.text.replace(a.col, text.size(), text);
    std::fill(line.formats.begin() + a.col, line.formats.begin() + b.col, format);
    assert(LinesHold(a.line, a.line + 1));
    return from + static_cast<int>(text.size());
  }
  const std::vector<std::string_view> pieces = SplitAtBreaks(text);
  int inserted = 0;
  for (std::string_view piece : pieces)
    inserted += static_cast<int>(piece.size()) + 2;
  // Each break in the text counts as 2, whatever its bytes: "x\ny" gives (1 + 2) + (1 + 2) - 2 = 4
  // offsets, one more than its bytes.
  inserted -= 2;

  // A single piece holds no break, so only this line's length changes and AddLength updates the
  // tree in a logarithm of the line count.
  if (pieces.size() == 1 && a.line == b.line) {
    // The common case, one word replaced inside a line: no line moves.
    TPaneLine& line = lines_[a.line];
    const std::string_view piece = pieces[0];
    line.text.replace(a.col, b.col - a.col, piece);
    line.formats.erase(line.formats.begin() + a.col, line.formats.begin() + b.col);
    line.formats.insert(line.formats.begin() + a.col, piece.size(), format);
    AddLength(a.line, static_cast<int>(piece.size()) - (b.col - a.col));
    assert(LinesHold(a.line, a.line + 1));
    return from + inserted;
  }

  // The part of line b after the range becomes the end of the last new line, which also keeps b's
  // break format.
  TPaneLine tail;
  tail.text = lines_[b.line].text.substr(b.col);
  tail.formats.assign(lines_[b.line].formats.begin() + b.col, lines_[b.line].formats.end());
  tail.breakFormat = lines_[b.line].breakFormat;

  std::vector<TPaneLine> added(pieces.size());
  // The first new line starts with line a's text before the range; each new line's break takes the
  // given format, except the last line's.
  added[0].text = lines_[a.line].text.substr(0, a.col);
  added[0].formats.assign(lines_[a.line].formats.begin(), lines_[a.line].formats.begin() + a.col);
  for (size_t k = 0; k < pieces.size(); ++k) {
    added[k].text += pieces[k];
    added[k].formats.insert(added[k].formats.end(), pieces[k].size(), format);
    added[k].breakFormat = format;
  }
  TPaneLine& last = added.back();
  last.text += tail.text;
  last.formats.insert(last.formats.end(), tail.formats.begin(), tail.formats.end());
  last.breakFormat = tail.breakFormat;

  lines_.erase(lines_.begin() + a.line, lines_.begin() + b.line + 1);
  lines_.insert(lines_.begin() + a.line, std::make_move_iterator(added.begin()),
                std::make_move_iterator(added.end()));
  // Line indices after a have shifted, so the whole tree is rebuilt, at a cost linear in the line
  // count.
  RebuildLengths();
  assert(LinesHold(a.line, a.line + static_cast<int>(pieces.size())));
  return from + inserted;
}

std::string TMemoryPane::Text() const {
  std::string out;
  // TextLength is the exact size of the joined text.
  out.reserve(TextLength());
  for (size_t l = 0; l < lines_.size(); ++l) {
    if (l > 0) out += "\r\n";
    out += lines_[l].text;
  }
  return out;
}

void TMemoryPane::SetText(std::string_view text) {
  // Interning the default here makes sure its id exists even in a pane built from empty text.
  const FormatId format = Intern(defaultFormat_);
  lines_.clear();
  for (std::string_view piece : SplitAtBreaks(text)) {
    TPaneLine line;
    line.text = piece;
    line.formats.assign(piece.size(), format);
    line.breakFormat = format;
    lines_.push_back(std::move(line));
  }
  RebuildLengths();
  assert(LinesHold(0, static_cast<int>(lines_.size())));
  selStart_ = 0;
  selLength_ = 0;
  caretFormat_.reset();
}

}  // namespace zuv
