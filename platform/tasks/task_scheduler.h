#pragma once
// Runs the frame tasks: starts them, resumes them when their wait is over, and stops them
// with their owner.
#include <memory>
#include <vector>

#include "platform/tasks/task.h"

namespace tw {

class Component;
class GameClock;
class Log;
class SceneObject;

// Whose a task is. The scheduler only compares these and keeps the object's count of running
// tasks (which lets a stop skip the scan); it never looks inside, so it needs no scene objects.
struct TaskOwner {
    const Component* component = nullptr;
    const SceneObject* object = nullptr;
    int* objectTaskCount = nullptr;  // the object's, valid while the task runs
};

struct TaskState {
    TaskScheduler* scheduler = nullptr;
    Task::Handle handle;
    TaskOwner owner;  // valid while the task runs: owners stop their tasks first
    WaitKind wait = WaitKind::None;
    long long waitFrame = 0;  // NextFrame: the frame the wait began in
    double waitUntil = 0;     // GameSeconds / RealSeconds: the time to reach
    int stepsLeft = 0;        // FixedSteps
    std::function<bool()> predicate;
    std::shared_ptr<TaskState> awaited;  // co_await on another task
    bool running = false;                // inside resume() right now
    bool finished = false;
};

class TaskScheduler {
public:
    TaskScheduler(const GameClock& clock, Log& log);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    std::shared_ptr<TaskState> Start(TaskOwner owner, Task task);
    void Stop(TaskState& state);
    // The callers skip these when the object has no running tasks.
    void StopTasksOf(const SceneObject& object);
    void StopTasksOf(const Component& component);
    void StopAll();

    // Frame loop entry points.
    void AfterFixedStep();
    void ResumeFrameTasks();

    std::size_t Count() const;
    const GameClock& clock() const { return clock_; }
    Log& log() const { return log_; }

private:
    void Resume(const std::shared_ptr<TaskState>& state);
    bool Ready(const TaskState& state) const;
    void Compact();

    const GameClock& clock_;
    Log& log_;
    std::vector<std::shared_ptr<TaskState>> tasks_;
    bool dirty_ = false;
};

}  // namespace tw
