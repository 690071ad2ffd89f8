/*
 * Keeps the recent-files list as three parallel collections indexed by place from the top: menu
 * actions, paths and caret offsets. The File menu is kept in step with them. AddRecentFile puts a
 * separator and the first item at the end of the menu and appends further items. Once nine are
 * listed, it shifts paths and offsets up one place and reuses the same actions with new captions.
 * A click looks up its action's current place and passes that place's path to OnRecentFileClick.
 * Clear removes the actions and the separator but leaves RecentFirstIndex set.
 */
#include "editor/RecentFiles.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>

#include "platform/dialogs/ElideNames.h"
#include "platform/files/FileName.h"

namespace zuv {

TRecentFiles::TRecentFiles(QMenu& file1, QAction& clearFileList1)
    : file1_(file1), clearFileList1_(clearFileList1) {}

int TRecentFiles::FindRecentFile(const std::string& path) const {
  // A Linux name is its bytes: names differing in letter case are different files.
  if (path.empty()) return 0;
  for (int k = 0; k < RecentCount(); ++k)
    if (paths_[k] == path) return k + 1;
  return 0;
}

int TRecentFiles::RecentFilePos(const std::string& path) const {
  const int slot = FindRecentFile(path);
  // The slot is 1-based, so slot 3 reads the offset at index 2.
  return slot == 0 ? 0 : RecentPositions[slot - 1];
}

void TRecentFiles::SaveRecentPos(const std::string& path, int caret) {
  if (path.empty()) return;
  // Every slot holding the path is updated, though AddRecentFile never lists a path twice.
  for (int k = 0; k < RecentCount(); ++k)
    if (paths_[k] == path) RecentPositions.SetItem(k, caret);
}

void TRecentFiles::ShowCaption(int k) {
  // The caption is the path as it stands (a long one shortened in the middle, so that the
  // menu fits the screen); "&" would otherwise mark a hot key.
  const QString shown = ElideFileName(ToQStringWithNames(paths_[k]), QFontMetrics(file1_.font()),
                                      MaxShownWidth(file1_.screen()));
  items_[k]->setText(QString(shown).replace(u'&', QStringLiteral("&&")));
}

void TRecentFiles::AddRecentFile(const std::string& path, int offset) {
  if (FindRecentFile(path) != 0) return;
  clearFileList1_.setEnabled(true);
  if (RecentCount() == 0) {
    separator_ = file1_.addSeparator();
    // The menu's action count just after the separator is nonzero, which is what ListExisted
    // reports from now on.
    RecentFirstIndex = static_cast<int>(file1_.actions().size());
  }
  if (RecentCount() < RecentMax) {
    QAction* item = file1_.addAction(QString());
    // The short-cut goes by place: the first item gets Ctrl+1 and the ninth, added at count 8,
    // gets Ctrl+9.
    item->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + RecentCount())));
    connect(item, &QAction::triggered, this, [this, item] {
      // The place is looked up at click time, because a full list moves paths to other actions.
      for (int k = 0; k < RecentCount(); ++k)
        if (items_[k] == item && OnRecentFileClick) OnRecentFileClick(paths_[k]);
    });
    items_.push_back(item);
    paths_.push_back(path);
    RecentPositions.Add(offset);
    ShowCaption(RecentCount() - 1);
    return;
  }
  // Example with nine entries: the paths and offsets at places 1..8 move to 0..7, entry 0 drops
  // out, and the new path goes to place 8 under Ctrl+9.
  for (int k = 0; k + 1 < RecentCount(); ++k) {
    paths_[k] = paths_[k + 1];
    RecentPositions.SetItem(k, RecentPositions[k + 1]);
    ShowCaption(k);
  }
  paths_.back() = path;
  RecentPositions.SetItem(RecentCount() - 1, offset);
  ShowCaption(RecentCount() - 1);
}

void TRecentFiles::Clear() {
  for (QAction* item : items_) {
    file1_.removeAction(item);
    // Deletion is deferred to the event loop; the action is already out of the menu.
    item->deleteLater();
  }
  if (separator_) {
    file1_.removeAction(separator_);
    separator_->deleteLater();
    separator_ = nullptr;
  }
  items_.clear();
  paths_.clear();
  RecentPositions.Clear();
  clearFileList1_.setEnabled(false);
}

}  // namespace zuv
