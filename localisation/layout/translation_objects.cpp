/*
 * Creates the shared translation object and puts the handler on it first, so both text screens can
 * be given a reference to it.
 */
#include "localisation/layout/translation_objects.h"

#include "gamefiles/scene_paths.h"
#include "localisation/play_screen_objects.h"
#include "localisation/text_objects.h"
#include "localisation/translation_handler.h"

namespace tw {

TranslationHandler& BuildTranslation(SceneObject& eventHandler) {
    SceneObject& translation = eventHandler.app().CreateObject(ScenePaths::kTranslation, &eventHandler);
    auto& handler = translation.AddComponent<TranslationHandler>();
    translation.AddComponent<TextObjects>().translationHandler = &handler;
    // PlayScreenObjects does not look for a handler itself, so without this assignment it would
    // never subscribe.
    translation.AddComponent<PlayScreenObjects>().translationHandler = &handler;
    return handler;
}

}  // namespace tw
