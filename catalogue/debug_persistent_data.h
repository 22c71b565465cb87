#pragma once
// A debug coin counter of its own, kept in the preference "Coins"; nothing else uses it.
#include <cstdint>

#include "platform/core/runtime.h"

namespace tw {

class Text;

class DebugPersistentData : public ComponentOf<DebugPersistentData> {
public:
    static constexpr const char* kTypeName = "DebugPersistentData";
    void Start() override;
    void Fields(FieldVisitor& f) override;

    // Adds, stores the result; always true.
    bool setCoins(int amount);
    int getCoins() const { return coins; }

    std::int32_t coins = 0;
    std::int32_t savedCoins = 0;
};

// Shows the debug counter's coins every fixed step.
class UpdateCoinAmount : public ComponentOf<UpdateCoinAmount> {
public:
    static constexpr const char* kTypeName = "UpdateCoinAmount";
    void FixedUpdate() override;
    void Fields(FieldVisitor& f) override;

    Ref<Text> text;
    Ref<DebugPersistentData> coinsSettler;
};

}  // namespace tw
