#include "tools/dicbuild/ZuvList.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "core/DicOrder.h"
#include "core/Letters.h"
#include "core/RuleIndex.h"
#include "tools/dicbuild/YeTableRules.h"

namespace zuv::dicbuild {
namespace {

struct TWordsLess {
  bool operator()(const std::string& a, const std::string& b) const {
    return CompareWords(a, b) < 0;
  }
};

std::string SortedFlags(std::string flags) {
  std::sort(flags.begin(), flags.end());
  return flags;
}

bool IsZuvChar(char c) {
  return c == 'ё' || c == 'Ё';
}

int CountZuv(const std::string& word) {
  return static_cast<int>(std::count_if(word.begin(), word.end(), IsZuvChar));
}

// Of two ё-forms under one key, the one to keep. A form with fewer ё is an е-spelling of the
// other in part (четырёхвесельный beside четырёхвёсельный). With as many ё, both placements
// are variants the source accepts (двухвёдерный, двухведёрный); the later ё is taken, which
// is the placement of current dictionaries for the one family this happens in.
bool IsBetterPlacement(const std::string& a, const std::string& b) {
  const int za = CountZuv(a), zb = CountZuv(b);
  if (za != zb) return za > zb;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (IsZuvChar(a[i]) != IsZuvChar(b[i])) return !IsZuvChar(a[i]);
  return false;
}

class TZuvListMaker {
 public:
  TZuvListMaker(const TZuvSource& source, TZuvFigures& figures)
      : source_(source), figures_(figures) {
    yeOnly_ = FindYeTableRules(source.Affixes, source.Entries);
    for (const auto& [flag, rules] : yeOnly_)
      figures_.YeTableRules += static_cast<int>(std::count(rules.begin(), rules.end(), true));
    for (const TWordEntry& w : source.NotWords)
      notWords_.insert(w.Word);
    for (const TWordEntry& w : source.NotHomographs)
      notHomographs_.insert(w.Word);
    for (const TWordEntry& w : source.Abbreviations)
      (w.Flags == "-" ? leftOutAbbreviations_ : abbreviations_).insert(LowerCaseWord(w.Word));
  }

  TZuvList Make() {
    figures_.Entries = static_cast<int>(source_.Entries.size());
    FindCopies();
    for (const TWordEntry& entry : source_.Entries)
      TakeEntry(entry);
    AddHomographs();
    for (const std::string& word : notHomographs_)
      yeWords_.erase(LowerCaseWord(word));
    for (const std::string& word : yeWords_)
      reflexives_.erase(word);
    figures_.ReflexiveYeForms = static_cast<int>(reflexives_.size());
    AddFreeForms();
    JudgeBySecondList();
    TZuvList list;
    list.Words = Lines();
    list.Rules = Rules();
    return list;
  }

  const std::unordered_set<std::string>& YeWords() const { return yeWords_; }

 private:
  // The base word and every form its rules make, е-table rules left out; only the flags in
  // onlyFlags when that is given.
  std::vector<std::string> Expand(const TWordEntry& entry, const std::string* onlyFlags) const {
    std::vector<std::string> forms{entry.Word};
    for (char flag : entry.Flags) {
      if (onlyFlags && onlyFlags->find(flag) == std::string::npos) continue;
      const auto rules = source_.Affixes.find(flag);
      if (rules == source_.Affixes.end()) continue;
      const std::vector<bool>& yeOnly = yeOnly_.at(flag);
      for (size_t i = 0; i < rules->second.size(); ++i)
        if (!yeOnly[i] && rules->second[i].Applies(entry.Word))
          forms.push_back(rules->second[i].Apply(entry.Word));
    }
    return forms;
  }

  // The source pairs every ё-entry with a copy written with е and the same flags; a copy
  // names no word of its own (see the homographs list for the few that do).
  void FindCopies() {
    std::unordered_map<std::string, std::set<std::string>> zuvEntryFlags;
    for (const TWordEntry& entry : source_.Entries)
      if (HasZuv(entry.Word)) zuvEntryFlags[ZuvToYe(entry.Word)].insert(SortedFlags(entry.Flags));
    for (const TWordEntry& entry : source_.Entries) {
      if (HasZuv(entry.Word)) continue;
      const auto twin = zuvEntryFlags.find(entry.Word);
      if (twin != zuvEntryFlags.end() && twin->second.count(SortedFlags(entry.Flags))) {
        copies_.insert(entry.Word);
        ++figures_.CopyEntries;
      }
    }
  }

