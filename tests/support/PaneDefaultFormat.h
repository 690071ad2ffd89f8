// The default format both panes get in the tests that compare them.
#pragma once

#include "core/EditorPane.h"

namespace zuv {

inline TCharFormat PaneDefaultFormat() {
  TCharFormat f;
  f.Name = "Arial";
  f.Size = 10;
  return f;
}

}  // namespace zuv
