// The reference for how soon a text can be shown: a bare Qt QTextEdit with zuv's font and
// window size, no word wrap, the decoded file set with setPlainText, then shown. With
// ZUV_PAINT_MARKER set it prints the same first-paint line as zuv (bench/first-screen.sh).
//   zuv-bare-textedit FILE
#include <QApplication>
#include <QFile>
#include <QTextEdit>
#include <cstdio>

#include "platform/files/Cp1251.h"
#include "platform/pane/PaintMarker.h"

namespace {

class TBareEdit : public QTextEdit {
 protected:
  bool viewportEvent(QEvent* e) override {
    const bool done = QTextEdit::viewportEvent(e);
    if (e->type() == QEvent::Paint) zuv::MarkFirstPaint(*document());
    return done;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: zuv-bare-textedit FILE\n");
    return 2;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "zuv-bare-textedit: cannot read %s\n", argv[1]);
    return 1;
  }
  const QByteArray bytes = file.readAll();
  TBareEdit edit;
  edit.setFont(QFont(QStringLiteral("Courier New"), 10));
  edit.setLineWrapMode(QTextEdit::NoWrap);
  edit.setPlainText(zuv::ToQtText(std::string_view(bytes.constData(), bytes.size())));
  edit.resize(1000, 700);
  edit.show();
  return app.exec();
}
