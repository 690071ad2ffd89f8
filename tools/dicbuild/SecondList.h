// The second word list of Russian the builder checks aspell-ru's forms against: every word
// form with its lemma ("form<TAB>lemma", one pair a line, small letters, Windows-1251), as
// tools/build-dictionary.sh writes it from the OpenCorpora dictionary. It writes ё, so a form
// without ё that it knows is a word of its own, unless the list lacks the ё (амебный): the hand
// list of judged lemmas (tools/dictionary/second_list.txt) tells which.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tools/dicbuild/WordEntries.h"

namespace zuv::dicbuild {

// What the е-forms of a lemma of the second list are beside an ё-form of aspell-ru spelt so.
enum class TSecondVerdict {
  Word,     // "lemma": a word of its own, the ё-form is asked
  NoForm,   // "lemma/-": the ё-form is no standard spelling beside it, it is left out
  Spelling  // "lemma/+": only the list's spelling without ё, the ё-form stays sure
};

class TSecondList {
 public:
  TSecondList() = default;
  explicit TSecondList(std::string_view text);

  bool Empty() const { return text_.empty(); }
  // Every pair, in the file's order.
  void ForEach(
      const std::function<void(std::string_view form, std::string_view lemma)>& visit) const;
  bool HasYoForm(const std::string& lowerWord) const { return yoForms_.count(lowerWord) > 0; }

 private:
  std::string_view text_;
  std::unordered_set<std::string> yoForms_;
};

// Whether made (a word with ё that a rule made of word), or it without letters before the
// ё (but вы-, по-, обез-), is a known ё-form, whole or up to the next hyphen: prefixed forms
// and compounds (неподтверждённая, объёмно-планировочный) that a list writes without ё,
// when the form without the prefix or the compound's part has it.
bool IsKnownYoPart(const std::string& made, const std::string& word,
                   const std::function<bool(const std::string&)>& known);

using TSecondVerdicts = std::unordered_map<std::string, TSecondVerdict>;  // by lemma
TSecondVerdicts ReadSecondVerdicts(const std::vector<TWordEntry>& judged);

}  // namespace zuv::dicbuild
