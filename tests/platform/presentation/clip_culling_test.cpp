// A list's items scrolled wholly out of their mask are not drawn at all (a long list then costs
// only what shows); items that reach into the mask, and drawables that may draw outside their
// rectangle, still are, unless they are a list's items far out of view.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/anim/particle_system.h"
#include "platform/render/scene_walk.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "support/presentation_app.h"
#include "ui_builders.h"

namespace tw::testing {
namespace {

TEST(ClipCulling, OnlyWhatReachesIntoTheMaskIsWalked) {
    PresentationApp app;
    SceneObject& canvas = MakeCanvas(*app);
    SceneObject& view = UiRect(canvas, "View", {0, 0}, {400, 400});
    view.AddComponent<RectMask2D>();
    struct Case {
        const char* name;
        Vec2 position;
        bool walked;
    };
    const Case cases[] = {
        {"Inside", {0, 0}, true},     {"Straddling", {0, 250}, true},  // half in
        {"Touching", {0, 300}, true},                                  // its edge on the mask's
        {"Above", {0, 320}, false},   {"FarRight", {900, 0}, false},
    };
    for (const Case& c : cases) UiRect(view, c.name, c.position, {200, 200}).AddComponent<Image>();
    // Particles may leave their rectangle: never culled.
    UiRect(view, "Sparks", {0, 900}, {50, 50}).AddComponent<ParticleSystem>();
    app->StepFrames(1);

    std::set<std::string> walked;
    for (const WalkItem& item : WalkScene(*app, Camera::ScreenProjection(*app)))
        walked.insert(item.component->object().name());
    for (const Case& c : cases) EXPECT_EQ(walked.count(c.name) == 1, c.walked) << c.name;
    EXPECT_EQ(walked.count("Sparks"), 1u);
}

// A scroll view's items (the children of its content) well out of its viewport are not visited
// at all, their children with them, even particles; an item near enough that its children may
// reach in (within half its size) still is.
TEST(ClipCulling, ListItemsFarOutOfTheMaskAreNotVisited) {
    PresentationApp app;
    SceneObject& canvas = MakeCanvas(*app);
    SceneObject& view = UiRect(canvas, "View", {0, 0}, {400, 400});
    view.AddComponent<RectMask2D>();
    SceneObject& content = UiRect(view, "Content", {0, 0}, {400, 400});
    view.AddComponent<ScrollRect>().content = &content;
    // Items 200 high above the mask (its top at 200): a badge pokes 60 below the near one's
    // foot into view; the far one has sparks.
    SceneObject& near = UiRect(content, "Near", {0, 340}, {200, 200});
    UiRect(near, "Badge", {0, -130}, {40, 60}).AddComponent<Image>();
    SceneObject& far = UiRect(content, "Far", {0, 560}, {200, 200});
    UiRect(far, "Sparks", {0, 0}, {50, 50}).AddComponent<ParticleSystem>();
    app->StepFrames(1);

    std::set<std::string> walked;
    for (const WalkItem& item : WalkScene(*app, Camera::ScreenProjection(*app)))
        walked.insert(item.component->object().name());
    EXPECT_EQ(walked.count("Badge"), 1u);
    EXPECT_EQ(walked.count("Sparks"), 0u);
}

}  // namespace
}  // namespace tw::testing
