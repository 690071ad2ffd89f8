#include "platform/pane/LayoutLimit.h"

#include <algorithm>
#include <string>

namespace zuv {

int64_t LaidOutLinesBound(const TTextShape& shape, int charWidth, int tabWidth, int width) {
  const int64_t w = std::max(width, 1);
  const int64_t c = std::max(charWidth, 1);
  const int64_t pixels = shape.Chars * c + shape.Tabs * std::max<int64_t>(tabWidth - c, 0);
  return shape.Lines + (2 * pixels + w - 1) / w;
}

void TWrappedRows::Blank(int width) {
  trailing_ += width;
}

void TWrappedRows::Letter(int width, bool mayStartRow) {
  if (trailing_ > 0) {
    if (word_ == 0 || mayStartRow) {
      PlaceWord();
      gap_ += trailing_;
    } else {
      word_ += trailing_;  // no break there: the blanks are inside the word
    }
    trailing_ = 0;
  }
  word_ += width;
  widest_ = std::max<int64_t>(widest_, width);
  ++letters_;
}

void TWrappedRows::EndLine() {
  PlaceWord();
  ++rows_;
  x_ = 0;
  gap_ = 0;
  trailing_ = 0;
}

void TWrappedRows::PlaceWord() {
  if (word_ == 0) return;
  if (x_ + gap_ > 0 && x_ + gap_ + word_ > width_) {
    ++rows_;  // the word starts the next row; the blanks hang
    x_ = 0;
    gap_ = 0;
  }
  if (word_ > width_) {
    // Each full row holds more than the row less its widest letter, and at least one letter.
    const int64_t fill = std::max<int64_t>(width_ - widest_ + 1, 1);
    rows_ += std::min((word_ + fill - 1) / fill, letters_) - 1;
    x_ = width_;  // nothing more fits on its last row
  } else {
    x_ += gap_ + word_;
  }
  gap_ = 0;
  word_ = 0;
  widest_ = 0;
  letters_ = 0;
}

int64_t MostLinesOfHeight(int lineHeight, int64_t tallest) {
  return tallest / std::max(lineHeight, 1);
}

// Measured on Qt 6.4, with a quarter more for a margin: the document keeps two bytes a
// character and, laid out, 570 bytes a line in Qt's layout and 140 in the pane's own; a long
// line keeps its layout, 38 bytes a character. While the text goes in, a converted copy of
// it (or of a run) takes two bytes a character more.
int64_t PaneMemoryBound(const TTextShape& shape, bool ownLayout) {
  const int64_t perLine = ownLayout ? 175 : 715;
  return shape.Chars * 5 + shape.LongLineChars * 48 + shape.Lines * perLine;
}

namespace {

// Goes through the text run by run: a line may run on through several.
class TShapeCounter {
 public:
  void Add(std::string_view run) {
    for (const char c : run) {
      if (c == '\n' && afterCr_) {
        afterCr_ = false;
        continue;
      }
      afterCr_ = c == '\r';
      const bool breaks = c == '\r' || c == '\n';
      if ((breaks || c == ' ' || c == '\t') && !wordEnded_) {
        shape_.FirstWord = word_;
        wordEnded_ = true;
      }
      if (breaks) {
        ++shape_.Lines;
        line_ = 0;
        word_ = 0;
      } else {
        word_ = c == ' ' || c == '\t' ? 0 : word_ + 1;
        shape_.LongestWord = std::max(shape_.LongestWord, word_);
        shape_.Tabs += c == '\t';
        if (++line_ > kLongLine) {
          shape_.LongLines = true;
          shape_.LongLineChars += line_ == kLongLine + 1 ? line_ : 1;
        }
        shape_.LongestLine = std::max(shape_.LongestLine, line_);
      }
      ++shape_.Chars;
    }
  }
  TTextShape Shape() const {
    TTextShape shape = shape_;
    shape.LastWord = word_;
    shape.EndsInBreak = shape.Lines > 1 && line_ == 0;
    if (!wordEnded_) shape.FirstWord = word_;
    return shape;
  }

 private:
  TTextShape shape_;
  int64_t line_ = 0;        // characters of the line so far
  int64_t word_ = 0;        // and of its last word
  bool wordEnded_ = false;  // the first word has
  bool afterCr_ = false;
};

}  // namespace

TTextShape ShapeOf(const TRichText& text) {
  TShapeCounter counter;
  for (const TTextRun& run : text.Runs)
    counter.Add(run.Text);
  return counter.Shape();
}

TTextShape ShapeOf(std::string_view text) {
  TShapeCounter counter;
  counter.Add(text);
  return counter.Shape();
}

namespace {

// The text's own lines where they are too many; else those its long lines break into.
std::string AgainstMost(const TLineRoom& room) {
  const int64_t lines = room.TextLines > room.Most ? room.TextLines : room.Lines;
  std::string text = std::to_string(lines) + ", а при этом шрифте окно показывает не больше " +
                     std::to_string(room.Most);
  if (room.LongLineLimits)
    text += ", пока в тексте есть строка длиннее " + std::to_string(kLongLine) + " символов";
  return text + ".";
}

std::string AgainstLongest(const TLineRoom& room) {
  return std::to_string(room.LongestLine) + ", а окно показывает строки не длиннее " +
         std::to_string(kLongestLine) + " символов.";
}

}  // namespace

std::string CannotShowFileMessage(const std::string& name, const TLineRoom& room) {
  const std::string cannot = "Не удаётся показать файл \"" + name + "\": ";
  if (!room.LineFits()) return cannot + "в нём есть строка длиной " + AgainstLongest(room);
  return cannot + "строк в нём " + AgainstMost(room) + " Выберите шрифт поменьше.";
}

std::string CannotChangeFontMessage(const TLineRoom& room) {
  return "Шрифт не изменён: строк в тексте " + AgainstMost(room);
}

std::string CannotInsertMessage(const TLineRoom& room) {
  if (!room.LineFits())
    return "Текст не вставлен: в окне была бы строка длиной " + AgainstLongest(room);
  return "Текст не вставлен: строк в окне стало бы " + AgainstMost(room);
}

}  // namespace zuv
