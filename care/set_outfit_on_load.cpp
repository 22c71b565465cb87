/*
 * Puts sprites on the baby's outfit images and tints its hair and brows. The loading methods turn
 * a slot and a name into an asset address and hand it to LoadTask, which waits for the sprite and
 * then either swaps it at once or goes through ChangeImageTransparency. The latter ends by tinting
 * again from the shared care state, since a swap resets the image to white.
 */
#include "care/set_outfit_on_load.h"

#include "carestate/care_state.h"
#include "dressup/html_color.h"
#include "platform/assets/asset_catalogue.h"
#include "platform/ui/image.h"

namespace tw {

namespace {

bool IsFaceSlot(CareSlot slot) { return slot == CareSlot::Mouth || slot == CareSlot::Eyes || slot == CareSlot::Brows; }

// The stored colour has no leading "#": "ff8800" is parsed as "#ff8800". An empty or unreadable
// colour leaves the image as it is.
void Tint(const Ref<Image>& image, const std::string& hex) {
    if (!image || hex.empty()) return;
    if (auto colour = ParseHtmlColor("#" + hex)) image->color = *colour;
}

}  // namespace

void SetOutfitOnLoad::RegisterOperations(OperationRegistry& r) {
    r.Add("LoadSlot", &SetOutfitOnLoad::LoadSlot);
    r.Add("LoadFaceNow", &SetOutfitOnLoad::LoadFaceNow);
    // The cast picks the overload without arguments; the name alone would be ambiguous.
    r.Add("SetHairColors", static_cast<void (SetOutfitOnLoad::*)()>(&SetOutfitOnLoad::SetHairColors));
}

void SetOutfitOnLoad::Fields(FieldVisitor& f) {
    // The position in `images` is the slot's number, so both must keep the same order.
    for (int i = 0; i < kCareSlotCount; ++i)
        f(CareSlotImageName(static_cast<CareSlot>(i)), images[static_cast<std::size_t>(i)]);
}

TaskHandle SetOutfitOnLoad::Load(CareSlot slot, std::string n) { return Load(slot, std::move(n), ImageOf(slot)); }

TaskHandle SetOutfitOnLoad::Load(CareSlot slot, std::string n, Ref<Image> image) {
    auto address = CareSlotAddress(slot, n);
    // Without an address no task starts and the caller gets an empty handle.
    if (!address) return {};
    return StartTask(LoadTask(std::move(*address), image, true, 0));
}

// For the mouth, eyes and brows only; another slot gets an empty handle. The sprite appears
// without the transparent pause.
TaskHandle SetOutfitOnLoad::LoadNow(CareSlot slot, std::string n, float seconds) {
    auto address = IsFaceSlot(slot) ? CareSlotAddress(slot, n) : std::nullopt;
    if (!address) return {};
    return StartTask(LoadTask(std::move(*address), ImageOf(slot), false, seconds));
}

TaskHandle SetOutfitOnLoad::LoadImage(std::string n, Ref<Image> image, std::string folder) {
    return StartTask(LoadTask(folder + n + ".png", image, true, 0));
}

void SetOutfitOnLoad::LoadSlot(std::string slot, std::string n) {
    if (auto which = CareSlotNamed(slot))
        Load(*which, std::move(n));
    else
        log().Warning("The baby has no slot \"" + slot + "\"");
}

void SetOutfitOnLoad::LoadFaceNow(std::string slot, std::string n) {
    if (auto which = CareSlotNamed(slot)) LoadNow(*which, std::move(n), 0);
}

Task SetOutfitOnLoad::LoadTask(std::string address, Ref<Image> image, bool fade, float seconds) {
    AssetCatalogue* assets = app().FindSystem<AssetCatalogue>();
    if (!assets) co_return;
    SpriteLoad load = assets->LoadSprite(address);
    co_await WaitFor(load);
    // The image is tested after the wait, because it may have gone while the sprite was loading. A
    // failed load leaves the old picture in place.
    if (load.Succeeded() && image) {
        if (fade) {
            // Only starts the fade, so the handle of a fading load finishes before the new sprite
            // is visible.
            ChangeImageTransparency(image, load.result());
        } else {
            image->sprite = load.result();
            image->color = Color{1, 1, 1, 1};
            // Keeps the task, and so its handle, running while the face is held for that time.
            if (seconds > 0) co_await WaitRealSeconds(seconds);
        }
    }
}

// The image turns transparent at once and returns in full after `kFadeSeconds`, with no steps
// between; the old sprite is replaced while it cannot be seen.
void SetOutfitOnLoad::ChangeImageTransparency(Ref<Image> image, SpritePtr sprite) {
    image->color = Color{1, 1, 1, 0};
    struct Fade {
        // A static function rather than a capturing lambda: a coroutine keeps its parameters
        // across the wait, but not the captures of a lambda that has already gone.
        static Task Run(SetOutfitOnLoad* self, Ref<Image> image, SpritePtr sprite) {
            co_await WaitRealSeconds(kFadeSeconds);
            if (!image) co_return;
            image->color = Color{1, 1, 1, 1};
            image->sprite = std::move(sprite);
            self->SetHairColors();
        }
    };
    StartTask(Fade::Run(this, image, std::move(sprite)));
}

void SetOutfitOnLoad::SetHairColors() {
    const CareState& shared = CareStateOf(app());
    Tint(ImageOf(CareSlot::Brows), shared.BrownColor);
    for (CareSlot slot : {CareSlot::Hair, CareSlot::HairBack, CareSlot::HairDeco})
        Tint(ImageOf(slot), shared.HairColor);
}

TaskHandle SetOutfitOnLoad::SetHairColors(Ref<Image> hair, Ref<Image> hairBack, Ref<Image> hairDeco, Ref<Image> brows,
                                          std::string hairColor, std::string browColor) {
    return StartTask(ColourLater(hair, hairBack, hairDeco, brows, std::move(hairColor), std::move(browColor)));
}

// Works on the images and colours it is given, not on the baby's slots or the shared state. They
// are taken by value so that they outlast the two-second wait.
Task SetOutfitOnLoad::ColourLater(Ref<Image> hair, Ref<Image> hairBack, Ref<Image> hairDeco, Ref<Image> brows,
                                  std::string hairColor, std::string browColor) {
    co_await WaitRealSeconds(2.0);
    Tint(brows, browColor);
    for (const Ref<Image>* image : {&hair, &hairBack, &hairDeco}) Tint(*image, hairColor);
}

}  // namespace tw
