/*
 * Holds the fixed list of pantry amounts as a compile-time table, with lookups from a cooking key
 * or a field name to a position. That position is the item's identity elsewhere: the pantry table
 * stores its goods in the same order and its aisles as indices into it. Inserting or moving a row
 * therefore shifts the meaning of each index after it.
 */
#pragma once
// What the fridge and pantry hold: 64 amounts in a fixed order, each with the key by which the
// cooker takes or adds it. An empty key: no recipe reaches it. The order is the amounts' order
// in the inspector and in the baby's file.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tw {

// In the table, Other goes exactly with the empty keys; each Ingredient and Dish has a key.
enum class PantryKind { Ingredient, Dish, Other };

// The views point at string literals, which last for the whole run, so copies of an item stay
// valid.
struct PantryItem {
    std::string_view field;  // the amount's name, "PaoAmmount"
    std::string_view key;    // "pao"; empty for none
    PantryKind kind;
};

namespace pantry_detail {
// Short names to keep the table's rows narrow, in a namespace of their own so that single letters
// do not spread through tw.
constexpr PantryKind I = PantryKind::Ingredient, D = PantryKind::Dish, O = PantryKind::Other;
}

// The size is written out, so a row too many fails to compile, but a row too few would leave a
// last item with an empty field and the kind Ingredient. Keys cannot be derived from the field
// names: "OvosAmmount" has "ovo", and "miojo" reaches MiojoProntoAmmount, while MiojoAmmount has
// no key.
inline constexpr std::array<PantryItem, 64> kPantryItems = [] {
    using namespace pantry_detail;
    return std::array<PantryItem, 64>{{
        {"PaoAmmount", "pao", I},
        {"QueijoAmmount", "queijo", I},
        {"LeiteAmmount", "leite", I},
        {"ManteigaAmmount", "manteiga", I},
        {"OvosAmmount", "ovo", I},
        {"OleoAmmount", "oleo", I},
        {"BatataAmmount", "batata", I},
        {"TomateAmmount", "tomate", I},
        {"SaladaAmmount", "salada", I},
        {"MacarraoAmmount", "macarrao", I},
        {"CarneAmmount", "carne", I},
        {"AcucarAmmount", "acucar", I},
        {"FarinhaAmmount", "farinha", I},
        {"SalAmmount", "sal", I},
        {"HamburguerMeatAmmount", "hamburguermeat", I},
        {"HamburguerAmmount", "hamburguer", D},
        {"ChocolateAmmount", "chocolate", I},
        {"CremeAmmount", "creme", I},
        {"MilhoAmmount", "milho", I},
        {"SalsichaAmmount", "salsicha", I},
        {"AguaAmmount", "agua", I},
        {"UvaAmmount", "uva", I},
        {"LimaoAmmount", "limao", I},
        {"LaranjaAmmount", "laranja", I},
        {"BananaAmmount", "banana", I},
        {"AbacateAmmount", "abacate", I},
        {"MacaAmmount", "maca", I},
        {"PeraAmmount", "pera", I},
        {"MorangoAmmount", "morango", I},
        {"MelanciaAmmount", "melancia", I},
        {"BabyBoosterAmmount", "", O},
        {"BigBurguerAmmount", "", O},
        {"ChocolateBubbleTeaAmmount", "", O},
        {"MintBubbleTeaAmmount", "", O},
        {"StrawberryBubbleTeaAmmount", "", O},
        {"SorveteDeMentaAmmount", "", O},
        {"SorveteDeChocolateAmmount", "", O},
        {"ColaAmmount", "", O},
        {"SorveteDeMorangoAmmount", "", O},
        {"TteokbokkiAmmount", "", O},
        {"MamadeiraAmmount", "mamadeira", D},
        {"SucoDeUvaAmmount", "sucodeuva", D},
        {"SucoDeLimaoAmmount", "sucodelimao", D},
        {"SucoDeMorangoAmmount", "sucodemorango", D},
        {"SucoDeLaranjaAmmount", "sucodelaranja", D},
        {"FrangoComQueijoAmmount", "frangocomqueijo", D},
        {"CorndogAmmount", "corndog", D},
        {"FrangoAmmount", "frango", I},
        {"FrangoFritoAmmount", "frangofrito", D},
        {"BatataFritaAmmount", "batatafrita", D},
        {"CachorroQuenteAmmount", "cachorroquente", D},
        {"PipocaAmmount", "pipoca", D},
        {"MiojoAmmount", "", O},
        {"MiojoProntoAmmount", "miojo", D},
        {"SalsichaNoPalitoAmmount", "salsichanopalito", D},
        {"SanduciheAmmount", "sanduiche", D},
        {"TacoAmmount", "taco", D},
        {"BiscoitoDeChocolateAmmount", "biscoitochocolate", D},
        {"BolinhoDeChocolateAmmount", "cupcakechocolate", D},
        {"RosquinhaDeChocolateAmmount", "rosquinhachocolate", D},
        {"BiscoitoAmmount", "biscoito", D},
        {"RosquinhaDeCremeAmmount", "rosquinhacreme", D},
        {"BolinhoDeMorangoAmmount", "cupcakemorango", D},
        {"RosquinhaDeMorangoAmmount", "rosquinhamorango", D},
    }};
}();

// The index of the amount a key reaches, or of a field name.
constexpr std::optional<std::size_t> PantryIndexOfKey(std::string_view key) {
    // Without this check an empty key would match the first row that has none, BabyBoosterAmmount
    // at index 30.
    if (key.empty()) return std::nullopt;
    for (std::size_t i = 0; i < kPantryItems.size(); ++i)
        if (kPantryItems[i].key == key) return i;
    return std::nullopt;
}
// The match is exact, including the spelling "Ammount": "PaoAmmount" gives 0, "pao" gives nullopt.
constexpr std::optional<std::size_t> PantryIndexOfField(std::string_view field) {
    for (std::size_t i = 0; i < kPantryItems.size(); ++i)
        if (kPantryItems[i].field == field) return i;
    return std::nullopt;
}

}  // namespace tw
