// Turned and tinted pictures are drawn from copies made for them (turned, tint multiplied in)
// as plain blended copies; until such a copy is made in play SDL turns or tints the plain one
// and the frame counts as not yet complete.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/render/sdl_render_device.h"

namespace tw::testing {
namespace {

constexpr float kPi = 3.14159265f;

// A picture read from a file (it lets go of its pixels once uploaded).
TexturePtr FilePicture(int w, int h, Rgba8 colour) {
    PixelImage pixels(w, h, colour);
    return std::make_shared<Texture>(ToDevicePixels(pixels), "picture",
                                     [pixels] { return std::optional<DevicePixels>(ToDevicePixels(pixels)); });
}

// The picture `w` × `h` centred on (50, 50) of a 100 × 100 target, turned `degrees`
// anticlockwise, tinted `tint`.
DrawList Turned(const TexturePtr& texture, float w, float h, float degrees, Rgba8 tint = {255, 255, 255, 255}) {
    const float c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    DrawQuad q;
    const Vec2 corners[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    for (int i = 0; i < 4; ++i)
        q.corners[i] = {50 + corners[i].x * c - corners[i].y * s, 50 + corners[i].x * s + corners[i].y * c};
    q.texture = texture;
    q.tint = tint;
    DrawList list;
    list.clear = {0, 0, 0, 255};
    list.Add(q);
    return list;
}

// The frame's pixel at (x, y) from the lower-left corner.
Rgba8 PixelAt(SdlRenderDevice& device, float x, float y) {
    return device.ReadFrame().At(static_cast<int>(x), 99 - static_cast<int>(y));
}

bool DrawnByTurningOrTinting(const SdlRenderDevice& device) {
    for (const DrawOp& op : device.lastOps())
        if (!op.hidden &&
            (op.kind != DrawOp::Kind::Copy || op.modulate.r != 255 || op.modulate.g != 255 || op.modulate.b != 255))
            return true;
    return false;
}

std::unique_ptr<SdlRenderDevice> Device() { return SdlRenderDevice::Headless(100, 100, nullptr); }

TEST(PreparedCopy, ATurnedPictureIsDrawnTurnedFromPlainCopies) {
    const Rgba8 red{220, 40, 40, 255};
    for (const float degrees : {30.0f, 135.0f, -70.0f}) {
        auto device = Device();
        ASSERT_TRUE(device->DrawFrame(Turned(FilePicture(40, 10, red), 40, 10, degrees), true));
        EXPECT_FALSE(DrawnByTurningOrTinting(*device)) << degrees;
        const float c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
        EXPECT_EQ(PixelAt(*device, 50, 50), red) << degrees;
        EXPECT_EQ(PixelAt(*device, 50 + 16 * c, 50 + 16 * s), red) << "along the turned picture, " << degrees;
        EXPECT_EQ(PixelAt(*device, 50 - 16 * s, 50 + 16 * c), (Rgba8{0, 0, 0, 255})) << "across it, " << degrees;
    }
}

TEST(PreparedCopy, ATintIsMultipliedIntoTheCopy) {
    auto device = Device();
    const TexturePtr white = FilePicture(40, 40, {255, 255, 255, 255});
    for (const Rgba8 tint : {Rgba8{200, 100, 50, 255}, Rgba8{10, 240, 90, 255}}) {
        ASSERT_TRUE(device->DrawFrame(Turned(white, 40, 40, 0, tint), true));
        EXPECT_FALSE(DrawnByTurningOrTinting(*device));
        EXPECT_EQ(PixelAt(*device, 50, 50), tint);
    }
}

TEST(PreparedCopy, InPlayTheFrameIsIncompleteUntilTheCopyIsMade) {
    struct Case {
        float degrees;
        Rgba8 tint;
    };
    for (const Case& c :
         {Case{30, {255, 255, 255, 255}}, Case{0, {200, 100, 50, 255}}, Case{45, {90, 200, 250, 255}}}) {
        auto device = Device();
        const DrawList list = Turned(FilePicture(40, 20, {255, 255, 255, 255}), 40, 20, c.degrees, c.tint);
        EXPECT_FALSE(device->DrawFrame(list, false)) << "SDL stands in for the copy";
        EXPECT_EQ(PixelAt(*device, 50, 50), c.tint);
        bool complete = false;
        for (int draw = 0; draw < 500 && !complete; ++draw) {
            complete = device->DrawFrame(list, false);
            if (!complete) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(complete);
        EXPECT_FALSE(DrawnByTurningOrTinting(*device));
        EXPECT_EQ(PixelAt(*device, 50, 50), c.tint);
    }
}

}  // namespace
}  // namespace tw::testing
