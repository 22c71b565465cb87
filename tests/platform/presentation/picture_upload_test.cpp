#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

#include "platform/render/render_device.h"
#include "platform/render/texture.h"

namespace tw::testing {
namespace {

const Rgba8 kRed{220, 40, 40, 255};
const Rgba8 kBlue{30, 60, 200, 255};

// A 40 × 20 red picture standing for one read from the pack: it lets go of its pixels once
// uploaded and counts how often it is read again.
struct FilePicture {
    // Shared with the texture's callback, so the test reads the same count that the callback
    // raises.
    std::shared_ptr<std::atomic<int>> rereads = std::make_shared<std::atomic<int>>(0);
    TexturePtr texture;
    explicit FilePicture(Rgba8 colour = kRed, int w = 40, int h = 20) {
        PixelImage pixels(w, h, colour);
        // The callback keeps its own copy of the pixels and can supply them after the texture has
        // dropped its own.
        texture = std::make_shared<Texture>(ToDevicePixels(pixels), "picture", [pixels, counter = rereads] {
            ++*counter;
            return std::optional<DevicePixels>(ToDevicePixels(pixels));
        });
    }
};

DrawList ListOf(const TexturePtr& texture, float left, float bottom, float right, float top) {
    DrawList list;
    list.clear = {0, 0, 0, 255};
    DrawQuad q;
    q.corners = {Vec2{left, bottom}, Vec2{right, bottom}, Vec2{right, top}, Vec2{left, top}};
    q.texture = texture;
    list.Add(q);
    return list;
}

// Red pixels of row `y` (from the top) of the frame.
int RedRun(const PixelImage& frame, int y) {
    int run = 0;
    // Only the exact colour counts, so an edge pixel blended with the background shortens the
    // result.
    for (int x = 0; x < frame.width; ++x) run += frame.At(x, y) == kRed ? 1 : 0;
    return run;
}

TEST(PictureUpload, AOneToOneCopyWithFloatErrorLosesNoPixel) {
    auto device = CreateHeadlessDevice(100, 100);
    ASSERT_TRUE(device);
    FilePicture picture;
    // The right edge falls just short of 50, yet columns 10 to 49 must all be red. Top 70 and
    // bottom 50 give rows 30 to 49.
    ASSERT_TRUE(device->DrawFrame(ListOf(picture.texture, 10, 50, 49.999985f, 69.999985f), true));
    const PixelImage frame = device->ReadFrame();
    EXPECT_EQ(RedRun(frame, 35), 40);
    EXPECT_EQ(frame.At(10, 30), kRed);
    EXPECT_EQ(frame.At(10, 49), kRed);
    EXPECT_NE(frame.At(10, 50), kRed);
}

TEST(PictureUpload, APictureFromAFileLetsGoOfItsPixelsAndIsReadAgainForANewDevice) {
    auto device = CreateHeadlessDevice(100, 100);
    FilePicture picture;
    const DrawList list = ListOf(picture.texture, 0, 0, 40, 20);
    ASSERT_TRUE(device->DrawFrame(list, true));
    EXPECT_EQ(picture.texture->devicePixels(), nullptr) << "the device's copy is the only one";
    EXPECT_EQ(*picture.rereads, 0);
    // The resize costs the device its copy, so the next draw has to read the picture again, once.
    device->Resize(120, 100);
    ASSERT_TRUE(device->DrawFrame(list, true));
    EXPECT_EQ(*picture.rereads, 1);
    EXPECT_EQ(RedRun(device->ReadFrame(), 90), 40);
}

TEST(PictureUpload, APictureDrawnSmallerIsPreparedAtThatSize) {
    auto device = CreateHeadlessDevice(100, 100);
    FilePicture picture;
    // 20.2 by 10.2 comes out as 20 by 10 whole pixels: row 90 is red and row 89 is not.
    ASSERT_TRUE(device->DrawFrame(ListOf(picture.texture, 0, 0, 20.2f, 10.2f), true));
    const PixelImage frame = device->ReadFrame();
    EXPECT_EQ(RedRun(frame, 95), 20);
    EXPECT_EQ(frame.At(0, 90), kRed);
    EXPECT_NE(frame.At(0, 89), kRed);
}

TEST(PictureUpload, WithoutWaitingAPictureStillBeingPreparedComesInALaterFrame) {
    auto device = CreateHeadlessDevice(100, 100);
    FilePicture picture;
    const DrawList list = ListOf(picture.texture, 0, 0, 20, 10);
    EXPECT_FALSE(device->DrawFrame(list, false)) << "being prepared: the frame is not whole";
    bool whole = false;
    // The limit makes a picture that never gets ready fail the test instead of hanging it.
    for (int frame = 0; frame < 2000 && !whole; ++frame) whole = device->DrawFrame(list, false);
    EXPECT_TRUE(whole);
    EXPECT_EQ(RedRun(device->ReadFrame(), 95), 20);
}

// Red and blue stripes two pixels wide, 40 × 20, read again from its file when needed.
TexturePtr Stripes() {
    PixelImage stripes(40, 20, kRed);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            if (x / 2 % 2 == 1) stripes.Set(x, y, kBlue);
    return std::make_shared<Texture>(ToDevicePixels(stripes), "stripes",
                                     [stripes] { return std::optional<DevicePixels>(ToDevicePixels(stripes)); });
}

// Whether row `y` from `x` on shows the stripes halved: one red and one blue pixel in turn.
bool SharpHalfStripes(const PixelImage& frame, int x, int y, int width) {
    for (int i = 0; i < width; ++i)
        if (frame.At(x + i, y) != (i % 2 == 0 ? kRed : kBlue)) return false;
    return true;
}

// Shown tiny, then at half its size on a screen that stays the same (once alone, once beside
// a copy at yet another size): the tiny copy stands in, scaled up and blurred, only until the
// sharp one is made.
TEST(PictureUpload, AStandInAtAnotherSizeGivesWayToTheRightSizeOnASteadyScreen) {
    for (const bool besideAnother : {false, true}) {
        SCOPED_TRACE(besideAnother ? "beside a larger copy" : "alone");
        auto device = CreateHeadlessDevice(100, 100);
        const TexturePtr picture = Stripes();
        ASSERT_TRUE(device->DrawFrame(ListOf(picture, 0, 0, 4, 2), true));
        DrawList steady = ListOf(picture, 0, 0, 20, 10);
        if (besideAnother) steady.Add(ListOf(picture, 0, 40, 80, 80).quads[0]);
        bool whole = false;
        for (int frame = 0; frame < 200 && !whole; ++frame) whole = device->DrawFrame(steady, false);
        ASSERT_TRUE(whole);
        EXPECT_TRUE(SharpHalfStripes(device->ReadFrame(), 0, 95, 20));
    }
}

TEST(PictureUpload, UploadsPastTheFrameAllowanceWaitForTheNextFrame) {
    auto device = CreateHeadlessDevice(100, 100);
    // One byte is less than either picture needs, yet one upload still goes through per frame;
    // otherwise neither picture would ever appear.
    device->SetUploadBytesPerFrame(1);
    FilePicture red, blue(kBlue);
    DrawList list = ListOf(red.texture, 0, 0, 40, 20);
    list.Add(ListOf(blue.texture, 50, 0, 90, 20).quads[0]);
    EXPECT_FALSE(device->DrawFrame(list, false)) << "one upload a frame";
    EXPECT_TRUE(device->DrawFrame(list, false));
    const PixelImage frame = device->ReadFrame();
    EXPECT_EQ(frame.At(10, 90), kRed);
    EXPECT_EQ(frame.At(60, 90), kBlue);
    EXPECT_TRUE(device->DrawFrame(list, true));
}

TEST(PictureUpload, NothingIsDrawnUnderAnOpaquePictureOverTheWholeFrame) {
    auto device = CreateHeadlessDevice(40, 20);
    FilePicture under(kBlue), over;
    DrawList list = ListOf(under.texture, 0, 0, 40, 20);
    list.Add(ListOf(over.texture, 0, 0, 40, 20).quads[0]);
    // The red picture is opaque and exactly covers the 40 by 20 frame. Pixels are dropped on
    // upload, so the blue one still having its own shows that it was skipped.
    ASSERT_TRUE(device->DrawFrame(list, true));
    EXPECT_NE(under.texture->devicePixels(), nullptr) << "the hidden picture was never uploaded";
    const PixelImage frame = device->ReadFrame();
    EXPECT_EQ(frame.At(0, 0), kRed);
    EXPECT_EQ(frame.At(39, 19), kRed);
}

TEST(PictureUpload, PicturesNotDrawnLatelyGoPastABudgetAndAreReadAgainWhenShown) {
    // Five 4 MB pictures shown once each (the rooms of a house), then only a small one.
    auto device = CreateHeadlessDevice(100, 100);
    std::vector<FilePicture> rooms;
    for (int i = 0; i < 5; ++i) {
        rooms.emplace_back(kRed, 1024, 1024);
        ASSERT_TRUE(device->DrawFrame(ListOf(rooms.back().texture, 0, 0, 1024, 1024), true));
    }
    FilePicture small(kBlue);
    for (int draw = 0; draw < 70; ++draw) {
        ASSERT_TRUE(device->DrawFrame(ListOf(small.texture, 0, 0, 40, 20), true));
    }
    device->ReleaseUnused();
    // 16 MB of them may stay: the one shown longest ago goes.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(device->DrawFrame(ListOf(rooms[i].texture, 0, 0, 1024, 1024), true));
        EXPECT_EQ(*rooms[i].rereads, i < 1 ? 1 : 0) << i;
        EXPECT_EQ(device->ReadFrame().At(50, 50), kRed);
    }
    EXPECT_EQ(*small.rereads, 0);
}

TEST(PictureUpload, PagesShownInADrawEachGoPastTheBudgetThoughFewDrawsCame) {
    // A gallery paged through: each page of 1 MB shows in one draw, seconds apart.
    auto device = CreateHeadlessDevice(100, 100);
    std::vector<FilePicture> pages;
    for (int i = 0; i < 20; ++i) {
        pages.emplace_back(kRed, 512, 512);
        ASSERT_TRUE(device->DrawFrame(ListOf(pages.back().texture, 0, 0, 512, 512), true));
        device->ReleaseUnused();
    }
    // 16 MB of the pages scrolled past may stay: the first ones went.
    ASSERT_TRUE(device->DrawFrame(ListOf(pages[0].texture, 0, 0, 512, 512), true));
    EXPECT_EQ(*pages[0].rereads, 1);
    EXPECT_EQ(device->ReadFrame().At(50, 50), kRed);
    ASSERT_TRUE(device->DrawFrame(ListOf(pages[18].texture, 0, 0, 512, 512), true));
    EXPECT_EQ(*pages[18].rereads, 0);
}

}  // namespace
}  // namespace tw::testing
