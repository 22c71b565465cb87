/*
 * Refreshes the labels of one key group on each language change. Slots are mostly named like their
 * keys, but two differ, so every path from key to label goes through the same name mapping. Labels
 * may be placed in slots by the scene or by code that asks for a key's slot.
 */
#include "localisation/text_objects.h"

#include <vector>

#include "localisation/game_text_keys.h"
#include "platform/ui/text.h"

namespace tw {

namespace {

using namespace std::string_view_literals;

// The slot of each key of the group, then the slots that no key fills.
std::string_view SlotName(std::string_view key) {
    if (key == "yes_TEXT") return "watchAD_yes_TEXT";
    if (key == "no_TEXT") return "watchAD_no_TEXT";
    return key;
}

std::span<const std::string_view> SlotNames() {
    // Built once on first use and kept for the whole run, so the returned span stays valid.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (std::string_view key : GameTextKeys::TextObjects()) all.push_back(SlotName(key));
        // These slots can be filled through Fields, but UpdateTexts goes by the group's keys and
        // leaves their text alone.
        for (std::string_view extra : {"configButton"sv, "rateUS_ConfigurationMenu"sv, "chooseCharacter_Title_TEXT"sv})
            all.push_back(extra);
        return all;
    }();
    return names;
}

}  // namespace

TextObjects::TextObjects() : labels(SlotNames()) {}

void TextObjects::Fields(FieldVisitor& f) {
    labels.Fields(f);
    TW_FIELDS(f, translationHandler);
}

void TextObjects::Start() {
    // A handler assigned by the builder is kept; the search only serves an empty reference.
    if (!translationHandler) translationHandler = FindTranslationHandler(app());
    if (translationHandler)
        translationHandler->onLanguageChange.Subscribe(
            *this, [this](Component* sender, const LanguageChange& change) { UpdateTexts(sender, change); });
}

void TextObjects::UpdateTexts(Component*, const LanguageChange&) {
    if (!translationHandler) return;
    for (std::string_view key : GameTextKeys::TextObjects())
        if (Ref<Text>* slot = SlotForKey(key)) SetText(translationHandler->GetText(key), *slot);
}

void TextObjects::SetText(const std::optional<std::string>& text, Ref<Text>& label) {
    // Without a text the label keeps what it shows, instead of going blank.
    if (text && label) label->text = *text;
}

Ref<Text>* TextObjects::SlotForKey(std::string_view key) {
    // The key must belong to the group before its name is mapped: "yes_TEXT" leads to the slot
    // "watchAD_yes_TEXT", while a slot name that is not itself a key gives null.
    for (std::string_view groupKey : GameTextKeys::TextObjects())
        if (groupKey == key) return labels.Find(SlotName(key));
    return nullptr;
}

}  // namespace tw
