// The Extra boss's zone phases: two interludes (phases 8 and 13) that open safe zones closing
// in around the field and end once the player stands inside one fully closed, and the cards
// after them (phases 9 and 14), played under the zone rule, that move, shrink and recolour
// those zones while attacking: the turning sphere (card 134), five emitters about the zone
// (135), the familiar in the shrinking zone (136), two rings of orbiting zones (140), the
// sweeping stream with zones taking turns (141) and the zone dance (142).
//
// Shared slots:
// - zones 0..23 as each interlude lays them (zone 0; zone 1; zones 0..15; zones 0..23), and
//   in card 140 zones 0, 2..4 and 10..14 besides zone 1;
// - card 134: PatternArgReal[0..3] the wobble phases, [5] the sphere's radius, [6] its
//   target, [7] 0, [10..12] the turn rates about x, y, z; the slot of sphere point i
//   (i = 0, 1, 10..99) in IntArg[9] of bullet i (-1 for a point not placed), its direction
//   in SphereVectors[i];
// - card 135: PatternArgInt[0..4] the emitters' slots (-1 for one not placed), [10] the
//   emitter that fires next, [11] the countdown to it; PatternArgReal[0] the emitters' ring
//   angle, [1] its turn, [2] their distance, [3] the wobble phase;
// - card 136: PatternArgInt[2] the countdown to the familiar; PatternArgReal[0] its pull
//   (the familiar keeps [0], [1] and PatternArgInt[0..2] besides);
// - card 140: PatternArgReal[0] the spiral's start angle;
// - card 141: PatternArgInt[0] the next zone to light (left by phase 12), [1] the sweep's
//   way, [2] the stream's step count, [3] the pause; PatternArgReal[0] the stream's angle.
#include <cmath>
#include <initializer_list>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "platform/kit.h"
#include "scripts/script_helpers.h"
#include "scripts/stage5_boss.h"
#include "scripts/stage6_boss.h"

KitVector SphereVectors[SphereVectorCount];

