// The sizes of the dictionary editor's two panes across its split: the word window keeps its
// size, the dictionary pane takes what is left beside the splitter.
#pragma once

namespace zuv {

struct TSplitSizes {
  int Dictionary;
  int Words;
};

// wordWindow is at least 0 and at most the largest size of a widget.
constexpr TSplitSizes SplitSizes(int across, int splitterWidth, int wordWindow) {
  const int rest = across - splitterWidth - wordWindow;
  return {rest > 0 ? rest : 0, wordWindow};
}

}  // namespace zuv
