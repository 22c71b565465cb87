// A picture the player keeps holds the character or the scene on its background: never our
// buttons, the advert strip or the tools of a selected object.
#include <gtest/gtest.h>

#include "platform/ads_sdk/simulated_ad_network.h"
#include "platform/render/png_codec.h"
#include "screenshot_fixture.h"
#include "support/saved_studio.h"

namespace tw::test {
namespace {

// How many pixels of the two pictures differ.
int Differences(const PixelImage& a, const PixelImage& b) {
    if (a.width != b.width || a.height != b.height) return a.width * a.height + 1;
    int differ = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
        if (!std::equal(a.rgba.begin() + static_cast<long>(i), a.rgba.begin() + static_cast<long>(i) + 3,
                        b.rgba.begin() + static_cast<long>(i)))
            ++differ;
    return differ;
}

// With the interface hidden, "Save" to Pictures still leaves out the buttons shown meanwhile
// and the advert: the picture is the photo's.
TEST(CleanPictures, SavingToPicturesWithTheInterfaceHiddenShowsOnlyTheCharacter) {
    ScreenshotStudio studio;
    studio.TapOn("Canvas/UI/CoinPlace/HideUiButton");
    studio.Seconds(1);
    ASSERT_TRUE(studio.Object("Canvas/UI/PicturesButtonPlace/PicturesButton").activeInHierarchy());
    ASSERT_TRUE(AdsSdkFor(studio.app()).bannerShown());
    studio.SaveToPictures();
    studio.Seconds(1);
    studio.handler().TakeScreenshot(540, 960);  // the photo of the same moment
    studio.Frames(2);
    const auto saved = LoadPngFile(studio.Device(0));
    const auto photo = LoadPngFile(studio.InGame(0));
    ASSERT_TRUE(saved && photo);
    EXPECT_EQ(Differences(*saved, *photo), 0);
    // ... which is not what the screen shows, buttons and banner included.
    EXPECT_GT(Differences(*saved, studio.Screen()), 540 * 40);
}

// A selected balloon's Edit and Flip buttons stay on the screen and out of the photo.
TEST(CleanPictures, APhotoOfASceneLeavesOutTheSelectedBalloonsButtons) {
    SavedStudio studio;
    studio.OpenEditor();
    studio.TapEditorIcon("SpeechBalloon");
    SceneObject& balloon = *studio.Placed().back();
    studio.TapOn(balloon);
    studio.Frames(2);
    ASSERT_TRUE(balloon.Find("Flip")->activeInHierarchy());
    ASSERT_TRUE(balloon.Find("ChangeText")->activeInHierarchy());
    studio.TapOn("Canvas/UI/CaptureButtons/PhotoButton");
    studio.Frames(2);
    EXPECT_TRUE(balloon.Find("Flip")->activeInHierarchy());  // still there for the player
    for (const char* tool : {"Flip", "ChangeText"}) balloon.Find(tool)->SetActive(false);
    auto& camera = *studio.app().Find("Camera")->GetComponent<ScreenShotHandler>();
    camera.TakeScreenshot(540, 960);
    studio.Frames(2);
    const auto folder = studio.app().options().paths.persistentData / "ScreenShots";
    const auto withTools = LoadPngFile(folder / "ScreenShot0.png");
    const auto without = LoadPngFile(folder / "ScreenShot1.png");
    ASSERT_TRUE(withTools && without);
    EXPECT_EQ(Differences(*withTools, *without), 0);
}

}  // namespace
}  // namespace tw::test
