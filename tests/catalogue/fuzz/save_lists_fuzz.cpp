// The list texts of a loaded save (outfits, props, backgrounds): what a reader makes of the
// bytes is written and read back to the same records.
#include <string>
#include <string_view>

#include "catalogue/list_text.h"
#include "support/fuzz_targets.h"

namespace tw::fuzz {

namespace {

bool Same(const OutfitInfo& a, const OutfitInfo& b) {
    return a.id == b.id && a.type == b.type && a.unlocked == b.unlocked;
}
bool Same(const DraggableData& a, const DraggableData& b) {
    return a.id == b.id && a.category == b.category && a.unlocked == b.unlocked;
}
bool Same(const BackgroundData& a, const BackgroundData& b) { return a.id == b.id && a.unlocked == b.unlocked; }

template <class List>
void CheckRoundTrip(const List& list, List (*read)(std::string_view)) {
    const List again = read(WriteListText(&list));
    Check(again.size() == list.size());
    for (std::size_t i = 0; i < list.size() && i < again.size(); ++i) Check(Same(list[i], again[i]));
}

OutfitList ReadOutfits(std::string_view text) { return ReadOutfitListText(text); }
DragList ReadDrags(std::string_view text) { return ReadDragListText(text).value_or(DragList{}); }
BackgroundList ReadBackgrounds(std::string_view text) {
    return ReadBackgroundListText(text).value_or(BackgroundList{});
}

}  // namespace

// The first byte picks the reader, so each input costs one read and one round trip; the rest
// is the list text.
int SaveLists(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    bool wellFormed = true;
    switch (data[0] % 3) {
        case 0:
            CheckRoundTrip(ReadOutfitListText(text, &wellFormed), ReadOutfits);
            break;
        case 1:
            CheckRoundTrip(ReadDragListText(text, &wellFormed).value_or(DragList{}), ReadDrags);
            break;
        default:
            CheckRoundTrip(ReadBackgroundListText(text, &wellFormed).value_or(BackgroundList{}), ReadBackgrounds);
    }
    return 0;
}

}  // namespace tw::fuzz
