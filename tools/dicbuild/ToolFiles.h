// The command line and the files of the data builders: "--option FILE" pairs, every option
// given once; the input files are read whole, the output file written whole.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace zuv::dicbuild {

struct TToolFiles {
  std::map<std::string, std::string> Names;  // option -> file name
  std::map<std::string, std::string> Texts;  // option -> bytes of the file, inputs only
};

// False with a message (the usage line, made of tool and options) for an unknown or missing
// option, or an input file that cannot be read. outputOptions name the files not read.
bool ReadToolFiles(const std::string& tool, int argc, char** argv,
                   const std::vector<std::string>& options,
                   const std::vector<std::string>& outputOptions, TToolFiles& files,
                   std::string& error);

bool WriteToolFile(const std::string& name, const std::string& bytes);

}  // namespace zuv::dicbuild
