/*
 * These tests check the bounded buffers and the plain integer lists. The buffers read the global
 * WordBufferSize, so each buffer test sets it through WordBufferSizeScope, which restores the
 * previous value when the test ends so later tests see it unchanged. AddEx trims from the front
 * only when the buffer is exactly at the bound, and MoveEx drops the first item.
 */
#include "core/MyLists.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

// Saves WordBufferSize on construction and puts it back in the destructor, even when an assertion
// ends the test early.
class WordBufferSizeScope {
 public:
  explicit WordBufferSizeScope(int size) : saved_(WordBufferSize) { WordBufferSize = size; }
  ~WordBufferSizeScope() { WordBufferSize = saved_; }

 private:
  int saved_;
};

std::vector<std::string> Items(const TStringBuffer& b) {
  return b.Items();
}

TEST(MyLists, StringBufferAddExDropsTheOldestAtExactlyTheBound) {
  WordBufferSizeScope scope(4);
  TStringBuffer b;
  for (const char* s : {"a", "b", "c", "d", "e"})
    b.AddEx(s);
  EXPECT_EQ(Items(b), (std::vector<std::string>{"b", "c", "d", "e"}));
  b.AddEx("f");
  EXPECT_EQ(Items(b), (std::vector<std::string>{"c", "d", "e", "f"}));
  // A buffer grown past the bound by a plain Add keeps growing.
  b.Add("g");
  // The buffer holds five items, past the bound of four, so AddEx appends h without dropping
  // anything: 6 items. MoveEx then removes c, which leaves d first.
  b.AddEx("h");
  EXPECT_EQ(b.Count(), 6);
  b.MoveEx();
  EXPECT_EQ(b[0], "d");
}

TEST(MyLists, BufferOfOneReplacesItsItem) {
  WordBufferSizeScope scope(1);
  TIntegerBuffer b;
  for (int v : {7, 8, 9}) {
    b.AddEx(v);
    EXPECT_EQ(b.Count(), 1);
    EXPECT_EQ(b[0], v);
  }
  TStringBuffer s;
  s.AddEx("a");
  s.AddEx("b");
  EXPECT_EQ(Items(s), std::vector<std::string>{"b"});
}

TEST(MyLists, MoveEx) {
  WordBufferSizeScope scope(4);
  TIntegerBuffer b;
  for (int v : {1, 2, 3})
    b.AddEx(v);
  b.MoveEx();
  EXPECT_EQ(b.Items(), (std::vector<int32_t>{2, 3}));
  TStringBuffer s;
  s.AddEx("a");
  s.MoveEx();
  EXPECT_EQ(s.Count(), 0);
}

TEST(MyLists, IntegerLists) {
  TIntegerList l;
  // Add returns the index of the new item: 0 for the first and 3 for the fourth.
  EXPECT_EQ(l.Add(5), 0);
  l.Add(6);
  l.Add(7);
  EXPECT_EQ(l.Add(8), 3);
  l.Insert(l.Count(), 9);
  l.Insert(0, -1);
  EXPECT_EQ(l.Items(), (std::vector<int32_t>{-1, 5, 6, 7, 8, 9}));
  l.SetItem(1, 50);
  // Move takes the item at index 1 (50) out and puts it at index 5, shifting 6 through 9 down by
  // one.
  l.Move(1, 5);
  EXPECT_EQ(l.Items(), (std::vector<int32_t>{-1, 6, 7, 8, 9, 50}));
  TShortIntList s;
  s.Add(-1);
  s.Add(127);
  s.Add(-128);
  EXPECT_EQ(s.GetItem(0), -1);
  EXPECT_EQ(s.GetItem(1), 127);
  EXPECT_EQ(s.GetItem(2), -128);
}

}  // namespace
}  // namespace zuv
