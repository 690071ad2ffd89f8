// zuv: the seven windows, the main window's one-time set-up, then the message loop until the
// main window closes.
#include <QApplication>
#include <string>
#include <vector>

#include "editor/ProgramWindows.h"
#include "platform/dialogs/QtTranslations.h"
#include "platform/files/FileName.h"
#include "platform/pane/MemoryUse.h"

int main(int argc, char** argv) {
  zuv::KeepLargeBlocksOffTheHeap();
  QApplication app(argc, argv);
  zuv::InstallRussianQtTexts();
  zuv::TProgramWindows windows;
  zuv::TStartup startup;
  startup.ProgramDir = zuv::ProgramFolder();
  startup.StartDir = zuv::CurrentFolder();
  // The parameters that Qt left (it takes its own options out of argv).
  startup.Params = zuv::CommandLineParams(argc, argv);
  windows.MainForm->InitData(windows.Others(), startup);
  windows.MainForm->show();
  return app.exec();
}
