// Conversions between the system's character formats ($BBGGRR colours, point sizes,
// Windows-1251 face names) and Qt's text formats.
#pragma once

#include <QColor>
#include <QFont>
#include <QTextCharFormat>
#include <QTextFormat>

#include "core/EditorPane.h"
#include "platform/pane/RichText.h"
#include "platform/pane/ShownFonts.h"

class QTextDocument;

namespace zuv {

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// A Qt format holding only the fields of the mask. clNone as back colour is no background.
// Its face and size are shown as `shown` chooses, and kept as given for FromQtFormat.
QTextCharFormat ToQtFormat(const TCharFormat& format, unsigned mask = fmAll,
                           const TShownFonts& shown = TShownFonts());
// The format as the pane reports it, in the face and size it was given; fields the Qt format
// leaves open come from the pane's defaults (its font, and its default colour).
TCharFormat FromQtFormat(const QTextCharFormat& format, const QFont& defaultFont,
                         TColor defaultColor);
// A paragraph's format in Qt's terms, and back.
QTextBlockFormat ToQtBlockFormat(const TParaFormat& format);
TParaFormat FromQtBlockFormat(const QTextBlockFormat& format);
// Face name, size and style of a font, the rest from the given format.
TCharFormat WithFont(TCharFormat format, const QFont& font);
// The formatted text of a document, in runs of one format each; the break at the end of a
// block carries the character format of the block after it; each block's own format that is
// not the default one is among the paragraphs.
TRichText RichTextOf(const QTextDocument& document, TColor defaultColor);
// Of the characters at Qt positions [from, to).
TRichText RichTextOf(const QTextDocument& document, int from, int to, TColor defaultColor);

}  // namespace zuv
