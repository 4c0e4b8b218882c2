// Emitters that are part of a boss's pattern rather than threats of their own: wandering
// turrets that drift between random points and fire fans of a kind chosen per turret, and a
// pulsing turret that fires growing rings.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/sound.h"

namespace {

// One fan of a wandering turret, by its IntArg[0]; the draws are taken in the order the
// fields are listed (the angle before the spread).
struct TurretFan {
    int count;
    double spread;        // fixed spread, or the range of a drawn one (0.01 steps) when drawn
    bool drawnSpread;
    double speedBonus;    // added to PatternArgReal[1]
    enum { Aimed, AimedDrawnOffset, Shared, Drawn } angle;
};

struct TurretKind {
    int kind;
    int motion;
    TurretFan fans[3];  // IntArg[0] = 0, 1, any other
};

constexpr TurretKind Turret059 = {
    23, 60,
    {{2, 300, true, 0, TurretFan::Aimed},
     {5, TwoPi / 5, false, 0.2, TurretFan::Shared},
     {4, HalfPi, false, 0, TurretFan::Drawn}}};
constexpr TurretKind Turret061 = {
    24, 62,
    {{3, 300, true, 0, TurretFan::AimedDrawnOffset},
     {6, Pi / 3, false, 0, TurretFan::Shared},
     {5, TwoPi / 5, false, 0, TurretFan::Drawn}}};

// Eases toward (RealArg[0], RealArg[1]); from StageFrame 260 a new point within 80 px of its
// home x RealArg[2] every 282 frames, and a fan every PatternArgInt[3] frames in the colour
// of row IntArg[1].
void RunWanderingTurret(int index, const TurretKind& t) {
    Bullet* bp = BulletAt(index);
    if (!bp) return;
    Bullet& b = *bp;
    EaseToward(&b.X, b.RealArg[0], 60);
    EaseToward(&b.Y, b.RealArg[1], 20);
    if (StageFrame < 260) return;
    if (EveryNAt(b.Age, 282, 281)) {
        b.RealArg[0] = RandReal(160) + b.RealArg[2] - 80;
        b.RealArg[1] = RandReal(40) + 80;
    }
    if (!EveryN(b.Age, PatternArgInt[3])) return;
    int mode = b.IntArg[0] == 0 ? 0 : b.IntArg[0] == 1 ? 1 : 2;
    const TurretFan& f = t.fans[mode];
    double angle = 0;
    int absolute = 1;
    switch (f.angle) {
    case TurretFan::Aimed:
        absolute = 0;
        break;
    case TurretFan::AimedDrawnOffset:
        absolute = 0;
        angle = RandReal(240) * 0.01 - 1.2;
        break;
    case TurretFan::Shared:
        angle = PatternArgReal[2];
        break;
    case TurretFan::Drawn:
        angle = RandReal(6283) * 0.001;
        break;
    }
    double spread = f.drawnSpread ? RandReal(f.spread) * 0.01 : f.spread;
    int red = 0, green = 0, blue = 0;
    // A palette row outside the shared words fires nothing (the draws are taken all the same).
    if (SharedColourRow(b.IntArg[1], &red, &green, &blue)) {
        SpawnBulletFan(t.kind, 1, red, green, blue, 0, 255, b.X, b.Y, f.count, spread,
                       PatternArgReal[1] + f.speedBonus, angle, absolute, t.motion, 0, SoundBullet);
    }
    if (mode == 1) PatternArgReal[2] += 0.111;
}

}  // namespace

void BulletPattern059(int index) { RunWanderingTurret(index, Turret059); }
void BulletPattern061(int index) { RunWanderingTurret(index, Turret061); }

// The pulsing turret (its x never changes): at Age 40 it takes its height RealArg[0], a
// random ring offset and no speed bonus; from Age 80, every 20 frames, a ring of
// PatternArgInt[5] delayed-start bullets (motion 53) at a random turn, each twisted by
// RealArg[2] (whose sign flips every ring), the ring wider and faster each time; at Age 200
// it goes back to Age PatternArgInt[6] + 1.
void BulletPattern064(int index) {
    Bullet* bp = BulletAt(index);
    if (!bp) return;
    Bullet& b = *bp;
    if (b.Age == 40) {
        b.Y = b.RealArg[0];
        b.RealArg[1] = RandReal(160) * 0.1;
        b.RealArg[3] = 0;
        return;
    }
    if (b.Age < 80) return;
    if (EveryN(b.Age, 20)) {
        b.RealArg[2] = -b.RealArg[2];
        double c = RandReal(6283) * 0.001;
        int n = PatternArgInt[5];
        for (int i = 0; i < n; ++i) {
            double g = TwoPi / n * i + c;
            SpawnBulletFan(9, 2, 0, 255, 200, 2, 255, b.X + b.RealArg[1] * std::cos(g),
                           b.Y + b.RealArg[1] * std::sin(g), 1, 0, PatternArgReal[0] + b.RealArg[3],
                           g + b.RealArg[2], 1, 53, 1, SoundBullet);
        }
        b.RealArg[1] += 24;
        b.RealArg[3] += 0.2;
    }
    if (b.Age == 200) b.Age = PatternArgInt[6];
}
