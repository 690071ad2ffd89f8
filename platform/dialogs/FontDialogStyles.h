// The style and the sample of Qt's font dialog: the style a user had stays through a change
// of family, the style list is wide enough for its Russian names, and the sample is written
// in Russian letters, drawn from the chosen face alone, so that it shows whether the face
// has them.
#pragma once

#include <QString>

class QFont;
class QFontDialog;

namespace zuv {

// The face's own name of its style nearest to the font's slant, then to its width (read from
// its style name: Condensed, Expanded), then to its weight.
QString FaceStyleName(const QString& family, const QFont& font);

// Called once the dialog shows its initial font.
void KeepStyleAcrossFamilies(QFontDialog& box);
void FitStyleList(QFontDialog& box);
void ShowRussianSample(QFontDialog& box);

// The dialog's font with the strategy of the font it was opened on: the sample's own way of
// drawing is not part of the choice.
QFont ChosenFont(const QFontDialog& box, const QFont& initial);

}  // namespace zuv
