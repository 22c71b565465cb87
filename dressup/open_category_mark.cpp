/*
 * Enlarges the open category's button: Start subscribes to SetOutfit's category changes, and each
 * event's type goes to Mark, which rescales the buttons in the bars.
 */
#include "dressup/open_category_mark.h"

#include "dressup/set_outfit.h"

namespace tw {

void OpenCategoryMark::Start() {
    if (setOutfit)
        setOutfit->onCategoryChange.Subscribe(*this,
                                              [this](Component*, const onCategoryChangeEvent& e) { Mark(e.type); });
}

void OpenCategoryMark::Fields(FieldVisitor& f) {
    TW_FIELDS(f, setOutfit);
    f.Computed("bars", bars.size());  // shown as a count
    f.Hidden(bars);
}

void OpenCategoryMark::Mark(const std::string& category) {
    for (const Ref<SceneObject>& bar : bars) {
        if (!bar) continue;
        for (SceneObject* button : bar->children()) {
            // Names must match exactly; a category without a button returns them all to normal
            // size.
            const float scale = button->name() == category ? kOpenScale : 1.0f;
            button->transform.localScale = {scale, scale, 1};
        }
    }
}

}  // namespace tw
