// The text of a settings file, read and changed as the Windows private-profile functions do:
// "[section]" lines head sections, "key=value" lines hold values, section and key names are
// compared without regard to letter case, the first section and the first key of a name
// count, and every other line (comments, blank and unknown lines) is kept as it stands.
// Windows-1251 bytes; written with CR LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuv {

class TIniText {
 public:
  explicit TIniText(std::string_view bytes = {});

  // The value as the profile functions return it: blanks around it dropped, one pair of
  // enclosing quotes removed. Empty when the key is absent.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  // Writes a value so that Value reads it back unchanged (quoted when blanks or quotes at
  // its ends would otherwise be lost); a line break in it becomes a blank.
  void SetValue(std::string_view section, std::string_view key, std::string_view value);
  // Both return false when there was nothing to delete.
  bool DeleteKey(std::string_view section, std::string_view key);
  bool EraseSection(std::string_view section);

  std::vector<std::string> Sections() const;
  std::vector<std::string> Keys(std::string_view section) const;

  std::string Bytes() const;

 private:
  struct TRange {
    size_t Header;  // line of "[section]"
    size_t End;     // the next section's header, or the line count
  };
  std::optional<TRange> FindSection(std::string_view section, size_t from = 0) const;

  std::vector<std::string> lines_;
};

}  // namespace zuv
