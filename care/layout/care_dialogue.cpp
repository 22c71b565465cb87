#include "care/anima_baby_dialogue.h"
#include "care/baby_chatter.h"
#include "care/introduction.h"
#include "care/layout/care_parts.h"
#include "care/mouth_collisor.h"
#include "care/open_map.h"
#include "care/tamago.h"
#include "care/wardrobe.h"
#include "localisation/scene_texts.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/pack_image.h"
#include "shell/shell_ui_kit.h"

namespace tw {

void BuildCareDialogue(CareParts& parts) {
    Application& app = parts.body->app();
    // The box rides on the baby, over its head, its tail pointing down at it; the label in
    // it carries the remarks and runs only while the box shows.
    SceneObject& box = UiRect(*parts.body, "SpeechBox", CareLayout::kSpeechBoxPosition, CareLayout::kSpeechBoxSize);
    Image& balloon = AddImage(box, nullptr);
    balloon.raycastTarget = false;
    box.AddComponent<PackImage>().address = "Assets/Clothes/DraggableSpeechBalloon/1.png";
    Text& line = MakeLabel(box, "Line", "", {0, 30}, {CareLayout::kSpeechBoxSize.x - 150, 170}, 46,
                           TextAnchor::MiddleCenter, ShellColours::kInk, FontStyle::Bold);
    line.raycastTarget = false;
    auto& dialogue = line.object().AddComponent<AnimaBabyDialogue>();
    dialogue.tamago = parts.tamago;
    dialogue.DialogueBox = &box;
    dialogue.map = parts.openMap;
    dialogue.phrases = BabyDialogueLinesFor(app).lists;
    box.SetActive(false);
    if (auto* mouth = parts.mouth ? parts.mouth->GetComponent<MouthCollisor>() : nullptr) {
        mouth->dialogue = &dialogue;  // a full baby says so
        mouth->fullLine = SceneText(app, "care_full_TEXT");
    }

    // A tap on the baby makes it talk; now and then it talks by itself. The tap is heard on
    // the pictures, below the body that is dragged, so that a drag is no tap.
    SceneObject* pictures = parts.body->Find("Parts");
    auto& tap = (pictures ? *pictures : *parts.body).AddComponent<Button>();
    tap.onClick.AddPersistentCall(dialogue, "AnimaBabyDialogue.ShowMessage");
    auto& chatter = parts.body->AddComponent<BabyChatter>();
    chatter.dialogue = &dialogue;
    chatter.introduction = parts.introduction;
    chatter.wardrobe = parts.wardrobe;
}

}  // namespace tw