namespace {

constexpr int SphereBodyPattern = 25;

// The character whose variant of a phase runs; the first for any value outside 0..2.
int Character() { return InRange(PlayerCharacter, 3) ? PlayerCharacter : 0; }

// A zone filled by the script: live, opening from radius toward target, the player not yet
// counted inside. Its arguments are the caller's to write.
Zone& LayZone(int slot, int pattern, double x, double y, double radius, double target,
              double red, double green, double blue) {
    Zone& z = Zones[slot];
    z.State = 1;
    z.X = x;
    z.Y = y;
    z.Radius = radius;
    z.TargetRadius = target;
    z.Red = red;
    z.Green = green;
    z.Blue = blue;
    z.Pattern = pattern;
    z.PlayerInside = 0;
    z.Phase = 0;
    return z;
}

// The zone has closed in to within 1 of its target and some zone holds the player.
bool ClosedAroundThePlayer(const Zone& z) {
    return z.Radius < z.TargetRadius + 1 && CountZonesHoldingPlayer() != 0;
}

// Zones first..last start holding at their target size.
void HoldZones(int first, int last) {
    for (int k = first; k <= last; ++k) {
        Zones[k].Phase = 1;
        Zones[k].Radius = Zones[k].TargetRadius;
    }
}

// ---- interlude 8 ----------------------------------------------------------------------------

struct FirstZone {
    double bossX, bossY;
    double x, y;
    double red, green, blue;
    int pattern;
};

constexpr FirstZone FirstZones[3] = {
    {192, 60, 192, 224, 1.0, 0.6, 1.0, 146},
    {192, 80, 192, 224, 1.0, 1.0, 1.0, 149},
    {40, 60, 344, 224, 1.0, 1.0, 1.0, 151},
};

// ---- card 134: the turning sphere -------------------------------------------------------------

constexpr int SphereLatitudes = 9;
constexpr int SphereLongitudes = 10;

// Sphere point i's bullet, through the table in IntArg[9] of bullet i.
Bullet* SpherePoint(int i) { return LiveBullet(Bullets[i].IntArg[9]); }

void PlaceSpherePoint(int i, int kind, int red, int blue, KitVector v) {
    Bullet* b = BulletAt(SpawnBullet(kind, 0, red, 0, blue, 2, 255, 1, SoundBullet));
    // A point not placed keeps -1, not whatever bullet slot i held before.
    Bullets[i].IntArg[9] = BulletSlotOrNone(b);
    if (!b) return;
    SphereVectors[i] = v;
    b->X = Zones[0].X;
    b->Y = Zones[0].Y;
    b->Pattern = SphereBodyPattern;
    b->CancelProof = 1;
}

void BuildSphere() {
    for (int lat = 1; lat <= SphereLatitudes; ++lat) {
        for (int lon = 0; lon < SphereLongitudes; ++lon) {
            double s = std::sin(lat * Pi / 10);
            KitVector v{static_cast<float>(std::cos(lon * Pi / 5) * s),
                        static_cast<float>(std::sin(lon * Pi / 5) * s),
                        static_cast<float>(std::cos(lat * Pi / 10))};
            PlaceSpherePoint(10 * lat + lon, 9, 255 - 25 * lat, 25 * lat, v);
        }
    }
    for (int p = 0; p <= 1; ++p) {
        PlaceSpherePoint(p, 1, 255 - 255 * p, 255 * p,
                         KitVector{0, 0, static_cast<float>(std::cos(p * Pi))});
    }
}

// One frame of the sphere: the wobble phases on, the radius eased (its target easing toward
// 180), then every point turned about x, y and z and its bullet placed about zone 0, nearer
// points brighter. A point whose bullet is gone only turns.
void TurnSphere() {
    PatternArgReal[0] += 0.003;
    PatternArgReal[1] += 0.004;
    PatternArgReal[2] += 0.005;
    PatternArgReal[3] += 0.0152;
    EaseToward(&PatternArgReal[5], PatternArgReal[6], 150);
    EaseToward(&PatternArgReal[6], 180, 150);
    float ax = static_cast<float>(std::sin(PatternArgReal[0]) * 0.0025 + PatternArgReal[10]);
    float ay = static_cast<float>(std::sin(PatternArgReal[1]) * 0.0025 + PatternArgReal[11]);
    float az = static_cast<float>(std::sin(PatternArgReal[2]) * 0.0025 + PatternArgReal[12]);
    const Zone& zone = Zones[0];
    auto turn = [&](int i, bool pole) {
        KitVector v = RotateVectorZ(RotateVectorY(RotateVectorX(SphereVectors[i], ax), ay), az);
        SphereVectors[i] = v;
        Bullet* b = SpherePoint(i);
        if (!b) return;
        b->X = v.x * PatternArgReal[5] + zone.X;
        b->Y = v.y * PatternArgReal[5] + zone.Y;
        b->BlendParam = pole ? static_cast<int>(v.z * 100 + 145)
                             : static_cast<int>(v.z * 86.5 / 1.732) + 168;
    };
    for (int i = 10; i < SphereVectorCount; ++i) turn(i, false);
    turn(0, true);
    turn(1, true);
}

// ---- card 135: five emitters about the zone ------------------------------------------------

constexpr int EmitterCount = 5;
constexpr int NextEmitterArg = 10;
constexpr int EmitterCountdownArg = 11;

Bullet* Emitter(int k) { return InRange(k, EmitterCount) ? RememberedBullet(k) : nullptr; }

void PlaceEmitters() {
    for (int k = 0; k < EmitterCount; ++k) {
        Bullet* b = BulletAt(SpawnBullet(2, 1, 255, 0, 0, 2, 255, 1, SoundBullet));
        // An emitter not placed is kept as -1, so the countdown never marks another bullet.
        RememberBullet(k, b);
        if (!b) continue;
        b->RealArg[0] = 2 * k * Pi / 5;
        b->RealArg[2] = PatternArgReal[2];
        b->X = Zones[0].X + 200 * std::cos(PatternArgReal[0] + b->RealArg[0]);
        b->Y = Zones[0].Y + 200 * std::sin(PatternArgReal[0] + b->RealArg[0]);
        b->Pattern = 148;
        b->CancelProof = 1;
        b->IntArg[0] = 0;
        b->IntArg[1] = 0;
    }
    if (Bullet* hub = BulletAt(SpawnBullet(18, 1, 255, 240, 0, 0, 255, 1, SoundBullet))) {
        hub->X = 192;
        hub->Y = 224;
        hub->Pattern = 150;
        hub->CancelProof = 1;
    }
}

// The ring turns with a wobble; the emitters fire one by one 60 frames apart, then all at
// once, and the cycle starts again.
void CycleEmitters(int t) {
    if (t <= 270) PatternArgReal[1] += 0.00023;
    PatternArgReal[0] += std::sin(PatternArgReal[3]) * 0.006 + PatternArgReal[1];
    PatternArgReal[3] += 0.01;
    PatternArgInt[EmitterCountdownArg] -= 1;
    if (PatternArgInt[EmitterCountdownArg] != 0) return;
    PatternArgInt[NextEmitterArg] += 1;
    int next = PatternArgInt[NextEmitterArg];
    if (next == EmitterCount) {
        for (int k = 0; k < EmitterCount; ++k) {
            if (Bullet* e = Emitter(k)) {
                e->IntArg[0] = 1;
                e->IntArg[1] = 1;
            }
        }
        PatternArgInt[NextEmitterArg] = -1;
        PatternArgInt[EmitterCountdownArg] = 90;
        return;
    }
    if (Bullet* e = Emitter(next)) e->IntArg[0] = 1;
    PatternArgInt[EmitterCountdownArg] = next == EmitterCount - 1 ? 90 : 60;
}

// ---- card 136: the familiar ----------------------------------------------------------------

constexpr int FamiliarCountdownArg = 2;

void SummonFamiliar(Enemy* boss) {
    const Zone& zone = Zones[0];
    if (Enemy* e = SummonFromEffect(SpawnColorEffect(14, 5, 99999999, 136, zone.X, zone.Y), false)) {
        e->IntArg[0] = 60;
        e->IntArg[1] = 60;
        e->RealArg[0] = 0.2855993321445273;
        e->RealArg[1] = 0.392699081698725;
    }
    // She crosses to the side away from the zone.
    if (boss) boss->RealArg[0] = zone.X > 192 ? 40 : 344;
}

// ---- interlude 13 ---------------------------------------------------------------------------

constexpr double OrbitCentreX = 192;
constexpr double OrbitCentreY = 90;
constexpr double OuterOrbit = 280;
constexpr double InnerOrbit = 145;

// A zone of the rings about (192, 90): angle a, distance r, turn rate w.
void LayOrbitingZone(int slot, double a, double r, double w, double radius) {
    Zone& z = LayZone(slot, 158, OrbitCentreX + r * std::cos(a), OrbitCentreY + r * std::sin(a),
                      radius, 80, 0.9, 0.2, 0.7);
    z.RealArg[0] = a;
    z.RealArg[1] = r;
    z.RealArg[2] = w;
    z.RealArg[3] = 0;
}

constexpr int ZoneRingCount = 16;
constexpr int DanceZoneCount = 24;

// The hue wheel of the 24 dance zones: red, yellow, green, cyan, blue, magenta, four steps
// apart.
void HueOf(int k, double* red, double* green, double* blue) {
    double f = (k % 4) / 4.0;
    switch (k / 4) {
        case 0: *red = 1, *green = f, *blue = 0; break;
        case 1: *red = 1 - f, *green = 1, *blue = 0; break;
        case 2: *red = 0, *green = 1, *blue = f; break;
        case 3: *red = 0, *green = 1 - f, *blue = 1; break;
        case 4: *red = f, *green = 0, *blue = 1; break;
        default: *red = 1, *green = 0, *blue = 1 - f; break;
    }
}

void RunRingOfZones(int t) {
    if (FramesEvery(60, 210, 10)) {
        int k = t / 10 - 6;
        double a = k * Pi / 8 + HalfPi;
        Zone& z = LayZone(k, 163, 192 + 150 * std::cos(a), 224 + 150 * std::sin(a), 800, 20, 0.5,
                          0.5, 0.5);
        z.IntArg[0] = 0;
        RequestSound(SoundBubble);
        if (t == 60) CastExtra(BossEnemy());
    }
    if (t >= 210 && ClosedAroundThePlayer(Zones[ZoneRingCount - 1])) {
        AdvanceBossPhase();
        HoldZones(0, ZoneRingCount - 1);
    }
}

void RunDanceZones(int t) {
    if (FramesEvery(60, 198, 6)) {
        int k = t / 6 - 10;
        double a = k * Pi / 12 - Pi / 6;
        double red, green, blue;
        HueOf(k, &red, &green, &blue);
        Zone& z = LayZone(k, 166, 192 + 65 * std::cos(a), 224 + 65 * std::sin(a), 800, 30, red,
                          green, blue);
        z.RealArg[0] = a;
        z.RealArg[1] = 65;
        z.RealArg[2] = a;
        z.RealArg[3] = 65;
        z.RealArg[4] = 100;
        z.RealArg[5] = 100;
        RequestSound(SoundBubble);
        if (t == 60) CastExtra(BossEnemy());
    }
    if (t >= 198 && ClosedAroundThePlayer(Zones[DanceZoneCount - 1])) {
        AdvanceBossPhase();
        HoldZones(0, DanceZoneCount - 1);
    }
}

// ---- card 141: the sweeping stream -----------------------------------------------------------

constexpr double SweepTop = 6.5 * Pi;

void LightNextZone() {
    int k = PatternArgInt[0] % ZoneRingCount;  // the remainder keeps the sign: -1 lights none
    if (k >= 0) {
        Zone& z = Zones[k];
        z.IntArg[0] = 100;
        z.Red = z.Green = z.Blue = 1;
        RequestSound(SoundBubble);
    }
    PatternArgInt[0] += 1;
}

// One step of the blue stream: shots unless paused or in the two quiet steps of eight, the
// angle sweeping down to pi/2 and back up to 6.5 pi with a pause of six steps at each end.
void StepStream(const Enemy* boss) {
    if (PatternArgInt[3] != 0) PatternArgInt[3] -= 1;
    PatternArgInt[2] += 1;
    if (PatternArgInt[2] % 8 > 5 || PatternArgInt[3] != 0) return;
    Bullet* b = BulletAt(SpawnBullet(2, 1, 0, 0, 255, 2, 255, 1, SoundBullet));
    if (b) {
        b->Vx = 3.2 * std::cos(PatternArgReal[0]);
        b->Vy = 3.2 * std::sin(PatternArgReal[0]);
        if (boss) {
            b->X = boss->X;
            b->Y = boss->Y;
        }
        b->Pattern = 164;
    }
    if (PatternArgInt[1] == 0) {
        PatternArgReal[0] -= 0.22;
        if (PatternArgReal[0] < HalfPi) {
            PatternArgInt[1] = 1;
            PatternArgInt[3] = 6;
        }
    } else {
        PatternArgReal[0] += 0.22;
        if (PatternArgReal[0] > SweepTop) {
            PatternArgInt[1] = 0;
            PatternArgInt[3] = 6;
        }
    }
}

// Three pink bullets spiralling out of the boss just past the player's direction.
void PinkSpirals(const Enemy* boss) {
    if (!boss) return;
    double toPlayer = std::atan2(Player.Y - boss->Y, Player.X - boss->X);
    for (int k = 0; k < 3; ++k) {
        Bullet* b = BulletAt(SpawnBullet(3, 2, 255, 127, 255, 0, 255, 1, SoundBullet));
        if (!b) continue;
        b->RealArg[0] = toPlayer + 0.65 + 0.15 * k;
        b->RealArg[1] = 40;
        b->X = boss->X + 40 * std::cos(b->RealArg[0]);
        b->Y = boss->Y + 40 * std::sin(b->RealArg[0]);
        b->Pattern = 165;
    }
}

// ---- card 142: the zone dance ---------------------------------------------------------------

constexpr int DanceGroups = 6;
constexpr int DanceCycle = 1800;
constexpr int DanceStart = 120;

enum class DanceFans { None, One, ThreeByEven, ThreeByOdd };

// One event of the dance at T frames into its cycle. Members are bit masks over 0..3.
struct DanceStep {
    int T;
    bool charge;
    double radius;
    int radiusMembers;
    double turn;
    int turnMembers;
    double divisor;
    DanceFans fans;
    double fanSpeed;
};

constexpr int M0 = 1, M1 = 2, M2 = 4, M3 = 8;

constexpr DanceStep DanceSteps[] = {
    {0, true, 0, 0, 0, 0, 0, DanceFans::None, 0},
    {40, false, 127, M1 | M2 | M3, 0, 0, 0, DanceFans::ThreeByEven, 0},
    {120, false, 190, M2, 0, 0, 0, DanceFans::None, 0},
    {180, false, 0, 0, -3.6651914291881003, M0, 590, DanceFans::None, 0},
    {220, false, 0, 0, 2 * Pi / 3, M1 | M3, 540, DanceFans::None, 0},
    {260, false, 0, 0, -HalfPi, M2, 480, DanceFans::None, 0},
    {550, false, 0, 0, 0, 0, 0, DanceFans::One, 0.29},
    {650, false, 127, M2, 0, 0, 0, DanceFans::None, 0},
    {720, false, 65, M1 | M2 | M3, 0, 0, 0, DanceFans::One, 0.38},
    {900, true, 0, 0, 0, 0, 0, DanceFans::None, 0},
    {940, false, 127, M0 | M1 | M2, 0, 0, 0, DanceFans::ThreeByOdd, 0},
    {1020, false, 190, M1, 0, 0, 0, DanceFans::None, 0},
    {1080, false, 0, 0, 4.1887902047864, M3, 590, DanceFans::None, 0},
    {1120, false, 0, 0, -2.6179938779915, M0 | M2, 540, DanceFans::None, 0},
    {1160, false, 0, 0, Pi / 3, M1, 480, DanceFans::None, 0},
    {1450, false, 0, 0, 0, 0, 0, DanceFans::One, 0.29},
    {1550, false, 127, M1, 0, 0, 0, DanceFans::None, 0},
    {1620, false, 65, M0 | M1 | M2, 0, 0, 0, DanceFans::One, 0.38},
};

// One bullet from the boss along zone z's angle at the speed, in the zone's colour.
void DanceShot(const Enemy& boss, int z, double speed) {
    const Zone& zone = Zones[z];
    SpawnBulletFan(10, 0, static_cast<int>(zone.Red * 254), static_cast<int>(zone.Green * 254),
                   static_cast<int>(zone.Blue * 254), 0, 255, boss.X, boss.Y, 1, 0, speed,
                   zone.RealArg[0], 1, 0, 1, SoundBullet);
}

void DanceVolley(const Enemy* boss, DanceFans fans, double speed) {
    if (!boss || fans == DanceFans::None) return;
    for (int z = 0; z < DanceZoneCount; ++z) {
        if (fans == DanceFans::One) {
            DanceShot(*boss, z, speed);
            continue;
        }
        int parity = fans == DanceFans::ThreeByEven ? 0 : 1;
        if (z % 2 == parity) DanceShot(*boss, z, 0.24);
        DanceShot(*boss, z, 0.46);
        DanceShot(*boss, z, 0.68);
    }
}

void RunDanceStep(Enemy* boss, const DanceStep& s) {
    if (s.charge) ChargeExtra(boss, 12, 255, 255, 255, 192, 224, true);
    for (int g = 0; g < DanceGroups; ++g) {
        for (int m = 0; m < 4; ++m) {
            Zone& z = Zones[4 * g + m];
            if (s.radiusMembers & (1 << m)) {
                z.RealArg[3] = s.radius;
                z.RealArg[5] = 100;
            }
            if (s.turnMembers & (1 << m)) {
                z.RealArg[2] += s.turn;
                z.RealArg[4] = s.divisor;
            }
        }
    }
    if (s.radiusMembers != 0 || s.turnMembers != 0) RequestSound(SoundBubble);
    DanceVolley(boss, s.fans, s.fanSpeed);
}

}  // namespace

