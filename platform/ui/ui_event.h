#pragma once
// The click and value-changed actions of interface controls. Persistent calls name a target
// component and one of its registered operations; they are part of the scene and are cloned
// with the control (a target inside the cloned subtree becomes the copy). Listeners added at
// run time belong to an owner and end with its life, so a listener never runs on a destroyed
// object; they are not cloned.
#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/compat/compat.h"  // <source_location>, where the library has it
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

// The registered name of `operation` for the target's type; empty when none registered it.
const OperationRegistry& OperationsOf(const Component& target);
std::string_view TypeNameOf(const Component& target);
template <class T, class R, class... A>
std::string OperationName(const Component& target, R (T::*operation)(A...)) {
    return OperationsOf(target).NameOf(TypeNameOf(target), operation);
}

// A control's action as a builder names it, for helpers that make a control and bind it: a
// target and one of the member functions its type registers as an operation, with fixed
// arguments (`{wardrobe, &Wardrobe::WearPiece, {slot, n}}`).
struct BoundCall {
    template <class C, class T, class R, class... A>
    requires std::derived_from<C, T> BoundCall(C& target, R (T::*operation)(A...), std::vector<OpValue> arguments = {},
                                               std::source_location where = std::source_location::current())
        : target(target), operation(OperationName(target, operation)), arguments(std::move(arguments)), where(where) {}

    Component& target;
    std::string operation;
    std::vector<OpValue> arguments;
    std::source_location where;
};

// Checks a binding as the scene makes it: its operation is known, belongs to the target's type
// and takes the fixed arguments, or for a dynamic call the event's values (`eventTypes`). A
// binding that does not resolve is logged and noted in the operation registry with `where`.
bool CheckPersistentCall(const PersistentCall& call, const std::vector<OpArgType>& eventTypes,
                         const std::source_location& where);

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
    // Binds to a member function that the target's type registers as an operation
    // (`&Wardrobe::WearPiece`). The binding keeps the operation's name ("Wardrobe.WearPiece"),
    // which dump shows and the press looks up; it is checked now, as the scene is built.
    template <class C, class T, class R, class... A>
    requires std::derived_from<C, T>
    void AddPersistentCall(C& target, R (T::*operation)(A...), std::vector<OpValue> arguments = {},
                           std::source_location where = std::source_location::current()) {
        Bind({Ref<Component>(&target), OperationName(target, operation), std::move(arguments), false}, where);
    }
    void AddPersistentCall(BoundCall call) {
        Bind({Ref<Component>(&call.target), std::move(call.operation), std::move(call.arguments), false}, call.where);
    }
    // Binds by name, for an operation made of a table row rather than a member of its own
    // ("CraftRecipes.CraftMiojo").
    void AddPersistentCall(Component& target, std::string operation, std::vector<OpValue> arguments = {},
                           std::source_location where = std::source_location::current()) {
        Bind({Ref<Component>(&target), std::move(operation), std::move(arguments), false}, where);
    }
    // The same, called with the event's own values (a toggle's state) instead of fixed ones.
    template <class C, class T, class R, class... A>
    requires std::derived_from<C, T>
    void AddDynamicCall(C& target, R (T::*operation)(A...),
                        std::source_location where = std::source_location::current()) {
        Bind({Ref<Component>(&target), OperationName(target, operation), {}, true}, where);
    }
    void AddDynamicCall(Component& target, std::string operation,
                        std::source_location where = std::source_location::current()) {
        Bind({Ref<Component>(&target), std::move(operation), {}, true}, where);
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
    void Bind(PersistentCall call, const std::source_location& where) {
        if constexpr (sizeof...(Args) == 0) {
            CheckPersistentCall(call, {}, where);
        } else if (call.passEventValue) {
            CheckPersistentCall(call, {OperationRegistry::ArgTypeOf<Args>()...}, where);
        } else {
            CheckPersistentCall(call, {}, where);
        }
        persistent_.push_back(std::move(call));
    }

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
