#include <string>

#include "care/body_collisor.h"
#include "care/bubbles.h"
#include "care/drag_tools.h"
#include "care/layout/care_parts.h"
#include "care/mouth_collisor.h"
#include "care/open_map.h"
#include "care/tamago.h"
#include "platform/anim/particle_system.h"
#include "platform/core/application.h"
#include "platform/physics2d/collider2d.h"
#include "platform/ui/image.h"
#include "shell/shell_ui_kit.h"

namespace tw {

namespace {

Image& Picture(SceneObject& object, const std::string& address) {
    Image& image = AddImage(object, PackSprite(object.app(), address));
    image.preserveAspect = true;
    return image;
}

}  // namespace

void BuildCareRoomTools(CareParts& parts) {
    OpenMap& map = *parts.openMap;
    SceneObject& tools = UiStretch(*parts.canvas, "RoomTools");

    SceneObject& soap = UiRect(tools, "Soap", {340, -600}, {200, 160});  // clear of the jobs button
    Picture(soap, "Care/Soap.png");
    soap.AddComponent<BoxCollider2D>().size = {120, 90};
    auto& soapTool = soap.AddComponent<DragSoap>();
    parts.foam->soap = &soapTool;
    parts.mouthCollisor->soap = &soapTool;
    map.soap = &soap;

    SceneObject& shower = UiRect(tools, "Shower", {330, 300}, {200, 250});
    Picture(shower, "Care/Shower.png");
    // The water pours from under the head (the picture's upper right) and rinses where it
    // falls, not where the hand holds the shower.
    constexpr Vec2 kWaterFrom{20, 20};
    auto& rinse = shower.AddComponent<BoxCollider2D>();
    rinse.offset = {kWaterFrom.x, kWaterFrom.y - 80};
    rinse.size = {170, 230};
    auto& showerTool = shower.AddComponent<DragChuveiro>();
    for (Bubbles* spot : {parts.bubble, parts.dirt}) spot->shower = &showerTool;  // it rinses bubbles and dirt
    parts.mouthCollisor->shower = &showerTool;
    SceneObject& water = UiRect(shower, "Water", kWaterFrom, {140, 200});
    auto& drops = water.AddComponent<ParticleSystem>();
    drops.loop = true;
    drops.rateOverTime = 60;
    drops.startSpeed = 0.35f;
    drops.gravity = 1.2f;
    drops.startLifetime = 0.5f;
    drops.startSize = 0.045f;
    drops.startColor = Color{0.4f, 0.68f, 1, 1};
    drops.sprite = PackSprite(water.app(), "Care/Bubble.png");  // round drops, not squares
    water.SetActive(false);
    map.shower = &shower;
    for (SceneObject* object : {&soap, &shower}) object->SetActive(false);

    // The dishes themselves come out of the fridge; the plate sets the table.
    SceneObject& plate = UiRect(tools, "Plate", {300, -640}, {380, 230});
    Picture(plate, "Care/Plate.png").raycastTarget = false;
    map.plate = &plate;
    plate.SetActive(false);
}

}  // namespace tw
