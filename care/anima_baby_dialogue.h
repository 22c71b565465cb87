#pragma once
// The baby's remarks: the speech box opens, a line about one of its needs or the room it is in
// is typed into it letter by letter, stays a moment and the box closes. The lines come from
// the lists of its personality. It sits on the box's label, so it runs while the box shows.
// A remark belongs to the room it was made in: changing room closes the box.
#include <random>
#include <string>

#include "care/baby_dialogue_lines.h"
#include "platform/core/runtime.h"

namespace tw {

class OpenMap;
class Tamago;
class Text;

class AnimaBabyDialogue : public ComponentOf<AnimaBabyDialogue> {
public:
    static constexpr const char* kTypeName = "AnimaBabyDialogue";
    static constexpr double kOnShowSeconds = 1.5;
    static void RegisterOperations(OperationRegistry& r);
    AnimaBabyDialogue() = default;
    AnimaBabyDialogue(const AnimaBabyDialogue& other);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Fields(FieldVisitor& f) override;

    // A talk; opening the box is enough, since the talk starts whenever it shows.
    void ShowMessage();
    // Says `line` now, in place of any remark being made.
    void Say(const std::string& line);
    void StatsComments();
    void HouseComments();

    Ref<Tamago> tamago;
    Ref<SceneObject> DialogueBox;
    Ref<OpenMap> map;  // the room the remarks are about
    float letterPause = 0.1f;
    bool isExecuting = false;
    std::string message;
    int number = 0;
    BabyDialogueLines::Lists phrases;  // by personality (cute, shy, funny), then by list
    unsigned seed = 0;                 // 0: a fresh random seed

private:
    Task Talk();
    Task TypeText();
    int Draw(int below);
    void PickLine(std::size_t personality, std::size_t list);

    int RoomNow() const;

    Ref<Text> label_;
    std::mt19937 random_;
    int room_ = -1;      // where the remark was made
    std::string toSay_;  // a line asked for, said instead of a remark
};

}  // namespace tw
