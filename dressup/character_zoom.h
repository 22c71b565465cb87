#pragma once
// The zoom button: both bodies grow to twice their size and move down into view, or shrink
// back. A press while a zoom runs does not reverse it; each zoom ends with both bodies exactly
// at its place, so zooming in and out any number of times leaves them where they started.
#include "platform/core/runtime.h"

namespace tw {

class CharacterZoom : public ComponentOf<CharacterZoom> {
public:
    static constexpr const char* kTypeName = "CharacterZoom";
    static constexpr float kZoomedY = -300;
    static constexpr float kDollY = 181;
    static constexpr float kPetY = -364;
    static constexpr float kSmoothTime = 0.35f;

    static void RegisterOperations(OperationRegistry& registry) { registry.Add("DoZoom", &CharacterZoom::DoZoom); }
    void Update() override;
    void Fields(FieldVisitor& f) override;
    void DoZoom();

    bool isZoomed = false;
    Ref<SceneObject> boyBody;   // the doll's body
    Ref<SceneObject> girlBody;  // the pet's body
    bool zoomIn = false;
    bool zoomOut = false;
    float zoomInSize = 2;
    Vec2 velocity{0.5f, 0.5f};
    float time = 0;

private:
    void ZoomInStep(float dt);
    void ZoomOutStep(float dt);
    void Finish(float scale, bool zoomed);
    float ScaleProgress(bool growing) const;
    float MoveFraction(bool growing) const;
};

}  // namespace tw
