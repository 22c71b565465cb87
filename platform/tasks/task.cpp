/*
 * Links coroutine tasks to their scheduler through the TaskState each promise points to. Awaiting
 * a wait or another task's handle stores in that state what the task waits for; a TaskHandle reads
 * its task's state to tell whether it runs, or to stop it. A Task owns its coroutine frame and
 * destroys it.
 */
#include "platform/tasks/task.h"

#include <exception>

#include "platform/log/log.h"
#include "platform/tasks/task_scheduler.h"
#include "platform/time/game_clock.h"

namespace tw {

void Task::promise_type::unhandled_exception() {
    // A failing task ends quietly with a log line; the game goes on.
    if (!state) return;
    try {
        // Rethrowing inside a try block recovers the exception's type, so that what() can be
        // logged.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        state->scheduler->log().Error(std::string("A frame task failed: ") + e.what());
    } catch (...) {
        state->scheduler->log().Error("A frame task failed");
    }
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Task::~Task() {
    if (handle_) handle_.destroy();
}

bool TaskHandle::IsRunning() const { return state_ && !state_->finished; }

void TaskHandle::Stop() {
    if (IsRunning()) state_->scheduler->Stop(*state_);
}

void TaskHandle::await_suspend(Task::Handle waiting) const { waiting.promise().state->awaited = state_; }

void WaitAwaiter::await_suspend(Task::Handle h) {
    // The promise's state must be set before the task first waits.
    TaskState& s = *h.promise().state;
    const GameClock& clock = s.scheduler->clock();
    s.wait = kind;
    switch (kind) {
        case WaitKind::NextFrame:
            s.waitFrame = clock.frameCount;
            break;
        case WaitKind::GameSeconds:
            // Stored as an absolute deadline: at time 12.0 an amount of 0.5 gives 12.5.
            s.waitUntil = clock.time + amount;
            break;
        case WaitKind::RealSeconds:
            s.waitUntil = clock.realtime + amount;
            break;
        case WaitKind::FixedSteps:
            s.stepsLeft = static_cast<int>(amount);
            break;
        case WaitKind::Until:
            s.predicate = std::move(predicate);
            break;
        case WaitKind::None:
            break;
    }
}

}  // namespace tw
