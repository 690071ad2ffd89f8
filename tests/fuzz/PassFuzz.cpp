// Any text, through a whole restoration pass with the delivered dictionaries: plain or in
// FictionBook mode, with or without the combinations, the ё check, fast scroll and every
// question asked, answered in turn е, ё, always е, always ё. The pass ends without a crash;
// it only ever writes ё for е or е for ё, letter for letter and in the same case, so the
// text keeps its length and every other character. The first byte of the input holds the
// options (bit 0 FictionBook, 1 combinations, 2 the ё check, 3 fast scroll, 4 always ask),
// the rest is the text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/CombiDicLoader.h"
#include "core/DicLoader.h"
#include "core/Engine.h"
#include "core/EngineOptions.h"
#include "core/MemoryPane.h"
#include "core/MyLists.h"
#include "core/Settings.h"
#include "core/SilentHost.h"

namespace {

using namespace zuv;

class TAnsweringHost : public TSilentHost {
 public:
  int AskUser(const TQuestion&) override {
    static constexpr int kAnswers[] = {arYe, arZuv, arYeAll, arZuvAll};
    return kAnswers[questions++ % 4];
  }
  int questions = 0;
};

// The delivered dictionaries as loaded, and the engine's own copies, which the answers
// change. The engine is kept from input to input: its indexes of the dictionaries would take
// longer to build than most passes take.
struct TDelivered {
  TDic loaded;
  TCombiWordsDic loadedCombi;
  TDic dic;
  TCombiWordsDic combi;
  TMemoryPane pane;
  TAnsweringHost host;
  TZuvEngine engine{pane, host, dic, combi};

  TDelivered() {
    TSilentHost silent;
    std::string dicFile = ZUV_DATA_DIR "/zuv.dat";
    std::string combiFile = ZUV_DATA_DIR "/combi.dat";
    ReadDic(loaded, dicFile, silent);
    ReadCombiDic(loadedCombi, combiFile, silent);
    if (silent.errors != 0 || loaded.WordFormCount() == 0 || loadedCombi.Count() == 0) std::abort();
    dic = loaded;
    combi = loadedCombi;
  }

  // Each input starts from the dictionaries as loaded: answers and counters back at 0.
  void Reset() {
    dic.WordAsk = loaded.WordAsk;
    dic.WordAnswer = loaded.WordAnswer;
    dic.WordAlways = loaded.WordAlways;
    dic.RuleAsk = loaded.RuleAsk;
    dic.RuleAnswer = loaded.RuleAnswer;
    dic.WordWasNotSo = loaded.WordWasNotSo;
    dic.WordWasSo = loaded.WordWasSo;
    dic.WordSoDelta = loaded.WordSoDelta;
    dic.RuleWasNotSo = loaded.RuleWasNotSo;
    dic.RuleWasSo = loaded.RuleWasSo;
    dic.RuleSoDelta = loaded.RuleSoDelta;
    combi.UseCounts = loadedCombi.UseCounts;
    host.questions = 0;
  }
};

// The letter with ё read as е; a pass may exchange only е and ё, Е and Ё.
unsigned char YeOf(unsigned char c) {
  return c == 0xB8 ? 0xE5 : c == 0xA8 ? 0xC5 : c;
}

bool SameButZuv(unsigned char before, unsigned char after) {
  return before == after ||
         (YeOf(before) == YeOf(after) && (YeOf(before) == 0xE5 || YeOf(before) == 0xC5));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  WordBufferSize = kDefaultWordsBufferLength + 1;
  CombiLog = false;
  static TDelivered delivered;
  const unsigned options = data[0];
  EngineOptions = TEngineOptions{};
  EngineOptions.FBFormat1 = options & 1;
  EngineOptions.CombiWords1 = options & 2;
  EngineOptions.CheckZuv1 = options & 4;
  EngineOptions.FastScroll1 = options & 8;
  EngineOptions.AlwaysAsk1 = options & 16;

  delivered.Reset();
  TMemoryPane& pane = delivered.pane;
  pane.SetText(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  const std::string before = pane.Text();
  delivered.engine.ScanText(0, 1);
  const std::string after = pane.Text();
  if (after.size() != before.size()) std::abort();
  for (size_t i = 0; i < before.size(); ++i)
    if (!SameButZuv(static_cast<unsigned char>(before[i]), static_cast<unsigned char>(after[i])))
      std::abort();
  return 0;
}
