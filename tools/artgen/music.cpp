// Three short background loops: the menu, the studio and the care mode.
// Each is a whole number of bars, and note tails wrap to the start, so the
// loop has no seam.
#include <vector>

#include "sound_effects.h"
#include "synth.h"

namespace artgen {
namespace {

struct Song {
    double bpm;
    std::vector<std::vector<int>> chords;  // one chord (MIDI notes) per bar
    Timbre lead;
    bool drums;
    std::uint64_t seed;
};

Sound Play(const Song& song) {
    const double beat = 60.0 / song.bpm;
    const double bar = beat * 4;
    const double length = bar * static_cast<double>(song.chords.size());
    Track t(length, true);
    Rng rng(song.seed);
    // a rhythm of eighth notes, chosen once so the tune repeats as a motif
    std::vector<int> rhythm(8);
    for (int& hit : rhythm) hit = rng.Chance(0.55) ? 1 : 0;
    rhythm[0] = 1;
    for (std::size_t b = 0; b < song.chords.size(); ++b) {
        const double start = b * bar;
        const std::vector<int>& chord = song.chords[b];
        for (int note : chord) t.Add({start, bar * 0.9, NoteFrequency(note), 0, 0.07, Timbre::Piano, 0.02, 0.3});
        for (int k = 0; k < 4; k += 2)
            t.Add({start + k * beat, beat * 0.9, NoteFrequency(chord[0] - 12), 0, 0.2, Timbre::Sine, 0.01, 0.15});
        int previous = chord[1] + 12;
        for (int e = 0; e < 8; ++e) {
            if (!rhythm[static_cast<std::size_t>(e)]) continue;
            // mostly chord tones, stepping near the last note
            const int choice = chord[static_cast<std::size_t>(rng.Below(3))] + 12;
            const int note = rng.Chance(0.3) ? previous : choice + (choice - previous > 7 ? -12 : 0);
            previous = note;
            t.Add({start + e * beat / 2, beat * 0.4, NoteFrequency(note), 0, 0.16, song.lead, 0.005, 0.25});
        }
        if (song.drums) {
            for (int k = 0; k < 4; ++k) {
                if (k % 2 == 0) t.Add({start + k * beat, 0.08, 120, 45, 0.35, Timbre::Sine, 0.002, 0.05});
                t.AddNoise(start + k * beat + beat / 2, 0.02, 0.05, 0.6, rng, 0.002, 0.04);
            }
        }
    }
    return t.Finish(0.55);
}

}  // namespace

Sound MakeMenuMusic() {
    return Play({104,
                 {{60, 64, 67},
                  {57, 60, 64},
                  {53, 57, 60},
                  {55, 59, 62},
                  {60, 64, 67},
                  {57, 60, 64},
                  {53, 57, 60},
                  {55, 59, 62}},
                 Timbre::Bell,
                 true,
                 21});
}

Sound MakeStudioMusic() {
    return Play({112,
                 {{53, 57, 60},
                  {50, 53, 57},
                  {58, 62, 65},
                  {48, 52, 55},
                  {53, 57, 60},
                  {50, 53, 57},
                  {58, 62, 65},
                  {48, 52, 55}},
                 Timbre::Pluck,
                 true,
                 22});
}

Sound MakeCareMusic() {
    return Play({80,
                 {{55, 59, 62},
                  {52, 55, 59},
                  {48, 52, 55},
                  {50, 54, 57},
                  {55, 59, 62},
                  {52, 55, 59},
                  {48, 52, 55},
                  {50, 54, 57}},
                 Timbre::MusicBox,
                 false,
                 23});
}

}  // namespace artgen
