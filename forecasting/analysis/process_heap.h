#pragma once

// The heap of this process as its allocator counts it. Where the allocator
// keeps no such figures (a sanitizer's own allocator), they read 0, so that
// nothing is counted as room that may not be.

#include <cstdint>

namespace norva {
namespace data {

// Bytes handed out and not yet freed.
std::uint64_t heap_in_use();

// Bytes the allocator holds free for later allocations.
std::uint64_t heap_free();

// Gives the free heap back to the system as far as the allocator can, so
// that the memory an analysis freed is free for the machine, the control
// group and the next analysis alike.
void release_free_heap();

} // namespace data
} // namespace norva
