// The list texts of a loaded save (outfits, props, backgrounds): what each reader makes of
// the bytes is written and read back to the same records.
#include <string>
#include <string_view>

#include "catalogue/list_text.h"
#include "support/fuzz_targets.h"

namespace tw::fuzz {

namespace {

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

int SaveLists(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool wellFormed = true;
    CheckRoundTrip(ReadOutfitListText(text, &wellFormed), ReadOutfits);
    CheckRoundTrip(ReadDragListText(text, &wellFormed).value_or(DragList{}), ReadDrags);
    CheckRoundTrip(ReadBackgroundListText(text, &wellFormed).value_or(BackgroundList{}), ReadBackgrounds);
    return 0;
}

}  // namespace tw::fuzz
