// libFuzzer's entry point for the target named by PALVEX_FUZZ_TARGET.

#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return palvex_fuzz::PALVEX_FUZZ_TARGET(data, size);
}