// ---- the interludes ------------------------------------------------------------------------

void RunExtraFirstZoneInterlude(Enemy* boss) {
    int t = StageFrame;
    const FirstZone& f = FirstZones[Character()];
    if (t == 1) {
        MoveExtraBoss(boss, f.bossX, f.bossY, 30, 30);
        BossState.BossDamageMode = 2;
    }
    if (t == 60) {
        LayZone(0, f.pattern, f.x, f.y, 800, 32, f.red, f.green, f.blue);
        RequestSound(SoundBubble);
        CastExtra(boss);
        if (Character() == 2) PatternArgReal[1] = 0;
    }
    if (ClosedAroundThePlayer(Zones[0])) {
        AdvanceBossPhase();
        HoldZones(0, 0);
    }
}

void RunExtraSecondZoneInterlude(Enemy* boss) {
    int t = StageFrame;
    int character = Character();
    if (t == 1) {
        MoveExtraBoss(boss, 192, character == 0 ? 76 : 224, 30, 30);
        BossState.BossDamageMode = 2;
    }
    if (character == 1) {
        RunRingOfZones(t);
        return;
    }
    if (character == 2) {
        RunDanceZones(t);
        return;
    }
    if (t == 60) {
        LayOrbitingZone(1, 0.4 * Pi, OuterOrbit, 0.0062, 800);
        RequestSound(SoundBubble);
        CastExtra(boss);
    }
    // Zone 1 stays opening: it keeps its place at 0.4 pi into the card.
    if (ClosedAroundThePlayer(Zones[1])) AdvanceBossPhase();
}

