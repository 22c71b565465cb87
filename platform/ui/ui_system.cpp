/*
 * Runs the layout in a fixed order, screen size, canvases, then layout groups, skipping the first
 * step without a render system.
 */
#include "platform/ui/ui_system.h"

#include "platform/render/render_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"

namespace tw {

void RefreshInterfaceLayout(Application& app) {
    if (RenderSystem* render = FindRenderSystem(app)) render->SyncScreenSize();
    FitCanvases(app);
    ApplyLayout(app);
}

void UiSystem::Refresh() { RefreshInterfaceLayout(app_); }

}  // namespace tw
