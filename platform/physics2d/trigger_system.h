#pragma once
// The trigger step after every fixed step: finds which colliders overlap (at least one of
// each pair a trigger) and calls OnTriggerEnter2D, OnTriggerStay2D and OnTriggerExit2D on
// the components of both objects. A contact ends when the shapes part, or when either
// collider is switched off, deactivated or destroyed; a destroyed side hears nothing.
#include <vector>

#include "platform/core/frame_system.h"
#include "platform/core/ref.h"

namespace tw {

class Application;
class Collider2D;

class TriggerSystem : public FrameSystem {
public:
    explicit TriggerSystem(Application& app) : app_(app) {}
    void AfterFixedStep() override;
    // Before the frame's destroys: a collider about to be destroyed ends its contacts now,
    // while the other side can still be told which collider left.
    void AfterRender() override;
    std::size_t contactCount() const { return contacts_.size(); }

private:
    struct Contact {
        Ref<Collider2D> a, b;
        const Collider2D* keyA;
        const Collider2D* keyB;
    };
    std::vector<Contact> FindContacts() const;

    Application& app_;
    std::vector<Contact> contacts_;
};

}  // namespace tw
