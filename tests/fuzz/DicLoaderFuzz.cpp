// Any main dictionary file, through the program's loader with all its checks and messages:
// loading ends without a crash; every line that is no comment becomes one entry (a rule when
// it holds "*"), the lists stay parallel with their answers and counters at 0, each key is
// its word with ё read as е, at most two messages are shown (three for a UTF-8 file) and the
// status line comes back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/DicLines.h"
#include "core/DicLoader.h"
#include "core/Letters.h"
#include "core/LineBreaks.h"
#include "core/Utf8Text.h"
#include "tests/core/RecordingHost.h"
#include "tests/fuzz/LoaderFile.h"

namespace {

template <typename List>
bool AllZero(const List& list, int count) {
  if (list.Count() != count) return false;
  for (int i = 0; i < count; ++i)
    if (list[i] != 0) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zuv;
  static const TLoaderFile file("zuv.dat");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string& path = file.Write(bytes);
  std::string name = path;
  TRecordingHost host;
  TDic dic;
  dic.AddWordForm("old", "old", 0);
  ReadDic(dic, name, host);

  int words = 0, rules = 0;
  ForEachLine(bytes, [&](std::string_view line) {
    if (IsCommentLine(line)) return;
    ++(IsRuleLine(line) ? rules : words);
  });
  if (name != path || dic.WordFormCount() != words || dic.RuleCount() != rules) std::abort();
  if (static_cast<int>(dic.ZuvWords.size()) != words || dic.WordAsk.Count() != words ||
      !AllZero(dic.WordAnswer, words) || !AllZero(dic.WordAlways, words) ||
      !AllZero(dic.WordWasNotSo, words) || !AllZero(dic.WordWasSo, words) ||
      !AllZero(dic.WordSoDelta, words))
    std::abort();
  if (static_cast<int>(dic.RulePrefix.size()) != rules ||
      static_cast<int>(dic.RuleSuffix.size()) != rules || dic.RuleAsk.Count() != rules ||
      !AllZero(dic.RuleAnswer, rules) || !AllZero(dic.RuleWasNotSo, rules) ||
      !AllZero(dic.RuleWasSo, rules) || !AllZero(dic.RuleSoDelta, rules))
    std::abort();
  for (int i = 0; i < words; ++i)
    if (dic.YeWords[i] != ZuvToYe(dic.ZuvWords[i]) || dic.WordAsk[i] < 0 || dic.WordAsk[i] > 1)
      std::abort();
  for (int i = 0; i < rules; ++i)
    if ((!dic.RulePrefix[i].empty() && dic.RulePrefix[i] != "*") ||
        (!dic.RuleSuffix[i].empty() && dic.RuleSuffix[i] != "*"))
      std::abort();
  // A UTF-8 file gets its warning before the findings.
  const size_t utf8 = IsNonAsciiUtf8(bytes) ? 1 : 0;
  if (host.Errors.size() > 2 + utf8 || host.Calls.empty() ||
      host.Calls.front().rfind("busy: ", 0) != 0 || host.Calls.back() != "restore")
    std::abort();
  return 0;
}
