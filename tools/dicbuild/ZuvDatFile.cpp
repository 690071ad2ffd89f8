#include "tools/dicbuild/ZuvDatFile.h"

#include "core/DicFile.h"
#include "core/DicOrder.h"
#include "core/Letters.h"

namespace zuv::dicbuild {

bool FormatZuvDat(std::string_view header, const TZuvList& list, std::string& bytes,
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
  for (const TZuvLine& line : list.Words) {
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
  if (list.Rules.empty()) return true;
  bytes +=
      "# Правила: основа с «ё»; «*» перед ней: впереди могут стоять буквы, после неё: за ней.\r\n";
  for (const TZuvRule& rule : list.Rules) {
    if (!IsRussianWord(rule.Stem) || !HasZuv(rule.Stem)) {
      error = "not a Russian stem with ё: " + rule.Stem;
      return false;
    }
    bytes += (rule.Prefix ? "*" : "") + rule.Stem + (rule.Suffix ? "*\r\n" : "\r\n");
  }
  return true;
}

}  // namespace zuv::dicbuild
