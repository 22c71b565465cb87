/*
 * Keeps the saved dolls and pets in two JSON files, numbers new ones and lists the shown kind as
 * cards. A change runs through the same steps: Document hands out the cached or freshly read file,
 * GetOutfitIds copies the worn pieces and tints into dollLook and petLook, the record list is
 * edited in place, and Store writes it and renews the cache. The cards are brought up to date only
 * after Store succeeds. Document also loads the kind's counter into HowManyPresetsHaveLocal, so it
 * has to run before NextNumber.
 */
#include "studio/save_presets.h"

#include <algorithm>

#include "dressup/html_color.h"
#include "dressup/set_draggable_color.h"
#include "dressup/set_outfit.h"
#include "gamefiles/scene_paths.h"
#include "platform/core/application.h"
#include "platform/ui/image.h"
#include "shell/play_sound.h"
#include "shell/ui_objects.h"
#include "studio/number_text.h"
#include "studio/preset_card.h"
#include "studio/set_preset_outfit.h"
#include "studio/studio_objects.h"

namespace tw {

namespace {

constexpr const char* kClickSound = ScenePaths::kClickSoundPath;
constexpr Vec3 kCardPosition{0, 0, 100};
constexpr Vec3 kDollOnCard{0, 91, 100}, kPetOnCard{0, 100, 100};

// A record whose id is missing or is not a JSON integer gives nullopt, which equals no id, so it
// is passed over rather than matched.
bool SameId(const Json& record, int id) { return WholeNumberMember(record, "presetId") == id; }

// A slot's piece number, read back from the name of the sprite it shows.
std::optional<int> PieceNumber(const Image* slot) {
    if (!slot || !slot->sprite) return 0;  // never drawn: nothing shows
    return ParseWholeNumber(slot->sprite->name);
}

}  // namespace

void SavePresets::RegisterOperations(OperationRegistry& registry) {
    registry.Add("AddPreset", &SavePresets::AddPreset);
    registry.Add("UpdatePreset", &SavePresets::UpdatePreset);
    registry.Add("DeletePreset", &SavePresets::DeletePreset);
    registry.Add("InstantiateThePresets", &SavePresets::InstantiateThePresets);
    registry.Add("ReturnOutfits", &SavePresets::ReturnOutfits);
    registry.Add("GetOutfitIds", &SavePresets::GetOutfitIds);
    registry.Add("CheckIfFileExists", &SavePresets::CheckIfFileExists);
    registry.Add("UpdateDefinitivePath", &SavePresets::UpdateDefinitivePath);
    registry.Add("UpdatePresetIDAmmount", &SavePresets::UpdatePresetIDAmmount);
    registry.Add("ShowPresetScreen", &SavePresets::ShowPresetScreen);
    registry.Add("ShowPresetScreenInstantiate", &SavePresets::ShowPresetScreenInstantiate);
    registry.Add("InstantiatePresetsButton", &SavePresets::InstantiatePresetsButton);
    registry.Add("ChangeCharacterToInstantiate", &SavePresets::ChangeCharacterToInstantiate);
    registry.Add("ChangeGirlOrBoy", &SavePresets::ChangeGirlOrBoy);
    registry.Add("HidePresetScreen", &SavePresets::HidePresetScreen);
    registry.Add("HideDraggableScreen", &SavePresets::HideDraggableScreen);
    registry.Add("ClearDraggableIcons", &SavePresets::ClearDraggableIcons);
    registry.Add("MoveUpObject", &SavePresets::MoveUpObject);
    registry.Add("MoveDownObject", &SavePresets::MoveDownObject);
    registry.Add("DeleteCurrentObject", &SavePresets::DeleteCurrentObject);
}

void SavePresets::Fields(FieldVisitor& f) {
    f("HowManyPresetsHaveLocal", HowManyPresetsHaveLocal);
    f("defaultDecoration", defaultDecoration);
    f("presetAdjustments_UI", presetAdjustments_UI);
    f("presetScreen", presetScreen);
    f("dollBodyController", dollBodyController);
    f("petBodyController", petBodyController);
    f("presetIconTemplateDoll", presetIconTemplateDoll);
    f("presetIconTemplatePet", presetIconTemplatePet);
    f("dollDragTemplate", dollDragTemplate);
    f("petDragTemplate", petDragTemplate);
    f("localToInstantiate", localToInstantiate);
    f("newPreset", newPreset);
    f("setOutfit", setOutfit);
    f("setPresetOutfit", setPresetOutfit);
    f("uIObjects", uIObjects);
    f("isPresetTime", isPresetTime);
    f("currentClickedObject", currentClickedObject);
    // Shows the shared selection itself, which can differ from currentClickedObject until
    // LateUpdate has published a change.
    f.Computed("currentClickedObjectStatic",
               [this] { return InspectRef(app().State<CurrentClickedObject>().currentClickedObjectStatic); });
    f("dollSizeOnCard", dollSizeOnCard);
    f("petSizeOnCard", petSizeOnCard);
    // The slot fields are named from the category list, so their order and names follow
    // kClothingListOrder: index 0 is "BackHair" in the doll's look and "BabyBackHair" in the
    // pet's.
    for (std::size_t i = 0; i < kClothingListOrder.size(); ++i) f(kClothingListOrder[i], dollLook.slots[i]);
    for (std::size_t i = 0; i < kClothingListOrder.size(); ++i)
        f(SlotMemberName(kClothingListOrder[i], true), petLook.slots[i]);
    f("LocalHairColor", LocalHairColor);
    f("LocalBackHairColor", LocalBackHairColor);
    f("LocalBrownColor", LocalBrownColor);
    f("definitivePath", definitivePath);
    f.Hidden(published_);
}

// Published after the frame's updates; only a change is written, so whatever else set the
// shared selection keeps it until the editor's selection moves.
void SavePresets::LateUpdate() {
    if (currentClickedObject.get() == published_.get()) return;
    published_ = currentClickedObject;
    app().State<CurrentClickedObject>().currentClickedObjectStatic = currentClickedObject;
}

// Without an outfit component the answer is false, so the store then works on the doll file and
// the doll counter.
bool SavePresets::ShownIsPet() const { return setOutfit && setOutfit->isPet; }

// --- files and numbers -------------------------------------------------------------------

RecordFile SavePresets::FileOf(bool isPet) const {
    return RecordFile(app().options().paths.persistentData / "SaveGame" / (isPet ? kPetFile : kDollFile), "presets");
}

// Points definitivePath and HowManyPresetsHaveLocal at the given kind. Both are shared by the two
// kinds and hold whichever was asked for last; ReturnOutfits can therefore leave them on a kind
// that is not the one shown.
void SavePresets::UpdateDefinitivePath(bool isPet) {
    definitivePath = FileOf(isPet).path().string();
    const char* key = isPet ? kPetCounterKey : kDollCounterKey;
    Preferences& prefs = app().prefs();
    if (!prefs.HasKey(key)) prefs.SetInt(key, 0);
    HowManyPresetsHaveLocal = prefs.GetInt(key, 0);
}

void SavePresets::CheckIfFileExists(bool isPet) {
    UpdateDefinitivePath(isPet);
    FileOf(isPet).Ensure(log());
}

// Writes under the key of the kind shown now, not the one definitivePath points at. AddPreset
// takes its kind from the same test, so its number lands on the matching counter.
void SavePresets::UpdatePresetIDAmmount(int value) {
    HowManyPresetsHaveLocal = value;
    app().prefs().SetInt(ShownIsPet() ? kPetCounterKey : kDollCounterKey, value);
}

std::optional<Json> SavePresets::ReadFile(bool isPet, std::string& error) {
    CheckIfFileExists(isPet);
    return FileOf(isPet).Read(log(), error);
}

// Notes the file's size and time so that Document can tell whether it has changed since. If either
// cannot be read there is nothing to compare with later, so the cached document is dropped and the
// next call reads the file.
void SavePresets::Remember(bool isPet) {
    KnownDocument& known = known_[isPet ? 1 : 0];
    const std::filesystem::path path = FileOf(isPet).path();
    std::error_code failed;
    known.size = std::filesystem::file_size(path, failed);
    if (!failed) known.written = std::filesystem::last_write_time(path, failed);
    if (failed) known.document.reset();
}

// Gives a pointer into the cache, so callers edit the cached document itself. The pointer and any
// reference into its records last only until the document is dropped or read again, by a later
// Document call or by Store.
Json* SavePresets::Document(bool isPet, std::string& error) {
    KnownDocument& known = known_[isPet ? 1 : 0];
    if (known.document) {
        const std::filesystem::path path = FileOf(isPet).path();
        std::error_code failed;
        const std::uintmax_t size = std::filesystem::file_size(path, failed);
        const auto written =
            failed ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(path, failed);
        if (!failed && size == known.size && written == known.written) {
            // ReadFile does this on the slow path; the cached path has to do it as well, or
            // HowManyPresetsHaveLocal could still be the other kind's counter.
            UpdateDefinitivePath(isPet);
            return &*known.document;
        }
    }
    known.document = ReadFile(isPet, error);
    if (known.document) Remember(isPet);
    // Tested again because Remember may just have dropped the document.
    return known.document ? &*known.document : nullptr;
}

bool SavePresets::Store(bool isPet, std::string& error) {
    KnownDocument& known = known_[isPet ? 1 : 0];
    // Callers have already edited the cached document, so after a failed write it is ahead of the
    // disk. Keeping it would show the unsaved change as stored and write it out with the next
    // save.
    if (!known.document || !FileOf(isPet).Write(*known.document, error)) {
        known.document.reset();  // the file is read again next time
        return false;
    }
    Remember(isPet);
    return true;
}

int SavePresets::NextNumber(const Json& document, bool isPet) const {
    // The counter keeps the numbers of deleted presets from being reused, and the file covers a
    // counter that lags behind. With counter 7 and highest record 5 the next is 8; with counter 0
    // and highest record 12 it is 13. The result is at least 1, as the highest number is never
    // below 0.
    return std::max(HowManyPresetsHaveLocal, FileOf(isPet).HighestNumber(document, "presetId")) + 1;
}

// Reads the slots of both kinds, whichever is shown, and stops at the first sprite whose name is
// not a number. Slots read before that keep their new values, so callers must not save the looks
// after a false.
bool SavePresets::GetOutfitIds() {
    if (!setOutfit) return false;
    for (bool pet : {false, true}) {
        PresetLook& look = pet ? petLook : dollLook;
        for (std::size_t i = 0; i < kClothingListOrder.size(); ++i) {
            const auto number = PieceNumber(setOutfit->Slot(kClothingListOrder[i], pet));
            if (!number) {
                log().Warning("The piece in " + SlotMemberName(kClothingListOrder[i], pet) +
                              " is not named by its number");
                return false;
            }
            look.slots[i] = *number;
        }
    }
    const bool pet = ShownIsPet();
    // Tints come from the shown kind's images alone and are then given to both looks. A slot
    // without an image counts as white.
    auto tint = [&](const char* slot) {
        const Image* image = setOutfit->Slot(slot, pet);
        return ColorToStoredText(image ? image->color : Color::White());
    };
    LocalHairColor = tint("Hair");
    LocalBackHairColor = tint("BackHair");
    LocalBrownColor = tint("Eyebrows");
    for (PresetLook* look : {&dollLook, &petLook}) {
        look->hairColor = LocalHairColor;
        look->backHairColor = LocalBackHairColor;
        look->browColor = LocalBrownColor;
    }
    return true;
}

// --- the store ---------------------------------------------------------------------------

void SavePresets::AddPreset() {
    const bool pet = ShownIsPet();
    std::string error;
    Json* document = Document(pet, error);
    if (!document) {
        log().Warning("Erro ao adicionar : " + error);
        return;
    }
    if (!GetOutfitIds()) {
        log().Warning("Erro ao adicionar : a piece is not named by its number");
        return;
    }
    const int number = NextNumber(*document, pet);
    // The reference points into the cached document, not into the temporary RecordFile, so it
    // outlives this statement.
    Json& records = FileOf(pet).Records(*document);
    records.push_back(MakePresetRecord(number, pet ? petLook : dollLook, pet));
    // Copied, together with the count, before Store: Store may drop the cached document, and a
    // listener of the event below may cause it to be read again, either of which would leave a
    // reference dangling.
    const Json record = records.back();
    const std::size_t stored = records.size();
    if (!Store(pet, error)) {
        log().Warning("Erro ao adicionar : " + error);
        return;
    }
    // The counter moves only once the record is on disk, so a failed save uses up no number.
    UpdatePresetIDAmmount(number);
    if (onCharacterSavedEvent.HasListeners()) onCharacterSavedEvent.Raise(this, {true, pet});
    // The list gains the one card, unless it does not show this kind's collection as it was.
    if (ListsAllBut(stored, pet))
        MakeCard(record, pet);
    else
        InstantiateThePresets();
}

// Decides whether AddPreset can append one card instead of rebuilding the list. With 5 records
// stored after the save, 4 cards of this kind give true; 3 cards, or one card named after another
// template, give false and a full rebuild.
bool SavePresets::ListsAllBut(std::size_t stored, bool pet) const {
    const Ref<SceneObject>& cardTemplate = pet ? presetIconTemplatePet : presetIconTemplateDoll;
    if (!localToInstantiate || !cardTemplate) return false;
    std::size_t cards = 0;
    for (const SceneObject* child : localToInstantiate->children()) {
        // Cards already handed to Destroy can still be among the children and must not be counted;
        // the permanent button is no card.
        if (child->destroyRequested() || child->name() == kPermanentChild) continue;
        if (child->name() != cardTemplate->name()) return false;
        ++cards;
    }
    return cards + 1 == stored;
}

void SavePresets::UpdatePreset(int ID) {
    PlayClick();
    const bool pet = ShownIsPet();
    std::string error;
    Json* document = Document(pet, error);
    // Document leaves `error` empty when it succeeds, so a text set here is what tells the test
    // below that the pieces could not be read.
    if (document && !GetOutfitIds()) error = "a piece is not named by its number";
    if (!document || !error.empty()) {
        log().Warning("Erro de Atualização : " + error);
        return;
    }
    // The look is replaced inside the record, so its id and its place in the list stay. An ID that
    // matches nothing changes no record, yet the file is still written and the cards rebuilt.
    for (Json& record : FileOf(pet).Records(*document))
        if (SameId(record, ID)) UpdatePresetRecord(record, pet ? petLook : dollLook, pet);
    if (!Store(pet, error)) {
        log().Warning("Erro de Atualização : " + error);
        return;
    }
    InstantiateThePresets();
}

void SavePresets::DeletePreset(int ID) {
    PlayClick();
    const bool pet = ShownIsPet();
    std::string error;
    Json* document = Document(pet, error);
    if (!document) {
        log().Warning("Could not delete preset " + std::to_string(ID) + ": " + error);
        return;
    }
    Json& records = FileOf(pet).Records(*document);
    // Removes the first match only. An unknown ID is no error: the list is stored as it was and
    // the cards are rebuilt.
    const auto found = std::find_if(records.begin(), records.end(), [&](const Json& r) { return SameId(r, ID); });
    if (found != records.end()) records.erase(found);
    if (!Store(pet, error)) {
        log().Warning("Could not delete preset " + std::to_string(ID) + ": " + error);
        return;
    }
    InstantiateThePresets();
}

std::string SavePresets::ReturnOutfits(int ID, bool isPet) {
    std::string error;
    const Json* document = Document(isPet, error);
    if (!document) {
        log().Warning("Erro de busca : " + error);
        return "";
    }
    // Looks the list up with at, since the document is const here and must not gain members.
    for (const Json& record : document->at(FileOf(isPet).member()))
        if (SameId(record, ID)) return OutfitStringOfRecord(record, isPet);
    return "";
}

// --- the cards ---------------------------------------------------------------------------

void SavePresets::ClearCards() {
    if (!localToInstantiate) return;
    for (SceneObject* child : localToInstantiate->children())
        if (child->name() != kPermanentChild) app().Destroy(child);
}

void SavePresets::InstantiateThePresets() {
    const bool pet = ShownIsPet();
    std::string error;
    const Json* document = Document(pet, error);
    // Old cards go even when the document could not be had, so a failed read shows an empty list
    // rather than outdated cards.
    ClearCards();
    if (!document) {
        log().Warning("Could not list the presets: " + error);
        return;
    }
    for (const Json& record : document->at(FileOf(pet).member()))
        if (record.is_object()) MakeCard(record, pet);
}

// Builds a card from its template, with a scaled-down copy of the body on it, and fills its
// PresetCard from the record. Does nothing if the template, the list or the body is not set.
void SavePresets::MakeCard(const Json& record, bool pet) {
    const Ref<SceneObject>& cardTemplate = pet ? presetIconTemplatePet : presetIconTemplateDoll;
    const Ref<SceneObject>& body = pet ? petBodyController : dollBodyController;
    if (!cardTemplate || !localToInstantiate || !body) return;
    SceneObject& card = app().Instantiate(*cardTemplate, localToInstantiate.get());
    card.transform.localPosition = kCardPosition;
    card.transform.localEulerAngles = {0, 0, 0};
    newPreset = &card;

    SceneObject& miniature = CopyBody(*body, card);
    SetLocalPosition(miniature, pet ? kPetOnCard : kDollOnCard);
    const float size = pet ? petSizeOnCard : dollSizeOnCard;
    miniature.transform.localScale = {size, size, size};
    miniature.SetSiblingIndex(1);

    auto* presetCard = card.GetComponent<PresetCard>();
    if (presetCard) {
        presetCard->setPresetOutfit = setPresetOutfit;
        // 0 stands for a record without a usable id; NextNumber starts at 1, so no newly saved
        // preset has it.
        presetCard->presetId = WholeNumberMember(record, "presetId").value_or(0);
        // A record whose members are not what a save writes still gets its card; its values
        // then read as nothing (0, "").
        PresetLook& look = pet ? presetCard->petLook : presetCard->dollLook;
        for (std::size_t i = 0; i < kClothingListOrder.size(); ++i) {
            look.slots[i] = WholeNumberMember(record, SlotMemberName(kClothingListOrder[i], pet)).value_or(0);
        }
        // The type is checked first because get throws on a member that is not a string; such a
        // member and a missing one both give "".
        auto text = [&](const char* member) {
            const auto it = record.find(member);
            return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        presetCard->LocalHairColor = text("hairColor");
        presetCard->LocalBackHairColor = text("backHairColor");
        presetCard->LocalBrownColor = text("browColor");
    }
    // Comes last, so the card is switched on with its id, pieces and colours already in place.
    card.SetActive(true);
}

void SavePresets::PlayClick() { PlaySoundAt(app(), kClickSound); }

}  // namespace tw
