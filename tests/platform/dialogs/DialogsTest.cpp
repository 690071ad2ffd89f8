#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTranslator>
#include <algorithm>

#include "platform/dialogs/DialogSetup.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/FontStyleNames.h"
#include "platform/dialogs/QtTranslations.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/files/Cp1251.h"
#include "platform/files/FileFilter.h"
#include "platform/files/FileName.h"
#include "tests/support/ScriptedDialogsFixture.h"

namespace zuv {
namespace {

// What Qt stores for a user, the file dialogs' state among it, goes to the test program's own
// folders: a test run leaves the home of whoever runs it as it was.
TEST(Dialogs, QtsUserStateStaysOutOfTheHome) {
  const QString home = QDir::homePath() + QLatin1Char('/');
  for (const auto location :
       {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation,
        QStandardPaths::GenericCacheLocation})
    EXPECT_FALSE(QStandardPaths::writableLocation(location).startsWith(home))
        << QStandardPaths::writableLocation(location).toStdString();
  { QFileDialog box; }  // saves its state as it goes
  const QString state = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                        QStringLiteral("/QtProject.conf");
  EXPECT_TRUE(QFileInfo::exists(state)) << state.toStdString();
}

TEST(Dialogs, ScriptedAnswersComeInOrderAndEveryDialogIsRecorded) {
  TTestDialogs dialogs;
  dialogs.Answer(TDialogAnswer::Press(mrNo));
  dialogs.Answer(TDialogAnswer::Choose("/tmp/текст.txt", 2));
  dialogs.Answer(TDialogAnswer::Dismiss());
  dialogs.Answer(TDialogAnswer::Pick(QFont(QStringLiteral("Courier New"), 12)));

  EXPECT_EQ(MessageBox("Вопрос?", "Внимание", TMsgIcon::Warning, TMsgButtons::YesNo, mrNo), mrNo);
  TFileDialog open;
  open.Title = "Загрузить";
  open.Filter = "Тексты|*.txt|Все|*.*";
  open.InitialDir = "/tmp";
  const TFileChoice chosen = Dialogs().OpenFile(open);
  EXPECT_TRUE(chosen.Ok);
  EXPECT_EQ(chosen.FileName, "/tmp/текст.txt");
  EXPECT_EQ(chosen.FilterIndex, 2);
  EXPECT_FALSE(Dialogs().SaveFile(open).Ok);
  const auto font = Dialogs().ChooseFont({QFont(), clRed}, false);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->Font.pointSize(), 12);
  EXPECT_EQ(font->Color, clRed);
  Dialogs().ShellOpen("zuv.html");

  const auto& shown = dialogs.Shown();
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0].Kind, TShownDialog::MessageBox);
  EXPECT_EQ(shown[0].Box.Text, "Вопрос?");
  EXPECT_EQ(shown[0].Box.Caption, "Внимание");
  EXPECT_EQ(shown[0].Box.Icon, TMsgIcon::Warning);
  EXPECT_EQ(shown[0].Box.Buttons, TMsgButtons::YesNo);
  EXPECT_EQ(shown[0].Box.DefaultButton, mrNo);
  EXPECT_EQ(shown[1].Kind, TShownDialog::OpenFile);
  EXPECT_EQ(shown[1].File.InitialDir, "/tmp");
  EXPECT_EQ(shown[2].Kind, TShownDialog::SaveFile);
  EXPECT_EQ(shown[3].Kind, TShownDialog::FontDialog);
  EXPECT_EQ(shown[4].Kind, TShownDialog::ShellOpen);
  EXPECT_EQ(shown[4].Target, "zuv.html");
  EXPECT_EQ(dialogs.AnswersLeft(), 0);
}

TEST(Dialogs, AnUnscriptedOrWrongAnswerFailsInsteadOfHanging) {
  TScriptedDialogs dialogs;  // failures only recorded here
  EXPECT_EQ(MessageBox("?", "", TMsgIcon::None, TMsgButtons::YesNoCancel, mrCancel), mrCancel);
  dialogs.Answer(TDialogAnswer::Press(mrOk));  // no button of a Yes/No box
  EXPECT_EQ(MessageBox("?", "", TMsgIcon::None, TMsgButtons::YesNo, mrNo), mrNo);
  dialogs.Answer(TDialogAnswer::Press(mrYes));  // no file name
  EXPECT_FALSE(Dialogs().OpenFile({}).Ok);
  EXPECT_FALSE(Dialogs().ChooseFont({}, false));
  EXPECT_EQ(dialogs.Failures().size(), 4u);
}