  void TakeEntry(const TWordEntry& entry) {
    // Abbreviations (АОН, АОНа): the dictionary's lookup never finds a capital after the
    // first letter.
    if (HasRussianUpper(std::string_view(entry.Word).substr(1))) {
      ++figures_.Abbreviations;
      return;
    }
    if (notWords_.count(entry.Word)) return;
    const bool isCopy = copies_.count(entry.Word) > 0;
    const bool isYeWord = !isCopy && !notHomographs_.count(entry.Word);
    const bool isVerb = IsPairedPerfective(entry.Word);
    for (std::string& form : Expand(entry, nullptr)) {
      if (HasZuv(form)) {
        if (!notWords_.count(form)) TakeZuvForm(std::move(form));
      } else if (isYeWord) {
        // In an entry whose base has ё, a form without it is a correct form too (решена).
        if (isVerb) AddReflexive(form);
        yeWords_.insert(LowerCaseWord(form));
      }
    }
  }

  static bool EndsWith(std::string_view word, std::string_view end) {
    return word.size() >= end.size() && word.substr(word.size() - end.size()) == end;
  }

  // A perfective in -дать, -знать, -стать has an imperfective in -давать, -знавать,
  // -ставать whose present writes ё where the perfective's future writes е (узнает, узнаёт).
  static bool IsPairedPerfective(std::string_view word) {
    return EndsWith(word, "дать") || EndsWith(word, "знать") || EndsWith(word, "стать");
  }

  // Russian makes a reflexive of such a verb, and the source lists few of them: the future
  // of that reflexive (распознается) is then the е-spelling of the imperfective's ё-form
  // (распознаётся, of распознаваться).
  void AddReflexive(const std::string& form) {
    static const char* const kEndings[][2] = {
        {"ет", "ется"}, {"ешь", "ешься"}, {"ем", "емся"}, {"ете", "етесь"}};
    for (const auto& [end, reflexive] : kEndings) {
      if (!EndsWith(form, end)) continue;
      reflexives_.insert(
          LowerCaseWord(form.substr(0, form.size() - std::string_view(end).size()) + reflexive));
      return;
    }
  }

  void TakeZuvForm(std::string form) {
    auto [it, added] = zuvForms_.emplace(ZuvToYe(form), form);
    if (added || it->second == form) return;
    ++figures_.TwoPlacements;
    if (IsBetterPlacement(form, it->second)) it->second = std::move(form);
  }

  // A homograph that is a base entry (the dropped copy) brings its forms, or those of the
  // flags it names; otherwise it stands alone.
  void AddHomographs() {
    std::unordered_multimap<std::string, const TWordEntry*> entriesByWord;
    for (const TWordEntry& entry : source_.Entries)
      entriesByWord.emplace(entry.Word, &entry);
    for (const TWordEntry& homograph : source_.Homographs) {
      const auto [first, last] = entriesByWord.equal_range(homograph.Word);
      if (first == last) yeWords_.insert(LowerCaseWord(homograph.Word));
      for (auto it = first; it != last; ++it)
        for (const std::string& form :
             Expand(*it->second, homograph.Flags.empty() ? nullptr : &homograph.Flags))
          if (!HasZuv(form)) yeWords_.insert(LowerCaseWord(form));
    }
  }

  // Forms Russian makes of listed ones that the source leaves out, where the е-spelling is no
  // word of either list: the plural oblique cases of -ость nouns (жёсткостей), the -ёмте
  // imperative of verbs with -ём, -ёт, -ёте (идёмте), and the 2nd person plural of
  // reflexives with a sure -ётся beside -ёмся and -ёшься (несётесь).
  void AddFreeForms() {
    std::vector<std::string> made;
    for (const auto& [key, form] : zuvForms_) {
      if (HasRussianUpper(std::string_view(form).substr(0, 1))) continue;
      const std::string_view stem(form);
      if (EndsWith(form, "ость")) {
        for (const char* end : {"остей", "остям", "остями", "остях"})
          made.push_back(std::string(stem.substr(0, stem.size() - 4)) + end);
      } else if (EndsWith(form, "ём")) {
        const std::string base(stem.substr(0, stem.size() - 2));
        if (HasForm(base + "ёт") && HasForm(base + "ёте")) made.push_back(form + "те");
      } else if (EndsWith(form, "ётся")) {
        const std::string base(stem.substr(0, stem.size() - 4));
        if (HasForm(base + "ёмся") && HasForm(base + "ёшься") &&
            !yeWords_.count(LowerCaseWord(key)) && !reflexives_.count(LowerCaseWord(key)))
          made.push_back(base + "ётесь");
      }
    }
    AddPrefixedForms(made);
    std::unordered_set<std::string> yeSpellings;
    for (const std::string& form : made)
      yeSpellings.insert(ZuvToYe(form));
    source_.Second.ForEach(
        [&](std::string_view form, std::string_view) { yeSpellings.erase(std::string(form)); });
    for (std::string& form : made) {
      const std::string key = ZuvToYe(form);
      if (!yeSpellings.count(key) || yeWords_.count(key) || zuvForms_.count(key)) continue;
      zuvForms_.emplace(key, std::move(form));
      ++figures_.FreeForms;
    }
  }

