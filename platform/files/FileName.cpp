#include "platform/files/FileName.h"

#include <dirent.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <climits>

#include "platform/files/Cp1251.h"

namespace zuv {
namespace {

constexpr char kEscape = '\x98';
constexpr char kHexDigits[] = "0123456789ABCDEF";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The raw byte an escape at text[i] stands for, or -1 when there is none.
int EscapedByte(std::string_view text, size_t i) {
  if (text[i] != kEscape || i + 2 >= text.size()) return -1;
  const int high = HexValue(text[i + 1]);
  const int low = HexValue(text[i + 2]);
  return high < 0 || low < 0 ? -1 : high * 16 + low;
}

bool IsContinuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence at bytes[i] of a character that Windows-1251 may hold
// (two or three bytes, nothing overlong, no surrogate) and its code; 0 for anything else.
size_t Utf8At(std::string_view bytes, size_t i, char16_t& code) {
  const auto at = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
  const unsigned char b = at(i);
  if (b >= 0xC2 && b <= 0xDF && i + 1 < bytes.size() && IsContinuation(at(i + 1))) {
    code = static_cast<char16_t>(((b & 0x1F) << 6) | (at(i + 1) & 0x3F));
    return 2;
  }
  if (b >= 0xE0 && b <= 0xEF && i + 2 < bytes.size() && IsContinuation(at(i + 1)) &&
      IsContinuation(at(i + 2))) {
    code =
        static_cast<char16_t>(((b & 0x0F) << 12) | ((at(i + 1) & 0x3F) << 6) | (at(i + 2) & 0x3F));
    return code >= 0x800 && (code < 0xD800 || code > 0xDFFF) ? 3 : 0;
  }
  return 0;
}

// The byte of a character of the code page; false for one it lacks, and for U+0098, whose
// byte is the escape.
bool Cp1251Byte(char16_t code, char& byte) {
  byte = UnicodeToCp1251(code);
  return code != 0x98 && Cp1251ToUnicode(static_cast<unsigned char>(byte)) == code;
}

void AppendEscaped(std::string& out, unsigned char b) {
  out += kEscape;
  out += kHexDigits[b >> 4];
  out += kHexDigits[b & 0x0F];
}

void AppendUtf8(std::string& out, char16_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// How many entries of the folder Qt shows as this name; the file system's name of the one
// when there is exactly one.
int EntriesShownAs(const std::string& folder, const QString& shown, std::string& entryName) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  int found = 0;
  std::string last;
  while (const dirent* entry = ::readdir(dir)) {
    if (QFile::decodeName(entry->d_name) != shown) continue;
    last = entry->d_name;
    ++found;
  }
  ::closedir(dir);
  if (found == 1) entryName = last;
  return found;
}

// Appends to osName (the file system's bytes of the name's beginning, before `start`) the
// parts of Qt's name from `start` on. A part that Qt could not decode (it holds U+FFFD) is
// the one entry of its folder that Qt shows so; one that no entry shows so is a new name as
// it stands. False when a part shows as several entries: it is then taken as it stands.
bool AppendPartsOnDisk(QStringView name, qsizetype start, std::string& osName) {
  bool known = true;
  while (start <= name.size()) {
    qsizetype end = name.indexOf(u'/', start);
    if (end < 0) end = name.size();
    const QString part = name.mid(start, end - start).toString();
    const std::string folder = start == 0 ? "." : osName.empty() ? "/" : osName;
    if (start > 0) osName += '/';
    std::string entryName = QFile::encodeName(part).toStdString();
    if (part.contains(QChar::ReplacementCharacter) && EntriesShownAs(folder, part, entryName) > 1)
      known = false;
    osName += entryName;
    start = end + 1;
  }
  return known;
}

}  // namespace

std::string OsFileName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    const int raw = EscapedByte(name, i);
    if (raw >= 0) {
      out += static_cast<char>(raw);
      i += 2;
    } else {
      AppendUtf8(out, Cp1251ToUnicode(static_cast<unsigned char>(name[i])));
    }
  }
  return out;
}

std::string FileNameFromOs(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80 && b != '\r' && b != '\n') {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    char16_t code = 0;
    char byte = 0;
    const size_t length = Utf8At(bytes, i, code);
    if (length > 0 && Cp1251Byte(code, byte)) {
      out += byte;
      i += length;
      continue;
    }
    // A character the code page lacks, byte by byte; a byte that is no UTF-8, or a line break
    // (it would end a line of a settings file), alone.
    const size_t end = i + (length > 0 ? length : 1);
    for (; i < end; ++i)
      AppendEscaped(out, static_cast<unsigned char>(bytes[i]));
  }
  return out;
}

std::string FileNameFromQString(QStringView name) {
  std::string carried;
  FileNameOnDisk(name, {}, carried);
  return carried;
}

bool FileNameOnDisk(QStringView shown, const std::vector<std::string>& given, std::string& name) {
  std::string osName;
  qsizetype start = 0;
  for (const std::string& known : given) {
    const QString knownShown = ToQStringWithNames(known);
    if (knownShown.isEmpty() || knownShown.size() < start) continue;
    if (shown == knownShown) {
      name = known;
      return true;
    }
    if (shown.startsWith(knownShown) && shown.size() > knownShown.size() &&
        shown[knownShown.size()] == u'/') {
      osName = OsFileName(known);
      start = knownShown.size() + 1;
    }
  }
  const bool told = AppendPartsOnDisk(shown, start, osName);
  name = FileNameFromOs(osName);
  return told;
}

std::string FileNameFromUrl(const QUrl& url) {
  if (!url.isLocalFile()) return {};
  const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
  return FileNameFromOs(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

QString ToQStringWithNames(std::string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  QByteArray raw;
  for (size_t i = 0; i < text.size(); ++i) {
    const int b = EscapedByte(text, i);
    if (b >= 0) {
      raw += static_cast<char>(b);
      i += 2;
      continue;
    }
    if (!raw.isEmpty()) {
      out += QString::fromUtf8(raw);
      raw.clear();
    }
    out += QChar(Cp1251ToUnicode(static_cast<unsigned char>(text[i])));
  }
  if (!raw.isEmpty()) out += QString::fromUtf8(raw);
  return out;
}

std::vector<std::string> CommandLineParams(int argc, const char* const* argv) {
  std::vector<std::string> params;
  for (int i = 1; i < argc; ++i)
    params.push_back(FileNameFromOs(argv[i]));
  return params;
}

std::string CurrentFolder() {
  char buffer[PATH_MAX];
  if (::getcwd(buffer, sizeof buffer)) return FileNameFromOs(buffer);
  return FileNameFromQString(QDir::currentPath());
}

std::string ProgramFolder() {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return FileNameFromQString(QCoreApplication::applicationDirPath());
  std::string exe(buffer, static_cast<size_t>(n));
  const size_t slash = exe.rfind('/');
  if (slash == std::string::npos)
    return FileNameFromQString(QCoreApplication::applicationDirPath());
  exe.resize(slash == 0 ? 1 : slash);
  return FileNameFromOs(exe);
}

bool SetCurrentFolder(const std::string& folder) {
  return ::chdir(OsFileName(folder).c_str()) == 0;
}

}  // namespace zuv
