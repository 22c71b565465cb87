// The game's sound effects: short, soft and rounded.
#include "sound_effects.h"

#include "synth.h"

namespace artgen {

// The pitch falls an octave in 25 ms. Note and release last 0.075 s and so fit the 0.09 s track;
// on a one-shot track, samples past the end are dropped.
Sound MakeClick() {
    Track t(0.09, false);
    t.Add({0, 0.025, 1400, 700, 0.6, Timbre::Sine, 0.002, 0.05});
    return t.Finish(0.7);
}

Sound MakeWindowOpen() {
    Track t(0.35, false);
    // A fixed seed gives the same noise on every run, so the finished sound never varies between
    // builds.
    Rng rng(11);
    t.Add({0, 0.16, 420, 980, 0.5, Timbre::Sine, 0.01, 0.12});
    t.Add({0.05, 0.12, 840, 1500, 0.15, Timbre::Sine, 0.01, 0.1});
    t.AddNoise(0, 0.14, 0.12, 0.08, rng, 0.03, 0.1);
    return t.Finish(0.6);
}

// Three bells start 0.08 s apart, each ringing into the next. The last ends at 0.66 s, inside the
// 0.7 s track.
Sound MakeCoins() {
    Track t(0.7, false);
    t.Add({0, 0.05, NoteFrequency(88), 0, 0.5, Timbre::Bell, 0.002, 0.4});
    t.Add({0.08, 0.05, NoteFrequency(93), 0, 0.5, Timbre::Bell, 0.002, 0.5});
    t.Add({0.16, 0.05, NoteFrequency(100), 0, 0.3, Timbre::Bell, 0.002, 0.45});
    return t.Finish(0.7);
}

Sound MakeTill() {
    Track t(0.9, false);
    Rng rng(12);
    t.AddNoise(0, 0.05, 0.35, 0.35, rng, 0.002, 0.06);  // the drawer
    // Both bells start together, four semitones apart, once the drawer noise has passed its
    // loudest part.
    t.Add({0.08, 0.05, NoteFrequency(96), 0, 0.6, Timbre::Bell, 0.002, 0.6});
    t.Add({0.08, 0.05, NoteFrequency(100), 0, 0.3, Timbre::Bell, 0.002, 0.6});
    return t.Finish(0.7);
}

Sound MakeLetterTyped() {
    Track t(0.05, false);
    Rng rng(13);
    t.AddNoise(0, 0.008, 0.3, 0.5, rng, 0.001, 0.02);
    t.Add({0, 0.01, 1900, 1500, 0.25, Timbre::Sine, 0.001, 0.02});
    return t.Finish(0.45);
}

Sound MakeScratch() {
    Track t(0.7, false);
    Rng rng(14);
    // A burst lasts 0.11 s with its release and the next starts after 0.12 s, so the strokes stay
    // separate. Sharing one generator gives each stroke different noise.
    for (int i = 0; i < 5; ++i) t.AddNoise(i * 0.12, 0.07, 0.5, 0.25, rng, 0.01, 0.04);
    return t.Finish(0.5);
}

Sound MakeWin() {
    Track t(1.8, false);
    const int notes[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) t.Add({i * 0.11, 0.12, NoteFrequency(notes[i]), 0, 0.45, Timbre::Bell, 0.003, 0.7});
    // The held chord enters at 0.6 s, after the last run note has started at 0.44 s, and repeats
    // three of the run's pitches. It ends at 1.7 s, just before the track does.
    t.Add({0.6, 0.5, NoteFrequency(84), 0, 0.3, Timbre::Piano, 0.01, 0.6});
    t.Add({0.6, 0.5, NoteFrequency(76), 0, 0.25, Timbre::Piano, 0.01, 0.6});
    t.Add({0.6, 0.5, NoteFrequency(79), 0, 0.25, Timbre::Piano, 0.01, 0.6});
    return t.Finish(0.75);
}

Sound MakeNarratorBip() {
    Track t(0.07, false);
    t.Add({0, 0.03, 880, 0, 0.4, Timbre::Pluck, 0.002, 0.03});
    return t.Finish(0.45);
}

// The pitch rises by half, from 660 to 990 Hz, a musical fifth.
Sound MakeMatchSelect() {
    Track t(0.14, false);
    t.Add({0, 0.05, 660, 990, 0.5, Timbre::Sine, 0.003, 0.07});
    return t.Finish(0.6);
}

Sound MakeMatchSwap() {
    Track t(0.25, false);
    Rng rng(15);
    t.Add({0, 0.06, NoteFrequency(74), 0, 0.4, Timbre::Sine, 0.003, 0.06});
    t.Add({0.07, 0.06, NoteFrequency(79), 0, 0.4, Timbre::Sine, 0.003, 0.1});
    t.AddNoise(0, 0.1, 0.08, 0.1, rng, 0.02, 0.06);
    return t.Finish(0.6);
}

Sound MakeMatchClear() {
    Track t(0.8, false);
    const int notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) t.Add({i * 0.05, 0.05, NoteFrequency(notes[i]), 0, 0.35, Timbre::Bell, 0.002, 0.45});
    return t.Finish(0.65);
}

Sound MakeBubble() {
    Track t(0.16, false);
    t.Add({0, 0.07, 320, 1250, 0.6, Timbre::Sine, 0.004, 0.06});
    return t.Finish(0.6);
}

Sound MakeShower() {
    Track t(2.0, true);  // loops while the shower runs
    Rng rng(16);
    // Release and attack are both 0.05 s, so the two ramps add up to one across the seam: 0.02 s
    // into the loop the start is at 0.4 and the wrapped tail at 0.6.
    t.AddNoise(0, 2.0, 0.35, 0.45, rng, 0.05, 0.05);  // the tail wraps onto the start: a crossfade
    // Droplets may start right up to the end, as the looping track wraps their tails. Braces
    // evaluate their values from left to right, which keeps the order of random draws fixed.
    for (int i = 0; i < 26; ++i)
        t.Add(
            {rng.Range(0, 2.0), 0.015, rng.Range(1200, 2600), rng.Range(1800, 3200), 0.05, Timbre::Sine, 0.002, 0.02});
    return t.Finish(0.35);
}

}  // namespace artgen
