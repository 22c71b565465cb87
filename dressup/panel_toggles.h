/*
 * Two components of the same shape, each showing or hiding the panel it refers to. The registered
 * operation passes the wanted state on, so the caller decides between open and closed and nothing
 * is remembered here.
 */
#pragma once
// Two panel switches of the dress-up screen: the brows panel and the front-hair panel.
#include "platform/core/runtime.h"

namespace tw {

class ToggleBrowns : public ComponentOf<ToggleBrowns> {
public:
    static constexpr const char* kTypeName = "ToggleBrowns";
    static void RegisterOperations(OperationRegistry& registry) {
        registry.Add("ChangePanelState", &ToggleBrowns::ChangePanelState);
    }
    void Fields(FieldVisitor& f) override { f("panel", panel); }
    void ChangePanelState(bool state) {
        // Sets the state rather than flipping it: two calls with true leave the panel open.
        // Without a panel the call does nothing.
        if (panel) panel->SetActive(state);
    }

    Ref<SceneObject> panel;
};

class ToggleHairFront : public ComponentOf<ToggleHairFront> {
public:
    static constexpr const char* kTypeName = "ToggleHairFront";
    static void RegisterOperations(OperationRegistry& registry) {
        // Same operation name as in ToggleBrowns; the component type tells them apart.
        registry.Add("ChangePanelState", &ToggleHairFront::ChangePanelState);
    }
    void Fields(FieldVisitor& f) override { f("panel", panel); }
    void ChangePanelState(bool state) {
        if (panel) panel->SetActive(state);
    }

    Ref<SceneObject> panel;
};

}  // namespace tw
