#include "platform/dialogs/ElideNames.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <algorithm>

namespace zuv {

namespace {

constexpr int kMaxShownWidth = 600;

// No character is narrower than a pixel: of a text longer than this many characters for its
// width, only the two ends can be shown, and measuring the rest would take seconds.
QString CutMiddle(const QString& text, int maxWidth) {
  const qsizetype keep = std::max(maxWidth, 1);
  if (text.size() <= 2 * keep) return text;
  return text.left(keep) + text.right(keep);
}

QString ElideMiddle(const QString& text, const QFontMetrics& metrics, int maxWidth) {
  return metrics.elidedText(CutMiddle(text, maxWidth), Qt::ElideMiddle, maxWidth);
}

}  // namespace

int MaxShownWidth(const QScreen* screen) {
  if (!screen) screen = QGuiApplication::primaryScreen();
  return std::min(kMaxShownWidth, screen ? screen->availableGeometry().width() / 2 : 400);
}

QString ElideFileName(const QString& name, const QFontMetrics& metrics, int maxWidth) {
  if (name.size() <= maxWidth && metrics.horizontalAdvance(name) <= maxWidth) return name;
  const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
  if (slash >= 0) {
    const QString file = name.mid(slash);
    const int folderWidth = maxWidth - metrics.horizontalAdvance(file);
    // Room for a little of the folder's start beside the whole file part.
    if (file.size() <= maxWidth && folderWidth >= metrics.horizontalAdvance(QStringLiteral("/…/")))
      return ElideMiddle(name.left(slash), metrics, folderWidth) + file;
  }
  return ElideMiddle(name, metrics, maxWidth);
}

QString ElideLongText(const QString& text, const QFontMetrics& metrics, int maxWidth,
                      int maxLines) {
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& line : lines) {
    const int lineWidth = maxWidth * maxLines;
    line = CutMiddle(line, lineWidth);
    QStringList words = line.split(QLatin1Char(' '));
    for (QString& word : words)
      word = ElideFileName(word, metrics, maxWidth);
    line = words.join(QLatin1Char(' '));
    if (metrics.horizontalAdvance(line) > lineWidth)
      line = metrics.elidedText(line, Qt::ElideMiddle, lineWidth);
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace zuv
