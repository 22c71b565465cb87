/*
 * Assembles the prize wheel window from helpers that each make one piece: the wheel, the advert
 * mark, a notice, the coin offer. `BuildWheelWindow` places them in drawing order and then
 * connects them. `SpinTheWheel` and `GachaGiveMoreRowsAD` sit on the window object, and the rows
 * panel receives the second so that its plus button can ask for an advert spin. The pieces refer
 * to one another, so some pointers can be set only once the later pieces exist.
 */
#include "rewards/layout/wheel_window.h"

#include "catalogue/outfits_handler.h"
#include "catalogue/player_character.h"
#include "gamefiles/scene_paths.h"
#include "localisation/bind_text.h"
#include "localisation/scene_texts.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/wheel/prize_wheel.h"
#include "rewards/gacha_give_more_rows_ad.h"
#include "rewards/layout/rows_panel.h"
#include "rewards/reward_coin_ads.h"
#include "rewards/row_gacha.h"
#include "rewards/spin_the_wheel.h"
#include "shell/hide_this.h"
#include "shell/shell_ui_kit.h"

namespace tw {

namespace {

using Layout = WheelWindowLayout;

constexpr Color kLemonInk{0.55f, 0.34f, 0.08f, 1};  // a caption on the lemon pill

// Pictures ignore taps, so one laid over a button, such as the advert mark, does not swallow its
// click.
Image& AddPicture(SceneObject& parent, const std::string& name, std::string_view address, Vec2 position, Vec2 size) {
    Image& image = AddImage(UiRect(parent, name, position, size), PackSprite(parent.app(), address));
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// The advert mark in a button's top left corner.
void AddAdvertBadge(Button& button) {
    // Worked out from the button's own size: on a 400 by 130 pill the badge is centred at (-170,
    // 55) and juts a little over both edges. This needs a button with a fixed size, as `sizeDelta`
    // is not the full size of a stretched one.
    const Vec2 size = button.object().rect()->sizeDelta;
    AddPicture(button.object(), "AD", "UI/BadgeAD.png", {-size.x / 2 + 30, size.y / 2 - 10}, {84, 54});
}

PrizeWheel& MakeWheel(SceneObject& panel) {
    Application& app = panel.app();
    SceneObject& place =
        UiRect(panel, "PrizeWheel", Layout::kWheelCentre, {2 * Layout::kWheelRadius, 2 * Layout::kWheelRadius});
    auto& wheel = place.AddComponent<PrizeWheel>();
    wheel.radius = Layout::kWheelRadius;
    // The amounts by the rim where there is room, the coins nearer the hub.
    wheel.labelRadius = 0.74f;
    wheel.iconRadius = 0.5f;
    wheel.spinDuration = Layout::kSpinSeconds;
    const SpritePtr coin = PackSprite(app, "UI/Coin.png");
    // The label and the prize come from the same `amount`, so the number shown cannot drift from
    // the one the segment carries. Taken as weights out of 100, the table averages 15.7 coins a
    // spin, which is the figure to watch when changing it.
    for (const auto& segment : Layout::kSegments)
        wheel.segments.push_back({coin, std::to_string(segment.amount), segment.amount, segment.chance});
    // Drawn over the turning disc: the hub and the pointer at the top.
    AddPicture(panel, "Hub", "UI/ButtonRound.png", Layout::kWheelCentre, {120, 120});
    // Centred 8 above the rim and 104 tall, so its lower end reaches 44 units into the wheel.
    AddPicture(panel, "Pointer", "UI/WheelPointer.png",
               {Layout::kWheelCentre.x, Layout::kWheelCentre.y + Layout::kWheelRadius + 8}, {78, 104});
    return wheel;
}

// A notice over the window's content: a dimmed cover with a small panel "Logic" holding the
// message (by its key; none for a message set when shown) and the OK button that hides it again.
SceneObject& MakeNotice(SceneObject& panel, const std::string& name, std::string_view messageKey,
                        std::string_view picture, std::string_view okKey = "ok_TEXT") {
    Application& app = panel.app();
    SceneObject& notice = UiStretch(panel, name);
    // Unlike the pictures, the cover stays a raycast target: taps stop here and do not reach the
    // buttons behind it.
    AddImage(notice, nullptr, ShellColours::kDim);
    const Vec2 size{780, 560};
    SceneObject& logic = UiRect(notice, ScenePaths::kNoticePanel, {0, 120}, size);
    AddImage(logic, SlicedPackSprite(app, "UI/Panel.png", size, 60));
    SceneObject& gotten = UiRect(logic, ScenePaths::kNoticeMessage, {0, 40}, {700, 300});
    AddPicture(gotten, "Picture", picture, {0, 80}, {130, 130});
    Text& message = MakeLabel(gotten, "Text", "", {0, -70}, {700, 150}, 44, TextAnchor::MiddleCenter,
                              ShellColours::kInk, FontStyle::Bold);
    if (!messageKey.empty()) BindText(message, messageKey);
    auto& hide = notice.AddComponent<HideThis>();
    Button& ok = MakePillButton(logic, "Ok", "", {0, -190}, {300, 110}, "UI/ButtonMint.png");
    BindText(PillCaption(ok), okKey);
    ok.onClick.AddPersistentCall(hide, "HideThis.HideNow");
    // Built hidden; whoever holds the pointer shows it with `SetActive(true)`, as `RowGacha` does
    // for its two.
    notice.SetActive(false);
    return notice;
}

Button& MakeCoinsForAdvert(SceneObject& panel, PlayerCharacter& playerCharacter) {
    // The caption and the amount passed on a click use the same constant, so the button pays what
    // it promises.
    Button& button = MakePillButton(panel, "CoinsForAdvert", "+" + std::to_string(Layout::kCoinsForAdvert), {0, -685},
                                    {520, 120}, "UI/ButtonLemon.png");
    AddAdvertBadge(button);
    // White words vanish on the pale lemon: ink instead, and the amount beside its coin.
    for (const char* part : {ScenePaths::kButtonCaption, "Shadow"})
        if (SceneObject* label = button.object().Find(part)) label->rect()->anchoredPosition.x = -40;
    if (SceneObject* caption = button.object().Find(ScenePaths::kButtonCaption))
        if (auto* text = caption->GetComponent<Text>()) text->color = kLemonInk;
    AddPicture(button.object(), "Coin", "UI/Coin.png", {70, 0}, {80, 80});
    auto& offer = button.object().AddComponent<RewardCoinADs>();
    offer.playerCharacter = &playerCharacter;
    // The amount must be set before the advert is asked for, so keep these two calls in this
    // order; `valueToReward` is 0 until the first one runs.
    button.onClick.AddPersistentCall(offer, "RewardCoinADs.SetValueToReward", {Layout::kCoinsForAdvert});
    button.onClick.AddPersistentCall(offer, "RewardCoinADs.UserChoseToWatchAd");
    return button;
}

}  // namespace

// The panel takes the visible parts and the window the two controlling components.
// `outfitsHandler` may be null, as it is only passed on.
SpinTheWheel& BuildWheelWindow(SceneObject& window, SceneObject& panel, PlayerCharacter& playerCharacter,
                               OutfitsHandler* outfitsHandler) {
    Application& app = window.app();
    PrizeWheel& wheel = MakeWheel(panel);

    // The wheel ends at y = -30 and this button's top is at -55. At 215 either side of the centre,
    // the two buttons leave 30 between them.
    Button& spin = MakePillButton(panel, "SpinButton", SceneText(panel.app(), "spinTheWheel_Text"), {-215, -120},
                                  {400, 130}, "UI/ButtonMint.png");
    Button& extra = MakePillButton(panel, "AdSpinButton", SceneText(panel.app(), "getMoreSpins_Text"), {215, -120},
                                   {400, 130}, "UI/ButtonLilac.png");
    AddAdvertBadge(extra);

    // Added now because the advert component needs a pointer to it, but filled at the end, when
    // the win notice exists.
    auto& spinTheWheel = window.AddComponent<SpinTheWheel>();
    auto& moreRows = window.AddComponent<GachaGiveMoreRowsAD>();
    moreRows.playerCharacter = &playerCharacter;
    moreRows.spinTheWheel = &spinTheWheel;

    RowsPanelParts rows{};
    rows.playerCharacter = &playerCharacter;
    rows.outfitsHandler = outfitsHandler;
    rows.gachaGiveMoreRowsAD = &moreRows;
    // The rows panel shares the spin button so that `RowGacha::Row` can make it usable again when
    // no free spin is left.
    rows.rowGachaButton = &spin;
    BuildRowsPanel(panel, rows);
    MakeCoinsForAdvert(panel, playerCharacter);

    // Notices come last so that they cover everything else in the window.
    SceneObject& won = MakeNotice(panel, "WonScreen", "", "UI/Coin.png", "wonOk");
    // `rowsPanel` is filled in by `BuildRowsPanel`, so these two lines have to stay after that
    // call.
    rows.rowsPanel->dontHaveMoreRowsUI = &MakeNotice(panel, "NoMoreRows", "noMoreRows_Gacha", "UI/Icons/Wheel.png");
    rows.rowsPanel->sawEnoughAdsUI = &MakeNotice(panel, "SawEnoughAds", "watchedEnoughADs_Gacha", "UI/BadgeAD.png");

    spinTheWheel.spinButton = &spin;
    // The extra-spin button fills two fields, this one and `adRewardSpinButton`; a replacement has
    // to go into both.
    spinTheWheel.adRow = &extra;
    spinTheWheel.prizeWheel = &wheel;
    spinTheWheel.wonScreen = &won;
    spinTheWheel.playerCharacter = &playerCharacter;
    spinTheWheel.translationHandler = app.Find(ScenePaths::kTranslationPath);
    spinTheWheel.adRewardSpinButton = &extra;
    return spinTheWheel;
}

}  // namespace tw
