/*
 * Builds the About box and fills it from the loaded dictionaries. The constructor lays out a
 * fixed-size dialog: a tab widget whose first page holds a column of navy labels, the notice pane
 * and two underlined labels that react to double-clicks, and whose second tab is added empty and
 * disabled. Fill runs before each showing. It sets the version, the file names and the counts,
 * reads the notice through DictionaryNotice and returns to the first tab. Double-clicks on the two
 * link labels reach lEmailDblClick and lURLDblClick through the callbacks of TDblClickLabel.
 */
#include "editor/AboutForm.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <vector>

#include "common/AskWindow.h"
#include "core/Letters.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Cp1251.h"
#include "platform/files/FileName.h"
#include "platform/files/TextFile.h"

namespace zuv {

namespace {

// The project has no mail address: the mail line opens a new message with only a subject.
constexpr const char* kMailLink = "mailto:?subject=zuv";
constexpr const char* kHelpPage = "zuv.html";

// A label that reports double-clicks.
class TDblClickLabel : public QLabel {
 public:
  TDblClickLabel(const QString& text, QWidget* parent, std::function<void()> onDblClick)
      : QLabel(text, parent), onDblClick_(std::move(onDblClick)) {}

 protected:
  // The base handler runs first and the callback after it; the callback is called unconditionally,
  // so every label built here gets a lambda.
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QLabel::mouseDoubleClickEvent(event);
    onDblClick_();
  }

