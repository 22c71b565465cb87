#include "platform/ui/ui_object.h"

#include "platform/core/application.h"

namespace tw {

SceneObject& CreateUiObject(Application& app, const std::string& name, SceneObject& parent, const RectPlacement& p) {
    SceneObject& o = app.CreateObject(name, &parent);
    RectTransform& r = o.AddRect();
    r.anchorMin = p.anchorMin;
    r.anchorMax = p.anchorMax;
    r.pivot = p.pivot;
    r.anchoredPosition = p.position;
    r.sizeDelta = p.size;
    return o;
}

}  // namespace tw
