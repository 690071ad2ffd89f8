// Taking the dictionary text apart. Read by the fuzzer, which compiles it with a compiler
// whose narrow literals are UTF-8: the Windows-1251 letters are written as escapes here.
#include "compact/CompactDic.h"

#include "core/DicLines.h"
#include "core/LetterChoice.h"
#include "core/Letters.h"
#include "core/LineBreaks.h"

namespace zuvmini {

namespace {

constexpr char kSmallZuv = '\xB8';  // ё

void AddRule(TCompactDic& dic, const std::string& line, TLoadFindings& findings) {
  zuv::TRuleLine rule = zuv::ParseRuleLine(line);
  // "*" and "*?": nothing is left after the leading star, so it is no suffix marker.
  if (findings.BadLine.empty() && !zuv::IsRussianWord(rule.Stem)) findings.BadLine = line;
  dic.RulePrefix.push_back(std::move(rule.Prefix));
  dic.RuleBodies.push_back(std::move(rule.Stem));
  dic.RuleSuffix.push_back(std::move(rule.Suffix));
  dic.RuleAsk.Add(rule.Ask);
  dic.RuleAnswer.Add(zuv::lcNone);
}

void AddWord(TCompactDic& dic, const std::string& line, TLoadFindings& findings) {
  zuv::TWordLine word = zuv::ParseWordLine(line);
  if (findings.BadLine.empty() && !zuv::IsRussianWord(word.Key)) findings.BadLine = line;
  // Plain byte order (std::string compares bytes as unsigned); equal keys keep the order.
  if (findings.OrderWord.empty() && !dic.YeWords.empty() && word.Key < dic.YeWords.back())
    findings.OrderWord = dic.ZuvWords.back();
  dic.YeWords.push_back(std::move(word.Key));
  dic.ZuvWords.push_back(std::move(word.Word));
  dic.WordAsk.Add(word.Ask);
  dic.WordAnswer.Add(zuv::lcNone);
}

}  // namespace

TLoadFindings AddWordLists(TCompactDic& dic, std::string_view text) {
  TLoadFindings findings;
  zuv::ForEachLine(text, [&](std::string_view raw) {
    if (raw.empty() || raw.front() == '#') return;
    const std::string line = zuv::LowerCaseWord(raw);
    if (line.find('*') != std::string::npos)
      AddRule(dic, line, findings);
    else
      AddWord(dic, line, findings);
    if (findings.NoZuvWord.empty() && line.find(kSmallZuv) == std::string::npos)
      findings.NoZuvWord = line;
  });
  return findings;
}

}  // namespace zuvmini
