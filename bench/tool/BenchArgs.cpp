/*
 * Splits zuv-bench's arguments into a command and a map of option values, checking each option
 * name against an allowed list, and reads bounded whole numbers; commands then query the map
 * through Get.
 */
#include "bench/tool/BenchArgs.h"

#include <algorithm>
#include <charconv>

namespace zuv {

std::string TBenchArgs::Get(const std::string& name, const std::string& fallback) const {
  const auto it = Values.find(name);
  return it == Values.end() ? fallback : it->second;
}

bool ParseBenchArgs(const std::vector<std::string>& args, const std::vector<std::string>& allowed,
                    TBenchArgs& out, std::string& error) {
  // Reset first, so a failed parse keeps no options from an earlier call.
  out = TBenchArgs{};
  if (args.empty()) {
    error = "no command given";
    return false;
  }
  out.Command = args[0];
  // Arguments come in pairs, "--name" then its value; a repeated name keeps the last value.
  for (size_t i = 1; i < args.size(); i += 2) {
    const std::string& option = args[i];
    // A bare "--" gives an empty name and is refused.
    const std::string name = option.rfind("--", 0) == 0 ? option.substr(2) : std::string();
    if (name.empty() || std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
      error = "unknown option " + option;
      return false;
    }
    if (i + 1 >= args.size()) {
      error = "option " + option + " needs a value";
      return false;
    }
    out.Values[name] = args[i + 1];
  }
  return true;
}

bool ParseCount(const std::string& text, long long first, long long last, long long& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be a number: "12x", "" and out-of-range values all fail.
  return ec == std::errc() && ptr == end && value >= first && value <= last;
}

}  // namespace zuv