// ---- the cards of phase 9 ------------------------------------------------------------------

void RunExtraSphereCard(Enemy* boss, const ExtraCard& card) {
    int t = StageFrame;
    if (t == card.BeginFrame) BeginExtraCard(boss, card);
    if (t == 60 && boss) ChargeExtra(boss, 12, 200, 0, 200, boss->X, boss->Y, true);
    if (t == 100) {
        Zones[0].TargetRadius = 180;
        RequestSound(SoundBubble);
        for (int k = 0; k < 3; ++k) PatternArgReal[k] = RandReal(6283) * 0.001;
        PatternArgReal[3] = Pi;
        PatternArgReal[5] = 0;
        PatternArgReal[6] = 8;
        PatternArgReal[7] = 0;
        PatternArgReal[10] = 0.0038;
        PatternArgReal[11] = 0.0048;
        PatternArgReal[12] = 0.0058;
    }
    if (t == 160) MoveExtraBoss(boss, 192, 224, 20, 20);
    if (t == 220) {
        Zones[0].Pattern = 147;
        Zones[0].RealArg[0] = 0;
        BuildSphere();
    }
    if (t == 260 && boss) boss->RealArg[1] = 50;
    if (t >= 220) TurnSphere();
}

void RunExtraEmitterCard(Enemy* boss, const ExtraCard& card) {
    int t = StageFrame;
    if (t == card.BeginFrame) BeginExtraCard(boss, card);
    if (t == 60 && boss) ChargeExtra(boss, 12, 255, 255, 255, boss->X, boss->Y, true);
    if (t == 100) {
        Zones[0].TargetRadius = 120;
        RequestSound(SoundBubble);
    }
    if (t == 160) {
        MoveExtraBoss(boss, 192, 224, 20, 20);
        if (boss) ChargeExtra(boss, 12, 255, 0, 0, boss->X, boss->Y, false);
        PatternArgReal[0] = RandReal(6283) * 0.001;
        PatternArgReal[1] = 0.001;
        PatternArgReal[2] = 200;
        PatternArgReal[3] = 0;
        PatternArgInt[NextEmitterArg] = -1;
        PatternArgInt[EmitterCountdownArg] = 60;
    }
    if (t == 200) {
        PlaceEmitters();
        if (boss) boss->RealArg[1] = 60;
    }
    if (t >= 211) CycleEmitters(t);
}

