#include "studio/speech_balloon_text.h"

#include "catalogue/scene_paths.h"
#include "platform/core/application.h"
#include "platform/ui/text.h"
#include "localisation/scene_texts.h"

namespace tw {

void SpeechBalloonText::OnEnable() {
    tHandler = app().Find(ScenePaths::kTranslationPath);
    ChangeText();
}

void SpeechBalloonText::Fields(FieldVisitor& f) {
    f("tHandler", tHandler);
    f("flipSide", flipSide);
    f("changeText_Text", changeText_Text);
}

// Until the player can pick a language, the captions are the default language's.
void SpeechBalloonText::ChangeText() {
    if (flipSide) flipSide->text = SceneText(app(), "fliSide_SpeechBalloon");
    if (changeText_Text) changeText_Text->text = SceneText(app(), "changeText_SpeechBalloon");
}

}  // namespace tw