  bool HasForm(const std::string& form) const {
    const auto found = zuvForms_.find(ZuvToYe(form));
    return found != zuvForms_.end() && found->second == form;
  }

  // пере- before the present of a verb (пересоздаём, as создаём: the ending keeps the stress),
  // where the second list knows the form, and не- before an adjective whose stem is too short
  // for a rule (нежёсткий).
  void AddPrefixedForms(std::vector<std::string>& made) const {
    static const char* const kPresent[] = {"ёт",   "ём",    "ёшь",   "ёте", "ётся",
                                           "ёмся", "ёшься", "ётесь", "ёмте"};
    static const char* const kAdjective[] = {"ый",  "ий",  "ая",  "ое", "ее", "ые",  "ие",  "ого",
                                             "его", "ому", "ему", "ым", "им", "ыми", "ими", "ых",
                                             "их",  "ой",  "ей",  "ую", "юю", "ом",  "ем",  "ою"};
    std::set<std::string> adjectiveStems;
    for (const auto& [key, form] : zuvForms_) {
      if (HasRussianUpper(std::string_view(form).substr(0, 1))) continue;
      if ((EndsWith(form, "ый") || EndsWith(form, "ий")) && form.size() - 2 < kMinRuleStem &&
          HasZuv(form.substr(0, form.size() - 2)) && form.compare(0, 2, "не") != 0)
        adjectiveStems.insert(form.substr(0, form.size() - 2));
    }
    for (const auto& [key, form] : zuvForms_) {
      if (HasRussianUpper(std::string_view(form).substr(0, 1))) continue;
      if (form.compare(0, 4, "пере") != 0 && EndsWith(form, "ёт")) {
        const std::string base = form.substr(0, form.size() - 2);
        if (HasZuv(base) || !HasForm(base + "ёшь") || !HasForm(base + "ём")) continue;
        // пере- does not make a verb of every one (перепоразвлечёт): the second list must
        // know every form, and none may spell a word with е (перепоем, of перепой).
        std::vector<std::string> forms;
        bool known = true;
        for (const char* end : kPresent) {
          if (!HasForm(base + end)) continue;
          forms.push_back("пере" + base + end);
          known = known && source_.Second.HasYoForm(forms.back()) &&
                  !yeWords_.count(ZuvToYe(forms.back()));
        }
        if (known) made.insert(made.end(), forms.begin(), forms.end());
      }
    }
    for (const std::string& stem : adjectiveStems)
      for (const char* end : kAdjective)
        if (HasForm(stem + end)) made.push_back("не" + stem + end);
  }

  // A form whose е-spelling the second list knows, as a form of the lemmas given: left out when
  // one of them says the ё-form is no standard spelling, asked when one is a word of its own.
  void JudgeBySecondList() {
    if (source_.Second.Empty()) return;
    std::unordered_map<std::string, std::vector<std::string>> keysByLower;
    for (const auto& [key, form] : zuvForms_)
      keysByLower[LowerCaseWord(key)].push_back(key);
    std::map<std::string, std::set<std::string>, TWordsLess> lemmas;  // lower key -> lemmas
    source_.Second.ForEach([&](std::string_view form, std::string_view lemma) {
      if (HasZuv(form)) return;
      const auto found = keysByLower.find(std::string(form));
      if (found != keysByLower.end()) lemmas[found->first].emplace(lemma);
    });
    for (const auto& [lower, forms] : lemmas) {
      if (IsAskedForOtherReasons(lower)) continue;
      bool leftOut = false, word = false, judged = true;
      std::string names;
      for (const std::string& lemma : forms) {
        const auto verdict = source_.SecondVerdicts.find(lemma);
        names += " " + lemma;
        if (verdict == source_.SecondVerdicts.end()) {
          judged = false;
        } else {
          leftOut = leftOut || verdict->second == TSecondVerdict::NoForm;
          word = word || verdict->second == TSecondVerdict::Word;
        }
      }
      const std::vector<std::string>& keys = keysByLower.at(lower);
      if (leftOut) {
        for (const std::string& key : keys)
          zuvForms_.erase(key);
        ++figures_.SecondLeftOut;
      } else if (word) {
        yeWords_.insert(lower);
        ++figures_.SecondAsked;
      } else if (judged) {
        ++figures_.SecondSure;
      } else {
        for (const std::string& key : keys)
          figures_.SecondUnjudged.push_back(zuvForms_.at(key) + ":" + names);
      }
    }
  }

