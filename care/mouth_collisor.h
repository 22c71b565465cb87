#pragma once
// The baby's mouth: a dish held over it opens the mouth; released there (with neither the
// soap nor the shower in hand) it is eaten and the baby smiles; taken away, it is sad. A full
// baby refuses it and says so; the dish goes back to the fridge.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class AnimaBabyDialogue;
class DragChuveiro;
class DragSoap;
class SetOutfitOnLoad;

class MouthCollisor : public ComponentOf<MouthCollisor> {
public:
    static constexpr const char* kTypeName = "MouthCollisor";
    static constexpr double kFaceSeconds = 1.0;
    static constexpr float kFull = 99;  // from this hunger on no dish is eaten
    static void RegisterOperations(OperationRegistry& r) {
        r.Add("HappyFace", &MouthCollisor::StartHappyFace);
        r.Add("SadFace", &MouthCollisor::StartSadFace);
    }
    void Fields(FieldVisitor& f) override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    void StartHappyFace() { StartTask(HappyFace()); }
    void StartSadFace() { StartTask(SadFace()); }
    Task HappyFace();
    Task SadFace();

    Ref<SetOutfitOnLoad> setOutfitOnLoad;
    Ref<AnimaBabyDialogue> dialogue;  // says `fullLine` when a dish is refused
    std::string fullLine;
    Ref<DragSoap> soap;  // no dish is eaten while the soap or the shower is in hand
    Ref<DragChuveiro> shower;
    bool isFoodTime = false;  // a dish is at the mouth: the baby shows no need faces

private:
    Task Face(int mouth, int eyes, int brows);
    void ShowMouth(int mouth);
    bool open_ = false;
    bool ate_ = false;  // a dish was eaten since the last one left
};

}  // namespace tw
