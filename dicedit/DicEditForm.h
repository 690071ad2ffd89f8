// The dictionary editor window: a dictionary file in one pane, candidate words in the word
// window. Created at start and kept for the run; the main window fills its word window and
// keeps its three settings (insert log, split orientation and size) in the settings file.
#pragma once

#include <QWidget>
#include <string>

class QAction;
class QTextEdit;

namespace zuv {

class TDicEditForm : public QWidget {
  Q_OBJECT

 public:
  explicit TDicEditForm(QWidget* parent = nullptr);

  // Appends a text as the last line(s) of the word window.
  void AddWordEditorLine(const std::string& text);

  // The split between the panes: the word window at the right (vertical) or at the bottom,
  // and its size across the split, which carries over when the orientation changes.
  void SetSplitVert(bool vertical);
  bool IsSplitVert() const;
  int GetSplitSize() const { return splitSize_; }
  void SetSplitSize(int size) { splitSize_ = size; }

  QTextEdit* DicEditor;
  QTextEdit* WordEditor;
  QAction* InsertLog1;
  QAction* SplitVert1;

 private:
  int splitSize_ = 87;
};

// The word-form rules were read at start (morphs.dat).
extern bool MorphsLoaded;

}  // namespace zuv
