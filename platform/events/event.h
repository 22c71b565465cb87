#pragma once
// Event<Record>: a notification raised synchronously with its sender and a small record.
// A subscription made for a subscriber ends when that subscriber is destroyed; a handler may
// unsubscribe itself or others during a raise. Copying an owner copies no listeners.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/events/lifetime.h"

namespace tw {

class Component;

struct Subscription {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <class Record>
class Event {
public:
    using Handler = std::function<void(Component* sender, const Record& record)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    // Ends with the subscriber (a component or scene object).
    Subscription Subscribe(const Lifetime& subscriber, Handler handler) {
        return Add(subscriber.lifeToken(), std::move(handler));
    }
    // Lives until unsubscribed.
    Subscription Subscribe(Handler handler) { return Add(nullptr, std::move(handler)); }

    void Unsubscribe(Subscription subscription) {
        for (auto& l : listeners_)
            if (l.id == subscription.id) l.removed = true;
        if (raising_ == 0) Prune();
    }

    bool HasListeners() const {
        for (const auto& l : listeners_)
            if (Live(l)) return true;
        return false;
    }

    void Raise(Component* sender, const Record& record) {
        ++raising_;
        // Listeners added during the raise hear the next one.
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!Live(listeners_[i])) continue;
            Handler handler = listeners_[i].handler;  // the vector may grow while it runs
            handler(sender, record);
        }
        if (--raising_ == 0) Prune();
    }

private:
    struct Listener {
        std::uint64_t id;
        std::shared_ptr<LifeToken> owner;  // null: no owner
        Handler handler;
        bool removed = false;
    };

    static bool Live(const Listener& l) { return !l.removed && (!l.owner || l.owner->alive); }

    Subscription Add(std::shared_ptr<LifeToken> owner, Handler handler) {
        listeners_.push_back({nextId_, std::move(owner), std::move(handler)});
        return Subscription{nextId_++};
    }
    void Prune() {
        std::erase_if(listeners_, [](const Listener& l) { return !Live(l); });
    }

    std::vector<Listener> listeners_;
    std::uint64_t nextId_ = 1;
    int raising_ = 0;
};

}  // namespace tw
