// Replacing characters of a formatted text.
#include "platform/pane/RichText.h"

#include <gtest/gtest.h>

#include <vector>

namespace zuv {
namespace {

// Each run as its text with the size of its format: "ab:1|cd:2".
std::string Shown(const TRichText& text) {
  std::string out;
  for (const TTextRun& run : text.Runs)
    out += (out.empty() ? "" : "|") + run.Text + ":" + std::to_string(run.Format.Size);
  return out;
}

TRichText Runs(std::initializer_list<std::pair<const char*, int>> runs) {
  TRichText text;
  for (const auto& [chars, size] : runs) {
    TCharFormat f;
    f.Size = size;
    text.Runs.push_back({chars, f});
  }
  return text;
}

TEST(RichText, SplicedReplacesTheCharactersInTheirFormats) {
  const TRichText text = Runs({{"ab", 1}, {"cd\r\n", 2}, {"ef", 3}});
  const TRichText x = Runs({{"X", 9}});
  const struct {
    size_t From, To;
    const char* Result;
  } cases[] = {
      {0, 0, "X:9|ab:1|cd\r\n:2|ef:3"},  // at the start
      {8, 8, "ab:1|cd\r\n:2|ef:3|X:9"},  // at the end
      {1, 1, "a:1|X:9|b:1|cd\r\n:2|ef:3"},
      {2, 2, "ab:1|X:9|cd\r\n:2|ef:3"},  // between runs
      {1, 7, "a:1|X:9|f:3"},             // across runs
      {0, 8, "X:9"},                     // all of it
      {2, 4, "ab:1|X:9|\r\n:2|ef:3"},    // one run whole
  };
  for (const auto& c : cases)
    EXPECT_EQ(Shown(Spliced(text, c.From, c.To, x)), c.Result) << c.From << "-" << c.To;
  EXPECT_EQ(Shown(Spliced(TRichText{}, 0, 0, x)), "X:9");
}

// As in the pane: the lines a paste makes take the format of the line it goes into, and the
// lines after it keep theirs.
TEST(RichText, SplicedKeepsTheParagraphsFormats) {
  TRichText text = Runs({{"a\r\nb\r\nc\r\nd", 1}});
  TParaFormat centred;
  centred.Align = TAlign::Center;
  TParaFormat indented;
  indented.LeftIndent = 720;
  text.Paragraphs = {{1, centred}, {2, indented}, {3, centred}};
  const TRichText x = Runs({{"X\r\nY\r\nZ", 9}});
  const struct {
    size_t From, To;
    std::vector<TParagraph> Result;
  } cases[] = {
      {0, 0, {{3, centred}, {4, indented}, {5, centred}}},
      {3, 3, {{1, centred}, {2, centred}, {3, centred}, {4, indented}, {5, centred}}},
      {3, 7, {{1, centred}, {2, centred}, {3, centred}, {4, centred}}},  // "b\r\nc" replaced
      {10, 10, {{1, centred}, {2, indented}, {3, centred}, {4, centred}, {5, centred}}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Spliced(text, c.From, c.To, x).Paragraphs, c.Result) << c.From << "-" << c.To;
}

}  // namespace
}  // namespace zuv
