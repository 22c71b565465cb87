// The bedroom's wardrobe: while the baby is being dressed it takes no soap and no dishes, and
// however the wardrobe goes away, both come back.
#include <gtest/gtest.h>

#include "platform/physics2d/collider2d.h"
#include "platform/ui/pointer_gestures.h"
#include "support/care_fixture.h"

namespace tw::test {
namespace {

void TapPath(CareGame& game, const std::string& path) {
    Tap(game.app(), ScreenPointOf(game.app(), game.Object(path)));
    game.StepSeconds(1.2);  // windows and the baby's slide settle
}

// The soap foams on the bubble spawner; the mouth listens only while a dish is carried.
bool SoapFoams(CareGame& game) { return game.Object("Canvas/BodyController/BubbleSpawn").activeSelf(); }
bool MouthListens(CareGame& game) {
    return game.Object("Canvas/BodyController/Mouth").GetComponent<Collider2D>()->enabled();
}

TEST(CareWardrobeBody, TheBodyTakesNothingWhileTheBabyIsDressed) {
    struct Case {
        const char* how;
        std::vector<const char*> taps;  // that take the wardrobe away
    };
    for (const Case& c : {Case{"its button", {"Canvas/UI/WardrobeUI/Close"}},
                          Case{"another room", {"Canvas/UI/MapButton", "Canvas/UI/Map/Panel/KitchenButton"}}}) {
        SCOPED_TRACE(c.how);
        CareGame game;
        game.Open();
        TapPath(game, "Canvas/UI/MapButton");
        TapPath(game, "Canvas/UI/Map/Panel/BedRoomButton");
        ASSERT_TRUE(SoapFoams(game));
        const bool mouthBefore = MouthListens(game);
        TapPath(game, "Canvas/House/Wardrobe");
        ASSERT_TRUE(game.wardrobe().isDressUpTime);
        EXPECT_FALSE(SoapFoams(game));
        EXPECT_FALSE(MouthListens(game));
        for (const char* tap : c.taps) TapPath(game, tap);
        EXPECT_FALSE(game.Object("Canvas/UI/WardrobeUI").activeInHierarchy());
        EXPECT_TRUE(SoapFoams(game));
        EXPECT_EQ(MouthListens(game), mouthBefore);
    }
}

}  // namespace
}  // namespace tw::test
