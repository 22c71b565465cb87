#pragma once
// Value tweens: a number moves from one value to another over a time with an easing curve,
// reporting each step to a callback. Tweens belong to a target (usually the scene object
// they animate): they end with it, and all of a target's tweens can be killed at once.
// They advance once a frame, after LateUpdate and before drawing, starting the frame after
// they were made.
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/easing.h"
#include "platform/core/frame_system.h"
#include "platform/events/lifetime.h"

namespace tw {

class Application;

class TweenService : public FrameSystem {
public:
    struct Settings {
        Ease ease = Ease::Linear;
        bool unscaledTime = false;  // real time instead of game time
        std::function<void()> onComplete;
    };

    explicit TweenService(Application& app) : app_(app) {}

    // Returns the tween's id.
    int To(const Lifetime& target, float from, float to, float duration, std::function<void(float)> onUpdate,
           Settings settings);
    int To(const Lifetime& target, float from, float to, float duration, std::function<void(float)> onUpdate,
           Ease ease = Ease::Linear) {
        return To(target, from, to, duration, std::move(onUpdate), Settings{ease, false, {}});
    }
    // Stops every tween of `target`; with `complete`, each first jumps to its end value.
    // Returns how many were stopped.
    int Kill(const Lifetime& target, bool complete = false);
    bool Kill(int id);
    void KillAll();
    bool IsTweening(const Lifetime& target) const;
    std::size_t activeCount() const;

    void Render() override { Advance(); }
    void Advance();

private:
    struct Tween {
        int id;
        std::weak_ptr<LifeToken> target;
        const LifeToken* key;
        float from, to;
        double duration, elapsed = 0;
        std::function<void(float)> onUpdate;
        Settings settings;
        long long startFrame;
        bool dead = false;
    };
    void Finish(Tween& tween);

    Application& app_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    int nextId_ = 1;
};

// The tween service of `app`, installed with the presentation layer.
TweenService& Tweens(Application& app);

}  // namespace tw
