#include <gtest/gtest.h>

#include "platform/ui/layout_group.h"
#include "support/presentation_app.h"
#include "ui_builders.h"

namespace tw::testing {
namespace {

class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() : canvas(MakeCanvas(*app)) {}

    SceneObject& Box(SceneObject& parent, const std::string& name, Vec2 size) {
        return UiRect(parent, name, {0, 0}, size);
    }
    static float Left(const SceneObject& object) {
        return object.rect()->anchoredPosition.x - object.rect()->sizeDelta.x / 2;
    }

    PresentationApp app;
    SceneObject& canvas;
};

// The row is made before the column inside it: the column must still be fitted first, so the
// row places what follows it after the column's fitted width.
TEST_F(LayoutTest, InnerFittedGroupsAreSizedBeforeTheGroupAboveThem) {
    SceneObject& row = Box(canvas, "Row", {1000, 200});
    row.AddComponent<HorizontalLayoutGroup>().spacing = 10;
    SceneObject& column = Box(row, "Column", {1, 1});
    column.AddComponent<VerticalLayoutGroup>();
    auto& fitter = column.AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    SceneObject& wide = Box(column, "Wide", {300, 50});
    Box(column, "Narrow", {120, 50});
    SceneObject& after = Box(row, "After", {80, 80});
    app->Step();
    EXPECT_FLOAT_EQ(column.rect()->sizeDelta.x, 300);
    EXPECT_FLOAT_EQ(column.rect()->sizeDelta.y, 100);
    EXPECT_FLOAT_EQ(Left(after), 310);
    // One pass, so a wrong order cannot be mended by a second one.
    wide.rect()->sizeDelta.x = 400;
    ApplyLayout(*app);
    EXPECT_FLOAT_EQ(Left(after), 410);
}

// Only groups on active objects arrange; one switched off, back on, added late or destroyed
// is picked up or let go of in the next frame.
TEST_F(LayoutTest, GroupsArrangeWhileTheirObjectIsActive) {
    SceneObject& panel = Box(canvas, "Panel", {600, 600});
    SceneObject& list = Box(panel, "List", {600, 600});
    list.AddComponent<VerticalLayoutGroup>().spacing = 20;
    Box(list, "First", {100, 100});
    SceneObject& second = Box(list, "Second", {100, 100});
    app->Step();
    EXPECT_FLOAT_EQ(second.rect()->anchoredPosition.y, -170);

    panel.SetActive(false);
    second.rect()->anchoredPosition.y = 0;
    app->Step();
    EXPECT_FLOAT_EQ(second.rect()->anchoredPosition.y, 0) << "a hidden list is left alone";
    panel.SetActive(true);
    app->Step();
    EXPECT_FLOAT_EQ(second.rect()->anchoredPosition.y, -170);

    SceneObject& late = Box(canvas, "Late", {600, 600});
    Box(late, "One", {100, 100});
    SceneObject& two = Box(late, "Two", {100, 100});
    late.AddComponent<VerticalLayoutGroup>();
    app->Step();
    EXPECT_FLOAT_EQ(two.rect()->anchoredPosition.y, -150);

    app->Destroy(&list);
    app->Step();
    app->Step();  // nothing left points at the destroyed group
    EXPECT_EQ(app->Find("Canvas/Panel/List"), nullptr);
}

// A child's layout element sets the size it is given, or leaves it out; switched off, it
// does neither. Stretched children are sized from the group's own rectangle.
TEST_F(LayoutTest, LayoutElementsAskForSizesOrStayOut) {
    SceneObject& row = Box(canvas, "Row", {1000, 200});
    row.AddComponent<HorizontalLayoutGroup>().spacing = 10;
    SceneObject& asks = Box(row, "Asks", {50, 50});
    auto& element = asks.AddComponent<LayoutElement>();
    element.preferredWidth = 120;
    SceneObject& out = Box(row, "Out", {70, 70});
    auto& ignored = out.AddComponent<LayoutElement>();
    ignored.ignoreLayout = true;
    SceneObject& stretched = Box(row, "Stretched", {30, 0});
    stretched.rect()->anchorMin = {0, 0};
    stretched.rect()->anchorMax = {0, 1};
    SceneObject& last = Box(row, "Last", {40, 40});
    app->Step();
    EXPECT_FLOAT_EQ(asks.rect()->sizeDelta.x, 120);
    EXPECT_FLOAT_EQ(Left(stretched), 130) << "the left-out child takes no room";
    EXPECT_FLOAT_EQ(stretched.rect()->sizeDelta.y, 200) << "sized from the row's height";
    EXPECT_FLOAT_EQ(Left(last), 170);
    ignored.SetEnabled(false);
    element.SetEnabled(false);
    asks.rect()->sizeDelta.x = 50;
    app->Step();
    EXPECT_FLOAT_EQ(asks.rect()->sizeDelta.x, 50);
    EXPECT_FLOAT_EQ(Left(out), 60);
}

}  // namespace
}  // namespace tw::testing
