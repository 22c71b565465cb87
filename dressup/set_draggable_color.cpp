/*
 * Gives each swatch button under whereColorsAre a listener that copies the swatch's own image
 * colour onto the prop pressed last. That prop is read from the shared CurrentClickedObject state
 * at click time, so the choice of prop can change between clicks.
 */
#include "dressup/set_draggable_color.h"

#include "dressup/draggable_info.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace tw {

void SetDraggableColor::Start() {
    if (!whereColorsAre) return;
    for (SceneObject* child : whereColorsAre->children()) {
        auto* button = child->GetComponent<Button>();
        if (!button) continue;
        // Held as a Ref so that the listener can tell at click time whether the swatch still
        // exists.
        Ref<SceneObject> swatch = child;
        button->onClick.AddListener(*this, [this, swatch] {
            if (swatch) SetDraggableColorListener(*swatch);
        });
    }
}

void SetDraggableColor::SetDraggableColorListener(SceneObject& swatch) {
    const CurrentClickedObject& clicked = app().State<CurrentClickedObject>();
    if (!clicked.everPressed) {
        log().Warning("there was no object selected");
        return;
    }
    SceneObject* target = clicked.currentClickedObjectStatic.get();
    if (!target) {
        log().Warning("The Previous object was deleted, so theres nothing to color. Check stack: the object is gone");
        return;
    }
    auto* info = target->GetComponent<DraggableInfo>();
    auto* image = target->GetComponent<Image>();
    auto* swatchImage = swatch.GetComponent<Image>();
    // Props of another type keep their colour.
    if (info && info->type == "DraggableShape" && image && swatchImage) image->color = swatchImage->color;
}

}  // namespace tw
