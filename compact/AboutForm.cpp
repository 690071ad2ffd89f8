/*
 * Builds zuvmini's About box at fixed design geometry: a tab widget whose first page holds an icon
 * in a sunken frame and three centred navy labels, and whose second page is a read-only help text
 * on the tooltip background. The version and dictionary labels start empty. Button1 closes the box
 * through TInfoBox's Button1Click with the result mrOk.
 */
#include "compact/AboutForm.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>

#include "core/EditorPane.h"
#include "platform/files/Cp1251.h"
#include "platform/pane/QtFormat.h"

namespace zuvmini {

using zuv::ToQString;

namespace {

constexpr const char* kHelpText =
    "Программе нужен словарь слов с буквой \"ё\", по умолчанию файл zuv.dat в папке, из "
    "которой она запущена.\n\n"
    "Параметры командной строки:\n"
    "  имя файла - загрузить этот текст в редактор;\n"
    "  -dИМЯ - загрузить словарь ИМЯ вместо zuv.dat.\n\n"
    "\"Помечать исправленное\" - исправленные буквы выделяются синим цветом.\n"
    "\"Быстрая промотка\" - текст прокручивается только до слов, о которых задаётся "
    "вопрос.\n"
    "\"Проверять расстановку Ё\" - слова, уже написанные с \"ё\", тоже проверяются по "
    "словарю.\n"
    "\"Только бесспорные замены\" - вопросов нет, меняются только слова, в которых "
    "\"ё\" пишется всегда.\n"
    "\"Предлагать последний вариант\" - в вопросе о слове выбран ответ, данный о нём в "
    "прошлый раз.";

QLabel* AddLabel(QWidget* page, const char* text, int top, const QPalette& navy) {
  auto* label = new QLabel(ToQString(text), page);
  // Each label is 280 by 20 from the page's left edge, and its text is centred in that width.
  label->setGeometry(0, top, 280, 20);
  label->setAlignment(Qt::AlignHCenter);
  label->setPalette(navy);
  return label;
}

}  // namespace

TAboutForm::TAboutForm(QWidget* parent) : TInfoBox(parent) {
  // Title bar only, with no close or system-menu button, so the box closes only through OK or
  // Escape.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(ToQString("О программе"));
  setFixedSize(288, 291);

  PageControl1 = new QTabWidget(this);
  PageControl1->setGeometry(0, 0, 288, 259);
  // Created without a parent: addTab reparents the page to the tab widget.
  auto* about = new QWidget;
  PageControl1->addTab(about, ToQString("О программе"));
  auto* bevel = new QFrame(about);
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  // 282 is taken as the page width, so (282 - 40) / 2 = 121 puts the 40-pixel frame in the middle.
  bevel->setGeometry((282 - 40) / 2, 12, 40, 40);
  auto* image = new QLabel(bevel);
  image->setGeometry(4, 4, 32, 32);
  image->setPixmap(
      QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
  QPalette navy = palette();
  navy.setColor(QPalette::WindowText, zuv::ToQColor(zuv::clNavy));
  Label1 = AddLabel(about, "Программа ёфикации русских текстов", 70, navy);
  lVersion = AddLabel(about, "", 100, navy);
  lDictionary = AddLabel(about, "", 130, navy);

  RichEdit1 = new QTextEdit;
  RichEdit1->setReadOnly(true);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette info = RichEdit1->palette();
  // The help text's background is the application's tooltip base colour, the same colour the
  // question window uses for its context.
  info.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
  RichEdit1->setPalette(info);
  RichEdit1->setPlainText(ToQString(kHelpText));
  PageControl1->addTab(RichEdit1, ToQString("Справка"));

  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setGeometry(111, 264, 75, 24);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &TAboutForm::Button1Click);
}

}  // namespace zuvmini
