/*
 * Makes no sound but keeps the books: plays are recorded for PlayCount, and a voice is held with
 * its computed end so that IsPlaying can answer from the time the caller passes in.
 */
#include "platform/audio/audio_output.h"

#include <algorithm>
#include <limits>

namespace tw {

int NullAudioOutput::Play(const AudioClip& clip, float volume, bool loop, double now) {
    plays_.push_back({clip.name, volume, loop, now});
    // A looping voice ends at infinity, so it goes on playing until Stop marks it.
    const double end = loop ? std::numeric_limits<double>::infinity() : now + clip.length;
    voices_.push_back({nextId_, end});
    // Keep the list short: voices that have ended are forgotten.
    std::erase_if(voices_, [&](const Voice& v) { return v.stopped || v.end < now; });
    // The id advances after the voice was stored under it.
    return nextId_++;
}

void NullAudioOutput::Stop(int voice) {
    for (auto& v : voices_)
        if (v.id == voice) v.stopped = true;
}

void NullAudioOutput::SetVolume(int, float) {}

bool NullAudioOutput::IsPlaying(int voice, double now) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.id == voice && !v.stopped && now < v.end; });
}

int NullAudioOutput::PlayCount(const std::string& clip) const {
    return static_cast<int>(
        std::count_if(plays_.begin(), plays_.end(), [&](const PlayRecord& p) { return p.clip == clip; }));
}

}  // namespace tw
