// A restoration pass over generated texts of growing size with a dictionary of 100,000
// word forms, with and without the word window, to see that the cost grows with the text
// and no faster.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "core/DicLines.h"
#include "core/Engine.h"
#include "core/EngineOptions.h"
#include "core/Letters.h"
#include "core/MemoryPane.h"

namespace zuv {
namespace {

constexpr int kDicForms = 100000;
constexpr int kWordsPerLine = 12;

// Answers every question with ё at once.
class TAnsweringHost : public TSilentHost {
 public:
  int questions = 0;
  int AskUser(const TQuestion&) override {
    ++questions;
    return arZuv;
  }
};

const TDic& BenchDic() {
  static const TDic dic = [] {
    TDic d;
    d.Reserve(kDicForms, 0);
    for (const std::string& line : GeneratedWords(kDicForms)) {
      TWordLine word = ParseWordLine(line);
      d.AddWordForm(std::move(word.Key), std::move(word.Word), word.Ask);
    }
    return d;
  }();
  return dic;
}

// One word in three is a dictionary form written with е; the others are words with and
// without е that no entry knows, and a combination now and then.
std::string BenchText(int words) {
  const TDic& dic = BenchDic();
  static const char* const kOthers[] = {"дом", "лето", "о", "чем", "на", "берегу", "реки"};
  std::string text;
  text.reserve(static_cast<size_t>(words) * 8);
  for (int i = 0; i < words; ++i) {
    if (i % 3 == 0)
      text += dic.YeWords[(i * 7919) % dic.WordFormCount()];
    else
      text += kOthers[i % 7];
    text += (i + 1) % kWordsPerLine == 0 ? "\r\n" : i % 5 == 0 ? ", " : " ";
  }
  return text;
}

void RunPass(benchmark::State& state, bool combiWords) {
  EngineOptions = TEngineOptions{};
  EngineOptions.FastScroll1 = true;
  EngineOptions.CombiWords1 = combiWords;
  TDic dic = BenchDic();
  TCombiWordsDic combi;
  TAnsweringHost host;
  AddCombiEntry(combi, "о чём", host);
  const std::string text = BenchText(static_cast<int>(state.range(0)));
  TMemoryPane pane;
  TZuvEngine engine(pane, host, dic, combi);
  for (auto _ : state) {
    state.PauseTiming();
    pane.SetText(text);
    state.ResumeTiming();
    engine.ScanText(0, 1);
  }
  state.SetComplexityN(state.range(0));
  // Per pass: the counts run on over the iterations.
  state.counters["letters"] =
      benchmark::Counter(engine.NewZuvCount, benchmark::Counter::kAvgIterations);
  state.counters["questions"] =
      benchmark::Counter(host.questions, benchmark::Counter::kAvgIterations);
  EngineOptions = TEngineOptions{};
}

// Texts of 125,000 to a million words.
void PassSizes(benchmark::internal::Benchmark* bench) {
  for (int words = 125000; words <= 1000000; words *= 2)
    bench->Arg(words);
  bench->Unit(benchmark::kMillisecond)->Complexity();
}

void BM_PassWithoutWindow(benchmark::State& state) {
  RunPass(state, false);
}
BENCHMARK(BM_PassWithoutWindow)->Apply(PassSizes);

void BM_PassWithWordWindow(benchmark::State& state) {
  RunPass(state, true);
}
BENCHMARK(BM_PassWithWordWindow)->Apply(PassSizes);

}  // namespace
}  // namespace zuv
