#pragma once
// The minigame's one-line how-to: shown the first time the game opens, never again (the
// preference "match3HowToSeen").
#include "platform/core/runtime.h"

namespace tw {

class FirstGameHowTo : public ComponentOf<FirstGameHowTo> {
public:
    static constexpr const char* kTypeName = "FirstGameHowTo";
    static constexpr const char* kSeen = "match3HowToSeen";
    void Fields(FieldVisitor&) override {}
    void Awake() override;
};

}  // namespace tw
