// The dictionary editor's checks of a dictionary held as lines of text: the mode a file is
// in, the check of one line against the rules of that mode, the order check with the
// counts of entries, the search for the next bad line and the removal of repeated lines.
// Only results come back; the window shows them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

using TDicLines = std::vector<std::string>;

// Non-comment lines without "*" (word forms, or combinations) and with "*" (rules).
struct TDicCounts {
  int WordFormCount = 0;
  int RuleCount = 0;
  void Count(std::string_view line);
};

// "Словоформ/сочетаний: %d, правил: %d".
std::string DicCountsText(const TDicCounts& counts);

// True when one of the first 100 lines that is no comment holds a character a word line
// cannot have (a blank, a hyphen): a combination dictionary.
bool DetectCombiDic(const TDicLines& lines);

// True when the line is no valid entry of the mode; message says why (empty for an empty
// line). maxWords: the most words of a combination.
bool CheckDicLine(std::string_view line, bool combiMode, int maxWords, std::string& message);

// The counts of the list and the index of its first line (comments skipped, rules
// included) that sorts below the previous non-comment line; -1 for none.
struct TOrderCheck {
  TDicCounts Counts;
  int FirstOrderError = -1;
};
TOrderCheck CheckDicOrder(const TDicLines& lines);
// "Порядок слов в словаре нарушен словом "<line>"".
std::string OrderErrorText(std::string_view line);

// Called before each line of a long loop: true stops it (Escape).
using TStopPoll = std::function<bool()>;
// Called with the text of every 300th line (counted from the first line of the list).
using TProgress = std::function<void(const std::string& line)>;

// The first bad line from start on: a line the line check refuses, or one that repeats or
// sorts below the line directly above it (a comment there too). Line -1 when none was
// found; then StopLine is where the search ended (the list's size unless stopped).
struct TDicErrorSearch {
  int Line = -1;
  std::string Message;
  bool Stopped = false;
  int StopLine = 0;
};
TDicErrorSearch FindNextDicError(const TDicLines& lines, int start, bool combiMode, int maxWords,
                                 const TStopPoll& stop, const TProgress& progress);

// Called with the index a repeated line has now, once the lines before it are removed: the
// line is taken out where it stands, so that a stop leaves exactly what was found so far.
using TRemoveLine = std::function<void(int line)>;

// Lines equal byte for byte to the line above them (comments never), as indexes into the
// list in ascending order, and the counts of the lines kept. A stop keeps the deletions
// found so far and counts only the lines before the stop. Progress shows the line at every
// 300th index of the list as it is after the removals so far.
struct TDuplicateSearch {
  std::vector<int> Deleted;
  TDicCounts Counts;
  bool Stopped = false;
};
TDuplicateSearch FindDuplicateLines(const TDicLines& lines, const TStopPoll& stop,
                                    const TProgress& progress, const TRemoveLine& remove = nullptr);
// The status text after the removal.
std::string DuplicatesText(const TDuplicateSearch& search);

}  // namespace zuv
