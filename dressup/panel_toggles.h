#pragma once
// Toggles that show or hide one part of a character while it is dressed: the brows
// (`ToggleBrowns`) and the front hair with what rides on it (`ToggleHairFront`), so that what
// they cover can be seen. A toggle's value calls `ChangePanelState`; one component per body.
#include "platform/core/runtime.h"

namespace tw {

template <class Self>
class PanelToggleOf : public ComponentOf<Self> {
public:
    static void RegisterOperations(OperationRegistry& registry) {
        registry.Add("ChangePanelState", &Self::ChangePanelState);
    }
    void Fields(FieldVisitor& f) override { TW_FIELDS(f, panel); }
    void ChangePanelState(bool state) {
        if (panel) panel->SetActive(state);
    }

    Ref<SceneObject> panel;
};

class ToggleBrowns : public PanelToggleOf<ToggleBrowns> {
public:
    static constexpr const char* kTypeName = "ToggleBrowns";
};

class ToggleHairFront : public PanelToggleOf<ToggleHairFront> {
public:
    static constexpr const char* kTypeName = "ToggleHairFront";
};

}  // namespace tw
