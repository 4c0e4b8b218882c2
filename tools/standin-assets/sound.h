// Synthesized sound: the effects, the music and their file writers (WAV and MP3).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "asset_table.h"

constexpr int SampleRate = 44100;
using Samples = std::vector<float>;  // mono, -1..1

enum class Wave { Sine, Triangle, Square, Pulse, Saw };

struct Envelope {
    double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05;
};

// The frequency of a MIDI note number (69 = 440 Hz).
double NoteFrequency(double note);

// Adds a tone held for `held` seconds (then released), sliding exponentially from f0 to f1
// over the held time. With wrap the tone's tail past the end continues at the start, so a
// loop joins without a click.
struct Tone {
    double start = 0, held = 0.1;
    double f0 = 440, f1 = 0;  // f1 0: no slide
    Wave wave = Wave::Sine;
    double amp = 0.3;
    Envelope env;
    double vibrato = 0;     // depth in semitones, 5.5 Hz
    double brightness = 1;  // 0..1: one-pole low-pass on the oscillator
};
void AddTone(Samples& out, const Tone& t, bool wrap = false);

// Adds filtered noise: lowpass 0..1 (1 = none), highpass 0..1 (0 = none).
struct Noise {
    double start = 0, length = 0.1;
    double amp = 0.3, attack = 0.001, decay = 0.1;  // exponential decay time
    double lowpass = 1, lowpassEnd = -1;            // lowpassEnd -1: constant
    double highpass = 0;
    uint64_t seed = 1;
};
void AddNoise(Samples& out, const Noise& n, bool wrap = false);

// Scales to the given peak (soft-limiting above it).
void Normalise(Samples& s, double peak);

// sound_effects.cpp: the effect of a game sound number.
Samples SynthEffect(int number);
// music.cpp: a looping track from a table row (mood, tempo, root, mode).
Samples ComposeMusic(const AssetRow& row);

// wav_writer.cpp, mp3_writer.cpp.
bool WriteWav(const std::string& path, const Samples& s);
bool WriteMp3(const std::string& path, const Samples& s);
