/*
 * Checks the arithmetic between a list of quads and the pixels drawn: snapping quads to
 * whole-pixel copies, trimming them to the part with content, hiding what later ones cover, and
 * resizing and measuring pictures. Quads have y going up from the bottom while SDL rectangles have
 * it going down from the top, so expected rows are counted from the target's height. The functions
 * are called directly on small hand-made values, with no window or renderer.
 */
#include <gtest/gtest.h>

#include "platform/render/device_pixels.h"
#include "platform/render/draw_ops.h"

namespace tw::testing {
namespace {

// Corners go round from bottom left to bottom right, top right and top left; with the sides level
// and upright, the quad can be placed as a plain copy.
DrawQuad RectQuad(float left, float bottom, float right, float top) {
    DrawQuad q;
    q.corners = {Vec2{left, bottom}, Vec2{right, bottom}, Vec2{right, top}, Vec2{left, top}};
    return q;
}

// SDL_Rect is a C struct without an equality operator.
bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Target 100 pixels high; a 40 × 20 picture.
struct PlaceCase {
    const char* name;
    DrawQuad quad;
    SDL_Rect dst;
};

class CopyPlacement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(CopyPlacement, SnapsToWholePixels) {
    // A top edge at 70 in a target 100 high becomes row 30. Edges are rounded, not sizes: 0.6 and
    // 80.6 become 1 and 81, which gives a width of 80.
    const auto place = PlaceCopy(GetParam().quad, 40, 20, 100);
    ASSERT_TRUE(place);
    EXPECT_TRUE(Same(place->src, SDL_Rect{0, 0, 40, 20}));
    EXPECT_TRUE(Same(place->dst, GetParam().dst))
        << place->dst.x << "," << place->dst.y << " " << place->dst.w << "×" << place->dst.h;
}

INSTANTIATE_TEST_SUITE_P(Cases, CopyPlacement,
                         ::testing::Values(
                             // Float error in a 1 : 1 copy keeps the picture's own size (SDL would truncate it).
                             PlaceCase{
                                 "OneToOneShortByAHair", RectQuad(10, 50, 49.999985f, 69.999985f), {10, 30, 40, 20}},
                             PlaceCase{"OneToOneAtHalfPixels", RectQuad(10.5f, 50.5f, 50.5f, 70.5f), {11, 30, 40, 20}},
                             PlaceCase{"Scaled", RectQuad(0, 0, 20.2f, 10.4f), {0, 90, 20, 10}},
                             PlaceCase{"ScaledEdgesRounded", RectQuad(0.6f, 0, 80.6f, 40), {1, 60, 80, 40}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CopyPlacement, TurnedQuadsAreNotCopies) {
    DrawQuad q;
    // The bottom edge climbs from 0 to 2, so no upright rectangle matches and both functions give
    // back nothing.
    q.corners = {Vec2{0, 0}, Vec2{10, 2}, Vec2{8, 12}, Vec2{-2, 10}};
    EXPECT_FALSE(PlaceCopy(q, 40, 20, 100));
    EXPECT_FALSE(PlaceRect(q, 100));
}

TEST(TrimToContent, OneToOneCopiesStayExactEvenMirrored) {
    // A 40 × 20 picture with pixels only in columns 10..19.
    const SDL_Rect content{10, 0, 10, 20};
    for (SDL_RendererFlip flip : {SDL_FLIP_NONE, SDL_FLIP_HORIZONTAL}) {
        SDL_Rect src{0, 0, 40, 20}, dst{100, 50, 40, 20};
        TrimToContent(content, src, dst, flip);
        EXPECT_TRUE(Same(src, content));
        // Unmirrored, column 10 lands at 100 + 10 = 110. Mirrored, columns 10 to 19 have 20 empty
        // ones to their right in the source, which end up on the left: 100 + 20 = 120.
        EXPECT_TRUE(Same(dst, flip ? SDL_Rect{120, 50, 10, 20} : SDL_Rect{110, 50, 10, 20}));
    }
}

// The clip is left as DrawOp has it; tests that need one set it afterwards.
DrawOp Op(SDL_Rect dst, bool opaque, DrawOp::Kind kind = DrawOp::Kind::Copy) {
    DrawOp op;
    op.kind = kind;
    op.dst = dst;
    op.opaque = opaque;
    return op;
}

TEST(HideCovered, LeavesOutWhatALaterOpaqueOneCovers) {
    std::vector<DrawOp> ops{Op({0, 0, 100, 100}, true),    // the backdrop
                            Op({10, 10, 20, 20}, false),   // under the panel
                            Op({50, 50, 60, 60}, false),   // half out of it
                            Op({0, 0, 80, 100}, true),     // an opaque panel over most of it
                            Op({10, 10, 20, 20}, false)};  // on top of the panel
    // The result is true when the clear can be left out. The third quad spans x 50 to 110 and the
    // panel ends at 80, so part of it still shows; the last is drawn after the panel and so is not
    // under it.
    EXPECT_TRUE(HideCovered(ops, 100, 100)) << "the backdrop shows at the side and covers the target: no clear";
    EXPECT_FALSE(ops[0].hidden);
    EXPECT_TRUE(ops[1].hidden);
    EXPECT_FALSE(ops[2].hidden);
    EXPECT_FALSE(ops[3].hidden);
    EXPECT_FALSE(ops[4].hidden);

    // The middle quad runs from -5 to 105 both ways, so a cover may reach past the target.
    std::vector<DrawOp> covered{Op({0, 0, 100, 100}, false), Op({-5, -5, 110, 110}, true), Op({1, 1, 5, 5}, false)};
    EXPECT_TRUE(HideCovered(covered, 100, 100)) << "an opaque picture over the whole target: no clear";
    EXPECT_TRUE(covered[0].hidden);
    EXPECT_FALSE(covered[1].hidden);
}

TEST(HideCovered, TranslucentClippedOrTurnedOnesCoverNothing) {
    DrawOp clipped = Op({0, 0, 100, 100}, true);
    clipped.clip = SDL_Rect{0, 0, 50, 100};
    std::vector<DrawOp> ops{Op({60, 0, 10, 10}, true), Op({0, 0, 10, 10}, true), clipped, Op({0, 0, 100, 100}, false),
                            Op({0, 0, 100, 100}, true, DrawOp::Kind::Triangles)};
    // The clipped cover counts only for x below 50, which hides the quad at 0 but not the one at
    // 60. The last two fill the target, but one is not opaque and the other is drawn as triangles,
    // so the clear is still needed.
    EXPECT_FALSE(HideCovered(ops, 100, 100));
    EXPECT_FALSE(ops[0].hidden) << "outside the clipped cover";
    EXPECT_TRUE(ops[1].hidden) << "inside the clipped cover";
    EXPECT_FALSE(ops[2].hidden);
    EXPECT_FALSE(ops[3].hidden);
}

TEST(HideCovered, AQuadClippedAwayIsHidden) {
    DrawOp op = Op({0, 0, 10, 10}, false);
    // The clip and the quad do not meet, so nothing can show even though no other quad covers it.
    op.clip = SDL_Rect{50, 50, 10, 10};
    std::vector<DrawOp> ops{op};
    HideCovered(ops, 100, 100);
    EXPECT_TRUE(ops[0].hidden);
}

// Takes the channels in the order the device bytes hold them, b, g, r, a, and reorders them for
// Rgba8.
DevicePixels Solid(int w, int h, std::uint8_t b, std::uint8_t g, std::uint8_t r, std::uint8_t a) {
    return ToDevicePixels(PixelImage(w, h, Rgba8{r, g, b, a}));
}

TEST(Resample, AveragesByAreaAndKeepsEdgeColours) {
    // Half red, half transparent (black): shrunk to one pixel it is red at half cover, not dark red.
    DevicePixels p = Solid(2, 2, 0, 0, 200, 255);
    // Pixels 1 and 3 are the right column of the 2 × 2 picture.
    p.bgra[4 * 1 + 3] = p.bgra[4 * 3 + 3] = 0;
    p.bgra[4 * 1 + 2] = p.bgra[4 * 3 + 2] = 0;
    const DevicePixels one = Resample(p, 1, 1);
    ASSERT_EQ(one.bgra.size(), 4u);
    // Colour is weighted by alpha: two pixels of 200 at full cover and two that count for nothing
    // give 200, where a plain average would give 100. Alpha itself averages to 255 / 2, about 128.
    EXPECT_EQ(one.bgra[2], 200);
    EXPECT_NEAR(one.bgra[3], 128, 1);
    EXPECT_FALSE(one.opaque);

    const DevicePixels big = Resample(Solid(4, 4, 10, 20, 30, 255), 7, 3);
    EXPECT_EQ(big.width, 7);
    EXPECT_EQ(big.height, 3);
    EXPECT_TRUE(big.opaque) << "an opaque picture stays opaque at any size";
    EXPECT_EQ(big.bgra[0], 10);
}

TEST(MeasureContent, FindsTheBoundsWithAPixelToSpare) {
    DevicePixels p = Solid(10, 10, 0, 0, 0, 0);
    p.bgra[(3 * 10 + 4) * 4 + 3] = 255;
    p.bgra[(5 * 10 + 6) * 4 + 3] = 1;
    // The bytes were changed by hand after Solid built the picture, so its bounds must be measured
    // again.
    MeasureContent(p);
    // The pixels set are (4, 3) and (6, 5), and an alpha of 1 already counts. One spare pixel on
    // each side gives columns 3 to 7 and rows 2 to 6, a 5 × 5 box.
    EXPECT_EQ(p.content, (PixelBox{3, 2, 5, 5}));
    EXPECT_FALSE(p.opaque);
    DevicePixels empty = Solid(4, 4, 0, 0, 0, 0);
    EXPECT_EQ(empty.content, PixelBox{});
    EXPECT_TRUE(Solid(2, 2, 1, 2, 3, 255).opaque);
}

}  // namespace
}  // namespace tw::testing
