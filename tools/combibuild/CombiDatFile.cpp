#include "tools/combibuild/CombiDatFile.h"

#include <algorithm>

#include "core/DicOrder.h"
#include "core/Letters.h"
#include "tools/dicbuild/ZuvDatFile.h"

namespace zuv::combibuild {

bool FormatCombiDat(std::string_view header, std::vector<std::string> phrases, std::string& bytes,
                    std::string& error) {
  bytes.clear();
  error.clear();
  if (!dicbuild::AppendCommentHeader(header, bytes, error)) return false;
  // The loader wants the keys ascending in the dictionary's order; the bytes decide between
  // keys it calls equal, so that the same list always gives the same file.
  std::sort(phrases.begin(), phrases.end(), [](const std::string& a, const std::string& b) {
    const int c = CompareWords(ZuvToYe(a), ZuvToYe(b));
    return c != 0 ? c < 0 : a < b;
  });
  for (const std::string& phrase : phrases)
    bytes.append(phrase).append("\r\n");
  return true;
}

}  // namespace zuv::combibuild
