/*
 * Builds the introduction's object tree under the care interface and fills the Introduction
 * component with pointers to the pieces it drives. A full-screen root carries a button that calls
 * Introduction::DoTheIntro; under it hang the dimmed backdrop with the scratch card, the narrator,
 * the tutorial highlights, the sounds and the two choice windows. The root and the windows of each
 * stage are switched off as they are built, so nothing shows until they are activated. The
 * handler, the interface root and the Introduction itself must exist before BuildCareIntroduction
 * runs, while the naming component may be null.
 */
#include <array>
#include <string>

#include "care/layout/care_parts.h"
#include "care/introduction.h"
#include "care/naming.h"
#include "care/scratch_field.h"
#include "localisation/scene_texts.h"
#include "platform/anim/particle_system.h"
#include "platform/audio/audio_source.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "shell/shell_ui_kit.h"

namespace tw {

namespace {

// Where the introduction's pieces sit, in canvas units, by the buttons it explains.
struct CareIntroLayout {
    // The narrator's box is 560 units tall, so from -250 it reaches down to -530; a 150-unit note
    // at kButtonNote reaches up to -565. Moving either one eats into that gap of 35.
    static constexpr Vec2 kDialogue{0, -250};
    // Four highlights frame this spot. The struct is private to this file, so the value has to be
    // kept in step by hand with wherever the map button is placed.
    static constexpr Vec2 kMapButton{-420, -820};
    static constexpr Vec2 kMinigameButton{250, -820};
    // Side of the square frames round the jobs and minigame buttons. Round the 140-unit jobs
    // button it leaves a rim of 25 units on each side.
    static constexpr float kEarnFrameSize = 190;
    // A note on what is pointed at in the bottom row: between the row and the narrator.
    static constexpr Vec2 kButtonNote{-20, -640};
};

// Returns the same object, so a builder can hide a piece and store its address in one expression.
// Children may still be added afterwards, and they stay out of sight until this object is switched
// on.
SceneObject& Hidden(SceneObject& object) {
    object.SetActive(false);
    return object;
}

SceneObject& Sound(SceneObject& parent, const char* name, const char* clip) {
    SceneObject& object = parent.app().CreateObject(name, &parent);
    AddPackSound(object, clip);
    return object;
}

// The one size goes to both the rectangle and the sliced sprite, which keeps the two matched.
SceneObject& Panel(SceneObject& parent, const std::string& name, Vec2 at, Vec2 size,
                   const char* sprite = kPanelSprite) {
    SceneObject& panel = UiRect(parent, name, at, size);
    AddImage(panel, SlicedPackSprite(parent.app(), sprite, size, 60));
    return panel;
}

// The parent passed in is the backdrop, not the introduction's root, so the card, the banner and
// the bursts all disappear when the backdrop is switched off.
void BuildCard(SceneObject& screen, Introduction& intro) {
    Application& app = screen.app();
    SceneObject& card = UiRect(screen, "CoinScreen", {0, 120}, {900, 700});
    intro.coinScreen = &Hidden(card);
    AddImage(card, PackSprite(app, "Care/ScratchCard.png"));
    MakeLabel(card, "Title", SceneText(app, "care_scratchTitle_TEXT"), {0, 230}, {800, 110}, 64,
              TextAnchor::MiddleCenter, ShellColours::kWhite, FontStyle::Bold);
    for (int i = 0; i < 3; ++i) {
        // Gives x = -250, 0 and 250. The outer 210-unit covers end at 355, inside the card's edge
        // at 450.
        const Vec2 at{-250.0f + 250 * i, -50};
        SceneObject& coin = UiRect(card, "Coin" + std::to_string(i + 1), at, {200, 200});
        AddImage(coin, PackSprite(app, "UI/Birdlet.png")).preserveAspect = true;
        // Both lists are appended to in the same pass, so index i means the same place in
        // scratchedCoins and in coins. Running the builder twice on one Introduction would break
        // that by leaving six entries in each.
        intro.scratchedCoins.emplace_back(&Hidden(coin));
        // Made after the coin so that it is drawn on top, and ten units larger so that no rim of
        // the coin shows.
        SceneObject& cover = UiRect(card, "Cover" + std::to_string(i + 1), at, {210, 210});
        AddImage(cover, PackSprite(app, "Care/ScratchCover.png"));
        auto& field = cover.AddComponent<ScratchField>();
        field.introduction = &intro;
        // Zero-based like the lists, while the object names count from one: "Cover1" has field 0.
        field.field = i;
        intro.coins.emplace_back(&cover);
    }
    MakeLabel(card, "Hint", SceneText(app, "care_scratchHint_TEXT"), {0, -260}, {800, 80}, 44, TextAnchor::MiddleCenter,
              ShellColours::kWhite);

    // The card's top edge is at 120 + 350 = 470 and the banner's bottom at 560 - 85 = 475, so the
    // banner just clears the card.
    SceneObject& banner = UiRect(screen, "Congratulations", {0, 560}, {860, 170});
    AddImage(banner, PillSprite(app, "UI/ButtonLemon.png", {860, 170}));
    MakeLabel(banner, "Text", SceneText(app, "care_youWon_TEXT"), {0, 4}, {800, 150}, 66, TextAnchor::MiddleCenter,
              ShellColours::kWhite, FontStyle::Bold);
    intro.congratulations = &Hidden(banner);
    for (int i = 0; i < 3; ++i) {
        // The bursts are children of the backdrop rather than of the card, so the card's offset
        // has to be added by hand: 120 - 50 = 70 puts each one over its coin. If the card moves,
        // this y must move with it.
        SceneObject& plim = UiRect(screen, "Plim" + std::to_string(i + 1), {-250.0f + 250 * i, 70}, {10, 10});
        auto& particles = plim.AddComponent<ParticleSystem>();
        // With no start on waking and no steady rate, stars come only from the burst of 24 when
        // the system is played.
        particles.playOnAwake = false;
        particles.burstCount = 24;
        particles.rateOverTime = 0;
        particles.startSpeed = 0.5f;
        particles.startSize = 0.05f;
        particles.gravity = 0.6f;
        particles.startColor = Color{1, 0.88f, 0.35f, 1};
        particles.sprite = PackSprite(app, "UI/Icons/Star.png");
        intro.plimParticle.emplace_back(&Hidden(plim));
    }
}

void BuildNarrator(SceneObject& screen, Introduction& intro) {
    Application& app = screen.app();
    // Above the bottom row of buttons, so the bird and its hint never hide one the tutorial
    // points at.
    SceneObject& dialogue = UiRect(screen, "DialogueScreen", CareIntroLayout::kDialogue, {1000, 560});
    intro.dialogueScreen = &Hidden(dialogue);
    SceneObject& bubble = Panel(dialogue, "Speech", {90, 40}, {800, 380});
    // Starts empty and is the one text here that the introduction gets a pointer to, through
    // dialogueUI.
    Text& line = MakeLabel(bubble, "Line", "", {0, 10}, {720, 320}, 44, TextAnchor::MiddleLeft);
    intro.dialogueUI = &line;
    // Made after the bubble so the bird is drawn over its left edge: the bubble starts at x = -310
    // and the picture reaches -220.
    SceneObject& narrator = UiRect(dialogue, "Narrator", {-370, -120}, {300, 300});
    AddImage(narrator, PackSprite(app, "Care/Narrator.png")).preserveAspect = true;
    MakeLabel(dialogue, "TapHint", SceneText(app, "care_tapToGoOn_TEXT"), {150, -200}, {600, 60}, 36,
              TextAnchor::MiddleRight, ShellColours::kWhite);
}

void AddFrame(SceneObject& highlight, const std::string& name, Vec2 at, Vec2 size) {
    SceneObject& frame = UiRect(highlight, name, at, size);
    Image& glow = AddImage(frame, SlicedPackSprite(highlight.app(), "UI/ButtonLemon.png", size, 60), {1, 1, 1, 0.55f});
    // Lets a tap on the frame reach whatever lies behind it.
    glow.raycastTarget = false;
}

void AddNote(SceneObject& highlight, const std::string& name, const char* key, Vec2 at) {
    SceneObject& label = Panel(highlight, name, at, {600, 150}, "UI/PanelMint.png");
    // Panel adds an Image to what it returns, so this lookup finds one and needs no null check.
    label.GetComponent<Image>()->raycastTarget = false;
    MakeLabel(label, "Text", SceneText(highlight.app(), key), {0, 0}, {550, 130}, 40).raycastTarget = false;
}

// A frame round what the narrator talks about, with a word of explanation.
SceneObject& Highlight(SceneObject& tutorial, const char* name, Vec2 at, Vec2 size, const char* key, Vec2 labelAt) {
    // The container stretches over the tutorial screen, so the frame and the note are both placed
    // in that screen's coordinates.
    SceneObject& highlight = UiStretch(tutorial, name);
    AddFrame(highlight, "Frame", at, size);
    AddNote(highlight, "Label", key, labelAt);
    return Hidden(highlight);
}

// There are two levels of switch: the tutorial screen and each highlight inside it are hidden
// separately, so a step is visible only when both are on.
void BuildTutorial(SceneObject& screen, Introduction& intro) {
    SceneObject& tutorial = UiStretch(screen, "TutorialScreen");
    intro.tutorialScreen = &Hidden(tutorial);
    using L = CareIntroLayout;
    const Vec2 map = L::kMapButton;
    const Vec2 kMapLabel = L::kButtonNote;
    intro.tutorialKitchen =
        &Highlight(tutorial, "TutorialKitchen", map, {220, 220}, "care_tutorialKitchen_TEXT", kMapLabel);
    intro.tutorialBathroom =
        &Highlight(tutorial, "TutorialBathroom", map, {220, 220}, "care_tutorialBathroom_TEXT", kMapLabel);
    SceneObject& money =
        Highlight(tutorial, "TutorialMoney", {440, 755}, {300, 110}, "care_tutorialMoney_TEXT", {200, 600});
    // Where the birdlets come from: work and the minigame.
    const Vec2 frame{L::kEarnFrameSize, L::kEarnFrameSize};
    // Added to a highlight that is already hidden, so these frames and the second note come and go
    // with it. The position is the one BuildCareJobs gives the button, so the frame follows if
    // that changes.
    AddFrame(money, "WorkFrame", CareLayout::kJobsButton, frame);
    AddFrame(money, "MinigameFrame", L::kMinigameButton, frame);
    AddNote(money, "EarnLabel", "care_tutorialEarn_TEXT", L::kButtonNote);
    intro.tutorialMoney = &money;
    intro.tutorialBedroom =
        &Highlight(tutorial, "TutorialBedroom", map, {220, 220}, "care_tutorialBedroom_TEXT", kMapLabel);
    intro.tutorialWardrobe =
        &Highlight(tutorial, "TutorialWardrobe", map, {220, 220}, "care_tutorialWardrobe_TEXT", kMapLabel);
}

void BuildChooseName(SceneObject& screen, Introduction& intro, SetTamagoName& naming) {
    Application& app = screen.app();
    SceneObject& window = UiStretch(screen, "ChooseName");
    intro.chooseName = &Hidden(window);
    // The same window is known to both components: the introduction holds it as chooseName, the
    // naming component as giveNameUI.
    naming.giveNameUI = &window;
    SceneObject& panel = Panel(window, "Panel", {0, 100}, {900, 640});
    MakeLabel(panel, "Title", SceneText(app, "care_nameTitle_TEXT"), {0, 200}, {800, 110}, 60, TextAnchor::MiddleCenter,
              ShellColours::kTitle, FontStyle::Bold);
    SceneObject& box = UiRect(panel, "NameInput", {0, 30}, {660, 130});
    AddImage(box, SlicedPackSprite(app, "UI/PanelSky.png", {660, 130}, 40));
    auto& field = box.AddComponent<InputField>();
    field.characterLimit = 20;
    field.textComponent = &AddLabel(UiStretch(box, "Text", 20), "", 54, TextAnchor::MiddleLeft);
    naming.nameInputIntroduction = &field;
    Button& ok =
        MakePillButton(panel, "OkButton", SceneText(app, "ok_TEXT"), {0, -200}, {340, 130}, "UI/ButtonMint.png");
    // The confirmed name goes to the naming component, not straight to the introduction, which is
    // why BuildCareIntroduction links the two.
    ok.onClick.AddPersistentCall(naming, &SetTamagoName::SetCharacterName);
    naming.confirmIntroduction = &ok;
}

void BuildChoosePersonality(SceneObject& screen, Introduction& intro) {
    Application& app = screen.app();
    SceneObject& window = UiStretch(screen, "ChoosePersonality");
    intro.choosePersonality = &Hidden(window);
    // The chooser sits on the very window it is given to hide.
    auto& chooser = window.AddComponent<CheckForPersonality>();
    chooser.introduction = &intro;
    chooser.hideThisUi = &window;
    SceneObject& panel = Panel(window, "Panel", {0, 100}, {900, 900});
    MakeLabel(panel, "Title", SceneText(app, "care_personalityTitle_TEXT"), {0, 340}, {800, 110}, 60,
              TextAnchor::MiddleCenter, ShellColours::kTitle, FontStyle::Bold);
    BuildPersonalityChoices(panel, chooser);
}

}  // namespace

// Fills the chooser's three toggle references and wires the confirm button. The chooser's
// introduction and hideThisUi are left alone, so the caller must set whatever its own use needs.
void BuildPersonalityChoices(SceneObject& panel, CheckForPersonality& chooser) {
    Application& app = panel.app();
    // Membership of one group makes the toggles exclusive: turning one on turns the others off.
    auto& group = panel.AddComponent<ToggleGroup>();
    struct Choice {
        const char* name;
        const char* key;
        // Points at the chooser's own member, so the loop can store each new toggle in the right
        // one.
        Ref<Toggle>* toggle;
    };
    // The rows land at 180, 20 and -140. Being 130 tall they leave gaps of 30, and the last ends
    // at -205, above the confirm button's top at -255.
    float y = 180;
    for (const Choice& choice : std::array<Choice, 3>{{{"Cute", "care_cute_TEXT", &chooser.cute},
                                                       {"Shy", "care_shy_TEXT", &chooser.shy},
                                                       {"Funny", "care_funny_TEXT", &chooser.funny}}}) {
        SceneObject& row = UiRect(panel, choice.name, {0, y}, {640, 130});
        Image& back = AddImage(row, SlicedPackSprite(app, "UI/PanelLilac.png", {640, 130}, 40));
        SceneObject& check = UiRect(row, "Checkmark", {-250, 0}, {90, 90});
        Image& mark = AddImage(check, PackSprite(app, "UI/Icons/Check.png"));
        mark.raycastTarget = false;
        MakeLabel(row, "Text", SceneText(app, choice.key), {50, 0}, {460, 110}, 54, TextAnchor::MiddleLeft,
                  ShellColours::kInk, FontStyle::Bold)
            .raycastTarget = false;
        auto& toggle = row.AddComponent<Toggle>();
        toggle.targetGraphic = &back;
        toggle.graphic = &mark;
        toggle.group = &group;
        // All three start off, so CheckForToggles can be called with nothing picked.
        toggle.isOn = false;
        *choice.toggle = &toggle;
        y -= 160;
    }
    Button& ok =
        MakePillButton(panel, "OkButton", SceneText(app, "ok_TEXT"), {0, -320}, {340, 130}, "UI/ButtonMint.png");
    ok.onClick.AddPersistentCall(chooser, &CheckForPersonality::CheckForToggles);
}

void BuildCareIntroduction(CareParts& parts) {
    Introduction& intro = *parts.introduction;
    intro.tamago = parts.handler;
    SceneObject& screen = UiStretch(*parts.ui, "Introduction");
    intro.mainScreen = &Hidden(screen);
    // Invisible, but the root's button needs a graphic to receive taps, and this one covers the
    // whole screen.
    AddImage(screen, nullptr, {0, 0, 0, 0});
    auto& button = screen.AddComponent<Button>();
    button.onClick.AddPersistentCall(intro, &Introduction::DoTheIntro);

    SceneObject& backdrop = UiStretch(screen, "BackgroundObjects");
    // Drawn over the root's image, so it must let taps through to the root's button.
    AddImage(backdrop, nullptr, ShellColours::kDim).raycastTarget = false;
    intro.backgroundObjects = &backdrop;
    BuildCard(backdrop, intro);  // the card leaves with the backdrop once the baby is won
    BuildNarrator(screen, intro);
    BuildTutorial(screen, intro);
    intro.scratchSound = &Sound(screen, "ScratchSound", "Sounds/Scratch.wav");
    intro.winSound = &Sound(screen, "WinSound", "Sounds/Win.wav");
    intro.textBip = &Sound(screen, "TextBip", "Sounds/TextBip.wav");
    // Without a naming component no name window is built and intro.chooseName is not set here.
    if (parts.naming) {
        parts.naming->introduction = &intro;
        BuildChooseName(screen, intro, *parts.naming);
    }
    BuildChoosePersonality(screen, intro);
}

}  // namespace tw
