// A saved character's card as the list shows it: the miniature stays inside its card.
#include "platform/render/pixel_image.h"
#include "platform/render/render_system.h"
#include "support/saved_studio.h"
#include "support/screen_box.h"

namespace tw::test {
namespace {

// The rows the miniature draws on, found by drawing the card with and without it.
constexpr float kFrameShare = 0.06f;  // of the card's height: its frame and a little room

TEST(PresetCard, TheMiniatureStaysInsideItsCard) {
    SavedStudio studio;
    // A halo over the hair and shoes with soles: the tallest look.
    for (const auto& [slot, number] : {std::pair{"PropHair", 45}, std::pair{"Shoes", 59}})
        studio.setOutfit().LoadImage(number, studio.setOutfit().Slot(slot, false), SetOutfit::PieceFolder(slot, false));
    studio.Seconds(1);
    studio.OpenPresetList();
    studio.SaveCharacter();
    studio.Seconds(1);
    std::vector<SceneObject*> cards = studio.Cards();
    ASSERT_EQ(cards.size(), 1u);
    SceneObject& card = *cards[0];
    SceneObject* miniature = card.Find("BodyControllerDoll(Clone)");
    ASSERT_NE(miniature, nullptr);
    RenderSystem& renderer = *FindRenderSystem(studio.app());
    const PixelImage with = renderer.ReadScreen();
    miniature->SetActive(false);
    studio.Frames(1);
    const PixelImage without = renderer.ReadScreen();
    // The rows the miniature draws on, from the bottom of the screen.
    int lowest = with.height, highest = -1;
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x)
            if (!(with.At(x, with.height - 1 - y) == without.At(x, without.height - 1 - y))) {
                lowest = std::min(lowest, y);
                highest = std::max(highest, y);
            }
    const ScreenBox box = ScreenBoxOf(studio.app(), card);
    // The card's frame lies a little inside its rectangle; the miniature keeps clear of it.
    const float margin = (box.top - box.bottom) * kFrameShare;
    EXPECT_GT(lowest, box.bottom + margin) << "feet";
    EXPECT_LT(highest, box.top - margin) << "head";
}

}  // namespace
}  // namespace tw::test
