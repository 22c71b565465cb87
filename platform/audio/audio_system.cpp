/*
 * Looks up the application's audio system, adding one with a null output when none exists.
 */
#include "platform/audio/audio_system.h"

#include "platform/core/application.h"

namespace tw {

AudioSystem& Audio(Application& app) {
    if (auto* audio = app.FindSystem<AudioSystem>()) return *audio;
    return app.AddSystem<AudioSystem>(std::make_unique<NullAudioOutput>());
}

}  // namespace tw
