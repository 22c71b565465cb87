/*
 * Mixes sounds by adding samples into one float buffer. Add and AddNoise shape each sample with an
 * envelope and hand it to Put, which sums it in and either drops or wraps what runs past the end.
 * Volumes are therefore only relative until Finish scales a copy to the wanted peak; the track
 * itself stays as it was and can take more notes.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

#include "geometry.h"

namespace artgen {
namespace {

// Phase is in radians and age in seconds. Overtones fade faster than the base tone, so a note
// starts bright and turns mellow; the bell's come from multiples that are not whole numbers, which
// sounds metallic. Sums may exceed 1, since Finish rescales them.
double Wave(Timbre timbre, double phase, double age) {
    const double s1 = std::sin(phase);
    switch (timbre) {
        case Timbre::Sine:
            return s1;
        case Timbre::Bell:
            return s1 + 0.45 * std::exp(-age * 9) * std::sin(phase * 2.76) +
                   0.2 * std::exp(-age * 14) * std::sin(phase * 5.4);
        case Timbre::Piano:
            return s1 + 0.35 * std::sin(phase * 2) * std::exp(-age * 3) +
                   0.12 * std::sin(phase * 3) * std::exp(-age * 5);
        case Timbre::MusicBox:
            return s1 + 0.3 * std::sin(phase * 4) * std::exp(-age * 6) +
                   0.15 * std::sin(phase * 6.1) * std::exp(-age * 10);
        case Timbre::Pluck:
            return std::tanh(2.2 * s1) * 0.8;
    }
    return s1;
}

// The rate feeds exp(-rate * t): at 3.5 a bell is down to about 3 percent after one second. Zero
// lets a sine hold its level until the release.
double DecayOf(Timbre timbre) {
    switch (timbre) {
        case Timbre::Bell:
            return 3.5;
        case Timbre::Piano:
            return 2.2;
        case Timbre::MusicBox:
            return 2.8;
        case Timbre::Pluck:
            return 9.0;
        case Timbre::Sine:
            break;
    }
    return 0.0;
}

}  // namespace

// Twelve equal steps double the frequency: 69 gives 440 Hz and 81 gives 880 Hz.
double NoteFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

Track::Track(double seconds, bool loops)
    : samples_(static_cast<std::size_t>(seconds * kSampleRate), 0.0f), loops_(loops) {}

// A looping track of 2 s has 88200 samples, so index 88210 lands on 10. The check for an empty
// buffer prevents a modulo by zero.
void Track::Put(std::size_t index, double value) {
    if (index >= samples_.size()) {
        if (!loops_ || samples_.empty()) return;
        index %= samples_.size();
    }
    samples_[index] += static_cast<float>(value);
}

void Track::Add(const Note& note) {
    const double total = note.length + note.release;
    const auto first = static_cast<std::size_t>(std::max(0.0, note.start) * kSampleRate);
    const auto count = static_cast<std::size_t>(total * kSampleRate);
    const double decay = DecayOf(note.timbre);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double frequency = note.frequency;
        // The glide moves by equal ratios, as pitch is heard: from 1400 to 700 Hz it passes about
        // 990 Hz halfway. It reaches its target when the release begins and stays there.
        if (note.glideTo > 0)
            frequency *= std::pow(note.glideTo / note.frequency, std::min(1.0, t / std::max(1e-3, note.length)));
        // Phase is accumulated rather than computed from the time, so a changing frequency causes
        // no jump in the wave.
        phase += 2 * kPi * frequency / kSampleRate;
        // The tiny lower limit keeps a zero attack from dividing by zero; the release below has
        // the same guard.
        double envelope = std::min(1.0, t / std::max(1e-4, note.attack)) * std::exp(-decay * t);
        if (t > note.length) envelope *= std::max(0.0, 1.0 - (t - note.length) / std::max(1e-4, note.release));
        Put(first + i, note.volume * envelope * Wave(note.timbre, phase, t));
    }
}

// The start must not be negative, as it is converted straight to an unsigned index. The generator
// advances one step per sample, so the order of calls sharing it affects the result.
void Track::AddNoise(double start, double length, double volume, double smoothing, Rng& rng, double attack,
                     double release) {
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    const auto count = static_cast<std::size_t>((length + release) * kSampleRate);
    double low = 0, lower = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Smoothing runs from 0 to 1: at 1 the raw noise passes unchanged, and smaller values
        // sound duller and quieter.
        low += (rng.Range(-1, 1) - low) * smoothing;  // two gentle low passes keep it soft
        lower += (low - lower) * smoothing;
        double envelope = std::min(1.0, t / std::max(1e-4, attack));
        if (t > length) envelope *= std::max(0.0, 1.0 - (t - length) / std::max(1e-4, release));
        Put(first + i, volume * envelope * lower * 3.0);
    }
}

Sound Track::Finish(double peak) const {
    Sound sound;
    sound.sampleRate = kSampleRate;
    sound.samples = samples_;
    float loudest = 0;
    for (float s : sound.samples) loudest = std::max(loudest, std::fabs(s));
    // With a loudest sample of 0.5, a peak of 0.6 gives a gain of 1.2. Silence keeps a gain of 1
    // to avoid dividing by zero.
    const float gain = loudest > 0 ? static_cast<float>(peak) / loudest : 1.0f;
    for (float& s : sound.samples) s *= gain;
    if (!loops_) {  // no click at either end
        // The fade takes 220 samples, about 5 ms, or a quarter of a shorter buffer so that the two
        // fades never overlap. Looping tracks skip it, as it would leave a dip at the seam.
        const std::size_t fade = std::min<std::size_t>(sound.samples.size() / 4, kSampleRate / 200);
        for (std::size_t i = 0; i < fade; ++i) {
            const float k = static_cast<float>(i) / static_cast<float>(fade);
            sound.samples[i] *= k;
            sound.samples[sound.samples.size() - 1 - i] *= k;
        }
    }
    return sound;
}

}  // namespace artgen
