#pragma once
// The pieces of the Studio's dress-up screen, built one area at a time and wired together
// by BuildStudioScreen. Positions are in the 1080 × 1920 reference canvas.
#include <string>

#include "platform/core/math.h"
#include "platform/ui/ui_event.h"

namespace tw {

class Application;
class Button;
class Component;
class SceneObject;
class SetOutfit;
class UIObjects;

struct StudioScreenParts {
    Application* app = nullptr;
    SceneObject* canvas = nullptr;   // "Canvas"
    SceneObject* ui = nullptr;       // "Canvas/UI"
    SceneObject* handler = nullptr;  // "TamagoHandler"
    SetOutfit* setOutfit = nullptr;
    UIObjects* uiObjects = nullptr;
    SceneObject* bottomPanel = nullptr;    // the category bars over the item grid
    SceneObject* genderButtons = nullptr;  // the doll/pet switch
    SceneObject* coinPlace = nullptr;      // the coin display's backdrop
};

// The bottom panel's name under "Canvas/UI".
inline constexpr const char* kBottomPanelName = "BottomPanel";

// Layout of the screen: the top bar, the two side columns, the colour strip and the bottom
// panel with the category bar over the item grid; the banner strip sits below it.
struct StudioLayout {
    static constexpr float kBannerHeight = 150;
    static constexpr float kPanelBottom = kBannerHeight + 10;  // from the screen's bottom
    static constexpr float kCategoryHeight = 132;
    static constexpr float kIconCell = 134;
    static constexpr float kIconSpacing = 10;
    static constexpr int kIconColumns = 7;
    static constexpr float kGridHeight = 2 * kIconCell + kIconSpacing + 24;  // two rows show
    static constexpr float kPanelHeight = 12 + kCategoryHeight + 10 + kGridHeight + 10;
    static constexpr float kPanelTop = kPanelBottom + kPanelHeight;
    static constexpr float kPanelInner = 1030;
    static constexpr float kSideButton = 116;
    static constexpr float kSideSpacing = 156;
    static constexpr float kCategoryButton = 112;
};

// The room decoration, the scene background, both bodies with their 40 slots, the layer of
// placed objects and the comic frame, under "Canvas".
void BuildStudioCharacter(StudioScreenParts& parts);
// The bottom panel: category bars, the item grid and the prop grid, and the icon templates.
void BuildStudioBrowser(StudioScreenParts& parts);
// The hair-colour strip, the prop-colour strip and the skin-tone palette.
void BuildStudioColours(StudioScreenParts& parts);
// The doll/pet switch, the zoom, layer and reset buttons, the coin display and the
// first-start choice screen.
void BuildStudioControls(StudioScreenParts& parts);
// The advert, buy and not-enough-coins windows.
void BuildStudioWindows(StudioScreenParts& parts);

// A round glyph button ("UI/Icons/" + icon) whose click runs `click`.
Button& MakeBoundIconButton(SceneObject& parent, const std::string& name, const std::string& icon, Vec2 position,
                            float diameter, BoundCall click);

}  // namespace tw
