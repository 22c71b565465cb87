#pragma once
// The preset store on "TamagoHandler": the saved dolls ("dollSP.save") and pets
// ("petSP.save"), their numbering, the list of cards, the switches into the save-character
// mode and the scene editor, and the scene object the player pressed last in the editor.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/runtime.h"
#include "studio/preset_look.h"
#include "studio/record_file.h"

namespace tw {

class SetOutfit;
class SetPresetOutfit;
class UIObjects;

struct onCharacterSaved {
    bool saved = false;
    bool isPet = false;
};

class SavePresets : public ComponentOf<SavePresets> {
public:
    static constexpr const char* kTypeName = "SavePresets";
    static constexpr const char* kDollFile = "dollSP.save";
    static constexpr const char* kPetFile = "petSP.save";
    static constexpr const char* kDollCounterKey = "presetRecentNumberDoll";
    static constexpr const char* kPetCounterKey = "presetRecentNumberPet";
    static constexpr const char* kPermanentChild = "Button";

    static void RegisterOperations(OperationRegistry& registry);
    void Fields(FieldVisitor& f) override;
    void LateUpdate() override;

    // --- the store ---------------------------------------------------------------------
    void AddPreset();
    void UpdatePreset(int ID);
    void DeletePreset(int ID);
    void InstantiateThePresets();
    // The outfit string of preset `ID` of that kind; "" when there is none.
    std::string ReturnOutfits(int ID, bool isPet);
    // Reads the shown character into the working copies; false when a slot's sprite is not
    // named by a number.
    bool GetOutfitIds();
    void CheckIfFileExists(bool isPet);
    void UpdateDefinitivePath(bool isPet);
    void UpdatePresetIDAmmount(int value);

    // --- the screen's modes ------------------------------------------------------------
    void ShowPresetScreen();
    void ShowPresetScreenInstantiate();
    void InstantiatePresetsButton();
    void ChangeCharacterToInstantiate(std::string character);
    void ChangeGirlOrBoy(std::string wichone);
    void HidePresetScreen();
    void HideDraggableScreen();
    void ClearDraggableIcons();

    // --- the scene editor's selection --------------------------------------------------
    void MoveUpObject();
    void MoveDownObject();
    void DeleteCurrentObject();
    // Makes `object` the selection (null: none).
    void SetCurrentClickedObject(SceneObject* object);

    // --- fields, in order --------------------------------------------------------------
    int HowManyPresetsHaveLocal = 0;
    Ref<SceneObject> defaultDecoration, presetAdjustments_UI, presetScreen;
    Ref<SceneObject> dollBodyController, petBodyController;
    Ref<SceneObject> presetIconTemplateDoll, presetIconTemplatePet;
    Ref<SceneObject> dollDragTemplate, petDragTemplate;
    Ref<SceneObject> localToInstantiate;
    Ref<SceneObject> newPreset;
    Ref<SetOutfit> setOutfit;
    Ref<SetPresetOutfit> setPresetOutfit;
    Ref<UIObjects> uIObjects;
    bool isPresetTime = false;
    Ref<SceneObject> currentClickedObject;
    float dollSizeOnCard = 0.27f;
    float petSizeOnCard = 0.8f;
    PresetLook dollLook;  // the working copies of BackHair ... Tail and the three colours
    PresetLook petLook;   // BabyBackHair ... BabyTail
    std::string LocalHairColor, LocalBackHairColor, LocalBrownColor;
    std::string definitivePath;
    Event<onCharacterSaved> onCharacterSavedEvent;

private:
    bool ShownIsPet() const;
    RecordFile FileOf(bool isPet) const;
    // The document of the kind's file; nullopt (with `error`) when it cannot be had.
    std::optional<Json> ReadFile(bool isPet, std::string& error);
    // The same, kept from the last read or write here while the file is as that left it, so a
    // save does not read and parse the whole collection again; null (with `error`) when it
    // cannot be had. Changes are written with Store.
    Json* Document(bool isPet, std::string& error);
    bool Store(bool isPet, std::string& error);
    // One more than the larger of the stored counter and the highest number in the file.
    int NextNumber(const Json& document, bool isPet) const;
    void MakeCard(const Json& record, bool isPet);
    // Whether the list shows the cards of `pet`'s kind, one fewer than the `stored` records.
    bool ListsAllBut(std::size_t stored, bool pet) const;
    void ClearCards();
    void PlayClick();
    void ShowSideMenu(bool shown);
    void ShowEmptyPictureParts();

    Ref<SceneObject> published_;  // the selection last copied to the shared one
    // Each kind's document as this component last read or wrote it, and the file's size and
    // time then: a file changed since is read again.
    struct KnownDocument {
        std::optional<Json> document;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written{};
    };
    KnownDocument known_[2];
    void Remember(bool isPet);
    void ShowCategoryBars(bool shown);
};

}  // namespace tw
