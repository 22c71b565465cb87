#pragma once
// The pieces BuildSavedCharactersAndScenes assembles, one area each, and what they share.
// Positions are in the 1080 × 1920 reference canvas.
#include <string>

#include "dressup/layout/studio_screen_parts.h"

namespace tw {

class Button;
class SavePresets;
class SaveScene;
class SceneObject;
class SetPresetOutfit;

struct SavedStudioParts {
    StudioScreenParts* screen = nullptr;
    SavePresets* savePresets = nullptr;
    SaveScene* saveScene = nullptr;
    SetPresetOutfit* setPresetOutfit = nullptr;
};

struct SavedStudioLayout {
    // The save and scene buttons, one over the other under the left column (from the top
    // left), clear of the prop colour strip that the scene editor shows above the panel.
    static constexpr float kModeButtonX = 96;
    static constexpr float kSaveButtonY = -952;
    static constexpr float kSceneButtonY = -1082;
    static constexpr float kModeButton = 88;
    // A character card in the list, and the save tile before the cards.
    static constexpr float kCardWidth = 210;
    static constexpr float kCardHeight = 276;
    static constexpr float kCardButton = 62;
    // Placed characters: their size when placed (the size slider's range holds it).
    static constexpr float kPlacedDollScale = 0.42f;
    static constexpr float kPlacedPetScale = 0.6f;
    // The miniatures' sizes: the whole character fits its card under the corner buttons.
    static constexpr float kDollSizeOnCard = 0.19f;
    static constexpr float kPetSizeOnCard = 0.34f;
    static constexpr float kMinSize = 0.2f, kMaxSize = 2.5f;
    // The editor's tools along the top, under the top bar (from the top centre).
    static constexpr float kToolsY = -290;
    static constexpr float kToolsWidth = 840, kToolsHeight = 172;
    static constexpr float kToolsX = 50;
    // A scene card: the picture at `SaveScene.sizeOnCard` of the screen (three cards fit
    // across the window), a strip of buttons.
    static constexpr float kSceneCardScale = 0.28f;
    static constexpr float kSceneCardPictureWidth = 1080 * kSceneCardScale;
    static constexpr float kSceneCardPictureHeight = 1920 * kSceneCardScale;
    static constexpr float kSceneCardStrip = 96;
    static constexpr int kSceneCardColumns = 3;
};

// "Canvas/UI/ShowPresetsButton", "BottomPanel/PresetWindow" with its list and the card and
// placed-character templates.
void BuildPresetList(SavedStudioParts& parts);
// The editor's button "EditScene", its tabs of saved characters, its tools, the delete area
// and what placed props and balloons need to be moved and edited.
void BuildSceneEditor(SavedStudioParts& parts);
// The shared text screen "InputTextScreen" with "InputField" and "OK".
void BuildInputTextScreen(SavedStudioParts& parts);
// The buttons "SceneButtons", the window "SavedScenes" and the scene card template.
void BuildSavedScenes(SavedStudioParts& parts);

// A round glyph button with a caption underneath whose click runs `click`.
Button& CaptionedButton(SceneObject& parent, const std::string& name, const std::string& icon, const char* captionKey,
                        Vec2 position, float diameter, BoundCall click);

}  // namespace tw
