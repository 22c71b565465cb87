#pragma once
// Everything a game component needs from the runtime, in one include.
#include "platform/core/application.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/events/event.h"
#include "platform/tasks/task.h"
