// The settings file, with the behaviour of the class library's TIniFile over the Windows
// private-profile functions: every read looks at the file as it is now, every write goes
// to the file at once (through WriteFileAtomically). A missing file reads as empty and is
// created by the first write. A write that fails returns false, leaves the file as it was
// and keeps a message naming the file in LastError().
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

class TIniText;

class TIniFile {
 public:
  explicit TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

  const std::string& FileName() const { return fileName_; }
  const std::string& LastError() const { return lastError_; }
  // False, with a message naming the file, when the file exists but cannot be read: every
  // read then gives its default and no write replaces the file.
  bool CheckReadable(std::string& error) const;

  // The default applies only when the key is absent: a key with an empty value reads "".
  std::string ReadString(std::string_view section, std::string_view ident,
                         std::string_view fallback) const;
  // Decimal, "$" or "0x" hexadecimal; any other value gives the default.
  int32_t ReadInteger(std::string_view section, std::string_view ident, int32_t fallback) const;
  // An integer other than 0 is true; a value that is not an integer gives the default.
  bool ReadBool(std::string_view section, std::string_view ident, bool fallback) const;

  bool WriteString(std::string_view section, std::string_view ident, std::string_view value);
  bool WriteInteger(std::string_view section, std::string_view ident, int32_t value);
  bool WriteBool(std::string_view section, std::string_view ident, bool value);
  bool DeleteKey(std::string_view section, std::string_view ident);
  bool EraseSection(std::string_view section);

  // A section exists when it holds at least one key.
  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view ident) const;
  // Key names of a section, section names of the file, in the order of the file.
  std::vector<std::string> ReadSection(std::string_view section) const;
  std::vector<std::string> ReadSections() const;

 private:
  // False when the file exists but cannot be read: reads then see defaults, and a write
  // must not replace a file whose other content it could not see.
  bool Load(TIniText& text, std::string* error) const;
  template <typename Change>
  bool Update(Change change);

  std::string fileName_;
  std::string lastError_;
};

}  // namespace zuv
