// Starts zuv in a fresh program folder on a short sample text, runs "Ёфицировать с начала
// текста" and, once the question is open, saves a picture of the whole screen to the file
// named by the first argument; then cancels the pass and quits. With "docked" as the second
// argument the question waits on the panel docked in the main window instead of the dialog.
// Needs a real display.
#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <string>

#include "editor/AskPanel.h"
#include "editor/ProgramWindows.h"
#include "platform/files/Cp1251.h"

namespace {

void PutFile(const QString& path, const std::string& bytes) {
  std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: zuv_question_screenshot picture.png [docked]\n");
    return 2;
  }
  const QString picture = QString::fromLocal8Bit(argv[1]);
  const bool docked = argc > 2 && std::string(argv[2]) == "docked";
  QTemporaryDir folder;
  PutFile(folder.filePath(QStringLiteral("zuv.dat")), "всё?\r\nещё\r\nчём?\r\n");
  const QString sample = folder.filePath(QStringLiteral("sample.txt"));
  PutFile(sample,
          "Еще немного, и все будет готово.\r\n"
          "О чем вы думаете? Все еще впереди.\r\n");

  zuv::TProgramWindows windows;
  zuv::TStartup startup;
  startup.ProgramDir = zuv::FromQString(folder.path());
  startup.Params = {zuv::FromQString(sample)};
  windows.MainForm->InitData(windows.Others(), startup);
  windows.MainForm->move(40, 40);
  windows.MainForm->resize(640, 420);
  windows.MainForm->show();

  int result = 1;
  QTimer poll;
  poll.setInterval(300);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    zuv::TAskForm& ask = *windows.AskForm;
    zuv::TAskPanel& panel = *windows.MainForm->AskPanel;
    if (!(docked ? panel.Waiting() : ask.isVisible())) return;
    poll.stop();
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    result = screen.save(picture) ? 0 : 1;
    (docked ? panel.bCancel : ask.bCancel)->click();
  });
  QTimer::singleShot(500, [&] {
    poll.start();
    if (docked) windows.MainForm->Menu.ToDockAskForm1->trigger();
    windows.MainForm->Menu.ZuvBegin1->trigger();
    // Leaves without closing the windows, which would ask about the edited text.
    QCoreApplication::exit(result);
  });
  return app.exec();
}
