// The one conversion between the system's Windows-1251 texts and Qt's UTF-16: one table,
// one character for one character, so offsets are the same on both sides. A character
// outside the code page becomes "?". File names do not pass through here as texts do: their
// form and conversions are in platform/files/FileName.h.
#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace zuv {

char16_t Cp1251ToUnicode(unsigned char byte);
char UnicodeToCp1251(char16_t unit);
QString ToQString(std::string_view text);
std::string FromQString(QStringView text);

// The pane's two conversions of whole texts. ToQtText: CR LF, CR and LF each become one
// paragraph separator, so that every line is a block. FromQtLine: the text of a block; a
// line or paragraph separator inside it (from pasted or foreign text) becomes CR LF.
QString ToQtText(std::string_view text);
std::string FromQtLine(QStringView text);

}  // namespace zuv
