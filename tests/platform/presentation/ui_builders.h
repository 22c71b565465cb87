#pragma once
// Small scenes for the interface tests: a camera, a canvas and controls placed on it.
#include <string>

#include "platform/core/runtime.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_object.h"

namespace tw::testing {

inline SceneObject& MakeCanvas(Application& app, const std::string& name = "Canvas") {
    SceneObject& camera = app.CreateObject("Camera");
    camera.transform.localPosition = {0, 0, -10};
    camera.AddComponent<Camera>();
    SceneObject& canvas = app.CreateObject(name);
    canvas.AddRect();
    canvas.AddComponent<Canvas>();
    return canvas;
}

// Counts calls of its operation; a target for persistent button calls.
class ClickCounter : public ComponentOf<ClickCounter> {
public:
    static constexpr const char* kTypeName = "ClickCounter";
    static void RegisterOperations(OperationRegistry& r) {
        r.Add("Count", &ClickCounter::Count);
        r.Add("AddAmount", &ClickCounter::AddAmount);
    }
    void Count() { ++count; }
    void AddAmount(int amount) { count += amount; }
    void Fields(FieldVisitor& f) override { f("count", count); }
    int count = 0;
};

inline Button& MakeButton(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size = {300, 120}) {
    SceneObject& o = UiRect(parent, name, position, size);
    auto& image = o.AddComponent<Image>();
    auto& button = o.AddComponent<Button>();
    button.targetGraphic = &image;
    return button;
}

}  // namespace tw::testing
