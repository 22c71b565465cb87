// The hide button in the real Studio: the dressing screen's parts go and come back by taps,
// and the scene editor and the saved-characters list, which put the coin display away, take the
// hide button with them.
#include <gtest/gtest.h>

#include "support/studio_screen_fixture.h"

namespace tw::test {
namespace {

constexpr const char* kHide = "Canvas/UI/CoinPlace/HideUiButton";
constexpr const char* kShow = "Canvas/UI/ShowUiButton";
constexpr const char* kParts[] = {"Canvas/UI/CoinPlace",  "Canvas/UI/GenderButtons", "Canvas/UI/SkinPalette",
                                  "Canvas/UI/ViewButtons", "Canvas/UI/CaptureButtons", "Canvas/UI/BottomPanel",
                                  "Canvas/UI/ConfigButton"};

TEST(HideUiInTheStudio, TheInterfaceGoesAndComesBackWhole) {
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    studio.Frames(10);
    ASSERT_FALSE(studio.Object(kShow).activeSelf());

    studio.TapOn(kHide);
    studio.Frames(2);
    for (const char* part : kParts) EXPECT_FALSE(studio.Object(part).activeSelf()) << part;
    EXPECT_TRUE(studio.Object(kShow).activeSelf());
    EXPECT_TRUE(studio.Object("Canvas/UI/PicturesButtonPlace").activeSelf()) << "a clean picture can still be saved";

    studio.TapOn(kShow);
    studio.Frames(2);
    for (const char* part : kParts) EXPECT_TRUE(studio.Object(part).activeSelf()) << part;
    EXPECT_FALSE(studio.Object(kShow).activeSelf());
    EXPECT_FALSE(studio.Object("Canvas/UI/BottomPanel/PresetWindow").activeSelf()) << "the list stays closed";
}

TEST(HideUiInTheStudio, TheModesPutTheHideButtonAway) {
    for (const char* mode : {"Canvas/UI/ShowPresetsButton", "Canvas/UI/EditScene"}) {
        SCOPED_TRACE(mode);
        StudioScreen studio;
        studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
        studio.Frames(10);
        studio.TapOn(mode);
        studio.Frames(20);
        EXPECT_FALSE(studio.Object(kHide).activeInHierarchy());
    }
}

}  // namespace
}  // namespace tw::test
