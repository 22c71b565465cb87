/*
 * Fills a panel with one button per tone picture and, on a tap, puts the matching head and body on
 * the character. Start finds the outfit screen, loads the pictures and ties each button to the
 * number in its picture's name. SetSkinTone then has SetOutfit load both parts, reading doll or
 * pet at the tap, so one palette serves both.
 */
#include "dressup/skin_controller.h"

#include <charconv>

#include "dressup/set_outfit.h"
#include "gamefiles/scene_paths.h"
#include "platform/assets/asset_catalogue.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shell/play_sound.h"

namespace tw {

namespace {

// A tone icon is named after its number ("3"); 0 for any other name.
int ToneNumber(const SpritePtr& sprite) {
    if (!sprite) return 0;
    int number = 0;
    const auto& name = sprite->name;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name must be a positive number: "3" gives 3, while "3b" and "-3" give 0.
    return error == std::errc() && end == name.data() + name.size() && number > 0 ? number : 0;
}

}  // namespace

void Skincontroller::Fields(FieldVisitor& f) {
    f("panelcontrol", panelcontrol);
    f("templatecontrol", templatecontrol);
    f("skintone", skintone);
    f("setOutfit", setOutfit);
}

void Skincontroller::Start() {
    // A screen already assigned is kept; the search is a fallback.
    if (!setOutfit)
        if (SceneObject* handler = app().Find(ScenePaths::kTamagoHandler))
            setOutfit = handler->GetComponent<SetOutfit>();
    if (!panelcontrol) return;
    for (SceneObject* child : panelcontrol->children()) app().Destroy(child);
    if (AssetCatalogue* assets = app().FindSystem<AssetCatalogue>()) skintone = assets->LoadResources(kToneFolder);
    if (!templatecontrol) return;
    for (const SpritePtr& sprite : skintone) {
        SceneObject& entry = app().Instantiate(templatecontrol->object(), panelcontrol.get(), {0, 0, 0}, {0, 0, 0});
        entry.SetActive(true);
        if (auto* image = entry.GetComponent<Image>()) image->sprite = sprite;
        if (auto* button = entry.GetComponent<Button>()) {
            const int tone = ToneNumber(sprite);
            button->onClick.AddListener(*this, [this, tone] {
                PlaySoundAt(app(), ScenePaths::kClickSoundPath);
                SetSkinTone(tone);
            });
        }
    }
}

void Skincontroller::SetSkinTone(int tone) {
    // Tone 0, from a picture whose name is no number, still gets a button, but tapping it changes
    // nothing.
    if (!setOutfit || tone <= 0) return;
    const bool pet = setOutfit->isPet;
    for (std::string_view slot : {"Head", "Body"})
        setOutfit->LoadImage(tone, setOutfit->Slot(slot, pet), SetOutfit::PieceFolder(slot, pet));
}

}  // namespace tw
