#pragma once
// The start screen's, the team screen's and the news screen's labels, refreshed on every
// language change. The nine start and team labels show their text as it is (empty when the
// language has none); the news text and its "don't show again" keep theirs in that case.
#include <string_view>

#include "localisation/label_slots.h"
#include "localisation/translation_handler.h"
#include "platform/core/runtime.h"

namespace tw {

class PlayScreenObjects : public ComponentOf<PlayScreenObjects> {
public:
    static constexpr const char* kTypeName = "PlayScreenObjects";

    PlayScreenObjects();
    void Start() override;
    void Fields(FieldVisitor& f) override;

    void UpdateTexts();

    LabelSlots labels;  // named like their keys
    Ref<TranslationHandler> translationHandler;
    Ref<FirstTimeTranslation> firstTimeTranslation;
};

}  // namespace tw
