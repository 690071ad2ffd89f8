// A formatted text independent of any widget: what the RTF reader produces, the RTF writer
// consumes, and the rich-edit pane loads and saves. Texts are Windows-1251; a line break
// inside a run is "\r\n".
#pragma once

#include <string>
#include <vector>

#include "core/EditorPane.h"

namespace zuv {

struct TTextRun {
  std::string Text;
  TCharFormat Format;
};

struct TRichText {
  std::vector<TTextRun> Runs;
};

// The text with its characters [from, to) replaced by those of inserted.
TRichText Spliced(const TRichText& text, size_t from, size_t to, const TRichText& inserted);

}  // namespace zuv
