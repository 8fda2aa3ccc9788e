#pragma once

// Makes every text that the file writer holds fail once it would grow past
// the first bytes, while the object lives, as memory that runs out part-way
// makes it fail; no bound again at the end.

#include <cstddef>
#include <cstdint>

#include "numerics/text/replacing_file.h"

namespace testsupport {

class HeldTextLimit {
public:
    explicit HeldTextLimit(std::size_t bytes) { setHeldTextLimit(bytes); }
    ~HeldTextLimit() { setHeldTextLimit(SIZE_MAX); }
    HeldTextLimit(const HeldTextLimit&) = delete;
    HeldTextLimit& operator=(const HeldTextLimit&) = delete;
};

} // namespace testsupport
