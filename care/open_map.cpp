/*
 * Moves the baby between the rooms and the bed view by switching scene objects on and off. A room
 * change first runs DisableAllRooms, then shows that room's objects, hides the map and records the
 * room in `room_`. The bed view goes through DisableAllRoomsSleepTime instead, which does not wake
 * the baby. Update links the view to the baby's own sleep state, so falling out of sleep also ends
 * the bed view.
 */
#include "care/open_map.h"

#include <initializer_list>

#include "care/body_collisor.h"
#include "care/tamago.h"
#include "platform/anim/animator.h"
#include "platform/core/application.h"

namespace tw {

namespace {

// Takes pointers to the references so that a list of them copies none; references that are not set
// are skipped.
void Show(std::initializer_list<const Ref<SceneObject>*> objects, bool on) {
    for (const Ref<SceneObject>* object : objects)
        if (*object) (*object)->SetActive(on);
}

}  // namespace

void OpenMap::RegisterOperations(OperationRegistry& r) {
    r.Add("OpenMaps", &OpenMap::OpenMaps);
    r.Add("DisableAllRooms", &OpenMap::DisableAllRooms);
    r.Add("ChangeToLivingRoom", &OpenMap::ChangeToLivingRoom);
    r.Add("ChangeToBathRoom", &OpenMap::ChangeToBathRoom);
    r.Add("ChangeToBedRoom", &OpenMap::ChangeToBedRoom);
    r.Add("ChangeToKitchen", &OpenMap::ChangeToKitchen);
    r.Add("DisableAllRoomsSleepTime", &OpenMap::DisableAllRoomsSleepTime);
    r.Add("GoToBed", &OpenMap::GoToBed);
    r.Add("LeaveBed", &OpenMap::LeaveBed);
    r.Add("SwitchLights", &OpenMap::SwitchLights);
}

void OpenMap::Fields(FieldVisitor& f) {
    for (auto [name, ref] :
         std::initializer_list<std::pair<const char*, Ref<SceneObject>*>>{{"map", &map},
                                                                          {"babyBody", &babyBody},
                                                                          {"livingRoom", &livingRoom},
                                                                          {"bathRoom", &bathRoom},
                                                                          {"soap", &soap},
                                                                          {"shower", &shower},
                                                                          {"bubbleSpawn", &bubbleSpawn},
                                                                          {"bedRoom", &bedRoom},
                                                                          {"bedZoom", &bedZoom},
                                                                          {"blanket", &blanket},
                                                                          {"turnLightsButton", &turnLightsButton},
                                                                          {"lights", &lights},
                                                                          {"bedButton", &bedButton},
                                                                          {"wardrobe", &wardrobe},
                                                                          {"wardrobe2", &wardrobe2},
                                                                          {"wardrobeUI", &wardrobeUI},
                                                                          {"kitchen", &kitchen},
                                                                          {"craftUI", &craftUI},
                                                                          {"freezerUI", &freezerUI},
                                                                          {"craftingButton", &craftingButton},
                                                                          {"freezerButton1", &freezerButton1},
                                                                          {"freezerButton2", &freezerButton2},
                                                                          {"plate", &plate}})
        f(name, *ref);
    f("tamago", tamago);
    // The five flags are worked out from `room_`, so at most one is true, and none is while the
    // room is `None`.
    f.Computed("isLivingRoom", room_ == HouseRoom::LivingRoom);
    f.Computed("isBathRoom", room_ == HouseRoom::BathRoom);
    f.Computed("isBedRoom", room_ == HouseRoom::BedRoom);
    f.Computed("isKitchen", room_ == HouseRoom::Kitchen);
    f.Computed("isOnBed", room_ == HouseRoom::OnBed);
}

// Only records the room; nothing is shown or hidden here.
void OpenMap::Start() { room_ = HouseRoom::LivingRoom; }

// A baby that was asleep when the game closed is found in bed, in the dark; one that has woken
// (by itself, rested) leaves the bed view for the bedroom.
void OpenMap::Update() {
    Tamago* baby = tamago.get();
    if (!baby) return;
    // The sleep state is looked at once, and not before the baby has caught up. The flag is set
    // for a baby that is awake too, so a later sleep does not come through here.
    if (!startSettled_ && baby->CaughtUp()) {
        startSettled_ = true;
        if (baby->isSleepTime) {
            GoToBed();
            // GoToBed leaves `lights` as it is, so the dark has to be set here.
            if (lights) lights->SetActive(true);
        }
    }
    // ChangeToBedRoom clears `inBedView_` through DisableAllRooms, so this runs once for each
    // waking and not on every frame after it.
    if (inBedView_ && !baby->isSleepTime) ChangeToBedRoom();
}

void OpenMap::OpenMaps() { Show({&map}, true); }

// Every room change; the way to another room wakes a sleeping baby.
void OpenMap::DisableAllRooms() {
    inBedView_ = false;
    // SetIsSleepTime serves both to put the baby to sleep and to wake it, so the state is checked
    // before each call; without the check an awake baby would be sent to sleep by a room change.
    if (Tamago* baby = tamago.get(); baby && baby->isSleepTime) baby->SetIsSleepTime();
    if (Animator* animator = babyBody ? babyBody->GetComponent<Animator>() : nullptr) {
        animator->SetTrigger("ReturnBaby");
        animator->SetTrigger("DoNothing");
    }
    Show({&livingRoom, &bathRoom, &soap, &shower}, false);
    // A bubble whose removal was already asked for may still be among the children. It is not
    // counted again: with 5 bubbles, 2 of them already going, `totalBubbles` drops by 3.
    if (bubbleSpawn) {
        int washed = 0;
        for (SceneObject* child : bubbleSpawn->children()) {
            if (child->name() != "Bubbles(Clone)" && child->name() != "Bubbles") continue;
            if (!child->destroyRequested()) ++washed;
            app().Destroy(child);
        }
        if (auto* body = bubbleSpawn->GetComponent<BodyCollisor>()) body->totalBubbles -= washed;
    }
    Show({&bedRoom, &bedZoom, &bedButton, &blanket, &turnLightsButton, &lights, &kitchen, &freezerUI, &craftingButton,
          &freezerButton1, &freezerButton2, &plate, &wardrobe, &wardrobe2, &wardrobeUI, &craftUI},
         false);
    // Stays `None` when this is called on its own; the ChangeTo methods set their room afterwards.
    // The map is not touched here either, they hide it themselves.
    room_ = HouseRoom::None;
    StartTask(ResetTriggers());
}

// Clears both triggers 0.3 real seconds after a room change, so that one the animator has not used
// does not start an animation later. The animator is looked up anew after the wait, as the body
// may be gone by then.
Task OpenMap::ResetTriggers() {
    co_await WaitRealSeconds(kTriggerResetSeconds);
    if (Animator* animator = babyBody ? babyBody->GetComponent<Animator>() : nullptr) {
        animator->ResetTrigger("ReturnBaby");
        animator->ResetTrigger("DoNothing");
    }
}

void OpenMap::ChangeToLivingRoom() {
    // Has to come first: it hides the objects of every room and sets the room to `None`, which
    // would undo the lines below.
    DisableAllRooms();
    Show({&livingRoom}, true);
    Show({&map}, false);
    room_ = HouseRoom::LivingRoom;
}

void OpenMap::ChangeToBathRoom() {
    DisableAllRooms();
    Show({&bathRoom, &soap, &shower}, true);
    Show({&map}, false);
    room_ = HouseRoom::BathRoom;
}

// Also the way out of the bed view: DisableAllRooms has taken away the zoom, the blanket, the
// light button and `lights`. The wardrobe's window stays closed.
void OpenMap::ChangeToBedRoom() {
    DisableAllRooms();
    Show({&bedRoom, &wardrobe, &wardrobe2, &bedButton}, true);
    Show({&map}, false);
    room_ = HouseRoom::BedRoom;
}

void OpenMap::ChangeToKitchen() {
    DisableAllRooms();
    // The buttons come up, but `craftUI` and `freezerUI` stay closed as DisableAllRooms left them.
    Show({&kitchen, &craftingButton, &freezerButton1, &freezerButton2, &plate}, true);
    Show({&map}, false);
    room_ = HouseRoom::Kitchen;
}

// Unlike DisableAllRooms it leaves the baby's sleep, the animator and the bed view's own objects
// (zoom, blanket, light button, `lights`) alone. It does not set `inBedView_`; GoToBed does that.
void OpenMap::DisableAllRoomsSleepTime() {
    Show({&livingRoom, &bathRoom, &soap, &shower, &bedRoom, &bedButton, &kitchen, &freezerUI, &craftingButton,
          &freezerButton1, &freezerButton2, &plate, &wardrobe, &wardrobe2, &wardrobeUI, &craftUI},
         false);
    room_ = HouseRoom::OnBed;
}

void OpenMap::GoToBed() {
    DisableAllRoomsSleepTime();
    Show({&bedZoom, &blanket, &turnLightsButton}, true);
    inBedView_ = true;
    // The baby must be asleep by the end of this call, or the next Update would take it back to
    // the bedroom. When Update calls this for a baby already asleep, the check keeps it from being
    // woken.
    if (Tamago* baby = tamago.get(); baby && !baby->isSleepTime) baby->SetIsSleepTime();
}

// The baby is woken first, so DisableAllRooms, reached through ChangeToBedRoom, finds it awake and
// does not switch its sleep a second time.
void OpenMap::LeaveBed() {
    if (Tamago* baby = tamago.get(); baby && baby->isSleepTime) baby->SetIsSleepTime();
    ChangeToBedRoom();
}

void OpenMap::SwitchLights() {
    if (lights) lights->SetActive(!lights->activeSelf());
}

}  // namespace tw
