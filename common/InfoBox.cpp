#include "common/InfoBox.h"

#include "platform/dialogs/Dialogs.h"

namespace zuv {

int TInfoBox::ShowCentredOver(const QWidget& window) {
  // The frames as the window system draws them; before the first showing the box has none.
  const QRect main = window.frameGeometry();
  QSize box = frameGeometry().size();
  if (box == size()) box += window.frameGeometry().size() - window.size();
  move(main.left() + (main.width() - box.width()) / 2,
       main.top() + (main.height() - box.height()) / 2);
  return exec();
}

void TInfoBox::Button1Click() {
  done(mrOk);
}

}  // namespace zuv
