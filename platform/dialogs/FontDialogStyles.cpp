#include "platform/dialogs/FontDialogStyles.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>

#include "platform/dialogs/FontStyleNames.h"
#include "platform/files/Cp1251.h"

namespace zuv {

namespace {

// How far apart two slants are: upright and slanted most, italic and oblique a little.
int SlantDistance(QFont::Style a, QFont::Style b) {
  if (a == b) return 0;
  return a == QFont::StyleNormal || b == QFont::StyleNormal ? 2 : 1;
}

// -1 narrow, 0 normal, 1 wide, as a face names its style.
int WidthClass(const QString& style) {
  for (const char* narrow : {"Condensed", "Narrow", "Compressed"})
    if (style.contains(QLatin1String(narrow))) return -1;
  for (const char* wide : {"Expanded", "Extended", "Wide"})
    if (style.contains(QLatin1String(wide))) return 1;
  return 0;
}

QListView* ListHolding(QFontDialog& box, const QString& text) {
  for (QListView* list : box.findChildren<QListView*>())
    if (!list->model()
             ->match(list->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly)
             .isEmpty())
      return list;
  return nullptr;
}

// The face's own style names of a family, as the dialog's style list holds them.
QListView* StyleList(QFontDialog& box, const QString& family) {
  const QStringList styles = QFontDatabase::styles(family);
  for (QListView* list : box.findChildren<QListView*>()) {
    if (list->model()->rowCount() != styles.size()) continue;
    bool same = true;
    for (int row = 0; row < styles.size() && same; ++row)
      same = styles.contains(list->model()->index(row, 0).data().toString());
    if (same) return list;
  }
  return nullptr;
}

QLineEdit* SampleField(const QFontDialog& box) {
  for (QGroupBox* group : box.findChildren<QGroupBox*>())
    if (group->findChildren<QCheckBox*>().isEmpty())
      if (QLineEdit* sample = group->findChild<QLineEdit*>()) return sample;
  return nullptr;
}

QFont WithoutMerging(QFont font) {
  font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
  return font;
}

// Qt's dialog keeps a style across families only by its name and otherwise takes a family's
// first style: from Liberation Mono's Regular to DejaVu Sans Mono's Oblique. The style the
// user chose last (or opened on) is kept instead, by its slant, width and weight, even through
// a family that lacks it.
class TStyleKeeper : public QObject {
 public:
  TStyleKeeper(QFontDialog& box, QListView& families, QListView& styles)
      : QObject(&box), styles_(styles), families_(families) {
    family_ = families.currentIndex().data().toString();
    wanted_ = box.currentFont();
    wanted_.setStyleName(styles.currentIndex().data().toString());
    // After the dialog's own handling of the same change, which fills the style list.
    connect(styles.selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now) { StyleChosen(now); });
    connect(families.selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now) { FamilyChosen(now); });
  }

 private:
  void StyleChosen(const QModelIndex& now) {
    // The dialog's own pick in a new family is not the user's.
    if (choosing_ || !now.isValid() || families_.currentIndex().data().toString() != family_)
      return;
    const QString style = now.data().toString();
    wanted_ = QFontDatabase::font(family_, style, 12);
    wanted_.setStyleName(style);
  }

  void FamilyChosen(const QModelIndex& now) {
    if (!now.isValid()) return;
    family_ = now.data().toString();
    const QString style = FaceStyleName(family_, wanted_);
    const QModelIndexList rows = styles_.model()->match(
        styles_.model()->index(0, 0), Qt::DisplayRole, style, 1, Qt::MatchExactly);
    if (rows.isEmpty() || rows.first() == styles_.currentIndex()) return;
    choosing_ = true;
    styles_.setCurrentIndex(rows.first());
    choosing_ = false;
  }

  QListView& styles_;
  QListView& families_;
  QString family_;  // the family wanted_ was chosen in
  QFont wanted_;
  bool choosing_ = false;
};

}  // namespace

QString FaceStyleName(const QString& family, const QFont& font) {
  QString best;
  int bestDistance = 0;
  const int width = WidthClass(font.styleName());
  for (const QString& style : QFontDatabase::styles(family)) {
    const QFont face =
        QFontDatabase::font(family, style, font.pointSize() > 0 ? font.pointSize() : 12);
    const int distance = 10000 * SlantDistance(face.style(), font.style()) +
                         1000 * std::abs(WidthClass(style) - width) +
                         std::abs(face.weight() - font.weight());
    if (best.isEmpty() || distance < bestDistance) {
      best = style;
      bestDistance = distance;
    }
  }
  return best;
}

void KeepStyleAcrossFamilies(QFontDialog& box) {
  const QString family = box.currentFont().family();
  QListView* families = ListHolding(box, family);
  QListView* styles = StyleList(box, family);
  if (families && styles && families != styles) new TStyleKeeper(box, *families, *styles);
}

// The widest Russian name of any face's style fits, so that no name is cut in any family.
void FitStyleList(QFontDialog& box) {
  QListView* styles = StyleList(box, box.currentFont().family());
  if (!styles) return;
  int widest = 0;
  for (const QString& family : QFontDatabase::families())
    for (const QString& style : QFontDatabase::styles(family))
      widest = std::max(widest, styles->fontMetrics().horizontalAdvance(RussianStyleName(style)));
  // The item's own margins, the frame and a scroll bar a long list shows.
  const int room =
      widest + 8 + 2 * styles->frameWidth() + styles->verticalScrollBar()->sizeHint().width();
  // The dialog grows by what the list gains, so that the font list keeps its width.
  if (box.layout()) box.layout()->activate();
  const int gain = room - styles->width();
  if (gain <= 0) return;
  styles->setMinimumWidth(room);
  box.resize(box.width() + gain, box.height());
}

void ShowRussianSample(QFontDialog& box) {
  QLineEdit* sample = SampleField(box);
  if (!sample) return;
  sample->setText(ToQString("АаБбЁёЯя"));
  sample->setFont(WithoutMerging(sample->font()));
  // The dialog gives the sample each font chosen.
  QObject::connect(&box, &QFontDialog::currentFontChanged, sample, [sample](const QFont& font) {
    if (!(sample->font().styleStrategy() & QFont::NoFontMerging))
      sample->setFont(WithoutMerging(font));
  });
}

QFont ChosenFont(const QFontDialog& box, const QFont& initial) {
  QFont font = box.currentFont();
  font.setStyleStrategy(initial.styleStrategy());
  return font;
}

}  // namespace zuv
