/*
 * Starts the word window's size at the default buffer length plus one: 3 + 1 = 4 words.
 */
#include "core/MyLists.h"

namespace zuv {

int WordBufferSize = kDefaultWordsBufferLength + 1;

}  // namespace zuv
