#pragma once
// The care scene's builders and what they hand each other. `BuildCareScene` (scenes/) calls
// them in order: the handler's components first, the house, the baby, the interface, the
// introduction, then wires the references between them.
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace tw {

class Application;
class SceneObject;
class Tamago;
class SetOutfitOnLoad;
class SaveScript;
class OpenMap;
class Wardrobe;
class Introduction;
class Button;
class SetTamagoName;
class Inventory;
class FoodStore;
class CheckForPersonality;
class BreathAnim;
class StrokeBaby;
class MouthCollisor;
class BodyCollisor;
class Bubbles;

struct CareParts {
    SceneObject* handler = nullptr;  // "TamagoHandler"
    SceneObject* canvas = nullptr;
    SceneObject* house = nullptr;  // "Canvas/House": the rooms, behind the baby
    SceneObject* ui = nullptr;     // "Canvas/UI"
    Tamago* tamago = nullptr;
    SetOutfitOnLoad* renderer = nullptr;
    SaveScript* saveScript = nullptr;
    OpenMap* openMap = nullptr;
    Wardrobe* wardrobe = nullptr;
    Introduction* introduction = nullptr;
    SceneObject* body = nullptr;  // "Canvas/BodyController"
    SceneObject* mouth = nullptr;
    SceneObject* bubbleSpawn = nullptr;
    // The baby's own parts that the soap, the shower and the wardrobe change.
    BreathAnim* breath = nullptr;
    StrokeBaby* stroke = nullptr;
    MouthCollisor* mouthCollisor = nullptr;
    BodyCollisor* foam = nullptr;
    Bubbles* bubble = nullptr;  // the templates' own: a bubble and a dirt spot
    Bubbles* dirt = nullptr;
    SetTamagoName* naming = nullptr;     // made with the interface, used by the introduction too
    Inventory* inventory = nullptr;      // on "TamagoHandler"
    SceneObject* walletPlace = nullptr;  // the birdlets' usual place on the name tag
    SceneObject* wallet = nullptr;       // the birdlets display, which the store borrows
    FoodStore* foodStore = nullptr;
};

// Layout, in canvas reference units (1080 × 1920, origin at the centre).
struct CareLayout {
    static constexpr Vec2 kBodySize{640, 960};
    static constexpr Vec2 kBodyPosition{0, -260};
    // Where the baby itself is, in its picture's rectangle: head to feet, hands to hands.
    static constexpr Vec2 kBabyHitPosition{0, -30};
    static constexpr Vec2 kBabyHitSize{420, 700};
    // Where a dish is eaten, in the same rectangle: over the drawn mouth, a little wider than a
    // dish so a drop near the lips counts.
    static constexpr Vec2 kMouthPosition{0, -25};
    static constexpr Vec2 kMouthSize{170, 130};
    static constexpr float kTopBarY = -95;  // from the top edge
    static constexpr float kCornerButton = 130;
    // The speech box, in the baby's own rectangle: over its head, a little to the right.
    static constexpr Vec2 kSpeechBoxPosition{150, 470};
    static constexpr Vec2 kSpeechBoxSize{700, 330};
    // Over the map button, clear of the bed's buttons, the minigame's star and the plate.
    static constexpr Vec2 kJobsButton{-420, -650};
    static constexpr float kJobsButtonSize = 140;
};

void BuildCareHandler(Application& app, CareParts& parts);
void BuildCareHouse(CareParts& parts);
void BuildCareBaby(CareParts& parts);
void BuildCareRoomTools(CareParts& parts);  // soap, shower, plate and dishes, over the baby
void BuildCareInterface(CareParts& parts);  // status bar, map, back, profile, bed view, wardrobe
void BuildCareIntroduction(CareParts& parts);
// The three personalities and their confirm button, on a 900 × 900 panel (the introduction's
// and the profile card's).
void BuildPersonalityChoices(SceneObject& panel, CheckForPersonality& chooser);
void BuildCareDialogue(CareParts& parts);    // the speech box over the baby and its remarks
void BuildCareJobs(CareParts& parts);        // the careers' window, its shared panel and the reward window
void BuildCareFridge(CareParts& parts);      // the fridge's drawer of food to carry to the baby
void BuildCareRecipeBook(CareParts& parts);  // the stove's recipe book
void BuildCareStore(CareParts& parts);       // the grocery store's window

// The studio's button to the care mode, shown while the pet is being dressed.
void BuildStudioCareButton(Application& app);
// The start screen's "Baby" button.
void BuildStartCareButton(SceneObject& ui);

}  // namespace tw
