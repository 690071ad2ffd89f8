/*
 * Builds the main dictionary text. Header lines are checked as comments and copied with CR LF.
 * Word lines must come in strictly rising е-spelled key order. Rule lines are sorted by the
 * dictionary editor's comparison and merged among the words. Any line that the editor would see
 * out of order fails the build.
 */
#include "tools/dicbuild/ZuvDatFile.h"

#include <algorithm>

#include "core/DicFile.h"
#include "core/DicOrder.h"
#include "core/Letters.h"

namespace zuv::dicbuild {

bool AppendCommentHeader(std::string_view header, std::string& bytes, std::string& error) {
  // Every header line is appended; only the first one that is not a comment is reported.
  ForEachLine(header, [&](std::string_view line) {
    if (!IsCommentLine(line) && error.empty())
      error = "header line is not a comment: " + std::string(line);
    bytes.append(line).append("\r\n");
  });
  return error.empty();
}

bool FormatZuvDat(std::string_view header, const TZuvList& list, std::string& bytes,
                  std::string& error) {
  bytes.clear();
  // Cleared first, because AppendCommentHeader tests error.empty() to decide its result.
  error.clear();
  if (!AppendCommentHeader(header, bytes, error)) return false;
  std::vector<std::string> wordLines, ruleLines;
  std::string previousKey;
  for (const TZuvLine& line : list.Words) {
    if (!IsRussianWord(line.Word) || !HasZuv(line.Word)) {
      error = "not a Russian word with ё: " + line.Word;
      return false;
    }
    std::string key = ZuvToYe(line.Word);
    // Equal keys fail too, so no two forms share one е-spelling.
    if (CompareWords(key, previousKey) <= 0) {
      error = "order broken by " + line.Word;
      return false;
    }
    previousKey = std::move(key);
    wordLines.push_back(line.Word + (line.Ask ? "?" : ""));
  }
  for (const TZuvRule& rule : list.Rules) {
    if (!IsRussianWord(rule.Stem) || !HasZuv(rule.Stem)) {
      error = "not a Russian stem with ё: " + rule.Stem;
      return false;
    }
    // "*" before the stem allows a prefix, "*" after it allows any ending; for example трёх with
    // only Suffix gives "трёх*".
    ruleLines.push_back((rule.Prefix ? "*" : "") + rule.Stem + (rule.Suffix ? "*" : ""));
  }
  // The rules stand among the words in the order the dictionary editor keeps and checks; that
  // order is also the order the engine tries them in.
  std::sort(ruleLines.begin(), ruleLines.end(), [](const std::string& a, const std::string& b) {
    const int c = CompareDicEntries(a, b);
    // Byte order breaks ties the editor's comparison leaves, so the output is fixed for any input
    // order.
    return c != 0 ? c < 0 : a < b;
  });
  const std::string* previous = nullptr;
  auto append = [&](const std::string& line) {
    // Words keep their list order, so a word out of the editor's order shows up here; only the
    // first such line is reported, and appending goes on.
    if (previous && CompareDicEntries(line, *previous) < 0 && error.empty())
      error = "order of the dictionary editor broken by " + line;
    bytes += line + "\r\n";
    // The pointer stays valid because wordLines and ruleLines are not changed while appending.
    previous = &line;
  };
  size_t r = 0;
  for (const std::string& word : wordLines) {
    // On a tie, the rule is written before the word.
    for (; r < ruleLines.size() && CompareDicEntries(ruleLines[r], word) <= 0; ++r)
      append(ruleLines[r]);
    append(word);
  }
  for (; r < ruleLines.size(); ++r)
    append(ruleLines[r]);
  // On an order error, bytes still hold the full text.
  return error.empty();
}

}  // namespace zuv::dicbuild
