#include "scenes/studio_scene.h"

#include "ads/ad_initializer.h"
#include "ads/ads_settings.h"
#include "ads/banner_ad.h"
#include "ads/interstitial_ad.h"
#include "ads/rewarded_ad.h"
#include "ads/unlock_outfit_ad.h"
#include "care/layout/care_parts.h"
#include "catalogue/game_state_handler.h"
#include "catalogue/give_reward_for_update.h"
#include "catalogue/outfits_handler.h"
#include "catalogue/player_character.h"
#include "catalogue/save_script.h"
#include "dressup/set_outfit.h"
#include "gamefiles/check_if_is_update.h"
#include "gamefiles/scene_paths.h"
#include "platform/ads_sdk/simulated_ad_network.h"
#include "platform/anim/tween_service.h"
#include "platform/core/application.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "rewards/daily_tasks.h"
#include "scenes/studio_screen.h"
#include "screenshots/layout/screenshot_screens.h"
#include "screenshots/screen_shot_handler.h"
#include "shell/layout/confirmation_window_build.h"
#include "shell/layout/update_reward_window.h"

namespace tw {

void RegisterStudioScene(Application& app) {
    // Services the scene uses from inside other frame systems' callbacks (an advert's reward
    // pays coins, which rolls the label) must exist before the frames run.
    InstallAdsSdk(app, AdsSettings::kFill);
    Tweens(app);
    app.scenes().Register("Studio", BuildStudioScene);
}

void BuildStudioScene(Application& app) {
    SceneObject& canvas = app.CreateObject(ScenePaths::kCanvas);
    canvas.AddComponent<Canvas>();
    SceneObject& ui = app.CreateObject(ScenePaths::kUi, &canvas);
    ui.AddRect();
    SceneObject& coins = app.CreateObject(ScenePaths::kCoins, &ui);
    coins.AddRect().sizeDelta = {300, 90};
    auto& coinLabel = coins.AddComponent<Text>();
    coinLabel.fontSize = 60;
    coinLabel.alignment = TextAnchor::MiddleCenter;
    coinLabel.text = "0";
    SceneObject& tutorial = app.CreateObject("TutorialScreen", &ui);
    tutorial.SetActive(false);

    // Creation runs in the order the components are added. Everything that listens to the
    // save game's load (catalogue, wallet, daily tasks) and the update check that the wallet's
    // catch-up reads come before the save game, which loads within its own creation.
    SceneObject& handler = app.CreateObject(ScenePaths::kTamagoHandler);
    auto& updateCheck = handler.AddComponent<CheckIfIsUpdate>();
    (void)updateCheck;
    handler.AddComponent<GameStateHandler>();
    auto& setOutfit = handler.AddComponent<SetOutfit>();
    auto& catalogue = handler.AddComponent<OutfitsHandler>();
    auto& wallet = handler.AddComponent<PlayerCharacter>();
    auto& dailyTasks = handler.AddComponent<DailyTasks>();
    auto& saveScript = handler.AddComponent<SaveScript>();
    auto& unlockOutfitAD = handler.AddComponent<UnlockOutfitAD>();
    auto& updateReward = handler.AddComponent<GiveRewardForUpdate>();

    catalogue.setOutfit = &setOutfit;
    catalogue.playerCharacter = &wallet;
    wallet.saveScript = &saveScript;
    wallet.tutorialScreen = &tutorial;
    wallet.moneyText = &coinLabel;
    wallet.SetEnabled(false);  // the load's catch-up enables it
    dailyTasks.playerCharacter = &wallet;
    dailyTasks.outfitsHandler = &catalogue;
    saveScript.playerCharacter = &wallet;
    saveScript.outfitsHandler = &catalogue;
    saveScript.dailyTasks = &dailyTasks;
    unlockOutfitAD.outfitsHandler = &catalogue;

    SceneObject& ads = app.CreateObject("Ads");
    ads.AddComponent<ADInitializer>();
    ads.AddComponent<RewardedAd>();
    ads.AddComponent<InterstitialAd>();
    ads.AddComponent<BannerAd>();

    SceneObject& camera = app.CreateObject(ScenePaths::kCamera);
    camera.AddComponent<Camera>();

    BuildStudioScreen(app);
    BuildUpdateRewardWindow(ui, updateReward);
    BuildStudioCareButton(app);
    BuildScreenshotScreens(ui, camera, &dailyTasks);
    BuildStudioHideUi(app);
    BuildConfirmationWindow(ui);
    BuildStudioBackKey(app);
    dailyTasks.screenShotHandler = camera.GetComponent<ScreenShotHandler>();
}

}  // namespace tw
