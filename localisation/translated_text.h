#pragma once
// A label that names its text's key and follows the language by itself: it shows the applied
// language's text when it starts (if one is applied) and again on every language change. A
// language without the key shows the English text; a key English lacks too leaves the label.
#include <string>

#include "platform/core/runtime.h"

namespace tw {

class Text;
class TranslationHandler;

class TranslatedText : public ComponentOf<TranslatedText> {
public:
    static constexpr const char* kTypeName = "TranslatedText";

    void Start() override;
    void Fields(FieldVisitor& f) override;

    void Refresh();

    std::string key;
    Ref<Text> label;                             // the label on the same object when not set
    Ref<TranslationHandler> translationHandler;  // found at "EventHandler" / "Translation" when not set
};

}  // namespace tw
