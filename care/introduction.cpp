/*
 * Plays the first-visit introduction as a state machine on introStage, moved on by taps.
 * DoTheIntro acts on the current stage, and WaitASec raises the stage and blocks the button for a
 * moment, while TypeText writes the narrator's line letter by letter and holds further stages back
 * through canNextDialogue. The stages that ask for a name and a personality do not advance by
 * themselves. Start skips everything if the tutorial preference exists, and Finish writes it.
 */
#include "care/introduction.h"

#include "platform/anim/particle_system.h"
#include "platform/audio/audio_source.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace tw {

namespace {

void Show(const Ref<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void Play(const Ref<SceneObject>& object) {
    if (AudioSource* source = object ? object->GetComponent<AudioSource>() : nullptr) source->Play();
}

// The length of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
    // Tested from the highest threshold down: 0xE2, the first byte of the curly apostrophe in the
    // dialogue, gives 3. ASCII and stray continuation bytes give 1, so the typing loop still moves
    // on.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

// DoTheIntro picks lines by index, so inserting or reordering one means changing the numbers
// there. The constructor copies these into the dialogue member, and it is that copy which Type
// reads.
const std::array<const char*, 18> Introduction::kDialogue = {
    "Incredible! Your scratch card was awarded!",
    "You just won your own miniature Idol to care for and love!",
    "Now you have a big responsibility on your hands!",
    "Taking care of a little idol is not easy they will need a lot of attention and love",
    "But I\u2019m sure you\u2019re going to do a great job, and you\u2019re not going back, right? Haha i\u2019m Sure!",
    "Let's give your idol a name!",
    "Wow! That's the best name ever!",
    "Your idol also has his own personality, which will define how he behaves and talks to you",
    "Be sure to choose the personality that best suits your idol, come on!",
    "Wow! That was a great choice! your little idol will love you no matter what personality he has",
    "So, let me explain things to you, you will have to cook and feed him, you can CLICK on the stove to see the "
    "recipes and cook.",
    "Your Idol depends entirely on you to always be clean, so you should bathe it a few times a day",
    "You can earn money by putting your idol to work and playing minigames",
    "Do not forget! Your little idol needs to sleep, you can CLICK on the bed to put him to sleep.",
    "In the bedroom you can also CLICK on the CLOSET to personalize and make your idol always stylish",
    "I know, I know! You must be crazy to meet your little idol!",
    "You can always find me at the market, there are great items to make food for your little idol",
    "I know! I'm on my way, don't hurry me! Oh! Don't forget to give all the love your little one needs! See you "
    "around!",
};

Introduction::Introduction() : dialogue(kDialogue.begin(), kDialogue.end()) {}

void Introduction::Fields(FieldVisitor& f) {
    TW_FIELDS(f, isIntroduction, introStage, canNextDialogue, letterPause, dialogue, mainScreen, coinScreen,
              backgroundObjects, coins, scratchedCoins, plimParticle, scratchSound, winSound, textBip, congratulations,
              dialogueScreen, chooseName, choosePersonality, tutorialScreen, tutorialKitchen, tutorialBathroom,
              tutorialMoney, tutorialBedroom, tutorialWardrobe, tamago, dialogueUI);
    f.Hidden(tappedField_);
}

void Introduction::Start() {
    // Only the key's presence counts: even a stored 0 skips the introduction, and is then
    // rewritten as 1.
    if (app().prefs().HasKey(kTutorialDone)) {
        app().prefs().SetInt(kTutorialDone, 1);
        SetEnabled(false);
        if (mainScreen) app().Destroy(mainScreen.get());
        return;
    }
    isIntroduction = true;
    Show(mainScreen, true);
    Show(coinScreen, true);
}

// TapField reads this same flag to ignore taps on the card, whereas DoTheIntro does not look at
// it.
void Introduction::SetButton(bool on) {
    if (Button* button = mainScreen ? mainScreen->GetComponent<Button>() : nullptr) button->interactable = on;
}

Task Introduction::WaitASec() {
    SetButton(false);
    // Raised before the first wait, because DoTheIntro calls itself right after StartWaitASec and
    // must find the next stage.
    ++introStage;
    co_await WaitRealSeconds(kStepGuardSeconds);
    SetButton(true);
}

// The message is taken by value so that the coroutine owns its text across the waits. The button
// and canNextDialogue stay off until the last letter, though a WaitASec running alongside may turn
// the button on sooner.
Task Introduction::TypeText(std::string message) {
    if (dialogueUI) dialogueUI->text.clear();
    SetButton(false);
    canNextDialogue = false;
    for (std::size_t i = 0; i < message.size();) {
        // Clamped to the bytes left, so a sequence cut off at the end of the message still brings
        // i exactly to its size.
        const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(message[i])), message.size() - i);
        if (dialogueUI) dialogueUI->text += message.substr(i, length);
        i += length;
        Play(textBip);
        co_await WaitSeconds(letterPause);
    }
    SetButton(true);
    canNextDialogue = true;
}

Task Introduction::StartPlimParticles() {
    for (const Ref<SceneObject>& effect : plimParticle) {
        if (effect) {
            effect->SetActive(true);
            if (auto* particles = effect->GetComponent<ParticleSystem>()) particles->Play();
        }
        // Waited after an empty slot too, so the later effects keep their timing.
        co_await WaitRealSeconds(kPlimGapSeconds);
    }
}

