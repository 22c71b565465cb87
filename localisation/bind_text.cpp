/*
 * Gives a label its text at once, then ties it to later language changes by one of two routes. A
 * free slot on a shared text screen is preferred, since that screen already refreshes its labels;
 * otherwise the label's own object gets a component that holds the key.
 */
#include "localisation/bind_text.h"

#include "gamefiles/scene_paths.h"
#include "localisation/play_screen_objects.h"
#include "localisation/scene_texts.h"
#include "localisation/text_objects.h"
#include "localisation/translated_text.h"
#include "platform/ui/text.h"

namespace tw {

namespace {

Ref<Text>* FreeScreenSlot(Application& app, std::string_view key) {
    SceneObject* translation = app.Find(ScenePaths::kTranslationPath);
    if (!translation) return nullptr;
    Ref<Text>* slot = nullptr;
    if (auto* textObjects = translation->GetComponent<TextObjects>()) slot = textObjects->SlotForKey(key);
    if (!slot)
        if (auto* playScreen = translation->GetComponent<PlayScreenObjects>()) slot = playScreen->labels.Find(key);
    // A slot holding a label is refused, so a second label with the same key cannot displace the
    // first.
    return slot && !*slot ? slot : nullptr;
}

}  // namespace

Text& BindText(Text& label, std::string_view key) {
    Application& app = label.app();
    // Set before binding, because filling a slot does not itself write any text.
    label.text = SceneText(app, key);
    if (Ref<Text>* slot = FreeScreenSlot(app, key)) {
        *slot = &label;
        return label;
    }
    auto& translated = label.object().AddComponent<TranslatedText>();
    translated.key = std::string(key);
    translated.label = &label;
    return label;
}

}  // namespace tw
