#include "platform/dialogs/DialogPlace.h"

#include <QEvent>
#include <QWidget>

namespace zuv {

namespace {

class TDialogPlace : public QObject {
 public:
  explicit TDialogPlace(QWidget& dialog) : QObject(&dialog) { dialog.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Once the first showing is over, the place it had counts as chosen (not while it is
    // being shown: the window is not placed yet).
    if (event->type() == QEvent::Hide) {
      static_cast<QWidget*>(watched)->setAttribute(Qt::WA_Moved);
      watched->removeEventFilter(this);
    }
    return false;
  }
};

}  // namespace

void KeepDialogPlace(QWidget& dialog) {
  new TDialogPlace(dialog);
}

}  // namespace zuv
