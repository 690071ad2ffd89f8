// Which fonts a text of many fonts is shown in.
#include "platform/pane/ShownFonts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace zuv {
namespace {

TTextRun RunOf(std::string text, std::string name, int size, bool bold = false,
               bool italic = false) {
  TCharFormat f;
  f.Name = std::move(name);
  f.Size = size;
  f.Bold = bold;
  f.Italic = italic;
  return {std::move(text), f};
}

// Every size of a face in four styles: what a one-line file of 13,100 formats held, with the
// largest size a format holds.
TRichText SizesOfOneFace(int largest) {
  TRichText text;
  for (int size = 1; size <= largest; ++size)
    for (const bool bold : {false, true})
      for (const bool italic : {false, true})
        text.Runs.push_back(RunOf("x", "Arial", size, bold, italic));
  if (largest > 1000) text.Runs.push_back(RunOf("x", "Arial", 2147483647));
  return text;
}

TRichText Faces(int count, int sizes) {
  TRichText text;
  for (int i = 0; i < count; ++i)
    for (int size = 10; size < 10 + sizes; ++size)
      text.Runs.push_back(
          RunOf(std::string(i == 7 ? 50 : 1, 'x'), "Шрифт " + std::to_string(i), size));
  return text;
}

std::set<std::tuple<std::string, int, bool, bool>> ShownIn(const TRichText& text,
                                                           const TShownFonts& shown) {
  std::set<std::tuple<std::string, int, bool, bool>> fonts;
  for (const TTextRun& run : text.Runs) {
    const TCharFormat& f = run.Format;
    fonts.emplace(shown.Name(f.Name), shown.Size(f.Size), f.Bold, f.Italic);
  }
  return fonts;
}

TEST(ShownFonts, ATextOfNoMoreThanTheMostIsShownAsItIs) {
  const TRichText text = SizesOfOneFace(250);  // 1,000 fonts
  const TShownFonts shown = TShownFonts::For(text);
  EXPECT_TRUE(shown.ShowsAsIs());
  EXPECT_EQ(ShownIn(text, shown).size(), 1000u);
  EXPECT_TRUE(TShownFonts::For(TRichText{}).ShowsAsIs());
}

TEST(ShownFonts, ATextOfMoreIsShownInFewerCloseToItsOwn) {
  const struct {
    const char* What;
    TRichText Text;
    bool SizesAsThey;  // are; else at most a tenth smaller, never bigger
    std::string Main;  // the face the others are shown in
  } cases[] = {
      {"sizes of one face", SizesOfOneFace(1638), false, "Arial"},
      {"faces at one size", Faces(3000, 1), true, "Шрифт 7"},
      {"faces at a few sizes", Faces(500, 5), true, "Шрифт 7"},
      {"faces at many sizes", Faces(300, 200), true, "Шрифт 7"},
      {"faces at more sizes than the most", Faces(20, 1100), false, "Шрифт 7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const TRichText& text = c.Text;
    const TShownFonts shown = TShownFonts::For(text);
    EXPECT_FALSE(shown.ShowsAsIs());
    EXPECT_LE(ShownIn(text, shown).size(), TShownFonts::kMostShownFonts);
    for (const TTextRun& run : text.Runs) {
      const int size = run.Format.Size;
      if (c.SizesAsThey) {
        EXPECT_EQ(shown.Size(size), size);
      } else {
        EXPECT_LE(shown.Size(size), size);
        EXPECT_GE(shown.Size(size) * 11.0 / 10 + 1, size);
      }
    }
    EXPECT_EQ(shown.Name(c.Main), c.Main);
    EXPECT_EQ(shown.Name("Шрифт 9999"), c.Main);
  }
}

// The faces used most keep their look; those used least are shown in the main one.
TEST(ShownFonts, TheFacesUsedMostAreShownInTheirOwn) {
  TRichText text = Faces(1500, 1);
  text.Runs.push_back(RunOf(std::string(20, 'x'), "Шрифт 1499", 10));
  const TShownFonts shown = TShownFonts::For(text);
  EXPECT_EQ(shown.Name("Шрифт 1499"), "Шрифт 1499");
  EXPECT_EQ(shown.Name("Шрифт 999"), "Шрифт 7");  // among the last of those used once
  EXPECT_EQ(ShownIn(text, shown).size(), TShownFonts::kMostShownFonts);
}

}  // namespace
}  // namespace zuv
