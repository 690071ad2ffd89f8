/*
 * Runs the engine's collecting pass over a text and keeps the words it would hand to the word
 * editor. TCollectingHost is a silent host that records each word only once; CollectNewWords loads
 * the dictionary, sets the global EngineOptions for the pass, scans the text in a memory pane and
 * then restores the options.
 */
#include "tools/morphcheck/CollectedWords.h"

#include <unordered_set>

#include "core/CombiDic.h"
#include "core/DicLoader.h"
#include "core/Engine.h"
#include "core/EngineOptions.h"
#include "core/MemoryPane.h"
#include "core/SilentHost.h"

namespace zuv::morphcheck {
namespace {

class TCollectingHost : public TSilentHost {
 public:
  void AddToWordEditor(const std::string& text) override {
    // insert(...).second is true only the first time a word is seen, so Words keeps the first-met
    // order without repeats.
    if (seen_.insert(text).second) Words.push_back(text);
  }

  std::vector<std::string> Words;

 private:
  std::unordered_set<std::string> seen_;
};

}  // namespace

bool CollectNewWords(const std::string& text, const std::string& dicFile,
                     std::vector<std::string>& words) {
  TCollectingHost host;
  TDic dic;
  std::string file = dicFile;
  ReadDic(dic, file, host);
  // False when the file name comes back empty or no dictionary was loaded; the options are not
  // touched yet.
  if (file.empty() || !IsDicLoaded(dic)) return false;
  // As the main window's command sets them for its pass.
  const TEngineOptions kept = EngineOptions;
  EngineOptions.CheckZuv1 = true;
  EngineOptions.CombiWords1 = false;
  EngineOptions.CollectMode = true;
  TMemoryPane pane(text);
  // An empty combination dictionary, matching CombiWords1 being off.
  TCombiWordsDic noCombinations;
  TZuvEngine engine(pane, host, dic, noCombinations);
  engine.ScanText(0, 1);
  EngineOptions = kept;
  words = std::move(host.Words);
  return true;
}

}  // namespace zuv::morphcheck
