#include "tools/dicbuild/ZuvDatFile.h"

#include "core/DicFile.h"
#include "core/DicOrder.h"
#include "core/Letters.h"

namespace zuv::dicbuild {

bool FormatZuvDat(std::string_view header, const std::vector<TZuvLine>& lines, std::string& bytes,
                  std::string& error) {
  bytes.clear();
  error.clear();
  ForEachLine(header, [&](std::string_view line) {
    if (!IsCommentLine(line) && error.empty())
      error = "header line is not a comment: " + std::string(line);
    bytes.append(line).append("\r\n");
  });
  if (!error.empty()) return false;
  std::string previousKey;
  for (const TZuvLine& line : lines) {
    if (!IsRussianWord(line.Word) || !HasZuv(line.Word)) {
      error = "not a Russian word with ё: " + line.Word;
      return false;
    }
    std::string key = ZuvToYe(line.Word);
    if (CompareWords(key, previousKey) <= 0) {
      error = "order broken by " + line.Word;
      return false;
    }
    previousKey = std::move(key);
    bytes += line.Word + (line.Ask ? "?\r\n" : "\r\n");
  }
  return true;
}

}  // namespace zuv::dicbuild
