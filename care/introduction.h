#pragma once
// The first visit's introduction: a scratch card wins the player the baby, a narrator
// explains the house, and the player names the baby and picks its personality. Once it has
// run to the end (the preference "tutorialDone") it never shows again. Each of the first
// three taps scratches a field of the card: the one tapped, else the next still covered.
#include <array>
#include <string>
#include <vector>

#include "platform/core/runtime.h"

namespace tw {

class Text;

class Introduction : public ComponentOf<Introduction> {
public:
    static constexpr const char* kTypeName = "Introduction";
    static constexpr const char* kTutorialDone = "tutorialDone";
    static constexpr double kStepGuardSeconds = 0.7;
    static constexpr double kPlimGapSeconds = 0.1;
    static constexpr int kLastStage = 25;
    static const std::array<const char*, 18> kDialogue;

    static void RegisterOperations(OperationRegistry& r) {
        r.Add("DoTheIntro", &Introduction::DoTheIntro);
        r.Add("WaitASec", &Introduction::StartWaitASec);
    }
    void Start() override;
    void Fields(FieldVisitor& f) override;

    void DoTheIntro();
    // A tap on the card's field `field` (0..2): scratches that one, as the screen's tap would.
    void TapField(int field);
    void StartWaitASec() { StartTask(WaitASec()); }
    Task WaitASec();
    Task TypeText(std::string message);
    Task StartPlimParticles();

    bool isIntroduction = false;
    int introStage = 0;
    bool canNextDialogue = true;
    float letterPause = 0.0009f;
    std::vector<std::string> dialogue;

    Ref<SceneObject> mainScreen, coinScreen, backgroundObjects;
    std::vector<Ref<SceneObject>> coins, scratchedCoins, plimParticle;
    Ref<SceneObject> scratchSound, winSound, textBip, congratulations;
    Ref<SceneObject> dialogueScreen, chooseName, choosePersonality, tutorialScreen, tutorialKitchen, tutorialBathroom,
        tutorialMoney, tutorialBedroom, tutorialWardrobe;
    Ref<SceneObject> tamago;
    Ref<Text> dialogueUI;

    Introduction();

private:
    void Scratch(std::size_t field, bool sound);
    void ScratchNext(bool sound);
    bool Covered(std::size_t field) const;
    void Type(int line);
    void SetButton(bool on);
    void Finish();
    int tappedField_ = -1;
};

}  // namespace tw
