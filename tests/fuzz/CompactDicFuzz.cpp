// Any dictionary file read by zuvmini: loading ends without a crash; the word lists and the
// rule lists stay parallel, every key is its word with ё read as е, and each finding is a
// line of the file (lower-cased) or empty.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "compact/CompactDic.h"
#include "core/Letters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zuvmini;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TCompactDic dic;
  const TLoadFindings findings = AddWordLists(dic, bytes);
  const size_t words = dic.YeWords.size();
  if (dic.ZuvWords.size() != words || static_cast<size_t>(dic.WordAsk.Count()) != words ||
      static_cast<size_t>(dic.WordAnswer.Count()) != words)
    std::abort();
  const size_t rules = dic.RuleBodies.size();
  if (dic.RulePrefix.size() != rules || dic.RuleSuffix.size() != rules ||
      static_cast<size_t>(dic.RuleAsk.Count()) != rules ||
      static_cast<size_t>(dic.RuleAnswer.Count()) != rules)
    std::abort();
  for (size_t i = 0; i < words; ++i)
    if (dic.YeWords[i] != zuv::ZuvToYe(dic.ZuvWords[i])) std::abort();
  const std::string lower = zuv::LowerCaseWord(bytes);
  for (const std::string* found : {&findings.OrderWord, &findings.BadLine, &findings.NoZuvWord})
    if (!found->empty() && lower.find(*found) == std::string::npos) std::abort();
  return 0;
}
