/*
 * Keeps the second list's text as a view, so the text must outlive the object, and gathers its
 * ё-forms once at construction for HasYoForm. ForEach re-reads the pairs on every call.
 * IsKnownYoPart tries a rule's ё-result and its tails against a test the caller gives.
 * ReadSecondVerdicts turns the judged lemmas' flags into verdicts.
 */
#include "tools/dicbuild/SecondList.h"

#include "core/DicFile.h"
#include "core/Letters.h"

namespace zuv::dicbuild {

TSecondList::TSecondList(std::string_view text) : text_(text) {
  ForEach([this](std::string_view form, std::string_view) {
    if (HasZuv(form)) yoForms_.emplace(form);
  });
}

void TSecondList::ForEach(
    const std::function<void(std::string_view form, std::string_view lemma)>& visit) const {
  ForEachLine(text_, [&visit](std::string_view line) {
    const size_t tab = line.find('\t');
    // A line without a tab, or one starting with a tab, is skipped; the lemma is everything after
    // the first tab.
    if (tab == std::string_view::npos || tab == 0) return;
    visit(line.substr(0, tab), line.substr(tab + 1));
  });
}

bool IsKnownYoPart(const std::string& made, const std::string& word,
                   const std::function<bool(const std::string&)>& known) {
  size_t at = 0;
  // at is the length of the shared start of made and word, so for "abcde" and "abcxe" it is 3 and
  // the tails tried begin no later than the first changed letter.
  while (at < made.size() && at < word.size() && made[at] == word[at])
    ++at;
  // The hyphen is searched from the change on, so the cut-off part is the compound part that holds
  // the ё.
  const size_t hyphen = made.find('-', at);
  for (size_t i = 0; i <= at && i < made.size(); ++i) {
    // Not after вы-, по- or обез-: the stress and the stem are then others' (выпаленный,
    // покруженный, обезопасенный).
    const std::string_view before = std::string_view(made).substr(0, i);
    // "по" and "обез"/"обес" block only as the whole dropped start, while "вы" blocks at the end
    // of any dropped start.
    if (before == "по" || before == "обез" || before == "обес" ||
        (before.size() >= 2 && before.substr(before.size() - 2) == "вы"))
      continue;
    if (known(made.substr(i))) return true;
    if (hyphen != std::string::npos && known(made.substr(i, hyphen - i))) return true;
  }
  return false;
}

TSecondVerdicts ReadSecondVerdicts(const std::vector<TWordEntry>& judged) {
  TSecondVerdicts verdicts;
  for (const TWordEntry& entry : judged)
    verdicts[LowerCaseWord(entry.Word)] = entry.Flags == "-"   ? TSecondVerdict::NoForm
                                          : entry.Flags == "+" ? TSecondVerdict::Spelling
                                                               : TSecondVerdict::Word;
  return verdicts;
}

}  // namespace zuv::dicbuild
