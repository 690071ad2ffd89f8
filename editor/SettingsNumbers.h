// The integer keys of zuv.ini, each read into the range the windows and the engine work
// with. A value outside it, possible only by editing the file, is a bad value and gives the
// key's default, so that no arithmetic of the windows meets the ends of the integers' range.
#pragma once

#include "editor/WindowPlacement.h"
#include "platform/ini/IniFile.h"

namespace zuv {

// Sections of zuv.ini.
constexpr const char* kZuvSection = "Zuv";
constexpr const char* kEditorSection = "Editor";
constexpr const char* kFilesSection = "Files";

constexpr int kDefaultFontSize = 10;
constexpr int kDefaultSplitSize = 90;
// The largest word window, across the split, that a widget can have.
constexpr int kMaxSplitSize = 16777215;

struct TSettingsNumbers {
  TGeometry Window;  // as stored: FitToScreens puts it on a screen
  int FloatingAskFormYShift = 0;
  int FontCharset = 1;              // one byte, as the font keeps it
  int FontSize = kDefaultFontSize;  // points, 1 to kMaxFontPoints
  int LinesBelow = 0;
  int ContextAddLetters = 0;
  int WordsBufferLength = 0;
  int SplitSize = kDefaultSplitSize;  // pixels, 0 to kMaxSplitSize
  int LastFileN = 0;                  // a slot of the recent list; any other value reopens nothing
};

// Window geometry defaults to the screen's placement.
TSettingsNumbers ReadSettingsNumbers(const TIniFile& ini, const TGeometry& screenDefaults);

}  // namespace zuv
