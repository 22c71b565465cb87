/*
 * Loads one scene, steps it once and reads the screen into a picture, which most tests here sample
 * at or between the centres of named objects. The fixture repeats this for each test and also
 * saves the picture as a PNG. Colours are compared through Near. The last test also asks the font
 * library directly, comparing its glyphs with those of a chain cut down to one face.
 */
#include <gtest/gtest.h>

#include "platform/render/font_library.h"
#include "platform/render/png_codec.h"
#include "support/showcase_app.h"

namespace tw::testing {
namespace {

class ShowcaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test samples a picture that
        // was never read.
        ASSERT_TRUE(app->LoadScene("Showcase"));
        app->Step();
        shot = app.render().ReadScreen();
        WritePngFile(OutputFile("showcase.png"), shot);
    }
    // The pixel at an object's centre, moved by (dx, dy) screen pixels.
    Rgba8 At(const std::string& path, float dx = 0, float dy = 0) {
        SceneObject* o = app->Find(path);
        // ASSERT cannot be used in a function that returns a value, so a missing object is
        // reported here and the early return avoids the null.
        EXPECT_NE(o, nullptr) << path;
        if (!o) return {};
        const Vec2 p = ScreenPointOf(*app, *o);
        return PresentationApp::PixelAt(shot, {p.x + dx, p.y + dy});
    }
    ShowcaseApp app;
    PixelImage shot;
};

const Rgba8 kRed{230, 60, 80, 255}, kBlue{60, 110, 230, 255}, kGreen{70, 190, 110, 255};

TEST_F(ShowcaseTest, FillsTheScreenAtItsSize) {
    EXPECT_EQ(shot.width, 540);
    EXPECT_EQ(shot.height, 960);
}

TEST_F(ShowcaseTest, TintsAWhiteSprite) { EXPECT_TRUE(Near(At("Canvas/Tinted"), ToRgba8({0.2f, 0.6f, 1.0f, 1}))); }

TEST_F(ShowcaseTest, MirrorsAboutYAndFlipsAboutX) {
    // The upper-left quarter of each picture, 20 pixels from its centre.
    EXPECT_TRUE(Near(At("Canvas/Plain", -20, 20), kRed));
    // Mirroring brings the upper-right quarter to the upper left and flipping brings the
    // lower-left one there, so unturned the picture has blue beside red and green below it.
    EXPECT_TRUE(Near(At("Canvas/Mirrored", -20, 20), kBlue));
    EXPECT_TRUE(Near(At("Canvas/Flipped", -20, 20), kGreen));
}

TEST_F(ShowcaseTest, CanvasOrderThenSiblingOrderThenSpriteOrder) {
    // Where two squares overlap, the one that sorts later shows.
    SceneObject* high = app->Find("Canvas/HighOrder");
    SceneObject* low = app->Find("Canvas/LowOrder");
    // The midpoint of the centres has to lie inside both squares for its colour to tell which one
    // is on top.
    const Vec2 between = (ScreenPointOf(*app, *high) + ScreenPointOf(*app, *low)) * 0.5f;
    EXPECT_TRUE(Near(PresentationApp::PixelAt(shot, between), ToRgba8({0.85f, 0.3f, 0.75f, 1})));

    const Vec2 siblings = (ScreenPointOf(*app, *app->Find("Canvas/SiblingFirst")) +
                           ScreenPointOf(*app, *app->Find("Canvas/SiblingSecond"))) *
                          0.5f;
    EXPECT_TRUE(Near(PresentationApp::PixelAt(shot, siblings), ToRgba8({0.5f, 0.4f, 0.9f, 1})));

    const Vec2 sprites =
        (ScreenPointOf(*app, *app->Find("World/SpriteRed")) + ScreenPointOf(*app, *app->Find("World/SpriteBlue"))) *
        0.5f;
    EXPECT_TRUE(Near(PresentationApp::PixelAt(shot, sprites), ToRgba8({0.9f, 0.25f, 0.3f, 1})));
}

// Ink pixels of a label: those clearly darker than the pale background.
int InkIn(const PixelImage& image, Vec2 centre, int halfWidth, int halfHeight) {
    int ink = 0;
    for (int y = -halfHeight; y <= halfHeight; ++y)
        for (int x = -halfWidth; x <= halfWidth; ++x) {
            const Rgba8 c = PresentationApp::PixelAt(image, {centre.x + x, centre.y + y});
            // The channels sum to at most 765, so the soft edges of a glyph count as ink only once
            // they are dark enough.
            if (c.r + c.g + c.b < 500) ++ink;
        }
    return ink;
}

TEST_F(ShowcaseTest, JapaneseAndKoreanAreDrawnWithTheirOwnFaces) {
    for (const char* path : {"Canvas/Japanese", "Canvas/Korean"}) {
        const Vec2 centre = ScreenPointOf(*app, *app->Find(path));
        // The window is 481 by 41 pixels, 19721 in all, so about 4% of it must be ink.
        EXPECT_GT(InkIn(shot, centre, 240, 20), 800) << path;
    }
    // The same label drawn with the Latin face alone shows boxes; with the chain it must not.
    FontLibrary& chain = app.render().fonts();
    EXPECT_GT(chain.FaceFor(U'こ', FontStyle::Normal), 0);
    EXPECT_GT(chain.FaceFor(U'안', FontStyle::Normal), chain.FaceFor(U'こ', FontStyle::Normal));
    FontChain latin = FontChain::Installed();
    // Only the first regular face stays, leaving no later face to fall back on.
    latin.regular.resize(1);
    latin.bold.clear();
    FontLibrary latinOnly(latin);
    for (const char* text : {"こんにちは", "안녕하세요"}) {
        TextRequest request{text, 30, 400, 60, TextAnchor::MiddleLeft};
        const RenderedText good = chain.Render(request);
        const RenderedText boxes = latinOnly.Render(request);
        int differing = 0, inked = 0;
        // The two renderings may differ in size, so only the area they share is compared.
        for (int y = 0; y < std::min(good.pixels.height, boxes.pixels.height); ++y)
            for (int x = 0; x < std::min(good.pixels.width, boxes.pixels.width); ++x) {
                const bool a = good.pixels.At(x, y).a > 128, b = boxes.pixels.At(x, y).a > 128;
                inked += a;
                // Pixels inked in just one rendering count, whichever it is, so this can exceed
                // inked.
                differing += a != b;
            }
        // Without this floor a blank good rendering would pass below on the pixels of the boxes
        // alone.
        EXPECT_GT(inked, 100) << text;
        EXPECT_GT(differing, inked / 3) << text;
    }
}

}  // namespace
}  // namespace tw::testing
