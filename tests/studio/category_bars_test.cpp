// Every tab of the doll's, the pet's and the scene editor's bars can be brought on screen with
// a finger and opens what it names, on a 9 : 16 phone, whichever way the character changed.
#include "platform/ui/button.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_system.h"
#include "support/saved_studio.h"

namespace tw::test {
namespace {

// Drives the tab bars with simulated drags and taps. Tabs collects the usable tabs of one bar,
// SwipeIntoView drags that bar until a tab can be reached, and the tests then tap it and compare
// what opened with the tab's name. The first test listens to the category event, the second reads
// the editor's state. The scroll position carries over from one tab to the next, so the swiping
// may have to go either way.
constexpr const char* kBars = "Canvas/UI/BottomPanel/CategoryScroll/Viewport/Content/";

// The position is converted to the view's own space so that it can be compared with its local
// rectangle. The edges count as inside, and a tab partly cut off passes as long as this one point
// is in view.
bool CentreInside(SceneObject& view, SceneObject& object) {
    const Vec3 p = view.InverseTransformPoint(object.WorldPosition());
    const Rect r = view.LocalRect();
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// Swipes the bar sideways, as a player does, until the tab's centre is inside the bar's view.
bool SwipeIntoView(SavedStudio& studio, SceneObject& tab) {
    auto* scroll = tab.parent()->GetComponentInParent<ScrollRect>();
    if (!scroll) return false;
    SceneObject& view = scroll->viewport ? *scroll->viewport : scroll->object();
    // The layout is refreshed before the test of position because the previous drag moved the
    // content. The cap makes an unreachable tab return false instead of looping forever.
    for (int swipe = 0; swipe < 30; ++swipe) {
        RefreshInterfaceLayout(studio.app());
        if (CentreInside(view, tab)) return true;
        // A tab to the right of the middle needs the content pulled left: with the centre at 0, a
        // tab at 300 gives a drag of -120.
        const bool right = view.InverseTransformPoint(tab.WorldPosition()).x > view.LocalRect().Center().x;
        DragGesture(studio.app(), ScreenPointOf(studio.app(), view), {right ? -120.0f : 120.0f, 0});
    }
    return false;
}

std::vector<SceneObject*> Tabs(SavedStudio& studio, const std::string& bar) {
    std::vector<SceneObject*> tabs;
    for (SceneObject* child : studio.Object(kBars + bar).children())
        if (child->activeSelf() && child->GetComponent<Button>()) tabs.push_back(child);
    return tabs;
}

TEST(CategoryBars, EveryTabCanBeSwipedToAndOpensItsList) {
    for (const CharacterChange& c : WaysTheCharacterChanges()) {
        SCOPED_TRACE(c.way);
        // Declared before the studio, so it is destroyed after it and the subscribed lambda's
        // reference stays valid.
        std::vector<std::string> opened;
        SavedStudio studio;
        studio.setOutfit().onCategoryChange.Subscribe(
            [&](Component*, const onCategoryChangeEvent& e) { opened.push_back(e.type); });
        c.steps(studio);
        const auto tabs = Tabs(studio, c.pet ? "PetCategories" : "DollCategories");
        EXPECT_EQ(tabs.size(), 20u);
        for (SceneObject* tab : tabs) {
            ASSERT_TRUE(SwipeIntoView(studio, *tab)) << tab->name();
            studio.TapOn(*tab);
            studio.Frames(2);
            // Only the latest event counts, as the steps above may have recorded some already. The
            // check for empty keeps back() off an empty vector.
            EXPECT_EQ(opened.empty() ? "" : opened.back(), tab->name());
        }
    }
}

TEST(CategoryBars, EveryTabOfTheSceneEditorCanBeSwipedToAndOpensItsList) {
    SavedStudio studio;
    studio.OpenEditor();
    const auto tabs = Tabs(studio, "AccessoriesCategories");
    EXPECT_EQ(tabs.size(), 9u);
    for (SceneObject* tab : tabs) {
        SCOPED_TRACE(tab->name());
        ASSERT_TRUE(SwipeIntoView(studio, *tab));
        studio.TapOn(*tab);
        studio.Seconds(1);
        // These two tabs open the preset screen instead of a prop list, so they skip the icon
        // check; isPet must be true for Babies and false for Idols.
        if (tab->name() == "Idols" || tab->name() == "Babies") {
            EXPECT_EQ(studio.setOutfit().isPet, tab->name() == "Babies");
            EXPECT_TRUE(studio.presets().presetScreen->activeInHierarchy());
            continue;
        }
        const auto icons = studio.PropIcons();
        ASSERT_FALSE(icons.empty());
        EXPECT_EQ(icons.back()->type, tab->name());
    }
}

}  // namespace
}  // namespace tw::test
