// A driver script line: split into words, each word read as the commands read numbers,
// quoted as error messages quote it. Numbers that pass are finite and in range.
#include <cmath>
#include <string_view>

#include "platform/automation/script_line.h"
#include "platform/automation/script_number.h"
#include "platform/storage/utf8.h"
#include "support/fuzz_targets.h"

namespace tw::fuzz {

int ScriptLine(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const auto words = SplitScriptLine(line);
    if (!words) return 0;
    for (const auto& word : *words) {
        if (const auto number = ScriptNumber(word, 0, 86400))
            Check(std::isfinite(*number) && *number >= 0 && *number <= 86400);
        if (const auto frames = ScriptWholeNumber(word, 0, 2592000)) Check(*frames >= 0 && *frames <= 2592000);
        const std::string quoted = QuoteScriptWord(word);
        Check(quoted.size() <= 4 * 60 + 5);
        Check(!IsValidUtf8(word) || IsValidUtf8(quoted));
    }
    return 0;
}

}  // namespace tw::fuzz
