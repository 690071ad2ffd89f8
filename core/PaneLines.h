// A pane's hard lines as a list: read all, insert, replace and delete one, as the class
// library's line list of a rich-edit control does it. A text that ends with a line break
// keeps its last break; lines added at the end of a text without one get a break before.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/EditorPane.h"

namespace zuv {

std::vector<std::string> PaneLines(const TEditorPane& pane);
// The lines with CR LF after every one, as the line list writes a file.
std::string JoinLines(const std::vector<std::string>& lines);

// Inserts text as line i (i at or past the line count: a new last line). A text with line
// breaks becomes several lines.
void InsertPaneLine(TEditorPane& pane, int i, std::string_view text);
// The text of line i becomes text (the format of its first character stays).
void PutPaneLine(TEditorPane& pane, int i, std::string_view text);
// Removes line i with its line break (the last line: the break before it).
void DeletePaneLine(TEditorPane& pane, int i);
// Selects count characters from the start of line i.
void SelectFromLineStart(TEditorPane& pane, int i, int count);

}  // namespace zuv
