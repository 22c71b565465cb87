// The libFuzzer entry point of one target, chosen at build time with TW_FUZZ_TARGET
// (see CMakeLists.txt here).
#include "support/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return tw::fuzz::TW_FUZZ_TARGET(data, size);
}
