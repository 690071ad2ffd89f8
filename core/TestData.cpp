/*
 * Builds the built-in test from fixed tables. Each test line gives its input, its expected result,
 * the scripted answers to the questions it raises, and whether it ends a section. BuildTestText
 * turns these into the editor text and the script's lists, then formats one word so rich text is
 * checked too. ReadTestingDic and ReadTestingCombiDic fill both dictionaries from the rule, word
 * and combination tables, so the test needs no dictionary files.
 */
#include "core/TestData.h"

#include <string_view>

#include "core/EngineOptions.h"
#include "core/Letters.h"

namespace zuv {
namespace {

// When EndsSection is set, the line's index goes into TestSections, and the next pass starts on
// the following line.
struct TTestLine {
  std::string_view Input;
  std::string_view Expected;  // empty: the input itself
  std::string_view Answers;   // the scripted answers after the line: "1" ё, "0" е
  bool EndsSection;
};

// Line 14 holds the rich-text check: its word «Еще» is formatted after the build.
constexpr int kRtfLine = 14;
// "Проверка RTF: " is 14 single-byte characters, so with kRtfWordLength 3 the selection covers
// exactly «Еще».
constexpr int kRtfWordColumn = 14;  // 0-based, after "Проверка RTF: "
constexpr int kRtfWordLength = 3;
constexpr int kRtfWordSize = 30;

// Answers are taken from one shared list in the order questions arise, so each line's answer
// string must match its own questions. For example, "10111" on the "все" line agrees with the
// expected "всё все Всё ВСЁ всё".
const TTestLine kTestLines[] = {
    {"дед дед Дед ДЕД дед", "", "", false},
    {"все все Все ВСЕ все", "всё все Всё ВСЁ всё", "10111", false},
    {"еще еще Еще ЕЩЕ еще", "ещё ещё Ещё ЕЩЁ ещё", "", false},
    {"двухрублевый Двухрублевая ДВУХРУБЛЕВЫЕ", "двухрублёвый Двухрублёвая ДВУХРУБЛЁВЫЕ", "", false},
    {"съемка Киносъемка ФОТОСЪЕМКА", "съёмка Киносъёмка ФОТОСЪЁМКА", "", false},
    {"полет ПОЛЕТ ГРЯДКУ Полет", "полёт ПОЛЕТ ГРЯДКУ Полёт", "101", false},
    {"левин Левин Левина ЛЕВИН лЕвИн", "левин Лёвин Лёвина ЛЁВИН лЕвИн", "111", false},
    {"привёт Привёт ПРИВЁТ", "привет Привет ПРИВЕТ", "000", false},
    {"все-таки Все-таки все-", "всё-таки Всё-таки всё-", "", false},
    {"таки лет 125 лет", "таки лёт 125 лет", "1", false},
    {"чем о  чем  О   ЧЕМ о\t\xA0"
     " чем",
     "чем о  чём  О   ЧЁМ о\t\xA0"
     " чём",
     "0", false},
    {"Алеша АЛЕША алеша аЛеШа", "Алёша АЛЁША алеша аЛеШа", "", false},
    {"тер Тер-Бизалян тер-бизалян", "тёр Тер-Бизалян тёр-бизалян", "", false},
    {"трёхведёрный трехведерный Трехвёдерный ТРЁХВЁДЁРНЫЙ",
     "трёхведёрный трёхведёрный Трёхведёрный ТРЁХВЕДЁРНЫЙ", "00", false},
    {"Проверка RTF: Еще", "Проверка RTF: Ещё", "", true},
    {"Без проверки Ё: привёт", "", "", true},
    {"Безусловные: все еще", "Безусловные: все ещё", "", true},
    {"Только интерактивные: все еще привёт", "Только интерактивные: всё еще привет", "10", true},
    {"Без анализа СС: все-таки", "Без анализа СС: всё-таки", "1", true},
    {"Всегда спрашивать: еще еще", "Всегда спрашивать: еще ещё", "01", true},
    {"Без формата FB: <BINARY ...> еще", "Без формата FB: <BINARY ...> ещё", "", true},
    {"С форматом FB: <BINARY ...> еще", "", "", false},
};

// A "*" prefix lets a stem fit at a word's end after other letters, and a "*" suffix lets it fit
// at a word's start. With both, as in рублёв, it fits anywhere, so "двухрублевый" matches. съёмка
// has only a prefix marker, so it fits "Киносъемка" at the end.
struct TTestRule {
  const char* Prefix;
  const char* Stem;
  const char* Suffix;
  int8_t Ask;
};

// Rules are tried in this order.
const TTestRule kTestRules[] = {
    {"", "полёт", "*", 1},
    {"*", "рублёв", "*", 0},
    {"*", "съёмка", "", 0},
    {"", "Лёвин", "*", 1},
};

struct TTestWord {
  const char* Word;
  int8_t Ask;
};

// Kept in dictionary order, because ReadTestingDic shows an error for any word that sorts before
// the one ahead of it.
const TTestWord kTestWords[] = {
    {"Алёша", 0}, {"всё", 1}, {"ещё", 0}, {"лёт", 1}, {"тёр", 0}, {"трёхведёрный", 0}, {"чём", 1},
};

const char* const kTestCombinations[] = {"\\0 лет", "всё-таки", "о чём", "Тер-"};

}  // namespace

// Fixed option marks make the first pass run under known options, whatever the user had set.
void BuildTestText(TEditorPane& editor, TTestScript& script) {
  EngineOptions.AlwaysAsk1 = false;
  EngineOptions.CheckZuv1 = true;
  EngineOptions.NoVarOnly1 = false;
  EngineOptions.VarOnly1 = false;
  EngineOptions.FBFormat1 = false;
  EngineOptions.CombiWords1 = true;

  // The lists are emptied first so that a rebuild does not append to a previous test's data.
  script.TestExpected.clear();
  script.TestAnswers.Clear();
  script.TestSections.Clear();
  std::string text;
  int line = 0;
  for (const TTestLine& test : kTestLines) {
    text += test.Input;
    text += "\r\n";
    // An empty Expected means the line must come out unchanged, so the input itself is stored.
    script.TestExpected.emplace_back(test.Expected.empty() ? test.Input : test.Expected);
    for (char answer : test.Answers)
      script.TestAnswers.Add(static_cast<int8_t>(answer - '0'));
    if (test.EndsSection) script.TestSections.Add(static_cast<int8_t>(line));
    ++line;
  }
  // The new text comes in the pane's default format, whatever the previous build left.
  editor.SetText(text);

  // LineIndex must read the new text, so the selection is made only after SetText.
  editor.SetSelStart(editor.LineIndex(kRtfLine) + kRtfWordColumn);
  editor.SetSelLength(kRtfWordLength);
  TCharFormat rtf;
  rtf.Color = clGreen;
  rtf.Size = kRtfWordSize;
  rtf.Bold = true;
  editor.SetSelFormat(rtf, fmColor | fmSize | fmBold);
  // Moves the caret back to the text's start, where the first pass begins.
  editor.SetSelStart(0);
}

// Rules are added in table order, which is the order the search tries them.
void ReadTestingDic(TDic& dic, std::string& dictionaryFile, TEngineHost& host) {
  dic.Clear();
  dictionaryFile = kTestDictionaryName;
  for (const TTestRule& rule : kTestRules)
    dic.AddRule(rule.Prefix, rule.Stem, rule.Suffix, rule.Ask);
  std::string previous;
  for (const TTestWord& test : kTestWords) {
    const std::string word = test.Word;
    // An out-of-order word is reported, but it is still added.
    if (CompareWords(word, previous) < 0)
      host.ShowError("Порядок слов в словаре нарушен словом \"" + word + "\"");
    // The key is the word with ё written as е; the word itself, with its ё, is stored beside it.
    dic.AddWordForm(ZuvToYe(word), word, test.Ask);
    previous = word;
  }
  host.SetMenuItemEnabled(TMenuItem::ZuvBegin1, true);
  host.SetMenuItemEnabled(TMenuItem::ZuvPos1, true);
  host.SetMenuItemEnabled(TMenuItem::ClearUserSel1, false);
}

void ReadTestingCombiDic(TCombiWordsDic& combiDic, std::string& combiDictionaryFile,
                         TEngineHost& host) {
  combiDictionaryFile = kTestDictionaryName;
  combiDic.Clear();
  for (const char* line : kTestCombinations)
    AddCombiEntry(combiDic, line, host);
  // The combination command is enabled only when the dictionary ended up with entries.
  if (combiDic.Count() > 0) host.SetMenuItemEnabled(TMenuItem::CombiWords1, true);
}

}  // namespace zuv
