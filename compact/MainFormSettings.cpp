// The two-line settings file in the start directory: read once at creation, written once
// when the window closes.
#include <QAction>

#include "compact/CompactSettings.h"
#include "compact/MainForm.h"
#include "platform/files/Cp1251.h"
#include "platform/files/TextFile.h"
#include "platform/pane/RichEdit.h"
#include "platform/window/WindowRoutines.h"

namespace zuvmini {

namespace {

// Font sizes are points in the file and pixels in the design, on a 96 pixels-per-inch
// screen; rounded as the class library's MulDiv.
constexpr int kPixelsPerInch = 96;
int MulDiv(int number, int numerator, int denominator) {
  const int64_t product = int64_t{number} * numerator;
  return static_cast<int>((product + (product >= 0 ? denominator / 2 : -denominator / 2)) /
                          denominator);
}

// The file at the path is not ours to write over: it holds the full edition's sectioned
// settings, or it cannot be read (a write would lose what it holds).
bool IsOtherOrUnreadable(const std::string& path) {
  std::string bytes;
  return !zuv::ReadWholeFile(path, bytes) || IsSectionedIni(bytes);
}

}  // namespace

void TMainForm::ReadSettingsFile() {
  // No file, or one that cannot be read or belongs to the full edition: the design values.
  std::string bytes;
  if (!zuv::FileExists(IniPath)) return;
  if (std::string error; !zuv::ReadWholeFile(IniPath, bytes, &error)) {
    zuv::ShowError(error);
    return;
  }
  if (IsSectionedIni(bytes)) return;
  const TSettingsText settings = ParseSettingsText(bytes);
  const auto items = Menu.OptionItems();
  for (int k = 0; k < kOptionCount; ++k) {
    items[k]->setChecked(settings.Options[k]);
    if (k == kRtfOption) RichEdit1->SetPlainText(!settings.Options[k]);
  }
  OpenDialog1.FilterIndex = settings.FilterIndex;

  const TFontLine& line = settings.Font;
  QFont font = RichEdit1->font();
  if (line.Name) font.setFamily(zuv::ToQString(*line.Name));
  if (line.Size) font.setPixelSize(MulDiv(*line.Size, kPixelsPerInch, 72));
  if (line.Name || line.Size) RichEdit1->SetFont(font);
  if (line.Charset) FontCharset = *line.Charset;
  if (line.Color) {
    zuv::TCharFormat format = RichEdit1->DefaultFormat();
    format.Color = *line.Color;
    RichEdit1->SetDefaultFormat(format);
  }
}

// Written to a new file that replaces the old one only once complete, so that a failure
// leaves the old file whole. The full edition's settings file, and one that could not be
// read, are never written over.
void TMainForm::WriteSettingsFile() {
  if (zuv::FileExists(IniPath) && IsOtherOrUnreadable(IniPath)) return;
  TOptionFlags options{};
  const auto items = Menu.OptionItems();
  for (int k = 0; k < kOptionCount; ++k)
    options[k] = items[k]->isChecked();
  const QFont font = RichEdit1->font();
  const int points =
      font.pixelSize() > 0 ? MulDiv(font.pixelSize(), 72, kPixelsPerInch) : font.pointSize();
  const std::string text =
      FormatSettingsText(options, OpenDialog1.FilterIndex, zuv::FromQString(font.family()),
                         static_cast<unsigned>(FontCharset), static_cast<unsigned>(points),
                         static_cast<uint32_t>(RichEdit1->DefaultFormat().Color));
  std::string error;
  if (!zuv::WriteFileAtomically(IniPath, text, &error)) zuv::ShowError(error);
}

}  // namespace zuvmini
