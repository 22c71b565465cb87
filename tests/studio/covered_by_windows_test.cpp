// An open window covers the saved-character and scene-editor buttons: they show dimmed under
// it and a tap where they are drawn does not reach them.
#include "platform/ui/pointer_gestures.h"
#include "support/saved_studio.h"

namespace tw::test {
namespace {

bool Shown(SavedStudio& studio, const std::string& path) { return studio.Object(path).activeInHierarchy(); }

// Taps the screen where `path` is drawn, whether or not a window lies over it.
void TapWhereDrawn(SavedStudio& studio, const std::string& path) {
    Tap(studio.app(), ScreenPointOf(studio.app(), studio.Object(path)));
    studio.Seconds(1);
}

TEST(CoveredByWindows, ANotEnoughCoinsWindowCoversMyLooksAndScene) {
    SavedStudio studio;
    studio.OpenCategory("Coat");
    studio.WaitForList();
    studio.TapIcon(116);  // 40 coins, and the player has none
    studio.Seconds(1);
    ASSERT_TRUE(Shown(studio, "Canvas/UI/ShowNotEnoughCoins"));

    TapWhereDrawn(studio, "Canvas/UI/ShowPresetsButton");
    EXPECT_FALSE(Shown(studio, "Canvas/UI/BottomPanel/PresetWindow"));
    TapWhereDrawn(studio, "Canvas/UI/EditScene");
    EXPECT_FALSE(Shown(studio, "Canvas/UI/SceneButtons"));
    EXPECT_TRUE(Shown(studio, "Canvas/UI/ShowNotEnoughCoins"));
}

TEST(CoveredByWindows, AnUnlockWindowCoversTheEditorsButtonsAndTools) {
    SavedStudio studio;
    studio.OpenEditor();
    studio.TapEditorIcon("Food");
    studio.TapOn(*studio.Placed().back());
    studio.Frames(2);
    ASSERT_TRUE(Shown(studio, kTools));
    const std::size_t placed = studio.Placed().size();

    OutfitButton* locked = nullptr;
    for (OutfitButton* icon : studio.PropIcons())
        if (!icon->isUnlocked && !locked) locked = icon;
    ASSERT_NE(locked, nullptr);
    studio.TapOn(locked->object());
    studio.Seconds(1);
    ASSERT_TRUE(Shown(studio, "Canvas/UI/ShowNotEnoughCoins") || Shown(studio, "Canvas/UI/ShowADToUnlockOutfit"));

    TapWhereDrawn(studio, std::string(kTools) + "/Delete");
    EXPECT_EQ(studio.Placed().size(), placed);
    TapWhereDrawn(studio, "Canvas/UI/SceneButtons/ShowScenesButton");
    EXPECT_FALSE(Shown(studio, "Canvas/UI/SavedScenes"));
    TapWhereDrawn(studio, "Canvas/UI/EditScene/Close");
    EXPECT_TRUE(Shown(studio, "Canvas/UI/SceneButtons"));
}

}  // namespace
}  // namespace tw::test
