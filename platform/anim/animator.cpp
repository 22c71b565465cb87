/*
 * Plays an animation state machine on a scene object. An Update moves the current state's clock
 * on, calls the events that step passed over, writes the sampled tracks to the object and its
 * children, and last looks for a transition. Enter is the one way into a state, whether from
 * OnEnable, Play, Update or a transition; it resets the clock, shows the first pose and fires the
 * events at time zero. The state is remembered by name, and triggers wait in a set until a
 * transition uses them.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/application.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/graphic.h"

namespace tw {

const AnimatorState* AnimatorController::Find(const std::string& name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

namespace {

// Outside the keys the nearest end value holds. Keys (0, 0) and (2, 10) at t = 0.5 give 0 + 10 *
// 0.5 / 2 = 2.5. Two keys at the same time make a step: that exact time still gets the first one's
// value, a later time starts from the second.
float Sample(const std::vector<Keyframe>& keys, float t) {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            const float span = b.time - a.time;
            return span > 0 ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
        }
    return keys.back().value;
}

void SetProperty(SceneObject& o, AnimatedProperty p, float v) {
    Transform& t = o.transform;
    switch (p) {
        case AnimatedProperty::PositionX:
            if (o.rect())
                o.rect()->anchoredPosition.x = v;
            else
                t.localPosition.x = v;
            break;
        case AnimatedProperty::PositionY:
            if (o.rect())
                o.rect()->anchoredPosition.y = v;
            else
                t.localPosition.y = v;
            break;
        case AnimatedProperty::PositionZ:
            t.localPosition.z = v;
            break;
        case AnimatedProperty::ScaleX:
            t.localScale.x = v;
            break;
        case AnimatedProperty::ScaleY:
            t.localScale.y = v;
            break;
        case AnimatedProperty::ScaleZ:
            t.localScale.z = v;
            break;
        case AnimatedProperty::Scale:
            t.localScale = {v, v, v};
            break;
        case AnimatedProperty::RotationZ:
            t.localEulerAngles.z = v;
            break;
        case AnimatedProperty::Alpha:
            if (auto* g = o.GetComponent<Graphic>()) g->color.a = v;
            if (auto* s = o.GetComponent<SpriteRenderer>()) s->color.a = v;
            break;
        case AnimatedProperty::Active:
            // A track running from 0 to 1 shows the object only past its halfway point, since
            // exactly 0.5 still counts as off.
            o.SetActive(v > 0.5f);
            break;
    }
}

}  // namespace

void Animator::Fields(FieldVisitor& f) {
    f("state", state_);
    f("stateTime", time_);
    f.Computed("length", GetCurrentStateLength());
    TW_FIELDS(f, speed);
    f("triggers", triggers_);
    TW_FIELDS(f, unscaledTime);
    f.Hidden(controller);  // an asset without a name
}

void Animator::OnEnable() {
    // An animator switched on starts again from its default state, so an object shown again
    // plays its entry from the start instead of resuming where it was hidden.
    triggers_.clear();
    state_.clear();
    if (controller && !controller->states.empty()) Enter(controller->states.front());
}

void Animator::SetTrigger(std::string name) { triggers_.insert(std::move(name)); }
void Animator::ResetTrigger(std::string name) { triggers_.erase(name); }

void Animator::Play(std::string name) {
    if (!controller) return;
    // An unknown name leaves the current state running; the current state's own name restarts it.
    if (const AnimatorState* s = controller->Find(name)) Enter(*s);
}

float Animator::GetCurrentStateLength() const {
    if (!controller) return 0;
    const AnimatorState* s = controller->Find(state_);
    return s ? s->length : 0;
}

float Animator::normalizedTime() const {
    const float length = GetCurrentStateLength();
    // Not wrapped for looping states: length 2 at time 5 gives 2.5. A state without a length
    // counts as played through, so a transition with exitTime 1 leaves it at the next check.
    return length > 0 ? time_ / length : 1.0f;
}

void Animator::Enter(const AnimatorState& s) {
    // Name and clock are set before the events run, because an event may call Play and enter
    // another state; setting them afterwards would undo that.
    state_ = s.name;
    time_ = 0;
    Apply(s, 0);
    // A span excludes its start, so -1 to 0 catches the events at time 0, which Update's first
    // span from 0 leaves out.
    FireEvents(s, -1, 0);
}

void Animator::Apply(const AnimatorState& s, float time) {
    for (const auto& track : s.tracks) {
        SceneObject* target = track.path.empty() ? &object() : object().Find(track.path);
        if (target) SetProperty(*target, track.property, Sample(track.keys, time));
    }
}

void Animator::FireEvents(const AnimatorState& s, float from, float to) {
    for (const auto& e : s.events) {
        int times = e.time > from && e.time <= to ? 1 : 0;
        if (s.loop && s.length > 0) {
            // Every pass of a looping state reaches the moment again.
            times = 0;
            // With length 1, an event at 0.25 and a step from 0.9 to 2.3, passes 0 to 2 put the
            // event at 0.25, 1.25 and 2.25; the last two lie in the step, so it fires twice.
            const int firstLoop = static_cast<int>(std::floor(std::max(from, 0.0f) / s.length));
            const int lastLoop = static_cast<int>(std::floor(to / s.length));
            for (int k = firstLoop; k <= lastLoop; ++k) {
                const float at = static_cast<float>(k) * s.length + e.time;
                if (at > from && at <= to) ++times;
            }
        }
        for (int i = 0; i < times; ++i) {
            const auto dot = e.operation.find('.');
            Component* target =
                dot == std::string::npos ? nullptr : object().GetComponentByType(e.operation.substr(0, dot));
            std::string error;
            if (!target || !app().operations().Invoke(*target, e.operation, e.arguments, &error))
                log().Warning("Animation event " + e.operation + " found nothing to call " + error);
        }
    }
}

bool Animator::TryTransitions() {
    // The first transition in the controller's order that can be taken wins. One with neither
    // `from` nor trigger is never taken.
    for (const auto& t : controller->transitions) {
        if (!t.from.empty() && t.from != state_) continue;
        const bool fires =
            t.trigger.empty() ? (!t.from.empty() && normalizedTime() >= t.exitTime) : triggers_.count(t.trigger) != 0;
        if (!fires) continue;
        const AnimatorState* next = controller->Find(t.to);
        if (!next) continue;
        // Used up only once the next state is known to exist, and before Enter, whose events may
        // set the same trigger again.
        if (!t.trigger.empty()) triggers_.erase(t.trigger);
        Enter(*next);
        return true;
    }
    return false;
}

void Animator::Update() {
    if (!controller) return;
    // A controller given after the animator was switched on starts in its default state.
    if (state_.empty() && !controller->states.empty()) Enter(controller->states.front());
    const AnimatorState* s = controller->Find(state_);
    if (!s) return;
    const double dt = (unscaledTime ? app().clock().unscaledDeltaTime : app().clock().deltaTime) * speed;
    const float before = time_;
    time_ += static_cast<float>(dt);
    FireEvents(*s, before, time_);
    if (!isActiveAndEnabled() || state_ != s->name) return;  // an event switched us off or over
    // A looping state wraps (length 2 at time 5 shows 1); any other holds its last pose while
    // time_ runs on.
    const float shown = s->loop && s->length > 0 ? std::fmod(time_, s->length) : std::min(time_, s->length);
    Apply(*s, shown);
    TryTransitions();
}

}  // namespace tw
