/*
 * Loads a coin count from a preference at start and writes it back on each change, while a second
 * component copies the count into a text.
 */
#include "catalogue/debug_persistent_data.h"

#include "platform/core/saturating.h"
#include "platform/ui/text.h"

namespace tw {

namespace {
constexpr const char* kCoinsKey = "Coins";
}

// The added 10 stays in memory until setCoins stores the total.
void DebugPersistentData::Start() { coins = SaturatingAdd(app().prefs().GetInt(kCoinsKey, coins), 10); }

void DebugPersistentData::Inspect(Json& state) const {
    state["coins"] = coins;
    state["savedCoins"] = savedCoins;
}

bool DebugPersistentData::setCoins(int amount) {
    coins = SaturatingAdd(coins, amount);
    app().prefs().SetInt(kCoinsKey, coins);
    return true;
}

void UpdateCoinAmount::FixedUpdate() {
    // Does nothing while either reference is unset.
    if (text && coinsSettler) text->text = std::to_string(coinsSettler->coins);
}

void UpdateCoinAmount::Inspect(Json& state) const {
    state["text"] = InspectRef(text);
    state["coinsSettler"] = InspectRef(coinsSettler);
}

void UpdateCoinAmount::VisitRefs(RefVisitor& visitor) { RemapRefs(visitor, text, coinsSettler); }

}  // namespace tw
