// The words "Сбор новых Ё" hands to the dictionary editor's word window for a text: the
// collecting pass of the engine, run over it with a main dictionary.
#pragma once

#include <string>
#include <vector>

namespace zuv::morphcheck {

// Each word once, in the order the pass met it; text in the pane's form (CR LF breaks).
// False when the dictionary file holds nothing.
bool CollectNewWords(const std::string& text, const std::string& dicFile,
                     std::vector<std::string>& words);

}  // namespace zuv::morphcheck
