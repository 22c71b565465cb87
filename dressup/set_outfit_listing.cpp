// The category browser: opening a category lists its pieces as item buttons.
#include <algorithm>
#include <functional>

#include "catalogue/clothing_categories.h"
#include "catalogue/outfits_handler.h"
#include "catalogue/rate_us_rewards.h"
#include "dressup/new_outfit.h"
#include "dressup/outfit_button.h"
#include "dressup/set_outfit.h"
#include "gamefiles/preference_key_names.h"
#include "platform/assets/asset_catalogue.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "shell/ui_objects.h"

namespace tw {

namespace {

// Addresses of one folder by number, without rebuilding the folder part each time.
class NumberedAddress {
public:
    // The number is appended straight after the folder text, so the folder must already end in
    // whatever separator it needs.
    explicit NumberedAddress(std::string folder) : text_(std::move(folder)), folderLength_(text_.size()) {}
    // Cuts the text back to the folder before adding the next number: after "a/12.png", asking for
    // 3 first leaves "a/" and then gives "a/3.png". The result refers to this object's own buffer,
    // so the next call overwrites it; copy it to keep it.
    const std::string& operator()(int number) {
        text_.resize(folderLength_);
        text_ += std::to_string(number);
        text_ += ".png";
        return text_;
    }

private:
    // Must stay declared before folderLength_: members are initialised in declaration order, and
    // the length is read from this text.
    std::string text_;
    std::size_t folderLength_;
};

// Props and backgrounds, first match wins: unlocked; an advert reward; free when it has no
// price; priced.
void ApplyLockState(OutfitButton& icon, bool unlocked, bool advert, int price) {
    // One branch runs, so one field is written. An unlocked piece with a price of 50 becomes
    // unlocked and its price is not passed to the icon.
    if (unlocked)
        icon.isUnlocked = true;
    else if (advert)
        icon.isADReward = true;
    else if (price < 1)
        icon.isUnlocked = true;
    else
        icon.price = price;
}

Image* ImageOf(const Ref<SceneObject>& object) { return object ? object->GetComponent<Image>() : nullptr; }

// Icons of the list just closed are destroyed at the end of the frame; until then they sit
// behind the new ones so that the new list's positions count from 0.
void PushClosedIconsBack(SceneObject& list) {
    for (SceneObject* child : list.children())
        if (child->destroyRequested()) child->SetAsLastSibling();
}

}  // namespace

// Picks the kind of list by looking for a word inside the text, with clothing as the last resort.
// Text that fits no kind returns before any task starts, so the list on show stays. The colour
// window is hidden on every call and comes back only for "DraggableShape".
void SetOutfit::InstantiateCategory(std::string bodyPart) {
    if (uIObjects && uIObjects->draggablesColorsWindow) uIObjects->draggablesColorsWindow->SetActive(false);

    if (bodyPart.find("Draggable") != std::string::npos) {
        const auto comma = bodyPart.find(',');
        if (comma == std::string::npos) return;
        // The kind is what stands between the first comma and the second, or the end of the text.
        // In "Draggable,SpeechBalloon,x" the commas are at 9 and 23, so 13 characters are taken
        // from position 10: "SpeechBalloon".
        const auto end = bodyPart.find(',', comma + 1);
        const std::string kind =
            bodyPart.substr(comma + 1, end == std::string::npos ? std::string::npos : end - comma - 1);
        if (std::find(kDraggableKindNames.begin(), kDraggableKindNames.end(), kind) == kDraggableKindNames.end())
            return;
        StartTask(InstantiateIcons(ListingKind::Draggable, kind, nullptr));
        if (kind == "DraggableShape" && uIObjects && uIObjects->draggablesColorsWindow)
            uIObjects->draggablesColorsWindow->SetActive(true);
        return;
    }
    if (bodyPart.find("Background") != std::string::npos) {
        StartTask(InstantiateIcons(ListingKind::Background, "Background", ImageOf(backgroundPlace)));
        return;
    }
    if (bodyPart.find("Frames") != std::string::npos) {
        StartTask(InstantiateIcons(ListingKind::Frames, "Frames", ImageOf(comicFramePlace)));
        return;
    }
    // Checked before the task starts because InstantiateIcons begins by clearing the lists; an
    // unknown part must not empty the one on show.
    if (!ParseDollClothePart(bodyPart)) return;
    StartTask(InstantiateIcons(ListingKind::Clothing, bodyPart, Slot(bodyPart, isPet)));
    // Raised for clothing only; the other three kinds have returned by now.
    if (onCategoryChange.HasListeners()) onCategoryChange.Raise(this, {bodyPart});
}

// Empties both lists, whichever was open, because the next category may use the other one.
// InstantiateIcons relies on this: the Make functions only add icons.
void SetOutfit::CleanCategory() {
    // Stopped first, or the old reveal would go on stepping through the children and run beside
    // the one started for the next list.
    reveal_.Stop();
    for (const Ref<SceneObject>* list : {&iconsPlace, &draggablesIconsPlace}) {
        if (!*list) continue;
        for (SceneObject* child : (*list)->children()) {
            // Destruction waits for the end of the frame, so the icon is hidden now to keep it
            // from showing beside the new ones.
            child->SetActive(false);
            app().Destroy(child);
        }
    }
    // The closed list's icons go with it; a list opened again reads its pictures anew.
    if (AssetCatalogue* assets = app().FindSystem<AssetCatalogue>())
        for (const SpriteLoad& load : tempSpritesReference) assets->Release(load);
    // Cleared once released, so that the next cleaning does not release the same loads again.
    tempSpritesReference.clear();
    keptIconAddresses_.clear();
}

// Clears, builds, scrolls to the top and starts the reveal, all before its first wait, so a
// half-built list is not left across frames. The text and slot are taken by value so that the task
// holds its own copies after the caller has returned.
Task SetOutfit::InstantiateIcons(ListingKind kind, std::string type, Ref<Image> slot) {
    CleanCategory();
    switch (kind) {
        case ListingKind::Clothing:
            MakeClothingIcons(type, slot);
            break;
        case ListingKind::Draggable:
            MakeDraggableIcons(type);
            break;
        case ListingKind::Background:
            MakeBackgroundIcons(slot);
            break;
        case ListingKind::Frames:
            MakeFrameIcons(slot);
            break;
    }
    // Draggables, backgrounds and frames share one list object; clothing has its own.
    Ref<SceneObject> list = kind == ListingKind::Clothing ? iconsPlace : draggablesIconsPlace;
    if (list) {
        // Clothing has usually done this in OrderNewAndEmptyIcons, but the other kinds have not.
        // EnableSlowly counts positions from 0 and would spend its slow first steps on closed
        // icons if they stayed in front.
        PushClosedIconsBack(*list);
        // A new list starts at its top.
        if (SceneObject* view = Ancestor(list.get(), kind == ListingKind::Clothing ? 3 : 2))
            if (auto* scroll = view->GetComponent<ScrollRect>()) scroll->SetVerticalNormalizedPosition(1);
    }
    // The handle is kept so that CleanCategory can stop this reveal when another list opens.
    reveal_ = StartTask(EnableSlowly(list));
    co_await WaitNextFrame();
}

// --- one icon ----------------------------------------------------------------------------

OutfitButton* SetOutfit::MakeIcon(SceneObject& parent, int id, const std::string& type, std::string pathOfSprite,
                                  Ref<Image> slot, bool isDraggable) {
    // Null means there is no template, or the template carries no OutfitButton; callers must
    // check. The icon is not switched on here, so the caller can still set its lock state, which
    // has to be in place before the icon becomes active.
    if (!iconTemplate) return nullptr;
    // In front of the list (z 2), unturned; the list's grid places it across and down.
    SceneObject& copy = app().Instantiate(*iconTemplate, &parent);
    copy.transform.localPosition.z = 2;
    copy.transform.localEulerAngles = {0, 0, 0};
    auto* icon = copy.GetComponent<OutfitButton>();
    if (!icon) {
        // Without its button the copy would be left in the list as a dead cell.
        app().Destroy(&copy);
        return nullptr;
    }
    icon->setOutfit = this;
    icon->id = id;
    icon->type = type;
    icon->pathOfSprite = std::move(pathOfSprite);
    // Null for draggables. For clothing it is also what MatchListedIconsTo compares to find the
    // icons of a slot.
    icon->pieceImage = slot;
    icon->isDraggable = isDraggable;
    icon->showADToUnlockOutfit_UI = showADToUnlockOutfit_UI;
    icon->showBuyOutfit_UI = showBuyOutfit_UI;
    icon->showNotEnoughCoins_UI = showNotEnoughCoins_UI;
    icon->outfitsHandler = outfitsHandler;
    icon->unlockOutfitAD = unlockOutfitAD;
    return icon;
}

// Number 0 marks the icon that takes a piece off: OrderNewAndEmptyIcons moves it to the front and
// MatchListedIconsTo leaves its colour alone. Its picture comes from removeItemIcon, not from a
// folder.
OutfitButton* SetOutfit::MakeRemoveItemIcon(SceneObject& parent, const std::string& type, Ref<Image> slot) {
    OutfitButton* icon = MakeIcon(parent, 0, type, std::string(kRemoveItemPath), slot, false);
    if (!icon) return nullptr;
    icon->isUnlocked = true;
    if (Image* picture = IconPicture(icon->object())) {
        picture->sprite = removeItemIcon;
        picture->preserveAspect = true;
    }
    icon->object().SetActive(true);
    return icon;
}

// Uses the icon's number, so that must be set first. The picture comes from iconFolder, while the
// icon's pathOfSprite names the folder of the piece itself.
void SetOutfit::LoadIconPicture(OutfitButton& icon, const std::string& iconFolder) {
    Image* picture = IconPicture(icon.object());
    if (!picture) return;
    picture->preserveAspect = true;
    LoadImage(icon.id, picture, iconFolder, true);
}

// --- the four kinds of list --------------------------------------------------------------

void SetOutfit::MakeClothingIcons(const std::string& category, Ref<Image> slot) {
    SceneObject* parent = iconsPlace.get();
    AssetCatalogue* assets = app().FindSystem<AssetCatalogue>();
    if (!parent) return;
    std::vector<OutfitButton*> icons;
    const ClothingCategory* row = FindClothingCategory(category);
    // Made before the catalogue is checked, so a removable category still offers its remove button
    // when there is no catalogue.
    if (row && row->removable)
        if (OutfitButton* remove = MakeRemoveItemIcon(*parent, category, slot)) icons.push_back(remove);
    if (!assets) return;

    const std::string folder = PieceFolder(category, isPet);
    const std::string iconFolder = PieceIconFolder(category, isPet);
    const bool rated = app().prefs().HasKey(PreferenceKeyNames::ratedUs);
    // Hair and brow pieces are drawn white to take their tint; their icons show the current one.
    const Color iconTint = row && row->tinted && slot ? slot->color : Color::White();
    NumberedAddress address(folder);
    // Tries every number and skips those without a file, so gaps are fine: with only 3.png and
    // 7.png present, the list gets icons 3 and 7.
    for (int id = 0; id <= kHighestNumber; ++id) {
        if (!assets->Exists(address(id))) continue;
        OutfitButton* icon = MakeIcon(*parent, id, category, folder, slot, false);
        if (!icon) continue;
        // Pieces are free by default; only those the handler lists can come out locked, as an
        // advert reward or with a price.
        icon->isUnlocked = true;
        if (outfitsHandler && outfitsHandler->IsIdInList(category, id)) {
            icon->isUnlocked = outfitsHandler->CheckIfOutfitIsUnlocked(category, id);
            icon->isADReward = outfitsHandler->CheckIfIsAdOutfit(id, category, isPet);
            const int price = outfitsHandler->CheckIfHasPrice(id, category, isPet);
            if (price > 0) icon->price = price;
        }
        icon->isNew = newOutfit && newOutfit->CheckIfIsNew(id, category, isPet);
        // The two rate-us outfits stay locked until the player has opened the store page.
        if (IsRateUsReward(category, id)) {
            // Comes after the handler's answer on purpose, since it replaces it: a rate-us outfit
            // follows the rating alone.
            icon->isUnlocked = rated;
            if (!rated && rateUsTag) app().Instantiate(*rateUsTag, &icon->object());
        }
        LoadIconPicture(*icon, iconFolder);
        if (Image* picture = IconPicture(icon->object())) picture->color = iconTint;
        icons.push_back(icon);
    }
    // Clothing icons are not switched on here, unlike those of the other lists; EnableSlowly does
    // that, in the order settled by this call.
    OrderNewAndEmptyIcons(icons);
}

// Recolours the open clothing list after a slot's colour has changed, so the icons need not be
// rebuilt. Icons numbered 0 keep their colour, as do those made for another slot.
void SetOutfit::MatchListedIconsTo(const Image* slot) {
    if (!slot || !iconsPlace) return;
    for (SceneObject* child : iconsPlace->children()) {
        auto* icon = child->GetComponent<OutfitButton>();
        if (!icon || icon->id == 0 || icon->pieceImage.get() != slot) continue;
        if (Image* picture = IconPicture(*child)) picture->color = slot->color;
    }
}

// New pieces go right after the first icon in rising number order; then every icon
// numbered 0 goes to the front.
void SetOutfit::OrderNewAndEmptyIcons(const std::vector<OutfitButton*>& icons) {
    if (iconsPlace) PushClosedIconsBack(*iconsPlace);
    // With icons 0, 1, 2, 3, 4, 5 where 3 and 5 are new, 3 moves to index 1 and 5 to index 2,
    // giving 0, 3, 5, 1, 2, 4. Counting up from 1 keeps the new ones in rising order.
    int position = 1;
    for (OutfitButton* icon : icons)
        if (icon->isNew) icon->object().SetSiblingIndex(position++);
    for (OutfitButton* icon : icons)
        if (icon->id == 0) icon->object().SetAsFirstSibling();
}

void SetOutfit::MakeDraggableIcons(const std::string& kind) {
    SceneObject* parent = draggablesIconsPlace.get();
    AssetCatalogue* assets = app().FindSystem<AssetCatalogue>();
    if (!parent || !assets) return;
    const std::string folder = DraggableFolder(kind);
    const std::string iconFolder = DraggableIconFolder(kind);
    NumberedAddress address(folder);
    // Starts at 1 and includes the upper limit, so a draggable numbered 0 would not be listed.
    for (int id = 1; id <= ammountOfTimesToInstantiate; ++id) {
        if (!assets->Exists(address(id))) continue;
        OutfitButton* icon = MakeIcon(*parent, id, kind, folder, nullptr, true);
        if (!icon) continue;
        icon->isSpeechBalloon = kind == "SpeechBalloon";
        // Without a handler there is nothing to ask about locks, so every draggable is free.
        if (outfitsHandler)
            ApplyLockState(*icon, outfitsHandler->CheckIfDragIsUnlocked(kind, id),
                           outfitsHandler->CheckIfIsAdDrag(id, kind), outfitsHandler->CheckIfHasPriceDrag(id, kind));
        else
            icon->isUnlocked = true;
        LoadIconPicture(*icon, iconFolder);
        // Must follow the lock state, because the badges are decided on activation.
        icon->object().SetActive(true);
        ChangeImageTransparency(IconPicture(icon->object()));
    }
}

void SetOutfit::MakeBackgroundIcons(Ref<Image> slot) {
    // The callback uses outfitsHandler unchecked; MakeSceneIcons calls it only when the handler is
    // set.
    MakeSceneIcons("Background", BackgroundFolder(), BackgroundIconFolder(), slot, [this](OutfitButton& icon) {
        ApplyLockState(icon, outfitsHandler->CheckIfBackgroundIsUnlocked(icon.id),
                       outfitsHandler->CheckIfIsADBackground(icon.id),
                       outfitsHandler->CheckIfHasPriceBackground(icon.id));
    });
}

void SetOutfit::MakeFrameIcons(Ref<Image> slot) {
    // Added before the frames so that it is the first of the new icons; this list is not sorted
    // afterwards.
    if (draggablesIconsPlace) MakeRemoveItemIcon(*draggablesIconsPlace, "Frames", slot);
    MakeSceneIcons("Frames", FramesFolder(), FramesIconFolder(), slot, [this](OutfitButton& icon) {
        icon.isADReward = outfitsHandler->CheckIfIsAdOutfit(icon.id, "Frames", isPet);
        // A frame is locked only while it is an advert reward that has not been unlocked. Prices
        // are not looked at for frames.
        icon.isUnlocked = !icon.isADReward || outfitsHandler->CheckIfOutfitIsUnlocked("Frames", icon.id);
    });
}

// Backgrounds and frames: numbers 0 to 999, each shown at once.
void SetOutfit::MakeSceneIcons(const std::string& type, const std::string& folder, const std::string& iconFolder,
                               Ref<Image> slot, const std::function<void(OutfitButton&)>& lockState) {
    SceneObject* parent = draggablesIconsPlace.get();
    AssetCatalogue* assets = app().FindSystem<AssetCatalogue>();
    if (!parent || !assets) return;
    NumberedAddress address(folder);
    for (int id = 0; id <= kHighestNumber; ++id) {
        if (!assets->Exists(address(id))) continue;
        // Without a handler the lock state cannot be decided, so no icon is made and a line is
        // logged for each number that exists.
        if (!outfitsHandler) {
            log().Info("Whaaaaaaaaaaaat?!");
            continue;
        }
        OutfitButton* icon = MakeIcon(*parent, id, type, folder, slot, false);
        if (!icon) continue;
        lockState(*icon);
        LoadIconPicture(*icon, iconFolder);
        icon->object().SetActive(true);
    }
}

// --- staged reveal -----------------------------------------------------------------------

// The first ten icons appear 0.1 s apart, the rest one a frame; an icon's badges are decided
// when it becomes active.
Task SetOutfit::EnableSlowly(Ref<SceneObject> list) {
    if (!list || list->childCount() == 0) co_return;
    list->child(0)->SetActive(true);
    // The list and its child count are read again on each pass, since either can change during the
    // waits.
    for (int position = 0; list && position < list->childCount(); ++position) {
        SceneObject* child = list->child(position);
        if (child->destroyRequested()) continue;
        child->SetActive(true);
        // A list of 40 takes about one second for positions 0 to 9 and then 30 frames. Draggables,
        // backgrounds and frames are already active by now, so this pass changes nothing for them.
        if (position < 10)
            co_await WaitRealSeconds(0.1);
        else
            co_await WaitNextFrame();
    }
}

}  // namespace tw
