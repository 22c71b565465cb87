// Frame tasks: the first step runs inside the starting call, waits end on the right frame,
// and tasks stop with their object.
#include <gtest/gtest.h>

#include "support/temp_app.h"

namespace tw::testing {
namespace {

// Logs the frame number at each step of whatever task it is given.
class Runner : public ComponentOf<Runner> {
public:
    static constexpr const char* kTypeName = "Runner";
    std::vector<long long> steps;
    // Before the first Step the frame count is 0, so a task that marks in its starting call
    // records 0.
    void Mark() { steps.push_back(app().clock().frameCount); }
};

// The app comes first because it creates the object and keeps the component that runner points at.
struct TaskTest : ::testing::Test {
    TestApp app;
    Runner* runner = &app->CreateObject("Runner").AddComponent<Runner>();
};

// Starts a loading task from its creation hook.
class Loader : public ComponentOf<Loader> {
public:
    static constexpr const char* kTypeName = "Loader";
    void Awake() override {
        // Returns as soon as Load reaches its first co_await. By then loaded is true, which the
        // next line records while Awake is still running.
        StartTask(Load());
        loadedBeforeAwakeReturned = loaded;
    }
    Task Load() {
        loaded = true;
        co_await WaitNextFrame();
        finished = true;
    }
    bool loaded = false, loadedBeforeAwakeReturned = false, finished = false;
};

TEST_F(TaskTest, TaskStartedInCreationHookRunsItsFirstStepAtOnce) {
    auto& loader = app->CreateObject("Loader").AddComponent<Loader>();
    EXPECT_TRUE(loader.loadedBeforeAwakeReturned);
    EXPECT_FALSE(loader.finished);
    app->Step();
    EXPECT_TRUE(loader.finished);
}

struct WaitCase {
    const char* name;
    // A function rather than a finished awaiter, so that the wait is made inside the task at the
    // moment it starts to wait.
    std::function<WaitAwaiter()> wait;
    long long expectedFrame;  // the frame (counted from 1) in which the task resumes
};

TEST_F(TaskTest, WaitsEndOnTheRightFrame) {
    // 1/30 s frames; fixed steps of 0.02 s fall 1, 2, 1, 2, ... per frame.
    const std::vector<WaitCase> cases = {
        {"next frame", [] { return WaitNextFrame(); }, 1},
        {"one game second", [] { return WaitSeconds(1.0); }, 30},
        {"a tenth of a real second", [] { return WaitRealSeconds(0.1); }, 3},
        {"0.03 real seconds", [] { return WaitRealSeconds(0.03); }, 1},
        {"60 fixed steps", [] { return WaitFixedSteps(60); }, 36},
        {"3 fixed steps", [] { return WaitFixedSteps(3); }, 2},
    };
    for (const auto& c : cases) {
        // A new application per case sets the frame count back to 0, so expectedFrame can be
        // compared directly.
        TestApp fresh;
        auto& r = fresh->CreateObject("R").AddComponent<Runner>();
        // Everything the task needs is passed as a parameter, as parameters are kept in the
        // coroutine's own frame. Captures stay in the lambda object and would dangle if the task
        // outlived it. The Runner is passed by reference and has to outlive the task.
        auto body = [](Runner& self, std::function<WaitAwaiter()> wait) -> Task {
            self.Mark();
            co_await wait();
            self.Mark();
        };
        r.StartTask(body(r, c.wait));
        fresh->StepFrames(60);
        // One mark comes from the starting call and one from after the wait; a third would mean
        // that the task resumed twice.
        ASSERT_EQ(r.steps.size(), 2u) << c.name;
        EXPECT_EQ(r.steps[1], c.expectedFrame) << c.name;
    }
}

// At half speed a frame adds 1/60 game second, so one game second takes 60 frames while one real
// second still takes 30. The real-time task therefore marks first.
TEST_F(TaskTest, GameSecondsFollowTimeScaleAndRealSecondsDoNot) {
    app->clock().timeScale = 0.5;
    auto body = [](Runner& self, bool real) -> Task {
        co_await (real ? WaitRealSeconds(1.0) : WaitSeconds(1.0));
        self.Mark();
    };
    runner->StartTask(body(*runner, true));
    runner->StartTask(body(*runner, false));
    app->StepFrames(70);
    EXPECT_EQ(runner->steps, (std::vector<long long>{30, 60}));
}

TEST_F(TaskTest, PredicateAndAwaitedTaskWaits) {
    bool open = false;
    auto inner = [](Runner& self) -> Task {
        co_await WaitSeconds(0.1);
        self.Mark();
    };
    // The inner task is created up front but must not run until StartTask receives it; the empty
    // steps after five frames confirm that. The gate is taken by reference, so the variable must
    // live as long as the task can still read it.
    auto outer = [](Runner& self, bool& gate, Task innerTask) -> Task {
        co_await WaitUntil([&gate] { return gate; });
        self.Mark();
        co_await self.StartTask(std::move(innerTask));
        self.Mark();
    };
    runner->StartTask(outer(*runner, open, inner(*runner)));
    app->StepFrames(5);
    EXPECT_TRUE(runner->steps.empty());
    open = true;
    // The gate opens after frame 5, so the outer task marks in frame 6 and starts the inner one.
    // That one waits three frames and marks in 9, and the outer task continues in 10.
    app->StepFrames(10);
    ASSERT_EQ(runner->steps.size(), 3u);
    EXPECT_EQ(runner->steps[1], 9);  // 0.1 s after frame 6
    EXPECT_EQ(runner->steps[2], 10) << "resumes in the frame after the awaited task ended";
}

TEST_F(TaskTest, TasksStopWithTheirObjectOrHandle) {
    auto forever = [](Runner& self) -> Task {
        for (;;) {
            self.Mark();
            co_await WaitNextFrame();
        }
    };
    TaskHandle handle = runner->StartTask(forever(*runner));
    app->StepFrames(2);
    // One mark from the starting call and one from each of the two frames.
    EXPECT_EQ(runner->steps.size(), 3u);
    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());
    app->StepFrames(2);
    EXPECT_EQ(runner->steps.size(), 3u);

