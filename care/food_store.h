#pragma once
// The grocery store: its window with the wallet moved into it, six aisles of goods listed one
// at a time (its tab marked), and the till with the grocer's answer to a sale.
#include <vector>

#include "platform/core/runtime.h"

namespace tw {

class AudioSource;

class FoodStore : public ComponentOf<FoodStore> {
public:
    static constexpr const char* kTypeName = "FoodStore";
    static constexpr Vec3 kWalletInStore{323, 475, 0};
    static void RegisterOperations(OperationRegistry& r);
    void Fields(FieldVisitor& f) override;
    void OnDisable() override;

    void OpenMarket();
    void CloseMarket();
    void InstantiatePadaria() { ShowAisle(Padaria); }
    void InstantiateBebidas() { ShowAisle(Bebidas); }
    void InstantiateCarnes() { ShowAisle(Carnes); }
    void InstantiateHortifruti() { ShowAisle(Hortifruti); }
    void InstantiateLaticinios() { ShowAisle(Laticinios); }
    void InstantiateMercearia() { ShowAisle(Mercearia); }
    void BuyStuff(std::string good);
    void BuyStuffNoMoney();

    Ref<SceneObject> lojinha;      // the store window
    Ref<SceneObject> moneyPlace;   // the wallet display
    Ref<SceneObject> normalPlace;  // its usual parent
    Ref<SceneObject> itemsPlace;   // where an aisle's goods are listed
    std::vector<Ref<SceneObject>> Bebidas = std::vector<Ref<SceneObject>>(5);
    std::vector<Ref<SceneObject>> Carnes = std::vector<Ref<SceneObject>>(4);
    std::vector<Ref<SceneObject>> Hortifruti = std::vector<Ref<SceneObject>>(12);
    std::vector<Ref<SceneObject>> Laticinios = std::vector<Ref<SceneObject>>(5);
    std::vector<Ref<SceneObject>> Mercearia = std::vector<Ref<SceneObject>>(10);
    std::vector<Ref<SceneObject>> Padaria = std::vector<Ref<SceneObject>>(2);
    Ref<AudioSource> audioSource;  // the till
    Ref<SceneObject> BuySettings;  // carries the grocer's speech
    // A mark per aisle tab, shown on the aisle listed: bakery, drinks, meat, fruit and
    // vegetables, dairy, groceries.
    std::vector<Ref<SceneObject>> aisleMarks;

private:
    void ShowAisle(const std::vector<Ref<SceneObject>>& goods);
    void MoveWallet(SceneObject* parent, Vec3 at);
};

}  // namespace tw
