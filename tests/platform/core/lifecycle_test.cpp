// Hook order: creation before first activity, Start before the first Update, deferred
// destroys, and activation later in the game.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hook_recorder.h"
#include "support/temp_app.h"

namespace tw::testing {
namespace {

using ::testing::ElementsAre;

// GoogleTest builds a new fixture for each test, so hook entries from one test cannot show up in
// another. Members are destroyed in reverse order: the fixture lets go of its reference to journal
// before app is torn down.
struct LifecycleTest : ::testing::Test {
    TestApp app;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(LifecycleTest, SceneLoadCreatesEverythingBeforeAnythingStarts) {
    app->scenes().Register("Order", [&](Application& a) {
        SceneObject& first = a.CreateObject("First");
        first.AddComponent<HookRecorder>(journal, "first");
        SceneObject& hidden = a.CreateObject("Hidden");
        // Switched off before the recorder is added, so "hidden" must be absent from both lists
        // below: it gets neither creation hooks during the load nor a Start in the first frame.
        hidden.SetActive(false);
        hidden.AddComponent<HookRecorder>(journal, "hidden");
        a.CreateObject("Second", &first).AddComponent<HookRecorder>(journal, "second");
        // Hooks must not run while the builder is still adding things.
        EXPECT_TRUE(journal->empty());
    });
    ASSERT_TRUE(app->LoadScene("Order"));
    // Each object gets Awake and OnEnable as a pair, parent before child, rather than all Awakes
    // followed by all OnEnables. ElementsAre is exact, so an early Start would fail here too.
    EXPECT_THAT(*journal, ElementsAre("first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable"));
    journal->clear();
    app->Step();
    // recordUpdates is not set on these recorders, so the frame's updates leave no entries and
    // only the Starts appear.
    EXPECT_THAT(*journal, ElementsAre("first.Start", "second.Start"));
}

TEST_F(LifecycleTest, ObjectActivatedLaterIsCreatedThenStartedNextFrame) {
    SceneObject& hidden = app->CreateObject("Hidden");
    hidden.SetActive(false);
    auto& rec = hidden.AddComponent<HookRecorder>(journal, "late");
    rec.recordUpdates = true;
    app->StepFrames(2);
    EXPECT_TRUE(journal->empty()) << "an inactive object is not created";
    // Awake and OnEnable run inside this call, since the journal is read before any further Step.
    // Start waits for the next frame.
    hidden.SetActive(true);
    EXPECT_THAT(*journal, ElementsAre("late.Awake", "late.OnEnable"));
    app->Step();
    EXPECT_THAT(*journal, ElementsAre("late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"));
    journal->clear();
    hidden.SetActive(false);
    hidden.SetActive(true);
    EXPECT_THAT(*journal, ElementsAre("late.OnDisable", "late.OnEnable")) << "created and started only once";
}

// Clones a template from inside Update, as spawners do.
class Spawner : public ComponentOf<Spawner> {
public:
    static constexpr const char* kTypeName = "Spawner";
    void Update() override {
        // The Ref tests false while unset. done is set before the clone is made, so a later Update
        // does not spawn a second one.
        if (done || !source) return;
        done = true;
        journal->push_back("spawn");
        // The entries "spawn" and "spawned" bracket this call. Creation hooks found between them
        // in the journal must therefore have run before Instantiate returned.
        SceneObject& copy = app().Instantiate(*source, nullptr);
        // Awake and OnEnable are already in the journal by now, written under the tag given to the
        // template, which is "clone" as well. The tag set here can only affect later entries.
        copy.GetComponent<HookRecorder>()->SetTag("clone");
        journal->push_back("spawned");
    }
    void Fields(FieldVisitor& f) override {
        f("source", source);
        f("done", done);
    }
    std::shared_ptr<Journal> journal;
    Ref<SceneObject> source;
    bool done = false;
};

TEST_F(LifecycleTest, CloneMadeDuringUpdateIsCreatedAtOnceAndUpdatedFromNextFrame) {
    SceneObject& tmpl = app->CreateTemplate("Bubble");
    tmpl.AddComponent<HookRecorder>(journal, "clone").recordUpdates = true;
    auto& spawner = app->CreateObject("Spawner").AddComponent<Spawner>();
    spawner.journal = journal;
    spawner.source = &tmpl;
    app->Step();
    // The clone records updates, yet neither Start nor Update of it appears in the frame that made
    // it. The single Awake also shows that the template gets no creation hooks of its own.
    EXPECT_THAT(*journal, ElementsAre("spawn", "clone.Awake", "clone.OnEnable", "spawned"));
    journal->clear();
    app->Step();
    EXPECT_THAT(*journal, ElementsAre("clone.Start", "clone.Update", "clone.LateUpdate"));
    // The clone keeps the template's name. Having a null parent, it becomes a root, and it was
    // made after Spawner, so it is the last one.
    EXPECT_EQ(app->Find("Bubble"), app->Roots().back()) << "templates themselves are never found";
}

// Destroys its target from Update and checks the target is still there right after.
class Killer : public ComponentOf<Killer> {
public:
    static constexpr const char* kTypeName = "Killer";
    void Update() override {
        // The Ref turns false once its object is gone, so frames after the destroying one do
        // nothing here.
        if (!target) return;
        app().Destroy(target.get());
        stillThereAfterCall = static_cast<bool>(target);
    }
    void Fields(FieldVisitor& f) override {
        f("target", target);
        f("stillThereAfterCall", stillThereAfterCall);
    }
    Ref<SceneObject> target;
    bool stillThereAfterCall = false;
};

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    SceneObject& doomed = app->CreateObject("Doomed");
    // The recorder sits on the child while only the parent is destroyed, so its last two entries
    // show that destruction reaches down the hierarchy.
    app->CreateObject("Child", &doomed).AddComponent<HookRecorder>(journal, "child");
    Ref<SceneObject> ref(doomed);
    auto& killer = app->CreateObject("Killer").AddComponent<Killer>();
    killer.target = ref;
    app->Step();
    EXPECT_TRUE(killer.stillThereAfterCall) << "a destroyed object lives until the end of its frame";
    EXPECT_FALSE(ref);
    EXPECT_EQ(app->Find("Doomed"), nullptr);
    // Start comes before the Update that calls Destroy within the same Step, so the child is still
    // started in its last frame. OnDisable then precedes OnDestroy.
    EXPECT_THAT(*journal,
                ElementsAre("child.Awake", "child.OnEnable", "child.Start", "child.OnDisable", "child.OnDestroy"));
}

TEST_F(LifecycleTest, DisabledComponentStartsOnlyWhenEnabled) {
    SceneObject& o = app->CreateObject("O");
    auto& rec = o.AddComponent<HookRecorder>(journal, "c");
    // No Step has run yet, but OnEnable was already recorded when the component was added, which
    // is why this call adds an OnDisable.
    rec.SetEnabled(false);
    app->Step();
    EXPECT_THAT(*journal, ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable"));
    journal->clear();
    rec.SetEnabled(true);
    // The Start withheld in the first frame is not lost: it runs in the first Step after enabling.
    app->Step();
    EXPECT_THAT(*journal, ElementsAre("c.OnEnable", "c.Start"));
}

TEST_F(LifecycleTest, SceneChangeDestroysTheOldSceneAndUnknownNamesKeepIt) {
    app->scenes().Register("A",
                           [&](Application& a) { a.CreateObject("InA").AddComponent<HookRecorder>(journal, "a"); });
    app->scenes().Register("B", [&](Application& a) { a.CreateObject("InB"); });
    app->LoadScene("A");
    // The Ref reports whether this very object still lives, which a second lookup by name could
    // not tell from a rebuilt one.
    Ref<SceneObject> inA(app->Find("InA"));
    LogCapture log(app->log());
    EXPECT_FALSE(app->LoadScene("Nowhere"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
    EXPECT_TRUE(inA) << "an unknown scene keeps the current one";
    EXPECT_EQ(app->currentScene(), "A");
    app->LoadScene("B");
    // No Step lies between the load and this check: called outside a frame, LoadScene replaces the
    // scene before it returns.
    EXPECT_FALSE(inA);
    EXPECT_NE(app->Find("InB"), nullptr);
    EXPECT_EQ(journal->back(), "a.OnDestroy");
}

TEST_F(LifecycleTest, AsyncSceneLoadWaitsForActivation) {
    app->scenes().Register("A", [](Application& a) { a.CreateObject("InA"); });
    app->scenes().Register("B", [](Application& a) { a.CreateObject("InB"); });
    app->LoadScene("A");
    AsyncOperation op = app->LoadSceneAsync("B");
    op.SetAllowSceneActivation(false);
    app->StepFrames(3);
    EXPECT_FALSE(op.IsDone());
    // Progress rests at 0.9 while activation is held back, however many frames pass. The first
    // Step after allowing it completes the switch.
    EXPECT_FLOAT_EQ(op.progress(), 0.9f);
    EXPECT_NE(app->Find("InA"), nullptr);
    op.SetAllowSceneActivation(true);
    app->Step();
    EXPECT_TRUE(op.IsDone());
    EXPECT_EQ(app->Find("InA"), nullptr);
    EXPECT_NE(app->Find("InB"), nullptr);
}

// Asks for a scene from its Update, as a button does within a frame.
class SceneSwitcher : public ComponentOf<SceneSwitcher> {
public:
    static constexpr const char* kTypeName = "SceneSwitcher";
    void Update() override {
        // The old scene keeps updating while a switch waits for its files. Emptying the name as it
        // is passed on makes this one request instead of a new one every frame.
        if (!scene.empty()) app().LoadScene(std::exchange(scene, ""));
    }
    std::string scene;
};

// In the browser a scene's pictures may still be on their way: the switch waits for them, with
// the old scene still up, whether it was asked for at once or in the background.
TEST_F(LifecycleTest, ASceneSwitchWaitsUntilItsFilesAreAtHand) {
    app->scenes().Register("A", [](Application& a) { a.CreateObject("InA").AddComponent<SceneSwitcher>(); });
    app->scenes().Register("B", [](Application& a) { a.CreateObject("InB"); });
    bool here = false;
    std::vector<std::string> asked;
    // Called with the name of the scene wanted; as long as it returns false the switch is held
    // back.
    app->SetSceneFilesReady([&](const std::string& scene) {
        asked.push_back(scene);
        return here;
    });
    for (const bool async : {true, false}) {
        SCOPED_TRACE(async ? "in the background" : "at once");
        app->LoadScene("A");
        here = false;
        // Drops names noted while loading A, so the checks below look at what the switch to B
        // asked.
        asked.clear();
        AsyncOperation op;
        if (async)
            op = app->LoadSceneAsync("B");
        else
            app->Find("InA")->GetComponent<SceneSwitcher>()->scene = "B";
        // In the "at once" round the request is only made inside the first of these frames, when
        // the switcher's Update reads the name.
        app->StepFrames(3);
        EXPECT_NE(app->Find("InA"), nullptr);
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.back(), "B");
        // In the other round op is default-constructed and belongs to no load, so it is not looked
        // at.
        if (async) {
            EXPECT_FLOAT_EQ(op.progress(), 0.9f);
        }
        here = true;
        app->Step();
        EXPECT_EQ(app->Find("InA"), nullptr);
        EXPECT_NE(app->Find("InB"), nullptr);
        if (async) {
            EXPECT_TRUE(op.IsDone());
        }
    }
}

TEST_F(LifecycleTest, ProcessWideStateBelongsToOneApplication) {
    struct Wallet {
        int money = 1500;
    };
    app->State<Wallet>().money = 7;
    // Made after the first application's money became 7. Were the state shared, the new one would
    // read 7 instead of the default 1500.
    TestApp other;
    EXPECT_EQ(other->State<Wallet>().money, 1500);
    EXPECT_EQ(app->State<Wallet>().money, 7);
}

}  // namespace
}  // namespace tw::testing
