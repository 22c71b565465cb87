#pragma once
// The full-screen advert the simulated network shows over the game: a backdrop that takes
// every tap, a countdown, and a close button once the advert may be closed.
#include "platform/core/runtime.h"

namespace tw {

class Text;

class AdOverlay : public ComponentOf<AdOverlay> {
public:
    static constexpr const char* kTypeName = "AdOverlay";
    static constexpr int kSortingOrder = 32000;  // above every canvas of the game

    static void RegisterOperations(OperationRegistry& registry) { registry.Add("Close", &AdOverlay::Close); }
    void Update() override;
    void Fields(FieldVisitor& f) override;

    // The close button's action; nothing happens before the advert may be closed.
    void Close();

    Ref<Text> countdown;
    Ref<SceneObject> closeButton;
};

// A new overlay as a scene root named `name`.
SceneObject& BuildAdOverlay(Application& app, const char* name);

}  // namespace tw
