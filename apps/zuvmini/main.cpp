// zuvmini: the three windows, then the message loop until the main window closes. The
// program never changes the current directory: its settings, dictionary and help page are
// those of the folder it was started in.
#include <QApplication>
#include <string>
#include <vector>

#include "compact/ProgramWindows.h"
#include "platform/Cp1251.h"
#include "platform/QtTranslations.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zuv::InstallRussianQtTexts();
  std::vector<std::string> params;
  const QStringList arguments = QCoreApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i)
    params.push_back(zuv::FromQString(arguments[i]));
  zuvmini::TProgramWindows windows(params);
  windows.MainForm->show();
  return app.exec();
}
