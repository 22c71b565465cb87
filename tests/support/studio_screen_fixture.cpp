/*
 * Prepares what the fixture's taps depend on: an asset pack with a changed index, and a list
 * scrolled to where its button can be hit. The pack is put together in the constructor, before the
 * application starts. Scrolling works on the running scene and lays the interface out again after
 * each move, because the position check reads the resulting rectangles.
 */
#include "support/studio_screen_fixture.h"

#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_system.h"

namespace tw::test {

namespace {

// The centre must clear each edge by 5% of the view's size: in a view 200 wide, by 10.
bool CentreInside(SceneObject& view, SceneObject& object) {
    const Vec3 p = view.InverseTransformPoint(object.WorldPosition());
    const Rect r = view.LocalRect();
    const float marginX = r.width * 0.05f, marginY = r.height * 0.05f;
    return p.x >= r.x + marginX && p.x <= r.x + r.width - marginX && p.y >= r.y + marginY &&
           p.y <= r.y + r.height - marginY;
}

}  // namespace

std::filesystem::path StudioScreen::EditedPack(const std::filesystem::path& pack,
                                               const std::function<void(Json&)>& edit) {
    const std::filesystem::path copy = folder_.path() / "pack";
    std::filesystem::copy(pack, copy,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::create_hard_links);
    // The copy is a hard link to the pack's own index, so the link is dropped before writing and
    // the original stays unchanged.
    std::filesystem::remove(copy / "index.json");
    Json index = ParseJson(ReadFileText(pack / "index.json").value_or("{}")).value_or(Json::object());
    edit(index);
    WriteFileAtomic(copy / "index.json", index.dump(1), false);
    return copy;
}

void StudioScreen::ScrollIntoView(SceneObject& object) {
    RefreshInterfaceLayout(*app_);
    ScrollRect* scroll = object.parent() ? object.parent()->GetComponentInParent<ScrollRect>() : nullptr;
    if (!scroll) return;
    SceneObject& view = scroll->viewport ? *scroll->viewport : scroll->object();
    if (CentreInside(view, object)) return;
    // A player swipes until it shows; stepping the position does the same.
    for (int step = 0; step <= 100; ++step) {
        // Runs from 1 down to 0, mirrored for horizontal lists: step 25 gives 0.75 vertically and
        // 0.25 horizontally.
        const float position = 1.0f - static_cast<float>(step) / 100.0f;
        if (scroll->horizontal)
            scroll->SetHorizontalNormalizedPosition(1.0f - position);
        else
            scroll->SetVerticalNormalizedPosition(position);
        RefreshInterfaceLayout(*app_);
        if (CentreInside(view, object)) break;
    }
    Frames(1);
}

}  // namespace tw::test
