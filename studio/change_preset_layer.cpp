/*
 * Copies its two fields to the Canvas on the same object in Awake, so changing them afterwards
 * moves nothing; without a Canvas it does nothing.
 */
#include "studio/change_preset_layer.h"

#include "platform/ui/canvas.h"

namespace tw {

void ChangePresetLayer::Awake() {
    if (auto* canvas = GetComponent<Canvas>()) {
        canvas->sortingLayerName = layerName;
        canvas->sortingOrder = layerOrder;
    }
}

}  // namespace tw
