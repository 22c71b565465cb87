/*
 * Sets two captions from the handler each time the component is enabled and on each language
 * change until it is disabled. The subscription lives exactly between those two calls, so repeated
 * showing does not pile up listeners.
 */
#include "localisation/speech_balloon_text.h"

#include "platform/ui/text.h"

namespace tw {

namespace {
// Until a language is applied the balloon keeps the captions it was built with.
void Show(const TranslationHandler& handler, std::string_view key, Ref<Text>& label) {
    if (!label || !handler.applied()) return;
    const std::optional<std::string>& text = handler.GetText(key);
    label->text = text ? *text : std::string();
}
}  // namespace

void SpeechBalloonText::Fields(FieldVisitor& f) {
    TW_FIELDS(f, tHandler, flipSide, changeText_Text);
    f.Hidden(subscription_);
}

void SpeechBalloonText::OnEnable() {
    tHandler = FindTranslationHandler(app());
    if (!tHandler) return;
    subscription_ = tHandler->onLanguageChange.Subscribe(
        *this, [this](Component* sender, const LanguageChange& e) { ChangeText(sender, e); });
    // Changes made while disabled were not heard, so the captions are brought up to date now. The
    // arguments are unused, hence the empty ones.
    ChangeText(nullptr, {});
}

void SpeechBalloonText::OnDisable() {
    if (tHandler && subscription_) tHandler->onLanguageChange.Unsubscribe(subscription_);
    // Cleared so that a second disable has nothing to unsubscribe.
    subscription_ = {};
}

void SpeechBalloonText::ChangeText(Component*, const LanguageChange&) {
    if (!tHandler) return;
    Show(*tHandler, "fliSide_SpeechBalloon", flipSide);
    Show(*tHandler, "changeText_SpeechBalloon", changeText_Text);
}

}  // namespace tw
