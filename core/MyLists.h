// Small ordered lists of integers and the bounded buffers of the word window.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace zuv {

// Words the word window holds: WordsBufferLength + 1. Set once from the settings.
extern int WordBufferSize;
// Accepted range of the setting WordsBufferLength: a combination's ё-mask has one bit per
// word, and GetBit reads 16 of them; below 0 the buffers would have no room at all.
constexpr int kMinWordsBufferLength = 0;
constexpr int kMaxWordsBufferLength = 16;
constexpr int kDefaultWordsBufferLength = 3;

template <typename T>
class TValueList {
 public:
  int Add(T value) {
    items_.push_back(value);
    return static_cast<int>(items_.size()) - 1;
  }
  T GetItem(int index) const { return items_[index]; }
  void SetItem(int index, T value) { items_[index] = value; }
  T operator[](int index) const { return items_[index]; }
  int Count() const { return static_cast<int>(items_.size()); }
  void Clear() { items_.clear(); }
  void Delete(int index) { items_.erase(items_.begin() + index); }
  void Move(int from, int to) {
    const T v = items_[from];
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, v);
  }
  void SetCapacity(int n) { items_.reserve(n); }
  int Capacity() const { return static_cast<int>(items_.capacity()); }
  const std::vector<T>& Items() const { return items_; }

 protected:
  std::vector<T> items_;
};

class TIntegerList : public TValueList<int32_t> {
 public:
  // Append, then rotate into place: vector::insert's reallocating path gives GCC 12 a false
  // -Wstringop-overread when it inlines an insert at the end.
  void Insert(int index, int32_t value) {
    items_.push_back(value);
    std::rotate(items_.begin() + index, items_.end() - 1, items_.end());
  }
};

class TShortIntList : public TValueList<int8_t> {};

// Drops the oldest item when an item is added to a buffer holding exactly WordBufferSize.
template <typename List, typename T>
void BufferAddEx(List& items, const T& value) {
  if (WordBufferSize > 0 && static_cast<int>(items.size()) == WordBufferSize) {
    for (size_t i = 1; i < items.size(); ++i)
      items[i - 1] = std::move(items[i]);
    items.back() = value;
  } else {
    items.push_back(value);
  }
}

class TIntegerBuffer : public TIntegerList {
 public:
  TIntegerBuffer() { SetCapacity(WordBufferSize); }
  void AddEx(int32_t value) { BufferAddEx(items_, value); }
  void MoveEx() { items_.erase(items_.begin()); }
};

class TStringBuffer {
 public:
  TStringBuffer() { items_.reserve(4 * WordBufferSize); }
  int Add(const std::string& text) {
    items_.push_back(text);
    return Count() - 1;
  }
  void AddEx(const std::string& text) { BufferAddEx(items_, text); }
  void MoveEx() { items_.erase(items_.begin()); }
  const std::string& operator[](int index) const { return items_[index]; }
  std::string& operator[](int index) { return items_[index]; }
  int Count() const { return static_cast<int>(items_.size()); }
  void Clear() { items_.clear(); }
  void Delete(int index) { items_.erase(items_.begin() + index); }
  const std::vector<std::string>& Items() const { return items_; }

 private:
  std::vector<std::string> items_;
};

}  // namespace zuv
