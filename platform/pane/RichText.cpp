/*
 * Replaces the text between two offsets into a rich text's joined runs with another rich text.
 * Spliced cuts the runs at both offsets and puts the inserted runs between them, and
 * SplicedParagraphs renumbers the line formats by LineAt's count of newlines before an offset.
 */
#include "platform/pane/RichText.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace zuv {

namespace {

// The line that the character at the offset is on.
size_t LineAt(const TRichText& text, size_t offset) {
  // Counts the newlines before the offset; SIZE_MAX counts every one in the text.
  size_t line = 0;
  size_t at = 0;
  for (const TTextRun& run : text.Runs) {
    if (at >= offset) break;
    const std::string_view piece = std::string_view(run.Text).substr(0, offset - at);
    line += static_cast<size_t>(std::count(piece.begin(), piece.end(), '\n'));
    at += run.Text.size();
  }
  return line;
}

std::vector<TParagraph> SplicedParagraphs(const TRichText& text, size_t from, size_t to,
                                          const TRichText& inserted) {
  const size_t first = LineAt(text, from);
  const size_t last = LineAt(text, to);
  const size_t added = LineAt(inserted, SIZE_MAX);
  std::vector<TParagraph> out;
  for (const TParagraph& p : text.Paragraphs) {
    if (p.Line < first) {
      out.push_back(p);
    } else if (p.Line == first) {
      for (size_t line = first; line <= first + added; ++line)
        out.push_back({line, p.Format});
    } else if (p.Line > last) {
      out.push_back({p.Line - last + first + added, p.Format});
    }
  }
  return out;
}

}  // namespace

TRichText Spliced(const TRichText& text, size_t from, size_t to, const TRichText& inserted) {
  TRichText out;
  const auto put = [&out](std::string piece, const TCharFormat& format) {
    if (!piece.empty()) out.Runs.push_back({std::move(piece), format});
  };
  bool putInserted = false;
  const auto putInsertedOnce = [&] {
    if (putInserted) return;
    out.Runs.insert(out.Runs.end(), inserted.Runs.begin(), inserted.Runs.end());
    putInserted = true;
  };
  size_t at = 0;
  for (const TTextRun& run : text.Runs) {
    const size_t end = at + run.Text.size();
    if (at < from) put(run.Text.substr(0, std::min(end, from) - at), run.Format);
    if (end >= from) putInsertedOnce();
    if (end > to) put(run.Text.substr(std::max(at, to) - at), run.Format);
    at = end;
  }
  // Catches an empty text, or a cut that starts past the text's end.
  putInsertedOnce();
  out.Paragraphs = SplicedParagraphs(text, from, to, inserted);
  return out;
}

}  // namespace zuv
