// The style names of Qt's font dialog in Russian. The dialog lists each face's own names of
// its styles (Regular, Book, Bold Oblique), which no translation of Qt's reaches; they are
// shown in the words Qt's Russian texts have for styles.
#pragma once

#include <QString>

class QFontDialog;

namespace zuv {

// Bold Oblique -> Полужирный наклонный, Book -> Обычный, Condensed Bold -> Узкий полужирный,
// ExtraLight -> Сверхсветлый; a name with a word there is no Russian for stays as it is.
QString RussianStyleName(const QString& style);

// The dialog's lists and its style field show the Russian names; what the dialog looks up and
// gives back stays the face's own.
void ShowRussianStyleNames(QFontDialog& box);

}  // namespace zuv
