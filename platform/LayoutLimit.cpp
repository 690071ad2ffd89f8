#include "platform/LayoutLimit.h"

#include <algorithm>
#include <string>

namespace zuv {

int64_t LaidOutLinesBound(int64_t lines, int64_t chars, int charWidth, int width) {
  const int64_t w = std::max(width, 1);
  return lines + (2 * chars * std::max(charWidth, 1) + w - 1) / w;
}

int64_t MostLinesOfHeight(int lineHeight) {
  return kTallestLayout / std::max(lineHeight, 1);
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
