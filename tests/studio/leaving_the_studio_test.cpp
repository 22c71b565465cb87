// The back key in the studio, and what leaving the studio takes with it.
#include "platform/ads_sdk/simulated_ad_network.h"
#include "platform/ui/pointer_gestures.h"
#include "shell/hide_ui.h"
#include "studio/save_presets.h"
#include "support/studio_screen_fixture.h"

namespace tw::test {
namespace {

bool Shown(StudioScreen& studio, const std::string& path) {
    SceneObject* object = studio.app().Find(path);
    return object && object->activeInHierarchy();
}

void Back(StudioScreen& studio) {
    PressBack(studio.app());
    studio.Seconds(1);  // a window's closing animation
}

// On the bare dressing screen the back key saves and opens the start screen: coins won a
// moment ago are there at the next start.
TEST(StudioBackKey, OnTheDressingScreenSavesAndOpensTheStartScreen) {
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    studio.Seconds(4.9);  // just after an autosave
    studio.wallet().SetCoins(25);
    const int coins = studio.wallet().GetCoins();
    PressBack(studio.app());
    studio.Frames(2);
    EXPECT_EQ(studio.app().currentScene(), "Play");
    studio.Restart();
    EXPECT_EQ(studio.wallet().GetCoins(), coins);
}

// Whatever covers the dressing screen takes the key first; the next press leaves.
TEST(StudioBackKey, WhatCoversTheDressingScreenGoesFirst) {
    struct Case {
        const char* what;
        std::function<void(StudioScreen&)> open;
        std::function<bool(StudioScreen&)> isOpen;
    };
    const std::vector<Case> cases = {
        {"settings window", [](StudioScreen& s) { s.TapOn("Canvas/UI/ConfigButton"); },
         [](StudioScreen& s) { return Shown(s, "Canvas/UI/ConfigMenu"); }},
        {"gallery", [](StudioScreen& s) { s.TapOn("Canvas/UI/CaptureButtons/GalleryButton"); },
         [](StudioScreen& s) { return Shown(s, "Canvas/UI/Gallery"); }},
        {"hidden interface", [](StudioScreen& s) { s.TapOn("Canvas/UI/CoinPlace/HideUiButton"); },
         [](StudioScreen& s) { return !s.app().Find("Canvas/UI/HideUi")->GetComponent<HideUi>()->active; }},
        {"my looks", [](StudioScreen& s) { s.TapOn("Canvas/UI/ShowPresetsButton"); },
         [](StudioScreen& s) { return s.app().Find("TamagoHandler")->GetComponent<SavePresets>()->isPresetTime; }},
        {"scene editor", [](StudioScreen& s) { s.TapOn("Canvas/UI/EditScene"); },
         [](StudioScreen& s) { return s.setOutfit().isIntantiationTime; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StudioScreen studio;
        studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
        c.open(studio);
        studio.Seconds(1);
        ASSERT_TRUE(c.isOpen(studio));
        Back(studio);
        EXPECT_FALSE(c.isOpen(studio));
        EXPECT_EQ(studio.app().currentScene(), "Studio");
        Back(studio);
        EXPECT_EQ(studio.app().currentScene(), "Play");
    }
}

// An advert and the first start's choice keep the key: the player stays.
TEST(StudioBackKey, AnAdvertOrTheFirstChoiceKeepsThePlayerInTheStudio) {
    StudioScreen studio("always");
    Back(studio);  // the doll-or-pet choice is showing
    EXPECT_EQ(studio.app().currentScene(), "Studio");
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    AdsSdkFor(studio.app()).ShowInterstitial();
    studio.Frames(2);
    ASSERT_NE(AdsSdkFor(studio.app()).showing(), SimulatedAdNetwork::Showing::None);
    Back(studio);
    EXPECT_EQ(studio.app().currentScene(), "Studio");
}

// The banner is the studio's: it is gone on the start screen and in the care mode.
TEST(StudioBanner, StaysBehindWhenTheStudioIsLeft) {
    for (const bool toCare : {false, true}) {
        SCOPED_TRACE(toCare ? "to the care mode" : "to the start screen");
        StudioScreen studio("always");
        studio.TapOn(toCare ? "Canvas/UI/GenderChooseScreen/Panel/PetCard"
                            : "Canvas/UI/GenderChooseScreen/Panel/DollCard");
        studio.Seconds(1.5);
        ASSERT_TRUE(AdsSdkFor(studio.app()).bannerShown());
        if (toCare)
            studio.TapOn("Canvas/UI/CareEntry/CareButton");
        else
            PressBack(studio.app());
        studio.Seconds(2);
        EXPECT_EQ(studio.app().currentScene(), toCare ? "Care" : "Play");
        EXPECT_FALSE(AdsSdkFor(studio.app()).bannerShown());
        EXPECT_EQ(studio.app().Find(SimulatedAdNetwork::kBannerName), nullptr);
    }
}

}  // namespace
}  // namespace tw::test
