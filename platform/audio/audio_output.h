#pragma once
// Where sounds go: SDL_mixer on a real device, or a null device (headless, or when there is
// no sound card) that plays nothing but remembers every play, so tests can ask.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace tw {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts `clip`; returns a voice id (0 when it could not be played).
    virtual int Play(const AudioClip& clip, float volume, bool loop, double now) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice, double now) const = 0;
    virtual bool isNull() const { return false; }
};

struct PlayRecord {
    std::string clip;
    float volume = 1;
    bool loop = false;
    double time = 0;  // real seconds of the application
};

class NullAudioOutput : public AudioOutput {
public:
    int Play(const AudioClip& clip, float volume, bool loop, double now) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice, double now) const override;
    bool isNull() const override { return true; }

    const std::vector<PlayRecord>& plays() const { return plays_; }
    int PlayCount(const std::string& clip) const;

private:
    struct Voice {
        int id;
        double end;  // real time it ends; loops never end
        bool stopped = false;
    };
    std::vector<PlayRecord> plays_;
    std::vector<Voice> voices_;
    int nextId_ = 1;
};

// SDL_mixer; null when no audio device can be opened.
std::unique_ptr<AudioOutput> CreateMixerOutput(std::string* error);

}  // namespace tw
