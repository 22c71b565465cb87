/*
 * Builds the scene objects that the shell's screens share and wires their components together by
 * pointer. BuildEventHandler comes first and hands back the registry and the mute switch that
 * other builders take as arguments. BuildPopUpWindow makes the frame that dialogs fill with their
 * own content, and OpenOnClick connects a button to such a window. Sibling order decides what
 * covers what, so PlaceBelowWindows moves permanent objects such as the banner strip in front of
 * the first window in the child list. The loading screen avoids that question by having a canvas
 * of its own with a high sorting order.
 */
#include "shell/layout/shell_objects.h"

#include "catalogue/save_script.h"
#include "gamefiles/scene_paths.h"
#include "localisation/bind_text.h"
#include "localisation/layout/translation_objects.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/animate_window.h"
#include "shell/loading_animation.h"
#include "shell/mute_game_sound.h"
#include "shell/shell_ui_kit.h"
#include "shell/target_frames.h"
#include "shell/ui_objects.h"
#include "shell/visibility_switches.h"

namespace tw {

namespace {

constexpr float kMusicVolume = 0.55f;
constexpr int kPanelBorder = 56;
constexpr int kLoadingCanvasOrder = 100;
// Shared by the beat and the slide. Both states must last equally long for the sequence's wait to
// fit, so change the length here and not in one state.
constexpr float kCloseSeconds = 0.6f;

// The music flag settles three things at once: music loops, starts by itself and plays at 0.55,
// while an effect plays once at full volume and waits until something starts it.
AudioSource& AddSound(SceneObject& object, const char* address, bool music) {
    AudioSource& source = AddPackSound(object, address);
    source.loop = music;
    source.playOnAwake = music;
    source.volume = music ? kMusicVolume : 1.0f;
    return source;
}

// While it fills the heart beats ("Loading", as long as the closing, so that the sequence's
// wait covers it); on "Animate" it slides up out of view.
AnimatorControllerPtr LoadingController() {
    auto controller = std::make_shared<AnimatorController>();
    // The beat starts and ends at scale 1, so the looping state repeats without a jump. The track
    // finds its target by name, so "Heart" must stay the name of the child that BuildLoadingScreen
    // creates.
    AnimationTrack beat{"Heart", AnimatedProperty::Scale, {{0, 1}, {0.15f, 1.1f}, {0.3f, 0.97f}, {kCloseSeconds, 1}}};
    controller->states.push_back({"Loading", kCloseSeconds, true, {beat}, {}});
    // The screen first dips 60 units in 0.15 s, then rises by the canvas's reference height plus
    // 200 by the end of the 0.6 s.
    AnimationTrack slide{
        "", AnimatedProperty::PositionY, {{0, 0}, {0.15f, -60}, {kCloseSeconds, Canvas::kReferenceHeight + 200}}};
    controller->states.push_back({"Close", kCloseSeconds, false, {slide}, {}});
    controller->transitions.push_back({"Loading", "Close", LoadingAnimation::kCloseTrigger, 1});
    return controller;
}

}  // namespace

EventHandlerObjects BuildEventHandler(Application& app, const std::string& musicAddress) {
    SceneObject& handler = app.CreateObject(ScenePaths::kEventHandler);
    handler.AddComponent<TargetFrames>();
    EventHandlerObjects out;
    out.eventHandler = &handler;
    out.uiObjects = &handler.AddComponent<UIObjects>();
    BuildTranslation(handler);

    SceneObject& sounds = app.CreateObject(ScenePaths::kSounds, &handler);
    out.muteGameSound = &sounds.AddComponent<MuteGameSound>();
    out.muteGameSound->soundOff = PackSprite(app, "UI/Icons/SoundOff.png");
    out.muteGameSound->soundOn = PackSprite(app, "UI/Icons/SoundOn.png");
    AddSound(app.CreateObject(ScenePaths::kClick, &sounds), "Sounds/Click.wav", false);
    AddSound(app.CreateObject(ScenePaths::kOpenWindow, &sounds), "Sounds/OpenWindow.wav", false);
    // The music source sits on the handler itself, not under "Sounds" with the two effects.
    AddSound(handler, musicAddress.c_str(), true);
    return out;
}

PopUpWindow BuildPopUpWindow(SceneObject& parent, const std::string& name, Vec2 panelSize, const std::string& title,
                             bool startOpen) {
    Application& app = parent.app();
    PopUpWindow out;
    out.window = &UiStretch(parent, name);
    AddImage(*out.window, nullptr, ShellColours::kDim);  // also stops taps on what is behind
    out.panel = &UiRect(*out.window, "Panel", {0, 0}, panelSize);
    AddImage(*out.panel, SlicedPackSprite(app, "UI/Panel.png", panelSize, kPanelBorder));
    // Title and close button are placed from the panel's size. For an 880 by 900 panel the title
    // is centred at (0, 340) and 640 wide, and the 130-unit close button is centred at (400, 410),
    // so it overhangs the corner by 25 units on both sides.
    Text& titleLabel = MakeLabel(*out.panel, "Title", title, {0, panelSize.y / 2 - 110}, {panelSize.x - 240, 120}, 66,
                                 TextAnchor::MiddleCenter, ShellColours::kTitle, FontStyle::Bold);
    out.title = &titleLabel.object();
    out.closeButton =
        &MakeIconButton(*out.panel, "Close", "UI/Icons/Close.png", {panelSize.x / 2 - 40, panelSize.y / 2 - 40}, 130);
    out.animateWindow = &out.window->AddComponent<AnimateWindow>();
    out.animateWindow->objectToAnimate = out.panel;
    out.animateWindow->windowToHide = out.window;
    out.animateWindow->closeButton = out.closeButton;
    // Done last, once the AnimateWindow has its panel, window and close button.
    out.window->SetActive(startOpen);
    return out;
}

// Needs a window filled in by BuildPopUpWindow: a default PopUpWindow has a null title, which is
// dereferenced here without a check.
Text& WindowTitle(const PopUpWindow& window) { return *window.title->GetComponent<Text>(); }

void PlaceBelowWindows(SceneObject& object) {
    SceneObject* parent = object.parent();
    if (!parent) return;
    // Whichever comes first decides. Meeting the object itself means no window precedes it, and it
    // stays put; this also covers a parent with no windows. With children [ConfigMenu,
    // RateUsWindow, button] the loop stops at index 0 and the button moves there, pushing both
    // windows up by one. A window is recognised by an AnimateWindow on the sibling itself, which
    // is where BuildPopUpWindow adds it.
    for (int i = 0; i < parent->childCount(); ++i) {
        SceneObject* sibling = parent->child(i);
        if (sibling == &object) return;  // already below every window
        if (sibling->GetComponent<AnimateWindow>()) {
            object.SetSiblingIndex(i);
            return;
        }
    }
}

void OpenOnClick(Button& button, SceneObject& window) {
    auto& opener = button.object().AddComponent<LockedScreen>();
    // Despite the field's name, this is the window that the click brings up.
    opener.objectToHide = &window;
    button.onClick.AddPersistentCall(opener, "LockedScreen.ShowAllUi");
}

LoadingAnimation& BuildLoadingScreen(Application& app, SaveScript* saveScript, const char* subtitleKey) {
    SceneObject& canvasObject = app.CreateObject("LoadingCanvas");
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.sortingOrder = kLoadingCanvasOrder;

    SceneObject& screen = UiStretch(canvasObject, "LoadingScreen");
    AddImage(screen, PackSprite(app, "Assets/Clothes/Background/2.png"));
    SceneObject& veil = UiStretch(screen, "Veil");
    AddImage(veil, nullptr, {0.98f, 0.80f, 0.90f, 0.35f}).raycastTarget = false;

    SceneObject& heart = UiRect(screen, "Heart", {0, 260}, {300, 300});
    AddImage(heart, PackSprite(app, "UI/RateUsTag.png")).preserveAspect = true;
    BindText(MakeLabel(screen, "Title", "", {0, 0}, {1000, 170}, 130, TextAnchor::MiddleCenter, ShellColours::kWhite,
                       FontStyle::Bold),
             "gameTitle_TEXT");
    BindText(
        MakeLabel(screen, "Subtitle", "", {0, -120}, {1000, 90}, 60, TextAnchor::MiddleCenter, {1.0f, 0.86f, 0.93f, 1}),
        subtitleKey);

    constexpr Vec2 kBar{760, 84};
    SceneObject& bar = UiRect(screen, "LoadingBar", {0, -420}, kBar);
    AddImage(bar, SlicedPackSprite(app, "UI/ButtonGrey.png", kBar, 52), {1, 1, 1, 0.9f});
    SceneObject& fill = UiStretch(bar, "Fill", 10);
    // The fill is inset by 10 on each side of the 760 by 84 bar, so its sprite is cut for 740 by
    // 64. Change the inset and the 20 subtracted here together.
    Image& fillImage = AddImage(fill, SlicedPackSprite(app, "UI/Button.png", {kBar.x - 20, kBar.y - 20}, 52));
    // The Filled type makes the visible part follow fillAmount, which LoadingAnimation reaches
    // through loadingBar. Zero starts the bar empty.
    fillImage.type = Image::Type::Filled;
    fillImage.fillAmount = 0;
    BindText(
        MakeLabel(screen, "LoadingText", "", {0, -520}, {800, 80}, 52, TextAnchor::MiddleCenter, ShellColours::kWhite),
        "loading_TEXT");

    auto& animator = screen.AddComponent<Animator>();
    animator.controller = LoadingController();
    // Runs on unscaled time, so the beat and the closing slide do not depend on the game's time
    // scale.
    animator.unscaledTime = true;
    auto& loading = screen.AddComponent<LoadingAnimation>();
    loading.telaAnimada = &animator;
    loading.saveScript = saveScript;
    loading.loadingBar = &fillImage;
    return loading;
}

SceneObject& BuildBannerStrip(SceneObject& ui) {
    SceneObject& strip = UiRect(ui, "BannerPlace", {0, 75}, {0, 150}, {0.5f, 0});
    // Anchored to both bottom corners, the strip takes its parent's full width, which is why its
    // own width is 0. Centred at 75 with a height of 150, it covers 0 to 150 from the bottom edge.
    strip.rect()->anchorMin = {0, 0};
    strip.rect()->anchorMax = {1, 0};
    AddImage(strip, nullptr, {1, 1, 1, 0.25f}).raycastTarget = false;
    PlaceBelowWindows(strip);
    return strip;
}

}  // namespace tw
