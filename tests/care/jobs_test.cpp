// The careers in the real "Care" scene: levels from experience, the shared panel's texts, a
// job started from the panel, its countdown and its pay, also when it ended while the game
// was closed.
#include <gtest/gtest.h>

#include "care/careers.h"
#include "carestate/care_state.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/pointer_gestures.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/care_fixture.h"

namespace tw::test {
namespace {

// Opens the care scene for each test and works it as a player does, tapping the screen point of a
// scene object and letting half a second of play pass. One panel serves three careers, so the tab
// tapped last decides what it shows and what the confirm button starts. Outcomes are read from the
// panel's labels, the wallet and CareState, which holds the running job. Hours of countdown are
// skipped by writing jobTime or by restarting with the clock moved on.
constexpr const char* kTabs = "Canvas/UI/Jobs/Panel/";
constexpr const char* kPanel = "Canvas/UI/Jobs/Panel/JobPanel/";

class Careers : public ::testing::Test {
protected:
    void SetUp() override { game.Open(); }
    // The half second after the tap is real play: a running job counts it down, so expected times
    // must include it.
    void TapPath(const std::string& path) {
        Tap(game.app(), ScreenPointOf(game.app(), game.Object(path)));
        game.StepSeconds(0.5);
    }
    CareerJob& career(const std::string& tab) { return *game.Object(kTabs + tab).GetComponent<CareerJob>(); }
    Button& Tab(const std::string& tab) { return *game.Object(kTabs + tab).GetComponent<Button>(); }
    std::string Label(const std::string& path) { return game.Object(kPanel + path).GetComponent<Text>()->text; }
    // The Work window's button is tapped only while the window is closed, so a test may call this
    // repeatedly to move the panel from career to career.
    void OpenCareer(const std::string& tab) {
        if (!game.Object("Canvas/UI/Jobs").activeSelf()) TapPath("Canvas/UI/JobsButton");
        TapPath(kTabs + tab);
    }
    // The option is an index from zero, so option 2 is a three-hour job. It is set on the dropdown
    // directly, before the confirm button is tapped.
    void StartJob(const std::string& tab, int option) {
        OpenCareer(tab);
        game.Object(std::string(kPanel) + "DoTheJob/Dropdown").GetComponent<Dropdown>()->SetValue(option);
        TapPath(std::string(kPanel) + "DoTheJob/ConfirmJob");
    }
    CareState& shared() { return CareStateOf(game.app()); }
    CareGame game;
};

TEST_F(Careers, TheLevelFollowsTheExperience) {
    CareerJob& actor = career("ActorButton");
    // Each threshold is tried from both sides: 9 is still level 1 and 10 is level 2. At 5000 the
    // level stays at 5, the highest.
    for (const auto& [xp, level] :
         {std::pair{0, 1}, {9, 1}, {10, 2}, {49, 2}, {50, 3}, {199, 3}, {200, 4}, {499, 4}, {500, 5}, {5000, 5}}) {
        actor.totalXp = xp;
        // Experience is written to the component alone, so CheckForLevel has to work out the level
        // and copy it to CareState as well.
        actor.CheckForLevel();
        EXPECT_EQ(actor.level, level) << xp;
        EXPECT_EQ(shared().actorLevel, level) << "kept for the baby's file";
    }
}

TEST_F(Careers, ThePanelShowsTheCareerItsLevelExperienceAndPay) {
    struct Case {
        const char* tab;
        int xp;
        const char* name;
        const char* lv;
        const char* title;
        const char* next;
        const char* pay;
        // Total experience over the next target, not the share gained since the last level: 10 of
        // 50 is 0.2 and 300 of 500 is 0.6. It is kept unclamped here, so 2500 of 1000 stands as
        // 2.5.
        float progress;
    };
    // Pay is 100 an hour for each level. At level 5 the target reads 1000, although reaching it
    // brings no further level.
    for (const Case& c :
         {Case{"ActorButton", 0, "Actor", "LV 1", "Trainee", "Next Level +10xp", "+100per hour", 0},
          Case{"ModelButton", 10, "Model", "LV 2", "Debut", "Next Level +50xp", "+200per hour", 0.2f},
          Case{"SingerButton", 300, "Singer", "LV 4", "Singer", "Next Level +500xp", "+400per hour", 0.6f},
          Case{"ActorButton", 500, "Actor", "LV 5", "Hallyu Star", "Next Level +1000xp", "+500per hour", 0.5f},
          Case{"ModelButton", 2500, "Model", "LV 5", "Hallyu Star", "Next Level +1000xp", "+500per hour", 2.5f}}) {
        SCOPED_TRACE(std::string(c.tab) + " " + std::to_string(c.xp));
        // No CheckForLevel call follows, so the game itself must have the level up to date by the
        // time the panel is read.
        career(c.tab).totalXp = c.xp;
        OpenCareer(c.tab);
        EXPECT_EQ(Label("JobName"), c.name);
        EXPECT_EQ(Label("Description"), career(c.tab).jobDescription);
        EXPECT_EQ(Label("CarrerLv/JobLevel"), c.lv);
        EXPECT_EQ(Label("CarrerLv/JobLevelName"), c.title);
        EXPECT_EQ(Label("NextLevel"), c.next);
        EXPECT_EQ(Label("Pay/RewardAmmount"), c.pay);
        EXPECT_NEAR(game.Object(std::string(kPanel) + "XpProgression").GetComponent<Slider>()->value(),
                    std::min(c.progress, 1.0f), 0.001);
    }
    // The loop compares the label with the career's own field, which would pass with the same
    // wrong text in both; these two lines pin the wording itself.
    EXPECT_EQ(career("ActorButton").jobDescription, "Train for the most amazing actor of all!");
    EXPECT_EQ(career("SingerButton").jobDescription, "Sing, dance and conquer the world with your talent!");
}

TEST_F(Careers, EachOfTheEightOptionsIsThatManyHours) {
    const Dropdown& list = *game.Object(std::string(kPanel) + "DoTheJob/Dropdown").GetComponent<Dropdown>();
    ASSERT_EQ(list.options.size(), 8u);
    EXPECT_EQ(list.options[0].text, "1 hour");
    EXPECT_EQ(list.options[7].text, "8 hours");
    for (int option : {0, 3, 7}) {
        SCOPED_TRACE(option);
        // Drops the job of the round before without pay. While a job runs, the part of the panel
        // with the confirm button is hidden and no new one could be started.
        shared().isJobTime = false;
        StartJob("SingerButton", option);
        EXPECT_TRUE(shared().isJobTime);
        // The chosen length in seconds: option 3 gives 4 * 3600 = 14400. Whole numbers of this
        // size are exact in a float, so plain equality holds.
        EXPECT_EQ(shared().timeToRemember, (option + 1) * 3600.0f);
        EXPECT_EQ(shared().wichJob, "singer");
    }
}

// The panel's duration list sits low on the screen: every hour must still be on screen to pick.
TEST_F(Careers, EveryDurationCanBePickedFromTheOpenedList) {
    const std::string dropdown = std::string(kPanel) + "DoTheJob/Dropdown";
    const Screen& screen = game.app().State<Screen>();
    for (int option = 0; option < 8; ++option) {
        SCOPED_TRACE(option);
        OpenCareer("SingerButton");
        TapPath(dropdown);
        // List items are named by index and text: "Item 0: 1 hour", then "Item 1: 2 hours" and so
        // on up to "Item 7: 8 hours".
        const std::string item = dropdown + "/Dropdown List/Item " + std::to_string(option) + ": " +
                                 std::to_string(option + 1) + (option ? " hours" : " hour");
        const Vec2 at = ScreenPointOf(game.app(), game.Object(item));
        EXPECT_TRUE(at.x > 0 && at.x < static_cast<float>(screen.width) && at.y > 0 &&
                    at.y < static_cast<float>(screen.height))
            << "at " << at.x << ", " << at.y;
        TapPath(item);
        // As the options go upward, each round after the first must change the value left by the
        // one before, so a tap that missed its item shows up here.
        EXPECT_EQ(game.Object(dropdown).GetComponent<Dropdown>()->value(), option);
    }
}

TEST_F(Careers, AThreeHourJobAtLevelTwoPays600And15Experience) {
    // Experience is held both in CareState and on the career's component; the two are set alike so
    // that they agree on level 2.
    shared().modelTotalXp = 10;
    career("ModelButton").totalXp = 10;
    const int money = Tamago::Money(game.app());
    StartJob("ModelButton", 2);
    ASSERT_TRUE(shared().isJobTime);
    EXPECT_EQ(shared().wichJob, "model");
    // Only the other careers are locked; the tab of the working career stays usable, so its
    // countdown can be looked at.
    EXPECT_FALSE(Tab("ActorButton").interactable);
    EXPECT_FALSE(Tab("SingerButton").interactable);
    EXPECT_TRUE(game.Object(std::string(kPanel) + "DoingTheJob").activeSelf());
    EXPECT_FALSE(game.Object(std::string(kPanel) + "DoTheJob").activeSelf());
    game.StepSeconds(2);
    // Half a second passed after the confirming tap and two more here: 10800 - 2.5 = 10797.5
    // seconds, shown with the fraction dropped.
    EXPECT_EQ(Label("DoingTheJob/Slider/TimeRemaining"), "02:59:57");
    // This slider counts the seconds worked, not a fraction of the job.
    EXPECT_NEAR(game.Object(std::string(kPanel) + "DoingTheJob/Slider").GetComponent<Slider>()->value(), 2.5, 0.1);

    // The game's own countdown then crosses zero within the next second. The pay still covers the
    // full three hours: 3 * 200 = 600, and 15 experience.
    shared().jobTime = 0.5f;  // nearly over
    game.StepSeconds(1);
    EXPECT_FALSE(shared().isJobTime);
    EXPECT_EQ(Tamago::Money(game.app()), money + 600);
    EXPECT_EQ(shared().modelTotalXp, 25);
    EXPECT_EQ(career("ModelButton").moneyToReward, 600);
    EXPECT_TRUE(game.Object("Canvas/UI/JobReward").activeSelf());
    EXPECT_EQ(game.Object("Canvas/UI/JobReward/RewardJob/RwardValue").GetComponent<Text>()->text, "600");
    EXPECT_TRUE(Tab("ActorButton").interactable);
    EXPECT_TRUE(Tab("SingerButton").interactable);
    EXPECT_TRUE(game.Object(std::string(kPanel) + "DoTheJob").activeSelf()) << "a new job can be chosen";
    // 10 + 15 = 25 experience is still short of the 50 for level 3, so the title stays.
    EXPECT_EQ(Label("CarrerLv/JobLevelName"), "Debut");
    EXPECT_EQ(Label("DoingTheJob/Slider/TimeRemaining"), "00:00:00");
}

TEST_F(Careers, AJobThatEndedWhileTheGameWasClosedIsPaidAtTheNextStart) {
    const int money = Tamago::Money(game.app());
    StartJob("SingerButton", 2);
    // Leaving the care scene keeps the baby's state, the running job included, before the restart
    // moves the clock five seconds past the job's end.
    game.Open("Play");
    game.Restart(std::chrono::hours(3) + std::chrono::seconds(5));
    game.Open();
    EXPECT_FALSE(shared().isJobTime);
    // Three hours at level 1 pay 3 * 100 and give 6 experience, which the component must also hold
    // after loading.
    EXPECT_EQ(Tamago::Money(game.app()), money + 300);
    EXPECT_EQ(shared().singerTotalXp, 6);
    EXPECT_TRUE(game.Object("Canvas/UI/JobReward").activeSelf());
    EXPECT_EQ(game.Object("Canvas/UI/JobReward/RewardJob/RwardValue").GetComponent<Text>()->text, "300");
    EXPECT_EQ(career("SingerButton").totalXp, 6);
}

TEST_F(Careers, AJobStillRunningAtTheNextStartGoesOnWithTheOtherCareersLocked) {
    StartJob("ActorButton", 3);
    game.Open("Play");
    game.Restart(std::chrono::hours(1));
    game.Open();
    ASSERT_TRUE(shared().isJobTime);
    EXPECT_EQ(shared().wichJob, "actor");
    // One of the four hours passed while closed. The 30 seconds allow for play before and after
    // the restart.
    EXPECT_NEAR(shared().jobTime, 3 * 3600, 30);
    EXPECT_FALSE(Tab("ModelButton").interactable);
    EXPECT_FALSE(Tab("SingerButton").interactable);
    EXPECT_TRUE(Tab("ActorButton").interactable);
    OpenCareer("ActorButton");
    // Play has taken a little off the three hours left, so the hour already reads 02; the minutes
    // and seconds are left open.
    EXPECT_EQ(Label("DoingTheJob/Slider/TimeRemaining").substr(0, 3), "02:");
}

TEST_F(Careers, TheConfirmButtonStartsTheCareerShown) {
    // All three careers pass through the shared confirm button; if an earlier one were still tied
    // to it, another name would end up in wichJob.
    OpenCareer("ActorButton");
    OpenCareer("SingerButton");
    OpenCareer("ModelButton");
    TapPath(std::string(kPanel) + "DoTheJob/ConfirmJob");
    EXPECT_EQ(shared().wichJob, "model");
    EXPECT_EQ(shared().timeToRemember, 3600.0f);
}

TEST_F(Careers, AnotherCareerShownWhileAJobRunsShowsItRunningAndIsNotPaidForIt) {
    StartJob("SingerButton", 0);
    const int money = Tamago::Money(game.app());
    // No frame is stepped from here on, so the finished job is settled only by the direct calls
    // below, first on the wrong career and then on the right one.
    shared().jobTime = 0;
    career("ActorButton").InstantiteTheJob();
    EXPECT_TRUE(shared().isJobTime);
    EXPECT_EQ(Tamago::Money(game.app()), money);
    EXPECT_EQ(shared().actorTotalXp, 0);
    EXPECT_TRUE(game.Object(std::string(kPanel) + "DoingTheJob").activeSelf());
    // The career named in wichJob collects: one hour at level 1 is 100 money and 2 experience.
    career("SingerButton").InstantiteTheJob();
    EXPECT_EQ(Tamago::Money(game.app()), money + 100);
    EXPECT_EQ(shared().singerTotalXp, 2);
}

// The Work window closed, the baby in another room: the badge tells a job runs, and the moment
// it ends the pay comes with its window.
TEST_F(Careers, AJobThatEndsDuringPlayPaysThenWithTheBadgeOnWorkMeanwhile) {
    const std::string badge = "Canvas/UI/JobsButton/JobBadge";
    // activeInHierarchy also takes the parents into account, so it tells whether the badge can
    // really be seen on its button.
    EXPECT_FALSE(game.Object(badge).activeInHierarchy());
    const int money = Tamago::Money(game.app());
    StartJob("ActorButton", 0);
    TapPath("Canvas/UI/Jobs/Panel/Close");
    TapPath("Canvas/UI/MapButton");
    TapPath("Canvas/UI/Map/Panel/KitchenButton");
    ASSERT_FALSE(game.Object("Canvas/UI/Jobs").activeSelf());
    EXPECT_TRUE(game.Object(badge).activeInHierarchy());
    EXPECT_FALSE(game.Object("Canvas/UI/JobReward").activeSelf());

    shared().jobTime = 0.5f;
    game.StepSeconds(1);
    EXPECT_FALSE(shared().isJobTime);
    EXPECT_EQ(Tamago::Money(game.app()), money + 100);
    EXPECT_TRUE(game.Object("Canvas/UI/JobReward").activeSelf());
    EXPECT_EQ(game.Object("Canvas/UI/JobReward/RewardJob/RwardValue").GetComponent<Text>()->text, "100");
    EXPECT_FALSE(game.Object(badge).activeInHierarchy());
    // Collecting only closes the window. The pay reached the wallet when the job ended, so the sum
    // must not change again.
    TapPath("Canvas/UI/JobReward/Panel/CollectButton");
    game.StepSeconds(1);
    EXPECT_FALSE(game.Object("Canvas/UI/JobReward").activeSelf());
    EXPECT_EQ(Tamago::Money(game.app()), money + 100) << "paid once";
}

TEST(CareerTime, TheCountdownShowsHoursMinutesAndSeconds) {
    // 3661 is 3600 + 60 + 1. A negative time reads as zero, and a fraction is dropped, not
    // rounded: 10799.5 stays below three hours.
    for (const auto& [seconds, text] : {std::pair{0.0f, "00:00:00"},
                                        {3661.0f, "01:01:01"},
                                        {-5.0f, "00:00:00"},
                                        {10799.5f, "02:59:59"},
                                        {28800.0f, "08:00:00"}}) {
        EXPECT_EQ(CareerJob::FormatTimeLeft(seconds), text) << seconds;
    }
}

}  // namespace
}  // namespace tw::test
