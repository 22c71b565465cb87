#pragma once
// The look on screen is there again at the next start: both characters' pieces and tints, and
// which of them was shown, kept in "SaveGame/look.save" beside the save game (whose own format
// stays as it is) each time the save game is written. A piece the player has not unlocked, a
// number out of range or a file that does not read is left out: the default look stays.
#include <filesystem>
#include <optional>

#include "platform/core/runtime.h"
#include "platform/storage/json.h"

namespace tw {

class OutfitsHandler;
class SaveScript;
class SetOutfit;

class RememberedLook : public ComponentOf<RememberedLook> {
public:
    static constexpr const char* kTypeName = "RememberedLook";
    static constexpr const char* kFileName = "look.save";
    static constexpr int kHighestPiece = 999;
    static constexpr int kMostFramesToWait = 90;

    static void RegisterOperations(OperationRegistry& registry);
    void Start() override;
    void Fields(FieldVisitor& f) override;

    // Writes the look on screen; false (with a warning) when the file cannot be written.
    bool Remember();
    // Puts the stored look on; false when there is none that reads.
    bool PutBack();

    Ref<SetOutfit> setOutfit;
    Ref<OutfitsHandler> outfitsHandler;
    Ref<SaveScript> saveScript;
    bool putBack = false;  // the stored look has been put back (or there was none)

private:
    Task PutBackOnceDressed();
    std::filesystem::path File() const;
    Json LookOf(bool pet) const;
    void Wear(const Json& look, bool pet);
    bool Wearable(std::string_view category, int id, bool pet) const;
};

}  // namespace tw
