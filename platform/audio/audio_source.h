#pragma once
// A sound source on a scene object: play, stop, mute, loop and volume. A muted source keeps
// playing silently, so unmuting brings a looping tune back in place, not from its start.
#include "platform/audio/audio_clip.h"
#include "platform/core/runtime.h"

namespace tw {

class AudioSource : public ComponentOf<AudioSource> {
public:
    static constexpr const char* kTypeName = "AudioSource";

    AudioClipPtr clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    static void RegisterOperations(OperationRegistry& r) {
        r.Add("Play", &AudioSource::Play);
        r.Add("Stop", &AudioSource::Stop);
        r.Add("SetMute", &AudioSource::SetMute);
    }
    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Play();
    void Stop();
    // Plays another clip once over whatever this source plays.
    void PlayOneShot(const AudioClip& other, float volumeScale = 1);
    bool isPlaying() const;
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    void SetVolume(float v);

private:
    float EffectiveVolume() const { return mute_ ? 0.0f : volume; }

    bool mute_ = false;
    Fresh<int> voice_;  // a copy is silent until played
};

}  // namespace tw
