// Loading the main and the combination dictionary: the delivered file and generated files
// of growing size, to see that the cost grows with the file and no faster.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/BenchSupport.h"
#include "core/CombiDicLoader.h"
#include "core/DicLoader.h"

namespace zuv {
namespace {

std::string WriteTempFile(const std::string& name, const std::vector<std::string>& lines) {
  const auto path = std::filesystem::temp_directory_path() / (std::to_string(getpid()) + name);
  std::ofstream out(path, std::ios::binary);
  for (const std::string& line : lines)
    out << line << "\r\n";
  return path.string();
}

void BM_ReadDeliveredDic(benchmark::State& state) {
  const std::string delivered = std::string(ZUV_DATA_DIR) + "/zuv.dat";
  if (!std::filesystem::exists(delivered)) {
    state.SkipWithError("data/zuv.dat is missing");
    return;
  }
  TDic dic;
  TSilentHost host;
  for (auto _ : state) {
    std::string file = delivered;
    ReadDic(dic, file, host);
  }
  state.counters["forms"] = dic.WordFormCount();
  state.counters["errors"] = host.errors;
}
BENCHMARK(BM_ReadDeliveredDic)->Unit(benchmark::kMillisecond);

// Loads the file at path with loader as often as the benchmark asks, then removes it.
template <typename Dictionary, typename Loader>
void LoadRepeatedly(benchmark::State& state, const std::string& path, Loader loader) {
  Dictionary dic;
  TSilentHost host;
  for (auto _ : state) {
    std::string file = path;
    loader(dic, file, host);
  }
  state.SetComplexityN(state.range(0));
  state.counters["errors"] = host.errors;
  std::filesystem::remove(path);
}

void BM_ReadGeneratedDic(benchmark::State& state) {
  const std::string path = WriteTempFile("zuv-bench.dat", GeneratedWords(state.range(0)));
  LoadRepeatedly<TDic>(state, path, ReadDic);
}
BENCHMARK(BM_ReadGeneratedDic)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_ReadGeneratedCombiDic(benchmark::State& state) {
  std::vector<std::string> lines = GeneratedWords(state.range(0));
  for (std::string& line : lines)
    line = "о " + line;
  const std::string path = WriteTempFile("zuv-bench-combi.dat", lines);
  LoadRepeatedly<TCombiWordsDic>(state, path, ReadCombiDic);
}
BENCHMARK(BM_ReadGeneratedCombiDic)
    ->Arg(25000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace zuv
