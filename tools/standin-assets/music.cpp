// Looping music: four chords a phrase in the row's key, mode and tempo, with bass, pad,
// arpeggio, a seeded melody and drums by mood. Tails wrap to the start so the loop joins.
#include <cmath>

#include "noise.h"
#include "sound.h"

namespace {

const int ModeSteps[7][7] = {
    {0, 2, 4, 5, 7, 9, 11},  // major
    {0, 2, 3, 5, 7, 8, 10},  // minor
    {0, 2, 3, 5, 7, 9, 10},  // dorian
    {0, 2, 4, 5, 7, 9, 10},  // mixolydian
    {0, 1, 3, 5, 7, 8, 10},  // phrygian
    {0, 2, 4, 6, 7, 9, 11},  // lydian
    {0, 2, 3, 5, 7, 8, 11},  // harmonic minor
};

// Chord roots as scale degrees, four bars a phrase.
const int Progressions[6][4] = {
    {0, 5, 3, 4}, {0, 3, 4, 0}, {0, 6, 5, 4}, {0, 4, 5, 3}, {5, 3, 0, 4}, {0, 2, 3, 4},
};

struct Track {
    int root, mode;
    double beat;  // seconds
    int bars;
    const int* progression;
};

// The MIDI note of scale degree d (any integer) above the root.
int Degree(const Track& t, int d) {
    int octave = (int)std::floor(d / 7.0);
    int idx = d - octave * 7;
    return t.root + octave * 12 + ModeSteps[t.mode][idx];
}

void Note(Samples& s, double start, double held, int note, Wave w, double amp, Envelope env,
          double brightness, double vibrato = 0) {
    Tone t;
    t.start = start;
    t.held = held;
    t.f0 = NoteFrequency(note);
    t.wave = w;
    t.amp = amp;
    t.env = env;
    t.brightness = brightness;
    t.vibrato = vibrato;
    AddTone(s, t, true);
}

void Kick(Samples& s, double at, double amp) {
    Tone t;
    t.start = at, t.held = 0.12, t.f0 = 140, t.f1 = 45, t.wave = Wave::Sine, t.amp = amp;
    t.env = Envelope{0.001, 0.12, 0.0, 0.05};
    AddTone(s, t, true);
}

void Snare(Samples& s, double at, double amp, uint64_t seed) {
    AddNoise(s, Noise{at, 0.18, amp, 0.001, 0.05, 0.6, -1, 0.2, seed}, true);
    Tone t;
    t.start = at, t.held = 0.03, t.f0 = 220, t.f1 = 160, t.wave = Wave::Triangle, t.amp = amp * 0.5;
    t.env = Envelope{0.001, 0.06, 0.0, 0.03};
    AddTone(s, t, true);
}

void Hat(Samples& s, double at, double amp, uint64_t seed) {
    AddNoise(s, Noise{at, 0.05, amp, 0.001, 0.015, 1.0, -1, 0.7, seed}, true);
}

}  // namespace

