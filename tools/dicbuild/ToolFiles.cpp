/*
 * Parses the command line as option and file-name pairs, checks that every expected option was
 * given, and reads each input file whole into memory. Options listed as outputs are only named, so
 * their files need not exist yet. WriteToolFile later writes a result to such a name in binary,
 * replacing any old content.
 */
#include "tools/dicbuild/ToolFiles.h"

#include <algorithm>
#include <fstream>

#include "core/DicFile.h"

namespace zuv::dicbuild {

bool ReadToolFiles(const std::string& tool, int argc, char** argv,
                   const std::vector<std::string>& options,
                   const std::vector<std::string>& outputOptions, TToolFiles& files,
                   std::string& error) {
  std::string usage = "usage: " + tool;
  for (const std::string& option : options)
    usage += " " + option + " F";
  // Arguments are taken in pairs from argv[1]; with argc 4, argv[3] has no file after it and the
  // usage line is returned.
  for (int i = 1; i < argc; i += 2) {
    const std::string option = argv[i];
    if (std::find(options.begin(), options.end(), option) == options.end() || i + 1 == argc) {
      error = usage;
      return false;
    }
    // A repeated option keeps its last file name.
    files.Names[option] = argv[i + 1];
  }
  for (const std::string& option : options) {
    if (!files.Names.count(option)) {
      error = "missing " + option + " FILE";
      return false;
    }
    const bool output =
        std::find(outputOptions.begin(), outputOptions.end(), option) != outputOptions.end();
    if (!output && !ReadDicFileBytes(files.Names[option], files.Texts[option])) {
      error = "cannot read " + files.Names[option];
      return false;
    }
  }
  return true;
}

bool WriteToolFile(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  // The result is true only when both the write and the flush succeed; a file that cannot be
  // opened fails the write.
  return out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && out.flush();
}

}  // namespace zuv::dicbuild
