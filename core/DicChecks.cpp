/*
 * Checks a dictionary held as a list of text lines for the editor. It guesses the mode, checks
 * single lines, runs the order pass with counts, searches step by step for the next bad line and
 * removes duplicates. The two search loops poll the stop callback before each line and report
 * progress every 300th line; results come back in small structs for the window to show. Every loop
 * over the list skips comment lines.
 */
#include "core/DicChecks.h"

#include "core/DicOrder.h"
#include "core/Letters.h"

namespace zuv {

namespace {

constexpr int kModeLines = 100;
constexpr int kProgressStep = 300;

}  // namespace

void TDicCounts::Count(std::string_view line) {
  if (IsRuleLine(line))
    ++RuleCount;
  else
    ++WordFormCount;
}

std::string DicCountsText(const TDicCounts& counts) {
  return "Словоформ/сочетаний: " + std::to_string(counts.WordFormCount) +
         ", правил: " + std::to_string(counts.RuleCount);
}

bool DetectCombiDic(const TDicLines& lines) {
  const size_t n = lines.size() < kModeLines ? lines.size() : kModeLines;
  for (size_t i = 0; i < n; ++i)
    if (!IsCommentLine(lines[i]) && !IsDicLineText(lines[i])) return true;
  return false;
}

bool CheckDicLine(std::string_view line, bool combiMode, int maxWords, std::string& message) {
  message.clear();
  // An empty line counts as bad with an empty message, so the error search stops on it with no
  // text to show.
  if (line.empty()) return true;
  if (combiMode) {
    if (!HasYeOrZuv(line))
      message = "Ошибка: строка без Е/Ё";
    else if (CountWords(line) > maxWords)
      message = "Ошибка: словосочетание длиной более " + std::to_string(maxWords) + " слов";
  } else {
    // In word mode only the first letter may be a capital: the rest of the line is checked from
    // the second byte on.
    if (!IsDicLineText(line))
      message = "Ошибка: некорректное слово";
    else if (!HasZuv(line))
      message = "Ошибка: строка без Ё";
    else if (HasRussianUpper(line.substr(1)))
      message = "Ошибка: неверный регистр";
  }
  return !message.empty();
}

TOrderCheck CheckDicOrder(const TDicLines& lines) {
  TOrderCheck check;
  const std::string* prev = nullptr;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (IsCommentLine(line)) continue;
    check.Counts.Count(line);
    // Comments never become prev, so a line is compared with the last non-comment line. An empty
    // prev is not compared, and only the first fault is kept.
    if (check.FirstOrderError < 0 && prev && !prev->empty() && CompareDicEntries(line, *prev) < 0)
      check.FirstOrderError = static_cast<int>(i);
    prev = &line;
  }
  return check;
}

std::string OrderErrorText(std::string_view line) {
  return "Порядок слов в словаре нарушен словом \"" + std::string(line) + "\"";
}

TDicErrorSearch FindNextDicError(const TDicLines& lines, int start, bool combiMode, int maxWords,
                                 const TStopPoll& stop, const TProgress& progress) {
  TDicErrorSearch search;
  const int count = static_cast<int>(lines.size());
  for (int i = start < 0 ? 0 : start; i < count; ++i) {
    if (stop && stop()) {
      search.Stopped = true;
      search.StopLine = i;
      return search;
    }
    const std::string& line = lines[i];
    // Progress counts from the top of the list, not from start: a search begun at 450 first
    // reports at 600.
    if (i % kProgressStep == 0 && progress) progress(line);
    if (IsCommentLine(line)) continue;
    bool bad = CheckDicLine(line, combiMode, maxWords, search.Message);
    // The order check runs only for a line that passed its own check, so that line's own message
    // wins. The line above is compared even when it is a comment.
    if (!bad && i > 0) {
      const int d = CompareDicEntries(lines[i - 1], line);
      if (d == 0)
        search.Message = "Ошибка: повторение слова";
      else if (d > 0)
        search.Message = "Ошибка: нарушен порядок слов";
      bad = d >= 0;
    }
    if (bad) {
      search.Line = i;
      return search;
    }
  }
  search.StopLine = count;
  return search;
}

TDuplicateSearch FindDuplicateLines(const TDicLines& lines, const TStopPoll& stop,
                                    const TProgress& progress, const TRemoveLine& remove) {
  TDuplicateSearch search;
  const int count = static_cast<int>(lines.size());
  // i runs over the list as it is; the line above a kept line is always the original
  // line above it, or one equal to it.
  for (int i = 0; i < count; ++i) {
    if (stop && stop()) {
      search.Stopped = true;
      break;
    }
    const std::string& line = lines[i];
    const int current = i - static_cast<int>(search.Deleted.size());
    if (current % kProgressStep == 0 && progress) progress(line);
    if (IsCommentLine(line)) continue;
    if (i > 0 && line == lines[i - 1]) {
      search.Deleted.push_back(i);
      if (remove) remove(current);
    } else
      search.Counts.Count(line);
  }
  return search;
}

std::string DuplicatesText(const TDuplicateSearch& search) {
  std::string text =
      DicCountsText(search.Counts) + ", удалено дублей: " + std::to_string(search.Deleted.size());
  return search.Stopped ? "Операция прервана. " + text : text;
}

}  // namespace zuv
