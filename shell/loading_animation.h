#pragma once
// The loading screen that covers the start of each mode: it fills its bar over 2 seconds,
// waits 2 more, plays its closing animation, announces `onScreenClosed` and goes away.
#include "platform/core/runtime.h"

namespace tw {

class Animator;
class Image;
class LoadingAnimation;
class SaveScript;

struct onScreenClosedEvent {};

struct LoadingAnimationShared {
    Ref<LoadingAnimation> Instance;  // the first one created
};

class LoadingAnimation : public ComponentOf<LoadingAnimation> {
public:
    static constexpr const char* kTypeName = "LoadingAnimation";
    static constexpr double kHoldSeconds = 2.0;
    static constexpr const char* kCloseTrigger = "Animate";

    static LoadingAnimation* Instance(Application& app) { return app.State<LoadingAnimationShared>().Instance.get(); }

    void Awake() override;
    void Update() override;
    void Fields(FieldVisitor& f) override;

    // The closing sequence, started once the bar is full.
    Task LoadingAnimations();

    Ref<Animator> telaAnimada;
    Ref<SaveScript> saveScript;
    float sliderValue = 0;
    Event<onScreenClosedEvent> onScreenClosed;
    // Scene content: the bar that shows `sliderValue`, and the object hidden once closed
    // (this component's own object when unset).
    Ref<Image> loadingBar;
    Ref<SceneObject> loadingScreen;

private:
    bool closingStarted_ = false;
};

}  // namespace tw
