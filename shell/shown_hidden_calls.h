#pragma once
// Runs the scene's calls when its object is shown and when it is hidden, whichever way it is
// shown or hidden, so that something tied to a window's being open (the care mode's body
// interactions while the wardrobe is open) can never be left behind.
#include "platform/core/runtime.h"
#include "platform/ui/ui_event.h"

namespace tw {

class ShownHiddenCalls : public ComponentOf<ShownHiddenCalls> {
public:
    static constexpr const char* kTypeName = "ShownHiddenCalls";
    void OnEnable() override { onShown.Invoke(); }
    void OnDisable() override {
        if (!onlyItsOwn || !object().activeSelf()) onHidden.Invoke();
    }
    void Fields(FieldVisitor& f) override {
        TW_FIELDS(f, onShown, onHidden, onlyItsOwn);
    }

    UiEvent<> onShown;
    UiEvent<> onHidden;
    // Hidden calls only when the object itself is hidden, not when something above it is (the
    // interface put away for a picture).
    bool onlyItsOwn = false;
};

}  // namespace tw
