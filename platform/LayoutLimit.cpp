/*
 * Bounds how many lines Qt lays a text into and how many fit in kTallestLayout, counts a raw
 * text's lines, characters and long lines, and words the refusals built from a TLineRoom.
 */
#include "platform/LayoutLimit.h"

#include <algorithm>
#include <string>

namespace zuv {

int64_t LaidOutLinesBound(int64_t lines, int64_t chars, int charWidth, int width) {
  const int64_t w = std::max(width, 1);
  // Ceiling division, with zero or negative sizes taken as 1. For example, 1 line of 50 characters
  // of 10 px at 300 px: 1 + ceil(1000/300) = 5.
  return lines + (2 * chars * std::max(charWidth, 1) + w - 1) / w;
}

int64_t MostLinesOfHeight(int lineHeight, int64_t tallest) {
  return tallest / std::max(lineHeight, 1);
}

TTextShape ShapeOf(const std::vector<std::string_view>& runs) {
  TTextShape shape;
  int64_t line = 0;  // characters of the line so far
  bool afterCr = false;
  for (std::string_view run : runs) {
    for (const char c : run) {
      // A CR LF pair is one break, even across runs: the LF after a CR is skipped. A lone CR or LF
      // ends a line too.
      if (c == '\n' && afterCr) {
        afterCr = false;
        continue;
      }
      afterCr = c == '\r';
      if (c == '\r' || c == '\n') {
        ++shape.Lines;
        line = 0;
      } else {
        shape.LongLines = shape.LongLines || ++line > kLongLine;
      }
      ++shape.Chars;
    }
  }
  return shape;
}

TTextShape ShapeOf(std::string_view text) {
  return ShapeOf(std::vector<std::string_view>{text});
}

namespace {

std::string AgainstMost(const TLineRoom& room) {
  return std::to_string(room.Lines) + ", а при этом шрифте окно показывает не больше " +
         std::to_string(room.Most) + ".";
}

}  // namespace

std::string CannotShowFileMessage(const std::string& name, const TLineRoom& room) {
  return "Не удаётся показать файл \"" + name + "\": строк в нём " + AgainstMost(room) +
         " Выберите шрифт поменьше.";
}

std::string CannotChangeFontMessage(const TLineRoom& room) {
  return "Шрифт не изменён: строк в тексте " + AgainstMost(room);
}

std::string CannotInsertMessage(const TLineRoom& room) {
  return "Текст не вставлен: строк в окне стало бы " + AgainstMost(room);
}

}  // namespace zuv