Samples ComposeMusic(const AssetRow& row) {
    Mood mood = (Mood)row.A;
    Rng rng(HashText(row.Path));
    Track t;
    t.root = row.C;
    t.mode = row.D;
    t.beat = 60.0 / row.B;
    t.bars = row.B < 120 ? 4 : 8;
    t.progression = Progressions[rng.Int(6)];
    double bar = t.beat * 4;
    double length = bar * t.bars;
    Samples s((size_t)(length * SampleRate), 0.0f);

    bool drums = mood == MoodRoad || mood == MoodBoss || mood == MoodStaff;
    bool busy = mood == MoodBoss;
    Wave leadWave = mood == MoodBoss ? Wave::Square : (mood == MoodRoad ? Wave::Pulse : Wave::Triangle);
    double leadAmp = mood == MoodGameOver ? 0.12 : 0.14;

    // A melody of two bars, repeated with variation: each bar's notes lean on chord tones.
    static const int Rhythms[5][8] = {{2, 2, 2, 2, 0, 0, 0, 0}, {3, 1, 2, 2, 0, 0, 0, 0}, {1, 1, 2, 1, 1, 2, 0, 0},
                                      {4, 2, 2, 0, 0, 0, 0, 0}, {2, 1, 1, 2, 2, 0, 0, 0}};
    int motif[2] = {rng.Int(5), rng.Int(5)};
    if (mood == MoodEnding || mood == MoodGameOver || mood == MoodTitle) motif[0] = 3, motif[1] = rng.Int(2) ? 3 : 0;
    int degree = 7 + rng.Int(3) * 2;

    for (int b = 0; b < t.bars; ++b) {
        double bs = b * bar;
        int chord = t.progression[b % 4];
        // Bass.
        int bassNote = Degree(t, chord) - 24;
        int steps = busy ? 8 : 4;
        for (int k = 0; k < steps; ++k) {
            double at = bs + k * bar / steps;
            int n = bassNote + ((busy && k % 2 == 1) ? 12 : 0);
            Note(s, at, bar / steps * 0.7, n, Wave::Saw, mood == MoodGameOver ? 0.12 : 0.2,
                 Envelope{0.004, 0.15, 0.5, 0.05}, 0.15);
        }
        // Pad: the chord held through the bar.
        for (int k = 0; k < 3; ++k) {
            int n = Degree(t, chord + 2 * k) - 12;
            Note(s, bs, bar * 0.95, n, Wave::Saw, 0.05, Envelope{0.15, 0.3, 0.8, 0.3}, 0.05);
            Note(s, bs, bar * 0.95, n, Wave::Triangle, 0.05, Envelope{0.15, 0.3, 0.8, 0.3}, 0.5);
        }
        // Arpeggio in sixteenths (eighths when calm).
        if (mood != MoodGameOver) {
            int div = (mood == MoodRoad || mood == MoodBoss) ? 16 : 8;
            for (int k = 0; k < div; ++k) {
                int n = Degree(t, chord + 2 * (k % 3) + (k % 6 >= 3 ? 7 : 0));
                Note(s, bs + k * bar / div, bar / div * 0.5, n, Wave::Square, 0.045,
                     Envelope{0.002, 0.06, 0.2, 0.04}, 0.35);
            }
        }
        // Melody.
        const int* rh = Rhythms[motif[b % 2]];
        double at = bs;
        for (int k = 0; k < 8 && rh[k] > 0; ++k) {
            double len = rh[k] * bar / 8;
            // Step toward a chord tone, now and then a leap.
            int target = chord + 7 + 2 * rng.Int(3);
            int move = degree < target ? 1 : (degree > target ? -1 : 0);
            if (rng.Int(5) == 0) move = rng.Int(2) ? 2 : -2;
            degree += move;
            if (degree < 4) degree = 4;
            if (degree > 14) degree = 14;
            Note(s, at, len * 0.85, Degree(t, degree), leadWave, leadAmp, Envelope{0.01, 0.1, 0.6, 0.08}, 0.35,
                 len > bar / 4 ? 0.15 : 0.0);
            at += len;
        }
        // Drums.
        if (drums) {
            for (int k = 0; k < 4; ++k) {
                double beatAt = bs + k * t.beat;
                if (busy || k % 2 == 0) Kick(s, beatAt, 0.55);
                if (k % 2 == 1) Snare(s, beatAt, 0.3, 1000 + b * 4 + k);
                Hat(s, beatAt + t.beat / 2, 0.12, 2000 + b * 4 + k);
                if (busy) Hat(s, beatAt, 0.08, 3000 + b * 4 + k);
            }
        }
    }
    // A light echo that wraps around the loop: two rounds so the start hears the end.
    size_t n = s.size(), delay = (size_t)(t.beat * 0.75 * SampleRate) % n;
    Samples echo = s;
    for (size_t k = 0; k < 2 * n; ++k) {
        size_t i = k % n;
        echo[i] = s[i] + 0.28f * echo[(i + n - delay) % n];
    }
    for (size_t i = 0; i < n; ++i) s[i] = (float)std::tanh(echo[i] * 1.2);
    Normalise(s, 0.75);
    return s;
}
