#pragma once
// The baby speaks up now and then by itself: a remark every so often (a random wait between
// `minSeconds` and `maxSeconds` of play), never during the introduction, with the wardrobe
// open, asleep, or before it has a personality.
#include <random>

#include "platform/core/runtime.h"

namespace tw {

class AnimaBabyDialogue;
class Introduction;
class Wardrobe;

class BabyChatter : public ComponentOf<BabyChatter> {
public:
    static constexpr const char* kTypeName = "BabyChatter";
    BabyChatter() = default;
    BabyChatter(const BabyChatter& other);
    void Awake() override;
    void Update() override;
    void Fields(FieldVisitor& f) override;

    Ref<AnimaBabyDialogue> dialogue;
    Ref<Introduction> introduction;
    Ref<Wardrobe> wardrobe;  // open: the baby keeps quiet
    float minSeconds = 25, maxSeconds = 50;
    float timeToNextRemark = 0;
    unsigned seed = 0;  // 0: a fresh random seed

private:
    void Schedule();
    std::mt19937 random_;
};

}  // namespace tw