TEST(Dialogs, TheScriptIsInPlaceOnlyWhileItLives) {
  TDialogService* real = &Dialogs();
  {
    TScriptedDialogs outer;
    {
      TScriptedDialogs inner;
      EXPECT_EQ(&Dialogs(), &inner);
    }
    EXPECT_EQ(&Dialogs(), &outer);
  }
  EXPECT_EQ(&Dialogs(), real);
}

TEST(Dialogs, WithoutAScreenTheRealBoxAnswersItsDefault) {
  if (QGuiApplication::platformName() != QLatin1String("offscreen"))
    GTEST_SKIP() << "a real screen: the box would wait for a person";
  // Offscreen nobody could press a button.
  EXPECT_EQ(MessageBox("Без экрана", "", TMsgIcon::None, TMsgButtons::YesNo, mrNo), mrNo);
  EXPECT_FALSE(Dialogs().OpenFile({}).Ok);
}

TEST(Dialogs, AMessageBoxShowsANameOutsideTheCodePageWhole) {
  const QString file = QStringLiteral(u"/tmp/Папка ő/Café — 🙂.txt");
  QMessageBox message;
  TMessageBox shown;
  shown.Text = "Файл \"" + FileNameFromQString(file) + "\" не найден";
  SetUpMessageBox(message, shown);
  EXPECT_TRUE(message.text().contains(file)) << message.text().toStdString();
}

// However long a name in a message, the box fits the screen with its OK on it, the name's
// file part and the words around it whole; a short message stays as it is.
TEST(Dialogs, LongNamesInAMessageBoxAreShortenedToTheScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  std::string deep;
  for (int i = 0; i < 40000; ++i)
    deep += "/folder" + std::to_string(i);
  std::string words;
  for (int i = 0; i < 50000; ++i)
    words += "слово ";
  struct TCase {
    const char* name;
    std::string text;
    std::vector<std::string> kept;
  } cases[] = {
      {"deep path",
       "Файл \"" + deep + "/книга.txt\" не найден",
       {"Файл \"/folder0/", "/книга.txt\" не найден"}},
      {"one long name",
       "Файл " + std::string(400000, 'a') + " существует. Переписать?",
       {"Файл aaa", "aaa существует. Переписать?"}},
      {"long line of words",
       "Словарь содержит некорректную строку \"" + words + "\"",
       {"Словарь содержит"}},
  };
  for (const TCase& c : cases) {
    QMessageBox box;
    SetUpMessageBox(box, {c.text, "Ошибка", TMsgIcon::Error, TMsgButtons::Ok, mrOk});
    const std::string shown = FromQString(box.text());
    EXPECT_LT(shown.size(), 2000u) << c.name;
    for (const std::string& part : c.kept)
      EXPECT_NE(shown.find(part), std::string::npos) << c.name << ": " << part;
    box.show();
    QCoreApplication::processEvents();
    EXPECT_LE(box.width(), screen.width()) << c.name;
    EXPECT_LE(box.height(), screen.height()) << c.name;
  }
  QMessageBox box;
  SetUpMessageBox(box, {"Файл \"/home/user/книга.txt\" не найден", "Ошибка", TMsgIcon::Error,
                        TMsgButtons::Ok, mrOk});
  EXPECT_EQ(FromQString(box.text()), "Файл \"/home/user/книга.txt\" не найден");
}

// The dialog opens on the font the editor shows, also when the asked-for family is missing
// (and stood in for); OK alone changes nothing. Without effects it offers no effects and no
// writing system.
TEST(Dialogs, TheFontDialogOpensOnTheFontShown) {
  for (const char* family : {"Courier New", "No Such Font Here"}) {
    const QFont asked(QString::fromUtf8(family), 12);
    const QFontInfo shown(asked);
    QFontDialog box;
    box.setOption(QFontDialog::DontUseNativeDialog);
    SetUpFontDialog(box, {asked, clBlack}, false);
    EXPECT_EQ(box.currentFont().family(), shown.family()) << family;
    EXPECT_EQ(box.currentFont().pointSize(), 12) << family;
    EXPECT_EQ(QFontInfo(box.currentFont()).family(), shown.family()) << family;
    box.show();
    for (const QCheckBox* effect : box.findChildren<QCheckBox*>())
      EXPECT_FALSE(effect->isVisible()) << effect->text().toStdString();
    for (const QComboBox* writingSystem : box.findChildren<QComboBox*>())
      EXPECT_FALSE(writingSystem->isVisible());
  }
}

