#include "platform/dialogs/FindTarget.h"

#include <utility>

namespace zuv {

TRichEdit* FindTarget = nullptr;

namespace {

std::function<void()>& Shower() {
  static std::function<void()> show;
  return show;
}

}  // namespace

// ShowFindFor sets FindTarget first, so the dialog shown searches the new pane; with no shower
// set, only the target changes.
void ShowFindFor(TRichEdit& pane) {
  FindTarget = &pane;
  if (Shower()) Shower()();
}

void SetFindDialogShower(std::function<void()> show) {
  Shower() = std::move(show);
}

}  // namespace zuv
