/*
 * Builds the main window's menu bar into TMainMenu's pointers, menu by menu in display order:
 * File, Edit, the restoration menu, Options and Help. AddMenuItem makes plain commands with an
 * optional short-cut, and AddMenuOption makes checkable items with their starting check mark.
 * Separators are kept in fields beside the items. Items that need a loaded text, a file list, undo
 * records or statistics start disabled, and other code of the window enables them later, as
 * UpdateMenus does for the text commands.
 */
#include "editor/MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/files/Cp1251.h"
#include "platform/window/MenuItems.h"

namespace zuv {

void BuildMainMenu(QMenuBar& bar, TMainMenu& m) {
  // Separators are never collapsed and captions are shown as set: the recent items are
  // file paths, which must not grow hot-key letters.
  m.File1 = bar.addMenu(ToQString("Файл"));
  m.File1->setSeparatorsCollapsible(false);
  m.Testing1 = AddMenuItem(m.File1, "Тестирование", Qt::Key_F11);
  // The testing item is hidden and disabled, so its F11 short-cut does nothing while it stays so.
  m.Testing1->setVisible(false);
  m.Testing1->setEnabled(false);
  m.Open1 = AddMenuItem(m.File1, "Загрузить текст", Qt::Key_F3);
  m.Saveas1 = AddMenuItem(m.File1, "Сохранить текст как", Qt::Key_F2);
  // Saveas1 and Close1 start disabled; UpdateMenus enables them once the editor holds at least one
  // line.
  m.Saveas1->setEnabled(false);
  m.Close1 = AddMenuItem(m.File1, "Очистить текстовое окно");
  m.Close1->setEnabled(false);
  m.OpenDic1 = AddMenuItem(m.File1, "Загрузить основной словарь");
  m.OpenCombiDic1 = AddMenuItem(m.File1, "Загрузить словарь словосочетаний");
  m.EditDic1 = AddMenuItem(m.File1, "Редактор словарей", Qt::Key_F4);
  m.ClearFileList1 = AddMenuItem(m.File1, "Очистить список последних файлов");
  // The recent list enables this item when it gets its first entry and disables it again on Clear.
  m.ClearFileList1->setEnabled(false);
  m.Exit1 = AddMenuItem(m.File1, "Выход");

  m.Edit1 = bar.addMenu(ToQString("Редактировать"));
  m.Edit1->setSeparatorsCollapsible(false);
  m.Cut1 = AddMenuItem(m.Edit1, "Вырезать", Qt::CTRL | Qt::Key_X);
  m.Copy1 = AddMenuItem(m.Edit1, "Копировать", Qt::CTRL | Qt::Key_C);
  m.Paste1 = AddMenuItem(m.Edit1, "Вставить", Qt::CTRL | Qt::Key_V);
  m.Selectall1 = AddMenuItem(m.Edit1, "Выделить всё", Qt::CTRL | Qt::Key_A);
  m.CopyToDicEdit1 = AddMenuItem(m.Edit1, "Копировать в редактор словарей", Qt::Key_F8);
  // N3 and N2 set Undo1 apart from the clipboard commands above and the search commands below.
  m.N3 = m.Edit1->addSeparator();
  m.Undo1 = AddMenuItem(m.Edit1, "Откат", Qt::CTRL | Qt::Key_Z);
  // Undo1 starts disabled with this caption; ShowUndoState enables it and takes its caption from
  // the undo records.
  m.Undo1->setEnabled(false);
  m.N2 = m.Edit1->addSeparator();
  m.Find1 = AddMenuItem(m.Edit1, "Найти", Qt::CTRL | Qt::Key_F);
  m.FindReg1 = AddMenuItem(m.Edit1, "Найти регулярное выражение", Qt::CTRL | Qt::ALT | Qt::Key_F);

  m.Zuv1 = bar.addMenu(ToQString("Ёфикация"));
  // F9 runs from the caret and Ctrl+F9 from the start of the text.
  m.ZuvPos1 = AddMenuItem(m.Zuv1, "Ёфицировать с текущей позиции", Qt::Key_F9);
  m.ZuvBegin1 = AddMenuItem(m.Zuv1, "Ёфицировать с начала текста", Qt::CTRL | Qt::Key_F9);
  m.Stat1 = AddMenuItem(m.Zuv1, "Детальная статистика", Qt::CTRL | Qt::Key_T);
  m.ClearStat1 = AddMenuItem(m.Zuv1, "Обнулить статистику", Qt::SHIFT | Qt::Key_F10);
  // These two items start disabled and wait for statistics or saved choices to clear.
  m.ClearStat1->setEnabled(false);
  m.ClearUserSel1 = AddMenuItem(m.Zuv1, "Сбросить \"Всегда Е/Ё\"");
  m.ClearUserSel1->setEnabled(false);
  m.ZuvCollect1 = AddMenuItem(m.Zuv1, "Сбор новых Ё");

  m.Options1 = bar.addMenu(ToQString("Опции"));
  m.Options1->setSeparatorsCollapsible(false);
  // The third argument is the design-time check mark; LoadSettings and ApplyTestingSettings
  // overwrite most of these marks afterwards.
  m.AlwaysAsk1 = AddMenuOption(m.Options1, "Всегда подтверждать замену", false);
  m.Mark1 = AddMenuOption(m.Options1, "Помечать исправленное", true);
  m.FastScroll1 = AddMenuOption(m.Options1, "Быстрая промотка", false);
  m.CheckZuv1 = AddMenuOption(m.Options1, "Проверять расстановку \"ё\"", false);
  // NoVarOnly1 and VarOnly1 exclude each other: checking one unchecks the other in their click
  // handlers.
  m.NoVarOnly1 = AddMenuOption(m.Options1, "Только бесспорные замены", false);
  m.VarOnly1 = AddMenuOption(m.Options1, "Только обязательные замены", false);
  m.RTF1 = AddMenuOption(m.Options1, "Сохранять в формате RTF", false);
  m.WordWrap1 = AddMenuOption(m.Options1, "Заворачивать текст (\"Word wrap\")", false);
  m.ProposeLast1 = AddMenuOption(m.Options1, "Предлагать последний вариант", true);
  m.ToConfirm1 = AddMenuOption(m.Options1, "Подтверждать операции", true);
  m.FBFormat1 = AddMenuOption(m.Options1, "Формат \"FictionBook\"", false);
  m.CombiWords1 = AddMenuOption(m.Options1, "Анализ словосочетаний", false);
  // CombiWords1 starts disabled, although LoadSettings may still set its check mark.
  m.CombiWords1->setEnabled(false);
  m.LastFile1 = AddMenuOption(m.Options1, "Запоминать последний файл", true);
  m.ToDockAskForm1 = AddMenuOption(m.Options1, "Встроенная форма запроса", false);
  m.CombiWordRegExp1 = AddMenuOption(m.Options1, "Регулярные выражения в СС", false);
  m.CombiWordRegExp1->setEnabled(false);
  // The item is hidden and disabled, but its check mark is still written to the settings file.
  m.CombiWordRegExp1->setVisible(false);
  m.N4 = m.Options1->addSeparator();
  m.ContextAddLetters1 = AddMenuItem(m.Options1, "Ширина контекста");
  m.LinesBelow1 = AddMenuItem(m.Options1, "Количество строк промотки");
  m.N1 = m.Options1->addSeparator();
  m.Font1 = AddMenuItem(m.Options1, "Задать шрифт главного окна");

  m.Help1 = bar.addMenu(ToQString("Помощь"));
  m.About1 = AddMenuItem(m.Help1, "О программе", Qt::Key_F1);
  // The second Help item has no short-cut.
  m.Help2 = AddMenuItem(m.Help1, "Ешё о программе");
}

}  // namespace zuv