// The dialog opens on the style of the editor's font, also for a face whose slanted styles
// are oblique (DejaVu Sans Mono: Book, Bold, Oblique, Bold Oblique), and its sample shows the
// font with the effects and without them.
TEST(Dialogs, TheFontDialogOpensOnTheEditorsStyleAndShowsItsSample) {
  const QString family = QStringLiteral("DejaVu Sans Mono");
  ASSERT_TRUE(QFontDatabase::families().contains(family)) << "fonts-dejavu-core";
  for (const QString& style : QFontDatabase::styles(family)) {
    const QFont face = QFontDatabase::font(family, style, 10);
    // As the editor keeps it: family, size, weight and slant.
    QFont editor(family, 10, face.weight());
    editor.setStyle(face.style());
    for (const bool effects : {false, true}) {
      SCOPED_TRACE(style.toStdString() + (effects ? ", effects" : ""));
      QFontDialog box;
      box.setOption(QFontDialog::DontUseNativeDialog);
      SetUpFontDialog(box, {editor, clBlack}, effects);
      box.show();
      EXPECT_EQ(box.currentFont().style(), face.style());
      EXPECT_EQ(box.currentFont().weight(), face.weight());
      const QLineEdit* sample = nullptr;
      for (const QGroupBox* group : box.findChildren<QGroupBox*>())
        if (group->findChildren<QCheckBox*>().isEmpty()) sample = group->findChild<QLineEdit*>();
      ASSERT_TRUE(sample);
      // Russian letters, from the face alone: a face without them shows no stand-in's.
      EXPECT_EQ(FromQString(sample->text()), "АаБбЁёЯя");
      EXPECT_TRUE(sample->font().styleStrategy() & QFont::NoFontMerging);
      EXPECT_GE(sample->height(), QFontMetrics(sample->font()).height());
    }
  }
}

// Qt's dialog lists a face's own names of its styles: they are shown in Qt's Russian words for
// styles, while the dialog still opens on the editor's style and gives back the face's own.
TEST(Dialogs, TheFontDialogNamesTheStylesInRussian) {
  std::unique_ptr<QTranslator> russian = RussianQtTranslator();
  ASSERT_TRUE(russian);
  QCoreApplication::installTranslator(russian.get());
  const struct {
    const char* face;
    const char* shown;
  } names[] = {
      {"Book", "Обычный"},
      {"Regular", "Обычный"},
      {"Bold Oblique", "Полужирный наклонный"},
      {"Bold Italic", "Полужирный курсив"},
      {"Demi Bold", "Плотный"},
      {"Condensed Bold Oblique", "Узкий полужирный наклонный"},
      {"ExtraLight", "Сверхсветлый"},
      {"SemiBold Italic", "Плотный курсив"},
      {"Heavy", "Heavy"},  // a word there is no Russian for
      {"DejaVu Sans Mono", "DejaVu Sans Mono"},
  };
  for (const auto& n : names)
    EXPECT_EQ(FromQString(RussianStyleName(QString::fromUtf8(n.face))), n.shown) << n.face;

  const QString family = QStringLiteral("DejaVu Sans Mono");
  QFontDialog box;
  box.setOption(QFontDialog::DontUseNativeDialog);
  SetUpFontDialog(box, {QFont(family, 10, QFont::Bold), clBlack}, false);
  box.show();
  std::vector<std::string> styles;
  for (const QListView* list : box.findChildren<QListView*>()) {
    if (list->model()->rowCount() != QFontDatabase::styles(family).size()) continue;
    const auto* delegate = qobject_cast<const QStyledItemDelegate*>(list->itemDelegate());
    ASSERT_TRUE(delegate);
    for (int row = 0; row < list->model()->rowCount(); ++row)
      styles.push_back(
          FromQString(delegate->displayText(list->model()->index(row, 0).data(), QLocale())));
  }
  std::sort(styles.begin(), styles.end());
  EXPECT_EQ(styles, (std::vector<std::string>{"Наклонный", "Обычный", "Полужирный",
                                              "Полужирный наклонный"}));
  std::vector<std::string> fields;
  for (const QLineEdit* field : box.findChildren<QLineEdit*>())
    if (field->isReadOnly()) fields.push_back(FromQString(field->text()));
  EXPECT_EQ(fields, (std::vector<std::string>{"DejaVu Sans Mono", "Полужирный"}));
  EXPECT_EQ(box.currentFont().weight(), QFont::Bold);
  EXPECT_EQ(box.currentFont().style(), QFont::StyleNormal);
  QCoreApplication::removeTranslator(russian.get());
}

