// A pane's lines as a list, on the in-memory pane (the window tests run them on the Qt pane).
#include "core/PaneLines.h"

#include <gtest/gtest.h>

#include "core/MemoryPane.h"

namespace zuv {
namespace {

TEST(PaneLines, InsertPutDelete) {
  struct Case {
    const char* name;
    const char* text;
    int op;  // 0 insert, 1 put, 2 delete
    int line;
    const char* arg;
    const char* expected;
  };
  const Case cases[] = {
      {"InsertFirst", "б\r\nв", 0, 0, "а", "а\r\nб\r\nв"},
      {"InsertMiddle", "а\r\nв", 0, 1, "б", "а\r\nб\r\nв"},
      {"AppendWithoutBreak", "а", 0, 1, "б", "а\r\nб"},
      {"AppendAfterBreak", "а\r\n", 0, 5, "б", "а\r\nб\r\n"},
      {"IntoEmpty", "", 0, 0, "а", "а"},
      {"SeveralLines", "а", 0, 1, "б\r\nв", "а\r\nб\r\nв"},
      {"Put", "а\r\nбб\r\nв", 1, 1, "г", "а\r\nг\r\nв"},
      {"PutLast", "а\r\nб", 1, 1, "вв", "а\r\nвв"},
      {"DeleteFirst", "а\r\nб", 2, 0, "", "б"},
      {"DeleteMiddle", "а\r\nб\r\nв", 2, 1, "", "а\r\nв"},
      {"DeleteLast", "а\r\nб", 2, 1, "", "а"},
      {"DeleteLastBeforeBreak", "а\r\nб\r\n", 2, 1, "", "а\r\n"},
      {"DeleteOnly", "а", 2, 0, "", ""},
      {"DeleteNone", "а", 2, 3, "", "а"},
  };
  // Each case gets a fresh pane, so no case depends on another, and its name labels a failure.
  for (const Case& c : cases) {
    TMemoryPane pane(c.text);
    if (c.op == 0) InsertPaneLine(pane, c.line, c.arg);
    if (c.op == 1) PutPaneLine(pane, c.line, c.arg);
    if (c.op == 2) DeletePaneLine(pane, c.line);
    EXPECT_EQ(pane.Text(), c.expected) << c.name;
  }
}

TEST(PaneLines, ReadAndJoin) {
  // The trailing break does not start a line, so this text reads as three lines. JoinLines puts CR
  // LF after every line, including the last, which restores the original text exactly.
  TMemoryPane pane("а\r\n\r\nб\r\n");
  EXPECT_EQ(PaneLines(pane), (std::vector<std::string>{"а", "", "б"}));
  EXPECT_EQ(JoinLines(PaneLines(pane)), "а\r\n\r\nб\r\n");
  EXPECT_EQ(JoinLines({}), "");
}

}  // namespace
}  // namespace zuv
