/*
 * Dresses one body from an outfit string. SetOutfits stores the target and its kind in `wichBody`
 * and `isPetLocally`, which GetTransformImage and GetDefaultOutfitPath then read, so both answer
 * for the latest call. The slot pictures are loaded first, then the hair and brow colours are
 * applied.
 */
#include "studio/set_preset_outfit.h"

#include <array>

#include "dressup/html_color.h"
#include "dressup/set_outfit.h"
#include "platform/ui/image.h"
#include "studio/preset_look.h"

namespace tw {

namespace {

struct SlotPath {
    const char* category;
    const char* path;  // inside the body
};

// In drawing order; the paths are the same in the doll's and the pet's body.
constexpr std::array<SlotPath, 20> kSlotPaths{{
    {"BackHair", "BackHair"},
    {"Blush", "Body/Head/Blush"},
    {"Body", "Body"},
    {"Coat", "Shirt/Coat"},
    {"Eyes", "Body/Head/Eyes"},
    {"Eyebrows", "Body/Head/Eyebrows"},
    {"FaceProp", "Body/Head/FaceProp"},
    {"FullOutfit", "FullOutfit"},
    {"Glasses", "Hair/Glasses"},
    {"Hair", "Hair"},
    {"Head", "Body/Head"},
    {"Mouth", "Body/Head/Mouth"},
    {"Neck", "Neck"},
    {"Outfit", "Outfit"},
    {"Pants", "Socks/Pants"},
    {"PropHair", "Hair/PropHair"},
    {"Shirt", "Shirt"},
    {"Shoes", "Socks/Shoes"},
    {"Socks", "Socks"},
    {"Tail", "Tail"},
}};

// Gives "" for a category that is not in the table.
const char* PathOf(std::string_view category) {
    for (const SlotPath& slot : kSlotPaths)
        if (slot.category == category) return slot.path;
    return "";
}

}  // namespace

void SetPresetOutfit::Fields(FieldVisitor& f) {
    TW_FIELDS(f, setOutfit, wichBody, isPetLocally);
}

// The "(Clone)" name, which CopyBody gives its copies, is tried before the plain one. A missing
// body, slot or Image gives null.
Image* SetPresetOutfit::GetTransformImage(const std::string& piece) const {
    if (!wichBody) return nullptr;
    const std::string body = isPetLocally ? kPetBody : kDollBody;
    SceneObject* found = wichBody->Find(body + "(Clone)");
    if (!found) found = wichBody->Find(body);
    SceneObject* slot = found ? found->Find(piece) : nullptr;
    return slot ? slot->GetComponent<Image>() : nullptr;
}

std::string SetPresetOutfit::GetDefaultOutfitPath(const std::string& piece) const {
    return std::string(SetOutfit::defaultPath) + std::string(isPetLocally ? SetOutfit::petPath : SetOutfit::dollPath) +
           piece;
}

void SetPresetOutfit::SetOutfits(SceneObject* wichBodyLocal, const std::string& dollBodyIds,
                                 const std::string& petBodyIds, bool isPet) {
    wichBody = wichBodyLocal;
    isPetLocally = isPet;
    const std::optional<PresetLook> look = ParseOutfitString(isPet ? petBodyIds : dollBodyIds);
    // Looking up the Body slot proves that a body is there before any picture is changed. The
    // target and kind set above stay changed even when this returns.
    if (!look || !setOutfit || !GetTransformImage(PathOf("Body"))) {
        if (!isPet) log().Warning("Not found");
        return;
    }
    for (const SlotPath& slot : kSlotPaths) {
        Image* image = GetTransformImage(slot.path);
        if (!image) {
            if (!isPet) log().Warning("Not found");
            // A missing slot ends the drawing here: earlier slots already have their new pictures,
            // while later ones and the colours stay as they were.
            return;
        }
        // The folder is built from the category, not the slot's path: Glasses sits at
        // "Hair/Glasses" in the body but loads from a folder ending in "Glasses/".
        setOutfit->LoadImage(look->Slot(slot.category), image, GetDefaultOutfitPath(std::string(slot.category) + "/"));
    }
    setOutfit->SetHairColors(GetTransformImage(PathOf("Hair")), GetTransformImage(PathOf("BackHair")), look->hairColor,
                             look->backHairColor);
    // An unreadable brow colour leaves the brows' present colour.
    if (const auto brow = ParseHtmlColor("#" + look->browColor))
        if (Image* eyebrows = GetTransformImage(PathOf("Eyebrows"))) {
            eyebrows->color = *brow;
            setOutfit->MatchListedIconsTo(eyebrows);
        }
}

}  // namespace tw
