#include <string>

#include "care/layout/care_parts.h"
#include "care/open_map.h"
#include "care/room_daylight.h"
#include "care/tamago.h"
#include "gamefiles/scene_paths.h"
#include "localisation/scene_texts.h"
#include "platform/core/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shell/pack_image.h"
#include "shell/shell_ui_kit.h"

namespace tw {

namespace {

// The care library's room backdrops: 1 living room, 2 bathroom, 3 bedroom, 4 kitchen.
std::string Backdrop(int number) { return "Assets/Clothes/BackgroundAdressables/" + std::to_string(number) + ".png"; }
std::string Furniture(int number) { return "Assets/Clothes/DraggableFurniture/" + std::to_string(number) + ".png"; }

Image& PackPicture(SceneObject& object, const std::string& address) {
    Image& image = AddImage(object, nullptr);
    image.preserveAspect = true;
    object.AddComponent<PackImage>().address = address;
    return image;
}

SceneObject& Room(SceneObject& house, const char* name, int backdrop, bool shown) {
    SceneObject& room = UiStretch(house, name);
    PackPicture(room, Backdrop(backdrop)).raycastTarget = false;
    room.GetComponent<Image>()->preserveAspect = false;
    room.SetActive(shown);
    return room;
}

// The window in the light the backdrop lacks, over the whole backdrop, shown by the clock.
void Daylight(SceneObject& room, const char* picture, bool showsAtNight) {
    SceneObject& window = UiStretch(room, "Window");
    AddImage(window, PackSprite(room.app(), picture)).raycastTarget = false;
    auto& daylight = room.AddComponent<RoomDaylight>();
    daylight.window = &window;
    daylight.showsAtNight = showsAtNight;
}

// A tappable thing of the room: its picture (or an invisible area over the backdrop's).
Button& Thing(SceneObject& room, const char* name, Vec2 position, Vec2 size, const std::string& address) {
    SceneObject& thing = UiRect(room, name, position, size);
    if (address.empty())
        AddImage(thing, nullptr, {1, 1, 1, 0});
    else
        PackPicture(thing, address);
    auto& button = thing.AddComponent<Button>();
    AddClickSound(button);
    return button;
}

}  // namespace

void BuildCareHouse(CareParts& parts) {
    SceneObject& house = UiStretch(*parts.canvas, "House");
    parts.house = &house;
    auto& map = house.AddComponent<OpenMap>();
    parts.openMap = &map;
    map.tamago = parts.tamago;

    SceneObject& livingRoom = Room(house, "LivingRoom", 1, true);
    map.livingRoom = &livingRoom;
    Daylight(livingRoom, "Care/LivingRoomNight.png", true);
    map.bathRoom = &Room(house, "BathRoom", 2, false);
    SceneObject& bedRoom = Room(house, "BedRoom", 3, false);
    map.bedRoom = &bedRoom;
    Daylight(bedRoom, "Care/BedRoomDay.png", false);
    // The bed drawn in the backdrop, beside the baby standing before it, puts it to bed.
    Button& bedItself = Thing(bedRoom, "Bed", {315, -455}, {200, 270}, "");
    bedItself.onClick.AddPersistentCall(map, "OpenMap.GoToBed");
    SceneObject& kitchen = Room(house, "Kitchen", 4, false);
    map.kitchen = &kitchen;

    // The bedroom's closet and the bed drawn in its backdrop.
    Button& closet = Thing(house, "Wardrobe", {-330, -120}, {420, 640}, Furniture(8));
    map.wardrobe = &closet.object();
    Button& closetTag = MakePillButton(house, "Wardrobe2", SceneText(house.app(), "care_closet_TEXT"), {-330, -490},
                                       {300, 100}, "UI/ButtonLilac.png");
    map.wardrobe2 = &closetTag.object();
    Button& bed = MakeIconButton(house, "BedButton", "UI/Icons/Bed.png", {330, -60}, 150);
    bed.onClick.AddPersistentCall(map, "OpenMap.GoToBed");
    map.bedButton = &bed.object();
    for (SceneObject* object : {&closet.object(), &closetTag.object(), &bed.object()}) object->SetActive(false);

    // The kitchen: the stove on the counter and the fridge's two doors.
    Button& stove = Thing(house, "CraftingButton", {-260, -120}, {400, 260}, "Care/Stove.png");  // clear of the baby
    map.craftingButton = &stove.object();
    Button& upper = Thing(house, "FreezerButton1", {370, 0}, {300, 220}, "");
    Button& lower = Thing(house, "FreezerButton2", {370, -280}, {300, 320}, "");
    map.freezerButton1 = &upper.object();
    map.freezerButton2 = &lower.object();
    for (SceneObject* object : {&stove.object(), &upper.object(), &lower.object()}) object->SetActive(false);
}

}  // namespace tw
