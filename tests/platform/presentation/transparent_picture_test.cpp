#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "support/presentation_app.h"
#include "ui_builders.h"

namespace tw::testing {
namespace {

// A picture that is transparent but for one corner is drawn only where it has pixels; the
// corner must still land where the whole picture puts it, however the picture is turned.
struct TurnCase {
    const char* name;
    Vec3 euler;
    Vec3 scale;
    Vec2 cornerAt;  // where the picture's upper-left corner shows, from the rectangle's centre
    float block;    // screen pixels across that corner
};

class TransparentPicture : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TransparentPicture, ShowsItsCornerWhereTheWholePictureWouldBe) {
    const TurnCase& turn = GetParam();
    PresentationApp app;
    SceneObject& canvas = MakeCanvas(*app);
    // 100 × 100 pixels, only the upper-left 20 × 20 coloured.
    PixelImage pixels(100, 100);
    const Rgba8 red{230, 60, 80, 255};
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) pixels.Set(x, y, red);
    SceneObject& o = UiRect(canvas, "Picture", {0, 0}, {400, 400});  // 200 screen pixels
    o.transform.localEulerAngles = turn.euler;
    o.transform.localScale = turn.scale;
    o.AddComponent<Image>().sprite = MakeSprite("corner", std::move(pixels));
    app->Step();
    const PixelImage shot = app.render().ReadScreen();
    const Vec2 centre = ScreenPointOf(*app, o);
    const Rgba8 background = PresentationApp::PixelAt(shot, centre);
    auto at = [&](Vec2 offset) { return PresentationApp::PixelAt(shot, centre + offset); };

    // Inside the coloured block and just past its edges.
    EXPECT_TRUE(Near(at(turn.cornerAt), red));
    const float inside = turn.block / 2 - 2, outside = turn.block / 2 + 3;
    for (Vec2 near : {Vec2{-inside, 0}, Vec2{inside, 0}, Vec2{0, -inside}, Vec2{0, inside}})
        EXPECT_TRUE(Near(at(turn.cornerAt + near), red)) << "inside, near the edge";
    for (Vec2 beyond : {Vec2{-outside, 0}, Vec2{outside, 0}, Vec2{0, -outside}, Vec2{0, outside}}) {
        const Vec2 p = turn.cornerAt + beyond;
        if (std::abs(p.x) < 100 && std::abs(p.y) < 100) {
            EXPECT_TRUE(Near(at(p), background)) << "outside the block";
        }
    }
    EXPECT_TRUE(Near(at(Vec2{0, 0} - turn.cornerAt), background));
}

INSTANTIATE_TEST_SUITE_P(Turns, TransparentPicture,
                         ::testing::Values(TurnCase{"Plain", {0, 0, 0}, {1, 1, 1}, {-80, 80}, 40},
                                           TurnCase{"Mirrored", {0, 180, 0}, {1, 1, 1}, {80, 80}, 40},
                                           TurnCase{"Flipped", {180, 0, 0}, {1, 1, 1}, {-80, -80}, 40},
                                           TurnCase{"Both", {180, 180, 0}, {1, 1, 1}, {80, -80}, 40},
                                           TurnCase{"NegativeScale", {0, 0, 0}, {-1, 1, 1}, {80, 80}, 40},
                                           TurnCase{"HalfSize", {0, 0, 0}, {0.5f, 0.5f, 1}, {-40, 40}, 20},
                                           // Turned on the screen: drawn by the rotating copy.
                                           TurnCase{"Turned90", {0, 0, 90}, {1, 1, 1}, {-80, -80}, 40},
                                           TurnCase{"Turned180", {0, 0, 180}, {1, 1, 1}, {80, -80}, 40},
                                           TurnCase{"MirroredTurned90", {0, 0, 90}, {-1, 1, 1}, {-80, 80}, 40},
                                           TurnCase{"HalfSizeTurned270", {0, 0, 270}, {0.5f, 0.5f, 1}, {40, 40}, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tw::testing
