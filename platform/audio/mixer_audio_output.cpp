/*
 * Plays clips through SDL_mixer. Play takes the decoded chunk from a cache, starts it on a free
 * channel and hands out a new voice id; the other calls translate that id back to the channel.
 * CreateMixerOutput opens the audio subsystem and then the device, and the destructor closes them
 * in reverse.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/audio/audio_output.h"

namespace tw {

namespace {

// SDL_mixer plays on numbered channels; a voice id names one play on a channel, so a stale
// id never stops a sound that took the channel later.
class MixerAudioOutput : public AudioOutput {
public:
    ~MixerAudioOutput() override {
        // Channels stop before their chunks are freed, since a playing channel still reads from
        // its chunk.
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks_)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Play(const AudioClip& clip, float volume, bool loop, double) override {
        Mix_Chunk* chunk = Chunk(clip);
        if (!chunk) return 0;
        // Channel -1 asks for any free one, and the call fails when all are busy. A loop count of
        // -1 repeats without end, 0 plays once.
        const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) return 0;
        // A channel keeps the volume of its previous sound, so it is set on every play.
        Mix_Volume(channel, ToMixVolume(volume));
        // Forgets the voice that had this channel before: if voice 3 played on channel 5 and voice
        // 9 now takes it, Stop(3) finds nothing.
        std::erase_if(voices_, [&](const auto& v) { return v.second == channel; });
        voices_[nextVoice_] = channel;
        return nextVoice_++;
    }
    void Stop(int voice) override {
        if (int channel = Channel(voice); channel >= 0) Mix_HaltChannel(channel);
    }
    void SetVolume(int voice, float volume) override {
        if (int channel = Channel(voice); channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
    }
    bool IsPlaying(int voice, double) const override {
        const int channel = Channel(voice);
        return channel >= 0 && Mix_Playing(channel);
    }

private:
    static int ToMixVolume(float v) {
        // The clamp also matters below 0, because Mix_Volume takes a negative value as a query and
        // changes nothing.
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }

    int Channel(int voice) const {
        auto it = voices_.find(voice);
        return it == voices_.end() ? -1 : it->second;
    }
    Mix_Chunk* Chunk(const AudioClip& clip) {
        const std::string key = clip.path.string();
        auto it = chunks_.find(key);
        if (it != chunks_.end()) return it->second;
        Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
        // A failed load is cached as null, so later plays of that path return 0 without trying the
        // file again.
        chunks_[key] = chunk;
        return chunk;
    }

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, int> voices_;  // voice id to channel
    int nextVoice_ = 1;
};

}  // namespace

std::unique_ptr<AudioOutput> CreateMixerOutput(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = Mix_GetError();
        // No object exists yet to undo the subsystem start, so it is undone here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(32);
    return std::make_unique<MixerAudioOutput>();
}

}  // namespace tw
