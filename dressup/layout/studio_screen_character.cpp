// The dressed character of the Studio: its room, both bodies with their slots, and the scene
// editor's layers.
#include <string>

#include "catalogue/clothing_categories.h"
#include "catalogue/outfits_handler.h"
#include "catalogue/save_script.h"
#include "dressup/default_look.h"
#include "dressup/default_pieces.h"
#include "dressup/layout/studio_screen_parts.h"
#include "dressup/remembered_look.h"
#include "dressup/set_outfit.h"
#include "gamefiles/scene_paths.h"
#include "platform/core/application.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "shell/shell_ui_kit.h"

namespace tw {

namespace {

// Every piece of one kind is drawn on one canvas of 512 × 768 pixels, so every slot covers
// its body's whole rectangle. A body's pivot sits where the zoom wants it: the doll's face
// comes down into view, the baby grows from the floor.
struct BodyShape {
    const char* name;
    float pixelScale;  // reference units per art pixel
    Vec2 pivot;
    float y;  // the zoom's resting height
};
constexpr float kArtWidth = 512, kArtHeight = 768;
constexpr BodyShape kDollShape{ScenePaths::kBodyControllerDoll, 1.67f, {0.5f, 0.431f}, 181};
constexpr BodyShape kPetShape{ScenePaths::kBodyControllerBabyDoll, 0.91f, {0.5f, 0.04f}, -364};

SceneObject& BuildBody(StudioScreenParts& parts, const BodyShape& shape, bool pet) {
    SceneObject& body =
        UiRect(*parts.canvas, shape.name, {0, shape.y}, {kArtWidth * shape.pixelScale, kArtHeight * shape.pixelScale});
    body.rect()->pivot = shape.pivot;
    // In drawing order (later is in front), each slot inside the one it moves with. Layers
    // with a canvas of their own: the hair over everything (7), and the coat and the outfit
    // under the hair (6) until the layer buttons bring them to the very front (8).
    for (const ClothingCategory& category : kClothingLayerOrder) {
        const ClothingLayer& layer = category.layer;
        SceneObject* parent = layer.inside.empty() ? &body : body.Find(layer.inside);
        const std::string name(category.name);
        SceneObject& slot = UiStretch(*parent, name);
        Image& image = AddImage(slot, nullptr);
        image.raycastTarget = false;
        parts.setOutfit->ChangeTheImage(&image, parts.setOutfit->removeItemImage);
        if (layer.sortingOrder != 0) {
            auto& canvas = slot.AddComponent<Canvas>();
            canvas.overrideSorting = true;
            canvas.sortingOrder = layer.sortingOrder;
        }
        *parts.setOutfit->SlotField(name, pet) = &image;
    }
    return body;
}

Image& FullScreenImage(SceneObject& parent, const std::string& name) {
    SceneObject& object = UiStretch(parent, name);
    Image& image = AddImage(object, nullptr);
    image.raycastTarget = false;
    return image;
}

}  // namespace

void BuildStudioCharacter(StudioScreenParts& parts) {
    Application& app = *parts.app;
    SetOutfit& setOutfit = *parts.setOutfit;
    setOutfit.removeItemImage = PackSprite(app, "UI/0.png");
    setOutfit.removeItemIcon = PackSprite(app, "UI/RemoveItem.png");

    // Drawing order under "Canvas": the room, the scene's background, the bodies, what the
    // scene editor places, its comic frame; the interface goes on top with its own canvas.
    Image& room = FullScreenImage(*parts.canvas, "Decoration");
    Image& background = FullScreenImage(*parts.canvas, "Background");
    background.object().SetActive(false);
    setOutfit.backgroundPlace = &background.object();
    setOutfit.boyBodyController = &BuildBody(parts, kDollShape, false);
    setOutfit.girlBodyController = &BuildBody(parts, kPetShape, true);
    setOutfit.girlBodyController->SetActive(false);
    SceneObject& spawnCopies = UiStretch(*parts.canvas, ScenePaths::kSpawnCopies);
    spawnCopies.SetActive(false);
    setOutfit.spawnCopiesPlace = &spawnCopies;
    Image& frame = FullScreenImage(*parts.canvas, "ComicFrame");
    frame.object().SetActive(false);
    setOutfit.comicFramePlace = &frame.object();
    parts.ui->SetAsLastSibling();

    auto& look = parts.handler->AddComponent<DefaultLook>();
    look.setOutfit = &setOutfit;
    look.hairColor = kDefaultHairColor;
    look.browColor = "8A5A44";
    look.decoration = &room;
    look.decorationNumber = 9;
    auto& remembered = parts.handler->AddComponent<RememberedLook>();
    remembered.setOutfit = &setOutfit;
    remembered.outfitsHandler = parts.handler->GetComponent<OutfitsHandler>();
    remembered.saveScript = parts.handler->GetComponent<SaveScript>();
}

}  // namespace tw
