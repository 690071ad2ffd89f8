// Qt's own texts in Russian: the standard buttons of message boxes («Да», «Нет», «Отмена») and
// the file and font dialogs, as a Russian system shows them, whatever the machine's locale.
#pragma once

#include <QTranslator>
#include <memory>

namespace zuv {

// Qt's Russian translations (qtbase_ru.qm from Qt's translations folder), or nullptr when they
// are not installed.
std::unique_ptr<QTranslator> RussianQtTranslator();

// Installs them, with the Russian locale as Qt's default, for the rest of the program; without
// the translations Qt's texts stay in English. Called once, right after the application object
// is made.
void InstallRussianQtTexts();

}  // namespace zuv
