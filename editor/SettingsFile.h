// zuv.ini: read once at start, written once at close; in testing mode a fixed set of values
// instead, and the file is never touched.
#pragma once

#include <memory>

#include "platform/ini/IniFile.h"

namespace zuv {

class TMainForm;
struct TSettingsNumbers;

class TSettingsFile {
 public:
  explicit TSettingsFile(TMainForm& form) : form_(form) {}

  // Reads every key into the window, the engine's settings and the recent list.
  void LoadSettings();
  void ApplyTestingSettings();
  // Writes the window's state back; the first write that fails ends the save with an error
  // box naming the file. False then.
  bool SaveSettings();

  std::unique_ptr<TIniFile> SettingsIni;
  // Character set of the editor font: kept in the file for the system's font dialog.
  int FontCharset = 1;

 private:
  void ReadOptionMarks(const TIniFile& ini);
  void ReadEditorFont(const TIniFile& ini, const TSettingsNumbers& numbers);
  void ReadRecentFiles(const TIniFile& ini);
  void ApplyGeometry(int width, int height, int top, int left);
  bool WriteZuvSection(TIniFile& ini);
  bool WriteEditorAndFiles(TIniFile& ini);

  TMainForm& form_;
};

}  // namespace zuv
