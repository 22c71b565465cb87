#include <gtest/gtest.h>

#include "platform/render/screen.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_object.h"
#include "support/presentation_app.h"
#include "ui_builders.h"

namespace tw::testing {
namespace {

// A landscape window shows the portrait game whole in its middle, the backdrop dimmed at the
// sides, and nothing of the game spills over them.
TEST(Pillarbox, ALandscapeWindowShowsThePortraitGameInItsMiddle) {
    PresentationApp app;
    SceneObject& canvas = MakeCanvas(*app);
    const Rgba8 blue{40, 80, 200, 255}, red{220, 40, 40, 255};
    SceneObject& backdrop = UiStretch(canvas, "Backdrop");
    backdrop.AddComponent<Image>().sprite = MakeSprite("room", PixelImage(72, 128, blue));
    // Wider than the game: its ends would show over the sides if the game were not clipped.
    SceneObject& bar = UiRect(canvas, "Bar", {0, 0}, {3000, 100});
    bar.AddComponent<Image>().color = ToColor(red);

    app.render().device().Resize(1280, 720);
    app->Step();
    const Screen& screen = app->State<Screen>();
    EXPECT_EQ(screen.width, 405);
    EXPECT_EQ(screen.height, 720);
    EXPECT_EQ(screen.left, 437);

    const PixelImage shot = app.render().ReadScreen();
    ASSERT_EQ(shot.width, 1280);
    EXPECT_EQ(shot.At(640, 100), blue) << "the game's backdrop in the middle";
    EXPECT_EQ(shot.At(640, 360), red) << "the bar across the middle";
    EXPECT_EQ(shot.At(437, 360), red);
    EXPECT_EQ(shot.At(841, 360), red);
    for (int x : {0, 200, 436, 842, 1279}) {
        const Rgba8 side = shot.At(x, 360);
        EXPECT_NE(side, red) << "the bar spills over the side at " << x;
        EXPECT_TRUE(Near(side, {28, 56, 140, 255}, 3)) << "the dimmed backdrop at " << x;
    }

    // Back to portrait: the whole window is the game again.
    app.render().device().Resize(540, 960);
    app->Step();
    EXPECT_EQ(screen.width, 540);
    EXPECT_EQ(screen.left, 0);
    EXPECT_EQ(app.render().ReadScreen().At(2, 480), red);
}

}  // namespace
}  // namespace tw::testing
