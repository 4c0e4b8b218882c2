// The fifteen sound effects, each a short synthesized sound of its own.
#include <cmath>

#include "sound.h"

namespace {

Samples Buffer(double seconds) { return Samples((size_t)(seconds * SampleRate), 0.0f); }

Envelope Pluck(double decay, double release = 0.02) { return Envelope{0.002, decay, 0.0, release}; }

// Notes played one after another, each `step` seconds.
void Arpeggio(Samples& s, const std::vector<double>& notes, double step, Wave w, double amp, double hold,
              double start = 0) {
    for (size_t i = 0; i < notes.size(); ++i) {
        Tone t;
        t.start = start + i * step;
        t.held = hold;
        t.f0 = NoteFrequency(notes[i]);
        t.wave = w;
        t.amp = amp;
        t.env = Envelope{0.003, 0.04, 0.6, 0.06};
        t.brightness = 0.5;
        AddTone(s, t);
    }
}

}  // namespace

Samples SynthEffect(int number) {
    Samples s;
    switch (number) {
    case 0:  // confirm: two rising beeps
        s = Buffer(0.18);
        Arpeggio(s, {81, 88}, 0.06, Wave::Square, 0.3, 0.05);
        break;
    case 1:  // cancel: a falling pair
        s = Buffer(0.2);
        Arpeggio(s, {76, 69}, 0.07, Wave::Triangle, 0.5, 0.06);
        break;
    case 2: {  // cursor: a tick
        s = Buffer(0.05);
        Tone t;
        t.held = 0.01, t.f0 = 1800, t.wave = Wave::Sine, t.amp = 0.6, t.env = Pluck(0.03);
        AddTone(s, t);
        break;
    }
    case 11: {  // the player is hit: a tearing fall
        s = Buffer(0.9);
        Tone t;
        t.held = 0.7, t.f0 = 900, t.f1 = 60, t.wave = Wave::Saw, t.amp = 0.4, t.env = Envelope{0.002, 0.3, 0.5, 0.15};
        t.brightness = 0.3;
        AddTone(s, t);
        AddNoise(s, Noise{0, 0.8, 0.5, 0.001, 0.25, 0.5, 0.05, 0, 111});
        break;
    }
    case 14:  // graze: a short scrape
        s = Buffer(0.05);
        AddNoise(s, Noise{0, 0.05, 0.7, 0.001, 0.012, 1.0, -1, 0.6, 114});
        break;
    case 15:  // power up: a quick climb
        s = Buffer(0.3);
        Arpeggio(s, {72, 76, 79, 84}, 0.05, Wave::Square, 0.25, 0.05);
        break;
    case 16: {  // extra life: a bright fanfare of bells
        s = Buffer(0.9);
        std::vector<double> notes = {72, 76, 79, 84, 88};
        for (size_t i = 0; i < notes.size(); ++i) {
            Tone t;
            t.start = i * 0.07, t.held = 0.05, t.f0 = NoteFrequency(notes[i]), t.wave = Wave::Sine, t.amp = 0.35;
            t.env = Envelope{0.002, 0.3, 0.2, 0.35};
            AddTone(s, t);
            t.f0 *= 2, t.amp = 0.12;
            AddTone(s, t);
        }
        break;
    }
    case 17: {  // extra bomb: a bubbling run with a wobble
        s = Buffer(0.6);
        std::vector<double> notes = {67, 71, 74, 79, 83};
        for (size_t i = 0; i < notes.size(); ++i) {
            Tone t;
            t.start = i * 0.06, t.held = 0.08, t.f0 = NoteFrequency(notes[i]), t.wave = Wave::Triangle;
            t.amp = 0.45, t.vibrato = 0.8, t.env = Envelope{0.004, 0.1, 0.4, 0.15};
            AddTone(s, t);
        }
        break;
    }
    case 18: {  // air bubbles: three blips that rise
        s = Buffer(0.3);
        for (int i = 0; i < 3; ++i) {
            Tone t;
            t.start = i * 0.07, t.held = 0.05, t.f0 = 280 + i * 90, t.f1 = 900 + i * 200, t.wave = Wave::Sine;
            t.amp = 0.6, t.env = Envelope{0.003, 0.03, 0.5, 0.02};
            AddTone(s, t);
        }
        break;
    }
    case 21: {  // an enemy bursts
        s = Buffer(0.25);
        AddNoise(s, Noise{0, 0.22, 0.6, 0.001, 0.06, 0.35, -1, 0, 121});
        Tone t;
        t.held = 0.12, t.f0 = 500, t.f1 = 90, t.wave = Wave::Square, t.amp = 0.3, t.env = Pluck(0.12);
        t.brightness = 0.4;
        AddTone(s, t);
        break;
    }
    case 22: {  // an enemy takes a hit: a soft click
        s = Buffer(0.03);
        Tone t;
        t.held = 0.005, t.f0 = 2400, t.wave = Wave::Square, t.amp = 0.25, t.env = Pluck(0.015);
        t.brightness = 0.5;
        AddTone(s, t);
        break;
    }
    case 23: {  // charge: a rising hum
        s = Buffer(1.0);
        Tone t;
        t.held = 0.85, t.f0 = 180, t.f1 = 1500, t.wave = Wave::Saw, t.amp = 0.25, t.vibrato = 0.3;
        t.env = Envelope{0.5, 0.2, 1.0, 0.12};
        t.brightness = 0.25;
        AddTone(s, t);
        t.wave = Wave::Sine, t.f0 = 360, t.f1 = 3000, t.amp = 0.2;
        AddTone(s, t);
        break;
    }
    case 30: {  // a boss bursts: a long explosion with a rumble
        s = Buffer(1.8);
        AddNoise(s, Noise{0, 1.8, 0.8, 0.003, 0.45, 0.6, 0.02, 0, 130});
        Tone t;
        t.held = 1.2, t.f0 = 90, t.f1 = 35, t.wave = Wave::Sine, t.amp = 0.6, t.env = Envelope{0.005, 0.6, 0.3, 0.5};
        AddTone(s, t);
        break;
    }
    case 43: {  // a bullet sound: a chirp
        s = Buffer(0.08);
        Tone t;
        t.held = 0.05, t.f0 = 1600, t.f1 = 500, t.wave = Wave::Pulse, t.amp = 0.25, t.env = Pluck(0.05);
        t.brightness = 0.5;
        AddTone(s, t);
        break;
    }
    case 44: {  // a shimmering switch of illusions
        s = Buffer(0.75);
        for (int i = 0; i < 5; ++i) {
            Tone t;
            t.start = i * 0.02, t.held = 0.5, t.f0 = 1200 + i * 37, t.f1 = 400 + i * 23, t.wave = Wave::Sine;
            t.amp = 0.2, t.vibrato = 1.5, t.env = Envelope{0.05, 0.2, 0.6, 0.2};
            AddTone(s, t);
        }
        break;
    }
    default:
        s = Buffer(0.05);
        break;
    }
    Normalise(s, 0.8);
    return s;
}
