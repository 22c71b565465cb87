#pragma once
// A pop-up window that grows open each time it is enabled and shrinks shut on its close
// button or the back key, then deactivates `windowToHide`. Every dialog of the game is one.
// The back key closes only the topmost open window, as its close button would.
#include "platform/core/runtime.h"

namespace tw {

class Button;

class AnimateWindow : public ComponentOf<AnimateWindow> {
public:
    static constexpr const char* kTypeName = "AnimateWindow";

    static void RegisterOperations(OperationRegistry& r);
    void OnEnable() override;
    void Update() override;
    void Fields(FieldVisitor& f) override;

    void OpenWindow();
    void CloseWindow();

    float timeToDoAnimation = 2;
    Ref<Button> closeButton;
    Ref<SceneObject> objectToAnimate;
    Ref<SceneObject> windowToHide;
    float speed = 0.35f;
    bool animateIn = false;
    bool animateOut = false;
    bool closing = false;
    Vec2 velocity{0.5f, 0.5f};

    // An open window keeps its depth: a flat one has no inverse, and what is inside it (a
    // scroll list, a slider) maps the finger through that inverse.
    static constexpr Vec3 kOpenScale{1, 1, 1};

private:
    void SetScale(Vec3 scale);
    void Step(float direction);
    bool TopmostForBackKey() const;
    long long backKeyFrame_ = -1;  // the frame whose back key closed this window

    // The button whose click is bound to this window (once); a copy binds its own.
    struct BoundButton {
        Ref<Button> button;
        BoundButton() = default;
        BoundButton(const BoundButton&) {}
        BoundButton& operator=(const BoundButton&) {
            button = nullptr;
            return *this;
        }
    };
    BoundButton bound_;
};

}  // namespace tw
