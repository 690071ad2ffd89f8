// The texts that tell the user why a file cannot be read or written, and that a file is
// written in UTF-8: one wording for every reader and writer of the program.
#pragma once

#include <string>

namespace zuv {

// The reason of a failure, an errno value or one of the program's own (core/WholeFile.h).
std::string FileProblemText(int problem);

std::string CannotReadMessage(const std::string& name, int problem);
std::string CannotWriteMessage(const std::string& name, int problem);

// What the file holds, for what its wrong letters mean.
enum class TFileKind { Text, Dictionary, WordFormRules };

// The warning for a file that is UTF-8 (IsNonAsciiUtf8): what the program makes of it and
// the command that converts it.
std::string Utf8FileMessage(const std::string& name, TFileKind kind);

}  // namespace zuv