void RunExtraFamiliarCard(Enemy* boss, const ExtraCard& card) {
    int t = StageFrame;
    if (t == card.BeginFrame) BeginExtraCard(boss, card);
    if (t == 60 && boss) ChargeExtra(boss, 12, 255, 255, 255, boss->X, boss->Y, true);
    if (t == 100) {
        Zones[0].TargetRadius = 160;
        RequestSound(SoundBubble);
        PatternArgInt[FamiliarCountdownArg] = 50;
        PatternArgReal[0] = 0.00001;
    }
    if (t >= 150 && PatternArgInt[FamiliarCountdownArg] >= 1) {
        int left = --PatternArgInt[FamiliarCountdownArg];
        if (left == 40) {
            SpawnEffect(15, static_cast<int>(ColorFromRgb(255, 0, 255)), Zones[0].X, Zones[0].Y);
        }
        if (left == 0) SummonFamiliar(boss);
    }
    // While the familiar lives the zone closes in, down to 20.
    if (t >= 200 && PatternArgInt[FamiliarCountdownArg] == 0 && Zones[0].TargetRadius > 20) {
        Zones[0].TargetRadius -= 0.03;
    }
}

// ---- the cards of phase 14 -----------------------------------------------------------------

void RunExtraOrbitingZonesCard(Enemy* boss, const ExtraCard& card) {
    int t = StageFrame;
    if (t == card.BeginFrame) {
        BeginExtraCard(boss, card);
        PatternArgReal[0] = RandReal(6283) * 0.001;
    }
    if (t == 120) {
        for (int k : {0, 2, 3, 4}) LayOrbitingZone(k, 0.4 * Pi * k, OuterOrbit, 0.0062, 0);
        for (int k = 10; k <= 14; ++k) LayOrbitingZone(k, 0.4 * Pi * k, InnerOrbit, -0.0048, 0);
        RequestSound(SoundBubble);
        CastExtra(boss);
    }
    if (t == 240 && boss) ChargeExtra(boss, 12, 240, 0, 200, boss->X, boss->Y, true);
    if (t == 280) {
        // Both rings start turning together, the outer one way and the inner the other.
        for (int k = 0; k < 5; ++k) {
            HoldZones(k, k);
            HoldZones(k + 10, k + 10);
        }
    }
    if (t == 540 && boss) ChargeExtra(boss, 12, 200, 0, 240, boss->X, boss->Y, true);
    if (t >= 580 && EveryN(t - 580, 20)) {
        for (int k = 0; k < 12; ++k) {
            Bullet* b = BulletAt(SpawnBullet(0, 0, 200, 0, 240, 0, 255, 1, SoundBullet));
            if (!b) continue;
            b->RealArg[0] = k * Pi / 6 + PatternArgReal[0];
            b->RealArg[1] = 40;
            if (boss) {
                b->X = boss->X + 40 * std::cos(b->RealArg[0]);
                b->Y = boss->Y + 40 * std::sin(b->RealArg[0]);
            }
            b->Pattern = 159;
        }
        PatternArgReal[0] -= RandReal(180) * 0.001 + 0.11;
    }
}

