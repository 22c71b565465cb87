/*
 * Shows one saved character and applies it when tapped. Awake builds a doll and a pet outfit
 * string from the card's slots and colours, dresses the miniature and connects the buttons, so
 * those fields must be filled before it runs. A tap then either hands both strings to the dress-up
 * character or, while `isIntantiationTime` is set, puts a dressed copy into the scene.
 */
#include "studio/preset_card.h"

#include "dressup/set_outfit.h"
#include "gamefiles/scene_paths.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "shell/confirmation_window.h"
#include "shell/play_sound.h"
#include "studio/preset_information.h"
#include "studio/save_presets.h"
#include "studio/set_preset_outfit.h"
#include "studio/studio_objects.h"

namespace tw {

namespace {

// Every newly placed character starts at this same spot under its parent.
constexpr Vec3 kPlacedPosition{0, 0, 130};

// `look` is a copy, so the card's own slots stay as they are. The three colours come from the
// card's Local fields, which the doll and the pet share.
std::string OutfitOf(PresetLook look, const PresetCard& card) {
    look.hairColor = card.LocalHairColor;
    look.backHairColor = card.LocalBackHairColor;
    look.browColor = card.LocalBrownColor;
    return MakeOutfitString(look);
}

}  // namespace

void PresetCard::RegisterOperations(OperationRegistry& registry) {
    registry.Add("ChangeBabyBody", &PresetCard::ChangeBabyBody);
}

void PresetCard::Fields(FieldVisitor& f) {
    f("setOutfit", setOutfit);
    f("savePresets", savePresets);
    f("setPresetOutfit", setPresetOutfit);
    f("thisBody", thisBody);
    f("choosenBody", choosenBody);
    f("newInstantiation", newInstantiation);
    f("exclude", exclude);
    f("updatePreset", updatePreset);
    f("presetId", presetId);
    // The doll's slots go by their bare names and the pet's with a "Baby" prefix, such as "Tail"
    // and "BabyTail", the same names the preset records use.
    for (std::size_t i = 0; i < kClothingListOrder.size(); ++i) f(kClothingListOrder[i], dollLook.slots[i]);
    for (std::size_t i = 0; i < kClothingListOrder.size(); ++i)
        f(SlotMemberName(kClothingListOrder[i], true), petLook.slots[i]);
    f("LocalBrownColor", LocalBrownColor);
    f("LocalHairColor", LocalHairColor);
    f("LocalBackHairColor", LocalBackHairColor);
    f("dollBodyIds", dollBodyIds);
    f("petBodyIds", petBodyIds);
}

// Without a SetOutfit the card counts as a doll. Awake therefore has to look it up before dressing
// the miniature.
bool PresetCard::ShownIsPet() const { return setOutfit && setOutfit->isPet; }

void PresetCard::Awake() {
    dollBodyIds = OutfitOf(dollLook, *this);
    petBodyIds = OutfitOf(petLook, *this);
    if (SceneObject* handler = app().Find(ScenePaths::kTamagoHandler)) {
        setOutfit = handler->GetComponent<SetOutfit>();
        savePresets = handler->GetComponent<SavePresets>();
    }
    // A tap dresses what is under the canvas, while the miniature is dressed on the card's own
    // object.
    choosenBody = app().Find(ScenePaths::kCanvas);
    thisBody = &object();
    if (setPresetOutfit) setPresetOutfit->SetOutfits(&object(), dollBodyIds, petBodyIds, ShownIsPet());

    if (auto* own = GetComponent<Button>()) own->onClick.AddListener(*this, [this] { ChangeBabyBody(); });
    if (exclude)
        exclude->onClick.AddListener(*this, [this] {
            // The answer comes later, so the callback holds copies of the reference and the id
            // instead of using the card, which may be gone by then.
            AskFirst(app(), "deleteLook_TEXT", [presets = savePresets, id = presetId] {
                if (presets) presets->DeletePreset(id);
            });
        });
    if (updatePreset)
        updatePreset->onClick.AddListener(*this, [this] {
            if (savePresets) savePresets->UpdatePreset(presetId);
        });
    // The mode is read here once, for hiding the buttons, but again at each tap in ChangeBabyBody.
    if (setOutfit && setOutfit->isIntantiationTime) {
        if (exclude) exclude->object().SetActive(false);
        if (updatePreset) updatePreset->object().SetActive(false);
    }
}

void PresetCard::ChangeBabyBody() {
    PlaySoundAt(app(), ScenePaths::kClickSoundPath);
    const bool pet = ShownIsPet();
    if (setOutfit && setOutfit->isIntantiationTime) {
        PlaceInScene(pet);
        return;
    }
    if (setPresetOutfit) setPresetOutfit->SetOutfits(choosenBody.get(), dollBodyIds, petBodyIds, pet);
}

void PresetCard::PlaceInScene(bool pet) {
    SceneObject* parent = app().Find(ScenePaths::kSpawnCopiesPath);
    // Everything needed is checked before Instantiate, so a missing piece leaves no half-built
    // character in the scene.
    if (!savePresets || !parent) return;
    const Ref<SceneObject>& dragTemplate = pet ? savePresets->petDragTemplate : savePresets->dollDragTemplate;
    const Ref<SceneObject>& body = pet ? savePresets->petBodyController : savePresets->dollBodyController;
    if (!dragTemplate || !body) return;
    SceneObject& placed = app().Instantiate(*dragTemplate, parent);
    newInstantiation = &placed;
    SceneObject& copy = CopyBody(*body, placed);
    // Clears the turn, scale and offset of the copied body, so that the character's place and size
    // come from `placed` alone.
    copy.transform.localEulerAngles = {0, 0, 0};
    copy.transform.localScale = {1, 1, 1};
    SetLocalPosition(copy, {0, 0, 0});
    SetLocalPosition(placed, kPlacedPosition);
    // A template without this component is still placed and dressed, but the copy then carries no
    // preset id.
    if (auto* info = placed.GetComponent<PresetInformation>()) {
        info->presetID = presetId;
        info->presetType = pet ? "pet" : "doll";
    }
    placed.SetActive(true);
    if (setPresetOutfit) setPresetOutfit->SetOutfits(&placed, dollBodyIds, petBodyIds, pet);
}

}  // namespace tw
