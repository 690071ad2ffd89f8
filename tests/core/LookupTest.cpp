// What the dictionaries say of a key: word forms with their capitals, rules in file order
// with their markers and case, and the choices that stand above the dictionary's flags.
#include <gtest/gtest.h>

#include "tests/core/EngineFixture.h"

namespace zuv {
namespace {

// Every test starts from the same eight dictionary lines, so the indices the tests expect (rule 3
// for Лёвин, word form 1 for всё, rule 1 for *рублёв*) follow from their order in the list.
class Lookup : public EngineFixture {
 protected:
  Lookup() {
    // Rules 0..4, then word forms 0..2.
    AddDicLines({"полёт*?", "*рублёв*", "*съёмка", "Лёвин*?", "ab*cd", "Алёша", "всё?", "ещё"});
  }
};

// In the table, a key that nothing matches expects index -1, choice lcYe and an empty result, and
// each entry expected to ask expects choice lcNone.
struct TLookupCase {
  const char* name;
  std::string key;
  bool ruleUsed;
  int index;
  bool ask;
  int choice;
  std::string result;
};

// Google Test prints a failing parameter through this overload, so a failure shows the case's name
// instead of a dump of its bytes.
void PrintTo(const TLookupCase& c, std::ostream* out) {
  *out << c.name;
}

class LookupTable : public Lookup, public ::testing::WithParamInterface<TLookupCase> {};

TEST_P(LookupTable, FindsTheEntry) {
  const TLookupCase& c = GetParam();
  // RuleUsed is engine state left by this call, so it is read after the lookup rather than taken
  // from the result.
  const TLookupResult found = engine.LookupWord(c.key);
  EXPECT_EQ(engine.RuleUsed, c.ruleUsed);
  EXPECT_EQ(found.Index, c.index);
  EXPECT_EQ(found.Ask, c.ask);
  EXPECT_EQ(found.Choice, c.choice);
  EXPECT_EQ(found.Result, c.result);
}

// The dictionary entries that end in ? are the ones expected to ask. The result keeps the key's
// own capitals where the entry allows it: "Киносъемка" matches rule 2 "*съёмка" and comes back as
// "Киносъёмка", while "ДВУХРУБЛЕВЫЕ" through rule 1 comes back as "Двухрублёвые".
INSTANTIATE_TEST_SUITE_P(
    Keys, LookupTable,
    ::testing::Values(
        TLookupCase{"AskedWordFormNeverAnswered", "все", false, 1, true, lcNone, "всё"},
        TLookupCase{"UnaskedWordForm", "ЕЩЕ", false, 2, false, lcZuv, "ещё"},
        TLookupCase{"CapitalisedFormForCapital", "АЛЕША", false, 0, false, lcZuv, "Алёша"},
        TLookupCase{"CapitalisedFormNotForSmall", "алеша", true, -1, false, lcYe, ""},
        TLookupCase{"CapitalisedStemFirstLetterKept", "ЛЕВИН", true, 3, true, lcNone, "Лёвин"},
        TLookupCase{"CapitalisedStemNotForSmall", "левин", true, -1, false, lcYe, ""},
        TLookupCase{"SmallStemThroughLowerForm", "ПОЛЕТ", true, 0, true, lcNone, "полёт"},
        TLookupCase{"StartRuleOnlyAtTheStart", "вылет", true, -1, false, lcYe, ""},
        TLookupCase{"EndRuleWithinLongerKey", "Киносъемка", true, 2, false, lcZuv, "Киносъёмка"},
        TLookupCase{"EndRuleOnTheWholeKey", "съемка", true, 2, false, lcZuv, "съёмка"},
        TLookupCase{"EndRuleNotInTheMiddle", "съемками", true, -1, false, lcYe, ""},
        TLookupCase{"BothMarkersAnywhere", "ДВУХРУБЛЕВЫЕ", true, 1, false, lcZuv, "Двухрублёвые"},
        // Only the first occurrence of the stem is examined.
        TLookupCase{"OnlyTheFirstOccurrence", "съемкасъемка", true, -1, false, lcYe, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A remembered answer in WordAnswer only presets the choice and the user is still asked. A
// WordAlways entry for the same word form both sets the choice and stops the question.
TEST_F(Lookup, AlwaysChoiceAndRememberedAnswer) {
  dic.WordAnswer.SetItem(1, lcYe);
  TLookupResult found = engine.LookupWord("все");
  EXPECT_TRUE(found.Ask);
  EXPECT_EQ(found.Choice, lcYe);
  dic.WordAlways.SetItem(1, lcZuv);
  found = engine.LookupWord("все");
  EXPECT_FALSE(found.Ask);
  EXPECT_EQ(found.Choice, lcZuv);
}

// A combination verdict outranks even a WordAlways choice. Each lookup it decides adds to
// CombiDecisionCount and to the use count of combination CombiIndex.
TEST_F(Lookup, CombinationVerdictOverridesAndIsCounted) {
  AddCombinations({"всё-таки", "о чём"});
  engine.CombiVerdict = lcYe;
  engine.CombiIndex = 1;
  dic.WordAlways.SetItem(1, lcZuv);
  TLookupResult found = engine.LookupWord("все");
  EXPECT_FALSE(found.Ask);
  EXPECT_EQ(found.Choice, lcYe);
  EXPECT_EQ(engine.CombiDecisionCount, 1);
  EXPECT_EQ(combi.UseCounts[1], 1);
  // Rules too.
  found = engine.LookupWord("полет");
  EXPECT_EQ(found.Choice, lcYe);
  EXPECT_FALSE(found.Ask);
  EXPECT_EQ(engine.CombiDecisionCount, 2);
  // A word nothing knows ignores the verdict, and nothing is counted.
  engine.CombiVerdict = lcZuv;
  // For an unknown word the verdict lcZuv is not applied: the choice stays lcYe.
  found = engine.LookupWord("дед");
  EXPECT_EQ(found.Index, -1);
  EXPECT_EQ(found.Choice, lcYe);
  EXPECT_TRUE(engine.RuleUsed);
  EXPECT_EQ(engine.CombiDecisionCount, 2);
  // The second counted lookup (полет) brought this use count to 2, and the unknown word added
  // nothing.
  EXPECT_EQ(combi.UseCounts[1], 2);
}

}  // namespace
}  // namespace zuv
