#include "platform/dialogs/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace zuv {

std::unique_ptr<QTranslator> RussianQtTranslator() {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return nullptr;
  return translator;
}

void InstallRussianQtTexts() {
  // Sizes, dates and file types in the file dialog follow the default locale. The program's own
  // numbers never do: they are read and written by its own routines.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  std::unique_ptr<QTranslator> translator = RussianQtTranslator();
  if (!translator) return;
  // The application owns it from here on.
  translator->setParent(QCoreApplication::instance());
  QCoreApplication::installTranslator(translator.release());
}

}  // namespace zuv
