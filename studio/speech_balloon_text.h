#pragma once
// The captions of a balloon's "Flip" and "ChangeText" buttons, in the player's language.
#include "platform/core/runtime.h"

namespace tw {

class Text;

class SpeechBalloonText : public ComponentOf<SpeechBalloonText> {
public:
    static constexpr const char* kTypeName = "SpeechBalloonText";

    void OnEnable() override;
    void Fields(FieldVisitor& f) override;

    void ChangeText();

    Ref<SceneObject> tHandler;  // "EventHandler/Translation"
    Ref<Text> flipSide, changeText_Text;
};

}  // namespace tw
