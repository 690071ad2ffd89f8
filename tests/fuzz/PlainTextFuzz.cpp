// Any input: the plain-text reader gives CR LF breaks only, loses no line and is stable; the
// UTF-8 check agrees with Qt's strict UTF-8 decoder.
#include <QStringDecoder>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/LineBreaks.h"
#include "core/Utf8Text.h"

namespace {

void CheckLineBreaks(std::string_view bytes) {
  const std::string text = zuv::ToCrLf(bytes);
  for (size_t i = 0; i < text.size(); ++i) {
    const bool breakOk = text[i] == '\r'   ? i + 1 < text.size() && text[i + 1] == '\n'
                         : text[i] == '\n' ? i > 0 && text[i - 1] == '\r'
                                           : true;
    if (!breakOk) std::abort();
  }
  if (zuv::ToCrLf(text) != text || zuv::SplitLines(text) != zuv::SplitLines(bytes)) std::abort();
}

void CheckUtf8(std::string_view bytes) {
  // A stateless decoder keeps no error count, and a stateful one holds back a sequence cut at
  // the end: a closing ASCII byte makes that one an error too.
  QStringDecoder decoder(QStringDecoder::Utf8);
  // decode() converts only when its result becomes a QString.
  QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  text += decoder.decode(QByteArrayView("\n", 1));
  const bool wellFormed = !decoder.hasError();
  const bool beyondAscii = std::any_of(
      bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  if (zuv::IsNonAsciiUtf8(bytes) != (wellFormed && beyondAscii)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckLineBreaks(bytes);
  CheckUtf8(bytes);
  return 0;
}
