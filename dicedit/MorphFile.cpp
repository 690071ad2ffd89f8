#include "dicedit/MorphFile.h"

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

bool InitMorphoGen(const std::string& fileName) {
  std::vector<std::string> lines;
  if (!LoadMorphFile(fileName, lines)) return false;
  ParseMorphRules(lines, MorphRules);
  return true;
}

}  // namespace zuv
