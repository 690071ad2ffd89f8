// What a pass asks of the pane grows with the text, never faster: each line is read once,
// a question reads only the lines around its word, and the whole text is never read.
#include <gtest/gtest.h>

#include "tests/core/EngineFixture.h"

namespace zuv {
namespace {

// Forwards to an in-memory pane and counts the reads that could grow with the text.
class TCountingPane : public TEditorPane {
 public:
  TMemoryPane Pane;
  mutable int TextReads = 0;
  mutable long LineReads = 0;
  mutable long LineChars = 0;

  int LineCount() const override { return Pane.LineCount(); }
  std::string Line(int i) const override {
    std::string line = Pane.Line(i);
    ++LineReads;
    LineChars += static_cast<long>(line.size());
    return line;
  }
  int LineIndex(int i) const override { return Pane.LineIndex(i); }
  int LineFromChar(int offset) const override { return Pane.LineFromChar(offset); }
  int SelStart() const override { return Pane.SelStart(); }
  void SetSelStart(int offset) override { Pane.SetSelStart(offset); }
  int SelLength() const override { return Pane.SelLength(); }
  void SetSelLength(int length) override { Pane.SetSelLength(length); }
  std::string SelText() const override { return Pane.SelText(); }
  void SetSelText(std::string_view text) override { Pane.SetSelText(text); }
  TColor SelColor() const override { return Pane.SelColor(); }
  TCharFormat SelFormat() const override { return Pane.SelFormat(); }
  void SetSelFormat(const TCharFormat& format, unsigned mask) override {
    Pane.SetSelFormat(format, mask);
  }
  TCharFormat CharFormatAt(int offset) const override { return Pane.CharFormatAt(offset); }
  std::string Text() const override {
    ++TextReads;
    return Pane.Text();
  }
  int TextLength() const override { return Pane.TextLength(); }
  void SetText(std::string_view text) override { Pane.SetText(text); }
  void ScrollCaret() override {}
};

class EngineCost : public EngineFixture {
 protected:
  EngineCost() {
    EngineOptions.CombiWords1 = true;
    AddDicLines({"всё?", "ещё", "чём?"});
    AddCombinations({"о чём"});
  }
  // Lines of ten words, each line with one question, one silent change and one
  // combination; every question is answered ё.
  void RunLines(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i)
      text += "все дом еще о чем и так далее один два\r\n";
    counting.TextReads = 0;
    counting.LineReads = counting.LineChars = 0;
    counting.SetText(text);
    host.OnAsk = [](const TQuestion&) { return arZuv; };
    host.Questions.clear();
    costly.ScanText(0, 1);
    ASSERT_EQ(static_cast<int>(host.Questions.size()), lines);
    ASSERT_EQ(counting.Line(lines - 1), "всё дом ещё о чём и так далее один два");
  }
  TCountingPane counting;
  TZuvEngine costly{counting, host, dic, combi};
};

TEST_F(EngineCost, ReadsGrowWithTheTextOnly) {
  RunLines(200);
  EXPECT_EQ(counting.TextReads, 0);
  const long reads200 = counting.LineReads, chars200 = counting.LineChars;
  // The scan reads each line once; a question reads at most the lines its context spans.
  EXPECT_LE(reads200, 200 + 200 * 3);

  RunLines(400);
  EXPECT_EQ(counting.TextReads, 0);
  EXPECT_LE(counting.LineReads, 2 * reads200 + 2);
  EXPECT_LE(counting.LineChars, 2 * chars200 + 200);
}

}  // namespace
}  // namespace zuv
