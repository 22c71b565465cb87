#include "studio/speech_balloon_text.h"

#include "platform/core/application.h"
#include "platform/ui/text.h"
#include "studio/build/studio_captions.h"

namespace tw {

void SpeechBalloonText::OnEnable() {
    tHandler = app().Find("EventHandler/Translation");
    ChangeText();
}

void SpeechBalloonText::Inspect(Json& state) const {
    state["tHandler"] = InspectRef(tHandler);
    state["flipSide"] = InspectRef(flipSide);
    state["changeText_Text"] = InspectRef(changeText_Text);
}

// Until the text store carries the languages, the captions are the English ones.
void SpeechBalloonText::ChangeText() {
    if (flipSide) flipSide->text = StudioCaption("fliSide_SpeechBalloon");
    if (changeText_Text) changeText_Text->text = StudioCaption("changeText_SpeechBalloon");
}

void SpeechBalloonText::VisitRefs(RefVisitor& visitor) { RemapRefs(visitor, tHandler, flipSide, changeText_Text); }

}  // namespace tw