    // The starting call adds the fourth mark at once. Deactivation then ends the task, and
    // activating the object again does not bring it back.
    runner->StartTask(forever(*runner));
    runner->object().SetActive(false);
    runner->object().SetActive(true);
    app->StepFrames(2);
    EXPECT_EQ(runner->steps.size(), 4u) << "deactivating the object stops its tasks";

    runner->StartTask(forever(*runner));
    app->Destroy(&runner->object());
    // No Step comes after Destroy, so the task must be gone from the service when that call
    // returns.
    EXPECT_EQ(app->tasks().Count(), 0u);
}

// The object goes inactive while its own task is on the stack. The running step is allowed to
// reach its next co_await and the task ends there, so the single mark comes from frame 1.
TEST_F(TaskTest, TaskMayDeactivateItsOwnObject) {
    auto selfStop = [](Runner& self) -> Task {
        co_await WaitNextFrame();
        self.object().SetActive(false);
        self.Mark();  // still runs: the step in progress finishes
        co_await WaitNextFrame();
        self.Mark();
    };
    runner->StartTask(selfStop(*runner));
    app->StepFrames(3);
    EXPECT_EQ(runner->steps, (std::vector<long long>{1}));
}

TEST_F(TaskTest, FailingTaskEndsWithALogLine) {
    LogCapture log(app->log());
    auto failing = []() -> Task {
        co_await WaitNextFrame();
        // Thrown on resuming inside Step, not in the starting call. The exception must not escape
        // from Step; its text goes to the error log and the task is removed from the count.
        throw std::runtime_error("boom");
    };
    runner->StartTask(failing());
    app->StepFrames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(app->tasks().Count(), 0u);
}

}  // namespace
}  // namespace tw::testing