  bool IsAskedForOtherReasons(const std::string& lower) const {
    return yeWords_.count(lower) || reflexives_.count(lower) || abbreviations_.count(lower) ||
           leftOutAbbreviations_.count(lower);
  }

  // Asked when the е-spelling is a word in any case: the lookup finds «загрёб» for «Загреб»
  // and «Стёпа» for «Степа» at the start of a sentence.
  // An abbreviation asks where both readings are frequent; where the word is rare beside the
  // abbreviation, its form is left out (neither asked nor written).
  std::vector<TZuvLine> Lines() {
    std::map<std::string, std::string, TWordsLess> ordered(zuvForms_.begin(), zuvForms_.end());
    std::vector<TZuvLine> lines;
    lines.reserve(ordered.size());
    for (auto& [key, form] : ordered) {
      const std::string lower = LowerCaseWord(key);
      if (leftOutAbbreviations_.count(lower)) {
        ++figures_.LeftOutAsAbbreviation;
        continue;
      }
      bool ask = yeWords_.count(lower) > 0;
      if (!ask && reflexives_.count(lower)) {
        ask = true;
        ++figures_.AskedAsVerbPair;
      }
      if (!ask && abbreviations_.count(lower)) {
        ask = true;
        ++figures_.AskedAsAbbreviation;
      }
      figures_.Asked += ask;
      lines.push_back({std::move(form), ask});
    }
    figures_.Forms = static_cast<int>(lines.size());
    return lines;
  }

  // Rules for what Russian builds freely: any prefix before the stem of a listed adjective or
  // participle (неизменённый, переподключённые), and any letters after трёх and четырёх
  // (трёхсимвольный). A rule that fits an е-word of the source is refused: it would write ё
  // where that word has none.
  std::vector<TZuvRule> Rules() {
    std::set<std::string> stems;
    for (const auto& [key, form] : zuvForms_) {
      if (HasRussianUpper(std::string_view(form).substr(0, 1))) continue;  // names
      if (!EndsWith(form, "ый") && !EndsWith(form, "ий")) continue;
      std::string stem = form.substr(0, form.size() - 2);
      if (stem.size() >= kMinRuleStem && HasZuv(stem)) stems.insert(std::move(stem));
    }
    std::vector<TZuvRule> candidates;
    for (const std::string& stem : stems)
      candidates.push_back({stem, true, true});
    for (const char* stem : {"трёх", "четырёх"})
      candidates.push_back({stem, false, true});
    // Longer stems first, so that the examples of refused ones are the telling ones.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const TZuvRule& a, const TZuvRule& b) {
                       return a.Stem.size() != b.Stem.size() ? a.Stem.size() > b.Stem.size()
                                                             : CompareWords(a.Stem, b.Stem) < 0;
                     });
    figures_.RuleCandidates = static_cast<int>(candidates.size());

