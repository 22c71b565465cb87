#pragma once
// A scroll view as the Studio's lists use it: the view with its mask "Viewport" and, inside
// it, "Content", hung from the top of `position` (the view's pivot is its top centre).
#include <string>

#include "platform/core/math.h"

namespace tw {

class SceneObject;
class ScrollRect;

struct ScrollView {
    SceneObject* view;
    SceneObject* viewport;
    SceneObject* content;
    ScrollRect* scroll;
};

ScrollView MakeScrollView(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size, bool horizontal);

}  // namespace tw
