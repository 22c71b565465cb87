// The baby's file reader: any bytes are refused with a reason or read to a baby whose text reads
// back to the same text.
#include <string>
#include <string_view>

#include "gamefiles/baby_save.h"
#include "support/fuzz_targets.h"

namespace tw::fuzz {

int BabySaveFile(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const std::optional<BabySave> baby = ParseBabySave(text, &problem);
    Check(baby.has_value() == problem.empty());
    if (baby) {
        const std::string written = BabySaveToText(*baby);
        std::string again;
        const std::optional<BabySave> back = ParseBabySave(written, &again);
        Check(back.has_value());
        Check(back && BabySaveToText(*back) == written);
    }
    return 0;
}

}  // namespace tw::fuzz
