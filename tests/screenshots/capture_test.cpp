// The in-game photo and the picture saved to the Pictures folder, through the Studio's buttons.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/prefs/preferences.h"
#include "platform/render/camera.h"
#include "platform/storage/files.h"
#include "platform/ui/pointer_gestures.h"
#include "platform/ui/text.h"
#include "screenshot_fixture.h"

namespace tw::test {
namespace {

// Takes pictures through the studio and checks the PNG files, the stored counters, the log and the
// interface afterwards. Photos go to the in-game folder and count under "ScreenShotNumber"; saved
// pictures are written to the data folder first, then moved to Pictures, and count under
// "screenShotNumber". The two keys differ only in the case of their first letter and must not be
// mixed up. This helper compares red, green and blue, each within the tolerance, and ignores
// alpha.
bool Near(Rgba8 a, Rgba8 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST(InGamePhoto, FirstPhotoIsNumberZeroWithoutTheInterface) {
    ScreenshotStudio studio;
    EXPECT_EQ(studio.app().prefs().GetInt("ScreenShotNumber", -1), 0);  // made when the studio starts
    // Starts at -1 so that a missing event cannot pass for a photo number.
    int announced = -1;
    studio.handler().onScreenShotTaken.Subscribe(
        [&](Component*, const ScreenShotTaken& taken) { announced = taken.number; });
    // The screen and both points are taken before the photo, while the interface is still showing,
    // to give the photo something to be compared with.
    const PixelImage before = studio.Screen();
    const Vec2 panel = ScreenPointOf(studio.app(), studio.Object("Canvas/UI/BottomPanel"));
    const Vec2 face = ScreenPointOf(studio.app(), studio.Object("Canvas/BodyControllerDoll/Body/Head"));

    studio.TakePhoto();

    // The event carries the stored counter, which is the next number to use; the photo itself was
    // written as number 0.
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(studio.app().prefs().GetInt("ScreenShotNumber"), 1);
    EXPECT_TRUE(studio.log().Contains("Saved ScreenShot"));
    auto photo = LoadPngFile(studio.InGame(0));
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width, 540);
    EXPECT_EQ(photo->height, 960);
    // Screen points count up from the bottom and image rows count down from the top, so y = 0
    // reads row 959 of a 960-row picture.
    auto at = [](const PixelImage& image, Vec2 p) { return image.At(int(p.x), image.height - 1 - int(p.y)); };
    // The character is there; the bottom panel over the floor is not.
    EXPECT_TRUE(Near(at(*photo, face), at(before, face), 4));
    // Passes when at least one channel differs by more than 30, a wide margin that slight
    // differences in drawing would not reach.
    EXPECT_FALSE(Near(at(*photo, panel), at(before, panel), 30));
    // The interface and the pressed button are back at once.
    EXPECT_TRUE(studio.Object("Canvas/UI").activeSelf());
    EXPECT_TRUE(studio.Object("Canvas/UI/CaptureButtons/PhotoButton").activeSelf());
    // A target left on the camera would keep it drawing into the photo's texture instead of onto
    // the screen.
    EXPECT_EQ(studio.Object("Camera").GetComponent<Camera>()->targetTexture, nullptr);
}

TEST(InGamePhoto, TheRequestedSizeIsTheFileSize) {
    ScreenshotStudio studio;
    studio.handler().TakeScreenshot(1080, 1920);
    // The file is there only after a frame has run, not when the call returns.
    studio.Frames(1);
    auto photo = LoadPngFile(studio.InGame(0));
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width, 1080);
    EXPECT_EQ(photo->height, 1920);
}

// A number whose file already exists is skipped: no photo ever replaces another.
TEST(InGamePhoto, AnExistingFileIsNeverReplaced) {
    ScreenshotStudio studio;
    // The files are put there while the stored counter is still 0, so the counter points at a
    // number that is already taken.
    studio.PutPicture(0);
    studio.PutPicture(1);
    // The size stands in for the content: a 540 by 960 photo written over this small flat picture
    // would almost surely change it.
    const auto kept = std::filesystem::file_size(studio.InGame(0));
    studio.TakePhoto();
    EXPECT_EQ(std::filesystem::file_size(studio.InGame(0)), kept);
    EXPECT_TRUE(std::filesystem::exists(studio.InGame(2)));
    // Numbers 0 and 1 were skipped and 2 was written, so the counter goes to 3, not just one up
    // from 0.
    EXPECT_EQ(studio.app().prefs().GetInt("ScreenShotNumber"), 3);
}

TEST(InGamePhoto, AFailedWriteChangesNothingButBringsTheInterfaceBack) {
    ScreenshotStudio studio;
    bool announced = false;
    studio.handler().onScreenShotTaken.Subscribe([&](Component*, const ScreenShotTaken&) { announced = true; });
    // A file where the folder should be: nothing can be written inside it.
    std::filesystem::remove_all(studio.data() / "ScreenShots");
    // The temporary stream closes at the end of the statement, so the file is in place before the
    // photo is taken.
    std::ofstream(studio.data() / "ScreenShots") << "not a folder";
    const int counted = studio.PicturesCounted();

    studio.TakePhoto();

    EXPECT_FALSE(announced);
    // The number is not used up by a failed write, so a later photo can still take 0.
    EXPECT_EQ(studio.app().prefs().GetInt("ScreenShotNumber"), 0);
    EXPECT_EQ(studio.PicturesCounted(), counted);
    EXPECT_TRUE(studio.log().Contains(LogLevel::Warning, "Cannot write the screenshot"));
    EXPECT_TRUE(studio.Object("Canvas/UI").activeSelf());
    EXPECT_FALSE(studio.Object("Canvas/UI/ScreenshotPreview").activeSelf());
}

TEST(SaveToPictures, TwoPicturesLandNumberedInThePicturesFolder) {
    ScreenshotStudio studio;
    const int counted = studio.PicturesCounted();
    studio.SaveToPictures();
    studio.Seconds(1);
    EXPECT_TRUE(studio.Object("Canvas/UI/ScreenShotTakenUI").activeSelf());
    EXPECT_EQ(studio.Object("Canvas/UI/ScreenShotTakenUI/Panel/Path").GetComponent<Text>()->text,
              studio.Device(0).string());
    studio.TapOn("Canvas/UI/ScreenShotTakenUI/Panel/OkButton");
    EXPECT_FALSE(studio.Object("Canvas/UI/ScreenShotTakenUI").activeSelf());
    studio.SaveToPictures();
    studio.Seconds(1);

    for (int n : {0, 1}) {
        auto picture = LoadPngFile(studio.Device(n));
        ASSERT_TRUE(picture) << n;
        EXPECT_EQ(picture->width, 540);
        // The capture must be gone from the data folder; finding it there would mean it had been
        // copied instead of moved.
        EXPECT_FALSE(std::filesystem::exists(studio.data() / ("Twinkleling_" + std::to_string(n) + ".png")));
    }
    EXPECT_EQ(studio.app().prefs().GetInt("screenShotNumber"), 2);
    EXPECT_EQ(studio.PicturesCounted(), counted + 2);
    EXPECT_FALSE(studio.device().enabled());  // nothing left to move
    // The photo counts too, through its event.
    studio.Close("Canvas/UI/ScreenShotTakenUI");
    studio.TakePhoto();
    // Two saved pictures and one photo: both kinds raise the same daily counter.
    EXPECT_EQ(studio.PicturesCounted(), counted + 3);
}

TEST(SaveToPictures, TakenNumbersAreSkippedAndTheCounterStoredAfterThem) {
    ScreenshotStudio studio;
    std::filesystem::create_directories(studio.Device(0).parent_path());
    // Number 0 is taken in the Pictures folder and number 1 in the data folder where captures are
    // first written. Both places have to be checked for 2 to be the first free number.
    std::ofstream(studio.Device(0)) << "copied in";
    std::ofstream(studio.data() / "Twinkleling_1.png") << "a capture that never moved";
    studio.SaveToPictures();
    EXPECT_TRUE(LoadPngFile(studio.Device(2)));
    EXPECT_EQ(studio.app().prefs().GetInt("screenShotNumber"), 3);
    EXPECT_EQ(*ReadFileText(studio.Device(0)), "copied in");
}

TEST(SaveToPictures, AFolderThatCannotTakeThePictureShowsNoNotice) {
    ScreenshotStudio studio;
    std::filesystem::create_directories(studio.pictures().parent_path());
    // Only the parent folder is made, and a plain file takes the place of Pictures, so the
    // picture's own folder cannot be created inside it.
    std::ofstream(studio.pictures()) << "a file where the Pictures folder should be";
    const int counted = studio.PicturesCounted();
    studio.SaveToPictures();
    EXPECT_FALSE(studio.Object("Canvas/UI/ScreenShotTakenUI").activeSelf());
    // Checks for the key itself, since reading a number could not tell a counter that was never
    // stored from a stored 0.
    EXPECT_FALSE(studio.app().prefs().HasKey("screenShotNumber"));
    EXPECT_EQ(studio.PicturesCounted(), counted);
    EXPECT_TRUE(studio.log().Contains(LogLevel::Warning, "Cannot move the picture"));
    // Nothing lost: the capture is still where it was written.
    EXPECT_TRUE(LoadPngFile(studio.data() / "Twinkleling_0.png"));
}

TEST(SaveToPictures, TheCounterIsReadAtTheNextStart) {
    ScreenshotStudio studio;
    studio.SaveToPictures();
    studio.Restart();
    // The fixture's constructor does this only for the first start. The call does nothing when the
    // first-start choice is not on screen.
    studio.Dress();
    // Picture 0 was saved before the restart, so the next number, 1, can only have come from the
    // preferences.
    EXPECT_EQ(studio.device().lastScreenShotNumber, 1);
}

}  // namespace
}  // namespace tw::test
