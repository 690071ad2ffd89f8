/*
 * Moves zuv's settings between the settings file and the main window: option check marks, the
 * editor font, dictionary paths, the recent-files list, the dictionary editor's layout and the
 * window geometry. LoadSettings opens the file at IniPath and keeps the TIniFile in SettingsIni
 * for SaveSettings to write back to. ApplyTestingSettings sets fixed values instead and reads no
 * file. Numeric values come through ReadSettingsNumbers, based on the primary screen's default
 * geometry. Saving writes the main section and then the editor and files sections, stops at the
 * first failed write, and reports the file's last error.
 */
#include "editor/SettingsFile.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

#include "core/CombiDicLoader.h"
#include "core/DicFile.h"
#include "core/DicLoader.h"
#include "core/MyLists.h"
#include "core/Settings.h"
#include "core/TestData.h"
#include "dicedit/DicEditForm.h"
#include "editor/MainForm.h"
#include "editor/ProgramState.h"
#include "editor/RecentFiles.h"
#include "editor/SettingsNumbers.h"
#include "editor/WindowPlacement.h"
#include "editor/WindowSettings.h"
#include "platform/files/Cp1251.h"
#include "platform/files/TextFile.h"
#include "platform/ini/StrToInt.h"
#include "platform/pane/RichEdit.h"

namespace zuv {

std::string ButtonHotKeys;
std::string TextDirectory;
// Keeps its default until LoadSettings reads the stored value.
int FloatingAskFormYShift = kDefaultFloatingAskFormYShift;

namespace {

constexpr const char* kZuv = kZuvSection;
constexpr const char* kEditor = kEditorSection;
constexpr const char* kFiles = kFilesSection;
constexpr const char* kDefaultFontName = "Courier New";
constexpr int kTestingFontSize = 11;
constexpr const char* kDeliveredCombiFile = "combi.dat";

TGeometry ScreenDefaults() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, an 800 by 600 rectangle at the origin serves as the basis for the
  // defaults.
  return DefaultGeometry(screen ? screen->geometry() : QRect(0, 0, 800, 600));
}

// The screens' areas that windows may use, the primary one first.
std::vector<QRect> AvailableScreens() {
  // The primary screen comes first; the loop skips it so it is not listed twice.
  std::vector<QRect> areas;
  if (const QScreen* primary = QGuiApplication::primaryScreen())
    areas.push_back(primary->availableGeometry());
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen != QGuiApplication::primaryScreen()) areas.push_back(screen->availableGeometry());
  return areas;
}

std::string RecentKey(int k) {
  // k runs from 1 to 9, giving the keys Name1 to Name9.
  return "Name" + std::to_string(k);
}

}  // namespace

void TSettingsFile::ReadOptionMarks(const TIniFile& ini) {
  const TMainMenu& m = form_.Menu;
  m.AlwaysAsk1->setChecked(ini.ReadBool(kZuv, "AlwaysAsk", false));
  m.Mark1->setChecked(ini.ReadBool(kZuv, "Mark", true));
  m.FastScroll1->setChecked(ini.ReadBool(kZuv, "FastScroll", false));
  m.CheckZuv1->setChecked(ini.ReadBool(kZuv, "CheckZuv", false));
  m.NoVarOnly1->setChecked(ini.ReadBool(kZuv, "NoVarOnly", false));
  m.VarOnly1->setChecked(ini.ReadBool(kZuv, "VarOnly", false));
  m.RTF1->setChecked(ini.ReadBool(kZuv, "RTF", false));
  // The editor works in plain text unless the RTF mark is set, so this has to follow the line that
  // reads RTF.
  form_.Editor->SetPlainText(!m.RTF1->isChecked());
  m.WordWrap1->setChecked(ini.ReadBool(kZuv, "WordWrap", false));
  m.ProposeLast1->setChecked(ini.ReadBool(kZuv, "ProposeLast", true));
  m.ToConfirm1->setChecked(ini.ReadBool(kZuv, "ToConfirm", true));
  m.FBFormat1->setChecked(ini.ReadBool(kZuv, "FBFormat", false));
}

void TSettingsFile::ReadEditorFont(const TIniFile& ini, const TSettingsNumbers& numbers) {
  const std::string name = ini.ReadString(kZuv, "FontName", kDefaultFontName);
  // The charset is only stored here and written back on saving; the font is built from the name
  // and size alone.
  FontCharset = numbers.FontCharset;
  form_.Editor->SetFont(QFont(ToQString(name), numbers.FontSize));
}

void TSettingsFile::ReadRecentFiles(const TIniFile& ini) {
  for (int k = 1; k <= TRecentFiles::RecentMax; ++k) {
    const std::string value = ini.ReadString(kFiles, RecentKey(k), "");
    if (value.empty()) continue;
    // Paths may hold commas: the offset follows the last one.
    const size_t comma = value.rfind(',');
    const std::string path = comma == std::string::npos ? value : value.substr(0, comma);
    const int offset =
        comma == std::string::npos ? 0 : StrToIntDef(std::string_view(value).substr(comma + 1), 0);
    // A value such as ",12" leaves an empty path and is skipped; a path already listed is dropped
    // by AddRecentFile.
    if (path.empty()) continue;
    form_.Recent->AddRecentFile(path, offset);
  }
}

