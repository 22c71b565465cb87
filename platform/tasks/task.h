#pragma once
// Frame tasks: C++20 coroutines that a component starts and the frame loop resumes.
//
//   Task Blink() {
//       eyes.sprite = closed;
//       co_await WaitRealSeconds(1.0);
//       eyes.sprite = open;
//   }
//   StartTask(Blink());   // runs up to the first wait before returning
//
// A coroutine that is a member function keeps `this`: the task is stopped before its
// component goes away, so that is safe. Arguments should be taken by value.
#include "platform/compat/compat.h"  // <coroutine>, where the library has it
#include <functional>
#include <memory>
#include <utility>

namespace tw {

class TaskScheduler;
struct TaskState;

class [[nodiscard]] Task {
public:
    struct promise_type {
        TaskState* state = nullptr;
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// A handle to a started task. Copying a component copies no task: the copy's handle is empty.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}
    TaskHandle(const TaskHandle&) {}
    TaskHandle& operator=(const TaskHandle&) {
        state_.reset();
        return *this;
    }
    TaskHandle(TaskHandle&&) noexcept = default;
    TaskHandle& operator=(TaskHandle&&) noexcept = default;

    bool IsRunning() const;
    void Stop();
    explicit operator bool() const { return IsRunning(); }

    // co_await handle: waits until that task has ended.
    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Task::Handle waiting) const;
    void await_resume() const {}

private:
    std::shared_ptr<TaskState> state_;
};

// --- waits ----------------------------------------------------------------------------

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, FixedSteps, Until };

struct WaitAwaiter {
    WaitKind kind = WaitKind::None;
    double amount = 0;
    std::function<bool()> predicate;

    bool await_ready() const { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const {}
};

// Resumes in the next frame's task step.
inline WaitAwaiter WaitNextFrame() { return {WaitKind::NextFrame, 0, {}}; }
// Resumes in the first frame whose game time has moved on by `seconds`.
inline WaitAwaiter WaitSeconds(double seconds) { return {WaitKind::GameSeconds, seconds, {}}; }
// Resumes in the first frame whose real (unscaled) time has moved on by `seconds`.
inline WaitAwaiter WaitRealSeconds(double seconds) { return {WaitKind::RealSeconds, seconds, {}}; }
// Resumes right after the `steps`-th fixed step from now.
inline WaitAwaiter WaitFixedSteps(int steps) { return {WaitKind::FixedSteps, static_cast<double>(steps), {}}; }
// Resumes in the first task step in which `predicate` holds (checked once a frame).
inline WaitAwaiter WaitUntil(std::function<bool()> predicate) { return {WaitKind::Until, 0, std::move(predicate)}; }
// Resumes once an asynchronous operation (anything with IsDone()) has finished.
template <class Operation>
requires requires(const Operation& op) {
    { op.IsDone() } -> std::convertible_to<bool>;
}
WaitAwaiter WaitFor(Operation op) {
    return WaitUntil([op = std::move(op)] { return op.IsDone(); });
}

}  // namespace tw
