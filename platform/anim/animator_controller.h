#pragma once
// Animator state machines written in code: states with a length, what they animate on the
// object (and its children by path), events at moments of a state, and transitions taken on
// a trigger or when a state has played through. Shared between an animator and its copies.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/operations.h"

namespace tw {

enum class AnimatedProperty {
    PositionX,
    PositionY,
    PositionZ,  // local position (a rectangle's anchored position)
    ScaleX,
    ScaleY,
    ScaleZ,
    Scale,      // Scale: all three at once
    RotationZ,  // degrees
    Alpha,      // of the object's image, text or sprite
    Active,     // > 0.5: shown
};

struct Keyframe {
    float time;
    float value;
};

struct AnimationTrack {
    std::string path;  // child path from the animator's object; empty: the object itself
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::vector<Keyframe> keys;  // in time order; values between keys are interpolated
};

// At `time` into a state, `operation` ("Type.Operation") is called on that component of the
// animator's object (the way an animation calls a script).
struct AnimationEvent {
    float time = 0;
    std::string operation;
    std::vector<OpValue> arguments;
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::string trigger;  // empty: when `from` has played through (exit time)
    float exitTime = 1;   // normalised time of `from` before an exit-time transition is taken
};

struct AnimatorController {
    std::vector<AnimatorState> states;  // the first is the default
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* Find(const std::string& name) const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace tw