void TSettingsFile::LoadSettings() {
  // Whether the file existed is taken before the TIniFile is made for it.
  const bool firstStart = !NameExists(IniPath);
  SettingsIni = std::make_unique<TIniFile>(IniPath);
  const TIniFile& ini = *SettingsIni;
  // An unreadable file is reported, but loading continues past it.
  if (std::string error; !ini.CheckReadable(error)) form_.ShowError(error);
  const TMainMenu& m = form_.Menu;
  ReadOptionMarks(ini);

  const TGeometry screen = ScreenDefaults();
  const TSettingsNumbers numbers = ReadSettingsNumbers(ini, screen);
  FloatingAskFormYShift = numbers.FloatingAskFormYShift;

  // CombiWords is read before the delivered-dictionary check below, which may turn it on.
  m.CombiWords1->setChecked(ini.ReadBool(kZuv, "CombiWords", false));
  ReadEditorFont(ini, numbers);

  DictionaryFile = ExpandFromProgramDir(ini.ReadString(kZuv, "Dictionary", "zuv.dat"));
  CombiDictionaryFile = ExpandFromProgramDir(ini.ReadString(kZuv, "CombiDictionary", ""));
  // A new user gets the combination dictionary delivered beside the program; a settings
  // file, once there, says whether there is one.
  if (firstStart && DicFileExists(ExpandFromProgramDir(kDeliveredCombiFile))) {
    CombiDictionaryFile = ExpandFromProgramDir(kDeliveredCombiFile);
    m.CombiWords1->setChecked(true);
  }
  m.LastFile1->setChecked(ini.ReadBool(kZuv, "RecallLastFile", true));
  LinesBelow = numbers.LinesBelow;
  ContextAddLetters = numbers.ContextAddLetters;
  TDicEditForm& dicEdit = *form_.Windows.DicEditForm;
  dicEdit.InsertLog1->setChecked(ini.ReadBool(kEditor, "InsertLog", false));
  ToDockAskForm = ini.ReadBool(kZuv, "ToDockAskForm", false);
  m.ToDockAskForm1->setChecked(ToDockAskForm);
  // Only the first four characters are kept; a shorter value stays whole.
  ButtonHotKeys = ini.ReadString(kZuv, "ButtonHotKeys", kDefaultButtonHotKeys).substr(0, 4);

  dicEdit.SetSplitSize(numbers.SplitSize);
  dicEdit.SetSplitVert(ini.ReadBool(kEditor, "SplitVert", false));

  ReadRecentFiles(ini);
  // The recalled file is used only when nothing has named a text to open yet.
  if (m.LastFile1->isChecked() && CurrentFileName.empty()) {
    const int n = numbers.LastFileN;
    // LastFileN is a 1-based place, as FindRecentFile returns; 0 or a number above the list's
    // length recalls nothing.
    if (n >= 1 && n <= form_.Recent->RecentCount()) CurrentFileName = form_.Recent->Path(n - 1);
  }

  // The buffer size is the stored length plus one, as ApplyTestingSettings also does with the
  // default length.
  WordBufferSize = numbers.WordsBufferLength + 1;
  CombiLog = ini.ReadBool(kZuv, "CombiLog", false);
  TextDirectory = ini.ReadString(kZuv, "TextDirectory", "");
  // A window that would be out of reach, or larger than the screen, is put back on it.
  const TGeometry fitted = FitToScreens(numbers.Window, AvailableScreens(), screen);
  ApplyGeometry(fitted.Width, fitted.Height, fitted.Top, fitted.Left);
}

void TSettingsFile::ApplyTestingSettings() {
  const TMainMenu& m = form_.Menu;
  m.AlwaysAsk1->setChecked(false);
  m.Mark1->setChecked(true);
  m.FastScroll1->setChecked(false);
  m.CheckZuv1->setChecked(true);
  // Every option not set above is cleared, including ProposeLast1 and ToConfirm1, which are
  // checked by default.
  for (QAction* off :
       {m.NoVarOnly1, m.RTF1, m.WordWrap1, m.ProposeLast1, m.ToConfirm1, m.FBFormat1})
    off->setChecked(false);
  // Testing takes the primary screen's default geometry instead of a stored window position.
  const TGeometry screen = ScreenDefaults();
  FloatingAskFormYShift = kDefaultFloatingAskFormYShift;
  m.CombiWords1->setChecked(true);
  FontCharset = 1;
  form_.Editor->SetFont(QFont(ToQString(kDefaultFontName), kTestingFontSize));
  DictionaryFile = kTestDictionaryName;
  CombiDictionaryFile.clear();
  m.LastFile1->setChecked(false);
  WordBufferSize = kDefaultWordsBufferLength + 1;
  CombiLog = false;
  TextDirectory.clear();
  ButtonHotKeys = kDefaultButtonHotKeys;
  ApplyGeometry(screen.Width, screen.Height, screen.Top, screen.Left);
}

