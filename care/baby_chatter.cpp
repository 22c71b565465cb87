/*
 * Counts down a random wait and has the dialogue component say a remark when it runs out. Awake
 * seeds the generator and draws the first wait; from then on Update spends the wait frame by frame
 * and Schedule draws the next one after each remark.
 */
#include "care/baby_chatter.h"

#include <algorithm>

#include "care/anima_baby_dialogue.h"
#include "care/introduction.h"
#include "care/tamago.h"
#include "care/wardrobe.h"
#include "carestate/care_state.h"

namespace tw {

// Leaves random_ and timeToNextRemark at their defaults, so a copy draws its own wait in Awake
// instead of repeating the source's generator state.
BabyChatter::BabyChatter(const BabyChatter& other)
    : ComponentOf<BabyChatter>(other),
      dialogue(other.dialogue),
      introduction(other.introduction),
      wardrobe(other.wardrobe),
      minSeconds(other.minSeconds),
      maxSeconds(other.maxSeconds),
      seed(other.seed) {}

void BabyChatter::Fields(FieldVisitor& f) {
    f("dialogue", dialogue);
    f("introduction", introduction);
    f.Hidden(wardrobe);
    f("minSeconds", minSeconds);
    f("maxSeconds", maxSeconds);
    f("timeToNextRemark", timeToNextRemark);
    f("seed", seed);
}

void BabyChatter::Awake() {
    // Seeding comes before Schedule, which already draws from random_.
    random_.seed(seed ? seed : std::random_device{}());
    Schedule();
}

void BabyChatter::Schedule() {
    // The distribution needs low <= high: a minimum of -5 becomes 0, and with 60 and 50 the wait
    // is 60.
    const float low = std::max(0.0f, minSeconds);
    timeToNextRemark = std::uniform_real_distribution<float>(low, std::max(low, maxSeconds))(random_);
}

void BabyChatter::Update() {
    const CareState& shared = CareStateOf(app());
    const bool asleep = dialogue && dialogue->tamago && dialogue->tamago->isSleepTime;
    const bool quiet = (introduction && introduction->isIntroduction) || (wardrobe && wardrobe->isDressUpTime) ||
                       !(shared.cute || shared.shy || shared.funny) || asleep;
    // Returning before the subtraction freezes the wait, so a quiet spell only postpones the
    // remark.
    if (quiet || !dialogue) return;
    timeToNextRemark -= static_cast<float>(app().clock().deltaTime);
    if (timeToNextRemark > 0) return;
    dialogue->ShowMessage();
    Schedule();
}

}  // namespace tw
