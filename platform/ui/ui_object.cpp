/*
 * Creates a named child through the parent's application and copies the placement onto its new
 * rectangle, leaving every visible component to the caller.
 */
#include "platform/ui/ui_object.h"

#include "platform/core/application.h"

namespace tw {

SceneObject& CreateUiObject(SceneObject& parent, const std::string& name, const RectPlacement& p) {
    SceneObject& o = parent.app().CreateObject(name, &parent);
    RectTransform& r = o.AddRect();
    r.anchorMin = p.anchorMin;
    r.anchorMax = p.anchorMax;
    r.pivot = p.pivot;
    r.anchoredPosition = p.position;
    r.sizeDelta = p.size;
    return o;
}

}  // namespace tw
