#include "dicedit/MorphFile.h"

#include <filesystem>

#include "core/DicFile.h"
#include "core/LineBreaks.h"
#include "core/Utf8Text.h"

namespace zuv {

TMorphRules MorphRules;

namespace {

bool ReadMorphFile(const std::string& fileName, std::vector<std::string>& lines, int* problem,
                   bool* utf8) {
  std::string bytes;
  if (!ReadDicFileBytes(fileName, bytes, problem)) return false;
  if (utf8) *utf8 = IsNonAsciiUtf8(bytes);
  lines = SplitLines(bytes);
  return true;
}

}  // namespace

bool LoadMorphFile(const std::string& fileName, std::vector<std::string>& lines, int* problem) {
  return ReadMorphFile(fileName, lines, problem, nullptr);
}

bool InitMorphoGen(const std::string& fileName, TEngineHost& host) {
  // The file always lies in the program folder: its name alone says which it is.
  const std::string shownName = std::filesystem::path(fileName).filename().string();
  std::vector<std::string> lines;
  int problem = 0;
  bool utf8 = false;
  if (!ReadMorphFile(fileName, lines, &problem, &utf8)) {
    MorphRules = TMorphRules();
    host.ShowError(CannotReadMessage(shownName, problem));
    return false;
  }
  // Read as it is, after the warning; what its wrong letters make of the rules follows.
  if (utf8) host.ShowError(Utf8FileMessage(shownName, TFileKind::WordFormRules));
  const int badLine = ParseMorphRules(lines, MorphRules);
  // Without a rule the word-form dialog would open empty without a word why.
  if (MorphRules.Count() == 0)
    host.ShowError("Файл \"" + shownName + "\" не содержит ни одного правила");
  else if (badLine >= 0)
    host.ShowError("Файл \"" + shownName + "\" содержит некорректную строку \"" + lines[badLine] +
                   "\"");
  return true;
}

}  // namespace zuv
