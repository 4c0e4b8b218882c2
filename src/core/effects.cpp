// Effects, the screen shake and the draw brightness.
#include "core/effects.h"

#include "core/game_math.h"
#include "core/random.h"
#include "core/sound.h"
#include "platform/kit.h"

// Keeps a fixed pool of effects, one screen shake and the draw brightness. SpawnEffect claims the
// first free slot and requests the type's sound, and SpawnColorEffect adds a summon colour and
// enemy template on top of it. Each frame, UpdateEffects runs the shake first and then ages the
// effects.
Effect Effects[EffectPoolSize];
ShakeRecord Shake;
std::uint8_t Brightness = 255;

namespace {

// Sound requested when an effect of the type appears; -1 for none.
int EffectSound(int type) {
    switch (type) {
    case 0: return SoundEnemyDeath;
    case 1: return SoundBossDeath;
    case 10:
    case 12:
    case 13:
    case 15: return SoundCharge;
    default: return -1;
    }
}

// Summon colours by colour index.
constexpr int SummonColours[6][3] = {
    {255, 0, 0}, {0, 0, 255}, {0, 255, 0}, {0, 128, 128}, {128, 128, 0}, {128, 0, 128},
};

}  // namespace

Effect* EffectAt(int slot) { return InRange(slot, EffectPoolSize) ? &Effects[slot] : nullptr; }

int EffectLifetime(int type) {
    switch (type) {
    case 0:
    case 11: return 20;
    case 1:
    case 2:
    case 14: return 32;
    case 10:
    case 12:
    case 13:
    case 15: return 40;
    default: return -1;
    }
}

int SpawnEffect(int type, int value, double x, double y) {
    for (int i = 0; i < EffectPoolSize; ++i) {
        Effect& e = Effects[i];
        if (e.State != 0) continue;
        e.State = 1;
        e.Age = 0;
        e.X = x;
        e.Y = y;
        e.Type = type;
        e.Value = value;
        int sound = EffectSound(type);
        if (sound >= 0) RequestSound(sound);
        return i;
    }
    return -1;
}

int SpawnColorEffect(int type, int colourIndex, int hp, int pattern, double x, double y) {
    // An unknown colour index draws black rather than reading past the colour table.
    int colour = 0;
    if (InRange(colourIndex, 6)) {
        const int* c = SummonColours[colourIndex];
        colour = static_cast<int>(ColorFromRgb(c[0], c[1], c[2]));
    }
    int slot = SpawnEffect(type, colour, x, y);
    if (slot < 0) return -1;
    // Kind is 100 + colourIndex even for an index outside 0..5, whose colour stays black.
    Effects[slot].EnemyKind = 100 + colourIndex;
    Effects[slot].EnemyHp = hp;
    Effects[slot].EnemyPattern = pattern;
    return slot;
}

void StartShake(int amplitude, int frames) {
    Shake.Active = 1;
    Shake.FramesLeft = frames;
    Shake.Amplitude = amplitude;
}

void UpdateShake() {
    if (Shake.Active != 1) return;
    // With amplitude 3, a RandReal(60) result of 45 gives 45 / 10 - 3 = 1.5 pixels.
    Shake.OffsetX = RandReal(Shake.Amplitude * 20) / 10 - Shake.Amplitude;
    Shake.OffsetY = RandReal(Shake.Amplitude * 20) / 10 - Shake.Amplitude;
    // A shake of n frames shows random offsets for n updates; the next update zeroes them and
    // stops.
    if (Shake.FramesLeft == 0) {
        Shake.Active = 0;
        Shake.FramesLeft = 0;
        Shake.OffsetX = 0;
        Shake.OffsetY = 0;
    } else {
        Shake.FramesLeft -= 1;
    }
}

void AgeEffects() {
    for (Effect& e : Effects) {
        if (e.State != 1) continue;
        // The check comes before the increment, so an effect with lifetime 20 is freed on its 21st
        // pass, when Age is 20. A lifetime of -1 never matches, so such an effect stays live.
        if (e.Age == EffectLifetime(e.Type)) e.State = 0;
        e.Age += 1;
    }
}

void UpdateEffects() {
    UpdateShake();
    AgeEffects();
}
