/*
 * Keeps the list of touching pairs and turns its changes into enter, stay and exit callbacks.
 * After a fixed step the pairs are found anew and compared with contacts_: missing pairs exit, new
 * ones enter, the rest stay. After rendering, pairs with a side about to be destroyed are taken
 * out early. Callbacks may destroy things, so contacts hold Refs, and contacts_ is settled before
 * the first callback.
 */
#include "platform/physics2d/trigger_system.h"

#include <algorithm>
#include <numeric>

#include "platform/core/application.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/shape_tests.h"

namespace tw {

namespace {

enum class Phase { Enter, Stay, Exit };

// Calls the hook on every component of the collider's object, also on components that are
// switched off, so a contact can switch one on.
void Notify(Collider2D* self, Collider2D* other, Phase phase) {
    if (!self || !other || self->object().destroyRequested()) return;
    std::vector<Ref<Component>> targets;
    // Gathered as Refs first, because a hook may add or destroy components, which would upset a
    // walk over the live list.
    for (auto& c : self->object().components()) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c || c->destroyRequested()) continue;
        switch (phase) {
            case Phase::Enter:
                c->OnTriggerEnter2D(*other);
                break;
            case Phase::Stay:
                c->OnTriggerStay2D(*other);
                break;
            case Phase::Exit:
                c->OnTriggerExit2D(*other);
                break;
        }
    }
}

bool ObjectGoing(const SceneObject& object) {
    // A destroy request on a parent counts for its children too, so the chain is walked to the
    // root.
    for (const SceneObject* o = &object; o; o = o->parent())
        if (o->destroyRequested()) return true;
    return false;
}

bool Going(const Collider2D* c) { return !c || c->destroyRequested() || ObjectGoing(c->object()); }

}  // namespace

std::vector<TriggerSystem::Contact> TriggerSystem::FindContacts() const {
    const std::vector<Collider2D*> colliders = Physics2D::ActiveColliders(app_);
    std::vector<WorldShape2D> shapes;
    std::vector<Aabb2D> bounds;
    shapes.reserve(colliders.size());
    for (Collider2D* c : colliders) {
        shapes.push_back(c->Shape());
        bounds.push_back(BoundsOf(shapes.back()));
    }
    // Sweep along x: only pairs whose extents meet on x are tested.
    std::vector<std::size_t> order(colliders.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return bounds[a].minX < bounds[b].minX; });
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::size_t a = order[i];
        // Sorted by left edge, so the first shape starting beyond a's right edge ends the search:
        // with a spanning 0..2, starts at 1 and 2 are looked at and 3 stops it.
        for (std::size_t j = i + 1; j < order.size() && bounds[order[j]].minX <= bounds[a].maxX; ++j) {
            const std::size_t b = order[j];
            if (!colliders[a]->isTrigger && !colliders[b]->isTrigger) continue;
            if (&colliders[a]->object() == &colliders[b]->object()) continue;
            if (bounds[b].minY > bounds[a].maxY || bounds[a].minY > bounds[b].maxY) continue;
            // The smaller index goes first, so a pair keeps its a and b when the shapes pass each
            // other on x; swapped keys would look like an exit and an enter.
            if (Overlaps(shapes[a], shapes[b])) pairs.emplace_back(std::min(a, b), std::max(a, b));
        }
    }
    std::sort(pairs.begin(), pairs.end());  // tree order, so callbacks come in a stable order
    std::vector<Contact> out;
    out.reserve(pairs.size());
    for (auto [a, b] : pairs) out.push_back({colliders[a], colliders[b], colliders[a], colliders[b]});
    return out;
}

void TriggerSystem::AfterFixedStep() {
    std::vector<Contact> now = FindContacts();
    // The keys are compared, not followed. The Ref test rejects a stored contact whose collider is
    // gone, even if a new collider has the same address.
    auto same = [](const Contact& x, const Contact& y) { return x.keyA == y.keyA && x.keyB == y.keyB && x.a && x.b; };
    std::vector<Contact> ended;
    for (const Contact& old : contacts_) {
        const bool continues =
            old.a && old.b && std::any_of(now.begin(), now.end(), [&](const Contact& c) { return same(old, c); });
        if (!continues) ended.push_back(old);
    }
    std::vector<bool> isNew(now.size());
    // Needs the old contacts_, so it runs before the assignment below. A pair touching in steps 1
    // and 2 but not in 3 gets enter, stay, exit.
    for (std::size_t i = 0; i < now.size(); ++i)
        isNew[i] =
            !std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& old) { return same(old, now[i]); });
    contacts_ = now;

    for (const Contact& c : ended) {
        Notify(c.a.get(), c.b.get(), Phase::Exit);
        Notify(c.b.get(), c.a.get(), Phase::Exit);
    }
    for (std::size_t i = 0; i < now.size(); ++i) {
        const Phase phase = isNew[i] ? Phase::Enter : Phase::Stay;
        Notify(now[i].a.get(), now[i].b.get(), phase);
        Notify(now[i].b.get(), now[i].a.get(), phase);
    }
}

void TriggerSystem::AfterRender() {
    std::vector<Contact> ending;
    // Taking the pair out here also keeps the next AfterFixedStep from sending a second exit.
    // Waiting for that step would be too late: Notify makes no call once either collider is null.
    std::erase_if(contacts_, [&](const Contact& c) {
        if (!Going(c.a.get()) && !Going(c.b.get())) return false;
        ending.push_back(c);
        return true;
    });
    for (const Contact& c : ending) {
        Collider2D* a = c.a.get();
        Collider2D* b = c.b.get();
        // Asks about the object, not the collider: if only the collider is being destroyed, its
        // object still hears the exit.
        if (a && !ObjectGoing(a->object())) Notify(a, b, Phase::Exit);
        if (b && !ObjectGoing(b->object())) Notify(b, a, Phase::Exit);
    }
}

}  // namespace tw
