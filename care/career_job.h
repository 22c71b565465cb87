#pragma once
// A career the baby can work in for whole hours, earning birdlets and experience: the panel
// that shows its level and pay, the start of a job, the countdown and the pay when the time
// is up. The three careers (careers.h) differ only in their texts and counters. They share
// one panel, whose confirm button is bound to the career shown.
#include <array>
#include <string>

#include "platform/core/runtime.h"
#include "platform/render/sprite.h"

namespace tw {

class Button;
class Image;
class Text;
struct CareState;

// What sets one career apart.
struct Career {
    const char* name;  // its name, also its level-4 title
    const char* description;
    const char* wichJob;  // the running job's name for it
    int CareState::*totalXp;
    int CareState::*level;
};

class CareerJob : public Component {
public:
    static constexpr int kLevels = 5;
    static constexpr int kMostHours = 8;
    static void RegisterCareerOperations(OperationRegistry& r);
    void Fields(FieldVisitor& f) override;
    void Update() override;
    virtual const Career& career() const = 0;

    void InstantiteTheJob();
    void DoTheJob();
    void CheckForLevel();
    void CheckForFinishedJobTime();
    // "hh:mm:ss" of a span of seconds (the hours within a day; nothing below zero).
    static std::string FormatTimeLeft(float seconds);

    int level = 1, totalXp = 0;
    std::array<int, kLevels> nextLevelXP{10, 50, 200, 500, 1000};
    std::array<std::string, kLevels> levelNames{"Trainee", "Debut", "Rookie", "", "Hallyu Star"};
    std::string jobName, jobDescription;
    std::array<int, kLevels> rewardXp{2, 5, 10, 20, 50};
    std::array<int, kLevels> rewardMoney{100, 200, 300, 400, 500};
    int moneyToReward = 0;
    Ref<SceneObject> backPanel, jobPanel, jobPanelInside, jobRewardWindow, remainingTimeWindow;
    Ref<Text> rewardAmmount, xpForNextLevel;
    Ref<Button> otherJobButton1, otherJobButton2;
    SpritePtr jobBackground;
    Ref<Text> jobDescriptionGui;
    Ref<Image> jobImageGui;

protected:
    void TakeCareer(const Career& career);  // the career's own texts

private:
    std::size_t LevelIndex() const;
    void ShowCareer();
    void BindConfirm();
    void SetOthersInteractable(bool on);
    void ShowChoice();
    Text* Label(SceneObject* root, const char* path);

    // This career's binding of the shared confirm button; a copy starts unbound.
    struct Binding {
        int listener = 0;
        Ref<Button> button;
        Binding() = default;
        Binding(const Binding&) {}
        Binding& operator=(const Binding&) { return *this; }
    };
    Binding confirm_;
};

}  // namespace tw
