#pragma once
// The click and value-changed actions of interface controls. Persistent calls name a target
// component and one of its registered operations; they are part of the scene and are cloned
// with the control (a target inside the cloned subtree becomes the copy). Listeners added at
// run time belong to an owner and end with its life, so a listener never runs on a destroyed
// object; they are not cloned.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/operations.h"
#include "platform/core/ref.h"
#include "platform/events/lifetime.h"
#include "platform/storage/json.h"

namespace tw {

class Component;

struct PersistentCall {
    Ref<Component> target;
    std::string operation;           // "Type.Operation"
    std::vector<OpValue> arguments;  // fixed arguments
    bool passEventValue = false;     // instead: the event's own value (a slider's value)
};

// Runs a persistent call; false (with a log line) when the target is gone or the call fails.
bool InvokePersistentCall(const PersistentCall& call, const std::vector<OpValue>& eventValue);
Json DescribePersistentCall(const PersistentCall& call);

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent& other) : persistent_(other.persistent_) {}
    UiEvent& operator=(const UiEvent& other) {
        persistent_ = other.persistent_;
        listeners_.clear();
        return *this;
    }

    // --- scene wiring ------------------------------------------------------------------
    void AddPersistentCall(Component& target, std::string operation, std::vector<OpValue> arguments = {}) {
        persistent_.push_back({Ref<Component>(&target), std::move(operation), std::move(arguments), false});
    }
    void AddDynamicCall(Component& target, std::string operation) {
        persistent_.push_back({Ref<Component>(&target), std::move(operation), {}, true});
    }
    const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }
    void RemovePersistentCalls() { persistent_.clear(); }
    void VisitRefs(RefVisitor& v) {
        for (auto& call : persistent_) call.target.Remap(v);
    }

    // --- run time ----------------------------------------------------------------------
    // Ends when `owner` (the component or scene object whose state the listener touches) is
    // destroyed; the owner usually lives elsewhere than the control.
    int AddListener(const Lifetime& owner, Listener listener) {
        PruneEnded();
        listeners_.push_back({nextId_, owner.lifeToken(), std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [&](const Entry& e) { return e.id == id; });
    }
    // Removes the run-time listeners only: the persistent calls are the scene's wiring, which
    // code that rebinds a control at run time must not undo.
    void RemoveAllListeners() { listeners_.clear(); }
    // Listeners whose owners are still alive.
    std::size_t listenerCount() const {
        return static_cast<std::size_t>(std::count_if(listeners_.begin(), listeners_.end(), Live));
    }

    void Invoke(Args... args) {
        const std::vector<OpValue> value = EventValue(args...);
        const auto calls = persistent_;
        for (const auto& call : calls) InvokePersistentCall(call, value);
        PruneEnded();
        const auto listeners = listeners_;  // a listener may add or remove listeners
        for (const auto& entry : listeners) {
            // An earlier listener may have destroyed a later one's owner.
            if (Live(entry)) entry.listener(args...);
        }
    }

    Json Describe() const {
        Json out = Json::array();
        for (const auto& call : persistent_) out.push_back(DescribePersistentCall(call));
        return out;
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<LifeToken> owner;
        Listener listener;
    };
    static bool Live(const Entry& e) { return e.owner->alive; }
    void PruneEnded() {
        std::erase_if(listeners_, [](const Entry& e) { return !Live(e); });
    }
    template <class A>
    static OpValue ToOpValue(const A& a) {
        if constexpr (std::is_same_v<A, bool>)
            return OpValue(a);
        else if constexpr (std::is_integral_v<A>)
            return OpValue(static_cast<int>(a));
        else if constexpr (std::is_floating_point_v<A>)
            return OpValue(static_cast<float>(a));
        else
            return OpValue(std::string(a));
    }
    // A dynamic call receives the event's values as its arguments.
    template <class... A>
    static std::vector<OpValue> EventValue(const A&... a) {
        return {ToOpValue(a)...};
    }

    std::vector<PersistentCall> persistent_;
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace tw
