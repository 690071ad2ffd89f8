#include "platform/files/FileFilter.h"

#include "platform/files/Cp1251.h"

namespace zuv {

QStringList ToQtNameFilters(std::string_view filter) {
  const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    const QString raw = parts[i + 1].trimmed();
    const QString patterns =
        raw.split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' ')).trimmed();
    // Qt reads the patterns from the last parentheses: a description that already shows them
    // ("Тексты (*.txt;*.rtf)") gets them in Qt's spelling.
    const QString shown = QLatin1Char('(') + raw + QLatin1Char(')');
    if (description.endsWith(shown)) description.chop(shown.size());
    description = description.trimmed();
    out << description + QLatin1String(" (") + patterns + QLatin1Char(')');
  }
  return out;
}

}  // namespace zuv