void RunExtraStreamCard(Enemy* boss, const ExtraCard& card) {
    int t = StageFrame;
    if (t == card.BeginFrame) {
        BeginExtraCard(boss, card);
        PatternArgInt[1] = 0;
        PatternArgReal[0] = SweepTop;
        PatternArgInt[2] = 0;
        PatternArgReal[1] = 0;
        PatternArgInt[3] = 0;
    }
    if (t == 120) ChargeExtra(boss, 12, 255, 255, 255, 192, 224, true);
    if (t == 500) ChargeExtra(boss, 12, 0, 0, 255, 192, 224, true);
    if (t >= 160 && EveryN(t - 160, 20)) LightNextZone();
    if (t >= 540 && EveryN(t - 540, 10)) StepStream(boss);
    if (t >= 540 && EveryN(t - 540, 20)) PinkSpirals(boss);
}

void RunExtraZoneDanceCard(Enemy* boss, const ExtraCard& card) {
    int t = StageFrame;
    if (t == card.BeginFrame) BeginExtraCard(boss, card);
    if (t < DanceStart) return;
    int T = t % DanceCycle - DanceStart;
    if (T < 0) T += DanceCycle;
    for (const DanceStep& s : DanceSteps) {
        if (s.T == T) RunDanceStep(boss, s);
    }
}
