#pragma once
// A tiny synthesiser for the game's sounds: notes with envelopes added into a
// buffer, soft noise, gentle filters. Everything is deterministic.
#include <cstddef>
#include <vector>

#include "rng.h"
#include "work_list.h"

namespace artgen {

constexpr int kSampleRate = 44100;

enum class Timbre {
    Sine,      // pure and soft
    Bell,      // sine with bright, quickly fading partials
    Piano,     // warm, with a second and third harmonic
    MusicBox,  // high and glassy
    Pluck,     // soft square-ish, short
};

struct Note {
    double start;        // seconds
    double length;       // seconds until the release begins
    double frequency;    // Hz at the start
    double glideTo = 0;  // Hz at the end, 0 for none
    double volume = 0.5;
    Timbre timbre = Timbre::Sine;
    double attack = 0.005, release = 0.08;
};

class Track {
public:
    // A buffer of `seconds`; a looping track wraps note tails to its start.
    Track(double seconds, bool loops);
    void Add(const Note& note);
    // Soft noise (low-passed) with an envelope, for taps, splashes and scratches.
    void AddNoise(double start, double length, double volume, double smoothing, Rng& rng, double attack = 0.003,
                  double release = 0.05);
    // Scales to the peak, fades the edges of a one-shot sound.
    Sound Finish(double peak) const;

private:
    void Put(std::size_t index, double value);
    std::vector<float> samples_;
    bool loops_;
};

double NoteFrequency(int midi);

}  // namespace artgen
