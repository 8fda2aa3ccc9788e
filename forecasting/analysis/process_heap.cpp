/*
 * Reads glibc's mallinfo2 counts of heap in use, mmapped blocks included, and free heap;
 * malloc_trim returns free heap.
 */
#include "forecasting/analysis/process_heap.h"

#include <malloc.h>

namespace norva {
namespace data {

std::uint64_t heap_in_use()
{
    const struct mallinfo2 m = mallinfo2();
    return std::uint64_t(m.uordblks) + m.hblkhd;
}

std::uint64_t heap_free() { return mallinfo2().fordblks; }

void release_free_heap() { malloc_trim(0); }

} // namespace data
} // namespace norva
