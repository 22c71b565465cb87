/*
 * Checks how UI events call into components. A persistent call names a target and one of its
 * registered operations, given as text or as a member pointer, while a listener is a run-time
 * closure tied to an owning component. The tests put a button or toggle on the fixture's canvas,
 * attach calls, then tap or press and read counters on the targets. They also follow both kinds of
 * call through cloning and destruction. Bindings that do not resolve are read back from the
 * application's operation registry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/toggle.h"
#include "support/presentation_app.h"
#include "ui_builders.h"

namespace tw::testing {
namespace {

// Two types that register the operations of the base they share, as the careers do.
class Lamp : public Component {
public:
    // The bare name "Switch" is registered for each lamp type, and the full name gets the type in
    // front: "DeskLamp.Switch" and "FloorLamp.Switch". Both share one member pointer, so the
    // pointer alone does not tell which operation is meant.
    static void RegisterLampOperations(OperationRegistry& r) { r.Add("Switch", &Lamp::Switch); }
    void Switch() { ++switched; }
    // Kept out of RegisterLampOperations on purpose: binding it must be noted as a fault.
    void Unlisted() {}
    int switched = 0;
};
class DeskLamp : public ComponentOf<DeskLamp, Lamp> {
public:
    static constexpr const char* kTypeName = "DeskLamp";
    static void RegisterOperations(OperationRegistry& r) { RegisterLampOperations(r); }
};
class FloorLamp : public ComponentOf<FloorLamp, Lamp> {
public:
    static constexpr const char* kTypeName = "FloorLamp";
    static void RegisterOperations(OperationRegistry& r) { RegisterLampOperations(r); }
};

class BindingsTest : public ::testing::Test {
protected:
    // canvas refers to an object made in app. Members are initialised in declaration order, so app
    // has to stay declared above canvas.
    BindingsTest() : canvas(MakeCanvas(*app)) {}
    PresentationApp app;
    SceneObject& canvas;
};

TEST_F(BindingsTest, PersistentCallsRunWithTheirArgumentsBeforeListeners) {
    Button& button = MakeButton(canvas, "Button", {0, 0});
    auto& counter = canvas.AddComponent<ClickCounter>();
    std::vector<int> seen;
    button.onClick.AddPersistentCall(counter, "ClickCounter.AddAmount", {OpValue(5)});
    // The listener copies the count at the moment it runs. Seeing 5 rather than 0 proves that the
    // persistent call had already added its amount.
    button.onClick.AddListener(button, [&] { seen.push_back(counter.count); });
    Tap(*app, ScreenPointOf(*app, button.object()));
    EXPECT_EQ(counter.count, 5);
    EXPECT_EQ(seen, std::vector<int>{5});
    button.onClick.RemoveAllListeners();  // run-time listeners only
    Tap(*app, ScreenPointOf(*app, button.object()));
    // The second tap adds another 5 through the persistent call, while seen stays at one entry
    // because its listener was removed.
    EXPECT_EQ(counter.count, 10);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(BindingsTest, ClonesKeepPersistentCallsPointedAtTheirOwnCopies) {
    SceneObject& tile = app->CreateTemplate("Tile");
    tile.AddRect().sizeDelta = {200, 200};
    auto& counter = tile.AddComponent<ClickCounter>();
    auto& image = tile.AddComponent<Image>();
    auto& button = tile.AddComponent<Button>();
    // Graphic, counter and button share the template's object, so a clone has a counterpart for
    // each reference to be redirected to.
    button.targetGraphic = &image;
    button.onClick.AddPersistentCall(counter, "ClickCounter.Count");
    auto& outside = canvas.AddComponent<ClickCounter>();
    button.onClick.AddPersistentCall(outside, "ClickCounter.Count");
    int listenerCalls = 0;
    button.onClick.AddListener(button, [&] { ++listenerCalls; });

    SceneObject& left = app->Instantiate(tile, &canvas);
    // The tiles are 200 wide and centred at -250 and 250, so they span -350 to -150 and 150 to
    // 350. A tap on the left one's centre cannot reach the right one.
    left.rect()->anchoredPosition = {-250, 0};
    SceneObject& right = app->Instantiate(tile, &canvas);
    right.rect()->anchoredPosition = {250, 0};
    Tap(*app, ScreenPointOf(*app, left));

    EXPECT_EQ(left.GetComponent<ClickCounter>()->count, 1);
    EXPECT_EQ(right.GetComponent<ClickCounter>()->count, 0);
    // The template's own counter stays at 0: the call in the clone was redirected to the clone's
    // counter, not shared with the original.
    EXPECT_EQ(counter.count, 0);
    EXPECT_EQ(outside.count, 1);  // a target outside the copy stays
    EXPECT_EQ(listenerCalls, 0);  // run-time listeners are not cloned
    EXPECT_EQ(left.GetComponent<Button>()->targetGraphic.get(), left.GetComponent<Image>());
}

TEST_F(BindingsTest, AGoneTargetIsSkippedQuietly) {
    Button& button = MakeButton(canvas, "Button", {0, 0});
    SceneObject& holder = app->CreateObject("Holder");
    button.onClick.AddPersistentCall(holder.AddComponent<ClickCounter>(), "ClickCounter.Count");
    auto& survivor = canvas.AddComponent<ClickCounter>();
    button.onClick.AddPersistentCall(survivor, "ClickCounter.Count");
    app->Destroy(&holder);
    // Destruction takes effect at the end of a frame, so without this Step the target would still
    // be there for the tap.
    app->Step();
    Tap(*app, ScreenPointOf(*app, button.object()));
    // The gone target's call comes first in the list, so this also shows that skipping it does not
    // stop the calls after it.
    EXPECT_EQ(survivor.count, 1);
}

TEST_F(BindingsTest, AMemberBindsAsItsTargetTypesOperation) {
    Button& button = MakeButton(canvas, "Button", {0, 0});
    auto& floor = canvas.AddComponent<FloorLamp>();  // registers Lamp::Switch first, as its own
    auto& desk = canvas.AddComponent<DeskLamp>();
    auto& counter = canvas.AddComponent<ClickCounter>();
    // FloorLamp registered the same member first, so the name has to come from the target's type:
    // desk must yield "DeskLamp.Switch".
    button.onClick.AddPersistentCall(desk, &Lamp::Switch);
    button.onClick.AddPersistentCall(counter, &ClickCounter::AddAmount, {OpValue(3)});
    // A BoundCall carries target and member as one value, and the operation name is found by the
    // target's type here as well.
    button.onClick.AddPersistentCall(BoundCall{floor, &Lamp::Switch});
    Tap(*app, ScreenPointOf(*app, button.object()));

    const auto& calls = button.onClick.persistentCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].operation, "DeskLamp.Switch");  // the name dump shows and a press runs
    EXPECT_EQ(calls[1].operation, "ClickCounter.AddAmount");
    EXPECT_EQ(calls[2].operation, "FloorLamp.Switch");
    EXPECT_EQ(desk.switched, 1);
    EXPECT_EQ(floor.switched, 1);
    EXPECT_EQ(counter.count, 3);
    EXPECT_TRUE(app->operations().bindingFaults().empty());
}

// A binding that would fail when pressed is noted as the scene makes it, with the line that
// made it, so the scene bindings test names it.
TEST_F(BindingsTest, ABindingThatDoesNotResolveIsNotedWhereItIsMade) {
    Button& button = MakeButton(canvas, "Button", {0, 0});
    auto& toggle = canvas.AddComponent<Toggle>();
    auto& counter = canvas.AddComponent<ClickCounter>();
    auto& desk = canvas.AddComponent<DeskLamp>();
    struct Case {
        const char* what;
        // Makes exactly one faulty binding when called. The closures capture the test's components
        // by reference, so they run only within this test.
        std::function<void()> bind;
        const char* reason;
    };
    const Case cases[] = {
        {"a member no type registered", [&] { button.onClick.AddPersistentCall(desk, &Lamp::Unlisted); },
         "a member of DeskLamp that is no registered operation"},
        {"a misspelt name", [&] { button.onClick.AddPersistentCall(counter, "ClickCounter.Cout"); },
         "unknown operation ClickCounter.Cout"},
        {"another type's operation", [&] { button.onClick.AddPersistentCall(counter, "DeskLamp.Switch"); },
         "DeskLamp.Switch is not an operation of ClickCounter"},
        {"missing arguments", [&] { button.onClick.AddPersistentCall(counter, &ClickCounter::AddAmount); },
         "ClickCounter.AddAmount: wrong number of arguments"},
        {"an argument of the wrong type",
         [&] { button.onClick.AddPersistentCall(counter, &ClickCounter::AddAmount, {std::string("5")}); },
         "ClickCounter.AddAmount: argument 1 has the wrong type"},
        {"an event value the operation does not take",
         [&] { toggle.onValueChanged.AddDynamicCall(counter, &ClickCounter::AddAmount); },
         "ClickCounter.AddAmount does not take the event's values"},
    };
    std::size_t noted = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.bind();
        const auto& faults = app->operations().bindingFaults();
        // Faults pile up over the cases, so the expected size grows by one each time: 1 after the
        // first, 6 after the last. A binding noted twice or not at all fails at its own case.
        ASSERT_EQ(faults.size(), ++noted);
        // The noted place must be in this test file, where the binding was written, not inside the
        // library code that records it.
        EXPECT_NE(faults.back().find("bindings_test.cpp:"), std::string::npos) << faults.back();
        EXPECT_NE(faults.back().find(c.reason), std::string::npos) << faults.back();
    }
}

// The listener reaches into its owner, which lives on another object than the button: once
// the owner is destroyed a click must not run it.
TEST_F(BindingsTest, AListenerEndsWithItsOwner) {
    Button& button = MakeButton(canvas, "Button", {0, 0});
    SceneObject& holder = app->CreateObject("Holder");
    auto& owner = holder.AddComponent<ClickCounter>();
    // A plain pointer keeps nothing alive. What ends the listener is the owner passed as the first
    // argument of AddListener, not anything the closure captures.
    ClickCounter* counter = &owner;
    button.onClick.AddListener(owner, [counter] { counter->Count(); });
    auto& survivor = canvas.AddComponent<ClickCounter>();
    button.onClick.AddListener(survivor, [&survivor] { survivor.Count(); });
    button.Press();
    EXPECT_EQ(owner.count, 1);

    app->Destroy(&holder);
    app->Step();
    button.Press();
    // One count from each press. The destroyed owner's counter can no longer be read, so the check
    // rests on the survivor and on the number of listeners.
    EXPECT_EQ(survivor.count, 2);
    // The ended listener is no longer counted, so of the two added only the survivor's is left.
    EXPECT_EQ(button.onClick.listenerCount(), 1u);
}

}  // namespace
}  // namespace tw::testing
