// Any input: the reader ends without a crash, a hang or a sanitizer report, and what it read,
// characters and paragraphs, survives our writer and reader unchanged. The pane shows it in
// at most its most fonts, each size at most a tenth smaller.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>
#include <tuple>

#include "platform/pane/ShownFonts.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

namespace {

bool SameCharacters(const zuv::TRichText& a, const zuv::TRichText& b) {
  std::string textA, textB;
  std::vector<const zuv::TCharFormat*> formatA, formatB;
  for (const auto& run : a.Runs) {
    textA += run.Text;
    formatA.insert(formatA.end(), run.Text.size(), &run.Format);
  }
  for (const auto& run : b.Runs) {
    textB += run.Text;
    formatB.insert(formatB.end(), run.Text.size(), &run.Format);
  }
  if (textA != textB) return false;
  for (size_t i = 0; i < formatA.size(); ++i)
    if (!(*formatA[i] == *formatB[i])) return false;
  return true;
}

bool ShownWithinTheMost(const zuv::TRichText& text) {
  const zuv::TShownFonts shown = zuv::TShownFonts::For(text);
  std::set<std::tuple<std::string, int, bool, bool>> fonts;
  for (const auto& run : text.Runs) {
    const zuv::TCharFormat& f = run.Format;
    const int size = shown.Size(f.Size);
    if (f.Size >= 1 && (size > f.Size || size * 1.1 + 1 <= f.Size)) return false;
    fonts.emplace(shown.Name(f.Name), size, f.Bold, f.Italic);
  }
  return fonts.size() <= zuv::TShownFonts::kMostShownFonts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto rich = zuv::ReadRtf(bytes);
  if (!rich) return 0;
  const std::string rtf = zuv::WriteRtf(*rich);
  const auto back = zuv::ReadRtf(rtf);
  if (!back || !SameCharacters(*rich, *back) || rich->Paragraphs != back->Paragraphs ||
      zuv::WriteRtf(*back) != rtf)
    std::abort();
  if (!ShownWithinTheMost(*rich)) std::abort();
  return 0;
}
