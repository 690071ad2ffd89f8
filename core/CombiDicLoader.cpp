#include "core/CombiDicLoader.h"

#include "core/DicFile.h"
#include "core/Letters.h"

namespace zuv {

TCombiWordsDic CombiDic;
std::string CombiDictionaryFile;

void ReadCombiDic(TCombiWordsDic& dic, std::string& combiDictionaryFile, TEngineHost& host) {
  if (combiDictionaryFile.empty()) {
    // Without a combination dictionary the analysis has nothing to look phrases up in.
    host.SetMenuItemChecked(TMenuItem::CombiWords1, false);
    return;
  }
  dic.Clear();
  std::string text;
  bool utf8 = false;
  if (!LoadDicFileBytes(combiDictionaryFile, "Загрузка словаря словосочетаний ", host, text, &utf8))
    return;
  dic.Reserve(CountLines(text));
  std::string bareWord;
  int badLines = 0;
  ForEachLine(text, [&](std::string_view line) {
    if (IsCommentLine(line)) return;
    if (IsRussianWord(line)) {
      if (bareWord.empty()) bareWord = line;
      return;
    }
    const std::string problem = AddCombiLine(dic, line);
    // Read as Windows-1251, every line of a UTF-8 file is garbage: its warning says it all.
    if (problem.empty() || utf8) return;
    if (++badLines <= kCombiLineBoxes) host.ShowError(problem);
  });
  if (badLines > kCombiLineBoxes)
    host.ShowError("В СС ещё строк с ошибками: " + std::to_string(badLines - kCombiLineBoxes));
  if (!bareWord.empty())
    host.ShowError("СС содержит слово \"" + bareWord + "\", которое не является словосочетанием");
  if (dic.Count() > 0) host.SetMenuItemEnabled(TMenuItem::CombiWords1, true);
  host.RestoreStatus();
}

}  // namespace zuv
