// A dialog service for tests: answers come from a queue, and every dialog shown is recorded.
// A dialog without an answer, or with an answer of the wrong kind, is a failure: it is
// recorded (and passed to OnFailure, which a test points at its own failure report) and
// answered with the box's default button or a cancel, so that a test never hangs.
// The object puts itself in place while it lives.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs/Dialogs.h"

namespace zuv {

struct TDialogAnswer {
  enum TKind { Button, File, ShownFile, Font, Cancel };
  TKind Kind = Cancel;
  TModalResult Result = mrNone;
  std::string FileName;
  int FilterIndex = 0;  // 0: the dialog's own
  QFont ChosenFont;
  std::optional<TColor> ChosenColor;  // none: the initial colour
  QString ShownName;                  // ShownFile

  static TDialogAnswer Press(TModalResult result) { return {Button, result, {}, 0, {}, {}, {}}; }
  static TDialogAnswer Choose(std::string fileName, int filterIndex = 0) {
    return {File, mrOk, std::move(fileName), filterIndex, {}, {}, {}};
  }
  // A file chosen as Qt's dialog gives it back, in its text: taken as the real dialog
  // takes it (TakeChosenFile).
  static TDialogAnswer ChooseShown(const QString& shown) {
    return {ShownFile, mrOk, {}, 0, {}, {}, shown};
  }
  static TDialogAnswer Pick(const QFont& font, std::optional<TColor> color = std::nullopt) {
    return {Font, mrOk, {}, 0, font, color, {}};
  }
  // Cancels a file or font dialog.
  static TDialogAnswer Dismiss() { return {}; }
};

struct TShownDialog {
  enum TKind { MessageBox, OpenFile, SaveFile, FontDialog, ShellOpen };
  TKind Kind = MessageBox;
  TMessageBox Box;           // MessageBox
  TFileDialog File;          // OpenFile, SaveFile
  TFontChoice InitialFont;   // FontDialog
  bool FontEffects = false;  // FontDialog
  std::string Target;        // ShellOpen
};

class TScriptedDialogs : public TDialogService {
 public:
  TScriptedDialogs();
  ~TScriptedDialogs() override;
  TScriptedDialogs(const TScriptedDialogs&) = delete;
  TScriptedDialogs& operator=(const TScriptedDialogs&) = delete;

  void Answer(const TDialogAnswer& answer) { answers_.push_back(answer); }
  const std::vector<TShownDialog>& Shown() const { return shown_; }
  const std::vector<std::string>& Failures() const { return failures_; }
  int AnswersLeft() const { return static_cast<int>(answers_.size()); }
  std::function<void(const std::string&)> OnFailure;

  TModalResult ShowMessageBox(const TMessageBox& box) override;
  TFileChoice OpenFile(const TFileDialog& dialog) override;
  TFileChoice SaveFile(const TFileDialog& dialog) override;
  std::optional<TFontChoice> ChooseFont(const TFontChoice& initial, bool effects) override;
  void ShellOpen(const std::string& target) override;

 private:
  std::optional<TDialogAnswer> Next(const std::string& what);
  void Fail(const std::string& why);
  TFileChoice FileDialog(TShownDialog::TKind kind, const TFileDialog& dialog,
                         const std::string& what);

  std::deque<TDialogAnswer> answers_;
  std::vector<TShownDialog> shown_;
  std::vector<std::string> failures_;
  TDialogService* previous_ = nullptr;
};

}  // namespace zuv