    TRuleIndex index = IndexOfRules(candidates);
    std::vector<std::string> refusedBy(candidates.size());
    auto refuse = [&](const std::string& word) {
      index.ForEachFit(word, [&](int r) {
        if (refusedBy[r].empty() || CompareWords(word, refusedBy[r]) < 0) refusedBy[r] = word;
      });
    };
    for (const std::string& word : yeWords_)
      refuse(word);
    for (const std::string& word : reflexives_)
      refuse(word);
    for (const std::string& word : abbreviations_)
      refuse(word);
    for (const std::string& word : leftOutAbbreviations_)
      refuse(word);
    // A word of the second list counts unless what the rule makes of it is a form written with
    // ё there or here (it is then only the е-spelling of that form), or the lookup finds it
    // among the forms before any rule.
    std::vector<std::string> refusedBySecond(candidates.size());
    std::vector<std::set<std::string>> refusingLemmas(candidates.size());
    if (!source_.Second.Empty()) {
      std::unordered_set<std::string> lowerKeys, lowerForms;
      for (const auto& [key, form] : zuvForms_) {
        lowerKeys.insert(LowerCaseWord(key));
        lowerForms.insert(LowerCaseWord(form));
      }
      source_.Second.ForEach([&](std::string_view form, std::string_view lemma) {
        if (HasZuv(form) || !index.MayFit(form)) return;
        // A lemma judged a word of its own or the standard spelling refuses the rule outright.
        const auto verdict = source_.SecondVerdicts.find(std::string(lemma));
        const bool judged = verdict != source_.SecondVerdicts.end();
        if (judged && verdict->second == TSecondVerdict::Spelling) return;
        const std::string word(form);
        if (lowerKeys.count(word)) return;
        index.ForEachFit(word, [&](int r) {
          const std::string made = AppliedRule(candidates[r], word);
          if (!judged && IsKnownYoPart(made, word, [&](const std::string& part) {
                return lowerForms.count(part) || source_.Second.HasYoForm(part);
              }))
            return;
          if (refusedBySecond[r].empty() || CompareWords(word, refusedBySecond[r]) < 0)
            refusedBySecond[r] = word;
          refusingLemmas[r].emplace(lemma);
        });
      });
    }
    std::vector<TZuvRule> accepted;
    for (size_t r = 0; r < candidates.size(); ++r) {
      if (refusedBy[r].empty() && refusedBySecond[r].empty()) {
        accepted.push_back(candidates[r]);
        continue;
      }
      if (!refusedBy[r].empty()) {
        ++figures_.RulesFittingYeWords;
        if (figures_.RefusedExamples.size() < kRefusedExamples)
          figures_.RefusedExamples.push_back(candidates[r].Stem + ": " + refusedBy[r]);
      } else {
        ++figures_.RulesFittingSecondWords;
        std::string lemmas;
        for (const std::string& lemma : refusingLemmas[r])
          lemmas += " " + lemma;
        figures_.RefusedBySecond.push_back(candidates[r].Stem + ": " + refusedBySecond[r] + " (" +
                                           lemmas.substr(1) + ")");
      }
    }

    // A stem that holds a shorter accepted one which writes the very same ё adds nothing
    // (несохранённ beside сохранённ).
    index = IndexOfRules(accepted);
    std::vector<TZuvRule> rules;
    for (const TZuvRule& rule : accepted) {
      bool covered = false;
      const std::string key = ZuvToYe(rule.Stem);
      index.ForEachFit(key, [&](int r) {
        const TZuvRule& other = accepted[r];
        if (other.Stem == rule.Stem || !other.Prefix || !other.Suffix) return;
        std::string result;
        IndexOfRules({other}).Match(key, result);
        covered = covered || result == rule.Stem;
      });
      if (covered) {
        ++figures_.RulesCovered;
      } else {
        rules.push_back(rule);
      }
    }
    figures_.Rules = static_cast<int>(rules.size());
    return rules;
  }

  // The word with the rule's stem written in at its first occurrence (the rule fits it).
  static std::string AppliedRule(const TZuvRule& rule, const std::string& word) {
    const size_t at = word.find(ZuvToYe(rule.Stem));
    if (at == std::string::npos) return word;
    return word.substr(0, at) + rule.Stem + word.substr(at + rule.Stem.size());
  }

  // Shorter stems fit too many words the source does not know.
  static constexpr size_t kMinRuleStem = 6;
  static constexpr size_t kRefusedExamples = 12;

  const TZuvSource& source_;
  TZuvFigures& figures_;
  TRuleMask yeOnly_;
  std::unordered_set<std::string> notWords_, notHomographs_, copies_;
  std::unordered_set<std::string> abbreviations_, leftOutAbbreviations_;  // lower case
  std::unordered_set<std::string> yeWords_;                               // lower case
  std::unordered_set<std::string> reflexives_;             // lower case, not in yeWords_
  std::unordered_map<std::string, std::string> zuvForms_;  // key -> form
};

}  // namespace

TRuleIndex IndexOfRules(const std::vector<TZuvRule>& rules) {
  TStringVector bodies, prefix, suffix;
  for (const TZuvRule& rule : rules) {
    bodies.push_back(rule.Stem);
    prefix.push_back(rule.Prefix ? "*" : "");
    suffix.push_back(rule.Suffix ? "*" : "");
  }
  TRuleIndex index;
  index.Sync(bodies, prefix, suffix);
  return index;
}

TZuvList BuildZuvList(const TZuvSource& source, TZuvFigures& figures,
                      std::unordered_set<std::string>* yeWords) {
  figures = {};
  TZuvListMaker maker(source, figures);
  TZuvList list = maker.Make();
  if (yeWords) *yeWords = maker.YeWords();
  return list;
}

}  // namespace zuv::dicbuild
