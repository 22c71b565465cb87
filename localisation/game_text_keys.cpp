/*
 * Holds the text keys as constant arrays, one per group, and joins them into a single numbered
 * list. The list and its reverse lookup are built together on first use and shared from then on. A
 * key's number is its place in the joined list, and GameTextFormat stores its texts by that
 * number, so the order of the groups and of the keys inside them sets the layout of those values.
 */
#include "localisation/game_text_keys.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace tw {

namespace {

using namespace std::string_view_literals;

// Places 0 to 42 of the joined list. Odd spellings such as "roate_TEXT" belong to the key: lookup
// compares the exact text, so a caller using another spelling gets nullopt. The sv suffix gives
// the array its element type, which the spans below rely on, and the size follows from the
// entries.
constexpr std::array kTextObjects{
    "title_ConfigurationMenu"sv,
    "privacyPolicie_ConfigurationMenu"sv,
    "cloudAdvice_ConfigurationMenu"sv,
    "soundTitle_ConfigurationMenu"sv,
    "languageText_ConfigurationMenu"sv,
    "followUs_ConfigurationMenu"sv,
    "showTutorialButton_ConfigurationMenu"sv,
    "hideArms_TEXT"sv,
    "rowsAmmount_Gacha"sv,
    "timeLeft_Gacha"sv,
    "draw_Gacha"sv,
    "noMoreRows_Gacha"sv,
    "watchedEnoughADs_Gacha"sv,
    "unlockedNewOutfit_TEXT"sv,
    "hideUI_TEXT"sv,
    "showUI_TEXT"sv,
    "share_TEXT"sv,
    "galleryTitle_TEXT"sv,
    "roate_TEXT"sv,
    "resize_TEXT"sv,
    "chooseCharacter_Desc_TEXT"sv,
    "rateUS_TEXT"sv,
    "rateUS_yes_TEXT"sv,
    "rateUS_no_TEXT"sv,
    "watchAD_TEXT"sv,
    "yes_TEXT"sv,
    "no_TEXT"sv,
    "doYouLike_TEXT"sv,
    "contact_TEXT"sv,
    "buyWindow_TEXT"sv,
    "buyWindow_YES_TEXT"sv,
    "buyWindow_NO_TEXT"sv,
    "buyWindow_NotEnoughCash_TEXT"sv,
    "buyBaby_TEXT"sv,
    "createBaby_TEXT"sv,
    "button_Return_TEXT"sv,
    "button_Scene_TEXT"sv,
    "button_Screenshot_TEXT"sv,
    "button_Gallery_TEXT"sv,
    "button_Reset_TEXT"sv,
    "button_SaveCharacter_TEXT"sv,
    "button_Delete_TEXT"sv,
    "button_Scenes_TEXT"sv,
};

// Places 43 to 53: "ourTeam_TEXT" is 43 because the group before it has 43 keys, and "news_TEXT"
// is 53. Adding a key to an earlier group moves all of these up by one, so ask IndexOf for a place
// and don't write the number down.
constexpr std::array kPlayScreen{
    "ourTeam_TEXT"sv,
    "privacyPolicie_TEXT"sv,
    "touchTheButton_TEXT"sv,
    "ourTeamSreen_Title_TEXT"sv,
    "ourTeamSreen_FollowUS_TEXT"sv,
    "ourTeamSreen_Bugs_TEXT"sv,
    "ourTeamSreen_Developer_TEXT"sv,
    "ourTeamSreen_Designer_TEXT"sv,
    "ourTeamSreen_Artists_TEXT"sv,
    "dontShowAgain_TEXT"sv,
    "news_TEXT"sv,
};

// Places 54 to 69, the title first and then the pages in order; page 1 has three texts and the
// other pages four.
constexpr std::array kTutorial{
    "tutorialText_Title"sv,   "tutorialText_1_PAGE1"sv, "tutorialText_2_PAGE1"sv, "tutorialText_3_PAGE1"sv,
    "tutorialText_1_PAGE2"sv, "tutorialText_2_PAGE2"sv, "tutorialText_3_PAGE2"sv, "tutorialText_4_PAGE2"sv,
    "tutorialText_1_PAGE3"sv, "tutorialText_2_PAGE3"sv, "tutorialText_3_PAGE3"sv, "tutorialText_4_PAGE3"sv,
    "tutorialText_1_PAGE4"sv, "tutorialText_2_PAGE4"sv, "tutorialText_3_PAGE4"sv, "tutorialText_4_PAGE4"sv,
};

constexpr std::array kSpeechBalloon{"fliSide_SpeechBalloon"sv, "changeText_SpeechBalloon"sv};

constexpr std::array kNewPiece{"newPartGot_TEXT"sv};

constexpr std::array kDailyTasks{
    "save3CharactersText"sv, "save5CharactersText"sv, "save2PetsText"sv,  "take3ScreenshotsText"sv,
    "buy1OutfitText"sv,      "buy2OutfitText"sv,      "unlockByAdText"sv, "spinTheWheelText"sv,
    "save3ScenesText"sv,     "rewardTexts"sv,         "claimTexts"sv,     "tutorialTitle"sv,
};

constexpr std::array kPrizeWheel{"spinTheWheel_Text"sv, "spinningTheWheel_Text"sv, "getMoreSpins_Text"sv,
                                 "youWon_Text"sv};

// Places 89 to 113, the end of the list, so a key appended here leaves the places of the others
// unchanged.
constexpr std::array kOthers{
    "configButton"sv,
    "chooseCharacter_Title_TEXT"sv,
    "gameTitle_TEXT"sv,
    "gameSubtitle_TEXT"sv,
    "loading_TEXT"sv,
    "button_Play_TEXT"sv,
    "ourTeamSreen_DeveloperNames_TEXT"sv,
    "ourTeamSreen_DesignerNames_TEXT"sv,
    "ourTeamSreen_ArtistsNames_TEXT"sv,
    "newsTitle_TEXT"sv,
    "ok_TEXT"sv,
    "done_ConfigurationMenu"sv,
    "version_ConfigurationMenu"sv,
    "tutorialText_Start_PAGE4"sv,
    "button_Doll_TEXT"sv,
    "button_Pet_TEXT"sv,
    "button_Zoom_TEXT"sv,
    "button_CoatFront_TEXT"sv,
    "button_OutfitFront_TEXT"sv,
    "allHair_TEXT"sv,
    "categoryHint_TEXT"sv,
    "watchAD_Title_TEXT"sv,
    "buyWindow_Desc_TEXT"sv,
    "buyWindow_NotEnoughCash_Desc_TEXT"sv,
    "defaultText_SpeechBalloon"sv,
};

// The joined list and its lookup, filled in one constructor so that index[all[i]] is i. Both hold
// views of string literals, which last as long as the program, so no text is copied.
struct KeyTable {
    std::vector<std::string_view> all;
    std::map<std::string_view, std::size_t, std::less<>> index;

