#include "platform/dialogs/QtTranslations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace zuv {
namespace {

// The package's translations must be found where Qt keeps them, and reach the standard buttons
// and the file dialog's texts.
TEST(QtTranslations, StandardButtonsAndFileDialogReadRussian) {
  std::unique_ptr<QTranslator> translator = RussianQtTranslator();
  ASSERT_TRUE(translator) << "qtbase_ru.qm not found (package qt6-translations-l10n)";
  QCoreApplication::installTranslator(translator.get());
  QMessageBox box;
  QString yes = box.addButton(QMessageBox::Yes)->text();
  QString no = box.addButton(QMessageBox::No)->text();
  const QString open = QCoreApplication::translate("QFileDialog", "&Open");
  QCoreApplication::removeTranslator(translator.get());
  EXPECT_EQ(yes.remove(QLatin1Char('&')), QStringLiteral(u"Да"));
  EXPECT_EQ(no.remove(QLatin1Char('&')), QStringLiteral(u"Нет"));
  EXPECT_TRUE(open.contains(QStringLiteral(u"Открыть"))) << open.toStdString();
}

}  // namespace
}  // namespace zuv
