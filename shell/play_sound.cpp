/*
 * Resolves the path to a scene object and starts its audio source, returning false when either is
 * missing or the source is disabled or inactive.
 */
#include "shell/play_sound.h"

#include "platform/audio/audio_source.h"
#include "platform/core/application.h"

namespace tw {

bool PlaySoundAt(Application& app, std::string_view path) {
    SceneObject* object = app.Find(path);
    AudioSource* source = object ? object->GetComponent<AudioSource>() : nullptr;
    if (!source || !source->isActiveAndEnabled()) return false;
    source->Play();
    return true;
}

}  // namespace tw
