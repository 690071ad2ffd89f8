// Text and editing commands that both editions' main windows run on their editor pane: the
// unsaved-edits question, reading a file into the pane and saving it by the pane's mode,
// word wrap, select all, the font command and the help page.
#pragma once

#include <string>

namespace zuv {

class TRichEdit;

// "Внимание" with Yes and No, No the default; true only on Yes.
bool AskYesNo(const std::string& text);
// With confirmation on and the text modified, asks before the edits are lost. True means:
// abandon the operation.
bool CheckUnsavedEdits(bool confirm, bool modified);

// Reads the file whole, then puts it into the pane: as RTF when rtf is set and the content
// is RTF, as plain text otherwise (a UTF-8 text after a warning that names it). A file that
// cannot be read leaves the pane untouched and gives false with the message.
bool ReadFileToEditor(TRichEdit& editor, const std::string& name, bool rtf, std::string& error);
// Saves the pane by its mode (RTF or plain text); the file is replaced only once the new
// content is completely written.
bool SaveEditorToFile(const TRichEdit& editor, const std::string& name, std::string& error);

// An extension whose first four characters, upper-cased, are the given ones (".RTF").
bool HasExtension(const std::string& name, const std::string& upperExtension);

void SetEditorWordWrap(TRichEdit& editor, bool wrap);
// Selects the whole text under the busy cursor.
void SelectAllText(TRichEdit& editor);
// The font dialog over the pane's font; on OK face, size and style of the whole text follow
// the chosen font (colours stay). With effects the dialog also offers underline, strike-out
// and the text colour, and a changed colour becomes the colour of the whole text. True when
// a font was chosen.
bool ChooseEditorFont(TRichEdit& editor, bool effects);
// The help page zuv.html, by a name relative to the current directory.
void OpenHelpPage();

}  // namespace zuv
