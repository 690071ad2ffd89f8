// The command line of zuv-bench: a command, then "--name value" pairs.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace zuv {

struct TBenchArgs {
  std::string Command;
  std::map<std::string, std::string> Values;  // by name, without the leading "--"

  bool Has(const std::string& name) const { return Values.count(name) > 0; }
  std::string Get(const std::string& name, const std::string& fallback = {}) const;
};

// Reads the arguments after the program name; each option must be one of allowed (names
// without "--") and have a value. On failure gives false and a message.
bool ParseBenchArgs(const std::vector<std::string>& args, const std::vector<std::string>& allowed,
                    TBenchArgs& out, std::string& error);

// A whole number from first to last, or false.
bool ParseCount(const std::string& text, long long first, long long last, long long& value);

}  // namespace zuv
