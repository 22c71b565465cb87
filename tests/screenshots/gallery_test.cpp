// The gallery, its viewer, the preview after a photo and sharing, through the Studio.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/services/share_sheet.h"
#include "platform/render/render_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_gestures.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_system.h"
#include "screenshot_fixture.h"
#include "screenshots/check_scroll_rect_place.h"
#include "screenshots/screenshot_thumbnail.h"
#include "screenshots/share_screen_shot.h"
#include "screenshots/show_gallery.h"

namespace tw::test {
namespace {

// Puts numbered pictures into the game's folder or takes a photo, then follows them through the
// list, the viewer, the preview and the share sheet. The list fills ten at a time, highest number
// first, and each page arrives after a wait of about a second, which is why the tests let time
// pass before counting. Thumbnails are checked by the path they carry, so a count alone never
// stands for the right pictures. A further page is asked for by reaching the end of the list or by
// calling LoadImages, and while one is loading further asks are ignored.
constexpr const char* kGallery = "Canvas/UI/Gallery";
constexpr const char* kThumbnails = "Canvas/UI/Gallery/Panel/List/Viewport/Content";

class Gallery : public ScreenshotStudio {
public:
    ShowGallery& gallery() { return *Object(kGallery).GetComponent<ShowGallery>(); }
    // Collects the thumbnails in list order, so index 0 is the newest picture. The children are
    // read anew at each call, and those already asked to be destroyed are passed over, since they
    // can still hang in the list for a moment.
    std::vector<ScreenshotThumbnail*> Thumbnails() {
        std::vector<ScreenshotThumbnail*> out;
        for (SceneObject* child : Object(kThumbnails).children())
            if (!child->destroyRequested())
                if (auto* t = child->GetComponent<ScreenshotThumbnail>()) out.push_back(t);
        return out;
    }
    // The second and a half covers the wait before the first page, so the thumbnails are there
    // when this returns.
    void Open() {
        TapOn("Canvas/UI/CaptureButtons/GalleryButton");
        Seconds(1.5);
    }
    // What the list's watcher hears when the player scrolls to the bottom.
    void ScrollToEnd() {
        auto& list = *Object("Canvas/UI/Gallery/Panel/List").GetComponent<ScrollRect>();
        // The scroll position is a share of the content's height, so the layout has to take in
        // newly added thumbnails first.
        RefreshInterfaceLayout(app());
        // Going to the middle first makes the step to 0, the bottom, a real change even when the
        // list already stands at its end.
        list.SetVerticalNormalizedPosition(0.5f);
        list.SetVerticalNormalizedPosition(0);
        Frames(1);
    }
};

TEST(GalleryPages, TwentyFivePicturesPageInAsTenTenAndFiveNewestFirst) {
    Gallery studio;
    for (int n = 0; n < 25; ++n) studio.PutPicture(n);
    studio.Open();
    ASSERT_EQ(studio.Thumbnails().size(), 10u);
    // Pictures are numbered 0 to 24, so the first page runs from 24 down to 24 - 9 = 15. The
    // second ends at 5 and the third at 0, which sits at index 24.
    EXPECT_EQ(studio.Thumbnails()[0]->imagePath, studio.InGame(24).string());
    EXPECT_EQ(studio.Thumbnails()[9]->imagePath, studio.InGame(15).string());
    // Thumbnails keep only a small copy of their picture.
    EXPECT_LE(studio.Thumbnails()[0]->sprite->texture->height(), ShowGallery::kThumbnailPixels);

    studio.ScrollToEnd();
    studio.ScrollToEnd();  // while the page loads: heard and ignored
    studio.Seconds(1.5);
    EXPECT_EQ(studio.Thumbnails().size(), 20u);
    studio.ScrollToEnd();
    studio.Seconds(1.5);
    EXPECT_EQ(studio.Thumbnails().size(), 25u);
    EXPECT_EQ(studio.Thumbnails()[24]->imagePath, studio.InGame(0).string());
    studio.ScrollToEnd();
    studio.Seconds(1.5);
    EXPECT_EQ(studio.Thumbnails().size(), 25u);
    EXPECT_TRUE(studio.gallery().isCRRunning);  // stays up: nothing more to page in
}

TEST(GalleryPages, APageOfTenArrivesWithinThreeFramesOfTheWaitABrokenPictureMadeUpFor) {
    Gallery studio;
    for (int n = 0; n < 25; ++n) studio.PutPicture(n);
    // Forty bytes keep the PNG signature, so the file passes as a picture when listed and fails
    // only when it is read.
    std::filesystem::resize_file(studio.InGame(20), 40);  // listed, as it starts as a PNG does, but cut short
    studio.TapOn("Canvas/UI/CaptureButtons/GalleryButton");
    // Open is not used here: its longer wait would hide a page that arrives late.
    studio.Seconds(1);
    studio.Frames(3);
    ASSERT_EQ(studio.Thumbnails().size(), 10u);
    // Indexes 0 to 3 hold 24 to 21, number 20 is skipped, and 19 moves up to index 4. The page
    // still gets its ten, ending at 14, and 10 shown + 1 broken puts the next start at 11.
    EXPECT_EQ(studio.Thumbnails()[3]->imagePath, studio.InGame(21).string());
    EXPECT_EQ(studio.Thumbnails()[4]->imagePath, studio.InGame(19).string());
    EXPECT_EQ(studio.Thumbnails()[9]->imagePath, studio.InGame(14).string());
    EXPECT_EQ(studio.gallery().ammountToLoadNext, 11) << "the broken one was walked past";
}

TEST(GalleryPages, AnEmptyFolderSaysSoAndFilesThatAreNotPicturesAreLeftOut) {
    Gallery studio;
    // No picture was put here to make the folder, and an output stream does not create one. The
    // file below has a picture's name but no PNG content.
    std::filesystem::create_directories(studio.InGame(0).parent_path());
    std::ofstream(studio.InGame(7)) << "not a picture";
    studio.Open();
    EXPECT_TRUE(studio.Thumbnails().empty());
    EXPECT_TRUE(studio.Object("Canvas/UI/Gallery/Panel/Empty").activeSelf());
    EXPECT_TRUE(studio.log().Contains(LogLevel::Warning, "left out of the gallery"));
}

TEST(GalleryPages, DeletingRemovesTheFileAtOnceAndShrinksTheThumbnailAway) {
    Gallery studio;
    for (int n = 0; n < 3; ++n) studio.PutPicture(n);
    studio.Open();
    ASSERT_EQ(studio.Thumbnails().size(), 3u);
    // The newest of the three, picture 2. The reference is used while the thumbnail shrinks and
    // not after the second in which it goes away.
    SceneObject& first = studio.Thumbnails()[0]->object();
    studio.TapOn(first.Find("Delete") ? *first.Find("Delete") : first);
    studio.ConfirmDelete();
    // The file must be gone before the shrinking has finished, so leaving the gallery early cannot
    // bring the picture back.
    EXPECT_FALSE(std::filesystem::exists(studio.InGame(2)));
    studio.Frames(3);
    EXPECT_LT(first.transform.localScale.x, 1.0f);
    studio.Seconds(1);
    EXPECT_EQ(studio.Thumbnails().size(), 2u);
    EXPECT_EQ(studio.gallery().ammountToLoadNext, 3);  // a deletion leaves the paging alone

    studio.Close(kGallery);
    // The reopened list is read from the folder again, so the deleted picture must be missing
    // there too and number 1 comes first.
    studio.Open();
    ASSERT_EQ(studio.Thumbnails().size(), 2u);
    EXPECT_EQ(studio.Thumbnails()[0]->imagePath, studio.InGame(1).string());
}

TEST(GalleryPages, DeletingTheLastPictureSaysTheGalleryIsEmpty) {
    Gallery studio;
    for (int n = 0; n < 2; ++n) studio.PutPicture(n);
    studio.Open();
    ASSERT_EQ(studio.Thumbnails().size(), 2u);
    SceneObject& hint = studio.Object("Canvas/UI/Gallery/Panel/Empty");
    EXPECT_FALSE(hint.activeSelf());
    for (int left = 2; left > 0; --left) {
        // The first thumbnail is looked up anew each round because the one before it has been
        // removed. The hint may appear only after the round that began with one picture left.
        studio.TapOn(*studio.Thumbnails()[0]->object().Find("Delete"));
        studio.ConfirmDelete();
        studio.Seconds(1);
        EXPECT_EQ(hint.activeSelf(), left == 1) << left << " pictures before";
    }
    EXPECT_TRUE(studio.Thumbnails().empty());
}

TEST(GalleryViewer, ATapOpensThePictureLargeWithItsShareButton) {
    Gallery studio;
    studio.PutPicture(0, 540, 960);
    studio.Open();
    ASSERT_EQ(studio.Thumbnails().size(), 1u);
    studio.TapOn(studio.Thumbnails()[0]->object());
    studio.Frames(2);
    EXPECT_TRUE(studio.Object("Canvas/UI/ScreenshotViewer").activeSelf());
    auto* picture = studio.Object("Canvas/UI/ScreenshotViewer/Holder/TheScreenshotRaw").GetComponent<RawImage>();
    ASSERT_TRUE(picture->texture);
    EXPECT_EQ(picture->texture->height(), 960);  // the full picture, not the thumbnail
    EXPECT_EQ(studio.Object("Canvas/UI/ScreenshotViewer/Holder/ShareImage").GetComponent<ShareScreenShot>()->imagePath,
              studio.InGame(0).string());
}

// The frame's outline shows all round the picture: under its foot too, not covered by it.
TEST(PhotoPreview, ThePictureSitsInsideItsFrame) {
    Gallery studio;
    studio.TakePhoto();
    studio.Seconds(1.5);  // grown open
    SceneObject& picture = studio.Object("Canvas/UI/ScreenshotPreview/Holder/TheScreenshotRaw");
    const Vec2 centre = ScreenPointOf(studio.app(), picture);
    RenderSystem* render = FindRenderSystem(studio.app());
    ASSERT_NE(render, nullptr);
    const PixelImage shot = render->ReadScreen();
    // Turns canvas units into pixels of the screen that was read, as the picture's size is given
    // in canvas units.
    const float scale = static_cast<float>(shot.height) / Canvas::kReferenceHeight;
    const int x = static_cast<int>(centre.x);
    // Tells the dark outline from lighter surroundings at one row of the column through the
    // picture's centre.
    auto outlineAt = [&](int row) {
        const Rgba8 p = shot.At(x, row);
        return p.r < 130 && p.g < 130 && p.b < 150;
    };
    // Screen points count up from the bottom and image rows down from the top, hence the
    // subtraction from the height. With a height of 960, a centre at 500 and a picture 600 pixels
    // tall, the top edge is row 160 and the bottom edge row 760.
    for (const float side : {-1.0f, 1.0f}) {
        // Rows from the top; the picture's edge, then a few pixels beyond it.
        const float edge = static_cast<float>(shot.height) - centre.y - side * picture.rect()->sizeDelta.y * scale / 2;
        bool outline = false;
        // Steps outwards from the edge, up above the picture and down below it. One dark pixel
        // among the eight is enough, so the exact width of the gap does not matter.
        for (int step = 1; step <= 8; ++step) outline |= outlineAt(static_cast<int>(edge - side * static_cast<float>(step)));
        EXPECT_TRUE(outline) << (side < 0 ? "below" : "above") << " the picture";
    }
}

TEST(PhotoPreview, ShowsTheNewPictureAndSharesIt) {
    Gallery studio;
    studio.TakePhoto();
    studio.Frames(2);
    EXPECT_TRUE(studio.Object("Canvas/UI/ScreenshotPreview").activeSelf());
    auto* picture = studio.Object("Canvas/UI/ScreenshotPreview/Holder/TheScreenshotRaw").GetComponent<RawImage>();
    ASSERT_TRUE(picture->texture);
    EXPECT_EQ(picture->texture->width(), 540);
    EXPECT_TRUE(studio.log().Contains(studio.InGame(0).string()));
    studio.Seconds(1);

    studio.TapOn("Canvas/UI/ScreenshotPreview/Holder/ShareImage");
    studio.Seconds(1);
    studio.TapOn("Canvas/UI/ShareSheet/Panel/CopyPath");
    // The whole list is compared, so the path must have been copied once and nothing else with it.
    EXPECT_EQ(studio.app().State<ShareSheetRecord>().copiedPaths, std::vector<std::string>{studio.InGame(0).string()});
    EXPECT_TRUE(studio.log().Contains("Share result: Shared, selected app: Copy path"));
}

// A long pull and a flick each ask again and again as the list meets its end.
TEST(GalleryPages, OnePullAddsOnePageHoweverOftenItAsks) {
    Gallery studio;
    for (int n = 0; n < 45; ++n) studio.PutPicture(n);
    studio.Open();
    ASSERT_EQ(studio.Thumbnails().size(), 10u);
    SceneObject& list = studio.Object("Canvas/UI/Gallery/Panel/List");
    struct Pull {
        bool flick;
        std::size_t shown;
    };
    // The three pulls reach 20, 30 and 40 of the 45 pictures. Five are always left over, so a page
    // too many would show in the count even after the last pull.
    for (const Pull pull : {Pull{false, 20}, Pull{true, 30}, Pull{false, 40}}) {
        // Each pull starts at the end of the list as it is, so that it meets the end at once.
        list.GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0);
        // Placing the list at its end must not load anything by itself, or the pull would be
        // credited with a page it did not ask for.
        studio.Frames(2);
        ASSERT_EQ(studio.Thumbnails().size(), pull.shown - 10) << "the list itself asked for a page";
        const Vec2 at = ScreenPointOf(studio.app(), list);
        if (pull.flick)
            FlickGesture(studio.app(), at, {0, 500}, 6);
        else
            DragGesture(studio.app(), at, {0, 600}, 60);  // two seconds: longer than a page takes
        studio.Seconds(3);
        ASSERT_EQ(studio.Thumbnails().size(), pull.shown);
        // A set keeps equal paths once, so its size matches the count only if no picture was added
        // twice.
        std::set<std::string> paths;
        for (ScreenshotThumbnail* thumbnail : studio.Thumbnails()) paths.insert(thumbnail->imagePath);
        EXPECT_EQ(paths.size(), pull.shown) << "each picture once";
    }
}

TEST(GalleryPages, AnAskWhileAPageLoadsIsIgnored) {
    Gallery studio;
    for (int n = 0; n < 25; ++n) studio.PutPicture(n);
    studio.Open();
    studio.gallery().LoadImages();
    // Half a second falls inside the page's wait, so the second ask meets a load still under way.
    // If it were taken, the count below would pass 20 or pictures would repeat.
    studio.Seconds(0.5);
    EXPECT_FALSE(studio.gallery().LoadImages()) << "no second page beside the first";
    studio.Seconds(1.5);
    ASSERT_EQ(studio.Thumbnails().size(), 20u);
    EXPECT_EQ(studio.Thumbnails()[10]->imagePath, studio.InGame(14).string());
    EXPECT_EQ(studio.Thumbnails()[19]->imagePath, studio.InGame(5).string());
}

}  // namespace
}  // namespace tw::test
