/*
 * Runs one item button of the wardrobe grid, from its badges to wearing, placing or unlocking its
 * piece. A tap goes through DoTheClick: a locked piece leads to an advert or buy window, an
 * unlocked prop is copied into the scene, and other pieces are loaded into their slot, after which
 * the clothing rules adjust related slots. The confirm actions only ask for the unlock; the button
 * becomes unlocked when the catalogue's event comes back. wearOnUnlock_ links the two halves, so a
 * piece goes on only if this button asked for it.
 */
#include "dressup/outfit_button.h"

#include "ads/ad_initializer.h"
#include "ads/interstitial_ad.h"
#include "ads/unlock_outfit_ad.h"
#include "catalogue/outfits_handler.h"
#include "catalogue/player_character.h"
#include "dressup/default_pieces.h"
#include "dressup/draggable_info.h"
#include "dressup/set_outfit.h"
#include "gamefiles/scene_paths.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/animate_window.h"
#include "shell/play_sound.h"

namespace tw {

namespace {

// A child path of the window, or of the animated panel inside it.
SceneObject* FindInWindow(SceneObject& object, std::string_view path) {
    // Tries the path from this object first, then searches the children depth first, so the first
    // match wins and null means the path exists nowhere below.
    if (SceneObject* found = object.Find(path)) return found;
    for (SceneObject* child : object.children())
        if (SceneObject* found = FindInWindow(*child, path)) return found;
    return nullptr;
}

// Null when the window, the confirm object or its Button is absent; callers then skip the wiring.
Button* ConfirmButton(const Ref<SceneObject>& window) {
    SceneObject* yes = window ? FindInWindow(*window, ScenePaths::kWindowConfirm) : nullptr;
    return yes ? yes->GetComponent<Button>() : nullptr;
}

// The buy window may show what the piece costs in a label "PriceText".
void ShowPrice(const Ref<SceneObject>& window, int price) {
    SceneObject* label = window ? FindInWindow(*window, ScenePaths::kWindowPrice) : nullptr;
    if (auto* text = label ? label->GetComponent<Text>() : nullptr) text->text = std::to_string(price);
}

}  // namespace

// These names are how the actions are called by text, so renaming one breaks whatever refers to
// it.
void OutfitButton::RegisterOperations(OperationRegistry& registry) {
    registry.Add("DoTheClick", &OutfitButton::DoTheClick);
    registry.Add("UnlockTroughAD", &OutfitButton::UnlockTroughAD);
    registry.Add("UnlockTroughIntersticialAD", &OutfitButton::UnlockTroughIntersticialAD);
    registry.Add("BuyOufit", &OutfitButton::BuyOufit);
    registry.Add("BuyDrag", &OutfitButton::BuyDrag);
    registry.Add("BuyBackground", &OutfitButton::BuyBackground);
}

void OutfitButton::Fields(FieldVisitor& f) {
    f("pathOfSprite", pathOfSprite);
    f("pieceImage", pieceImage);
    f("id", id);
    f("type", type);
    f("isUnlocked", isUnlocked);
    f("isADReward", isADReward);
    f("isSpeechBalloon", isSpeechBalloon);
    f("price", price);
    f("isNew", isNew);
    f("unlockOutfitAD", unlockOutfitAD);
    f("outfitsHandler", outfitsHandler);
    f("playerCharacter", playerCharacter);
    f("showADToUnlockOutfit_UI", showADToUnlockOutfit_UI);
    f("showBuyOutfit_UI", showBuyOutfit_UI);
    f("showNotEnoughCoins_UI", showNotEnoughCoins_UI);
    f("isDraggable", isDraggable);
    f("setOutfit", setOutfit);
}

void OutfitButton::Start() {
    if (SceneObject* handler = app().Find(ScenePaths::kTamagoHandler))
        playerCharacter = handler->GetComponent<PlayerCharacter>();
    // A run-time listener, added when the button starts.
    if (auto* button = GetComponent<Button>()) button->onClick.AddListener(*this, [this] { DoTheClick(); });
    // Only a button still locked at this point listens for unlocks, so isUnlocked must be set
    // before Start. The advert subscription is kept so that it can be ended once the piece is
    // unlocked.
    if (outfitsHandler && !isUnlocked) {
        unlockedSubscription_ = outfitsHandler->onOutfitUnlockedAD.Subscribe(
            *this, [this](Component*, const onOutfitUnlockedADEvent& e) { OnUnlockedAD(e); });
        outfitsHandler->onOutfitBought.Subscribe(*this,
                                                 [this](Component*, const onOutfitBoughtEvent& e) { OnBought(e); });
    }
}

void OutfitButton::OnEnable() {
    ShowBadges();
    // Taken from id at each enabling, so an id assigned while the button was inactive is picked
    // up.
    wornName_ = std::to_string(id);
    // The flag and the badge are reset together. MarkIfWorn acts only on a difference from
    // wornShown_, so a flag out of step with the badge would leave a wrong mark standing.
    wornShown_ = false;
    SetBadge(kWornMark, false);
    MarkIfWorn();
}

// Checked every frame, because the slot can also change through another button or a load that
// finishes later.
void OutfitButton::Update() { MarkIfWorn(); }

// Clothing, backgrounds: the piece in its slot is the one marked. A slot shows its piece a
// moment after the tap, so the mark follows the slot rather than the tap.
void OutfitButton::MarkIfWorn() {
    // Props are placed as copies and the comic frame is switched by its colour, so neither has a
    // worn piece to compare.
    if (isDraggable || type == "comicFrame") return;
    const Image* slot = pieceImage.get();
    // The sprite's name is compared with the number as text: id 12 is worn when the slot's sprite
    // is named "12".
    const bool worn = slot && slot->sprite && slot->sprite->name == wornName_;
    if (worn == wornShown_) return;
    wornShown_ = worn;
    SetBadge(kWornMark, worn);
}

// Only switches badges on. The advert badge is hidden by DropADBadge and the price tag by the buy
// actions.
void OutfitButton::ShowBadges() {
    if (isADReward && !isUnlocked) SetBadge(ScenePaths::kAdBadge, true);
    if (isNew) SetBadge(ScenePaths::kNewBadge, true);
    if (price > 0 && !isUnlocked) {
        SetBadge(ScenePaths::kPriceTag, true);
        if (SceneObject* label = object().Find(ScenePaths::kPriceTagText))
            if (auto* text = label->GetComponent<Text>()) text->text = std::to_string(price);
    }
}

void OutfitButton::SetBadge(const char* name, bool shown) {
    if (SceneObject* badge = object().Find(name)) badge->SetActive(shown);
}

// --- the tap -----------------------------------------------------------------------------

void OutfitButton::DoTheClick() {
    PlaySoundAt(app(), ScenePaths::kClickSoundPath);
    // Handled before the lock check, so a frame never opens an unlock window. Id 0 gives alpha 0
    // and hides the frame; any other id gives alpha 1.
    if (type == "comicFrame") {
        if (setOutfit && setOutfit->comicFramePlace)
            if (auto* frame = setOutfit->comicFramePlace->GetComponent<Image>())
                frame->color = {1, 1, 1, id != 0 ? 1.0f : 0.0f};
        return;
    }
    if (!isUnlocked) {
        OfferUnlock();
        return;
    }
    if (isDraggable) {
        Place();
        return;
    }
    Wear();
}

void OutfitButton::Wear() {
    // This check also covers ApplyClothingRules, which uses setOutfit without testing it.
    if (!setOutfit) return;
    setOutfit->LoadImage(id, pieceImage, pathOfSprite);
    ApplyClothingRules();
}

// A clothing piece or background unlocked from this button goes on; a prop waits for its tap.
void OutfitButton::WearIfAsked(bool unlockedNow) {
    if (!wearOnUnlock_ || !unlockedNow || !isUnlocked) return;
    // Cleared before wearing, so a later event for the same piece does not put it on again.
    wearOnUnlock_ = false;
    if (!isDraggable) Wear();
}

void OutfitButton::Place() {
    SceneObject* parent = app().Find(ScenePaths::kSpawnCopiesPath);
    if (!setOutfit || !parent) return;
    // A balloon's picture sits in a child object, while a plain prop carries the image itself.
    // Only the plain prop gets its type recorded in DraggableInfo.
    if (isSpeechBalloon) {
        if (!setOutfit->speechBalloonTemplate) return;
        SceneObject& balloon = app().Instantiate(*setOutfit->speechBalloonTemplate, parent);
        balloon.SetActive(true);
        if (SceneObject* picture = balloon.Find(ScenePaths::kSpeechBalloonImage))
            setOutfit->LoadImage(id, picture->GetComponent<Image>(), pathOfSprite);
        return;
    }
    if (!setOutfit->DraggableTemplate) return;
    SceneObject& prop = app().Instantiate(*setOutfit->DraggableTemplate, parent);
    prop.SetActive(true);
    setOutfit->LoadImage(id, prop.GetComponent<Image>(), pathOfSprite);
    if (auto* info = prop.GetComponent<DraggableInfo>()) info->type = type;
}

// After a piece is drawn: a head brings its body, and outfits replace or restore the
// separate pieces. An emptied slot shows at once and a loaded piece lands a frame later, so
// a full outfit emptied here still ends up shown.
void OutfitButton::ApplyClothingRules() {
    // The slots and folders depend on whether the character is a pet, so every piece drawn here
    // uses the same choice.
    const bool pet = setOutfit->isPet;
    auto draw = [&](std::string_view category, int number) {
        setOutfit->LoadImage(number, setOutfit->Slot(category, pet), SetOutfit::PieceFolder(category, pet));
    };
    auto restoreDefaults = [&] {
        for (std::string_view slot : {"Pants", "Shirt", "Shoes"}) draw(slot, DefaultPieceNumber(slot, pet));
    };
    if (type == "Head") {
        // Head and body share a number: head 3 draws body 3.
        draw("Body", id);
    } else if (type == "Outfit" || type == "FullOutfit") {
        const bool full = type == "FullOutfit";
        if (id != 0) {
            // Number 0 empties a slot. Outfit 5 clears these six slots and keeps the body; full
            // outfit 5 also clears the body.
            for (std::string_view slot : {"Coat", "FullOutfit", "Pants", "Shirt", "Shoes", "Socks"}) draw(slot, 0);
            if (full) draw("Body", 0);
        } else {
            // Taking an outfit off, id 0, brings back the default pants, shirt and shoes, and for
            // a full outfit the body too. Coat and socks stay empty.
            restoreDefaults();
            if (full) draw("Body", DefaultPieceNumber("Body", pet));
        }
    }
}

void OutfitButton::OfferUnlock() {
    if (isADReward && showADToUnlockOutfit_UI) {
        showADToUnlockOutfit_UI->SetActive(true);
        if (Button* yes = ConfirmButton(showADToUnlockOutfit_UI)) {
            // The window is shared by the item buttons. Without this, one confirmation would also
            // run the listeners left by buttons tapped earlier.
            yes->onClick.RemoveAllListeners();
            // Props and backgrounds are unlocked with an interstitial, clothing with the advert
            // from unlockOutfitAD.
            const bool interstitial = isDraggable || type == "Background";
            yes->onClick.AddListener(*this, [this, interstitial] {
                if (interstitial)
                    UnlockTroughIntersticialAD();
                else
                    UnlockTroughAD();
            });
        }
    }
    if (price <= 0) return;
    // Without a player character the purse counts as 0, so any priced piece leads to the
    // not-enough-coins window. Having exactly the price is enough: at price 100, 99 coins are
    // refused and 100 accepted.
    const int coins = playerCharacter ? playerCharacter->GetCoins() : 0;
    if (coins < price) {
        if (showNotEnoughCoins_UI) showNotEnoughCoins_UI->SetActive(true);
        return;
    }
    if (Button* yes = ConfirmButton(showBuyOutfit_UI)) {
        yes->onClick.RemoveAllListeners();
        // The kind is fixed when the window opens. A prop is tested first, so a draggable piece
        // goes to BuyDrag whatever its type.
        const bool prop = isDraggable;
        const bool background = type == "Background";
        yes->onClick.AddListener(*this, [this, prop, background] {
            if (prop)
                BuyDrag();
            else if (background)
                BuyBackground();
            else
                BuyOufit();
        });
    }
    ShowPrice(showBuyOutfit_UI, price);
    if (showBuyOutfit_UI) showBuyOutfit_UI->SetActive(true);
}

// --- confirm actions ---------------------------------------------------------------------

void OutfitButton::UnlockTroughAD() {
    // Set before the advert is requested, so the flag is in place whenever the unlock event
    // arrives.
    wearOnUnlock_ = true;
    if (unlockOutfitAD) {
        unlockOutfitAD->currentOutfitIDToUnlock = id;
        unlockOutfitAD->currentOutfitType = type;
        unlockOutfitAD->UserChoseToWatchAd();
    }
    CloseAnimated(showADToUnlockOutfit_UI);
}

void OutfitButton::UnlockTroughIntersticialAD() {
    wearOnUnlock_ = true;
    if (InterstitialAd* interstitial = ADInitializer::SharedInterstitialAd(app())) {
        // The advert object is told what to unlock before it is shown; isDraggable tells it
        // whether the piece is a prop.
        interstitial->currentOutfitIDToUnlock = id;
        interstitial->currentOutfitType = type;
        interstitial->isDraggable = isDraggable;
        interstitial->ShowAd();
    }
    if (showADToUnlockOutfit_UI) showADToUnlockOutfit_UI->SetActive(false);
}

void OutfitButton::BuyOufit() {
    CloseAnimated(showBuyOutfit_UI);
    // isUnlocked becomes true through OnBought, so this return keeps a repeated press from paying
    // twice. The window is closed before the check, so it shuts either way.
    if (isUnlocked) return;  // a second press while the window shrinks
    wearOnUnlock_ = true;
    if (outfitsHandler) outfitsHandler->BuyTheOutfit(id, type, price);
    SetBadge(ScenePaths::kPriceTag, false);
}

// Unlike the other two purchases, this leaves wearOnUnlock_ alone, because a prop is placed only
// by a tap.
void OutfitButton::BuyDrag() {
    CloseAnimated(showBuyOutfit_UI);
    if (isUnlocked) return;  // a second press while the window shrinks
    if (outfitsHandler) outfitsHandler->BuyTheDrag(id, type, price);
    SetBadge(ScenePaths::kPriceTag, false);
}

void OutfitButton::BuyBackground() {
    CloseAnimated(showBuyOutfit_UI);
    if (isUnlocked) return;  // a second press while the window shrinks
    wearOnUnlock_ = true;
    if (outfitsHandler) outfitsHandler->BuyTheBackground(id, price);
    SetBadge(ScenePaths::kPriceTag, false);
}

void OutfitButton::CloseAnimated(const Ref<SceneObject>& window) {
    if (!window) return;
    // Windows with an AnimateWindow somewhere below them shrink shut; others are switched off at
    // once.
    if (auto* animate = window->GetComponentInChildren<AnimateWindow>(true))
        animate->CloseWindow();
    else
        window->SetActive(false);
}

// --- catalogue events --------------------------------------------------------------------

void OutfitButton::OnUnlockedAD(const onOutfitUnlockedADEvent& e) {
    if (e.outfitID != id) return;
    // DropADBadge must come before WearIfAsked, which requires isUnlocked to be set already.
    const bool dropped = DropADBadge();
    if (dropped && outfitsHandler) outfitsHandler->onOutfitUnlockedAD.Unsubscribe(unlockedSubscription_);
    WearIfAsked(dropped);
}

void OutfitButton::OnBought(const onOutfitBoughtEvent& e) {
    // An event with bought false changes nothing, so the piece stays locked and can be offered
    // again.
    if (e.id != id || !e.bought) return;
    const bool dropped = DropADBadge();
    if (dropped && outfitsHandler) outfitsHandler->onOutfitUnlockedAD.Unsubscribe(unlockedSubscription_);
    WearIfAsked(dropped);
}

// Returns true only when the badge object exists, even if it is hidden; only then is the button
// marked unlocked. On false the callers keep their subscription and nothing is put on.
bool OutfitButton::DropADBadge() {
    SceneObject* badge = object().Find(ScenePaths::kAdBadge);
    if (!badge) {
        log().Warning("The Object didnt existed");
        return false;
    }
    isUnlocked = true;
    badge->SetActive(false);
    return true;
}

}  // namespace tw