// The two lists are bounds-checked separately, so they may differ in length.
void Introduction::Scratch(std::size_t field, bool sound) {
    if (field < coins.size()) Show(coins[field], false);
    if (field < scratchedCoins.size()) Show(scratchedCoins[field], true);
    if (sound) Play(scratchSound);
}

// False for an index out of range, an empty reference or a coin already hidden, so callers may
// pass any index.
bool Introduction::Covered(std::size_t field) const {
    return field < coins.size() && coins[field] && coins[field]->activeSelf();
}

// The field tapped, else the first one still covered.
void Introduction::ScratchNext(bool sound) {
    // With field 1 already scratched, tapping it again falls through to the search and takes field
    // 0 if that is still covered. When nothing is covered the search ends at coins.size() and no
    // field is scratched.
    std::size_t field = 0;
    if (tappedField_ >= 0 && Covered(static_cast<std::size_t>(tappedField_)))
        field = static_cast<std::size_t>(tappedField_);
    else
        while (field < coins.size() && !Covered(field)) ++field;
    if (field < coins.size()) Scratch(field, sound);
}

void Introduction::TapField(int field) {
    const Button* button = mainScreen ? mainScreen->GetComponent<Button>() : nullptr;
    if (button && !button->interactable) return;  // the step guard holds taps back
    // Set just for the length of this call, since ScratchNext reads it from within DoTheIntro.
    // Back at -1, a tap that names no field takes the first covered one.
    tappedField_ = field;
    DoTheIntro();
    tappedField_ = -1;
}

// A line number outside the dialogue is ignored, leaving the text and canNextDialogue as they
// were.
void Introduction::Type(int line) {
    if (line >= 0 && static_cast<std::size_t>(line) < dialogue.size())
        StartTask(TypeText(dialogue[static_cast<std::size_t>(line)]));
}

// Stores the preference that makes later visits skip the introduction, then disables the component
// and destroys its screen.
void Introduction::Finish() {
    isIntroduction = false;
    app().prefs().SetInt(kTutorialDone, 1);
    SetEnabled(false);
    if (mainScreen) app().Destroy(mainScreen.get());
}

void Introduction::DoTheIntro() {
    const int stage = introStage;
    if (stage > kLastStage) return;
    // Needed besides the button, which WaitASec may re-enable while a long line is still being
    // typed. Lines start at stage 5, so earlier stages need no such test.
    if (stage >= 6 && !canNextDialogue) return;  // a line is still being typed
    switch (stage) {
        case 0:
        case 1:
            ScratchNext(true);
            StartWaitASec();
            return;
        case 2:
            ScratchNext(false);  // the last field: the win sounds instead
            StartWaitASec();
            // Runs the next stage in the same tap: the third tap goes through stages 2, 3, 4 and
            // 5, ending with the first line being typed. This relies on StartWaitASec having
            // raised introStage already; otherwise the call would repeat stage 2 without end.
            DoTheIntro();
            return;
        case 3:  // every field is scratched by now
            ScratchNext(false);
            StartWaitASec();
            DoTheIntro();
            return;
        case 4:
            Play(winSound);
            Show(congratulations, true);
            StartTask(StartPlimParticles());
            StartWaitASec();
            DoTheIntro();
            return;
        case 5:
            Show(dialogueScreen, true);
            Type(0);
            StartWaitASec();
            return;
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
            Type(stage - 5);
            StartWaitASec();
            return;
        case 11:
            Show(backgroundObjects, false);
            Show(dialogueScreen, false);
            Show(congratulations, false);
            // No StartWaitASec here: the stage stays at 11, and another tap only repeats these
            // calls, until WaitASec is started from elsewhere, for instance through its registered
            // operation.
            Show(chooseName, true);
            return;
        case 12:
            Show(dialogueScreen, true);
            Type(6);
            StartWaitASec();
            return;
        case 13:
        case 14:
            Type(stage - 6);
            StartWaitASec();
            return;
        case 15:
            // Like the name stage, this one waits at 15 for WaitASec to be started from outside.
            Show(choosePersonality, true);
            Show(dialogueScreen, false);
            return;
        case 16:
            Show(dialogueScreen, true);
            Show(choosePersonality, false);
            Type(9);
            StartWaitASec();
            return;
        case 17:
            Type(10);
            Show(tutorialScreen, true);
            Show(tutorialKitchen, true);
            StartWaitASec();
            return;
        case 18:
            Type(11);
            Show(tutorialKitchen, false);
            Show(tutorialBathroom, true);
            StartWaitASec();
            return;
        case 19:
            Type(12);
            Show(tutorialMoney, true);
            Show(tutorialBathroom, false);
            StartWaitASec();
            return;
        case 20:
            Type(13);
            Show(tutorialMoney, false);
            Show(tutorialBedroom, true);
            StartWaitASec();
            return;
        case 21:
            Type(14);
            Show(tutorialBedroom, false);
            Show(tutorialWardrobe, true);
            StartWaitASec();
            return;
        case 22:
            Type(15);
            Show(tutorialBedroom, false);
            Show(tutorialWardrobe, false);
            Show(tutorialScreen, false);
            StartWaitASec();
            return;
        case 23:
        case 24:
            Type(stage - 7);
            StartWaitASec();
            return;
        case 25:
            Finish();
            return;
        default:
            return;
    }
}

}  // namespace tw
