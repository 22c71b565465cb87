#pragma once
// Builders for the app shell's objects that every screen shares: "EventHandler" with its
// sounds and interface registry, the loading screen, the configuration menu, the rate-us
// window, the tutorial window, the banner strip and the pop-up window frame that every
// dialog is made of. "Play" and "Studio" call them.
#include <string>

#include "platform/core/math.h"

namespace tw {

class Application;
class SceneObject;
class AnimateWindow;
class Button;
class LoadingAnimation;
class MuteGameSound;
class PlayerCharacter;
class RateUs;
class SaveScript;
class Text;
class TutorialWindow;
class UIObjects;

// The art pack's music loops.
inline constexpr const char* kMenuMusic = "Music/Menu.wav";
inline constexpr const char* kStudioMusic = "Music/Studio.wav";
inline constexpr const char* kCareMusic = "Music/Care.wav";

// "EventHandler" (a scene root) with the background music, `UIObjects` and the children
// "Translation" and "Sounds" (`MuteGameSound`, the click and window-open sounds "Click" and
// "OpenWindow"). Build it first: the other builders' sounds look for it when first active.
struct EventHandlerObjects {
    SceneObject* eventHandler = nullptr;
    UIObjects* uiObjects = nullptr;
    MuteGameSound* muteGameSound = nullptr;
};
EventHandlerObjects BuildEventHandler(Application& app, const std::string& musicAddress);

// A pop-up window: a full-screen dimmed backdrop named `name` under `parent` (the object
// `windowToHide`, returned in `window`), a rounded panel of `panelSize` that grows open and
// shrinks shut (`objectToAnimate`), a title and a close button at the panel's top right.
// Put the window's own content under `panel`. The window starts inactive unless `startOpen`.
struct PopUpWindow {
    SceneObject* window = nullptr;
    SceneObject* panel = nullptr;
    SceneObject* title = nullptr;
    Button* closeButton = nullptr;
    AnimateWindow* animateWindow = nullptr;
};
PopUpWindow BuildPopUpWindow(SceneObject& parent, const std::string& name, Vec2 panelSize, const std::string& title,
                             bool startOpen = false);

// The title label of a pop-up window.
Text& WindowTitle(const PopUpWindow& window);

// Moves `object` below the first pop-up window among its siblings, so that an open window
// covers it however late it was built. The shell's corner buttons and strip use it.
void PlaceBelowWindows(SceneObject& object);

// Makes `button` open `window` (through a `LockedScreen` on the button's object).
void OpenOnClick(Button& button, SceneObject& window);

// The loading screen: its own canvas on top of everything, the fill bar and the closing
// animation; raises `onScreenClosed` once it has closed. Build it after the scene's other
// canvases. `saveScript` may be null (the start screen has no save game).
// `subtitleKey`: the words under the title, naming the mode that loads.
LoadingAnimation& BuildLoadingScreen(Application& app, SaveScript* saveScript,
                                     const char* subtitleKey = "gameSubtitle_TEXT");

// The configuration button (top right) and its menu with the sound switch ("SoundButton",
// whose first child shows while sound is on), the rate and privacy links, under `ui`.
// Sets `uiObjects.configButton`.
struct ConfigMenuObjects {
    SceneObject* configButton = nullptr;
    PopUpWindow menu;
};
ConfigMenuObjects BuildConfigMenu(SceneObject& ui, MuteGameSound& muteGameSound, UIObjects& uiObjects);

// "Export progress" and "Import progress" in the settings panel, and "ProgressWindow" (its
// "Panel/Message", "Panel/OkButton", "Panel/Choice/ConfirmButton", "Panel/Choice/CancelButton") with the `ProgressTransfer` on
// "ProgressTransfer". BuildConfigMenu calls it.
void BuildProgressTransfer(SceneObject& ui, SceneObject& configPanel);

// The rate-us window "RateUsWindow" and the `RateUs` component (on "RateUs") that times it;
// `playerCharacter` is the wallet whose day-passed event resets the prompt (null: none). Sets
// `uiObjects.rateusButton` to a round button under the configuration button that opens it.
RateUs& BuildRateUsWindow(SceneObject& ui, PlayerCharacter* playerCharacter, UIObjects& uiObjects);

// The four-page tutorial window "TutorialWindow" (its `TutorialWindow` on "TutorialHandler"),
// shown until the preference "SawTutorial" exists; the last page's button closes it.
TutorialWindow& BuildTutorialWindow(SceneObject& ui);

// "BannerPlace": the strip at the bottom of `ui` that the banner advert covers; keep buttons
// out of it. 150 reference units high.
SceneObject& BuildBannerStrip(SceneObject& ui);

}  // namespace tw
