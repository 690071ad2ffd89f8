// The program's word-form rules: morphs.dat, read once at start when it exists and kept for
// the run.
#pragma once

#include <string>
#include <vector>

#include "core/EngineHost.h"
#include "dicedit/MorphoGen.h"

namespace zuv {

// The rule file's name in the program directory.
constexpr const char* kMorphFileName = "morphs.dat";

// Empty until InitMorphoGen has read a rule file.
extern TMorphRules MorphRules;

// The lines of a rule file (CR LF, LF and CR end a line; a last line without an end counts);
// false, with the reason in problem (core/WholeFile.h), when the file cannot be read.
bool LoadMorphFile(const std::string& fileName, std::vector<std::string>& lines,
                   int* problem = nullptr);

// Reads the rule file into MorphRules and says once what is wrong with it, naming the file
// without its folder: that it cannot be read, that it gives no rule, or its first line that
// cannot be a rule (the good rules are kept). False, with the tables left empty, when the
// file cannot be read.
bool InitMorphoGen(const std::string& fileName, TEngineHost& host);

}  // namespace zuv
