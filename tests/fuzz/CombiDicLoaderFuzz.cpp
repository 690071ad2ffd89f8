// Any combination dictionary file, through the program's loader with all its checks and
// messages: loading ends without a crash; every line that is no comment, no bare word and
// not too long becomes one entry, in file order, with its word count, ё-mask and key; a
// message is shown for each of the first few refused or misplaced lines and one for the rest
// (none of them for a UTF-8 file), once for the bare words and once for a UTF-8 file, and the
// status line comes back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/CombiDicLoader.h"
#include "core/DicLines.h"
#include "core/Letters.h"
#include "core/LineBreaks.h"
#include "core/MyLists.h"
#include "core/Utf8Text.h"
#include "tests/core/RecordingHost.h"
#include "tests/fuzz/LoaderFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zuv;
  static const TLoaderFile file("combi.dat");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string& path = file.Write(bytes);
  std::string name = path;
  TRecordingHost host;
  TCombiWordsDic dic;
  ReadCombiDic(dic, name, host);

  // What the loader should have done, line by line.
  std::vector<std::string_view> loaded;
  size_t refused = 0, misplaced = 0;
  bool bareWord = false;
  std::string lastKey;
  ForEachLine(bytes, [&](std::string_view line) {
    if (IsCommentLine(line)) return;
    if (IsRussianWord(line)) {
      bareWord = true;
      return;
    }
    if (AnalyzeCombiWords(line).WordCount > WordBufferSize - 1) {
      ++refused;
      return;
    }
    std::string key = ZuvToYe(line);
    if (!loaded.empty() && CompareWords(key, lastKey) < 0) ++misplaced;
    loaded.push_back(line);
    lastKey = std::move(key);
  });
  const int count = static_cast<int>(loaded.size());
  if (name != path || dic.Count() != count || static_cast<int>(dic.ZuvTexts.size()) != count ||
      dic.WordCounts.Count() != count || dic.ZuvMasks.Count() != count ||
      dic.UseCounts.Count() != count)
    std::abort();
  for (int i = 0; i < count; ++i) {
    const TCombiWordsInfo info = AnalyzeCombiWords(loaded[i]);
    if (dic.ZuvTexts[i] != loaded[i] || dic.YeTexts[i] != ZuvToYe(loaded[i]) ||
        dic.WordCounts[i] != info.WordCount || dic.ZuvMasks[i] != info.ZuvMask ||
        dic.UseCounts[i] != 0)
      std::abort();
  }
  // A UTF-8 file gets its warning first, and no message per line.
  const bool utf8 = IsNonAsciiUtf8(bytes);
  const size_t bad = utf8 ? 0 : refused + misplaced;
  const size_t lineBoxes = bad <= kCombiLineBoxes ? bad : kCombiLineBoxes + 1;
  if (host.Errors.size() != (utf8 ? 1 : 0) + lineBoxes + (bareWord ? 1 : 0) || host.Calls.empty() ||
      host.Calls.front().rfind("busy: ", 0) != 0 || host.Calls.back() != "restore")
    std::abort();
  return 0;
}
