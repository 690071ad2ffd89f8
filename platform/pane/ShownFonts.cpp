#include "platform/pane/ShownFonts.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace zuv {

namespace {

// Sizes 1 to 10 points, then each a tenth bigger than the one before: some 210 sizes up to
// the largest a format holds, so that a face in four styles has fewer than kMostShownFonts.
const std::vector<int>& SizeSteps() {
  static const std::vector<int> steps = [] {
    std::vector<int> s;
    for (int64_t size = 1; size <= INT_MAX; size = std::max(size + 1, size * 11 / 10))
      s.push_back(static_cast<int>(size));
    return s;
  }();
  return steps;
}

// The step at or below the size: a text shown smaller never needs more room than it measured.
int StepOf(int points) {
  const std::vector<int>& steps = SizeSteps();
  if (points < steps.front()) return points;
  return *(std::upper_bound(steps.begin(), steps.end(), points) - 1);
}

using TStyle = std::tuple<int, bool, bool>;  // size, bold, italic

struct TFace {
  std::set<TStyle> Styles;
  size_t Chars = 0;
};

std::set<TStyle> Stepped(const std::set<TStyle>& styles, bool stepSizes) {
  if (!stepSizes) return styles;
  std::set<TStyle> out;
  for (const auto& [size, bold, italic] : styles)
    out.emplace(StepOf(size), bold, italic);
  return out;
}

}  // namespace

TShownFonts TShownFonts::For(const TRichText& text) {
  std::unordered_map<std::string, TFace> faces;
  size_t fonts = 0;
  TFace* face = nullptr;
  const std::string* faceName = nullptr;
  for (const TTextRun& run : text.Runs) {
    const TCharFormat& f = run.Format;
    // Runs of one face follow each other: a look-up only where the face changes.
    if (!faceName || *faceName != f.Name) {
      const auto it = faces.try_emplace(f.Name).first;
      face = &it->second;
      faceName = &it->first;
    }
    if (face->Styles.emplace(f.Size, f.Bold, f.Italic).second) ++fonts;
    face->Chars += run.Text.size();
  }
  const auto noteShown = [&faces](TShownFonts& shown) {
    for (const auto& [name, face] : faces)
      for (const auto& [size, bold, italic] : face.Styles)
        shown.shown_.emplace(shown.Name(name), shown.Size(size), bold, italic);
  };
  if (fonts <= kMostShownFonts) {
    TShownFonts asIs;
    noteShown(asIs);
    return asIs;
  }

  std::vector<const std::pair<const std::string, TFace>*> ranked;
  for (const auto& entry : faces)
    ranked.push_back(&entry);
  std::sort(ranked.begin(), ranked.end(), [](const auto* a, const auto* b) {
    return a->second.Chars != b->second.Chars ? a->second.Chars > b->second.Chars
                                              : a->first < b->first;
  });
  TShownFonts shown;
  shown.reduced_ = true;
  shown.mainName_ = ranked.front()->first;
  for (const bool stepSizes : {false, true}) {
    std::vector<size_t> own;  // fonts of each face, as shown
    // At most, every face is shown in the main one.
    std::set<TStyle> all;
    for (const auto* entry : ranked) {
      const std::set<TStyle> styles = Stepped(entry->second.Styles, stepSizes);
      own.push_back(styles.size());
      all.insert(styles.begin(), styles.end());
    }
    if (all.size() > kMostShownFonts && !stepSizes) continue;
    shown.stepSizes_ = stepSizes;
    size_t count = all.size();
    for (size_t i = 1; i < ranked.size(); ++i) {  // the main face first
      if (count + own[i] > kMostShownFonts) continue;
      shown.keptNames_.insert(ranked[i]->first);
      count += own[i];
    }
    break;
  }
  noteShown(shown);
  return shown;
}

const std::string& TShownFonts::Name(const std::string& name) const {
  if (!reduced_ || name == mainName_ || keptNames_.count(name)) return name;
  return mainName_;
}

int TShownFonts::Size(int points) const {
  return stepSizes_ ? StepOf(points) : points;
}

bool TShownFonts::Take(const TRichText& added) {
  for (const TTextRun& run : added.Runs) {
    const TCharFormat& f = run.Format;
    shown_.emplace(Name(f.Name), Size(f.Size), f.Bold, f.Italic);
    if (shown_.size() > kMostShownFonts) return false;
  }
  return true;
}

}  // namespace zuv