// With Qt's texts in Russian the dialog found no style of its own name for a plain font and
// opened on the face's first one, Bold Italic: OK alone turned the editor bold and italic.
TEST(Dialogs, OkWithoutAChangeKeepsTheFontAsItWas) {
  std::unique_ptr<QTranslator> russian = RussianQtTranslator();
  if (russian) QCoreApplication::installTranslator(russian.get());
  for (const bool bold : {false, true}) {
    QFont editor(QStringLiteral("Courier New"));
    editor.setPixelSize(11);
    editor.setBold(bold);
    const TFontChoice initial{editor, clNavy};
    QFontDialog box;
    box.setOption(QFontDialog::DontUseNativeDialog);
    SetUpFontDialog(box, initial, true);
    EXPECT_EQ(box.currentFont().bold(), bold);
    EXPECT_FALSE(box.currentFont().italic());
    const TFontChoice chosen = FontDialogChoice(box, initial);
    EXPECT_EQ(chosen.Font, editor);
    EXPECT_EQ(chosen.Font.pixelSize(), 11);
    EXPECT_EQ(chosen.Color, clNavy);
  }
  if (russian) QCoreApplication::removeTranslator(russian.get());
}

// The dialog's lists: fonts, styles (the face's own names) and sizes.
QListView* DialogList(QFontDialog& box, int k) {
  const QList<QListView*> lists = box.findChildren<QListView*>();
  return lists.size() == 3 ? lists[k] : nullptr;
}

