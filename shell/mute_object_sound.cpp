/*
 * Passes the game's sound switch on to the audio sources of one object: Start applies the stored
 * state, and the switch's event brings later changes.
 */
#include "shell/mute_object_sound.h"

#include "gamefiles/scene_paths.h"
#include "platform/audio/audio_source.h"
#include "shell/mute_game_sound.h"

namespace tw {

void MuteObjectSound::Start() {
    SceneObject* sounds = app().Find(ScenePaths::kSoundsPath);
    muteGameSound = sounds ? sounds->GetComponent<MuteGameSound>() : nullptr;
    if (muteGameSound)
        muteGameSound->onSoundChange.Subscribe(
            *this, [this](Component*, const SoundChangeEvent& e) { SetMuted(!e.changedTo); });
    // Reads the preference rather than the switch, so the object starts muted even when no switch
    // was found.
    if (StoredSoundMuted(app())) SetMuted(true);
}

void MuteObjectSound::SetMuted(bool muted) {
    for (auto& component : object().components())
        if (auto* source = dynamic_cast<AudioSource*>(component.get()); source && !source->destroyRequested())
            source->SetMute(muted);
}

}  // namespace tw
