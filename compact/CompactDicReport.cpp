// The loader's messages and the dictionary's size, as the main window shows them.
#include "compact/CompactDic.h"
#include "core/Letters.h"

namespace zuvmini {

// The order message comes first. The bad-line and no-ё messages exclude each other, and the bad
// line wins.
std::vector<std::string> FindingMessages(const TLoadFindings& findings) {
  std::vector<std::string> messages;
  if (!findings.OrderWord.empty())
    messages.push_back("Порядок слов в словаре нарушен после слова \"" + findings.OrderWord + "\"");
  if (!findings.BadLine.empty())
    messages.push_back("Словарь содержит некорректную строку \"" + findings.BadLine + "\"");
  else if (!findings.NoZuvWord.empty())
    messages.push_back("Странно, что слово \"" + findings.NoZuvWord +
                       "\" из словаря не содержит буквы \"Ё\"");
  return messages;
}

// PluralEnding gives each noun the ending for its count, and its second argument differs between
// the two nouns.
std::string DictionarySizeText(int wordForms, int rules) {
  return "Словарь: " + std::to_string(wordForms) + " словоформ" + zuv::PluralEnding(wordForms, 1) +
         ", " + std::to_string(rules) + " правил" + zuv::PluralEnding(rules, 2);
}

std::string MissingDictionaryMessage(const std::string& name) {
  return "Файл словаря \"" + name + "\" не найден";
}

}  // namespace zuvmini
