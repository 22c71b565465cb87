// The preferences file reader: the entries it keeps are written and read back unchanged.
#include <cmath>
#include <string>
#include <string_view>

#include "platform/prefs/preferences_format.h"
#include "support/fuzz_targets.h"

namespace tw::fuzz {

namespace {

// NaN never equals itself; the file keeps it all the same.
bool SameValues(const PreferenceValues& a, const PreferenceValues& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [key, value] : a) {
        const auto other = b.find(key);
        if (other == b.end() || other->second.index() != value.index()) return false;
        const float* x = std::get_if<float>(&value);
        const float* y = std::get_if<float>(&other->second);
        if (x && std::isnan(*x) && std::isnan(*y)) continue;
        if (value != other->second) return false;
    }
    return true;
}

}  // namespace

int Preferences(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PreferencesReading reading = ReadPreferencesText(text);
    Check(reading.values.has_value() == reading.damage.empty());
    if (!reading.values) return 0;
    const std::string written = ToIndentedJson(EncodePreferences(*reading.values));
    const PreferencesReading again = ReadPreferencesText(written);
    Check(again.values && again.problems.empty());
    Check(SameValues(*reading.values, *again.values));
    return 0;
}

}  // namespace tw::fuzz
