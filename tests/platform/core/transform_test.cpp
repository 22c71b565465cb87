// World and local placement, for plain transforms and UI rectangles.
#include <gtest/gtest.h>

#include "support/temp_app.h"

namespace tw::testing {
namespace {

// Rotations go through floating-point sines and cosines, so exact comparison would fail on
// rounding.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(TransformTest, WorldAndLocalConvertBothWays) {
    TestApp app;
    SceneObject& parent = app->CreateObject("Parent");
    parent.transform.localPosition = {10, 0, 0};
    parent.transform.localEulerAngles = {0, 0, 90};
    parent.transform.localScale = {2, 2, 1};
    SceneObject& child = app->CreateObject("Child", &parent);
    child.transform.localPosition = {1, 0, 0};
    // Scale comes first, then rotation, then translation: (1,0,0) doubles to (2,0,0), turns by 90
    // degrees to (0,2,0) and moves to (10,2,0).
    ExpectNear(child.WorldPosition(), {10, 2, 0});
    child.SetWorldPosition({10, -4, 0});
    // The same steps undone in reverse: subtracting the parent's position gives (0,-4,0), turning
    // back gives (-4,0,0), and halving gives (-2,0,0).
    ExpectNear(child.transform.localPosition, {-2, 0, 0});
    ExpectNear(parent.InverseTransformPoint(child.WorldPosition()), child.transform.localPosition);
}

// Half a turn about Y negates x, and about X negates y. The point has both set, so the test tells
// the two axes apart.
TEST(TransformTest, RotationAboutYMirrorsAndAboutXFlips) {
    const Vec3 p{1, 1, 0};
    ExpectNear(Mat4::RotationEuler({0, 180, 0}).TransformPoint(p), {-1, 1, 0});
    ExpectNear(Mat4::RotationEuler({180, 0, 0}).TransformPoint(p), {1, -1, 0});
}

TEST(TransformTest, ReparentingKeepsTheWorldPositionWhenAsked) {
    TestApp app;
    SceneObject& a = app->CreateObject("A");
    a.transform.localPosition = {5, 5, 0};
    SceneObject& b = app->CreateObject("B");
    b.transform.localPosition = {-1, 0, 0};
    b.transform.localScale = {0.5f, 0.5f, 1};
    SceneObject& item = app->CreateObject("Item", &a);
    item.transform.localPosition = {1, 0, 0};
    // Item stands at (6,5,0). Under b its local position becomes ((6+1)/0.5, 5/0.5) = (14,10), and
    // its scale doubles to cancel the 0.5.
    item.SetParent(&b, true);
    ExpectNear(item.WorldPosition(), {6, 5, 0});
    ExpectNear(item.transform.localScale, {2, 2, 1});
    // Without keeping the world position, the local values (14,10) stay and are read against a,
    // which moves the item.
    item.SetParent(&a, false);
    ExpectNear(item.WorldPosition(), {5 + 14, 5 + 10, 0});
}

TEST(RectTransformTest, AnchorsPivotAndSizeFollowTheParent) {
    TestApp app;
    SceneObject& canvas = app->CreateObject("Canvas");
    canvas.AddRect().sizeDelta = {1080, 1920};
    SceneObject& bar = app->CreateObject("Bar", &canvas);
    RectTransform& r = bar.AddRect();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 0};  // stretched along the bottom edge
    r.pivot = {0.5f, 0};
    r.sizeDelta = {-40, 200};
    r.anchoredPosition = {0, 20};
    // Where anchors are apart, sizeDelta is added to the span between them: 1080 - 40 = 1040. In
    // height the anchors coincide, so sizeDelta is the size itself.
    const Rect local = bar.LocalRect();
    EXPECT_FLOAT_EQ(local.width, 1040);
    EXPECT_FLOAT_EQ(local.height, 200);
    // The canvas has its origin at its centre, so its bottom edge is at -960, and the bar's pivot
    // sits 20 above it.
    ExpectNear(bar.WorldPosition(), {0, -960 + 20, 0});
    bar.SetWorldPosition({0, 0, 0});
    // Setting a world position is turned back into an offset from the anchor: from the bottom edge
    // to the centre is 960.
    EXPECT_NEAR(r.anchoredPosition.y, 960, 1e-3);
}

}  // namespace
}  // namespace tw::testing
