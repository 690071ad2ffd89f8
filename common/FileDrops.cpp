/*
 * An event filter on the window, its pane and the pane's viewport takes over drags and drops that
 * carry at least one local file. The refused callback is asked on every enter, move and drop, and
 * only an accepted drop hands the first local file's name to the open handler. Drags without a
 * local file go on to the watched object's own handling.
 */
#include "common/FileDrops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTextEdit>
#include <QUrl>

#include "platform/files/FileName.h"

namespace zuv {

namespace {

// The first local file among dropped items, as the system's drop list gives it.
std::string FirstDroppedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return FileNameFromUrl(url);
  return {};
}

}  // namespace

TFileDrops::TFileDrops(QWidget& window, QTextEdit& pane,
                       std::function<void(const std::string&)> open, std::function<bool()> refused)
    : QObject(&window), open_(std::move(open)), refused_(std::move(refused)) {
  window.setAcceptDrops(true);
  // The viewport is watched as well, since a text edit's drag and drop events arrive at its
  // viewport.
  for (QObject* watched : {static_cast<QObject*>(&window), static_cast<QObject*>(&pane),
                           static_cast<QObject*>(pane.viewport())})
    watched->installEventFilter(this);
}

bool TFileDrops::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    auto* drag = static_cast<QDragMoveEvent*>(event);
    if (!FirstDroppedFile(drag->mimeData()).empty()) {
      if (refused_())
        drag->ignore();
      else
        drag->acceptProposedAction();
      // Returning true keeps the pane from also taking the file drag as a text drop.
      return true;
    }
  } else if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    const std::string name = FirstDroppedFile(drop->mimeData());
    if (!name.empty()) {
      if (refused_()) {
        drop->ignore();
      } else {
        drop->acceptProposedAction();
        open_(name);
      }
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zuv
