/*
 * Reads the integer keys of zuv.ini into one TSettingsNumbers, each with its default. The keys
 * that have a range go through ReadIntegerIn, which puts the default in place of a value outside
 * the range rather than clamping it. The window geometry, the floating ask form shift and
 * LastFileN are read unchecked, and the font charset is cut to its low byte.
 */
#include "editor/SettingsNumbers.h"

#include "core/EditorPane.h"
#include "core/MyLists.h"
#include "core/Settings.h"
#include "editor/WindowSettings.h"

namespace zuv {

namespace {

// The ranges of the number input for these two.
constexpr int kMaxLinesBelow = 20;
constexpr int kMinContextAddLetters = 20;
constexpr int kMaxContextAddLetters = 60;

// Gives fallback, not the nearest bound, when the stored value lies outside [min, max]. For
// example, LinesBelow stored as 25 against a max of 20 gives kDefaultLinesBelow. The fallback
// itself is not checked against the range.
int ReadIntegerIn(const TIniFile& ini, const char* section, const char* key, int fallback, int min,
                  int max) {
  const int value = ini.ReadInteger(section, key, fallback);
  return value >= min && value <= max ? value : fallback;
}

}  // namespace

TSettingsNumbers ReadSettingsNumbers(const TIniFile& ini, const TGeometry& screenDefaults) {
  TSettingsNumbers n;
  // FitToScreens takes any geometry: it computes in 64 bits.
  n.Window.Height = ini.ReadInteger(kZuvSection, "WindowHeight", screenDefaults.Height);
  n.Window.Width = ini.ReadInteger(kZuvSection, "WindowWidth", screenDefaults.Width);
  n.Window.Top = ini.ReadInteger(kZuvSection, "WindowTop", screenDefaults.Top);
  n.Window.Left = ini.ReadInteger(kZuvSection, "WindowLeft", screenDefaults.Left);
  // Only kept and written back.
  n.FloatingAskFormYShift =
      ini.ReadInteger(kZuvSection, "FloatingAskFormYShift", kDefaultFloatingAskFormYShift);
  // The mask keeps only the low byte, so a stored 0x1CC gives 0xCC and -1 gives 255.
  n.FontCharset = ini.ReadInteger(kZuvSection, "FontCharset", 1) & 0xFF;
  n.FontSize = ReadIntegerIn(ini, kZuvSection, "FontSize", kDefaultFontSize, 1, kMaxFontPoints);
  n.LinesBelow =
      ReadIntegerIn(ini, kZuvSection, "LinesBelow", kDefaultLinesBelow, 0, kMaxLinesBelow);
  n.ContextAddLetters =
      ReadIntegerIn(ini, kZuvSection, "ContextAddLetters", kDefaultContextAddLetters,
                    kMinContextAddLetters, kMaxContextAddLetters);
  n.WordsBufferLength =
      ReadIntegerIn(ini, kZuvSection, "WordsBufferLength", kDefaultWordsBufferLength,
                    kMinWordsBufferLength, kMaxWordsBufferLength);
  n.SplitSize =
      ReadIntegerIn(ini, kEditorSection, "SplitSize", kDefaultSplitSize, 0, kMaxSplitSize);
  // Read without a range check, so any integer from the file reaches the recent list as it is.
  n.LastFileN = ini.ReadInteger(kFilesSection, "LastFileN", 0);
  return n;
}

}  // namespace zuv
