// Shortening of long names and lines for a window that has to fit the screen: the middle of
// a name goes (its file part, after the last "/", stays whole where it fits), replaced by
// "…". Only what is shown is shortened; the full text stays with the caller.
#pragma once

#include <QFontMetrics>
#include <QString>

class QScreen;

namespace zuv {

// The widest a name or a line of a message is shown on the screen: half its width, at most
// 600 pixels (the primary screen's when none is given).
int MaxShownWidth(const QScreen* screen);

// The name as it stands when it fits the width in pixels; otherwise its folder part, or
// failing that the whole name, elided in the middle.
QString ElideFileName(const QString& name, const QFontMetrics& metrics, int maxWidth);

// Every word (a run between blanks) of the text no wider than maxWidth, each line of it no
// wider than maxLines such widths, so that wrapped at the blanks it fits maxWidth by about
// maxLines.
QString ElideLongText(const QString& text, const QFontMetrics& metrics, int maxWidth, int maxLines);

}  // namespace zuv
