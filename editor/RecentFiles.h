// The recent-files list at the end of the File menu: up to nine paths in the order they
// were first opened (oldest on top, Ctrl+1 .. Ctrl+9 by place), each with the caret offset
// its text was left at.
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "core/MyLists.h"

class QAction;
class QMenu;

namespace zuv {

class TRecentFiles : public QObject {
  Q_OBJECT

 public:
  static constexpr int RecentMax = 9;

  TRecentFiles(QMenu& file1, QAction& clearFileList1);

  // Called with the path of a clicked item.
  std::function<void(const std::string& path)> OnRecentFileClick;

  // Appends the path unless it is listed already; when the list is full the top entry
  // drops out and the others move up.
  void AddRecentFile(const std::string& path, int offset);
  // 1-based slot of the path (compared byte for byte), 0 for '' or a path not listed.
  int FindRecentFile(const std::string& path) const;
  // The remembered caret offset of the path, 0 when it is not listed.
  int RecentFilePos(const std::string& path) const;
  // Stores the caret offset in every slot holding the path.
  void SaveRecentPos(const std::string& path, int caret);
  // Removes the items and their separator; the list counts as having existed.
  void Clear();

  int RecentCount() const { return static_cast<int>(paths_.size()); }
  // A list was placed in the menu during this run (even if cleared since).
  bool ListExisted() const { return RecentFirstIndex != 0; }
  // Entry k from the top, 0-based.
  const std::string& Path(int k) const { return paths_[k]; }
  int Position(int k) const { return RecentPositions[k]; }
  QAction* Item(int k) const { return items_[k]; }

  TIntegerList RecentPositions;

 private:
  void ShowCaption(int k);

  QMenu& file1_;
  QAction& clearFileList1_;
  QAction* separator_ = nullptr;
  std::vector<QAction*> items_;
  std::vector<std::string> paths_;  // the items' captions as opened
  int RecentFirstIndex = 0;
};

}  // namespace zuv
