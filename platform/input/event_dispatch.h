#pragma once
// Sending an event to the components of an object that handle it, or to the first object
// up the tree that has such a component. Only active and enabled components hear events.
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/scene_object.h"

namespace tw {

template <class Handler>
bool HandlesEvent(const SceneObject& object) {
    for (auto& c : object.components())
        if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The object at or above `from` that handles `Handler`, or null.
template <class Handler>
SceneObject* EventHandlerObject(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent())
        if (HandlesEvent<Handler>(*o)) return o;
    return nullptr;
}

// Calls `call(handler)` on each handling component of `target`; false when there was none.
template <class Handler, class Call>
bool ExecuteEvent(SceneObject* target, Call call) {
    if (!target) return false;
    std::vector<Ref<Component>> components;
    for (auto& c : target->components())
        if (dynamic_cast<Handler*>(c.get())) components.emplace_back(c.get());
    bool any = false;
    for (auto& ref : components) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        call(*dynamic_cast<Handler*>(c));
        any = true;
    }
    return any;
}

// Sends to the first object at or above `from` that handles it; returns that object.
template <class Handler, class Call>
SceneObject* ExecuteEventHierarchy(SceneObject* from, Call call) {
    SceneObject* target = EventHandlerObject<Handler>(from);
    if (target) ExecuteEvent<Handler>(target, call);
    return target;
}

}  // namespace tw
