#pragma once
// An animator: runs one state of its controller at a time, animating the object and
// calling the state's events, and moves between states on triggers and exit times. A
// trigger stays set until a transition uses it or it is reset.
#include <set>
#include <string>

#include "platform/anim/animator_controller.h"
#include "platform/core/runtime.h"

namespace tw {

class Animator : public ComponentOf<Animator> {
public:
    static constexpr const char* kTypeName = "Animator";

    AnimatorControllerPtr controller;
    float speed = 1;
    bool unscaledTime = false;

    static void RegisterOperations(OperationRegistry& r) {
        r.Add("SetTrigger", &Animator::SetTrigger);
        r.Add("ResetTrigger", &Animator::ResetTrigger);
        r.Add("Play", &Animator::Play);
    }
    void OnEnable() override;
    void Update() override;
    void Fields(FieldVisitor& f) override;

    void SetTrigger(std::string name);
    void ResetTrigger(std::string name);
    bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) != 0; }
    // Starts a state from its beginning.
    void Play(std::string state);
    const std::string& currentState() const { return state_; }
    float currentStateTime() const { return time_; }
    // The length in seconds of the state now playing (0 without one).
    float GetCurrentStateLength() const;
    float normalizedTime() const;

private:
    void Enter(const AnimatorState& state);
    bool TryTransitions();
    void Apply(const AnimatorState& state, float time);
    void FireEvents(const AnimatorState& state, float from, float to);

    std::string state_;
    float time_ = 0;
    std::set<std::string> triggers_;
};

}  // namespace tw
