// The fonts the rich-edit pane shows a text in. Qt keeps every font of a document loaded, and
// past a few hundred fonts it sweeps its whole font cache each time it loads one more: one line
// of 13,000 fonts took half a minute to lay out, the window frozen. A text of more fonts than
// kMostShownFonts is shown in fewer; each character keeps its own font in its format, and the
// text is saved in those.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <tuple>

#include "platform/pane/RichText.h"

namespace zuv {

class TShownFonts {
 public:
  // Fonts, counting name, size, bold and italic, that a text may be shown in.
  static constexpr size_t kMostShownFonts = 1000;

  // Every font as it is.
  TShownFonts() = default;
  // Within kMostShownFonts, changing as little as it can: first the faces used least are shown
  // in the face the text uses most; if sizes alone are too many, they are shown a step of a
  // tenth or less smaller as well.
  static TShownFonts For(const TRichText& text);

  bool ShowsAsIs() const { return !reduced_; }
  const std::string& Name(const std::string& name) const;
  int Size(int points) const;
  // Counts the fonts a text added to the one chosen for is shown in: false once, with them,
  // there are more than kMostShownFonts, and the whole text is to be chosen for again.
  bool Take(const TRichText& added);

 private:
  // Name, size, bold and italic as shown.
  std::set<std::tuple<std::string, int, bool, bool>> shown_;
  bool reduced_ = false;
  bool stepSizes_ = false;
  std::string mainName_;
  std::set<std::string> keptNames_;
};

}  // namespace zuv
