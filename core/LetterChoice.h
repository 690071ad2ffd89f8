// The letter choices stored per dictionary entry and per word, and the answer codes of a
// question. The question dialog and the docked panel return these same codes.
#pragma once

#include <cstdint>

namespace zuv {

enum TLetterChoice : int8_t {
  lcNone = 0,  // never answered, no combination verdict, no always-choice
  lcYe = 1,    // е
  lcZuv = 2,   // ё
};

constexpr int arYe = 0xFF01;      // е for this word
constexpr int arZuv = 0xFF02;     // ё for this word
constexpr int arYeAll = 0xFF03;   // е now and always for this word form
constexpr int arZuvAll = 0xFF04;  // ё now and always for this word form
constexpr int arUndo = 0xFF05;    // undo the last replacement and run again from the caret
constexpr int arCancel = 2;       // stop the pass (the modal result of a cancelled dialog)

}  // namespace zuv
