/*
 * Builds the statistics rows from the dictionaries' counters, compares cells for the two sort
 * orders, adds and removes the header's sort mark, and formats rows into the text report. Totals
 * are summed in 64 bits so they cannot overflow int. Entries with no occurrences get no row and
 * add nothing to the totals.
 */
#include "editor/StatTables.h"

#include <algorithm>
#include <cstdint>

#include "core/CombiDic.h"
#include "core/Dic.h"
#include "core/DicOrder.h"
#include "core/Letters.h"
#include "platform/ini/StrToInt.h"

namespace zuv {

namespace {

constexpr const char* kTotal = "ВСЕГО";

struct TSums {
  int64_t WasNotSo = 0;
  int64_t WasSo = 0;
  int64_t SoDelta = 0;
};

// Derives the five counts from n (was not so), s (was so) and d: total s+n, was so s, is so s+d,
// was not so n, is not so n-d. For example, n=3, s=5, d=2 gives 8, 5, 7, 3, 1.
TGridRow CountRow(const std::string& text, int64_t n, int64_t s, int64_t d) {
  return {text,
          std::to_string(s + n),
          std::to_string(s),
          std::to_string(s + d),
          std::to_string(n),
          std::to_string(n - d)};
}

void AddCountRow(TGridRows& rows, TSums& sums, const std::string& text, int n, int s, int d) {
  // Skips entries whose total is zero or less; the 64-bit cast keeps the sum of two large ints
  // from overflowing.
  if (n + static_cast<int64_t>(s) <= 0) return;
  rows.push_back(CountRow(text, n, s, d));
  sums.WasNotSo += n;
  sums.WasSo += s;
  sums.SoDelta += d;
}

std::string RightAligned(const std::string& text) {
  // Pads on the left to 5 characters. A longer text is kept whole, so a six-digit count widens its
  // line.
  return text.size() >= 5 ? text : std::string(5 - text.size(), ' ') + text;
}

}  // namespace

TGridRows WordStatRows(const TDic& dic) {
  TGridRows rows;
  TSums sums;
  for (int i = 0; i < dic.WordFormCount(); ++i)
    AddCountRow(rows, sums, dic.ZuvWords[i], dic.WordWasNotSo[i], dic.WordWasSo[i],
                dic.WordSoDelta[i]);
  for (int i = 0; i < dic.RuleCount(); ++i)
    AddCountRow(rows, sums, dic.RulePrefix[i] + dic.RuleBodies[i] + dic.RuleSuffix[i],
                dic.RuleWasNotSo[i], dic.RuleWasSo[i], dic.RuleSoDelta[i]);
  rows.push_back(CountRow(kTotal, sums.WasNotSo, sums.WasSo, sums.SoDelta));
  return rows;
}

TGridRows CombiStatRows(const TCombiWordsDic& dic) {
  TGridRows rows;
  int64_t sum = 0;
  for (int i = 0; i < dic.Count(); ++i) {
    // Combinations with zero or negative counts get no row and add nothing to the total.
    if (dic.UseCounts[i] <= 0) continue;
    rows.push_back({dic.ZuvTexts[i], std::to_string(dic.UseCounts[i])});
    sum += dic.UseCounts[i];
  }
  rows.push_back({kTotal, std::to_string(sum)});
  return rows;
}

int CompareWordRows(const std::string& a, const std::string& b) {
  return CompareWords(ZuvToYe(a), ZuvToYe(b));
}

int CompareNumberRows(const std::string& a, const std::string& b) {
  int64_t x = 0;
  int64_t y = 0;
  // If either cell does not parse, the pair is equal. The function returns -1 when a is larger, so
  // the sort's "< 0" test puts larger numbers first; 7 against 3 gives -1.
  if (!TryStrToInt64(a, x) || !TryStrToInt64(b, y)) return 0;
  return y > x ? 1 : (y < x ? -1 : 0);
}

std::string AddSortMark(const std::string& text) {
  return !text.empty() && text.back() == '*' ? text : text + "*";
}

std::string RemoveSortMark(const std::string& text) {
  return !text.empty() && text.back() == '*' ? text.substr(0, text.size() - 1) : text;
}

std::string GridReportLines(const TGridRows& rows) {
  // The width is the longest column-0 text over all rows, the totals row included; empty rows are
  // skipped here and in the output.
  size_t width = 0;
  for (const TGridRow& row : rows)
    if (!row.empty()) width = std::max(width, row[0].size());
  std::string out;
  for (const TGridRow& row : rows) {
    if (row.empty()) continue;
    // Padding is counted in bytes of the string, two blanks beyond the widest cell.
    out += row[0] + std::string(width - row[0].size() + 2, ' ');
    for (size_t c = 1; c < row.size(); ++c) {
      out += RightAligned(row[c]);
      if (c + 1 < row.size()) out += ' ';
    }
    out += "\r\n";
  }
  return out;
}

std::string StatisticsReport(const TGridRows& words, const TGridRows& combis) {
  return GridReportLines(words) + "===\r\n" + GridReportLines(combis);
}

}  // namespace zuv
