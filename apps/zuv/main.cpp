// zuv: the seven windows, the main window's one-time set-up, then the message loop until the
// main window closes.
#include <QApplication>
#include <QDir>
#include <string>
#include <vector>

#include "editor/ProgramWindows.h"
#include "platform/Cp1251.h"
#include "platform/MemoryUse.h"
#include "platform/QtTranslations.h"

int main(int argc, char** argv) {
  zuv::KeepLargeBlocksOffTheHeap();
  QApplication app(argc, argv);
  zuv::InstallRussianQtTexts();
  zuv::TProgramWindows windows;
  zuv::TStartup startup;
  startup.ProgramDir = zuv::FromQString(QCoreApplication::applicationDirPath());
  startup.StartDir = zuv::FromQString(QDir::currentPath());
  const QStringList arguments = QCoreApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i)
    startup.Params.push_back(zuv::FromQString(arguments[i]));
  windows.MainForm->InitData(windows.Others(), startup);
  windows.MainForm->show();
  return app.exec();
}