void ChooseRow(QListView& list, const QString& text) {
  const QModelIndexList rows =
      list.model()->match(list.model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
  ASSERT_FALSE(rows.isEmpty()) << text.toStdString();
  list.setCurrentIndex(rows.first());
}

// Qt's dialog took a new family's first style where the style's name was not the family's:
// from Liberation Mono's Regular to DejaVu Sans Mono's Oblique. The style the user had stays,
// also through a family that lacks it.
TEST(Dialogs, AFamilyChangeKeepsTheStyleTheUserHad) {
  const struct {
    const char* from;
    int weight;
    QFont::Style slant;
    const char* to;
    const char* style;
  } cases[] = {
      {"Liberation Mono", QFont::Normal, QFont::StyleNormal, "DejaVu Sans Mono", "Book"},
      {"Liberation Mono", QFont::Normal, QFont::StyleNormal, "DejaVu Sans", "Book"},
      {"Liberation Mono", QFont::Normal, QFont::StyleNormal, "DejaVu Serif Condensed", "Book"},
      {"Liberation Mono", QFont::Bold, QFont::StyleItalic, "DejaVu Sans Mono", "Bold Oblique"},
      {"DejaVu Sans Mono", QFont::Normal, QFont::StyleOblique, "Liberation Mono", "Italic"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    QFont editor(QString::fromUtf8(c.from), 10, c.weight);
    editor.setStyle(c.slant);
    QFontDialog box;
    box.setOption(QFontDialog::DontUseNativeDialog);
    SetUpFontDialog(box, {editor, clBlack}, false);
    QListView* families = DialogList(box, 0);
    QListView* styles = DialogList(box, 1);
    ASSERT_TRUE(families && styles);
    ChooseRow(*families, QString::fromUtf8(c.to));
    EXPECT_EQ(styles->currentIndex().data().toString().toStdString(), c.style);
    const TFontChoice chosen = FontDialogChoice(box, {editor, clBlack});
    EXPECT_EQ(chosen.Font.family().toStdString(), c.to);
    EXPECT_EQ(chosen.Font.weight(), c.weight);
    EXPECT_FALSE(chosen.Font.styleStrategy() & QFont::NoFontMerging);  // the sample's alone
  }

  // A style chosen by the user, through a family of one style.
  QFontDialog box;
  box.setOption(QFontDialog::DontUseNativeDialog);
  SetUpFontDialog(box, {QFont(QStringLiteral("Liberation Mono"), 10), clBlack}, false);
  QListView* families = DialogList(box, 0);
  QListView* styles = DialogList(box, 1);
  ASSERT_TRUE(families && styles);
  ChooseRow(*families, QStringLiteral("DejaVu Sans"));
  ChooseRow(*styles, QStringLiteral("Condensed Bold"));
  ChooseRow(*families, QStringLiteral("DejaVu Math TeX Gyre"));
  EXPECT_EQ(styles->currentIndex().data().toString(), QStringLiteral("Regular"));
  ChooseRow(*families, QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(styles->currentIndex().data().toString(), QStringLiteral("Condensed Bold"));
}

// Every style's Russian name fits the style list, the longest of DejaVu Sans among them.
TEST(Dialogs, TheStyleListShowsEveryNameWhole) {
  std::unique_ptr<QTranslator> russian = RussianQtTranslator();
  ASSERT_TRUE(russian);
  QCoreApplication::installTranslator(russian.get());
  QFontDialog box;
  box.setOption(QFontDialog::DontUseNativeDialog);
  SetUpFontDialog(box, {QFont(QStringLiteral("DejaVu Sans"), 10), clBlack}, false);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  QListView* styles = DialogList(box, 1);
  ASSERT_TRUE(styles);
  ASSERT_GE(styles->model()->rowCount(), 9) << "fonts-dejavu-extra";
  for (int row = 0; row < styles->model()->rowCount(); ++row) {
    const QModelIndex index = styles->model()->index(row, 0);
    const QString shown = RussianStyleName(index.data().toString());
    EXPECT_LE(styles->visualRect(index).left() + styles->fontMetrics().horizontalAdvance(shown),
              styles->viewport()->width())
        << FromQString(shown);
  }
  QCoreApplication::removeTranslator(russian.get());
}

// The compact edition's dialog offers underline, strike-out and the text colour.
TEST(Dialogs, AFontDialogWithEffectsOffersUnderlineStrikeOutAndColour) {
  for (const TColor initialColor : {clBlack, TColor{0x123456}}) {
    QFontDialog box;
    box.setOption(QFontDialog::DontUseNativeDialog);
    SetUpFontDialog(box, {QFont(QStringLiteral("Courier New"), 10), initialColor}, true);
    box.show();
    const QList<QCheckBox*> effects = box.findChildren<QCheckBox*>();
    ASSERT_EQ(effects.size(), 2);
    for (const QCheckBox* effect : effects)
      EXPECT_TRUE(effect->isVisible()) << effect->text().toStdString();
    auto* colors = box.findChild<QComboBox*>(QStringLiteral("FontColor"));
    ASSERT_TRUE(colors);
    EXPECT_TRUE(colors->isVisible());
    EXPECT_EQ(colors->currentData().toInt(), initialColor);
    effects[0]->click();
    colors->setCurrentIndex(colors->findData(clRed));
    const TFontChoice chosen = FontDialogChoice(box, {QFont(), initialColor});
    EXPECT_TRUE(chosen.Font.underline() || chosen.Font.strikeOut());
    EXPECT_EQ(chosen.Color, clRed);
  }
}

TEST(Dialogs, FiltersInQtForm) {
  const struct {
    const char* filter;
    QStringList expected;
  } cases[] = {
      {"Тексты|*.txt|Все файлы|*.*",
       {QStringLiteral(u"Тексты (*.txt)"), QStringLiteral(u"Все файлы (*.*)")}},
      {"Тексты (*.txt;*.rtf)|*.txt;*.rtf", {QStringLiteral(u"Тексты (*.txt *.rtf)")}},
      {"RTF (*.rtf)|*.rtf", {QStringLiteral(u"RTF (*.rtf)")}},
      {"", {}},
      {"Без шаблона", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ToQtNameFilters(c.filter), c.expected) << c.filter;
}

}  // namespace
}  // namespace zuv
