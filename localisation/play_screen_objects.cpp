/*
 * Keeps one label slot per key of its group and rewrites the filled slots whenever the handler
 * reports a language change. Slot names and keys are the same strings, so one index serves both.
 */
#include "localisation/play_screen_objects.h"

#include "localisation/first_time_translation.h"
#include "localisation/game_text_keys.h"
#include "platform/ui/text.h"

namespace tw {

namespace {
// The last two of the group keep their text when the language has none.
bool KeepsItsTextWhenNull(std::string_view key) { return key == "dontShowAgain_TEXT" || key == "news_TEXT"; }
}  // namespace

PlayScreenObjects::PlayScreenObjects() : labels(GameTextKeys::PlayScreen()) {}

void PlayScreenObjects::Fields(FieldVisitor& f) {
    labels.Fields(f);
    TW_FIELDS(f, translationHandler, firstTimeTranslation);
}

void PlayScreenObjects::Start() {
    // Subscribing does not refresh anything; until the first change, labels keep the text they
    // were built with.
    if (translationHandler)
        translationHandler->onLanguageChange.Subscribe(*this,
                                                       [this](Component*, const LanguageChange&) { UpdateTexts(); });
}

void PlayScreenObjects::UpdateTexts() {
    if (!translationHandler) return;
    const auto keys = labels.names();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Ref<Text>& label = labels.at(i);
        if (!label) continue;
        const std::optional<std::string>& text = translationHandler->GetText(keys[i]);
        // A missing text empties the label, so no words of the previous language stay behind,
        // except for the two keys that keep theirs.
        if (text)
            label->text = *text;
        else if (!KeepsItsTextWhenNull(keys[i]))
            label->text.clear();
    }
}

}  // namespace tw
