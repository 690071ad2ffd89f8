/*
 * Fills a TDic from the main dictionary file. ReadDic clears it and loads the bytes, then
 * AddDicLines hands each non-comment line to the rule or word-form parser. The first order break,
 * bad line and line without ё are kept in TDicFindings. They are reported only after the whole
 * file is in, so a faulty file still loads completely.
 */
#include "core/DicLoader.h"

#include <algorithm>
#include <utility>

#include "core/DicFile.h"
#include "core/DicLines.h"
#include "core/DicOrder.h"
#include "core/Letters.h"

namespace zuv {

TDic Dic;
std::string DictionaryFile;

namespace {

// What a load found; each names only the first offender, empty when none was found.
struct TDicFindings {
  std::string OrderWord;
  std::string BadLine;
  std::string NoZuvWord;
};

void AddRuleLine(TDic& dic, std::string_view line, TDicFindings& findings) {
  TRuleLine rule = ParseRuleLine(line);
  if (findings.BadLine.empty() && !IsRussianWord(rule.Stem)) findings.BadLine = line;
  dic.AddRule(std::move(rule.Prefix), std::move(rule.Stem), std::move(rule.Suffix), rule.Ask);
}

void AddWordLine(TDic& dic, std::string_view line, TDicFindings& findings) {
  // The previous key is read in place: copying it per line would cost a string per line.
  const int previous = dic.WordFormCount() - 1;
  TWordLine word = ParseWordLine(line);
  if (findings.BadLine.empty() && !IsRussianWord(word.Key)) findings.BadLine = line;
  const std::string_view previousKey =
      previous >= 0 ? std::string_view(dic.YeWords[previous]) : std::string_view();
  // A result of 0 counts too, so a repeated key is an order break as well as a descending one. The
  // first word form compares against an empty key.
  if (findings.OrderWord.empty() && CompareWords(word.Key, previousKey) <= 0)
    findings.OrderWord = word.Word;
  dic.AddWordForm(std::move(word.Key), std::move(word.Word), word.Ask);
}

void AddDicLines(TDic& dic, std::string_view text, TDicFindings& findings) {
  const int lines = CountLines(text);
  const int stars = static_cast<int>(std::count(text.begin(), text.end(), '*'));
  // Rules are reserved at the lesser of the line and star counts: 10 lines holding 25 stars
  // reserve 10.
  dic.Reserve(lines, std::min(lines, stars));
  ForEachLine(text, [&](std::string_view line) {
    if (IsCommentLine(line)) return;
    if (IsRuleLine(line))
      AddRuleLine(dic, line, findings);
    else
      AddWordLine(dic, line, findings);
    // Checked on the raw line for words and rules alike, after the line has been added.
    if (findings.NoZuvWord.empty() && !HasZuv(line)) findings.NoZuvWord = line;
  });
}

}  // namespace

void ReadDic(TDic& dic, std::string& dictionaryFile, TEngineHost& host) {
  // Cleared first, so every early return leaves an empty dictionary.
  dic.Clear();
  if (dictionaryFile.empty()) {
    host.ShowError("Не задан файл словаря");
    return;
  }
  std::string text;
  if (!LoadDicFileBytes(dictionaryFile, "Загрузка словаря ", host, text)) return;
  TDicFindings findings;
  AddDicLines(dic, text, findings);
  if (IsDicLoaded(dic)) {
    host.SetMenuItemEnabled(TMenuItem::ZuvBegin1, true);
    host.SetMenuItemEnabled(TMenuItem::ZuvPos1, true);
  } else {
    // Otherwise the restore commands would stay disabled without a word why.
    host.ShowError("Словарь \"" + dictionaryFile + "\" не содержит ни одной словоформы");
  }
  if (!findings.OrderWord.empty())
    host.ShowError("Порядок слов в словаре нарушен словом \"" + findings.OrderWord + "\"");
  // A bad line hides the note about a line without ё, but the order break is shown either way.
  if (!findings.BadLine.empty())
    host.ShowError("Словарь содержит некорректную строку \"" + findings.BadLine + "\"");
  else if (!findings.NoZuvWord.empty())
    host.ShowError("Странно, что слово \"" + findings.NoZuvWord +
                   "\" из словаря не содержит буквы \"Ё\"");
  host.SetMenuItemEnabled(TMenuItem::ClearUserSel1, false);
  // Restores the status line that LoadDicFileBytes set. The early returns above either never set
  // it or restored it themselves.
  host.RestoreStatus();
}

}  // namespace zuv
