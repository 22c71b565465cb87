#pragma once
// The daily tasks window's content: one row per task (caption, progress bar with its
// "Remaining" count, reward label and claim button), the window's `TaskUiHandler`, and the
// heart burst that a claim leaves on its button.
#include "platform/core/math.h"

namespace tw {

class DailyTasks;
class SceneObject;
class TaskUiHandler;

struct TasksWindowLayout {
    static constexpr Vec2 kPanelSize{980, 1560};
    static constexpr float kRowHeight = 140;
    static constexpr float kRowWidth = 900;
    static constexpr float kFirstRowY = 530;  // from the panel's centre
};

// Fills `panel` of the pop-up `window` (which the handler refreshes each time it opens) and
// gives `dailyTasks` its heart burst.
TaskUiHandler& BuildTasksWindow(SceneObject& window, SceneObject& panel, DailyTasks& dailyTasks);

}  // namespace tw
