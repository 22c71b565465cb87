// The dressing room behind the interface: nothing of the room runs behind the top bar's
// captions, where a line would cross the words.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/pixel_image.h"
#include "platform/render/render_system.h"
#include "support/screen_box.h"
#include "support/studio_screen_fixture.h"

namespace tw::test {
namespace {

TEST(DressingRoom, NoLampCordRunsBehindTheTopBarsCaptions) {
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    studio.Seconds(1);
    std::vector<ScreenBox> captions;
    for (const char* path : {"Canvas/UI/TasksButton/Caption", "Canvas/UI/WheelButton/Caption",
                             "Canvas/UI/CoinPlace/HideUiButton/Caption",
                             "Canvas/UI/PicturesButtonPlace/PicturesButton/Caption"})
        captions.push_back(ScreenBoxOf(studio.app(), studio.Object(path)));
    // The room alone, as it lies behind them.
    studio.Object("Canvas/UI").SetActive(false);
    studio.Frames(1);
    const PixelImage room = FindRenderSystem(studio.app())->ReadScreen();
    constexpr Rgba8 kCord{0x6B, 0x5A, 0x6E, 0xFF};
    for (const ScreenBox& box : captions) {
        int cord = 0;
        for (int y = static_cast<int>(box.bottom); y < static_cast<int>(box.top); ++y)
            for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x) {
                const Rgba8 p = room.At(x, room.height - 1 - y);
                cord += std::abs(p.r - kCord.r) + std::abs(p.g - kCord.g) + std::abs(p.b - kCord.b) < 40;
            }
        EXPECT_EQ(cord, 0) << box.path;
    }
}

}  // namespace
}  // namespace tw::test
