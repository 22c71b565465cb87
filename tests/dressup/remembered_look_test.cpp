// The look on screen is there again at the next start, from "SaveGame/look.save"; a look
// that does not read, or names pieces the player has not unlocked, leaves the default look.
#include <fstream>

#include "dressup/html_color.h"
#include "platform/storage/files.h"
#include "platform/ui/image.h"
#include "support/studio_screen_fixture.h"

namespace tw::test {
namespace {

std::filesystem::path LookFile(StudioScreen& studio) {
    return studio.app().options().paths.persistentData / "SaveGame" / "look.save";
}

// Puts on the first free piece of the category other than the one worn; its number.
int ChooseFree(StudioScreen& studio, const std::string& category) {
    studio.OpenCategory(category);
    studio.WaitForList();
    const std::string worn = studio.SlotSprite(category, studio.setOutfit().isPet);
    for (OutfitButton* icon : studio.Icons())
        if (icon->isUnlocked && icon->id > 0 && std::to_string(icon->id) != worn) {
            const int id = icon->id;
            studio.TapIcon(id);
            studio.Frames(3);
            return id;
        }
    ADD_FAILURE() << "no free piece in " << category;
    return 0;
}

TEST(RememberedLook, BothCharactersAndTheOneShownComeBackAtTheNextStart) {
    StudioScreen studio;
    studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
    const int hair = ChooseFree(studio, "Hair");
    studio.TapOn("Canvas/UI/ColorsWindows/ColorWindow/Swatches/Swatch9D86F0");
    studio.Seconds(0.5);
    const int outfit = ChooseFree(studio, "Outfit");
    studio.TapOn("Canvas/UI/GenderButtons/PetButton");
    studio.Frames(2);
    const int petHair = ChooseFree(studio, "Hair");
    studio.Seconds(6);  // an autosave
    ASSERT_TRUE(std::filesystem::exists(LookFile(studio)));
    const std::string saveGame = ReadFileText(LookFile(studio).parent_path() / "savegame.save").value_or("");
    EXPECT_EQ(saveGame.find("hairColor"), std::string::npos);  // the save game keeps its own members

    studio.Restart();
    EXPECT_TRUE(studio.setOutfit().isPet);
    EXPECT_FALSE(studio.Object("Canvas/UI/GenderChooseScreen").activeInHierarchy());
    EXPECT_EQ(studio.SlotSprite("Hair", true), std::to_string(petHair));
    EXPECT_EQ(studio.SlotSprite("Hair"), std::to_string(hair));
    EXPECT_EQ(studio.SlotSprite("Outfit"), std::to_string(outfit));
    EXPECT_EQ(studio.SlotSprite("Shirt"), "0");  // taken off by the outfit, and still off
    EXPECT_EQ(ColorToStoredText(studio.setOutfit().Slot("Hair", false)->color), "9D86F0FF");
}

TEST(RememberedLook, WhatDoesNotReadOrIsStillLockedLeavesTheDefault) {
    const std::vector<std::string> files = {
        "not json",
        R"({"shown": "doll", "doll": {"Coat": 116, "Hair": 5000, "Eyes": "x", "FullOutfit": 999, "hairColor": "zz"}})",
        R"({"shown": 7, "doll": [1, 2], "pet": null})",
    };
    for (const std::string& text : files) {
        SCOPED_TRACE(text);
        StudioScreen studio;
        studio.TapOn("Canvas/UI/GenderChooseScreen/Panel/DollCard");
        studio.Seconds(6);  // a save game, and a look of the defaults
        WriteFileAtomic(LookFile(studio), text);
        studio.Restart();
        EXPECT_EQ(studio.SlotSprite("Coat"), "0");  // 116 is for sale
        EXPECT_EQ(studio.SlotSprite("Hair"), "49");
        EXPECT_EQ(studio.SlotSprite("Eyes"), "7");
        EXPECT_EQ(studio.SlotSprite("FullOutfit"), "0");  // a rate-us reward, not yet earned
        EXPECT_FALSE(studio.setOutfit().isPet);
    }
}

}  // namespace
}  // namespace tw::test
