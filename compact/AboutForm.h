// The About box of zuvmini: what the program is, its version and dictionary, and a short
// help page. Created at start; the About command fills in the version and the dictionary.
#pragma once

#include "common/InfoBox.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace zuvmini {

class TAboutForm : public zuv::TInfoBox {
  Q_OBJECT

 public:
  explicit TAboutForm(QWidget* parent = nullptr);

  QTabWidget* PageControl1;
  QLabel* Label1;
  QLabel* lVersion;
  QLabel* lDictionary;
  QTextEdit* RichEdit1;
  QPushButton* Button1;
};

}  // namespace zuvmini
