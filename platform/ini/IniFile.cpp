/*
 * Each call works on a fresh copy of the whole file: Load reads it into a TIniText, or an empty
 * one when no file is there, and the reads query that copy and then drop it. Every write goes
 * through Update, which clears lastError_, loads, applies one edit and writes the new bytes back.
 * Reads pass no error string, so an unreadable file gives the fallback rather than a message.
 * Writes stop before changing anything when Load fails.
 */
#include "platform/ini/IniFile.h"

#include "platform/files/TextFile.h"
#include "platform/ini/IniText.h"
#include "platform/ini/StrToInt.h"

namespace zuv {

bool TIniFile::Load(TIniText& text, std::string* error) const {
  if (!FileExists(fileName_)) {
    text = TIniText();
    return true;
  }
  std::string bytes;
  if (!ReadWholeFile(fileName_, bytes, error)) return false;
  text = TIniText(bytes);
  return true;
}

bool TIniFile::CheckReadable(std::string& error) const {
  TIniText text;
  return Load(text, &error);
}

// Reads the file, applies the change and writes the file when the change altered it.
template <typename Change>
bool TIniFile::Update(Change change) {
  lastError_.clear();
  TIniText text;
  if (!Load(text, &lastError_)) return false;
  // Taken from the parsed text, not the raw bytes, so a file whose only difference is LF or CR
  // line ends is not rewritten by an edit that changes nothing.
  const std::string before = text.Bytes();
  change(text);
  const std::string after = text.Bytes();
  // An edit that alters nothing, such as deleting an absent key, writes nothing and returns true.
  return after == before || WriteFileAtomically(fileName_, after, &lastError_);
}

std::string TIniFile::ReadString(std::string_view section, std::string_view ident,
                                 std::string_view fallback) const {
  TIniText text;
  if (!Load(text, nullptr)) return std::string(fallback);
  return text.Value(section, ident).value_or(std::string(fallback));
}

int32_t TIniFile::ReadInteger(std::string_view section, std::string_view ident,
                              int32_t fallback) const {
  // An absent key reads as "", which is no integer, so the fallback comes back.
  return StrToIntDef(ReadString(section, ident, ""), fallback);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view ident, bool fallback) const {
  // The fallback goes in as 1 or 0, so a value such as "yes" returns it unchanged: with fallback
  // true, ReadInteger gives 1 and the result is true.
  return ReadInteger(section, ident, fallback ? 1 : 0) != 0;
}

bool TIniFile::WriteString(std::string_view section, std::string_view ident,
                           std::string_view value) {
  return Update([&](TIniText& text) { text.SetValue(section, ident, value); });
}

bool TIniFile::WriteInteger(std::string_view section, std::string_view ident, int32_t value) {
  return WriteString(section, ident, std::to_string(value));
}

bool TIniFile::WriteBool(std::string_view section, std::string_view ident, bool value) {
  return WriteString(section, ident, value ? "1" : "0");
}

bool TIniFile::DeleteKey(std::string_view section, std::string_view ident) {
  return Update([&](TIniText& text) { text.DeleteKey(section, ident); });
}

bool TIniFile::EraseSection(std::string_view section) {
  return Update([&](TIniText& text) { text.EraseSection(section); });
}

bool TIniFile::SectionExists(std::string_view section) const {
  // A header with no keys under it, or a file that cannot be read, counts as no section.
  return !ReadSection(section).empty();
}

bool TIniFile::ValueExists(std::string_view section, std::string_view ident) const {
  TIniText text;
  return Load(text, nullptr) && text.Value(section, ident).has_value();
}

std::vector<std::string> TIniFile::ReadSection(std::string_view section) const {
  TIniText text;
  if (!Load(text, nullptr)) return {};
  return text.Keys(section);
}

std::vector<std::string> TIniFile::ReadSections() const {
  TIniText text;
  if (!Load(text, nullptr)) return {};
  return text.Sections();
}

}  // namespace zuv
