/*
 * Exercises the app's outward-facing services through a running test app: language parsing,
 * opening addresses, loading and releasing pictures, camera targets, screenshots, the share sheet
 * and sound. Most tests write their input into the app's folder, make a request, advance the app
 * by whole frames and then look at the result, the drawn pixels or what a service recorded.
 * Requests made in one frame settle in a later one, so the order of asking, stepping and checking
 * is part of what is tested. Opened addresses and copied paths are read back from state held by
 * the app, and the share sheet adds to the same list of opened addresses as direct calls do.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/render/camera.h"
#include "platform/render/png_codec.h"
#include "platform/render/render_system.h"
#include "platform/render/render_texture.h"
#include "platform/services/app_info.h"
#include "platform/services/screen_capture.h"
#include "platform/services/share_sheet.h"
#include "platform/services/texture_request.h"
#include "platform/services/url_opener.h"
#include "platform/ui/raw_image.h"
#include "support/presentation_app.h"
#include "ui_builders.h"

namespace tw::testing {
namespace {

// GoogleTest builds a new fixture for each test, so recorded addresses, copied paths and plays
// start afresh and exact counts can be expected.
class ServicesTest : public ::testing::Test {
protected:
    PresentationApp app;
};

TEST(AppInfoLanguage, ReadsLocalesAndNames) {
    // Locale codes count by their language part, with or without an encoding or modifier after it,
    // and plain language names match in either case. "C" and "POSIX" mean English, while a
    // well-formed locale outside the supported set, such as nl_NL, gives Unknown just as empty
    // text does.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"es_ES", SystemLanguage::Spanish},
        {"it_IT.utf8@euro", SystemLanguage::Italian},
        {"ja_JP.UTF-8", SystemLanguage::Japanese},
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"en_GB.UTF-8", SystemLanguage::English},
        {"C", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"Japanese", SystemLanguage::Japanese},
        {"korean", SystemLanguage::Korean},
        {"nl_NL.UTF-8", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& [text, language] : cases) EXPECT_EQ(AppInfo::ParseLanguage(text), language) << text;
}

TEST_F(ServicesTest, VersionAndLanguageHonourTheCommandLine) {
    EXPECT_EQ(AppInfo::Version(*app), TWINKLE_VERSION);
    EXPECT_EQ(AppInfo::PlatformName(AppInfo::Platform()), "LinuxPlayer");
    // A second app is needed because the overrides are start-up options; the fixture's app,
    // started without them, reports the built-in version.
    TestApp other([](AppOptions o) {
        o.appVersion = "1.0.12";
        o.language = "korean";
        return o;
    });
    EXPECT_EQ(AppInfo::Version(*other), "1.0.12");
    EXPECT_EQ(AppInfo::Language(*other), SystemLanguage::Korean);
}

TEST_F(ServicesTest, OnlyWebAddressesAreOpened) {
    // Shell characters in a query do not get an address refused, and schemes other than http and
    // https are accepted too.
    EXPECT_TRUE(UrlOpener::OpenURL(*app, "https://example.org/privacy?a=1&b=$(reboot)"));
    EXPECT_TRUE(UrlOpener::OpenURL(*app, "market://details?id=twinkleling"));
    // Refused are text that starts like a command-line option, empty text, text with no scheme, a
    // scheme starting with a digit and an address containing a line break.
    for (const char* bad : {"--help", "-n https://x", "", "no scheme", "1http://x", "https://x\nrm"})
        EXPECT_FALSE(UrlOpener::OpenURL(*app, bad)) << bad;
    // Only the two accepted addresses are recorded; the refused ones leave no entry.
    EXPECT_EQ(app->State<UrlOpener>().opened.size(), 2u);
}

TEST_F(ServicesTest, AFileUrlLoadsAPictureOnALaterFrame) {
    const auto file = app.folder.path() / "pic ture.png";
    ASSERT_TRUE(WritePngFile(file, PixelImage(7, 5, {1, 2, 3, 255})));
    // The file's name holds a real space, so this load succeeds only if %20 is decoded before the
    // file is opened.
    const auto good = TextureRequest::Get(*app, "file://" + app.folder.path().string() + "/pic%20ture.png");
    const auto missing = TextureRequest::Get(*app, "file://" + app.folder.path().string() + "/none.png");
    std::ofstream(app.folder.path() / "broken.png") << "not a picture";
    const auto broken = TextureRequest::Get(*app, "file://" + (app.folder.path() / "broken.png").string());
    const auto web = TextureRequest::Get(*app, "https://example.org/a.png");
    EXPECT_FALSE(good.IsDone());  // never within the asking call
    app->Step();
    ASSERT_TRUE(good.succeeded()) << good.error();
    EXPECT_EQ(good.texture()->width(), 7);
    // A failed request is done as well, so IsDone() alone does not mean there is a texture;
    // succeeded() tells the two apart.
    for (const auto* failed : {&missing, &broken, &web}) {
        EXPECT_TRUE(failed->IsDone());
        EXPECT_FALSE(failed->succeeded());
        EXPECT_FALSE(failed->error().empty());
        EXPECT_EQ(failed->texture(), nullptr);
    }
}

TEST_F(ServicesTest, ALoadedPictureLetsGoOfItsPixelsOnceShownAndIsReadAgainWhenNeeded) {
    // A gallery of a thousand pictures must not keep every thumbnail twice.
    const auto file = app.folder.path() / "photo.png";
    ASSERT_TRUE(WritePngFile(file, PixelImage(600, 300, {10, 200, 30, 255})));
    // The last argument limits the size: the 600-pixel-wide file arrives 256 wide.
    const auto request = TextureRequest::Get(*app, "file://" + file.string(), 256);
    app->Step();
    ASSERT_TRUE(request.succeeded()) << request.error();
    EXPECT_EQ(request.texture()->width(), 256);
    SceneObject& canvas = MakeCanvas(*app);
    UiRect(canvas, "Thumbnail", {0, 0}, {1000, 500}).AddComponent<RawImage>().texture = request.texture();
    RenderSystem& render = *FindRenderSystem(*app);
    app->Step();
    EXPECT_EQ(render.ReadScreen().At(270, 480), (Rgba8{10, 200, 30, 255}));
    // Drawing uploaded the picture, after which neither form of its pixels stays in memory.
    EXPECT_TRUE(request.texture()->pixels().empty());
    EXPECT_EQ(request.texture()->devicePixels(), nullptr);
    render.device().Resize(300, 600);  // a new device: the picture is read from its file again
    app->Step();
    EXPECT_EQ(render.ReadScreen().At(150, 300), (Rgba8{10, 200, 30, 255}));
}

TEST_F(ServicesTest, ALoadedPictureNotShownWithinTwoSecondsLetsGoOfItsPixelsAndShowsWhenScrolledTo) {
    // A thumbnail far below the gallery's view.
    const auto file = app.folder.path() / "photo.png";
    ASSERT_TRUE(WritePngFile(file, PixelImage(600, 300, {10, 200, 30, 255})));
    const auto request = TextureRequest::Get(*app, "file://" + file.string(), 256);
    app->Step();
    ASSERT_TRUE(request.succeeded()) << request.error();
    SceneObject& thumbnail = UiRect(MakeCanvas(*app), "Thumbnail", {0, 0}, {1000, 500});
    thumbnail.AddComponent<RawImage>().texture = request.texture();
    // An inactive object is not drawn, so the picture is never uploaded and only the passing of
    // time can release its pixels.
    thumbnail.SetActive(false);
    // Two seconds are 60 frames here: after 59 the pixels are still held, and the next step drops
    // them.
    app->StepFrames(59);
    EXPECT_NE(request.texture()->devicePixels(), nullptr);
    app->Step();
    EXPECT_EQ(request.texture()->devicePixels(), nullptr);
    thumbnail.SetActive(true);
    app->Step();
    EXPECT_EQ(FindRenderSystem(*app)->ReadScreen().At(270, 480), (Rgba8{10, 200, 30, 255}));
}

TEST_F(ServicesTest, ACameraDrawsIntoATargetOfAnySizeAndTheScreenCaptureFollowsTheFrame) {
    SceneObject& canvas = MakeCanvas(*app);
    // Far larger than the canvas, so the sampled middle pixel is red whatever the target's shape.
    UiRect(canvas, "Red", {0, 0}, {4000, 4000}).AddComponent<Image>().color = {1, 0, 0, 1};
    Camera& camera = *app->Find("Camera")->GetComponent<Camera>();
    camera.targetTexture = std::make_shared<RenderTexture>(123, 77);
    app->Step();
    const PixelImage& target = camera.targetTexture->pixels;
    EXPECT_EQ(target.width, 123);
    EXPECT_EQ(target.height, 77);
    EXPECT_EQ(target.At(60, 40), (Rgba8{255, 0, 0, 255}));
    const auto argb = target.ToArgb32();
    EXPECT_EQ(argb[0], 255);  // A first
    EXPECT_EQ(argb[1], 255);  // then R

    // Without a target the camera draws to the window again, which the capture below reads.
    camera.targetTexture = nullptr;
    // The call returns the path at once with the work still pending; the same outcome is updated
    // when the next step writes the file.
    const auto outcome = ScreenCapture::CaptureScreenshot(*app, "Twinkleling_0.png");
    ASSERT_TRUE(outcome);
    const auto written = app->options().paths.persistentData / "Twinkleling_0.png";
    EXPECT_EQ(outcome->path, written);
    EXPECT_FALSE(std::filesystem::exists(written));  // after the frame is drawn
    EXPECT_FALSE(outcome->done);
    app->Step();
    EXPECT_TRUE(outcome->done);
    EXPECT_TRUE(outcome->written);
    auto picture = LoadPngFile(written);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 540);
    EXPECT_EQ(picture->At(270, 480), (Rgba8{255, 0, 0, 255}));
}

TEST_F(ServicesTest, TheShareSheetReportsTheWayChosen) {
    MakeCanvas(*app);
    const auto file = app.folder.path() / "ScreenShot0.png";
    ASSERT_TRUE(WritePngFile(file, PixelImage(4, 4, {9, 9, 9, 255})));
    struct Case {
        const char* tap;  // a path under "ShareSheet"
        ShareResult result;
        std::string target;
    };
    const Case cases[] = {
        {"Panel/Save to Pictures", ShareResult::Shared, "Save to Pictures"},
        {"Panel/Open folder", ShareResult::Shared, "Open folder"},
        {"Panel/Copy path", ShareResult::Shared, "Copy path"},
        {"Shade", ShareResult::NotShared, ""},
    };
    for (const Case& c : cases) {
        // Starting values that no case expects make a callback that never runs fail, even for the
        // shade, whose target is empty.
        ShareResult result = ShareResult::Unknown;
        std::string target = "none";
        ShareRequest(*app)
            .AddFile(file.string())
            .SetCallback([&](ShareResult r, const std::string& t) {
                result = r;
                target = t;
            })
            .Share();
        app->Step();
        SceneObject* button = app->Find(std::string("ShareSheet/") + c.tap);
        ASSERT_NE(button, nullptr) << c.tap;
        // The shade is under the panel: tap its top edge.
        const Vec2 at = std::string(c.tap) == "Shade" ? Vec2{270, 950} : ScreenPointOf(*app, *button);
        Tap(*app, at);
        EXPECT_EQ(result, c.result) << c.tap;
        EXPECT_EQ(target, c.target) << c.tap;
        // The sheet must be gone before the next case, or the lookup by path could find the old
        // one.
        EXPECT_EQ(app->Find("ShareSheet"), nullptr);
    }
    // Each button also leaves its own trace: a copy in the pictures folder, one copied path and
    // one opened folder address. The shade adds none.
    EXPECT_TRUE(std::filesystem::exists(app->options().paths.pictures / "ScreenShot0.png"));
    EXPECT_EQ(app->State<ShareSheetRecord>().copiedPaths, std::vector<std::string>{file.string()});
    EXPECT_EQ(app->State<UrlOpener>().opened, std::vector<std::string>{"file://" + app.folder.path().string()});
}

TEST_F(ServicesTest, TheNullDeviceRecordsPlaysMutedAndLooping) {
    const auto wav = app.folder.path() / "Click.wav";
    {
        // 0.5 s of silence: 8000 samples a second, 8 bits, mono.
        std::ofstream out(wav, std::ios::binary);
        // Writes the bytes in the machine's own order, which relies on a little-endian host
        // because WAV fields are little-endian.
        auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out << "RIFF";
        // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk
        // and 8 for the data header make 36, plus 4000 sample bytes.
        u32(36 + 4000);
        out << "WAVEfmt ";
        u32(16);
        u16(1);
        u16(1);
        u32(8000);
        u32(8000);
        u16(1);
        u16(8);
        out << "data";
        u32(4000);
        // Samples of 8 bits are unsigned, so silence is the midpoint 0x80, not zero; 4000 of them
        // at 8000 a second last 0.5 s.
        out << std::string(4000, '\x80');
    }
    SceneObject& sounds = app->CreateObject("Sounds");
    auto& source = sounds.AddComponent<AudioSource>();
    source.clip = LoadAudioClip(wav);
    ASSERT_TRUE(source.clip);
    EXPECT_NEAR(source.clip->length, 0.5, 1e-9);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // At 30 frames a second 15 frames are exactly the clip's length, so 16 take it past the end.
    app->StepFrames(16);
    EXPECT_FALSE(source.isPlaying());  // half a second later it has ended
    source.SetMute(true);
    source.loop = true;
    source.Play();
    // Two seconds are four times the clip's length, so only looping can keep it playing.
    app->StepFrames(60);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    NullAudioOutput* recorder = Audio(*app).recorder();
    ASSERT_NE(recorder, nullptr);
    // Repeats of a loop do not count as new plays. This must hold before the entries are indexed
    // below, in the order they were started.
    ASSERT_EQ(recorder->PlayCount("Click"), 2);
    EXPECT_EQ(recorder->plays()[0].volume, 1.0f);
    EXPECT_EQ(recorder->plays()[1].volume, 0.0f);
    EXPECT_TRUE(recorder->plays()[1].loop);
}

}  // namespace
}  // namespace tw::testing
