// The save file reader: whatever it makes of the bytes is a save that is written and read
// back cleanly to the same record; the list readers' records survive their round trip too.
#include <string>
#include <string_view>

#include "catalogue/list_text.h"
#include "catalogue/save_file_reader.h"
#include "support/fuzz_targets.h"

namespace tw::fuzz {

namespace {

bool SameRecord(const Save& a, const Save& b) {
    for (const auto& field : SaveFields())
        if (!std::visit([&](auto member) { return a.*member == b.*member; }, field.member)) return false;
    return true;
}

// What a list reader produced is written and read back to the same records.
template <class List>
void CheckRoundTrip(const List& list, List (*read)(std::string_view)) {
    const std::string written = WriteListText(&list);
    const List again = read(written);
    Check(WriteListText(&again) == written);
}

OutfitList ReadOutfits(std::string_view text) { return ReadOutfitListText(text); }
DragList ReadDrags(std::string_view text) { return ReadDragListText(text).value_or(DragList{}); }
BackgroundList ReadBackgrounds(std::string_view text) {
    return ReadBackgroundListText(text).value_or(BackgroundList{});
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

    bool wellFormed = true;
    CheckRoundTrip(ReadOutfitListText(text, &wellFormed), ReadOutfits);
    CheckRoundTrip(ReadDragListText(text, &wellFormed).value_or(DragList{}), ReadDrags);
    CheckRoundTrip(ReadBackgroundListText(text, &wellFormed).value_or(BackgroundList{}), ReadBackgrounds);
    return 0;
}

}  // namespace tw::fuzz
