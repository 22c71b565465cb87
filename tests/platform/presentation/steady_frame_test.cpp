#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/render/render_device.h"
#include "platform/render/sdl_render_device.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "support/presentation_app.h"
#include "ui_builders.h"

namespace tw::testing {
namespace {

// A steady screen draws again from the plan it kept: a frame after any change must show
// what a device drawing that frame for the first time shows.

const Rgba8 kRed{220, 40, 40, 255}, kBlue{30, 60, 200, 255}, kGreen{40, 190, 70, 255};

// A picture standing for one read from the pack: it lets go of its pixels once uploaded.
TexturePtr FilePicture(Rgba8 colour, int w = 40, int h = 20) {
    PixelImage pixels(w, h, colour);
    return std::make_shared<Texture>(ToDevicePixels(pixels), "picture",
                                     [pixels] { return std::optional<DevicePixels>(ToDevicePixels(pixels)); });
}

DrawQuad QuadOf(const TexturePtr& texture, float left, float bottom, float right, float top) {
    DrawQuad q;
    q.corners = {Vec2{left, bottom}, Vec2{right, bottom}, Vec2{right, top}, Vec2{left, top}};
    q.texture = texture;
    return q;
}

// A background, a picture over it and a plain quad over that.
DrawList Scene(const TexturePtr& back, const TexturePtr& picture) {
    DrawList list;
    list.clear = {0, 0, 0, 255};
    list.Add(QuadOf(back, 0, 0, 100, 100));
    list.Add(QuadOf(picture, 10, 50, 50, 70));
    DrawQuad plain = QuadOf(nullptr, 60, 10, 90, 30);
    plain.tint = kGreen;
    list.Add(plain);
    return list;
}

PixelImage DrawnFresh(const DrawList& list, int w = 100, int h = 100) {
    auto device = CreateHeadlessDevice(w, h);
    EXPECT_TRUE(device->DrawFrame(list, true));
    return device->ReadFrame();
}

struct ListChange {
    const char* name;
    std::function<void(DrawList&, const TexturePtr& picture)> change;
};

TEST(SteadyFrame, AFrameAfterAKeptPlanShowsEveryChangeOfItsList) {
    const ListChange changes[] = {
        {"moved", [](DrawList& l, const TexturePtr&) { l.quads[1].corners = QuadOf(nullptr, 30, 20, 70, 40).corners; }},
        {"resized",
         [](DrawList& l, const TexturePtr&) { l.quads[1].corners = QuadOf(nullptr, 10, 50, 30, 60).corners; }},
        {"recoloured", [](DrawList& l, const TexturePtr&) { l.quads[2].tint = kBlue; }},
        {"faded", [](DrawList& l, const TexturePtr&) { l.quads[1].tint.a = 100; }},
        {"another picture", [](DrawList& l, const TexturePtr&) { l.quads[1].texture = FilePicture(kGreen); }},
        {"its pixels changed",
         [](DrawList& l, const TexturePtr& picture) {
             picture->SetPixels(PixelImage(40, 20, kGreen));
             l.quads[1].textureVersion = picture->version();
         }},
        {"left out", [](DrawList& l, const TexturePtr&) { l.quads.erase(l.quads.begin() + 1); }},
        {"clipped",
         [](DrawList& l, const TexturePtr&) {
             l.quads[1].clipped = true;
             l.quads[1].clip = {10, 50, 25, 70};
         }},
        {"another clear", [](DrawList& l, const TexturePtr&) { l.quads.erase(l.quads.begin()); }},
    };
    for (const ListChange& c : changes) {
        SCOPED_TRACE(c.name);
        auto device = CreateHeadlessDevice(100, 100);
        const TexturePtr back = FilePicture(kRed, 100, 100), picture = FilePicture(kBlue);
        DrawList list = Scene(back, picture);
        ASSERT_TRUE(device->DrawFrame(list, true));
        ASSERT_TRUE(device->DrawFrame(list, true));  // from the kept plan
        EXPECT_EQ(device->ReadFrame().rgba, DrawnFresh(list).rgba);
        c.change(list, picture);
        ASSERT_TRUE(device->DrawFrame(list, true));
        EXPECT_EQ(device->ReadFrame().rgba, DrawnFresh(list).rgba);
    }
}

TEST(SteadyFrame, AKeptPlanOutlivesOffscreenDrawsResizesAndReleasedCopies) {
    auto sdl = SdlRenderDevice::Headless(100, 100, nullptr);
    ASSERT_TRUE(sdl);
    RenderDevice& device = *sdl;
    const TexturePtr back = FilePicture(kRed, 100, 100), picture = FilePicture(kBlue);
    const DrawList list = Scene(back, picture);
    ASSERT_TRUE(device.DrawFrame(list, true));

    // An offscreen draw of another list plans on its own.
    DrawList other;
    other.Add(QuadOf(picture, 0, 0, 20, 10));
    device.DrawOffscreen(other, 30, 30);
    ASSERT_TRUE(device.DrawFrame(list, true));
    EXPECT_EQ(device.ReadFrame().rgba, DrawnFresh(list).rgba);
    EXPECT_EQ(sdl->lastOps().size(), list.quads.size()) << "the frame's ops, not the offscreen draw's";

    // The picture drawn elsewhere at another size long enough for the frame's copy of it to
    // be let go: the same list again must not draw from the copy that went.
    DrawList zoomed;
    zoomed.Add(QuadOf(picture, 0, 0, 20, 10));
    for (int i = 0; i < 70; ++i) device.DrawOffscreen(zoomed, 30, 30);
    device.ReleaseUnused();
    ASSERT_TRUE(device.DrawFrame(list, true));
    EXPECT_EQ(device.ReadFrame().rgba, DrawnFresh(list).rgba);

    device.Resize(120, 100);
    ASSERT_TRUE(device.DrawFrame(list, true));
    EXPECT_EQ(device.ReadFrame().rgba, DrawnFresh(list, 120, 100).rgba);
}

// An opaque background stretched over the whole screen spares the clear under it, in the
// first frame (its pixels at hand) and in every one after (only its drawn copy left).
TEST(SteadyFrame, AStretchedOpaqueBackgroundSparesTheClearEveryFrame) {
    auto device = SdlRenderDevice::Headless(100, 100, nullptr);
    ASSERT_TRUE(device);
    const TexturePtr back = FilePicture(kRed, 160, 160), picture = FilePicture(kBlue);
    const DrawList list = Scene(back, picture);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        DrawList again = list;
        again.quads[2].tint.g = static_cast<std::uint8_t>(190 - frame);  // planned anew each time
        ASSERT_TRUE(device->DrawFrame(again, true));
        EXPECT_FALSE(device->lastClear().has_value());
        EXPECT_EQ(device->ReadFrame().rgba, DrawnFresh(again).rgba);
    }
}

// The same in a scene: the benchmark's steady frame, drawn every frame, then a change.
struct SceneChange {
    const char* name;
    std::function<void(SceneObject& row, Image& first, Image& second, Text& label)> change;
};

TEST(SteadyFrame, ASteadySceneShowsTheNextFramesChange) {
    const SceneChange changes[] = {
        {"moved",
         [](SceneObject& row, Image&, Image&, Text&) {
             row.rect()->anchoredPosition = {37, -21};
         }},
        {"turned", [](SceneObject& row, Image&, Image&, Text&) { row.transform.localEulerAngles.z = 30; }},
        {"recoloured",
         [](SceneObject&, Image& first, Image&, Text&) {
             first.color = Color{0.2f, 0.9f, 0.3f, 1};
         }},
        {"re-sprited", [](SceneObject&, Image& first, Image&,
                          Text&) { first.sprite = MakeSprite("green", PixelImage(8, 8, kGreen)); }},
        {"hidden", [](SceneObject&, Image& first, Image&, Text&) { first.object().SetActive(false); }},
        {"switched off", [](SceneObject&, Image&, Image& second, Text&) { second.SetEnabled(false); }},
        {"reordered", [](SceneObject&, Image&, Image& second, Text&) { second.object().SetAsFirstSibling(); }},
        {"relabelled", [](SceneObject&, Image&, Image&, Text& label) { label.text = "Goodbye"; }},
        {"laid out again",
         [](SceneObject& row, Image&, Image&, Text&) { row.GetComponent<LayoutGroup>()->spacing = 40; }},
    };
    for (const SceneChange& c : changes) {
        SCOPED_TRACE(c.name);
        PresentationApp app;
        SceneObject& canvas = MakeCanvas(*app);
        SceneObject& row = UiRect(canvas, "Row", {0, 0}, {600, 200});
        row.AddComponent<HorizontalLayoutGroup>().spacing = 10;
        Image& first = UiRect(row, "First", {0, 0}, {150, 150}).AddComponent<Image>();
        first.sprite = MakeSprite("red", PixelImage(8, 8, kRed));
        Image& second = UiRect(row, "Second", {0, 0}, {200, 100}).AddComponent<Image>();
        second.sprite = MakeSprite("blue", PixelImage(8, 8, kBlue));
        Text& label = UiRect(canvas, "Label", {0, -300}, {500, 100}).AddComponent<Text>();
        label.text = "Hello";
        label.fontSize = 60;
        RenderSystem& render = app.render();
        render.SetDrawEveryFrame(true);
        app->Step();
        render.ForgetDrawnFrame();
        app->Step();  // drawn again from the kept plan
        const int w = render.device().width(), h = render.device().height();
        const PixelImage before = render.device().ReadFrame();
        EXPECT_EQ(before.rgba, render.RenderView(nullptr, w, h).rgba);
        const long long drawn = render.drawnFrames();
        c.change(row, first, second, label);
        app->Step();
        EXPECT_EQ(render.drawnFrames(), drawn + 1);
        const PixelImage after = render.device().ReadFrame();
        EXPECT_NE(after.rgba, before.rgba) << "every change shows";
        EXPECT_EQ(after.rgba, render.RenderView(nullptr, w, h).rgba);
    }
}

}  // namespace
}  // namespace tw::testing
