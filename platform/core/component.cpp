/*
 * Passes enabling and task requests on to the application, reached through object_, which is null
 * in a newly made component.
 */
#include "platform/core/component.h"

#include "platform/core/application.h"

namespace tw {

Application& Component::app() const { return object_->app(); }

Log& Component::log() const { return object_->app().log(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    object_->app().SetComponentEnabled(*this, enabled);
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyRequested_ && object_->activeInHierarchy(); }

TaskHandle Component::StartTask(Task task) {
    return TaskHandle(app().tasks().Start({this, object_, &object_->taskCount_}, std::move(task)));
}

void Component::StopAllTasks() {
    // The count covers the whole object, so another component's tasks can make it nonzero; at zero
    // the scheduler is not asked.
    if (object_->taskCount_ > 0) app().tasks().StopTasksOf(*this);
}

}  // namespace tw
