// The statistics tables below the window: the rows of the word-form and rule table and of
// the combination table from the dictionaries' counters, the two sort orders, the header's
// sort mark, and the statistics report.
#pragma once

#include <string>
#include <vector>

namespace zuv {

class TCombiWordsDic;
class TDic;

// One grid row's cells; a table is its rows from the first data row to the totals row.
using TGridRow = std::vector<std::string>;
using TGridRows = std::vector<TGridRow>;

// Every word form (dictionary order) and then every rule (file order) met since the last
// reset, six columns: the text, all occurrences, was so, is so, was not so, is not so; then
// the totals row "ВСЕГО".
TGridRows WordStatRows(const TDic& dic);
// Every combination that decided a word: its line and how many words; then "ВСЕГО".
TGridRows CombiStatRows(const TCombiWordsDic& dic);

// Column 0: dictionary order of the key forms (rules with a leading "*" first).
int CompareWordRows(const std::string& a, const std::string& b);
// Number columns: the larger first; texts that are no integer compare equal.
int CompareNumberRows(const std::string& a, const std::string& b);
std::string AddSortMark(const std::string& text);
std::string RemoveSortMark(const std::string& text);

// One line per row, CR LF after each: column 0 padded to the longest column-0 text and two
// blanks, then every other column right-aligned in 5 characters, one blank between them.
std::string GridReportLines(const TGridRows& rows);
// Both tables, "===" between them.
std::string StatisticsReport(const TGridRows& words, const TGridRows& combis);

}  // namespace zuv
