/*
 * Drives one tracked voice on the application's audio output; a voice id of 0 means there is
 * nothing to stop or adjust. Muting sends that voice a volume of 0 instead of stopping it.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/core/application.h"

namespace tw {

void AudioSource::Fields(FieldVisitor& f) {
    TW_FIELDS(f, clip, volume, loop);
    f("mute", mute_);
    f.Computed("isPlaying", [&] { return isPlaying(); });  // asks the audio output
    TW_FIELDS(f, playOnAwake);
    f.Hidden(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    if (!clip) return;
    AudioOutput& out = Audio(app()).output();
    // The id is about to be overwritten, and without it the old voice could no longer be stopped.
    if (voice_) out.Stop(voice_);
    voice_ = out.Play(*clip, EffectiveVolume(), loop, app().clock().realtime);
}

void AudioSource::Stop() {
    if (!voice_) return;
    Audio(app()).output().Stop(voice_);
    voice_ = 0;
}

// The returned voice id is dropped, so Stop and later mute or volume changes do not reach this
// sound.
void AudioSource::PlayOneShot(const AudioClip& other, float volumeScale) {
    Audio(app()).output().Play(other, EffectiveVolume() * volumeScale, false, app().clock().realtime);
}

bool AudioSource::isPlaying() const {
    return voice_ && Audio(app()).output().IsPlaying(voice_, app().clock().realtime);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (voice_) Audio(app()).output().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetVolume(float v) {
    volume = v;
    if (voice_) Audio(app()).output().SetVolume(voice_, EffectiveVolume());
}

}  // namespace tw
