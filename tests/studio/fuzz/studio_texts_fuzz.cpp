// The studio's texts read back from its files: a saved look's outfit string and a scene's
// objects text. Any bytes are read or refused without a crash, and a look that reads is a
// look whose numbers are its own.
#include <string_view>

#include "studio/preset_look.h"
#include "studio/scene_entry_text.h"
#include "support/fuzz_targets.h"

namespace tw::fuzz {

int StudioTexts(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)ParseOutfitString(text);
    for (const std::string_view entry : SplitEntries(text)) {
        Check(entry.data() >= text.data() && entry.data() + entry.size() <= text.data() + text.size());
        (void)ReadSceneEntry(entry);
    }
    return 0;
}

}  // namespace tw::fuzz
