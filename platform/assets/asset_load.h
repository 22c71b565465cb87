#pragma once
// The handle of one asynchronous load from the asset catalogue. It finishes on the main
// thread at the start of a later frame, never inside the call that asked; a frame task waits
// for it with `co_await WaitFor(load)`. Copies share one state.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/sprite.h"

namespace tw {

enum class LoadStatus { None, Succeeded, Failed };  // None while the load runs

template <class Result>
class AssetLoad {
public:
    struct State {
        std::string key;  // the address or label that was asked for
        bool done = false;
        LoadStatus status = LoadStatus::None;
        Result result{};
        bool released = false;
    };

    AssetLoad() : state_(std::make_shared<State>()) {}
    explicit AssetLoad(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool IsDone() const { return state_->done; }
    LoadStatus status() const { return state_->status; }
    bool Succeeded() const { return state_->status == LoadStatus::Succeeded; }
    // The loaded asset; empty until the load has succeeded.
    const Result& result() const { return state_->result; }
    const std::string& key() const { return state_->key; }
    bool released() const { return state_->released; }

    State& state() const { return *state_; }
    friend bool operator==(const AssetLoad& a, const AssetLoad& b) { return a.state_ == b.state_; }

private:
    std::shared_ptr<State> state_;
};

using SpriteLoad = AssetLoad<SpritePtr>;
// A label's sprites in the order the index lists them; those that failed are left out.
using SpriteListLoad = AssetLoad<std::vector<SpritePtr>>;
using TextLoad = AssetLoad<std::string>;

}  // namespace tw
