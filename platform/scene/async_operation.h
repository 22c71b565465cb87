#pragma once
// Progress of something that finishes in a later frame (a scene load, an asset load).
#include <memory>

namespace tw {

class AsyncOperation {
public:
    struct State {
        bool done = false;
        float progress = 0;
        bool allowSceneActivation = true;
    };

    AsyncOperation() : state_(std::make_shared<State>()) {}
    explicit AsyncOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool IsDone() const { return state_->done; }
    float progress() const { return state_->progress; }
    bool allowSceneActivation() const { return state_->allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { state_->allowSceneActivation = allow; }
    State& state() const { return *state_; }

private:
    std::shared_ptr<State> state_;
};

}  // namespace tw
