/*
 * Fills a TMainMenu while building the menu bar: five menus are added in display order and each
 * item is stored in its own field, so handlers and settings code reach items by name rather than
 * by position. AddMenuItem makes a plain command with an optional short-cut; AddMenuOption makes a
 * checkable item with its design check state, which the settings file may later replace. Save as
 * and Close start disabled.
 */
#include "compact/MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/files/Cp1251.h"
#include "platform/window/MenuItems.h"

namespace zuvmini {

using zuv::AddMenuItem;
using zuv::AddMenuOption;
using zuv::ToQString;

void BuildMainMenu(QMenuBar& bar, TMainMenu& m) {
  m.File1 = bar.addMenu(ToQString("Файл"));
  m.Open1 = AddMenuItem(m.File1, "Открыть", Qt::Key_F3);
  m.Saveas1 = AddMenuItem(m.File1, "Сохранить как", Qt::Key_F2);
  m.Saveas1->setEnabled(false);
  m.Close1 = AddMenuItem(m.File1, "Закрыть");
  m.Close1->setEnabled(false);
  m.Exit1 = AddMenuItem(m.File1, "Выход");

  m.Edit1 = bar.addMenu(ToQString("Редактировать"));
  // Separators in this menu always stay visible, rather than being hidden by Qt's collapsing of
  // separators.
  m.Edit1->setSeparatorsCollapsible(false);
  m.Copy1 = AddMenuItem(m.Edit1, "Вырезать", Qt::CTRL | Qt::Key_X);
  m.Copy2 = AddMenuItem(m.Edit1, "Копировать", Qt::CTRL | Qt::Key_C);
  m.Paste1 = AddMenuItem(m.Edit1, "Вставить", Qt::CTRL | Qt::Key_V);
  m.Selectall1 = AddMenuItem(m.Edit1, "Выделить всё", Qt::CTRL | Qt::Key_A);
  m.N2 = m.Edit1->addSeparator();
  m.Find1 = AddMenuItem(m.Edit1, "Найти", Qt::CTRL | Qt::Key_F);

  m.Zuv1 = bar.addMenu(ToQString("Ёфикация"));
  m.ZuvBegin1 = AddMenuItem(m.Zuv1, "Ёфицировать с начала текста", Qt::Key_F9);
  m.ZuvPos1 = AddMenuItem(m.Zuv1, "Ёфицировать с текущей позиции", Qt::CTRL | Qt::Key_F9);

  m.Options = bar.addMenu(ToQString("Опции"));
  m.Options->setSeparatorsCollapsible(false);
  // The nine options are added in the order OptionItems lists them for the settings file's first
  // line. The menu's own order never reaches the file, so either order may change alone.
  m.AlwaysAsk1 = AddMenuOption(m.Options, "Всегда подтверждать замену", false);
  m.Mark1 = AddMenuOption(m.Options, "Помечать исправленное", true);
  m.FastScroll1 = AddMenuOption(m.Options, "Быстрая промотка", false);
  m.CheckZuv1 = AddMenuOption(m.Options, "Проверять расстановку \"ё\"", false);
  m.NoVarOnly1 = AddMenuOption(m.Options, "Только бесспорные замены", false);
  m.RTF1 = AddMenuOption(m.Options, "Сохранять в формате RTF", false);
  m.WordWrap1 = AddMenuOption(m.Options, "Заворачивать текст (\"Word wrap\")", false);
  m.ProposeLast1 = AddMenuOption(m.Options, "Предлагать последний вариант", true);
  // The caption as this edition has always shown it.
  m.ToConfirm1 = AddMenuOption(m.Options, "Подверждать операции", true);
  m.N1 = m.Options->addSeparator();
  // Font1 is a plain command, not an option, so it is not among the saved flags. The RTF handlers
  // enable it only for plain text.
  m.Font1 = AddMenuItem(m.Options, "Шрифт главного окна");

  m.Help1 = bar.addMenu(ToQString("Помощь"));
  m.About1 = AddMenuItem(m.Help1, "О программе", Qt::Key_F1);
  m.Help2 = AddMenuItem(m.Help1, "Ешё о программе");
}

}  // namespace zuvmini