void TSettingsFile::ApplyGeometry(int width, int height, int top, int left) {
  // The window is sized before it is moved to its top-left corner.
  form_.resize(width, height);
  form_.move(left, top);
}

bool TSettingsFile::WriteZuvSection(TIniFile& ini) {
  const TMainMenu& m = form_.Menu;
  const QFont font = form_.Editor->font();
  // The && chain stops at the first failing write, and the keys after it keep their old values in
  // the file.
  return ini.WriteBool(kZuv, "AlwaysAsk", m.AlwaysAsk1->isChecked()) &&
         ini.WriteBool(kZuv, "Mark", m.Mark1->isChecked()) &&
         ini.WriteBool(kZuv, "FastScroll", m.FastScroll1->isChecked()) &&
         ini.WriteBool(kZuv, "CheckZuv", m.CheckZuv1->isChecked()) &&
         ini.WriteBool(kZuv, "NoVarOnly", m.NoVarOnly1->isChecked()) &&
         ini.WriteBool(kZuv, "VarOnly", m.VarOnly1->isChecked()) &&
         ini.WriteBool(kZuv, "RTF", m.RTF1->isChecked()) &&
         ini.WriteBool(kZuv, "WordWrap", m.WordWrap1->isChecked()) &&
         ini.WriteBool(kZuv, "ProposeLast", m.ProposeLast1->isChecked()) &&
         ini.WriteBool(kZuv, "ToConfirm", m.ToConfirm1->isChecked()) &&
         ini.WriteBool(kZuv, "FBFormat", m.FBFormat1->isChecked()) &&
         ini.WriteInteger(kZuv, "WindowHeight", form_.height()) &&
         ini.WriteInteger(kZuv, "WindowWidth", form_.width()) &&
         ini.WriteInteger(kZuv, "WindowTop", form_.y()) &&
         ini.WriteInteger(kZuv, "WindowLeft", form_.x()) &&
         ini.WriteInteger(kZuv, "FloatingAskFormYShift", FloatingAskFormYShift) &&
         ini.WriteBool(kZuv, "CombiWords", m.CombiWords1->isChecked()) &&
         ini.WriteString(kZuv, "FontName", FromQString(font.family())) &&
         ini.WriteInteger(kZuv, "FontCharset", FontCharset) &&
         ini.WriteInteger(kZuv, "FontSize", font.pointSize()) &&
         ini.WriteString(kZuv, "Dictionary", DictionaryFile) &&
         ini.WriteString(kZuv, "CombiDictionary", CombiDictionaryFile) &&
         ini.WriteBool(kZuv, "RecallLastFile", m.LastFile1->isChecked()) &&
         // An earlier form of the recalled file.
         ini.DeleteKey(kZuv, "LastFileName") && ini.DeleteKey(kZuv, "LastFilePos") &&
         ini.WriteString(kZuv, "TextDirectory", TextDirectory) &&
         ini.WriteBool(kZuv, "ToDockAskForm", ToDockAskForm) &&
         ini.WriteString(kZuv, "ButtonHotKeys", ButtonHotKeys) &&
         ini.WriteBool(kZuv, "CombiWordRegExp", m.CombiWordRegExp1->isChecked());
}

bool TSettingsFile::WriteEditorAndFiles(TIniFile& ini) {
  const TDicEditForm& dicEdit = *form_.Windows.DicEditForm;
  if (!ini.WriteBool(kEditor, "InsertLog", dicEdit.InsertLog1->isChecked()) ||
      !ini.WriteInteger(kEditor, "SplitSize", dicEdit.GetSplitSize()) ||
      !ini.WriteBool(kEditor, "SplitVert", dicEdit.SplitVert1->isChecked()))
    return false;
  const TRecentFiles& recent = *form_.Recent;
  // The Name keys are written only if a list appeared during this run. After Clear, all nine are
  // written empty, which erases the stored list. If no list ever appeared, the stored keys are
  // left untouched.
  if (recent.ListExisted()) {
    for (int k = 1; k <= TRecentFiles::RecentMax; ++k) {
      // Example with three entries: Name1 to Name3 get "path,offset", and Name4 to Name9 are
      // written empty.
      const std::string value =
          k <= recent.RecentCount()
              ? recent.Path(k - 1) + "," + std::to_string(recent.Position(k - 1))
              : std::string();
      if (!ini.WriteString(kFiles, RecentKey(k), value)) return false;
    }
  }
  // The 1-based place of the current text is written, or 0 when the text is not listed or there is
  // none.
  return ini.WriteInteger(kFiles, "LastFileN", recent.FindRecentFile(CurrentFileName));
}

bool TSettingsFile::SaveSettings() {
  // The file object is created here when LoadSettings has not made one.
  if (!SettingsIni) SettingsIni = std::make_unique<TIniFile>(IniPath);
  TIniFile& ini = *SettingsIni;
  if (WriteZuvSection(ini) && WriteEditorAndFiles(ini)) return true;
  // The error shown is the one from the write that failed.
  form_.ShowError(ini.LastError());
  return false;
}

}  // namespace zuv
