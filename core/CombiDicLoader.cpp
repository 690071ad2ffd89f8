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
  if (!LoadDicFileBytes(combiDictionaryFile, "Загрузка словаря словосочетаний ", host, text))
    return;
  dic.Reserve(CountLines(text));
  std::string bareWord;
  ForEachLine(text, [&](std::string_view line) {
    if (IsCommentLine(line)) return;
    if (IsRussianWord(line)) {
      if (bareWord.empty()) bareWord = line;
      return;
    }
    AddCombiEntry(dic, line, host);
  });
  if (!bareWord.empty())
    host.ShowError("СС содержит слово \"" + bareWord + "\", которое не является словосочетанием");
  if (dic.Count() > 0) host.SetMenuItemEnabled(TMenuItem::CombiWords1, true);
  host.RestoreStatus();
}

}  // namespace zuv
