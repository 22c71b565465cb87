#include <string>

#include "care/layout/care_parts.h"
#include "care/profile_book.h"
#include "care/show_while_pet.h"
#include "dressup/set_outfit.h"
#include "gamefiles/scene_paths.h"
#include "localisation/bind_text.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "shell/scene_buttons.h"
#include "shell/shell_ui_kit.h"

namespace tw {

void BuildStartCareButton(SceneObject& ui) {
    ui.AddComponent<ThingsToDoOnPlay>();
    // Captions by key, so they follow a language switch in the settings.
    Button& baby = MakePillButton(ui, "BabyButton", "", {300, -700}, {300, 180}, "UI/ButtonLemon.png");
    BindText(PillCaption(baby), "button_Baby_TEXT");
    auto& scene = baby.object().AddComponent<PlayButton>();
    baby.onClick.AddPersistentCall(scene, "PlayButton.ChanToScene", {std::string("Care")});
}

void BuildStudioCareButton(Application& app) {
    SceneObject* ui = app.Find(ScenePaths::kUiPath);
    SceneObject* handler = app.Find(ScenePaths::kTamagoHandler);
    if (!ui || !handler) return;
    ui->AddComponent<ThingsToDoOnPlay>();
    // Beside the switch to the baby, above the colour window; the top row is full.
    SceneObject& entry = UiRect(*ui, "CareEntry", {290, -366}, {170, 170}, {0, 1});
    // Drawn with the switches, under the studio's windows (which must cover it).
    if (SceneObject* switches = ui->Find("GenderButtons")) entry.SetSiblingIndex(switches->siblingIndex() + 1);
    entry.AddComponent<ShowWhilePet>().setOutfit = handler->GetComponent<SetOutfit>();
    Button& care = MakeIconButton(entry, "CareButton", "UI/Icons/Heart.png", {0, 12}, 120);
    BindText(MakeLabel(care.object(), "Caption", "", {0, -76}, {190, 34}, 27, TextAnchor::MiddleCenter,
                       ShellColours::kInk, FontStyle::Bold),
             "care_goToCare_TEXT");
    AddClickSound(care);
    auto& scene = care.object().AddComponent<PlayButton>();
    care.onClick.AddPersistentCall(scene, "PlayButton.ChanToScene", {std::string("Care")});
    care.object().SetActive(false);
}

}  // namespace tw
