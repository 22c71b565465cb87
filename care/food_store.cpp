/*
 * Runs the grocery window by lending it the wallet display and filling one list with the goods of
 * the chosen aisle. Opening and closing reparent the wallet as well as showing or hiding the
 * window, and OnDisable covers the other ways out. No money or stock changes here: BuyStuff and
 * BuyStuffNoMoney only react to the outcome of a sale.
 */
#include "care/food_store.h"

#include "care/animate_text.h"
#include "care/inventory.h"
#include "platform/audio/audio_source.h"
#include "platform/core/application.h"

namespace tw {

void FoodStore::RegisterOperations(OperationRegistry& r) {
    r.Add("OpenMarket", &FoodStore::OpenMarket);
    r.Add("CloseMarket", &FoodStore::CloseMarket);
    r.Add("InstantiatePadaria", &FoodStore::InstantiatePadaria);
    r.Add("InstantiateBebidas", &FoodStore::InstantiateBebidas);
    r.Add("InstantiateCarnes", &FoodStore::InstantiateCarnes);
    r.Add("InstantiateHortifruti", &FoodStore::InstantiateHortifruti);
    r.Add("InstantiateLaticinios", &FoodStore::InstantiateLaticinios);
    r.Add("InstantiateMercearia", &FoodStore::InstantiateMercearia);
    r.Add("BuyStuff", &FoodStore::BuyStuff);
    r.Add("BuyStuffNoMoney", &FoodStore::BuyStuffNoMoney);
}

void FoodStore::Fields(FieldVisitor& f) {
    TW_FIELDS(f, lojinha, moneyPlace, normalPlace, itemsPlace, Bebidas, Carnes, Hortifruti, Laticinios, Mercearia,
              Padaria, audioSource, BuySettings, aisleMarks);
}

void FoodStore::MoveWallet(SceneObject* parent, Vec3 at) {
    if (!moneyPlace || !parent) return;
    moneyPlace->SetParent(parent);
    // An interface object's local position is its anchored position.
    if (RectTransform* rect = moneyPlace->rect()) rect->anchoredPosition = {at.x, at.y};
    // Written as well as the anchored position so that z is set too, and so that an object without
    // a rect still moves.
    moneyPlace->transform.localPosition = at;
}

// Closed some other way (the back key, leaving the scene): the wallet goes home all the same,
// before the window's children are hidden with it.
void FoodStore::OnDisable() {
    // The parent test makes this a no-op after CloseMarket, which has already taken the wallet
    // out.
    if (moneyPlace && lojinha && moneyPlace->parent() == lojinha.get()) MoveWallet(normalPlace.get(), {0, 0, 0});
}

void FoodStore::OpenMarket() {
    MoveWallet(lojinha.get(), kWalletInStore);
    if (lojinha) lojinha->SetActive(true);
}

void FoodStore::CloseMarket() {
    MoveWallet(normalPlace.get(), {0, 0, 0});
    if (lojinha) lojinha->SetActive(false);
}

// The argument must be one of the six member lists itself, because the mark is chosen by comparing
// addresses; a copy would list its goods but mark no tab.
void FoodStore::ShowAisle(const std::vector<Ref<SceneObject>>& goods) {
    // The order here must match aisleMarks: mark 2 belongs to Carnes, for instance.
    const std::vector<Ref<SceneObject>>* aisles[] = {&Padaria, &Bebidas, &Carnes, &Hortifruti, &Laticinios, &Mercearia};
    for (std::size_t i = 0; i < aisleMarks.size() && i < std::size(aisles); ++i)
        if (aisleMarks[i]) aisleMarks[i]->SetActive(aisles[i] == &goods);
    if (!itemsPlace) return;
    ClearListedChildren(*itemsPlace);
    for (const Ref<SceneObject>& good : goods)
        if (good) app().Instantiate(*good, itemsPlace.get(), {0, 0, 2}, {0, 0, 0});
}

// The good's name is ignored, so the reaction is the same whatever was bought.
void FoodStore::BuyStuff(std::string) {
    if (audioSource) audioSource->Play();
    if (AnimateText* grocer = BuySettings ? BuySettings->GetComponent<AnimateText>() : nullptr) grocer->BuyText();
}

void FoodStore::BuyStuffNoMoney() {
    if (AnimateText* grocer = BuySettings ? BuySettings->GetComponent<AnimateText>() : nullptr)
        grocer->BuyTextNoMoney();
}

}  // namespace tw
