// How the process takes memory for big texts.
#pragma once

#include <cstdint>

namespace zuv {

// Blocks of a megabyte and more (a text, the document's arrays) get mappings of their own:
// they grow in place and go back to the system when freed. The C library would otherwise
// raise its threshold after the first big block is freed and put the following ones on the
// heap, where each regrowth leaves a hole that the process keeps: about an eighth more
// memory after a pass over a big text. Called once, at the start of a program.
void KeepLargeBlocksOffTheHeap();

// Throws std::bad_alloc unless the system would give the process that many bytes more now
// (its address-space limit, or what the system may hand out at all): asked for in one block,
// untouched, and given back at once. A step that cannot be undone half-way asks first.
void EnsureMemoryFor(int64_t bytes);

}  // namespace zuv
