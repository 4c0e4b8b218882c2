/*
 * Builds sound by adding samples into a caller-sized mono buffer. AddTone and AddNoise each run an
 * oscillator or seeded noise through one-pole filters and an envelope, then add the result sample
 * by sample through Mix. Because they add, calls can be layered onto one buffer. Normalise is
 * meant to run after all layering.
 */
#include <algorithm>
#include <cmath>

#include "noise.h"
#include "sound.h"

namespace {
constexpr double TwoPi = 6.28318530717959;

// phase counts cycles and keeps growing, so only its fractional part is used. Square and Pulse
// swing ±0.8, and Pulse is high for a quarter of each cycle.
double Oscillator(Wave w, double phase) {
    double p = phase - std::floor(phase);
    switch (w) {
    case Wave::Sine: return std::sin(p * TwoPi);
    case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Square: return p < 0.5 ? 0.8 : -0.8;
    case Wave::Pulse: return p < 0.25 ? 0.8 : -0.8;
    case Wave::Saw: return 2 * p - 1;
    }
    return 0;
}

// The envelope rises linearly to 1, falls linearly to sustain, then holds. After held seconds it
// fades linearly to 0 over the release time. For example, with attack 0.005, decay 0.05 and
// sustain 0.7, t = 0.03 gives 0.85.
double EnvelopeAt(const Envelope& e, double t, double held) {
    double level;
    if (t < e.attack) level = t / e.attack;
    else if (t < e.attack + e.decay) level = 1 - (1 - e.sustain) * (t - e.attack) / e.decay;
    else level = e.sustain;
    if (t > held) {
        double r = (t - held) / std::max(1e-4, e.release);
        // The level at the moment of release is recomputed, so the release starts from wherever
        // the envelope was, even mid-attack.
        double atRelease = held < e.attack ? held / e.attack
                           : held < e.attack + e.decay ? 1 - (1 - e.sustain) * (held - e.attack) / e.decay
                                                       : e.sustain;
        level = r >= 1 ? 0 : atRelease * (1 - r);
    }
    return level;
}

// An empty buffer and negative indices are ignored. Indices past the end are dropped, or with wrap
// taken modulo the length.
void Mix(Samples& out, long i, double v, bool wrap) {
    long n = (long)out.size();
    if (n == 0) return;
    if (i >= n) {
        if (!wrap) return;
        i %= n;
    }
    if (i < 0) return;
    out[i] += (float)v;
}

}  // namespace

double NoteFrequency(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

void AddTone(Samples& out, const Tone& t, bool wrap) {
    long start = (long)std::lround(t.start * SampleRate);
    // The tone lasts through its release as well as its held time.
    long count = (long)((t.held + t.env.release) * SampleRate);
    double phase = 0, filtered = 0;
    double k = std::clamp(t.brightness, 0.01, 1.0);
    for (long i = 0; i < count; ++i) {
        double time = (double)i / SampleRate;
        double f = t.f0;
        // The slide is exponential and clamped once time reaches held. For example, sliding
        // 900→60, halfway through gives 900 × √(1/15) ≈ 232 Hz.
        if (t.f1 > 0) f = t.f0 * std::pow(t.f1 / t.f0, std::min(1.0, time / std::max(1e-4, t.held)));
        if (t.vibrato > 0) f *= std::pow(2.0, t.vibrato * std::sin(time * 5.5 * TwoPi) / 12.0);
        phase += f / SampleRate;
        double v = Oscillator(t.wave, phase);
        // This is a one-pole low-pass. k = 1 passes the oscillator unchanged, and k is clamped to
        // at least 0.01.
        filtered += (v - filtered) * k;
        Mix(out, start + i, filtered * t.amp * EnvelopeAt(t.env, time, t.held), wrap);
    }
}

void AddNoise(Samples& out, const Noise& n, bool wrap) {
    Rng rng(n.seed);
    long start = (long)std::lround(n.start * SampleRate);
    long count = (long)(n.length * SampleRate);
    double low = 0, lowIn = 0, high = 0;
    for (long i = 0; i < count; ++i) {
        double time = (double)i / SampleRate;
        double v = rng.Real() * 2 - 1;
        // When lowpassEnd is set, the coefficient moves linearly from lowpass to lowpassEnd over
        // the length.
        double lp = n.lowpassEnd < 0 ? n.lowpass : n.lowpass + (n.lowpassEnd - n.lowpass) * time / n.length;
        low += (v - low) * std::clamp(lp, 0.001, 1.0);
        double h = low;
        if (n.highpass > 0) {
            // A one-pole high-pass on the low-passed signal: it takes the difference and leaks by
            // 1 - highpass.
            high = (1 - n.highpass) * (high + low - lowIn);
            lowIn = low;
            h = high;
        }
        double env = (time < n.attack ? time / n.attack : 1.0) * std::exp(-time / std::max(1e-4, n.decay));
        Mix(out, start + i, h * n.amp * env, wrap);
    }
}

void Normalise(Samples& s, double peak) {
    // Starting at 1e-9 keeps a silent buffer from dividing by zero.
    double m = 1e-9;
    for (float v : s) m = std::max(m, (double)std::fabs(v));
    double g = peak / m;
    for (float& v : s) v = (float)(v * g);
}
