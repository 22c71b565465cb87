/*
 * Keeps running tweens in a list and steps them once a frame. To appends a tween, Advance moves it
 * and reports the value, and Finish delivers the end value and then the completion callback.
 * Stopping a tween only marks it dead; Advance erases dead entries at its end, so the list never
 * shrinks while callbacks run.
 */
#include "platform/anim/tween_service.h"

#include <algorithm>

#include "platform/core/application.h"

namespace tw {

TweenService& Tweens(Application& app) {
    if (auto* service = app.FindSystem<TweenService>()) return *service;
    return app.AddSystem<TweenService>(app);
}

int TweenService::To(const Lifetime& target, float from, float to, float duration, std::function<void(float)> onUpdate,
                     Settings settings) {
    auto tween = std::make_shared<Tween>();
    tween->id = nextId_++;
    tween->target = target.lifeToken();
    // The raw pointer serves only as an identity to compare; whether the target still lives is
    // asked through the weak pointer.
    tween->key = target.lifeToken().get();
    tween->from = from;
    tween->to = to;
    tween->duration = std::max<double>(duration, 0.0);
    tween->onUpdate = std::move(onUpdate);
    tween->settings = std::move(settings);
    tween->startFrame = app_.clock().frameCount;
    tweens_.push_back(tween);
    return tween->id;
}

void TweenService::Finish(Tween& t) {
    // Marked dead before the callbacks, so a callback that kills this target's tweens cannot
    // finish this one a second time.
    t.dead = true;
    if (t.onUpdate) t.onUpdate(t.to);
    if (t.settings.onComplete) t.settings.onComplete();
}

int TweenService::Kill(const Lifetime& target, bool complete) {
    int count = 0;
    // A copy, because completion callbacks may add tweens and reallocate the vector.
    const auto list = tweens_;
    for (auto& t : list) {
        if (t->dead || t->key != target.lifeToken().get()) continue;
        ++count;
        if (complete) Finish(*t);
        t->dead = true;
    }
    return count;
}

bool TweenService::Kill(int id) {
    for (auto& t : tweens_)
        if (t->id == id && !t->dead) {
            t->dead = true;
            return true;
        }
    return false;
}

void TweenService::KillAll() {
    for (auto& t : tweens_) t->dead = true;
}

bool TweenService::IsTweening(const Lifetime& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return !t->dead && t->key == target.lifeToken().get(); });
}

std::size_t TweenService::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->dead; }));
}

void TweenService::Advance() {
    const GameClock& clock = app_.clock();
    // Callbacks may start or kill tweens; new ones wait for the next frame.
    const auto list = tweens_;
    for (auto& t : list) {
        if (t->dead) continue;
        auto target = t->target.lock();
        // A tween whose target has gone ends silently, without its end value or onComplete.
        if (!target || !target->alive) {
            t->dead = true;
            continue;
        }
        if (t->startFrame == clock.frameCount) continue;
        t->elapsed += t->settings.unscaledTime ? clock.unscaledDeltaTime : clock.deltaTime;
        // The small tolerance absorbs rounding in the summed frame times. A duration of 0 also
        // ends here, before the division below.
        if (t->elapsed + 1e-9 >= t->duration) {
            Finish(*t);
            continue;
        }
        const float progress = Evaluate(t->settings.ease, static_cast<float>(t->elapsed / t->duration));
        if (t->onUpdate) t->onUpdate(t->from + (t->to - t->from) * progress);
    }
    std::erase_if(tweens_, [](const auto& t) { return t->dead; });
}

}  // namespace tw
