/*
 * Turns the pieces and tints of both characters into one JSON file and dresses them from it again.
 * Start subscribes to the save event and launches a task that waits for the default pieces, calls
 * PutBack and then raises putBack, the flag that lets later save events write. PutBack hands each
 * character's object to Wear, which asks Wearable about a piece before SetOutfit loads it. Piece
 * numbers are not tracked separately: they are read from the names of the sprites in the slots.
 */
#include "dressup/remembered_look.h"

#include <charconv>

#include "catalogue/clothing_categories.h"
#include "catalogue/outfits_handler.h"
#include "catalogue/rate_us_rewards.h"
#include "catalogue/save_script.h"
#include "dressup/default_pieces.h"
#include "dressup/html_color.h"
#include "dressup/set_outfit.h"
#include "platform/core/application.h"
#include "platform/prefs/preferences.h"
#include "platform/render/sprite.h"
#include "platform/storage/files.h"
#include "platform/ui/image.h"

namespace tw {

namespace {

// The tinted slots and the members their tints are kept under.
constexpr std::pair<std::string_view, std::string_view> kTints[] = {
    {"Hair", "hairColor"}, {"BackHair", "backHairColor"}, {"Eyebrows", "browColor"}};

// Serves as the member key of a character and as the value of "shown", so the writer and the
// reader must both go through the same two words.
const char* KindName(bool pet) { return pet ? "pet" : "doll"; }

}  // namespace

void RememberedLook::RegisterOperations(OperationRegistry& registry) {
    registry.Add("Remember", &RememberedLook::Remember);
    registry.Add("PutBack", &RememberedLook::PutBack);
}

void RememberedLook::Fields(FieldVisitor& f) {
    f("setOutfit", setOutfit);
    f("outfitsHandler", outfitsHandler);
    f("saveScript", saveScript);
    f("putBack", putBack);
    f.Computed("file", [&] { return File().string(); });
}

void RememberedLook::Start() {
    if (saveScript)
        saveScript->onGameSavedEvent.Subscribe(*this, [this](Component*, const onGameSaved&) {
            if (putBack) Remember();
        });
    StartTask(PutBackOnceDressed());
}

// The default look loads its pieces as the studio opens; the stored one goes on once they are
// all in (or after a while, should one never come), so that no default lands over it. Until
// then nothing is written over the stored look.
Task RememberedLook::PutBackOnceDressed() {
    // A slot counts as dressed once its sprite is named after the default number. Slots that do
    // not exist are passed over, so without a setOutfit the answer is true at once.
    auto dressed = [this] {
        for (bool pet : {false, true})
            for (std::string_view category : kClothingListOrder) {
                const Image* slot = setOutfit ? setOutfit->Slot(category, pet) : nullptr;
                if (slot && (!slot->sprite || slot->sprite->name != std::to_string(DefaultPieceNumber(category, pet))))
                    return false;
            }
        return true;
    };
    for (int frame = 0; frame < kMostFramesToWait && !dressed(); ++frame) co_await WaitNextFrame();
    PutBack();
    // Raised even when PutBack found nothing to read; otherwise a first look could never be
    // written.
    putBack = true;
}

std::filesystem::path RememberedLook::File() const {
    return app().options().paths.persistentData / "SaveGame" / kFileName;
}

Json RememberedLook::LookOf(bool pet) const {
    Json look = Json::object();
    for (std::string_view category : kClothingListOrder) {
        const Image* slot = setOutfit->Slot(category, pet);
        // A category left out here is a slot Wear does not touch. An emptied slot is different:
        // its sprite is named "0", so 0 is stored and the slot is emptied again.
        if (!slot || !slot->sprite) continue;
        int number = 0;
        const std::string& name = slot->sprite->name;
        if (std::from_chars(name.data(), name.data() + name.size(), number).ec != std::errc{}) continue;
        look[std::string(category)] = number;
    }
    for (const auto& [category, member] : kTints)
        if (const Image* slot = setOutfit->Slot(category, pet))
            look[std::string(member)] = ColorToStoredText(slot->color);
    return look;
}

bool RememberedLook::Remember() {
    if (!setOutfit) return false;
    Json file = Json::object();
    file["shown"] = KindName(setOutfit->isPet);
    for (bool pet : {false, true}) file[KindName(pet)] = LookOf(pet);
    std::error_code error;
    // The error code keeps a failure from throwing; the write that follows is what reports it.
    std::filesystem::create_directories(File().parent_path(), error);
    if (!WriteFileAtomic(File(), file.dump(2))) {
        log().Warning("Cannot write the look on screen to " + File().string());
        return false;
    }
    return true;
}

bool RememberedLook::Wearable(std::string_view category, int id, bool pet) const {
    if (id < 0 || id > kHighestPiece) return false;
    if (IsRateUsReward(category, id) && !app().prefs().HasKey("rateUS")) return false;
    const OutfitList* list = outfitsHandler ? outfitsHandler->AskForList(category, pet) : nullptr;
    // Without a catalogue list for the category nothing is locked. With one, the first record
    // bearing the number decides.
    if (!list) return true;
    for (const OutfitInfo& record : *list)
        if (record.id == id) return record.unlocked;
    return true;  // a piece the catalogue does not manage is free
}

void RememberedLook::Wear(const Json& look, bool pet) {
    for (std::string_view category : kClothingListOrder) {
        const auto member = look.find(std::string(category));
        if (member == look.end() || !member->is_number_integer()) continue;
        const auto number = member->get<long long>();
        // The range is tested on the wide number, before the cast: 4294967297 cut to 32 bits would
        // pass as piece 1.
        if (number < 0 || number > kHighestPiece || !Wearable(category, static_cast<int>(number), pet)) continue;
        setOutfit->LoadImage(static_cast<int>(number), setOutfit->Slot(category, pet),
                             SetOutfit::PieceFolder(category, pet));
    }
    // Tints belong to the image and not to its sprite, so they can be set now while the pieces are
    // still loading. A missing or unreadable tint leaves the slot's colour alone.
    for (const auto& [category, member] : kTints) {
        const auto text = look.find(std::string(member));
        if (text == look.end() || !text->is_string()) continue;
        const auto colour = ParseHtmlColor("#" + text->get<std::string>());
        if (Image* slot = setOutfit->Slot(category, pet); slot && colour) slot->color = *colour;
    }
}

bool RememberedLook::PutBack() {
    if (!setOutfit) return false;
    const auto text = ReadFileText(File());
    if (!text) return false;
    // With exceptions off, damaged text yields a discarded value, which is no object, so it meets
    // the same check as valid JSON of the wrong shape.
    const Json file = Json::parse(*text, nullptr, false);
    if (!file.is_object()) {
        log().Warning("The look in " + File().string() + " does not read; the default look stays");
        return false;
    }
    for (bool pet : {false, true})
        if (const auto look = file.find(KindName(pet)); look != file.end() && look->is_object()) Wear(*look, pet);
    // The character that was shown, once the first start's choice has been made.
    if (const auto shown = file.find("shown"); shown != file.end() && SaveScript::hasSaveData(app())) {
        // Switches only when the other character is on screen; any other stored value changes
        // nothing.
        if (*shown == "pet" && !setOutfit->isPet) setOutfit->SetAsPet();
        if (*shown == "doll" && setOutfit->isPet) setOutfit->SetAsDoll();
    }
    // True means the file was read, even if single pieces were refused.
    return true;
}

}  // namespace tw
