#pragma once
// The settings window's and the studio's labels, refreshed on every language change. A label
// keeps its text when the applied language has none for it.
#include <optional>
#include <string>
#include <string_view>

#include "localisation/label_slots.h"
#include "localisation/translation_handler.h"
#include "platform/core/runtime.h"

namespace tw {

class TextObjects : public ComponentOf<TextObjects> {
public:
    static constexpr const char* kTypeName = "TextObjects";

    TextObjects();
    void Start() override;
    void Fields(FieldVisitor& f) override;

    void UpdateTexts(Component* sender, const LanguageChange& change);
    // Sets the label only when there is a text and a label.
    static void SetText(const std::optional<std::string>& text, Ref<Text>& label);

    // The slot that shows `key` (the advert question's answers go to "watchAD_yes_TEXT" and
    // "watchAD_no_TEXT"); null when the group has no such key.
    Ref<Text>* SlotForKey(std::string_view key);

    LabelSlots labels;
    Ref<TranslationHandler> translationHandler;
};

}  // namespace tw
