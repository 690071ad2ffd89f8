#include "tools/dicbuild/ZuvList.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "core/DicOrder.h"
#include "core/Letters.h"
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
  }

  std::vector<TZuvLine> Make() {
    figures_.Entries = static_cast<int>(source_.Entries.size());
    FindCopies();
    for (const TWordEntry& entry : source_.Entries)
      TakeEntry(entry);
    AddHomographs();
    for (const std::string& word : notHomographs_)
      yeWords_.erase(LowerCaseWord(word));
    return Lines();
  }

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
    for (std::string& form : Expand(entry, nullptr)) {
      if (HasZuv(form)) {
        if (!notWords_.count(form)) TakeZuvForm(std::move(form));
      } else if (isYeWord) {
        // In an entry whose base has ё, a form without it is a correct form too (решена).
        yeWords_.insert(LowerCaseWord(form));
      }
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

  // Asked when the е-spelling is a word in any case: the lookup finds «загрёб» for «Загреб»
  // and «Стёпа» for «Степа» at the start of a sentence.
  std::vector<TZuvLine> Lines() {
    std::map<std::string, std::string, TWordsLess> ordered(zuvForms_.begin(), zuvForms_.end());
    std::vector<TZuvLine> lines;
    lines.reserve(ordered.size());
    for (auto& [key, form] : ordered) {
      const bool ask = yeWords_.count(LowerCaseWord(key)) > 0;
      figures_.Asked += ask;
      lines.push_back({std::move(form), ask});
    }
    figures_.Forms = static_cast<int>(lines.size());
    return lines;
  }

  const TZuvSource& source_;
  TZuvFigures& figures_;
  TRuleMask yeOnly_;
  std::unordered_set<std::string> notWords_, notHomographs_, copies_;
  std::unordered_set<std::string> yeWords_;                // lower case
  std::unordered_map<std::string, std::string> zuvForms_;  // key -> form
};

}  // namespace

std::vector<TZuvLine> BuildZuvList(const TZuvSource& source, TZuvFigures& figures) {
  figures = {};
  return TZuvListMaker(source, figures).Make();
}

}  // namespace zuv::dicbuild