    KeyTable() {
        // This order must match the one promised for All(); a new group has to be added here as
        // well, or its keys get no place and IndexOf does not know them.
        for (std::span<const std::string_view> group :
             {std::span<const std::string_view>(kTextObjects), std::span<const std::string_view>(kPlayScreen),
              std::span<const std::string_view>(kTutorial), std::span<const std::string_view>(kSpeechBalloon),
              std::span<const std::string_view>(kNewPiece), std::span<const std::string_view>(kDailyTasks),
              std::span<const std::string_view>(kPrizeWheel), std::span<const std::string_view>(kOthers)})
            all.insert(all.end(), group.begin(), group.end());
        // emplace keeps the first entry, so a key listed twice would fill two places in the list
        // while IndexOf gave the lower one.
        for (std::size_t i = 0; i < all.size(); ++i) index.emplace(all[i], i);
    }
};

const KeyTable& Table() {
    // Made on the first call, which the language runs once even with several threads, so code that
    // runs during static initialisation can use it too. The spans from All() point into this
    // object and stay valid until the program ends.
    static const KeyTable table;  // immutable once made
    return table;
}

}  // namespace

std::span<const std::string_view> GameTextKeys::TextObjects() { return kTextObjects; }
std::span<const std::string_view> GameTextKeys::PlayScreen() { return kPlayScreen; }
std::span<const std::string_view> GameTextKeys::Tutorial() { return kTutorial; }
std::span<const std::string_view> GameTextKeys::SpeechBalloon() { return kSpeechBalloon; }
std::span<const std::string_view> GameTextKeys::NewPiece() { return kNewPiece; }
std::span<const std::string_view> GameTextKeys::DailyTasks() { return kDailyTasks; }
std::span<const std::string_view> GameTextKeys::PrizeWheel() { return kPrizeWheel; }
std::span<const std::string_view> GameTextKeys::Others() { return kOthers; }
std::span<const std::string_view> GameTextKeys::All() { return Table().all; }

std::optional<std::size_t> GameTextKeys::IndexOf(std::string_view key) {
    const auto& index = Table().index;
    const auto it = index.find(key);
    if (it == index.end()) return std::nullopt;
    return it->second;
}

}  // namespace tw
