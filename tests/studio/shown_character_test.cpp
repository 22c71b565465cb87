// Whatever way the character on screen changes, the wardrobe answers for that character: its
// locked coats show their badges, and a purchase or an advert unlocks its own piece.
#include "support/saved_studio.h"

namespace tw::test {
namespace {

constexpr const char* kBuyWindow = "Canvas/UI/ShowBuyOutfit";
constexpr const char* kAdWindow = "Canvas/UI/ShowADToUnlockOutfit";

struct LockedCoats {
    int priced;  // 40 coins
    int advert;
};
constexpr LockedCoats kDollCoats{116, 118};
// Ids overlap between the two characters, so an id means nothing without its kind. A pet wardrobe
// that answered with the doll's records would fail the badge checks on 9 and 24.
constexpr LockedCoats kPetCoats{9, 24};  // the doll's coat 9 is free and her coat 24 is priced

// A missing icon and a missing badge child both count as not shown.
bool BadgeShown(SavedStudio& studio, int id, const char* badge) {
    SceneObject* b = studio.Icon(id) ? studio.Icon(id)->object().Find(badge) : nullptr;
    return b && b->activeSelf();
}

// The pointer refers into the catalogue's own list, not to a copy, and is null when no coat has
// the id.
const OutfitInfo* Record(SavedStudio& studio, int id, bool pet) {
    for (const OutfitInfo& record : *studio.catalogue().AskForList("Coat", pet))
        if (record.id == id) return &record;
    return nullptr;
}

// An id without a record reads as locked, so the check on the other character also passes for
// coats it does not have.
bool Unlocked(SavedStudio& studio, int id, bool pet) {
    const OutfitInfo* record = Record(studio, id, pet);
    return record && record->unlocked;
}

// The save file's list text holds `item` ("24:pet:True") as one of its records.
bool SavedAs(const std::string& save, const std::string& item) {
    // Both neighbours of a match must be separators: looking for "24:pet:True" inside
    // "124:pet:True" matches at 1, finds '1' before it and searches on from 2.
    for (std::size_t at = save.find(item); at != std::string::npos; at = save.find(item, at + 1)) {
        const char before = at > 0 ? save[at - 1] : ',';
        const char after = at + item.size() < save.size() ? save[at + item.size()] : ',';
        if ((before == ',' || before == '"') && (after == ',' || after == '"')) return true;
    }
    return false;
}

// A failed ASSERT here leaves only this helper; the calling test goes on to its own checks.
void ConfirmIn(SavedStudio& studio, const char* window, int id) {
    studio.TapIcon(id);
    studio.Seconds(1);
    ASSERT_TRUE(studio.Object(window).activeInHierarchy()) << id;
    studio.TapOn(std::string(window) + "/Logic/Yes");
    studio.Seconds(1);
}

TEST(ShownCharacter, TheWardrobeAnswersForTheCharacterOnScreen) {
    for (const CharacterChange& c : WaysTheCharacterChanges()) {
        SCOPED_TRACE(c.way);
        // A new studio for each way keeps one way's purchases out of the next.
        SavedStudio studio("instant");
        c.steps(studio);
        ASSERT_EQ(studio.setOutfit().isPet, c.pet);
        EXPECT_TRUE(studio.Object(c.pet ? "Canvas/BodyControllerBabyDoll" : "Canvas/BodyControllerDoll").activeSelf());
        const LockedCoats coats = c.pet ? kPetCoats : kDollCoats;
        studio.OpenCategory("Coat");
        studio.WaitForList();
        EXPECT_TRUE(BadgeShown(studio, coats.priced, "Price"));
        EXPECT_TRUE(BadgeShown(studio, coats.advert, "AD"));

        // The argument is the difference from 40: a balance of 100 passes -60. Starting from
        // exactly the price lets the zero below prove that it was taken.
        studio.wallet().SetCoins(40 - studio.wallet().GetCoins());
        ConfirmIn(studio, kBuyWindow, coats.priced);
        EXPECT_EQ(studio.wallet().GetCoins(), 0);
        EXPECT_TRUE(Unlocked(studio, coats.priced, c.pet));
        ConfirmIn(studio, kAdWindow, coats.advert);
        EXPECT_TRUE(Unlocked(studio, coats.advert, c.pet));
        for (int id : {coats.priced, coats.advert})
            EXPECT_FALSE(Unlocked(studio, id, !c.pet)) << "the other character's " << id;

        studio.Seconds(6);  // the next autosave
        // An unreadable save becomes empty text, which fails the checks below.
        const std::string save = ReadFileText(studio.SaveFolder() / "savegame.save").value_or("");
        const std::string kind = c.pet ? ":pet:" : ":doll:";
        for (int id : {coats.priced, coats.advert})
            EXPECT_TRUE(SavedAs(save, std::to_string(id) + kind + "True")) << id;
    }
}

}  // namespace
}  // namespace tw::test
