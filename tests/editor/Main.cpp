// Window tests drive the real windows offscreen, with the dialog service scripted.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/QtUserFolders.h"

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  const zuv::TTempQtUserFolders userFolders;  // before Qt reads any of them
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
