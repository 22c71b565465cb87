/*
 * Makes a remark in two chained tasks: Talk opens the box and chooses the text, then TypeText
 * spells it out and closes the box. Enabling the component starts Talk, so Say only has to reopen
 * the box to be heard. The text passes between the tasks in message, while toSay_ holds a
 * requested line until the next Talk takes it. isExecuting holds off new remarks from the first
 * letter until the box closes.
 */
#include "care/anima_baby_dialogue.h"

#include <utility>

#include "care/open_map.h"
#include "care/tamago.h"
#include "carestate/care_state.h"
#include "platform/storage/utf8.h"
#include "platform/ui/text.h"

namespace tw {

void AnimaBabyDialogue::RegisterOperations(OperationRegistry& r) {
    r.Add("ShowMessage", &AnimaBabyDialogue::ShowMessage);
    r.Add("StatsComments", &AnimaBabyDialogue::StatsComments);
    r.Add("HouseComments", &AnimaBabyDialogue::HouseComments);
}

// A copy talks on its own: it starts quiet, with a random generator of its own.
AnimaBabyDialogue::AnimaBabyDialogue(const AnimaBabyDialogue& other)
    : ComponentOf<AnimaBabyDialogue>(other),
      tamago(other.tamago),
      DialogueBox(other.DialogueBox),
      map(other.map),
      letterPause(other.letterPause),
      phrases(other.phrases),
      seed(other.seed) {}

void AnimaBabyDialogue::Fields(FieldVisitor& f) {
    f("tamago", tamago);
    f("DialogueBox", DialogueBox);
    f.Hidden(map);
    f("letterPause", letterPause);
    f("isExecuting", isExecuting);
    f("message", message);
    f("number", number);
    for (std::size_t personality = 0; personality < BabyDialogueLines::kPersonalities; ++personality)
        for (std::size_t list = 0; list < BabyDialogueLines::kListsEach; ++list)
            f(BabyDialogueLines::ListName(personality, list), phrases[personality][list]);
    f("seed", seed);
}

void AnimaBabyDialogue::Awake() {
    random_.seed(seed ? seed : std::random_device{}());
    label_ = GetComponent<Text>();
}

void AnimaBabyDialogue::OnEnable() {
    // Noted before the talk starts, because Update closes the box once the current room differs
    // from this one.
    room_ = RoomNow();
    StartTask(Talk());
}

// The room as one number (the bed counts as a room), -1 for none.
int AnimaBabyDialogue::RoomNow() const { return static_cast<int>(map ? map->Room() : HouseRoom::None); }

void AnimaBabyDialogue::Update() {
    if (RoomNow() != room_ && DialogueBox) DialogueBox->SetActive(false);
}

// Hidden from outside while typing (a scene change, a parent closed): the line is over, or
// the baby would never talk again.
void AnimaBabyDialogue::OnDisable() { isExecuting = false; }

void AnimaBabyDialogue::ShowMessage() {
    if (isExecuting) return;
    if (isActiveAndEnabled()) {
        StartTask(Talk());
        return;
    }
    if (DialogueBox) DialogueBox->SetActive(true);
}

void AnimaBabyDialogue::Say(const std::string& line) {
    if (!DialogueBox) return;
    DialogueBox->SetActive(false);  // ends a remark being typed
    // Set between closing and reopening, so the Talk started by OnEnable finds it. An empty line
    // counts as none, and Talk makes an ordinary remark instead.
    toSay_ = line;
    DialogueBox->SetActive(true);
}

// Both ends are included, so Draw(4) gives 0 to 3; below must be at least 1.
int AnimaBabyDialogue::Draw(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

// An empty list leaves message as it was.
void AnimaBabyDialogue::PickLine(std::size_t personality, std::size_t list) {
    const auto& lines = phrases[personality][list];
    if (!lines.empty()) message = lines[static_cast<std::size_t>(Draw(static_cast<int>(lines.size())))];
}

void AnimaBabyDialogue::StatsComments() {
    if (isExecuting) return;
    message.clear();
    number = Draw(4);
    const Tamago* baby = tamago.get();
    if (!baby) return;
    const float needs[] = {baby->happy, baby->hygiene, baby->energy, baby->hunger};
    const float value = needs[number];
    // The need's index is added to the start of its level's group: energy (2) at 35 gives kNeutral
    // + 2. Exactly 50 is high and exactly 20 is low.
    const std::size_t list = static_cast<std::size_t>(number) + (value >= 50   ? BabyDialogueLines::kHigh
                                                                 : value <= 20 ? BabyDialogueLines::kLow
                                                                               : BabyDialogueLines::kNeutral);
    const CareState& shared = CareStateOf(app());
    if (shared.cute)
        PickLine(0, list);
    else if (shared.shy)
        PickLine(1, list);
    // Not an else: for a baby that is also cute or shy, a funny line replaces the one just picked.
    if (shared.funny) PickLine(2, list);
}

void AnimaBabyDialogue::HouseComments() {
    if (isExecuting) return;
    message.clear();
    const CareState& shared = CareStateOf(app());
    // One personality speaks here, the first set of cute, shy and funny; 3 means none, and message
    // stays empty.
    const std::size_t personality = shared.cute ? 0 : shared.shy ? 1 : shared.funny ? 2 : 3;
    if (personality == 3) return;
    if (const int room = RoomNow(); room >= 0)
        PickLine(personality, BabyDialogueLines::kRooms + static_cast<std::size_t>(room));
}

Task AnimaBabyDialogue::Talk() {
    if (isExecuting) co_return;
    if (DialogueBox) DialogueBox->SetActive(true);
    if (!toSay_.empty()) {
        message = std::exchange(toSay_, {});
    } else if ((number = Draw(2)) == 0) {
        StatsComments();
    } else {
        HouseComments();
    }
    if (label_) label_->text.clear();
    co_await WaitNextFrame();
    StartTask(TypeText());
}

Task AnimaBabyDialogue::TypeText() {
    // A copy, so changing message while the task waits cannot alter the line being typed.
    const std::string line = message;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t from = at;
        // Moves past one whole character, so the two bytes of an é are appended together and never
        // shown by halves.
        DecodeNextUtf8(line, at);
        isExecuting = true;
        if (label_) label_->text.append(line, from, at - from);
        co_await WaitNextFrame();
        co_await WaitSeconds(letterPause);
    }
    co_await WaitRealSeconds(kOnShowSeconds);
    if (DialogueBox) DialogueBox->SetActive(false);
    isExecuting = false;
}

}  // namespace tw
