// Qt keeps what it stores for a user (the state of its file dialogs in QtProject.conf, and
// the config, data, cache and state folders of QStandardPaths) under the user's home. A test
// program that makes a QApplication points these at a temporary folder of its own first, so
// that running the tests leaves the home of whoever runs them as it was; the folder goes when
// the program ends. Set in the process, not in the shell: the build's own tools (ccache) keep
// their settings there too.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace zuv {

class TTempQtUserFolders {
 public:
  TTempQtUserFolders() {
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
      qputenv(name, QFile::encodeName(folder_.filePath(QString::fromLatin1(name))));
  }

 private:
  QTemporaryDir folder_;
};

}  // namespace zuv
