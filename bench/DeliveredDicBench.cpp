// The hot path of a pass with the delivered dictionary: the dictionary order, the word-form
// search (binary and through the pass's index), the rule search, a whole pass over a
// generated text, and beside it the plain baseline of splitting the same text into words
// with one hash lookup per word, so that the pass can be read as a ratio to it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "bench/BenchSupport.h"
#include "bench/tool/BenchText.h"
#include "core/DicLoader.h"
#include "core/Engine.h"
#include "core/EngineOptions.h"
#include "core/Letters.h"
#include "core/MemoryPane.h"
#include "core/RuleIndex.h"
#include "core/RuleMatch.h"
#include "core/TestData.h"
#include "core/WordFormIndex.h"

namespace zuv {
namespace {

constexpr size_t kTextBytes = 2'000'000;
constexpr uint64_t kTextSeed = 2;

// Null when the delivered dictionary is missing.
const TDic* DeliveredDic() {
  static const TDic* dic = []() -> const TDic* {
    std::string file = std::string(ZUV_DATA_DIR) + "/zuv.dat";
    if (!std::filesystem::exists(file)) return nullptr;
    static TDic loaded;
    TSilentHost host;
    ReadDic(loaded, file, host);
    return loaded.WordFormCount() > 0 ? &loaded : nullptr;
  }();
  return dic;
}

// The generated text with ё written as е, as a pass gets it.
const std::string& BenchText() {
  static const std::string text =
      ZuvToYe(GenerateTruthText(*DeliveredDic(), kTextBytes, kTextSeed));
  return text;
}

// Calls f with each run of Russian letters of the text.
template <typename F>
void ForEachWord(std::string_view text, F f) {
  for (size_t i = 0; i < text.size();) {
    size_t j = i;
    while (j < text.size() && IsRussianLetter(static_cast<unsigned char>(text[j])))
      ++j;
    if (j > i) {
      f(text.substr(i, j - i));
      i = j;
    } else {
      ++i;
    }
  }
}

// The text's words with е, as the lookup receives them.
const std::vector<std::string>& CandidateKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> out;
    ForEachWord(BenchText(), [&](std::string_view word) {
      if (HasYeOrZuv(word)) out.emplace_back(word);
    });
    return out;
  }();
  return keys;
}

bool NeedDic(benchmark::State& state) {
  if (DeliveredDic()) return true;
  state.SkipWithError("data/zuv.dat is missing");
  return false;
}

void BM_CompareWords(benchmark::State& state) {
  if (!NeedDic(state)) return;
  const TStringVector& keys = DeliveredDic()->YeWords;
  size_t i = 0;
  for (auto _ : state) {
    // Neighbours share their beginnings, as the keys a binary search meets near its goal.
    benchmark::DoNotOptimize(CompareWords(keys[i], keys[i + 1]));
    i = i + 2 < keys.size() ? i + 1 : 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CompareWords);

void BM_FindWordFormBinary(benchmark::State& state) {
  if (!NeedDic(state)) return;
  const TStringVector& list = DeliveredDic()->YeWords;
  const std::vector<std::string>& keys = CandidateKeys();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindWordForm(list, keys[i]));
    i = i + 1 < keys.size() ? i + 1 : 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindWordFormBinary);

void BM_FindWordFormIndexed(benchmark::State& state) {
  if (!NeedDic(state)) return;
  TWordFormIndex index;
  index.Sync(DeliveredDic()->YeWords);
  const std::vector<std::string>& keys = CandidateKeys();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(index.FindWordForm(keys[i]));
    i = i + 1 < keys.size() ? i + 1 : 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindWordFormIndexed);

// Building the index, once per dictionary (the first pass after a load pays it).
void BM_WordFormIndexBuild(benchmark::State& state) {
  if (!NeedDic(state)) return;
  for (auto _ : state) {
    TWordFormIndex index;
    index.Sync(DeliveredDic()->YeWords);
    benchmark::DoNotOptimize(index.FindSorted("еж"));
  }
}
BENCHMARK(BM_WordFormIndexBuild)->Unit(benchmark::kMillisecond);

// Rules of the built-in test dictionary, then end rules made of the delivered forms' endings
// from their ё on, up to the count asked for: the rule search is linear in the rules.
TDic RuleDic(int count) {
  TDic dic;
  TSilentHost host;
  std::string name;
  ReadTestingDic(dic, name, host);
  const TStringVector& words = DeliveredDic()->ZuvWords;
  const size_t step = words.size() / static_cast<size_t>(count) + 1;
  for (size_t i = 0; dic.RuleCount() < count && i < words.size(); i += step) {
    const size_t zuv = words[i].find("ё");
    if (zuv != std::string::npos) dic.AddRule("*", words[i].substr(zuv), "", 0);
  }
  return dic;
}

void BM_MatchRule(benchmark::State& state) {
  if (!NeedDic(state)) return;
  const TDic dic = RuleDic(static_cast<int>(state.range(0)));
  const std::vector<std::string>& keys = CandidateKeys();
  std::string result;
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        MatchRule(dic.RuleBodies, dic.RulePrefix, dic.RuleSuffix, keys[i], result));
    i = i + 1 < keys.size() ? i + 1 : 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["rules"] = dic.RuleCount();
}
BENCHMARK(BM_MatchRule)->Arg(4)->Arg(100);

// The delivered dictionary's own rules, as the engine searches them: the index's quick test,
// then the search where the test lets a rule be near; the same keys as above.
void BM_MatchRuleIndexDeliveredDic(benchmark::State& state) {
  if (!NeedDic(state)) return;
  const TDic& dic = *DeliveredDic();
  TRuleIndex index;
  index.Sync(dic.RuleBodies, dic.RulePrefix, dic.RuleSuffix);
  const std::vector<std::string>& keys = CandidateKeys();
  std::string result;
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(index.MayFit(keys[i]) ? index.Match(keys[i], result) : -1);
    i = i + 1 < keys.size() ? i + 1 : 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["rules"] = dic.RuleCount();
}
BENCHMARK(BM_MatchRuleIndexDeliveredDic);

// One pass as zuv-bench restore makes it: marking and fast scrolling on, no questions.
void BM_PassDeliveredDic(benchmark::State& state) {
  if (!NeedDic(state)) return;
  EngineOptions = TEngineOptions{};
  EngineOptions.FastScroll1 = true;
  EngineOptions.NoVarOnly1 = true;
  TDic dic = *DeliveredDic();
  TCombiWordsDic combi;
  TSilentHost host;
  TMemoryPane pane;
  TZuvEngine engine(pane, host, dic, combi);
  const std::string& text = BenchText();
  for (auto _ : state) {
    state.PauseTiming();
    pane.SetText(text);
    state.ResumeTiming();
    engine.ScanText(0, 1);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  EngineOptions = TEngineOptions{};
}
BENCHMARK(BM_PassDeliveredDic)->Unit(benchmark::kMillisecond);

// The baseline: the same text split into words of Russian letters, one hash lookup each.
void BM_BaselineSplitAndHash(benchmark::State& state) {
  if (!NeedDic(state)) return;
  const std::unordered_set<std::string_view> keys(DeliveredDic()->YeWords.begin(),
                                                  DeliveredDic()->YeWords.end());
  const std::string& text = BenchText();
  for (auto _ : state) {
    int found = 0;
    ForEachWord(text, [&](std::string_view word) { found += keys.count(word) > 0; });
    benchmark::DoNotOptimize(found);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_BaselineSplitAndHash)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zuv
