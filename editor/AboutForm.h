// The About box: program description and version, the loaded dictionaries with their sizes,
// the project's contact lines (the help page and a mail line), and the licence notice of the
// delivered dictionary's data. Created at start and kept for the run; About1Click fills it
// each time it opens.
#pragma once

#include <string>

#include "common/InfoBox.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace zuv {

// What the box shows of the loaded dictionaries.
struct TAboutDictionaries {
  std::string DictionaryFile;
  int WordForms = 0;
  int Rules = 0;
  std::string CombiDictionaryFile;
  int Combinations = 0;
};

class TAboutForm : public TInfoBox {
  Q_OBJECT

 public:
  explicit TAboutForm(QWidget* parent = nullptr);

  // Fills the labels; the notice comes from the header of the delivered dictionary file.
  void Fill(const TAboutDictionaries& dics, const std::string& deliveredDictionary);

  void lEmailDblClick();
  void lURLDblClick();

  QPushButton* Button1;
  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  QLabel* Label1;
  QLabel* lVersion;
  QLabel* lDictionary;
  QLabel* lDicProps;
  QLabel* lCombiDic;
  QLabel* lCombiDicProps;
  QLabel* lAuthor;
  QLabel* lEmail;
  QLabel* lURL;
  // The licence notice of the delivered dictionary's data, scrolled in place.
  QPlainTextEdit* Notice;
};

// The licence notice of a dictionary file: its leading comment lines without their "#"
// (none without such lines); for a file that cannot be read, why.
std::string DictionaryNotice(const std::string& fileName);

}  // namespace zuv
