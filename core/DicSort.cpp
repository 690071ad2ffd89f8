#include "core/DicSort.h"

#include <algorithm>

#include "core/DicOrder.h"

namespace zuv {

void SortDicLines(TDicLines& lines) {
  auto body = lines.begin();
  while (body != lines.end() && !body->empty() && (*body)[0] == '#')
    ++body;
  std::stable_sort(body, lines.end(), [](const std::string& a, const std::string& b) {
    return CompareIgnoringZuv(a, b) < 0;
  });
}

namespace {

// The lines still in a list after removals, by their rank among those left: a Fenwick tree
// over "still there" marks, so that a removal and a look-up by rank cost log n each.
class TRemainingLines {
 public:
  explicit TRemainingLines(int count) : count_(count), tree_(count + 1, 0) {
    for (int i = 1; i <= count; ++i) {
      tree_[i] += 1;
      const int parent = i + (i & -i);
      if (parent <= count) tree_[parent] += tree_[i];
    }
    for (step_ = 1; step_ * 2 <= count; step_ *= 2) {
    }
    left_ = count;
  }
  int Count() const { return left_; }
  // The list index of the line at this rank (0-based) among those left.
  int IndexOf(int rank) const {
    int pos = 0;
    int remaining = rank + 1;
    for (int step = step_; step > 0; step /= 2) {
      if (pos + step <= count_ && tree_[pos + step] < remaining) {
        pos += step;
        remaining -= tree_[pos];
      }
    }
    return pos;  // 0-based index of the (rank+1)-th line left
  }
  void Remove(int index) {
    for (int i = index + 1; i <= count_; i += i & -i)
      --tree_[i];
    --left_;
  }

 private:
  int count_;
  int step_ = 1;
  int left_ = 0;
  std::vector<int> tree_;
};

}  // namespace

void SubtractDicLines(TDicLines& work, const TDicLines& subtrahend) {
  const int count = static_cast<int>(work.size());
  TRemainingLines left(count);
  std::vector<bool> removed(work.size(), false);
  for (const std::string& line : subtrahend) {
    const int n = left.Count();
    const auto at = [&](int rank) -> const std::string& { return work[left.IndexOf(rank)]; };
    const int p = FindInsertPosIn(n, at, 0, n - 1, line, CompareIgnoringZuv);
    if (p < 0 || p >= n) continue;
    const int index = left.IndexOf(p);
    if (work[index] != line) continue;
    left.Remove(index);
    removed[index] = true;
  }
  size_t kept = 0;
  for (size_t i = 0; i < work.size(); ++i)
    if (!removed[i]) {
      if (kept != i) work[kept] = std::move(work[i]);
      ++kept;
    }
  work.resize(kept);
}

}  // namespace zuv
