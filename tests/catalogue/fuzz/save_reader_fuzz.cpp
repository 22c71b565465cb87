// libFuzzer entry point for the save-file reader and the list-text readers. Built as a
// fuzzer by the clang project beside this file; the catalogue tests also feed it a corpus.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue/list_text.h"
#include "catalogue/save_file_reader.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// What a reader produced is written and read back to the same records.
template <class List>
void CheckRoundTrip(const List& list, List (*read)(std::string_view)) {
    const std::string written = tw::WriteListText(&list);
    Check(tw::WriteListText(&static_cast<const List&>(read(written))) == written);
}

tw::OutfitList ReadOutfits(std::string_view text) { return tw::ReadOutfitListText(text); }
tw::DragList ReadDrags(std::string_view text) { return tw::ReadDragListText(text).value_or(tw::DragList{}); }
tw::BackgroundList ReadBackgrounds(std::string_view text) {
    return tw::ReadBackgroundListText(text).value_or(tw::BackgroundList{});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::string problem;
    if (const auto save = tw::ParseSaveFile(text, &problem)) {
        // Whatever reads as a save is written back as one.
        const std::string written = tw::SaveToText(*save);
        const auto again = tw::ParseSaveFile(written, &problem);
        Check(again.has_value());
        Check(tw::SaveToText(*again) == written);
    } else {
        Check(!problem.empty());
    }

    bool wellFormed = true;
    CheckRoundTrip(tw::ReadOutfitListText(text, &wellFormed), ReadOutfits);
    CheckRoundTrip(tw::ReadDragListText(text, &wellFormed).value_or(tw::DragList{}), ReadDrags);
    CheckRoundTrip(tw::ReadBackgroundListText(text, &wellFormed).value_or(tw::BackgroundList{}), ReadBackgrounds);
    return 0;
}
