/*
 * Checks what a button's click runs and for how long. A click list holds persistent calls, which
 * name a component's method and survive cloning, and run-time listeners, which belong to an owner
 * and end with it. Some tests tap the screen at the button's place and so go through input and
 * layout as well, while others call Press directly. ClickCounter components stand at the receiving
 * end, and their counts show which target was reached.
 */
#include <gtest/gtest.h>

#include "support/presentation_app.h"
#include "ui_builders.h"

namespace tw::testing {
namespace {

class BindingsTest : public ::testing::Test {
protected:
    // The canvas is made through app, which works because app is declared first and so is built
    // first; swapping the two members would use app before it exists.
    BindingsTest() : canvas(MakeCanvas(*app)) {}
    PresentationApp app;
    SceneObject& canvas;
};

TEST_F(BindingsTest, PersistentCallsRunWithTheirArgumentsBeforeListeners) {
    Button& button = MakeButton(canvas, "Button", {0, 0});
    auto& counter = canvas.AddComponent<ClickCounter>();
    std::vector<int> seen;
    button.onClick.AddPersistentCall(counter, "ClickCounter.AddAmount", {OpValue(5)});
    // Stores the count it sees. Getting 5 and not 0 proves that the persistent call had already
    // run in the same click.
    button.onClick.AddListener(button, [&] { seen.push_back(counter.count); });
    Tap(*app, ScreenPointOf(*app, button.object()));
    EXPECT_EQ(counter.count, 5);
    EXPECT_EQ(seen, std::vector<int>{5});
    button.onClick.RemoveAllListeners();  // run-time listeners only
    Tap(*app, ScreenPointOf(*app, button.object()));
    // The persistent call adds 5 again, while seen keeps its single entry from the first tap.
    EXPECT_EQ(counter.count, 10);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(BindingsTest, ClonesKeepPersistentCallsPointedAtTheirOwnCopies) {
    SceneObject& tile = app->CreateTemplate("Tile");
    tile.AddRect().sizeDelta = {200, 200};
    auto& counter = tile.AddComponent<ClickCounter>();
    auto& image = tile.AddComponent<Image>();
    auto& button = tile.AddComponent<Button>();
    button.targetGraphic = &image;
    // The target is part of the tile, so in a clone this call must lead to the clone's own counter
    // and not back to the template's.
    button.onClick.AddPersistentCall(counter, "ClickCounter.Count");
    auto& outside = canvas.AddComponent<ClickCounter>();
    button.onClick.AddPersistentCall(outside, "ClickCounter.Count");
    int listenerCalls = 0;
    button.onClick.AddListener(button, [&] { ++listenerCalls; });

    SceneObject& left = app->Instantiate(tile, &canvas);
    // The tiles are 200 wide and stand 500 apart, so they do not overlap and the tap can reach
    // just one.
    left.rect()->anchoredPosition = {-250, 0};
    SceneObject& right = app->Instantiate(tile, &canvas);
    right.rect()->anchoredPosition = {250, 0};
    Tap(*app, ScreenPointOf(*app, left));

    // One tap on the left copy counts once there and once on the outside target; the right copy
    // and the template stay at 0.
    EXPECT_EQ(left.GetComponent<ClickCounter>()->count, 1);
    EXPECT_EQ(right.GetComponent<ClickCounter>()->count, 0);
    EXPECT_EQ(counter.count, 0);
    EXPECT_EQ(outside.count, 1);  // a target outside the copy stays
    EXPECT_EQ(listenerCalls, 0);  // run-time listeners are not cloned
    // Plain references between components of the tile are remapped in the same way as call
    // targets.
    EXPECT_EQ(left.GetComponent<Button>()->targetGraphic.get(), left.GetComponent<Image>());
}

TEST_F(BindingsTest, AGoneTargetIsSkippedQuietly) {
    Button& button = MakeButton(canvas, "Button", {0, 0});
    SceneObject& holder = app->CreateObject("Holder");
    button.onClick.AddPersistentCall(holder.AddComponent<ClickCounter>(), "ClickCounter.Count");
    auto& survivor = canvas.AddComponent<ClickCounter>();
    // Added after the call whose target is destroyed, so it shows that a missing target does not
    // cut the rest of the list short.
    button.onClick.AddPersistentCall(survivor, "ClickCounter.Count");
    app->Destroy(&holder);
    app->Step();
    Tap(*app, ScreenPointOf(*app, button.object()));
    EXPECT_EQ(survivor.count, 1);
}

// The listener reaches into its owner, which lives on another object than the button: once
// the owner is destroyed a click must not run it.
TEST_F(BindingsTest, AListenerEndsWithItsOwner) {
    Button& button = MakeButton(canvas, "Button", {0, 0});
    SceneObject& holder = app->CreateObject("Holder");
    auto& owner = holder.AddComponent<ClickCounter>();
    // The lambda holds a bare pointer that says nothing about the owner's life. It is the owner
    // passed to AddListener that ends the listener in time.
    ClickCounter* counter = &owner;
    button.onClick.AddListener(owner, [counter] { counter->Count(); });
    auto& survivor = canvas.AddComponent<ClickCounter>();
    button.onClick.AddListener(survivor, [&survivor] { survivor.Count(); });
    button.Press();
    EXPECT_EQ(owner.count, 1);

    app->Destroy(&holder);
    app->Step();
    button.Press();
    // Counted by both presses, so removing one owner's listener leaves the other in place.
    EXPECT_EQ(survivor.count, 2);
    // The ended listener is gone from the list as well, not merely skipped.
    EXPECT_EQ(button.onClick.listenerCount(), 1u);
}

}  // namespace
}  // namespace tw::testing
