// A dialog opens again where it was: Qt's centring over the owner placed it lower (by the
// frame's height) on its second showing.
#include "platform/dialogs/DialogPlace.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <functional>

#include "platform/dialogs/FindDialog.h"

namespace zuv {
namespace {

TEST(DialogPlace, ASecondOpeningIsWhereTheFirstWas) {
  QMainWindow owner;
  owner.setGeometry(150, 130, 900, 700);
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  TFindDialog find(&owner);
  QDialog input(&owner);  // as the number input and the statistics window are made
  new QLineEdit(&input);
  KeepDialogPlace(input);
  const struct {
    const char* name;
    QDialog* dialog;
    std::function<void()> open;
  } cases[] = {
      {"find", &find, [&] { find.Execute(); }},
      {"dialog", &input, [&] { input.show(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<QPoint> places;
    for (int opening = 0; opening < 3; ++opening) {
      c.open();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(c.dialog));
      places.push_back(c.dialog->frameGeometry().topLeft());
      c.dialog->close();
      QTest::qWait(1);
    }
    EXPECT_EQ(places[1], places[0]);
    EXPECT_EQ(places[2], places[0]);
  }
}

}  // namespace
}  // namespace zuv
