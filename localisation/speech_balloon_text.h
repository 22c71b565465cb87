#pragma once
// The captions of a speech balloon's two editing buttons, in the current language: set each
// time the balloon is shown and on every language change while it is.
#include <optional>

#include "localisation/translation_handler.h"
#include "platform/core/runtime.h"

namespace tw {

class Text;

class SpeechBalloonText : public ComponentOf<SpeechBalloonText> {
public:
    static constexpr const char* kTypeName = "SpeechBalloonText";

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& f) override;

    void ChangeText(Component* sender, const LanguageChange& e);

    Ref<TranslationHandler> tHandler;
    Ref<Text> flipSide;
    Ref<Text> changeText_Text;

private:
    Subscription subscription_;
};

}  // namespace tw
