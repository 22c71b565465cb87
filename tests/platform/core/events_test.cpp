// Events: synchronous raise with the sender, listeners that end with their subscriber, and
// unsubscribing while a raise is under way.
#include <gtest/gtest.h>

#include "support/temp_app.h"

namespace tw::testing {
namespace {

struct onCoins {
    int amount = 0;
};

// Has no behaviour of its own; it serves as a sender and as the owner of a subscription.
class Listener : public ComponentOf<Listener> {
public:
    static constexpr const char* kTypeName = "Listener";
};

TEST(EventTest, RaisesSynchronouslyWithSenderAndRecord) {
    TestApp app;
    auto& sender = app->CreateObject("Sender").AddComponent<Listener>();
    Event<onCoins> event;
    EXPECT_FALSE(event.HasListeners());
    Component* seenSender = nullptr;
    int seenAmount = 0;
    event.Subscribe([&](Component* s, const onCoins& r) {
        seenSender = s;
        seenAmount = r.amount;
    });
    EXPECT_TRUE(event.HasListeners());
    // The captured values are checked right after this call with no frame in between, so the
    // listener has to run inside Raise.
    event.Raise(&sender, {25});
    EXPECT_EQ(seenSender, &sender);
    EXPECT_EQ(seenAmount, 25);
}

// Passing a component as the first argument ties the subscription to its life. The check follows
// Destroy without a Step, and the second raise must leave calls at 1.
TEST(EventTest, SubscriptionEndsWithItsSubscriber) {
    TestApp app;
    auto& listener = app->CreateObject("L").AddComponent<Listener>();
    Event<onCoins> event;
    int calls = 0;
    event.Subscribe(listener, [&](Component*, const onCoins&) { ++calls; });
    event.Raise(nullptr, {});
    app->Destroy(&listener.object());
    EXPECT_FALSE(event.HasListeners());
    event.Raise(nullptr, {});
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, UnsubscribingDuringRaiseIsSafe) {
    Event<onCoins> event;
    std::vector<std::string> heard;
    // Declared before the first listener so that its lambda can capture it by reference. Both
    // handles are filled in by the time Raise runs the lambda; capturing them by value would copy
    // them while still unset.
    Subscription second;
    Subscription first = event.Subscribe([&](Component*, const onCoins&) {
        heard.push_back("first");
        event.Unsubscribe(first);   // itself
        event.Unsubscribe(second);  // one that has not run yet
        // A listener added during a raise waits for the next one, so "late" is absent from the
        // first result. In the second raise it comes after "third", in order of subscription.
        event.Subscribe([&](Component*, const onCoins&) { heard.push_back("late"); });
    });
    second = event.Subscribe([&](Component*, const onCoins&) { heard.push_back("second"); });
    event.Subscribe([&](Component*, const onCoins&) { heard.push_back("third"); });
    event.Raise(nullptr, {});
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
    heard.clear();
    event.Raise(nullptr, {});
    EXPECT_EQ(heard, (std::vector<std::string>{"third", "late"}));
}

TEST(EventTest, CopyingAnOwnerCopiesNoListeners) {
    Event<onCoins> event;
    event.Subscribe([](Component*, const onCoins&) {});
    // Listeners belong to one event object, so an owner that is copied does not make the old
    // listeners hear the new event.
    Event<onCoins> copy(event);
    EXPECT_FALSE(copy.HasListeners());
}

}  // namespace
}  // namespace tw::testing
