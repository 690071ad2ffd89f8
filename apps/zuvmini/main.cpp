// zuvmini: the three windows, then the message loop until the main window closes. The
// program never changes the current directory: its settings, dictionary and help page are
// those of the folder it was started in.
#include <QApplication>
#include <string>
#include <vector>

#include "compact/ProgramWindows.h"
#include "platform/dialogs/QtTranslations.h"
#include "platform/files/FileName.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zuv::InstallRussianQtTexts();
  // The parameters that Qt left (it takes its own options out of argv).
  zuvmini::TProgramWindows windows(zuv::CommandLineParams(argc, argv));
  windows.MainForm->show();
  return app.exec();
}
