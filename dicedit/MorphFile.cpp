#include "dicedit/MorphFile.h"

#include <filesystem>

#include "core/DicFile.h"
#include "core/LineBreaks.h"

namespace zuv {

TMorphRules MorphRules;

bool LoadMorphFile(const std::string& fileName, std::vector<std::string>& lines) {
  std::string bytes;
  if (!ReadDicFileBytes(fileName, bytes)) return false;
  lines = SplitLines(bytes);
  return true;
}

bool InitMorphoGen(const std::string& fileName, TEngineHost& host) {
  // The file always lies in the program folder: its name alone says which it is.
  const std::string shownName = std::filesystem::path(fileName).filename().string();
  std::vector<std::string> lines;
  if (!LoadMorphFile(fileName, lines)) {
    MorphRules = TMorphRules();
    host.ShowError(CannotReadMessage(shownName));
    return false;
  }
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
