// Platform tests need a QApplication (offscreen) for widgets, clipboard and fonts.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/QtUserFolders.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  const zuv::TTempQtUserFolders userFolders;  // before Qt reads any of them
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
