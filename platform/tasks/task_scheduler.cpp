/*
 * Keeps the started coroutines in a list and resumes each one when its wait is over. Start runs a
 * task up to its first suspension; from then on the frame loop drives it, through AfterFixedStep
 * for fixed-step waits and ResumeFrameTasks for the others. Stop marks a task finished but leaves
 * its entry in the list until Compact, so a task can start or stop others while a pass walks the
 * list by index.
 */
#include "platform/tasks/task_scheduler.h"

#include <algorithm>

#include "platform/time/game_clock.h"

namespace tw {

namespace {
// Frame-time sums drift in the last bits; a wait of 1 s over 30 frames must still end on
// the 30th frame.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

TaskScheduler::TaskScheduler(const GameClock& clock, Log& log) : clock_(clock), log_(log) {}

TaskScheduler::~TaskScheduler() { StopAll(); }

std::shared_ptr<TaskState> TaskScheduler::Start(TaskOwner owner, Task task) {
    auto state = std::make_shared<TaskState>();
    state->scheduler = this;
    state->handle = task.Release();
    // An empty Task gives a state that is already finished and is never listed or counted.
    if (!state->handle) {
        state->finished = true;
        return state;
    }
    state->handle.promise().state = state.get();
    state->owner = owner;
    // Counted and listed before the first step, because the task may end or be stopped within it,
    // and Stop takes the count down again.
    if (owner.objectTaskCount) ++*owner.objectTaskCount;
    tasks_.push_back(state);
    Resume(state);
    return state;
}

void TaskScheduler::Resume(const std::shared_ptr<TaskState>& keep) {
    TaskState& s = *keep;
    // The old wait is cleared before resume(); clearing it afterwards would wipe a wait set during
    // this step.
    s.wait = WaitKind::None;
    s.predicate = nullptr;
    s.awaited.reset();
    s.running = true;
    s.handle.resume();
    s.running = false;
    if (s.handle.done() && !s.finished)
        Stop(s);
    else if (s.finished && s.handle) {
        // Stopped from inside its own step; the frame can go now that it has suspended.
        s.handle.destroy();
        s.handle = {};
    }
}

void TaskScheduler::Stop(TaskState& s) {
    if (s.finished) return;
    s.finished = true;
    dirty_ = true;
    if (s.owner.objectTaskCount) --*s.owner.objectTaskCount;
    s.predicate = nullptr;
    s.awaited.reset();
    // A coroutine cannot destroy the frame it is running in, so in that case Resume does it after
    // the suspension.
    if (!s.running && s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
}

void TaskScheduler::StopTasksOf(const SceneObject& object) {
    for (auto& t : tasks_)
        if (!t->finished && t->owner.object == &object) Stop(*t);
}

void TaskScheduler::StopTasksOf(const Component& component) {
    for (auto& t : tasks_)
        if (!t->finished && t->owner.component == &component) Stop(*t);
}

void TaskScheduler::StopAll() {
    for (auto& t : tasks_) Stop(*t);
    tasks_.clear();
}

bool TaskScheduler::Ready(const TaskState& s) const {
    if (s.awaited) return s.awaited->finished;
    switch (s.wait) {
        case WaitKind::NextFrame:
            return clock_.frameCount > s.waitFrame;
        case WaitKind::GameSeconds:
            return clock_.time + kTimeEpsilon >= s.waitUntil;
        case WaitKind::RealSeconds:
            return clock_.realtime + kTimeEpsilon >= s.waitUntil;
        case WaitKind::Until:
            return !s.predicate || s.predicate();
        case WaitKind::FixedSteps:
            return false;  // resumed by AfterFixedStep
        case WaitKind::None:
            return true;
    }
    return true;
}

void TaskScheduler::AfterFixedStep() {
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, not a reference: the resumed task may start another, and the push can reallocate
        // tasks_.
        auto state = tasks_[i];
        if (state->finished || state->awaited || state->wait != WaitKind::FixedSteps) continue;
        // With stepsLeft at 2, this step leaves 1 and the next reaches 0 and resumes.
        if (--state->stepsLeft <= 0) Resume(state);
    }
    Compact();
}

void TaskScheduler::ResumeFrameTasks() {
    // Tasks started during this pass have already run their first step.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto state = tasks_[i];
        if (!state->finished && Ready(*state)) Resume(state);
    }
    Compact();
}

void TaskScheduler::Compact() {
    if (!dirty_) return;
    std::erase_if(tasks_, [](const std::shared_ptr<TaskState>& t) { return t->finished; });
    dirty_ = false;
}

std::size_t TaskScheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return !t->finished; }));
}

}  // namespace tw
