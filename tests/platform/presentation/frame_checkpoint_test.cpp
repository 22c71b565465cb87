// A headless screen drawn frame after frame, resuming from the kept start of the last frame,
// must show exactly what a fresh screen drawing each frame whole shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/render_device.h"
#include "platform/render/texture.h"

namespace tw {
namespace {

constexpr int kWidth = 64, kHeight = 48;

// Without a texture the quad is filled with its tint alone.
DrawQuad Quad(float left, float bottom, float right, float top, Rgba8 tint, TexturePtr texture = nullptr) {
    DrawQuad quad;
    quad.corners = {Vec2{left, bottom}, Vec2{right, bottom}, Vec2{right, top}, Vec2{left, top}};
    quad.tint = tint;
    quad.texture = std::move(texture);
    return quad;
}

// Odd columns are opaque and even ones about half transparent, so the clear colour shows through a
// background made of this picture even though it fills the screen.
TexturePtr Stripes() {
    PixelImage pixels(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pixels.Set(x, y, x % 2 ? Rgba8{40, 90, 200, 255} : Rgba8{250, 200, 60, 128});
    return MakeTexture(std::move(pixels), "stripes");
}

// One frame: a background, a veil over it, a picture that moves, and a few extra quads on top.
struct Frame {
    // The sequences below fill these fields by position, so their order is part of the test data;
    // fields left out keep these defaults.
    float movingX = 10;
    Rgba8 veil{20, 20, 40, 120};
    int extraQuads = 0;
    Rgba8 clear{0, 0, 0, 255};
    Rgba8 background{255, 255, 255, 255};
};

// The quads go in by a fixed order, so a change to movingX leaves the first three as they were,
// while a new background or veil changes the list near its start.
DrawList Build(const Frame& frame, const TexturePtr& picture) {
    DrawList list;
    list.clear = frame.clear;
    list.Add(Quad(0, 0, kWidth, kHeight, frame.background, picture));
    list.Add(Quad(0, 0, kWidth, kHeight, frame.veil));
    list.Add(Quad(4, 4, 30, 20, {200, 80, 120, 255}));
    list.Add(Quad(frame.movingX, 22, frame.movingX + 16, 40, {255, 255, 255, 255}, picture));
    // Each extra quad is 6 wide but only 4 further on, so neighbours overlap by 2 pixels; being
    // translucent, they would show one drawn twice or left out.
    for (int i = 0; i < frame.extraQuads; ++i)
        list.Add(Quad(40.0f + i * 4, 4, 46.0f + i * 4, 12, {60, 220, 140, 200}));
    return list;
}

struct Sequence {
    const char* name;
    std::vector<Frame> frames;
};

class FrameCheckpoint : public ::testing::TestWithParam<Sequence> {};

TEST_P(FrameCheckpoint, EveryFrameMatchesTheSameFrameDrawnWhole) {
    // Made once, so every frame's list points to the same texture.
    const TexturePtr picture = Stripes();
    // This screen lives through the whole sequence and so has earlier frames to resume from; the
    // fresh one made for each frame has none.
    auto screen = CreateHeadlessDevice(kWidth, kHeight);
    ASSERT_NE(screen, nullptr);
    const auto& frames = GetParam().frames;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const DrawList list = Build(frames[i], picture);
        screen->DrawFrame(list);
        auto fresh = CreateHeadlessDevice(kWidth, kHeight);
        ASSERT_NE(fresh, nullptr);
        fresh->DrawFrame(list);
        // The pixels must match exactly, with no tolerance for rounding.
        EXPECT_TRUE(screen->ReadFrame().rgba == fresh->ReadFrame().rgba) << "frame " << i;
    }
}

// The sequences change the late quad alone, then something before it, then the late quad again, so
// that a start kept from before the earlier change would show. Others repeat a frame, change the
// clear colour, or make the list longer and shorter.
INSTANTIATE_TEST_SUITE_P(
    Frames, FrameCheckpoint,
    ::testing::Values(
        Sequence{"OnlyTheLastPartMoves", {{10}, {20}, {30}, {20}}},
        Sequence{"SameFrameAgain", {{10}, {10}, {10}}},
        Sequence{"AnEarlierPartChangesThenTheLateOneAgain",
                 {{10}, {20}, {20, {90, 20, 20, 160}}, {30, {90, 20, 20, 160}}, {30}}},
        Sequence{"TheFirstQuadChangesThenTheLateOneAgain",
                 {{10}, {20}, {20, {20, 20, 40, 120}, 0, {0, 0, 0, 255}, {120, 255, 200, 255}},
                  {30, {20, 20, 40, 120}, 0, {0, 0, 0, 255}, {120, 255, 200, 255}}}},
        Sequence{"TheClearColourChanges", {{10}, {20, {20, 20, 40, 120}, 0, {90, 0, 0, 255}}, {30}}},
        Sequence{"QuadsAddedAndTakenAway", {{10}, {10, {20, 20, 40, 120}, 2}, {10}, {20, {20, 20, 40, 120}, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tw
