#include "care/layout/care_parts.h"

#include "care/introduction.h"
#include "care/inventory.h"
#include "care/load_all_resources.h"
#include "care/pantry_table.h"
#include "care/profile_book.h"
#include "care/set_outfit_on_load.h"
#include "care/tamago.h"
#include "catalogue/save_script.h"
#include "gamefiles/scene_paths.h"
#include "platform/core/application.h"

namespace tw {

void BuildCareHandler(Application& app, CareParts& parts) {
    SceneObject& handler = app.CreateObject(ScenePaths::kTamagoHandler);
    parts.handler = &handler;
    // The save game is read for its "has a save" answer only: it holds no wardrobe here and
    // so never writes "savegame.save" (the studio's lists and coins stay as they were).
    parts.renderer = &handler.AddComponent<SetOutfitOnLoad>();
    parts.saveScript = &handler.AddComponent<SaveScript>();
    parts.tamago = &handler.AddComponent<Tamago>();
    parts.tamago->setOutfitOnLoad = parts.renderer;
    parts.tamago->saveScript = parts.saveScript;
    // The pantry a new baby starts with; a remembered baby brings its own.
    parts.inventory = &handler.AddComponent<Inventory>();
    const PantryTable& pantry = PantryTableFor(app);
    for (std::size_t i = 0; i < pantry.items.size(); ++i) parts.inventory->amounts[i] = pantry.items[i].start;
    parts.tamago->inventory = parts.inventory;
    handler.AddComponent<LoadAllResources>();
    parts.introduction = &handler.AddComponent<Introduction>();
    handler.AddComponent<ChangeScene>().backKey = true;  // its drawers and minigame: BuildCareScene
}

}  // namespace tw
