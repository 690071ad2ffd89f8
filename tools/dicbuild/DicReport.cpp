/*
 * Parses zuv.dat text into word lines and rule lines and computes the builder's counts against the
 * second word list and aspell-ru's е-words. ParseZuvDat sorts lines by a "*" (rules) or a trailing
 * "?" (asked words). ReportOn first collects the dictionary's small-letter forms and their е-keys.
 * It then counts the sure keys that the second list spells with е, and finally runs every е-word
 * of both lists through the rule index to find the words some rule changes. FormsNotIn compares
 * two parsed lists form by form.
 */
#include "tools/dicbuild/DicReport.h"

#include <unordered_map>

#include "core/DicFile.h"
#include "core/Letters.h"
#include "core/RuleIndex.h"

namespace zuv::dicbuild {

TZuvList ParseZuvDat(std::string_view bytes) {
  TZuvList list;
  ForEachLine(bytes, [&list](std::string_view line) {
    if (line.empty() || IsCommentLine(line)) return;
    // Any "*" makes a rule line, while only stars at the ends set the flags: "*abc" gives Prefix
    // and Stem "abc", and "*abc*" sets both.
    if (line.find('*') != std::string_view::npos) {
      TZuvRule rule;
      rule.Prefix = line.front() == '*';
      rule.Suffix = line.back() == '*';
      line.remove_prefix(rule.Prefix);
      line.remove_suffix(rule.Suffix);
      rule.Stem = std::string(line);
      list.Rules.push_back(std::move(rule));
      return;
    }
    TZuvLine word;
    // Empty lines returned above, so back() is safe here.
    word.Ask = line.back() == '?';
    if (word.Ask) line.remove_suffix(1);
    word.Word = std::string(line);
    list.Words.push_back(std::move(word));
  });
  return list;
}

TDicReport ReportOn(const TZuvList& dic, const std::unordered_set<std::string>& ye,
                    const TSecondList& second, const TSecondVerdicts& verdicts) {
  TDicReport report;
  report.Forms = static_cast<int>(dic.Words.size());
  report.Rules = static_cast<int>(dic.Rules.size());
  // A key starts true when a non-asked form has it; the pass over the second list below clears it
  // when some lemma of that key has no verdict.
  std::unordered_map<std::string, bool> sureByKey;  // small letters -> every lemma judged
  std::unordered_set<std::string> keys, forms;      // small letters
  for (const TZuvLine& line : dic.Words) {
    report.Asked += line.Ask;
    const std::string lower = LowerCaseWord(line.Word);
    forms.insert(lower);
    keys.insert(ZuvToYe(lower));
    if (!line.Ask) sureByKey.emplace(ZuvToYe(lower), true);
  }
  std::unordered_set<std::string> known;
  second.ForEach([&](std::string_view form, std::string_view lemma) {
    // Second-list forms are looked up as they stand, so they match only because both sides are
    // small letters.
    if (HasZuv(form)) return;
    const auto sure = sureByKey.find(std::string(form));
    if (sure == sureByKey.end()) return;
    // known keeps each key once, however many lemmas the second list gives it, so each sure key is
    // counted once below.
    known.insert(sure->first);
    if (!verdicts.count(std::string(lemma))) sure->second = false;
  });
  for (const std::string& key : known)
    ++(sureByKey.at(key) ? report.SecondJudged : report.SecondUnjudged);

  const TRuleIndex index = IndexOfRules(dic.Rules);
  std::unordered_set<std::string> seen;
  // spelling: the lemma is judged that list's spelling without ё; judged: it is judged a word
  // of its own or the standard spelling, and no part of the word tells otherwise.
  auto check = [&](std::string_view word, bool spelling, bool judged) {
    if (!index.MayFit(word)) return;
    std::string key(word), made;
    // A word that is already a key of the dictionary is no rule change; a negative Match means no
    // rule fits, otherwise made holds the ё-result.
    if (keys.count(key) || index.Match(key, made) < 0) return;
    // A word that is in both lists, or under several lemmas, is counted only at its first check.
    if (!seen.insert(key).second) return;
    // For an unjudged word, the change is left uncounted when the ё-result, or its part after a
    // prefix or before a hyphen, is already a known ё-form of either list.
    if (!judged && IsKnownYoPart(made, key, [&](const std::string& part) {
          return forms.count(part) || second.HasYoForm(part);
        }))
      return;
    // Spelling-only changes are counted apart and give no example.
    if (spelling) {
      ++report.RuleChangesOfSpellings;
      return;
    }
    ++report.RuleChanges;
    report.RuleChangeExamples.push_back(key + " -> " + made);
  };
  // aspell-ru's words have no verdicts, so the known-part test always applies to them.
  for (const std::string& word : ye)
    check(word, false, false);
  second.ForEach([&](std::string_view form, std::string_view lemma) {
    if (HasZuv(form)) return;
    const auto verdict = verdicts.find(std::string(lemma));
    const bool judged = verdict != verdicts.end();
    // A second-list form counts as judged when its lemma has any verdict, and as a spelling only
    // for a Spelling verdict.
    check(form, judged && verdict->second == TSecondVerdict::Spelling, judged);
  });
  return report;
}

// The "?" is part of the compared text, so a form that is sure in one list and asked in the other
// shows up as missing; the result keeps list's order and its repeats.
std::vector<std::string> FormsNotIn(const TZuvList& list, const TZuvList& other) {
  std::unordered_set<std::string> others;
  for (const TZuvLine& line : other.Words)
    others.insert(line.Word + (line.Ask ? "?" : ""));
  std::vector<std::string> missing;
  for (const TZuvLine& line : list.Words)
    if (!others.count(line.Word + (line.Ask ? "?" : "")))
      missing.push_back(line.Word + (line.Ask ? "?" : ""));
  return missing;
}

}  // namespace zuv::dicbuild
