#pragma once
// The fixed names and paths by which the game's objects find each other. Builders create
// objects under these names and components look them up by them, so both read them from here;
// the driver, docs/scene-map.md and saved scenes spell the same paths.
#include <string_view>

namespace tw {

struct ScenePaths {
    // Roots of every scene.
    static constexpr const char* kTamagoHandler = "TamagoHandler";  // the mode's core components
    static constexpr const char* kEventHandler = "EventHandler";    // music, sounds, texts, UIObjects
    static constexpr const char* kCanvas = "Canvas";
    static constexpr const char* kCamera = "Camera";

    // Children of "EventHandler" and their paths.
    static constexpr const char* kSounds = "Sounds";
    static constexpr const char* kClick = "Click";
    static constexpr const char* kOpenWindow = "OpenWindow";
    static constexpr const char* kTranslation = "Translation";
    static constexpr const char* kSoundsPath = "EventHandler/Sounds";
    static constexpr const char* kClickSoundPath = "EventHandler/Sounds/Click";
    static constexpr const char* kOpenWindowSoundPath = "EventHandler/Sounds/OpenWindow";
    static constexpr const char* kTranslationPath = "EventHandler/Translation";

    // Children of "Canvas" and their paths.
    static constexpr const char* kUi = "UI";
    static constexpr const char* kSpawnCopies = "SpawnCopies";  // what the scene editor places
    static constexpr const char* kUiPath = "Canvas/UI";
    static constexpr const char* kSpawnCopiesPath = "Canvas/SpawnCopies";
    static constexpr const char* kCoins = "Coins";  // the wallet's label, under "Canvas/UI"

    // The dress-up bodies under "Canvas", and the care mode's baby with its parts.
    static constexpr const char* kBodyControllerDoll = "BodyControllerDoll";
    static constexpr const char* kBodyControllerBabyDoll = "BodyControllerBabyDoll";
    static constexpr const char* kCareBodyPath = "Canvas/BodyController";
    static constexpr const char* kBubbleSpawn = "BubbleSpawn";
    static constexpr const char* kMouth = "Mouth";
    static constexpr const char* kCareMenu = "TudoDentro";  // the care mode's menu, under "Canvas"
    static constexpr const char* kBubbleSpawnPath = "Canvas/BodyController/BubbleSpawn";

    // Inside an item button: its picture and badges.
    static constexpr const char* kItemPicture = "Icon";
    static constexpr const char* kAdBadge = "AD";
    static constexpr const char* kNewBadge = "NEW";
    static constexpr const char* kPriceTag = "Price";
    static constexpr const char* kPriceTagText = "Price/Text";
    static constexpr const char* kSpeechBalloonImage = "SpeechBalloonImage";

    // Inside the item buttons' windows: the confirm button and the buy window's price.
    static constexpr const char* kWindowConfirm = "Logic/Yes";
    static constexpr const char* kWindowPrice = "PriceText";

    // A pill button's caption, and the count over a progress bar ("2 / 3").
    static constexpr const char* kButtonCaption = "Text";
    static constexpr const char* kBarRemaining = "Remaining";

    // Inside a notice: its panel and, in the prize wheel's win notice, the message's label.
    static constexpr const char* kNoticePanel = "Logic";
    static constexpr const char* kNoticeMessage = "Gotten";
    static constexpr const char* kNoticeMessagePath = "Logic/Gotten";
    static constexpr const char* kWonLabelPath = "Logic/Gotten/Text";
};

// True when `path` is `parent` + "/" + `child`; keeps the paths above in step with their parts.
constexpr bool IsChildPath(std::string_view path, std::string_view parent, std::string_view child) {
    return path.size() == parent.size() + 1 + child.size() && path.starts_with(parent) && path[parent.size()] == '/' &&
           path.ends_with(child);
}

static_assert(IsChildPath(ScenePaths::kSoundsPath, ScenePaths::kEventHandler, ScenePaths::kSounds));
static_assert(IsChildPath(ScenePaths::kClickSoundPath, ScenePaths::kSoundsPath, ScenePaths::kClick));
static_assert(IsChildPath(ScenePaths::kOpenWindowSoundPath, ScenePaths::kSoundsPath, ScenePaths::kOpenWindow));
static_assert(IsChildPath(ScenePaths::kTranslationPath, ScenePaths::kEventHandler, ScenePaths::kTranslation));
static_assert(IsChildPath(ScenePaths::kUiPath, ScenePaths::kCanvas, ScenePaths::kUi));
static_assert(IsChildPath(ScenePaths::kSpawnCopiesPath, ScenePaths::kCanvas, ScenePaths::kSpawnCopies));
static_assert(IsChildPath(ScenePaths::kBubbleSpawnPath, ScenePaths::kCareBodyPath, ScenePaths::kBubbleSpawn));
static_assert(IsChildPath(ScenePaths::kPriceTagText, ScenePaths::kPriceTag, "Text"));
static_assert(IsChildPath(ScenePaths::kNoticeMessagePath, ScenePaths::kNoticePanel, ScenePaths::kNoticeMessage));
static_assert(IsChildPath(ScenePaths::kWonLabelPath, ScenePaths::kNoticeMessagePath, "Text"));

}  // namespace tw
