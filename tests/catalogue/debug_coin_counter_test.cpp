/*
 * Puts the counter, a label and the component that links them on one object; the first step starts
 * them, and the step after a change shows the new amount in the label.
 */
#include <gtest/gtest.h>

#include "catalogue/debug_persistent_data.h"
#include "platform/ui/text.h"
#include "support/temp_app.h"

namespace tw {
namespace {

TEST(DebugCoinCounter, StartsTenAboveTheStoredCoinsAndShowsThem) {
    testing::TempFolder folder;
    Application app(testing::TestOptions(folder.path()));
    app.prefs().SetInt("Coins", 5);
    SceneObject& object = app.CreateObject("Debug");
    auto& counter = object.AddComponent<DebugPersistentData>();
    auto& label = object.AddComponent<Text>();
    auto& shower = object.AddComponent<UpdateCoinAmount>();
    shower.text = &label;
    shower.coinsSettler = &counter;
    app.Step();
    EXPECT_EQ(counter.getCoins(), 15);
    EXPECT_EQ(app.prefs().GetInt("Coins"), 5);  // not stored by the start
    EXPECT_TRUE(counter.setCoins(3));
    // The ten from the start is stored along with the change: 15 + 3 = 18.
    EXPECT_EQ(app.prefs().GetInt("Coins"), 18);
    app.Step();
    EXPECT_EQ(label.text, "18");
}

}  // namespace
}  // namespace tw
