// The file dialog on a folder of many files, as a user meets it: the dialog opened there, then
// a click on each column's header.
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeView>
#include <cstdio>
#include <fstream>
#include <string>

#include "bench/tool/BenchCommands.h"
#include "platform/dialogs/FileBox.h"
#include "platform/files/FileName.h"

namespace zuv {

int RunFolderCommand(const TBenchArgs& args, int& argc, char** argv) {
  long long files = 0;
  if (!ParseCount(args.Get("files"), 1, 1000000, files)) {
    std::fprintf(stderr, "zuv-bench: --files takes a whole number from 1 to 1000000\n");
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir folder;
  // Texts of the three kinds the dialogs offer, and files of other kinds among them.
  static const char* const kExtensions[] = {".txt", ".rtf", ".fb2", ".dat", ".log"};
  for (long long i = 0; i < files; ++i)
    std::ofstream(folder.path().toStdString() + "/file" + std::to_string(i) + kExtensions[i % 5])
        << "x";
  TFileDialog dialog;
  dialog.InitialDir = FileNameFromQString(folder.path());
  QElapsedTimer timer;
  timer.start();
  TFileBox box(dialog, false);
  box.show();
  QApplication::processEvents();
  const double open = timer.nsecsElapsed() / 1e9;
  std::printf("files=%lld listed=%d open_seconds=%.3f", files, box.Listing().rowCount(), open);
  static const char* const kColumns[] = {"name", "size", "type", "date"};
  for (int column :
       {TFolderModel::kSize, TFolderModel::kType, TFolderModel::kDate, TFolderModel::kName}) {
    timer.restart();
    box.FileList().header()->setSortIndicator(column, Qt::AscendingOrder);
    QApplication::processEvents();
    std::printf(" sort_%s_seconds=%.3f", kColumns[column], timer.nsecsElapsed() / 1e9);
  }
  std::printf("\n");
  std::fflush(stdout);
  return 0;
}

}  // namespace zuv
