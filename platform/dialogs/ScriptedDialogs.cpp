/*
 * Stands in for the program's dialog service in tests. Each dialog call records a TShownDialog,
 * then takes the front of the answer queue through Next. An answer of the wrong kind goes through
 * Fail and yields the box's default button or an empty choice. ShellOpen is only recorded.
 */
#include "platform/dialogs/ScriptedDialogs.h"

namespace zuv {

// Installs itself as the service and keeps the one it replaced, so nested instances restore the
// right service only when they end in reverse order of creation.
TScriptedDialogs::TScriptedDialogs() {
  previous_ = SetDialogService(this);
}

TScriptedDialogs::~TScriptedDialogs() {
  SetDialogService(previous_);
}

// Recorded before OnFailure runs, so the handler already finds it in Failures().
void TScriptedDialogs::Fail(const std::string& why) {
  failures_.push_back(why);
  if (OnFailure) OnFailure(why);
}

std::optional<TDialogAnswer> TScriptedDialogs::Next(const std::string& what) {
  if (answers_.empty()) {
    Fail("unscripted " + what);
    return std::nullopt;
  }
  TDialogAnswer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

TModalResult TScriptedDialogs::ShowMessageBox(const TMessageBox& box) {
  TShownDialog shown;
  shown.Kind = TShownDialog::MessageBox;
  shown.Box = box;
  shown_.push_back(shown);
  const std::string what = "message box \"" + box.Text + "\"";
  const auto answer = Next(what);
  if (!answer) return box.DefaultButton;
  // Only a Button answer naming one of the box's own buttons counts; any other answer is a
  // failure.
  if (answer->Kind != TDialogAnswer::Button || !HasButton(box.Buttons, answer->Result)) {
    Fail("answer that is no button of the " + what);
    return box.DefaultButton;
  }
  return answer->Result;
}

TFileChoice TScriptedDialogs::FileDialog(TShownDialog::TKind kind, const TFileDialog& dialog,
                                         const std::string& what) {
  TShownDialog shown;
  shown.Kind = kind;
  shown.File = dialog;
  shown_.push_back(shown);
  const auto answer = Next(what);
  if (!answer || answer->Kind == TDialogAnswer::Cancel) return {};
  // An answer with FilterIndex 2 gives 2; one with 0 keeps the dialog's own, for example 3.
  const int filterIndex = answer->FilterIndex ? answer->FilterIndex : dialog.FilterIndex;
  if (answer->Kind == TDialogAnswer::ShownFile) {
    std::string name;
    // A shown name that is not taken shows the dialog again, which adds a second record and uses
    // the next queued answer.
    if (!TakeChosenFile(dialog, answer->ShownName, name)) return FileDialog(kind, dialog, what);
    return {true, name, filterIndex};
  }
  if (answer->Kind != TDialogAnswer::File) {
    Fail("answer that is no file name for the " + what);
    return {};
  }
  return {true, answer->FileName, filterIndex};
}

TFileChoice TScriptedDialogs::OpenFile(const TFileDialog& dialog) {
  return FileDialog(TShownDialog::OpenFile, dialog, "open dialog \"" + dialog.Title + "\"");
}

TFileChoice TScriptedDialogs::SaveFile(const TFileDialog& dialog) {
  return FileDialog(TShownDialog::SaveFile, dialog, "save dialog \"" + dialog.Title + "\"");
}

std::optional<TFontChoice> TScriptedDialogs::ChooseFont(const TFontChoice& initial, bool effects) {
  TShownDialog shown;
  shown.Kind = TShownDialog::FontDialog;
  shown.InitialFont = initial;
  shown.FontEffects = effects;
  shown_.push_back(shown);
  const auto answer = Next("font dialog");
  if (!answer || answer->Kind == TDialogAnswer::Cancel) return std::nullopt;
  if (answer->Kind != TDialogAnswer::Font) {
    Fail("answer that is no font for the font dialog");
    return std::nullopt;
  }
  return TFontChoice{answer->ChosenFont, answer->ChosenColor.value_or(initial.Color)};
}

// Takes no answer from the queue.
void TScriptedDialogs::ShellOpen(const std::string& target) {
  TShownDialog shown;
  shown.Kind = TShownDialog::ShellOpen;
  shown.Target = target;
  shown_.push_back(shown);
}

}  // namespace zuv
