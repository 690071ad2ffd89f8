/*
 * Maps a question's flags to its title, checking the strange ё first, and decides whether the
 * always-answers are offered.
 */
#include "common/AskQuestion.h"

namespace zuv {

const char* AskTitle(const TQuestion& q) {
  if (q.StrangeZuv) return "Странное расположение \"Ё\"";
  if (q.ProbablyYe) return "Вероятно, здесь должна быть \"Е\"";
  if (q.ProbablyZuv) return "Вероятно, здесь должна быть \"Ё\"";
  return "Выберите верный вариант";
}

bool AlwaysOffered(const TQuestion& q) {
  return !(q.NoAlways || q.ProbablyYe);
}

}  // namespace zuv
