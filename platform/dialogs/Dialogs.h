// The one road of the program's modal dialogs: message boxes, the open and save file
// dialogs, the font dialog, and the shell's "open" of a file or link. Tests put a scripted
// service in place (platform/dialogs/ScriptedDialogs.h), so nothing waits for a person.
#pragma once

#include <QFont>
#include <optional>
#include <string>

#include "core/EditorPane.h"

namespace zuv {

// The class library's modal results (the Windows button identifiers).
enum TModalResult {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7
};

enum class TMsgIcon { None, Error, Warning, Information, Question };
enum class TMsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };

struct TMessageBox {
  std::string Text;
  std::string Caption;
  TMsgIcon Icon = TMsgIcon::None;
  TMsgButtons Buttons = TMsgButtons::Ok;
  TModalResult DefaultButton = mrOk;  // one of the buttons
};

// Whether a result is one of the buttons of a box.
bool HasButton(TMsgButtons buttons, TModalResult result);

struct TFileDialog {
  std::string Title;
  // As the class library writes it: "description|patterns|description|patterns", patterns
  // separated by ";".
  std::string Filter;
  int FilterIndex = 1;  // 1-based
  std::string InitialDir;
  std::string FileName;  // pre-set name
  std::string DefaultExt;
};

// What the font dialog opens on and gives back: the font and the text colour. Only a dialog
// with effects offers underline, strike-out (in the font) and the colour; OK without a change
// gives back the initial choice as it was.
struct TFontChoice {
  QFont Font;
  TColor Color = clBlack;
};

struct TFileChoice {
  bool Ok = false;
  std::string FileName;
  int FilterIndex = 1;
};

class TDialogService {
 public:
  virtual ~TDialogService() = default;
  virtual TModalResult ShowMessageBox(const TMessageBox& box) = 0;
  virtual TFileChoice OpenFile(const TFileDialog& dialog) = 0;
  virtual TFileChoice SaveFile(const TFileDialog& dialog) = 0;
  virtual std::optional<TFontChoice> ChooseFont(const TFontChoice& initial, bool effects) = 0;
  // Hands a file or link to the desktop; the outcome is not reported.
  virtual void ShellOpen(const std::string& target) = 0;
};

// The program's name of the file chosen in a file dialog, from Qt's text of it
// (platform/files/FileName.h): the dialog's own file or folder when it shows that back. A choice
// that could be more than one file or folder is told to the user in a warning, and false
// says to show the dialog again.
bool TakeChosenFile(const TFileDialog& dialog, const QString& shown, std::string& name);

// The service in place: the real one unless a test has put another.
TDialogService& Dialogs();
// Puts a service in place (nullptr: the real one again); gives the one it replaces.
TDialogService* SetDialogService(TDialogService* service);

// A modal message box through the service.
TModalResult MessageBox(const std::string& text, const std::string& caption, TMsgIcon icon,
                        TMsgButtons buttons, TModalResult defaultButton);

}  // namespace zuv
