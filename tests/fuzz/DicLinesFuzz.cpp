// Any dictionary text, as the dictionary editor takes it apart: the mode, the order check,
// the error search, the repeated lines, sorting and subtracting end without a crash; the sort
// keeps every line, its header in place and the rest in order; the subtraction removes the
// same lines as a plain binary search over the shrinking list does.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/DicChecks.h"
#include "core/DicOrder.h"
#include "core/DicSort.h"
#include "core/LineBreaks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zuv;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // A form feed splits the input into the pane's text and the file subtracted from it.
  const size_t cut = bytes.find('\f');
  const TDicLines lines = SplitLines(bytes.substr(0, cut));
  const TDicLines subtrahend =
      cut == std::string_view::npos ? TDicLines{} : SplitLines(bytes.substr(cut + 1));

  DetectCombiDic(lines);
  const TOrderCheck order = CheckDicOrder(lines);
  if (order.FirstOrderError >= static_cast<int>(lines.size())) std::abort();
  for (const bool combi : {false, true}) {
    const int count = static_cast<int>(lines.size());
    for (int start = 0; start <= count; start += 1 + count / 4) {
      const TDicErrorSearch search = FindNextDicError(lines, start, combi, 3, nullptr, nullptr);
      if (search.Line >= count || (search.Line >= 0 && search.Line < start)) std::abort();
    }
  }
  const TDuplicateSearch doubles = FindDuplicateLines(lines, nullptr, nullptr);
  if (!std::is_sorted(doubles.Deleted.begin(), doubles.Deleted.end())) std::abort();
  for (int i : doubles.Deleted)
    if (i <= 0 || lines[i] != lines[i - 1]) std::abort();

  TDicLines sorted = lines;
  SortDicLines(sorted);
  TDicLines a = sorted, b = lines;
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  if (a != b) std::abort();
  size_t header = 0;
  while (header < lines.size() && !lines[header].empty() && lines[header][0] == '#')
    ++header;
  if (!std::equal(lines.begin(), lines.begin() + header, sorted.begin())) std::abort();
  for (size_t i = header + 1; i < sorted.size(); ++i)
    if (CompareIgnoringZuv(sorted[i - 1], sorted[i]) > 0) std::abort();

  TDicLines expected = sorted;
  for (const std::string& line : subtrahend) {
    const int n = static_cast<int>(expected.size());
    const int p = FindInsertPos(expected, 0, n - 1, line, CompareIgnoringZuv);
    if (p < n && expected[p] == line) expected.erase(expected.begin() + p);
  }
  SubtractDicLines(sorted, subtrahend);
  if (sorted != expected) std::abort();
  return 0;
}