 private:
  std::function<void()> onDblClick_;
};

QLabel* NavyLabel(QLabel* label) {
  QPalette navy = label->palette();
  navy.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
  label->setPalette(navy);
  return label;
}

// Underline and a pointing-hand cursor mark the label as clickable; the navy colour is added by
// NavyLabel.
QLabel* LinkLabel(QLabel* label) {
  QFont underlined = label->font();
  underlined.setUnderline(true);
  label->setFont(underlined);
  label->setCursor(Qt::PointingHandCursor);
  return NavyLabel(label);
}

// A navy ё on white, the program's letter.
QPixmap ProgramPicture() {
  // The 32x32 picture is centred in a 40x40 sunken label, which leaves (40 - 32) / 2 = 4 pixels of
  // frame on each side.
  QPixmap picture(32, 32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  QFont font(QStringLiteral("Serif"));
  font.setPixelSize(30);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(0x00, 0x00, 0x80));
  painter.drawText(picture.rect(), Qt::AlignCenter, ToQString("ё"));
  return picture;
}

std::string FileNamePart(const std::string& path) {
  // Only "/" counts as a separator: "dics/main.dic" gives "main.dic", and a name with no slash is
  // returned whole.
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string DictionaryNotice(const std::string& fileName) {
  std::vector<std::string> lines;
  std::string error;
  // On an existing file that cannot be read, the reader's error text is shown; a missing file gets
  // its own message, so the pane explains either case.
  if (!ReadTextLines(fileName, lines, &error))
    return FileExists(fileName) ? error : "Файл " + fileName + " не найден.";
  std::string notice;
  for (const std::string& line : lines) {
    // Collection stops at the first empty line or the first line not starting with "#", so only
    // the leading comment block counts; a file whose first line is not a comment gives an empty
    // notice.
    if (line.empty() || line[0] != '#') break;
    // Strips the "#" and one blank after it: "# Free data" gives "Free data", "#x" gives "x", and
    // a bare "#" gives an empty line.
    notice += line.substr(line.size() > 1 && line[1] == ' ' ? 2 : 1) + "\n";
  }
  return notice;
}

TAboutForm::TAboutForm(QWidget* parent) : TInfoBox(parent) {
  setWindowTitle(ToQString("О программе"));
  // A dialog border without the close button: OK or Escape close it.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(327, 349);
  setFont(AskFont(11));  // the dialog font, MS Sans Serif 8

  PageControl1 = new QTabWidget(this);
  PageControl1->setGeometry(4, 4, 319, 309);
  TabSheet1 = new QWidget();
  auto* column = new QVBoxLayout(TabSheet1);
  column->setContentsMargins(8, 6, 8, 6);
  column->setSpacing(1);
  auto* image = new QLabel(TabSheet1);
  image->setPixmap(ProgramPicture());
  image->setFixedSize(40, 40);
  image->setAlignment(Qt::AlignCenter);
  image->setFrameShape(QFrame::Panel);
  image->setFrameShadow(QFrame::Sunken);
  column->addWidget(image, 0, Qt::AlignHCenter);
  Label1 = NavyLabel(new QLabel(ToQString("Программа ёфикации русских текстов"), TabSheet1));
  Label1->setAlignment(Qt::AlignHCenter);
  column->addWidget(Label1);
  lVersion = NavyLabel(new QLabel(TabSheet1));
  lVersion->setAlignment(Qt::AlignHCenter);
  column->addWidget(lVersion);
  column->addSpacing(4);
  lDictionary = NavyLabel(new QLabel(TabSheet1));
  lDicProps = NavyLabel(new QLabel(TabSheet1));
  lDicProps->setIndent(16);
  lCombiDic = NavyLabel(new QLabel(TabSheet1));
  lCombiDicProps = NavyLabel(new QLabel(TabSheet1));
  lCombiDicProps->setIndent(16);
  for (QLabel* label : {lDictionary, lDicProps, lCombiDic, lCombiDicProps})
    column->addWidget(label);
  column->addSpacing(4);
  // The data of the delivered dictionary may be passed on only with its notice.
  Notice = new QPlainTextEdit(TabSheet1);
  Notice->setReadOnly(true);
  Notice->setFont(AskFont(10));
  Notice->setMinimumHeight(40);
  column->addWidget(Notice, 1);
  // Takes the notice's room when there is none, so that the lines above stay together.
  column->addStretch();
  column->addSpacing(4);
  lAuthor = NavyLabel(new QLabel(ToQString("Проект zuv"), TabSheet1));
  lEmail = LinkLabel(new TDblClickLabel(ToQString("Написать письмо о программе"), TabSheet1,
                                        [this] { lEmailDblClick(); }));
  lURL = LinkLabel(new TDblClickLabel(ToQString(kHelpPage), TabSheet1, [this] { lURLDblClick(); }));
  for (QLabel* label : {lAuthor, lEmail, lURL})
    column->addWidget(label, 0, Qt::AlignRight);
  PageControl1->addTab(TabSheet1, ToQString("О программе"));

  TabSheet2 = new QWidget();
  PageControl1->addTab(TabSheet2, ToQString("Лицензионное соглашение"));
  // The second tab stays disabled, so the first page is the only one reachable.
  PageControl1->setTabEnabled(1, false);
  PageControl1->setCurrentIndex(0);

  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setGeometry(131, 319, 75, 24);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &TAboutForm::Button1Click);
}

void TAboutForm::Fill(const TAboutDictionaries& dics, const std::string& deliveredDictionary) {
  lVersion->setText(ToQString("Версия: 0.936 beta2"));
  lDictionary->setText(
      ToQStringWithNames("Основной словарь: " + FileNamePart(dics.DictionaryFile)));
  // Each count is followed by its word with an ending that PluralEnding chooses from the count,
  // using a different second argument for each word.
  lDicProps->setText(ToQString(std::to_string(dics.WordForms) + " словоформ" +
                               PluralEnding(dics.WordForms, 1) + ", " + std::to_string(dics.Rules) +
                               " правил" + PluralEnding(dics.Rules, 2)));
  lCombiDic->setText(
      ToQStringWithNames("Словарь словосочетаний: " + FileNamePart(dics.CombiDictionaryFile)));
  lCombiDicProps->setText(ToQString(std::to_string(dics.Combinations) + " словосочетани" +
                                    PluralEnding(dics.Combinations, 3)));
  const std::string notice = DictionaryNotice(deliveredDictionary);
  Notice->setPlainText(ToQStringWithNames(notice));
  // An empty notice hides the pane instead of showing an empty box.
  Notice->setVisible(!notice.empty());
  // Resets the tab for every opening, because the form is kept and refilled.
  PageControl1->setCurrentIndex(0);
}

void TAboutForm::lEmailDblClick() {
  Dialogs().ShellOpen(kMailLink);
}

void TAboutForm::lURLDblClick() {
  Dialogs().ShellOpen(kHelpPage);
}

}  // namespace zuv
