#pragma once
// Makes the letters (or pieces) under it jump one after another, for ever: each child's
// animator gets "Animate" 0.15 s after the previous one, then the wave rests 0.5 s.
#include <vector>

#include "platform/core/runtime.h"

namespace tw {

class Animator;

class TextAnimation : public ComponentOf<TextAnimation> {
public:
    static constexpr const char* kTypeName = "TextAnimation";
    static constexpr const char* kTrigger = "Animate";
    static constexpr double kStepSeconds = 0.15;
    static constexpr double kRestSeconds = 0.5;

    void Start() override;
    void Fields(FieldVisitor& f) override {
        f.Computed("animators", animators.size());  // shown as a count
        f.Hidden(animators);
    }

    std::vector<Ref<Animator>> animators;

private:
    Task Wave();
};

}  // namespace tw
