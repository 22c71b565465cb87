#include "catalogue/debug_persistent_data.h"

#include "platform/ui/text.h"

namespace tw {

namespace {
constexpr const char* kCoinsKey = "Coins";
}

void DebugPersistentData::Start() { coins = app().prefs().GetInt(kCoinsKey, coins) + 10; }

void DebugPersistentData::Fields(FieldVisitor& f) {
    f("coins", coins);
    f("savedCoins", savedCoins);
}

bool DebugPersistentData::setCoins(int amount) {
    coins += amount;
    app().prefs().SetInt(kCoinsKey, coins);
    return true;
}

void UpdateCoinAmount::FixedUpdate() {
    if (text && coinsSettler) text->text = std::to_string(coinsSettler->coins);
}

void UpdateCoinAmount::Fields(FieldVisitor& f) {
    f("text", text);
    f("coinsSettler", coinsSettler);
}

}  // namespace tw
