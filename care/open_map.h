#pragma once
// The house's map and its four rooms; the bed view. A room change always starts by leaving
// every room: the bubbles are washed away and the room cleared.
#include "platform/core/runtime.h"

namespace tw {

class Tamago;

// Where the baby is: one room at a time, or in bed (the bed view); none until the first room.
// The numbers index the baby's room remarks.
enum class HouseRoom { None = -1, LivingRoom, BathRoom, BedRoom, Kitchen, OnBed };

class OpenMap : public ComponentOf<OpenMap> {
public:
    static constexpr const char* kTypeName = "OpenMap";
    static constexpr double kTriggerResetSeconds = 0.3;
    static void RegisterOperations(OperationRegistry& r);
    void Start() override;
    void Update() override;
    void Fields(FieldVisitor& f) override;

    void OpenMaps();
    void DisableAllRooms();
    void ChangeToLivingRoom();
    void ChangeToBathRoom();
    void ChangeToBedRoom();
    void ChangeToKitchen();
    void DisableAllRoomsSleepTime();
    // The bed's controls: into bed (the bed view, asleep) and out again (the bedroom, awake).
    void GoToBed();
    void LeaveBed();
    void SwitchLights();
    HouseRoom Room() const { return room_; }

    Ref<SceneObject> map, babyBody, livingRoom, bathRoom, soap, shower, bubbleSpawn, bedRoom, bedZoom, blanket,
        turnLightsButton, lights, bedButton, wardrobe, wardrobe2, wardrobeUI, kitchen, craftUI, freezerUI,
        craftingButton, freezerButton1, freezerButton2, plate;
    Ref<Tamago> tamago;  // the baby whose sleep the bed switches

private:
    Task ResetTriggers();
    HouseRoom room_ = HouseRoom::None;  // shown as the five room flags
    bool startSettled_ = false;         // a baby asleep at the start has been put back in its bed
    bool inBedView_ = false;            // the bed view is up (`GoToBed`)
};

}  // namespace tw
