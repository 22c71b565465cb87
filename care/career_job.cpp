/*
 * Runs a career job from the choice of hours to the pay. Opening the panel fills in the career's
 * texts, binds the confirm button and lets CheckForFinishedJobTime pick between the choice, the
 * countdown and the pay. The running job lives in CareState and is shared by the careers: DoTheJob
 * records its owner and length there, and a jobTime of zero or less means the work is done.
 * Experience is stored there too, while totalXp here is the copy from which the level is worked
 * out.
 */
#include "care/career_job.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "care/careers.h"
#include "care/tamago.h"
#include "carestate/care_state.h"
#include "gamefiles/scene_paths.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace tw {

namespace {

constexpr const char* kJobName = "JobName";
constexpr const char* kJobLevel = "CarrerLv/JobLevel";
constexpr const char* kJobLevelName = "CarrerLv/JobLevelName";
constexpr const char* kXpProgression = "XpProgression";
constexpr const char* kDuration = "DoTheJob/Dropdown";
constexpr const char* kConfirm = "DoTheJob/ConfirmJob";
constexpr const char* kTimeRemaining = "DoingTheJob/Slider/TimeRemaining";
constexpr const char* kRemainingSlider = "Slider";
constexpr const char* kRewardValue = "RewardJob/RwardValue";

// A null root, a path that finds nothing and an object without the component all give null, so
// callers need a single test.
template <class T>
T* ComponentAt(SceneObject* root, const char* path) {
    SceneObject* object = root ? root->Find(path) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

void Show(const Ref<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void CareerJob::RegisterCareerOperations(OperationRegistry& r) {
    r.Add("InstantiteTheJob", &CareerJob::InstantiteTheJob);
    r.Add("DoTheJob", &CareerJob::DoTheJob);
    r.Add("CheckForLevel", &CareerJob::CheckForLevel);
    r.Add("CheckForFinishedJobTime", &CareerJob::CheckForFinishedJobTime);
}

void CareerJob::TakeCareer(const Career& career) {
    jobName = career.name;
    jobDescription = career.description;
    // Index 3 is level 4, the title left blank in the defaults.
    levelNames[3] = career.name;
}

void CareerJob::Fields(FieldVisitor& f) {
    f("level", level);
    f("totalXp", totalXp);
    f("nextLevelXP", nextLevelXP);
    f("levelNames", levelNames);
    f("jobName", jobName);
    f("jobDescription", jobDescription);
    f("rewardXp", rewardXp);
    f("rewardMoney", rewardMoney);
    f("moneyToReward", moneyToReward);
    f("backPanel", backPanel);
    f("jobPanel", jobPanel);
    f("jobPanelInside", jobPanelInside);
    f("jobRewardWindow", jobRewardWindow);
    f("remainingTimeWindow", remainingTimeWindow);
    f("rewardAmmount", rewardAmmount);
    f("xpForNextLevel", xpForNextLevel);
    f("otherJobButton1", otherJobButton1);
    f("otherJobButton2", otherJobButton2);
    f("jobBackground", jobBackground);
    f("jobDescriptionGui", jobDescriptionGui);
    f("jobImageGui", jobImageGui);
}

// Levels count from 1 and the tables from 0. The clamp keeps a level read from a file in bounds: 0
// gives index 0 and 9 gives index 4.
std::size_t CareerJob::LevelIndex() const { return static_cast<std::size_t>(std::clamp(level, 1, kLevels) - 1); }

Text* CareerJob::Label(SceneObject* root, const char* path) { return ComponentAt<Text>(root, path); }

std::string CareerJob::FormatTimeLeft(float seconds) {
    // Whatever the clock did, the text stays within its two digits a part.
    const float shown = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, 1e9f) : 0.0f;
    const long long whole = static_cast<long long>(shown);
    char text[16];
    // 3725 seconds read "01:02:05". The hours wrap at a day, so 90000 seconds read "01:00:00".
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600 % 24, whole / 60 % 60, whole % 60);
    return text;
}

void CareerJob::CheckForLevel() {
    level = 1;
    // With the default thresholds, 60 experience passes 10 and 50 but not 200, which gives level
    // 3. The last threshold is not tested, since there is no level after the fifth.
    for (int step = 0; step < kLevels - 1 && totalXp >= nextLevelXP[static_cast<std::size_t>(step)]; ++step) ++level;
    // The baby's file keeps the level shown.
    CareStateOf(app()).*career().level = level;
}

void CareerJob::ShowCareer() {
    // The level must be current before LevelIndex picks the title, threshold and pay below.
    CheckForLevel();
    const std::size_t at = LevelIndex();
    if (jobImageGui) jobImageGui->sprite = jobBackground;
    SceneObject* panel = jobPanel.get();
    if (Text* name = Label(panel, kJobName)) name->text = jobName;
    if (jobDescriptionGui) jobDescriptionGui->text = jobDescription;
    if (Text* lv = Label(panel, kJobLevel)) lv->text = "LV " + std::to_string(level);
    if (Text* title = Label(panel, kJobLevelName)) title->text = levelNames[at];
    if (xpForNextLevel) xpForNextLevel->text = "Next Level +" + std::to_string(nextLevelXP[at]) + "xp";
    if (rewardAmmount) rewardAmmount->text = "+" + std::to_string(rewardMoney[at]) + "per hour";
    if (Slider* progress = ComponentAt<Slider>(panel, kXpProgression)) {
        // Keeps the division below from dividing by zero when a threshold is 0.
        const int next = std::max(1, nextLevelXP[at]);
        // Integer division cuts the progress to whole hundredths of the total needed, counted from
        // zero experience: 60 of 200 gives 30, shown as 0.30.
        progress->SetValueWithoutNotify(totalXp == 0 ? 0.0f : static_cast<float>(totalXp * 100 / next) / 100.0f);
    }
}

void CareerJob::BindConfirm() {
    Button* button = ComponentAt<Button>(jobPanel.get(), kConfirm);
    if (!button) return;
    // The panel is shared: the careers shown before let go of the button, this one takes it.
    if (const auto* baby = app().Find(ScenePaths::kTamagoHandler); baby && baby->GetComponent<Tamago>())
        for (CareerJob* other : baby->GetComponent<Tamago>()->Careers())
            if (other && other != this && other->confirm_.button) {
                // A listener left behind would make one press call DoTheJob on several careers,
                // and the first to run would claim the job.
                other->confirm_.button->onClick.RemoveListener(other->confirm_.listener);
                // An empty button also marks a career as not shown, which Update relies on.
                other->confirm_.button = nullptr;
            }
    // Opening the same career again keeps its listener rather than adding a second.
    if (confirm_.button.get() == button) return;
    confirm_.button = button;
    confirm_.listener = button->onClick.AddListener(*this, [this] { DoTheJob(); });
}

void CareerJob::InstantiteTheJob() {
    Show(backPanel, true);
    ShowCareer();
    BindConfirm();
    // The panel is switched on before the check, because a pay made there redraws the texts only
    // on an active panel.
    Show(jobPanel, true);
    CheckForFinishedJobTime();
}

void CareerJob::SetOthersInteractable(bool on) {
    for (const Ref<Button>& button : {otherJobButton1, otherJobButton2})
        if (button) button->SetInteractable(on);
}

void CareerJob::ShowChoice() {
    Show(remainingTimeWindow, false);
    Show(jobPanelInside, true);
}

void CareerJob::DoTheJob() {
    CareState& shared = CareStateOf(app());
    if (shared.isJobTime) return;  // one job at a time
    const Dropdown* duration = ComponentAt<Dropdown>(jobPanel.get(), kDuration);
    // The first option stands for one hour and the eighth for eight, 28800 seconds. Without a
    // dropdown the job lasts one hour.
    const int choice = std::clamp(duration ? duration->value() : 0, 0, kMostHours - 1);
    const int seconds = (choice + 1) * 3600;
    // jobTime is the time left, while timeToRemember keeps the full length for the pay and the
    // slider's range.
    shared.jobTime = shared.timeToRemember = static_cast<float>(seconds);
    shared.sliderChanges = 0;  // the catch-ups move it even while no job runs
    shared.isJobTime = true;
    shared.wichJob = career().wichJob;
    if (Slider* slider = ComponentAt<Slider>(remainingTimeWindow.get(), kRemainingSlider))
        slider->maxValue = shared.timeToRemember;
    Show(remainingTimeWindow, true);
    Show(jobPanelInside, false);
    SetOthersInteractable(false);
}

// Safe to call at any moment of a job: it pays at most once, since paying clears isJobTime.
void CareerJob::CheckForFinishedJobTime() {
    CheckForLevel();
    CareState& shared = CareStateOf(app());
    if (!shared.isJobTime) {
        ShowChoice();  // after a pay, a new job can be chosen
        return;
    }
    // Only the career that worked is paid, at its own level.
    if (shared.wichJob == career().wichJob && shared.jobTime <= 0) {
        const std::size_t at = LevelIndex();
        // Hours come from the length booked, not the time left. Two hours at level 3 with the
        // default tables pay 300 * 2 = 600 money and 2 * 10 = 20 experience.
        const int hours = static_cast<int>(shared.timeToRemember / 3600);
        moneyToReward = rewardMoney[at] * hours;
        shared.*career().totalXp += hours * rewardXp[at];
        Tamago::SetMoney(app(), Tamago::Money(app()) + moneyToReward);
        shared.isJobTime = false;
        shared.jobTime = 0;
        shared.sliderChanges = 0;
        Show(remainingTimeWindow, false);
        Show(jobRewardWindow, true);
        if (Text* value = Label(jobRewardWindow.get(), kRewardValue)) value->text = std::to_string(moneyToReward);
        SetOthersInteractable(true);
        // The panel shows the new experience at once.
        totalXp = shared.*career().totalXp;
        // ShowCareer works out the level again from the totalXp just copied, so a level gained by
        // this pay appears now, though the pay itself used the old one.
        if (jobPanel && jobPanel->activeSelf()) ShowCareer();
        ShowChoice();
        return;
    }
    // Reached while time is left, or when the job belongs to another career, whose pay waits until
    // that career is checked.
    if (Slider* slider = ComponentAt<Slider>(remainingTimeWindow.get(), kRemainingSlider))
        slider->maxValue = shared.timeToRemember;
    Show(remainingTimeWindow, true);
    Show(jobPanelInside, false);
    SetOthersInteractable(false);
}

// Refreshes the countdown from the shared job whichever career owns it. The pay further down also
// needs confirm_.button, which is set only on the career that holds the shared panel.
void CareerJob::Update() {
    const CareState& shared = CareStateOf(app());
    if (Text* left = Label(jobPanel.get(), kTimeRemaining)) left->text = FormatTimeLeft(shared.jobTime);
    if (Slider* slider = ComponentAt<Slider>(remainingTimeWindow.get(), kRemainingSlider))
        slider->SetValueWithoutNotify(shared.sliderChanges);
    // A job that ends while its panel is on screen is paid there and then.
    if (shared.isJobTime && shared.jobTime <= 0 && shared.wichJob == career().wichJob && jobPanel &&
        jobPanel->activeInHierarchy() && confirm_.button)
        CheckForFinishedJobTime();
}

}  // namespace tw
