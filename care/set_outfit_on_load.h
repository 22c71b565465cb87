#pragma once
// The care baby's renderer: one image element per slot, each showing one numbered picture
// loaded from the asset catalogue. Clothes fade in; the face pictures of the needs, blinks and
// feeding can be set at once.
#include <array>
#include <string>

#include "care/care_slots.h"
#include "platform/core/runtime.h"
#include "platform/render/sprite.h"

namespace tw {

class Image;

class SetOutfitOnLoad : public ComponentOf<SetOutfitOnLoad> {
public:
    static constexpr const char* kTypeName = "SetOutfitOnLoad";
    static constexpr double kFadeSeconds = 0.5;
    static void RegisterOperations(OperationRegistry& r);
    void Fields(FieldVisitor& f) override;

    // The three forms of every slot loader: with the fade into the slot's own element, with
    // the fade into the given one, and (mouth, eyes and brows) at once, then a real-time wait.
    TaskHandle Load(CareSlot slot, std::string n);
    TaskHandle Load(CareSlot slot, std::string n, Ref<Image> image);
    TaskHandle LoadNow(CareSlot slot, std::string n, float seconds);
    TaskHandle LoadImage(std::string n, Ref<Image> image, std::string folder);

    TaskHandle LoadBackAccImage(std::string n) { return Load(CareSlot::BackAcc, std::move(n)); }
    TaskHandle LoadBackgroundImage(std::string n) { return Load(CareSlot::Background, std::move(n)); }
    TaskHandle LoadBodyImage(std::string n) { return Load(CareSlot::Body, std::move(n)); }
    TaskHandle LoadBrownImage(std::string n) { return Load(CareSlot::Brows, std::move(n)); }
    TaskHandle LoadBrownImage(std::string n, float seconds) { return LoadNow(CareSlot::Brows, std::move(n), seconds); }
    TaskHandle LoadCoatImage(std::string n) { return Load(CareSlot::Coat, std::move(n)); }
    TaskHandle LoadDecoImage(std::string n, Ref<Image> image) { return Load(CareSlot::Deco, std::move(n), image); }
    TaskHandle LoadEarsImage(std::string n) { return Load(CareSlot::Ears, std::move(n)); }
    TaskHandle LoadEyesImage(std::string n) { return Load(CareSlot::Eyes, std::move(n)); }
    TaskHandle LoadEyesImage(std::string n, float seconds) { return LoadNow(CareSlot::Eyes, std::move(n), seconds); }
    TaskHandle LoadFaceImage(std::string n) { return Load(CareSlot::Face, std::move(n)); }
    TaskHandle LoadGlassesImage(std::string n) { return Load(CareSlot::Glasses, std::move(n)); }
    TaskHandle LoadHairImage(std::string n) { return Load(CareSlot::Hair, std::move(n)); }
    TaskHandle LoadHairBackImage(std::string n) { return Load(CareSlot::HairBack, std::move(n)); }
    TaskHandle LoadHairDecoImage(std::string n) { return Load(CareSlot::HairDeco, std::move(n)); }
    TaskHandle LoadHatImage(std::string n) { return Load(CareSlot::Hat, std::move(n)); }
    TaskHandle LoadJumpsuitImage(std::string n) { return Load(CareSlot::Jumpsuit, std::move(n)); }
    TaskHandle LoadMakeupImage(std::string n) { return Load(CareSlot::Makeup, std::move(n)); }
    TaskHandle LoadMouthImage(std::string n) { return Load(CareSlot::Mouth, std::move(n)); }
    TaskHandle LoadMouthImage(std::string n, float seconds) { return LoadNow(CareSlot::Mouth, std::move(n), seconds); }
    TaskHandle LoadOutfitImage(std::string n) { return Load(CareSlot::Outfit, std::move(n)); }
    TaskHandle LoadPajamasImage(std::string n) { return Load(CareSlot::Pajamas, std::move(n)); }
    TaskHandle LoadPantsImage(std::string n) { return Load(CareSlot::Pants, std::move(n)); }
    TaskHandle LoadScarfImage(std::string n) { return Load(CareSlot::Scarf, std::move(n)); }
    TaskHandle LoadShirtImage(std::string n) { return Load(CareSlot::Shirt, std::move(n)); }
    TaskHandle LoadShoesImage(std::string n) { return Load(CareSlot::Shoes, std::move(n)); }
    TaskHandle LoadSkirtImage(std::string n) { return Load(CareSlot::Skirt, std::move(n)); }

    // For buttons and the driver: a slot by name ("Hat") with the fade, or the face at once.
    void LoadSlot(std::string slot, std::string n);
    void LoadFaceNow(std::string slot, std::string n);

    // Colours the hair and brows from the baby's colour texts; an empty or unreadable text
    // leaves the element white (the care pictures are drawn in colour).
    void SetHairColors();
    TaskHandle SetHairColors(Ref<Image> hair, Ref<Image> hairBack, Ref<Image> hairDeco, Ref<Image> brows,
                             std::string hairColor, std::string browColor);

    Ref<Image>& ImageOf(CareSlot slot) { return images[static_cast<std::size_t>(slot)]; }

    std::array<Ref<Image>, kCareSlotCount> images;  // by CareSlot; "HatImage" and so on

private:
    Task LoadTask(std::string address, Ref<Image> image, bool fade, float seconds);
    Task ColourLater(Ref<Image> hair, Ref<Image> hairBack, Ref<Image> hairDeco, Ref<Image> brows, std::string hairColor,
                     std::string browColor);
    void ChangeImageTransparency(Ref<Image> image, SpritePtr sprite);
};

}  // namespace tw
