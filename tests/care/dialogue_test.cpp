// The baby's remarks in the real "Care" scene: the list a need's value picks, the room lists,
// the typing's pace, a tap on the baby and the remarks it makes by itself; and the table of
// lines in data/.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "care/anima_baby_dialogue.h"
#include "care/baby_chatter.h"
#include "care/baby_dialogue_lines.h"
#include "care/open_map.h"
#include "carestate/care_state.h"
#include "platform/render/font_library.h"
#include "platform/storage/files.h"
#include "platform/storage/utf8.h"
#include "platform/ui/pointer_gestures.h"
#include "platform/ui/text.h"
#include "support/care_fixture.h"

namespace tw::test {
namespace {

using Lines = BabyDialogueLines;
// The object that types the remark is a child of the speech box and carries both the
// AnimaBabyDialogue and the Text. Closing the box therefore deactivates the dialogue with it,
// which the tests on lines cut short depend on.
constexpr const char* kLine = "Canvas/BodyController/SpeechBox/Line";
constexpr const char* kBox = "Canvas/BodyController/SpeechBox";

bool In(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The accessors look their component up in the running scene at each call, and label() hands out a
// reference to the live text, so a test that steps frames reads the letters typed so far.
class BabyRemarks : public ::testing::Test {
protected:
    void SetUp() override { game.Open(); }
    AnimaBabyDialogue& dialogue() { return *game.Object(kLine).GetComponent<AnimaBabyDialogue>(); }
    const std::string& label() { return game.Object(kLine).GetComponent<Text>()->text; }
    bool boxShown() { return game.Object(kBox).activeSelf(); }
    OpenMap& map() { return *game.Object("Canvas/House").GetComponent<OpenMap>(); }
    CareGame game;
};

// The edges belong to the outer lists: 50 already picks a high list and 20 still picks a low one,
// while 20.5 is neutral. With funny at 20.5 and hunger drawn (number 3), the remark must come from
// phrases[2][kNeutral + 3].
TEST_F(BabyRemarks, ANeedsValuePicksTheHighLowOrNeutralListOfThePersonality) {
    struct Case {
        const char* personality;
        std::size_t index;
        float value;
        std::size_t lists;  // the first of the four lists it must pick from
    };
    for (const Case& c :
         {Case{"cute", 0, 50, Lines::kHigh}, Case{"cute", 0, 20, Lines::kLow}, Case{"cute", 0, 20.5f, Lines::kNeutral},
          Case{"shy", 1, 50, Lines::kHigh}, Case{"shy", 1, 20, Lines::kLow}, Case{"funny", 2, 20.5f, Lines::kNeutral},
          Case{"funny", 2, 100, Lines::kHigh}, Case{"funny", 2, 0, Lines::kLow}}) {
        SCOPED_TRACE(std::string(c.personality) + " " + std::to_string(c.value));
        game.baby().SetPersonality(c.personality);
        Tamago& baby = game.baby();
        // All four needs get the same value, so the group of lists is fixed whichever need is
        // drawn. No frame is stepped before the draws, so a value on the edge can't run down past
        // it.
        baby.happy = baby.hygiene = baby.energy = baby.hunger = c.value;
        std::set<int> needs;
        // Were the four needs equally likely, 40 draws would miss hunger about once in 100,000
        // runs (0.75 to the 40th).
        for (int draw = 0; draw < 40; ++draw) {
            dialogue().StatsComments();
            needs.insert(dialogue().number);
            const auto& list = dialogue().phrases[c.index][c.lists + static_cast<std::size_t>(dialogue().number)];
            EXPECT_TRUE(In(list, dialogue().message)) << dialogue().message;
        }
        EXPECT_TRUE(needs.count(3)) << "hunger was drawn";
    }
}

// The other needs stay at 80, in their high range, so a hunger remark chosen by the wrong need's
// value would come from HungerPhrases and fail at 20 and 20.5.
TEST_F(BabyRemarks, OnlyTheHungerOnItsEdgeDecidesTheHungerList) {
    Tamago& baby = game.baby();
    game.baby().SetPersonality("cute");
    baby.happy = baby.hygiene = baby.energy = 80;
    for (const auto& [hunger, list] : {std::pair{50.0f, "HungerPhrases"}, std::pair{20.0f, "LowHungerPhrases"},
                                       std::pair{20.5f, "NeutralHungerPhrases"}}) {
        baby.hunger = hunger;
        const std::size_t index = std::find(Lines::kLists.begin(), Lines::kLists.end(), list) - Lines::kLists.begin();
        int hungerDraws = 0;
        for (int draw = 0; draw < 60; ++draw) {
            dialogue().StatsComments();
            // Draws for other needs are passed over, and the count below makes sure that the list
            // was checked at least once.
            if (dialogue().number != 3) continue;
            ++hungerDraws;
            EXPECT_TRUE(In(dialogue().phrases[0][index], dialogue().message)) << hunger << ": " << dialogue().message;
        }
        EXPECT_GT(hungerDraws, 0);
    }
}

// Each room is entered through a pointer to the OpenMap method, then its remarks are drawn. The
// list is looked up under its full name, with the personality in front: list 1's KitchenPhrases is
// ShyKitchenPhrases here.
TEST_F(BabyRemarks, TheRoomPicksItsListAndTheShyBabyInBedOneOfItsFourLines) {
    game.baby().SetPersonality("shy");
    struct Case {
        void (OpenMap::*go)();
        const char* list;
        std::size_t count;
    };
    for (const Case& c :
         {Case{&OpenMap::ChangeToLivingRoom, "ShyLivingRoomPhrases", 3},
          Case{&OpenMap::ChangeToBathRoom, "ShyBathRoomPhrases", 3},
          Case{&OpenMap::ChangeToBedRoom, "ShyBedRoomPhrases", 3},
          Case{&OpenMap::ChangeToKitchen, "ShyKitchenPhrases", 3}, Case{&OpenMap::GoToBed, "ShyOnBedPhrases", 4}}) {
        SCOPED_TRACE(c.list);
        (map().*c.go)();
        std::size_t list = 0;
        while (Lines::ListName(1, list) != c.list) ++list;
        ASSERT_EQ(dialogue().phrases[1][list].size(), c.count);
        std::set<std::string> said;
        // A set keeps the different lines, so its size equals the list's only when all of them
        // came up and no two are alike. With four equally likely lines, 60 draws leave one out
        // about once in several million runs.
        for (int draw = 0; draw < 60; ++draw) {
            dialogue().HouseComments();
            EXPECT_TRUE(In(dialogue().phrases[1][list], dialogue().message)) << dialogue().message;
            said.insert(dialogue().message);
        }
        EXPECT_EQ(said.size(), c.count) << "every line of the list can be said";
    }
    map().LeaveBed();
}

// The two conditions are taken away one at a time: first all personality flags are off, then a
// personality is set again but the rooms are disabled. The message must stay empty both times.
TEST_F(BabyRemarks, WithoutAPersonalityOrARoomNothingIsSaid) {
    CareState& shared = CareStateOf(game.app());
    shared.cute = shared.shy = shared.funny = false;
    dialogue().StatsComments();
    EXPECT_EQ(dialogue().message, "");
    dialogue().HouseComments();
    EXPECT_EQ(dialogue().message, "");
    game.baby().SetPersonality("funny");
    map().DisableAllRooms();
    dialogue().HouseComments();
    EXPECT_EQ(dialogue().message, "");
}

// One frame and 0.1 s (three frames of 1/30 s) a letter, then 1.5 s on show.
TEST_F(BabyRemarks, ALineIsTypedAtOneFrameAndATenthOfASecondALetterThenStaysOneAndAHalfSeconds) {
    constexpr int kFramesPerLetter = 4, kOnShowFrames = 45;
    struct Case {
        std::string line;
    };
    for (const Case& c : {Case{"Forty letters of a line, typed one by 1"}, Case{"…"}, Case{"*Giggles* Hi"}}) {
        SCOPED_TRACE(c.line);
        game.baby().SetPersonality("cute");
        // Every list of the cute personality is cut down to the one line, so whatever list
        // ShowMessage picks from, the text to be typed is known.
        for (auto& list : dialogue().phrases[0]) list = {c.line};
        // Letters are code points, not bytes: the ellipsis takes three bytes in UTF-8 but is typed
        // as one letter.
        const int letters = static_cast<int>(CountCodePoints(c.line));
        dialogue().ShowMessage();
        ASSERT_TRUE(boxShown());
        int frames = 0;
        // The cap of 1000 frames ends the loop if the typing stalls; the frame count below then
        // fails. The bound inside allows one letter to spare: at frame 5 two letters are due and
        // (5 + 3) / 4 + 1 = 3 are accepted.
        while (label() != c.line && frames < 1000) {
            game.app().Step();
            ++frames;
            // Never more letters than the time allows.
            EXPECT_LE(static_cast<int>(CountCodePoints(label())),
                      (frames + kFramesPerLetter - 1) / kFramesPerLetter + 1);
        }
        // The first letter shows on the first frame and each later one four frames on. "*Giggles*
        // Hi" has 12 letters, so it is complete at frame 1 + 11 * 4 = 45; the lone ellipsis is
        // complete at frame 1.
        EXPECT_NEAR(frames, 1 + (letters - 1) * kFramesPerLetter, 1);
        EXPECT_TRUE(dialogue().isExecuting);
        const std::string first = dialogue().message;
        dialogue().ShowMessage();  // ignored while a line is on show
        EXPECT_EQ(dialogue().message, first);
        int shown = 0;
        while (boxShown() && shown < 1000) {
            game.app().Step();
            ++shown;
        }
        // Counting starts when the last letter appears, so that letter's own four frames come
        // before the 45 on show: 49 in all.
        EXPECT_NEAR(shown, kFramesPerLetter + kOnShowFrames, 2);
        EXPECT_FALSE(dialogue().isExecuting);
    }
}

TEST_F(BabyRemarks, ATapOnTheBabyMakesItTalkAndADragDoesNot) {
    game.baby().SetPersonality("cute");
    Tap(game.app(), ScreenPointOf(game.app(), game.Object("Canvas/BodyController/Parts")));
    EXPECT_TRUE(boxShown());
    game.StepSeconds(1);
    EXPECT_FALSE(label().empty());
    // The table's lines have at most 60 letters: 60 * 4 = 240 frames is 8 s of typing, and 1.5 s
    // on show makes 9.5 s, well inside this wait.
    game.StepSeconds(12);  // the longest line is over
    ASSERT_FALSE(boxShown());
    // The drag starts from the same point as the tap, so the movement alone decides that the baby
    // stays silent. The box has to be closed beforehand for this to show anything.
    DragGesture(game.app(), ScreenPointOf(game.app(), game.Object("Canvas/BodyController/Parts")), {120, 0});
    EXPECT_FALSE(boxShown());
}

TEST_F(BabyRemarks, TheBabyTalksByItselfNowAndThenButNotWhileDressing) {
    game.baby().SetPersonality("funny");
    auto& chatter = *game.Object("Canvas/BodyController").GetComponent<BabyChatter>();
    game.wardrobe().isDressUpTime = true;
    // The wait is cut to half a second, so it runs out within the first second while the dressing
    // holds the remark back. Once the dressing ends, the remark must follow within a second.
    chatter.timeToNextRemark = 0.5f;
    game.StepSeconds(1);
    EXPECT_FALSE(boxShown());
    game.wardrobe().isDressUpTime = false;
    game.StepSeconds(1);
    EXPECT_TRUE(boxShown());
    // A new wait is drawn when the baby speaks, and up to a second of it may have passed already,
    // hence the one second allowed below the minimum.
    EXPECT_GE(chatter.timeToNextRemark, chatter.minSeconds - 1);
    EXPECT_LE(chatter.timeToNextRemark, chatter.maxSeconds);
}

// ShowMessage is ignored while isExecuting is set, so closing the box halfway must clear the flag
// or the baby would stay silent from then on. Half a second is early enough even for a one-letter
// line, which lasts about 1.6 s.
TEST_F(BabyRemarks, ALineCutShortByTheBoxClosingLeavesTheBabyFreeToTalkAgain) {
    game.baby().SetPersonality("cute");
    dialogue().ShowMessage();
    game.StepSeconds(0.5);
    ASSERT_TRUE(dialogue().isExecuting);
    game.Object(kBox).SetActive(false);
    EXPECT_FALSE(dialogue().isExecuting);
    dialogue().ShowMessage();
    EXPECT_TRUE(boxShown());
}

TEST_F(BabyRemarks, ARemarkEndsWhenTheRoomChanges) {
    game.baby().SetPersonality("shy");
    Tap(game.app(), ScreenPointOf(game.app(), game.Object("Canvas/BodyController/Parts")));
    game.StepSeconds(0.5);
    ASSERT_TRUE(boxShown());
    Tap(game.app(), ScreenPointOf(game.app(), game.Object("Canvas/UI/MapButton")));
    game.StepSeconds(0.5);
    EXPECT_TRUE(boxShown()) << "the map alone is no room change";
    Tap(game.app(), ScreenPointOf(game.app(), game.Object("Canvas/UI/Map/Panel/BathRoomButton")));
    // Two frames are too short for the remark to run out by itself, so its end comes from the room
    // change. About a second has passed since the tap, less than the 1.6 s of the shortest line,
    // the shy baby's ellipsis.
    game.app().StepFrames(2);
    EXPECT_FALSE(boxShown());
    EXPECT_FALSE(dialogue().isExecuting);
}

// Each personality has 17 lists: four needs at three levels, and five places. Sixteen hold three
// lines and the one for the bed holds four, which makes 52 lines, and 156 for the three
// personalities.
TEST(BabyDialogueTable, FiftyOneListsOf156LinesWithTheGivenLines) {
    const auto text = ReadFileText(std::filesystem::path(TWINKLE_SOURCE_DIR) / "data" / Lines::kFile);
    ASSERT_TRUE(text);
    std::string error;
    const auto table = Lines::Parse(*text, &error);
    ASSERT_TRUE(table) << error;
    std::size_t total = 0;
    for (const auto& personality : table->lists)
        for (const auto& list : personality)
            for (const std::string& line : list) {
                ++total;
                // A line may end in three dots but not in a single full stop.
                EXPECT_FALSE(line.ends_with('.') && !line.ends_with("...")) << line;
                // The tap test's 12 s wait relies on this limit, so a longer line needs a longer
                // wait there.
                EXPECT_LE(CountCodePoints(line), 60u) << line;
            }
    EXPECT_EQ(total, 156u);
    struct Given {
        std::size_t personality;
        const char* list;
        const char* line;
    };
    for (const Given& g :
         {Given{0, "HappyPhrases", "Hello, I was waiting for you!"},
          Given{0, "HungerPhrases", "Oh my poor belly, so full"},
          Given{0, "LowHungerPhrases", "*Cries* My belly is so empty"},
          Given{0, "OnBedPhrases", "Thank you for taking care of me"}, Given{1, "HappyPhrases", "*Blush* H-hi!"},
          Given{1, "LowHappyPhrases", "…"}, Given{1, "KitchenPhrases", "I must be careful with the knives"},
          Given{2, "HungerPhrases", "Let's have a food war! Haha"},
          Given{2, "LowEnergyPhrases", "*Yawn* I promise! I'm not sleepy yet, let's play more"},
          Given{2, "BathRoomPhrases", "My little duck Doblin"}}) {
        // The names in kLists have no personality in front, so one position serves all three; the
        // personality is the first index: 0 cute, 1 shy, 2 funny.
        const std::size_t list = std::find(Lines::kLists.begin(), Lines::kLists.end(), g.list) - Lines::kLists.begin();
        EXPECT_TRUE(In(table->lists[g.personality][list], g.line)) << g.line;
    }
}

// The remarks are drawn in the speech box's bold face: no letter may show as a box.
TEST(BabyDialogueTable, EveryLetterHasABoldGlyph) {
    const auto text = ReadFileText(std::filesystem::path(TWINKLE_SOURCE_DIR) / "data" / Lines::kFile);
    ASSERT_TRUE(text);
    const auto table = Lines::Parse(*text, nullptr);
    ASSERT_TRUE(table);
    FontLibrary fonts;
    ASSERT_TRUE(fonts.HasFaces()) << "no fonts installed (tools/install-deps)";
    // The set is ordered and holds each letter once, so the one named in the failure is the lowest
    // code point without a glyph.
    std::set<char32_t> missing;
    for (const auto& personality : table->lists)
        for (const auto& list : personality)
            for (const std::string& line : list)
                for (char32_t c : DecodeUtf8(line))
                    if (!fonts.HasGlyph(c, FontStyle::Bold)) missing.insert(c);
    EXPECT_TRUE(missing.empty()) << "the first without a glyph: U+" << std::hex
                                 << static_cast<unsigned>(missing.empty() ? 0 : *missing.begin());
}

TEST(BabyDialogueTable, ATableWithAListMissingOrOfTheWrongLengthIsRefused) {
    const auto text = ReadFileText(std::filesystem::path(TWINKLE_SOURCE_DIR) / "data" / Lines::kFile);
    ASSERT_TRUE(text);
    auto document = *ParseJson(*text);
    struct Case {
        const char* what;
        std::function<void(Json&)> damage;
    };
    // The right length depends on the list: four lines are too many for HappyPhrases, and three
    // are too few for FunnyOnBedPhrases. The number stands in a list of the right length, so its
    // type alone must be refused.
    for (const Case& c : {Case{"missing", [](Json& d) { d.erase("ShyKitchenPhrases"); }},
                          Case{"four lines", [](Json& d) { d["HappyPhrases"].push_back("One more"); }},
                          Case{"three on the bed", [](Json& d) { d["FunnyOnBedPhrases"].erase(0); }},
                          Case{"a number", [](Json& d) { d["KitchenPhrases"][0] = 5; }},
                          Case{"not an object", [](Json& d) { d = Json::array(); }}}) {
        SCOPED_TRACE(c.what);
        // Each case damages its own copy, so the faults don't add up. The copy is written out as
        // valid JSON again, which means that Parse has to refuse it for its content and not its
        // syntax.
        Json damaged = document;
        c.damage(damaged);
        std::string error;
        EXPECT_FALSE(Lines::Parse(damaged.dump(), &error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace tw::test
