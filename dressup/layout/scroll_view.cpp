/*
 * Builds a view, its masked viewport and the content inside as nested objects, and returns
 * pointers to them with the ScrollRect, which moves along one axis only.
 */
#include "dressup/layout/scroll_view.h"

#include "platform/core/application.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_object.h"
#include "shell/shell_ui_kit.h"

namespace tw {

ScrollView MakeScrollView(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size, bool horizontal) {
    SceneObject& view = UiRect(parent, name, position, size, {0.5f, 1});
    view.rect()->pivot = {0.5f, 1};
    SceneObject& viewport = UiStretch(view, "Viewport");
    viewport.AddComponent<RectMask2D>();
    // A clear backing so a drag between icons still reaches the scroll view.
    AddImage(viewport, nullptr, {1, 1, 1, 0});
    SceneObject& content = UiStretch(viewport, "Content");
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.viewport = &viewport;
    scroll.horizontal = horizontal;
    scroll.vertical = !horizontal;
    // The ScrollRect's content is not set here: the caller points it at the object that should
    // move, which may be a child of Content.
    return {&view, &viewport, &content, &scroll};
}

}  // namespace tw
