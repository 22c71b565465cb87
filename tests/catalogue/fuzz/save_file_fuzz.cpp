// The save file reader: whatever it makes of the bytes is a save that is written and read
// back cleanly to the same record.
#include <string>
#include <string_view>

#include "catalogue/save_file_reader.h"
#include "support/fuzz_targets.h"

namespace tw::fuzz {

namespace {

bool SameRecord(const Save& a, const Save& b) {
    for (const auto& field : SaveFields())
        if (!std::visit([&](auto member) { return a.*member == b.*member; }, field.member)) return false;
    return true;
}

}  // namespace

int SaveFile(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SaveFileReading reading = ReadSaveFileText(text);
    Check(reading.save.has_value() == reading.problem.empty());
    if (reading.save) {
        const std::string written = SaveToText(*reading.save);
        const SaveFileReading again = ReadSaveFileText(written);
        Check(again.clean());
        Check(SameRecord(*reading.save, *again.save));
    }
    return 0;
}

}  // namespace tw::fuzz
