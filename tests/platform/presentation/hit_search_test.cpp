/*
 * Checks that the search for the target under a point agrees with what is drawn there. The first
 * test builds random interfaces and compares the event system's answer, point by point, with a
 * slow reference that goes through the scene in drawing order and tests each quad itself. The
 * second follows a few overlapping objects as they are switched, copied and destroyed, and asks
 * again after each change, often without a frame in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "platform/input/event_system.h"
#include "platform/render/camera.h"
#include "platform/render/scene_walk.h"
#include "platform/ui/rect_mask.h"
#include "support/presentation_app.h"
#include "ui_builders.h"

namespace tw::testing {
namespace {

Component* TargetAt(Application& app, Vec2 screen) {
    auto hit = EventSystem::RaycastAt(app, screen);
    return hit ? hit->source : nullptr;
}

// What the picture shows under a point: the last raycast target drawn there. `ambiguous` is
// set when the point lies on the edge of any candidate, where rounding may go either way.
Component* DrawnTargetAt(Application& app, Vec2 screen, bool& ambiguous) {
    // The same projection serves the walk and the corners below, so both are in the pixels of the
    // point asked about.
    const Projection projection = Camera::ScreenProjection(app);
    Component* top = nullptr;
    for (const WalkItem& item : WalkScene(app, projection)) {
        if (!item.drawable->IsRaycastTarget() || item.rect.width <= 0 || item.rect.height <= 0) continue;
        const Rect& r = item.rect;
        Vec2 corners[4];
        const Vec3 local[4] = {
            {r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x, r.y + r.height, 0}};
        for (int i = 0; i < 4; ++i) corners[i] = projection.ToPixels(item.world.TransformPoint(local[i]));
        // Inside a convex quad: on the same side of all four edges, whichever way round.
        int positive = 0, negative = 0;
        for (int i = 0; i < 4; ++i) {
            // The corners go round the quad, and the remainder joins the last one back to the
            // first.
            const Vec2 a = corners[i], b = corners[(i + 1) % 4];
            const float length = std::hypot(b.x - a.x, b.y - a.y);
            if (length < 1e-3f) {
                // With both counts at 1 neither can be 4, so the item is skipped below. This also
                // avoids dividing by a length near zero.
                negative = positive = 1;  // flattened: nothing inside
                break;
            }
            // The cross product over the edge's length is the signed distance in pixels. For an
            // edge from (0, 0) to (10, 0) and the point (5, 3) it is 10 * 3 / 10 = 3.
            const float distance = ((b.x - a.x) * (screen.y - a.y) - (b.y - a.y) * (screen.x - a.x)) / length;
            // Measured to the endless line through the edge, so points beyond its ends may be
            // flagged too. The flag is only ever set here; the caller must clear it for each
            // point.
            if (std::fabs(distance) < 0.01f) ambiguous = true;
            (distance > 0 ? positive : negative)++;
        }
        // A mirrored quad goes round the other way, so all four negative is inside as well.
        if (positive != 4 && negative != 4) continue;
        if (item.clip && !item.clip->Contains(screen)) continue;
        // No early exit: later items are drawn over earlier ones, so the last match is the one on
        // top.
        top = item.component;
    }
    return top;
}

// A random interface: nested, rotated, mirrored, scaled, moved in depth, some canvases with
// their own order, some masks, some objects switched off, some graphics that let clicks through.
void BuildRandomInterface(Application& app, SceneObject& canvas, std::mt19937& random) {
    auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
    auto between = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    // Every new object joins this list, even one that is switched off or masked, so later ones can
    // be nested to any depth under it.
    std::vector<SceneObject*> parents{&canvas};
    for (int i = 0; i < 60; ++i) {
        SceneObject& parent = *parents[std::uniform_int_distribution<std::size_t>(0, parents.size() - 1)(random)];
        const std::string name = "O" + std::to_string(i);
        // About one object in twelve is plain and may have no rectangle, hence the check of rect()
        // below.
        SceneObject& o = chance(0.08) ? app.CreateObject(name, &parent)
                                      : CreateUiObject(parent, name,
                                                       RectPlacement::At({between(-350, 350), between(-600, 600)},
                                                                         {between(20, 500), between(20, 500)}));
        if (o.rect() && chance(0.15)) {
            // The lower anchors stay at or below 0.5 and the upper ones at or above it, so they
            // never cross.
            o.rect()->anchorMin = {between(0, 0.5f), between(0, 0.5f)};
            o.rect()->anchorMax = {between(0.5f, 1), between(0.5f, 1)};
            o.rect()->pivot = {between(0, 1), between(0, 1)};
        }
        Transform& t = o.transform;
        if (chance(0.2)) t.localEulerAngles.z = between(-180, 180);
        if (chance(0.1)) t.localEulerAngles.y = 180;  // mirrored
        if (chance(0.1)) t.localEulerAngles.x = 180;  // flipped
        if (chance(0.1)) t.localEulerAngles.y = between(-50, 50);
        // A negative x scale mirrors the object, and one near zero nearly flattens it.
        if (chance(0.15)) t.localScale = {between(-1.5f, 1.5f), between(0.5f, 1.5f), 1};
        if (chance(0.2)) t.localPosition.z = between(-50, 50);
        if (chance(0.1)) {
            auto& nested = o.AddComponent<Canvas>();
            nested.overrideSorting = chance(0.7);
            nested.sortingOrder = std::uniform_int_distribution<int>(-2, 2)(random);
        }
        if (chance(0.08)) o.AddComponent<RectMask2D>();
        if (chance(0.8)) {
            auto& image = o.AddComponent<Image>();
            image.raycastTarget = !chance(0.1);
            if (chance(0.1)) image.SetEnabled(false);
        }
        if (chance(0.1)) o.SetActive(false);
        parents.push_back(&o);
    }
}

TEST(HitSearch, FindsWhatThePictureShowsOnTopInRandomInterfaces) {
    int compared = 0, hits = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        PresentationApp app;
        SceneObject& canvas = MakeCanvas(*app);
        // The seed alone decides the interface, so the seed in a failure message is enough to
        // build it again with the same standard library.
        std::mt19937 random(seed);
        BuildRandomInterface(*app, canvas, random);
        app->Step();
        // The steps give 24 columns and 33 rows, 792 points in each interface and 31680 in all, so
        // the 20000 asked for below leaves room for over a third to be ambiguous.
        for (float x = 3.37f; x < 540; x += 23) {
            for (float y = 5.61f; y < 960; y += 29) {
                bool ambiguous = false;
                Component* drawn = DrawnTargetAt(*app, {x, y}, ambiguous);
                if (ambiguous) continue;
                ++compared;
                hits += drawn != nullptr;
                ASSERT_EQ(TargetAt(*app, {x, y}), drawn) << "seed " << seed << " at " << x << ", " << y;
            }
        }
    }
    // The scenes must be busy enough to mean something.
    EXPECT_GT(compared, 20000);
    // If nearly every point hit nothing, both sides would agree on null and prove little.
    EXPECT_GT(hits, compared / 4);
}

// Runs a test's action once, in the middle of a frame, where destroys wait for the frame's end.
class InFrame : public ComponentOf<InFrame> {
public:
    static constexpr const char* kTypeName = "InFrame";
    void Update() override {
        if (auto run = std::move(action)) {
            // A moved-from std::function may still hold something, so it is emptied to run only
            // once. Doing so before the call lets the action set a new one.
            action = nullptr;
            run();
        }
    }
    std::function<void()> action;
};

// Switching things on and off, copying and destroying keep the list of targets true.
TEST(HitSearch, FollowsTargetsThroughTheirLives) {
    PresentationApp app;
    SceneObject& canvas = MakeCanvas(*app);
    SceneObject& below = UiRect(canvas, "Below", {0, 0}, {400, 400});
    below.AddComponent<Image>();
    // The panel has no graphic of its own; it is there to be switched off and destroyed with Above
    // inside it.
    SceneObject& panel = UiRect(canvas, "Panel", {0, 0}, {400, 400});
    SceneObject& above = UiRect(panel, "Above", {0, 0}, {200, 200});
    auto& aboveImage = above.AddComponent<Image>();
    app->Step();
    const Vec2 centre = ScreenPointOf(*app, above);
    auto objectAt = [&](Vec2 at) -> std::string {
        Component* c = TargetAt(*app, at);
        return c ? c->object().name() : "nothing";
    };
    ASSERT_EQ(objectAt(centre), "Above");

    // No frame is run between a switch and the question after it, so the answer must be right at
    // once.
    panel.SetActive(false);
    EXPECT_EQ(objectAt(centre), "Below") << "under a switched-off parent";
    panel.SetActive(true);
    EXPECT_EQ(objectAt(centre), "Above") << "switched on again";

    aboveImage.SetEnabled(false);
    EXPECT_EQ(objectAt(centre), "Below") << "a switched-off graphic";
    aboveImage.SetEnabled(true);
    EXPECT_EQ(objectAt(centre), "Above");

    auto& frame = canvas.AddComponent<InFrame>();
    // Destroys the object from inside an Update and asks for the target in that same frame, while
    // the destroy is still waiting. What it returns is that answer; by then the frame has ended.
    auto destroyInFrame = [&](auto* doomed) {
        std::string during;
        frame.action = [&] {
            app->Destroy(doomed);
            during = objectAt(centre);
        };
        app->Step();
        return during;
    };
    // The copy goes under the canvas after the panel, so it is drawn on top of Above at the same
    // point.
    SceneObject& copy = app->Instantiate(above, &canvas);
    copy.SetName("Copy");
    EXPECT_EQ(objectAt(centre), "Copy") << "a copy placed last";
    EXPECT_EQ(destroyInFrame(&copy), "Above") << "a copy being destroyed";
    EXPECT_EQ(objectAt(centre), "Above") << "once it is gone";

    // Only the graphic goes and its object stays, so a new Image can be added to it next.
    // aboveImage must not be used after this.
    EXPECT_EQ(destroyInFrame(&aboveImage), "Below") << "a graphic being destroyed";
    above.AddComponent<Image>();
    EXPECT_EQ(objectAt(centre), "Above") << "a graphic added to a shown object";

    // Above has a working graphic again, so it can drop out only because its parent is going.
    EXPECT_EQ(destroyInFrame(&panel), "Below") << "under a parent being destroyed";
    EXPECT_EQ(objectAt(centre), "Below");
    below.SetActive(false);
    EXPECT_EQ(objectAt(centre), "nothing");
}

}  // namespace
}  // namespace tw::testing
