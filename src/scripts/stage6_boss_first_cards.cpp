// The Extra boss's first three card phases, one card for each character:
// - phase 2: two colour points running round the field (card 125), a rigid hexagon of
//   bullets (card 126), bursts about a point that follows the player and its mirror (card 127);
// - phase 4: ticking rings from the corners (card 128), a circle closing in on the player
//   (card 129), rows that climb (card 130);
// - phase 6: a cage left to its emitter (card 131), a turning ellipse with its runners
//   (card 132), falling mines and spiral bursts (card 133).
//
// Shared slots:
// - card 125: PatternArgInt[0] the cycle frame, [1] the colour index 0..3, [2..4] its red,
//   green and blue; PatternArgReal[0], [1] the angles of the two emission points.
// - card 126: PatternArgInt[0..5] the corner bullets' slots (-1 for a corner not placed),
//   [6] the cycle frame; PatternArgReal[0], [1] the hexagon centre, [2] its angle, [3] its
//   spin, [4] its radius, [5], [6] the centre's target.
// - card 127: PatternArgInt[0], [1] the start and end ages of the bullets' speed ramp;
//   PatternArgReal[0], [1] the emission centre, [2], [3] its lead point.
// - card 128: PatternArgInt[0] the cycle frame, [1] the ring direction; PatternArgReal[0],
//   [1] the ring centre.
// - card 129: PatternArgReal[0] the angle about the player.
// - card 130: PatternArgInt[0] the cycle frame; PatternArgReal[1] the row base y, [2] the row
//   offset, [3] the wave phase, [4] the row x offset.
// - card 131: PatternArgReal[0] the cage's pull (read by its emitter).
// - card 132: PatternArgInt[0] the cycle frame, [1] the next runner's spin sign;
//   PatternArgReal[0], [1] the ellipse's half-axes, [2] its angle, [3], [4] its centre.
// - card 133: PatternArgInt[2] the cycle frame, [3] the turn sign; PatternArgReal[0], [1] the
//   burst angles.
#include <cmath>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "platform/kit.h"
#include "scripts/script_helpers.h"
#include "scripts/stage6_boss.h"

namespace {

// A new target point for the boss, her easing divisors kept.
void TargetPoint(Enemy* boss, double x, double y) {
    if (!boss) return;
    boss->RealArg[0] = x;
    boss->RealArg[1] = y;
}

// A charge at the boss, when there is one.
void ChargeAtBoss(Enemy* boss, int type, int red, int green, int blue, bool cast) {
    if (boss) ChargeExtra(boss, type, red, green, blue, boss->X, boss->Y, cast);
}

// The common opening: the move at frame 1 and the card at its frame.
void OpenCard(Enemy* boss, const ExtraCard& card, double x, double y) {
    if (StageFrame == 1) MoveExtraBoss(boss, x, y, 30, 30);
    if (StageFrame == card.BeginFrame) BeginExtraCard(boss, card);
}

// ---- card 125: two colour points running round the field -------------------------------

constexpr double TwoDegrees = 0.0349065850398867;

struct Rgb {
    int red, green, blue;
};
// The colours by index; each cycle takes the next, so the first (after index 3) is blue.
constexpr Rgb PointColours[4] = {{0, 0, 255}, {255, 0, 0}, {255, 255, 0}, {0, 255, 0}};

Rgb PointColour() { return {PatternArgInt[2], PatternArgInt[3], PatternArgInt[4]}; }
Rgb Inverse(Rgb c) { return {255 - c.red, 255 - c.green, 255 - c.blue}; }

void NextPointColour(Enemy* boss) {
    int next = InRange(PatternArgInt[1], 4) ? (PatternArgInt[1] + 1) % 4 : 0;
    const Rgb& c = PointColours[next];
    PatternArgInt[1] = next;
    PatternArgInt[2] = c.red;
    PatternArgInt[3] = c.green;
    PatternArgInt[4] = c.blue;
    ChargeAtBoss(boss, 12, c.red, c.green, c.blue, false);
    PatternArgReal[0] = RandReal(1200) * 0.001 - 2.1707963267949;
    PatternArgReal[1] = PatternArgReal[0];
    TargetPoint(boss, 192 + 150 * std::cos(PatternArgReal[0]), 224 + 150 * std::sin(PatternArgReal[0]));
    CastExtra(boss);
}

// One bullet up to 130 pixels about emission point j, drawn again until it lies on the
// field (such a point always exists, and the game's table always finds one).
void PointBullet(int j) {
    double x, y;
    do {
        double a = RandReal(6283) * 0.001;
        double r = RandReal(1300) * 0.1;
        x = 192 + 220 * std::cos(PatternArgReal[j]) + r * std::cos(a);
        y = 224 + 220 * std::sin(PatternArgReal[j]) + r * std::sin(a);
    } while (x < 0 || x > 384 || y < 0 || y > 448);
    Rgb c = PointColour();
    Bullet* b = BulletAt(SpawnBullet(4, 0, c.red, c.green, c.blue, 0, 255, 1, SoundBullet));
    if (!b) return;
    b->X = x;
    b->Y = y;
    double heading = RandReal(6283) * 0.001;
    b->Vx = std::cos(heading);
    b->Vy = std::sin(heading);
    b->RealArg[0] = 0;
    b->Pattern = 128;
}

void RunColourPoints(Enemy* boss, int t) {
    if (t == 250) {
        NextPointColour(boss);
    } else if (t >= 290 || t <= 50) {
        PointBullet(0);
        PointBullet(1);
        PatternArgReal[0] += TwoDegrees;
        PatternArgReal[1] -= TwoDegrees;
        if (t == 20) {
            Rgb c = Inverse(PointColour());
            ChargeAtBoss(boss, 12, c.red, c.green, c.blue, false);
        }
    } else if (t == 60) {
        Rgb c = Inverse(PointColour());
        Bullet* b = BulletAt(SpawnBullet(18, 0, c.red, c.green, c.blue, 2, 255, 0, SoundBullet));
        if (b && boss) {
            b->X = boss->X;
            b->Y = boss->Y;
        }
        if (b) {
            b->Pattern = 129;
            b->CancelProof = 1;
        }
    }
}

// ---- card 126: the hexagon ----------------------------------------------------------------

constexpr int HexCorners = 6;
constexpr int HexCycleWord = 6;

// The live corner bullet k; nullptr for one not placed or gone.
const Bullet* Corner(int k) { return RememberedBullet(k); }

void LayHexagon(Enemy* boss) {
    for (int k = 0; k < HexCorners; ++k) {
        Bullet* b = BulletAt(SpawnBullet(1, 3, 0, 127, 255, 2, 255, 1, SoundBullet));
        RememberBullet(k, b);
        if (!b) continue;
        b->IntArg[0] = k;
        b->RealArg[0] = k * Pi / 3;
        b->RealArg[1] = PatternArgReal[4];
        b->X = PatternArgReal[0] + b->RealArg[1] * std::cos(PatternArgReal[2] + b->RealArg[0]);
        b->Y = PatternArgReal[1] + b->RealArg[1] * std::sin(PatternArgReal[2] + b->RealArg[0]);
        b->Pattern = 130;
        b->CancelProof = 1;
    }
    // The edges' beads, four on each edge; an edge with a corner missing gets none.
    for (int e = 0; e < HexCorners; ++e) {
        int next = e == HexCorners - 1 ? 0 : e + 1;
        for (int m = 1; m <= 4; ++m) {
            const Bullet* a = Corner(e);
            const Bullet* c = Corner(next);
            if (!a || !c) continue;
            Bullet* b = BulletAt(SpawnBullet(9, 2, 0, 127, 255, 2, 255, 1, SoundBullet));
            if (!b) continue;
            b->IntArg[0] = e;
            b->IntArg[1] = next;
            b->IntArg[2] = m;
            b->X = a->X + (c->X - a->X) * m / 5;
            b->Y = a->Y + (c->Y - a->Y) * m / 5;
            b->Pattern = 131;
            b->CancelProof = 1;
        }
    }
    if (Bullet* b = BulletAt(SpawnBullet(9, 3, 64, 255, 64, 2, 255, 1, SoundBullet))) {
        b->RealArg[0] = RandReal(6283) * 0.001;
        b->RealArg[1] = 0;
        b->RealArg[2] = 0;
        b->X = PatternArgReal[0];
        b->Y = PatternArgReal[1];
        b->Pattern = 133;
        b->CancelProof = 1;
    }
    ChargeAtBoss(boss, 14, 64, 64, 255, false);
}

// A bouncing bullet from corner k with step (vx, vy) and bounce budget n; none when the
// corner is gone.
void CornerBullet(int k, int group, int red, int green, int blue, double vx, double vy, int n) {
    const Bullet* corner = Corner(k);
    if (!corner) return;
    double x = corner->X, y = corner->Y;
    Bullet* b = BulletAt(SpawnBullet(9, group, red, green, blue, 2, 255, 0, SoundBullet));
    if (!b) return;
    b->X = x;
    b->Y = y;
    b->RealArg[0] = vx;
    b->RealArg[1] = vy;
    b->IntArg[0] = n;
    b->Pattern = 132;
}

void SpinStream(int t) {
    if (t % 40 < 20 && t % 3 == 0) {
        CornerBullet(0, 1, 200, 0, 250, 2 * std::cos(PatternArgReal[2]), 2 * std::sin(PatternArgReal[2]), 4);
    }
}

void RunHexagon(Enemy* boss, int t) {
    double* r = PatternArgReal;
    if (t >= 320 && t <= 559 && t % 4 == 0) {
        int v = (t - 320) / 40;
        double h = v * Pi / 3 + r[2];
        CornerBullet(v, 0, 255, 0, 0, 4 * std::cos(h), 4 * std::sin(h), 9);
    } else if (t >= 620 && t <= 860) {
        if (t == 620) r[3] = 0;
        r[2] += r[3];
        EaseToward(&r[3], 0.05, 40);
        SpinStream(t);
    } else if (t >= 861 && t <= 920) {
        r[2] += r[3];
        EaseToward(&r[3], 0, 30);
        SpinStream(t);
    } else if (t == 100) {
        r[5] = RandReal(1600) * 0.1 + 112;
        r[6] = RandReal(800) * 0.1 + 110;
    } else if (t == 200) {
        double x = RandReal(1200) * 0.1 + 132;
        double y = RandReal(400) * 0.1 + 130;
        TargetPoint(boss, x, y);
    }
}

// ---- card 127: bursts about a following point and its mirror ------------------------------

// One bullet within 60 pixels of the emission centre, or of its mirror through the field
// centre, with its five draws: place angle, heading, distance, shade and the end of its
// speed ramp. About the centre it leans red, about the mirror blue.
void FollowerBullet(bool mirrored) {
    double a = RandReal(6283) * 0.001;
    double b = RandReal(6283) * 0.001;
    double r = RandReal(600) * 0.1;
    int c = RandInt(97);
    PatternArgInt[1] = RandInt(80) + 120;
    double cx = mirrored ? 384 - PatternArgReal[0] : PatternArgReal[0];
    double cy = mirrored ? 448 - PatternArgReal[1] : PatternArgReal[1];
    int red = mirrored ? c + 97 : c + 157;
    int blue = mirrored ? c + 157 : c + 97;
    SpawnBulletFan(0, 0, red, c + 97, blue, 0, 255, cx + r * std::cos(a), cy + r * std::sin(a), 1, 0,
                   2.0, b, 1, 2, 1, SoundBullet);
}

// ---- card 128: ticking rings --------------------------------------------------------------

void TickingRing(int group) {
    double a0 = RandReal(6283) * 0.001;
    for (int i = 0; i < 32; ++i) {
        Bullet* b = BulletAt(SpawnBullet(1, group, 255, 0, 0, 0, 255, 0, SoundBullet));
        if (!b) continue;
        b->Pattern = 134;
        b->X = PatternArgReal[0];
        b->Y = PatternArgReal[1];
        double angle = a0 + i * Pi / 16 * PatternArgInt[1];
        b->Vx = 20 * std::cos(angle);
        b->Vy = 20 * std::sin(angle);
        b->IntArg[0] = 32;
        b->IntArg[1] = i;
    }
}

void TickingSpiral(const Enemy& boss) {
    double base = std::atan2(Player.Y - boss.Y, Player.X - boss.X) - Pi;
    for (int i = 0; i < 48; ++i) {
        Bullet* b = BulletAt(SpawnBullet(2, 1, 255, 0, 255, 2, 255, 0, SoundBullet));
        if (!b) continue;
        b->Pattern = 134;
        b->X = boss.X;
        b->Y = boss.Y;
        double angle = base - i * Pi / 24 * PatternArgInt[1];
        b->Vx = 65 * std::cos(angle);
        b->Vy = 65 * std::sin(angle);
        b->IntArg[0] = 96;
        b->IntArg[1] = 2 * i;
    }
}

void RingCentre(double x, double y) {
    PatternArgReal[0] = x;
    PatternArgReal[1] = y;
    ChargeExtra(nullptr, 10, 255, 0, 0, x, y, false);
}

void RunTickingRings(Enemy* boss, int t) {
    // Each corner point draws its x, then its y.
    switch (t) {
        case 250: {
            double x = RandReal(200) * 0.1 + 40;
            double y = RandReal(200) * 0.1 + 40;
            RingCentre(x, y);
            PatternArgInt[1] = -PatternArgInt[1];
            break;
        }
        case 350: {
            double x = 344 - RandReal(200) * 0.1;
            double y = RandReal(200) * 0.1 + 40;
            RingCentre(x, y);
            break;
        }
        case 450: {
            double x = 344 - RandReal(200) * 0.1;
            double y = 408 - RandReal(200) * 0.1;
            RingCentre(x, y);
            break;
        }
        case 550: {
            double x = RandReal(200) * 0.1 + 40;
            double y = 408 - RandReal(200) * 0.1;
            RingCentre(x, y);
            break;
        }
        case 290:
        case 390: TickingRing(2); break;
        case 490:
        case 590: TickingRing(3); break;
        case 50: ChargeAtBoss(boss, 12, 255, 0, 255, true); break;
        case 90:
            if (boss) TickingSpiral(*boss);
            break;
        case 150: {
            double x = RandReal(260) + 62;
            double y = RandReal(400) * 0.1 + 120;
            TargetPoint(boss, x, y);
            break;
        }
        default: break;
    }
}

// ---- card 129: the closing circle -----------------------------------------------------------

void ClosingCircleBullet(int f) {
    Bullet* b = BulletAt(SpawnBullet(12, 1, 0, 0, 255, 0, 255, 1, SoundBullet));
    if (b) {
        b->Pattern = 135;
        b->Vx = 5 * std::cos(PatternArgReal[0]);
        b->Vy = 5 * std::sin(PatternArgReal[0]);
        b->X = Player.X + 16 * b->Vx;
        b->Y = Player.Y + 16 * b->Vy;
        b->Angle = std::atan2(b->Y - Player.Y, b->X - Player.X);
        b->RealArg[0] = -4 * b->Vx;
        b->RealArg[1] = -4 * b->Vy;
        b->IntArg[0] = 30;
        b->IntArg[1] = 0;
        b->IntArg[2] = f % 8 == 0 ? 1 : 0;
    }
    PatternArgReal[0] += 0.09;
}

// ---- card 130: climbing rows ------------------------------------------------------------------

void NextRow(double chargeX, int red, int green, int blue) {
    double* r = PatternArgReal;
    if (r[1] < 420) r[1] += 125;
    r[2] = RandReal(300) * 0.1;
    r[3] += RandReal(100) * 0.01;
    r[4] = RandReal(80) * 0.1 - 2;
    ChargeExtra(nullptr, 10, red, green, blue, chargeX, r[1] + r[2], false);
}

void RowBullet(int red, int green, int blue, double x) {
    double* r = PatternArgReal;
    Bullet* b = BulletAt(SpawnBullet(1, 0, red, green, blue, 0, 255, 0, SoundBullet));
    if (b) {
        b->Pattern = 134;
        b->X = x;
        b->Y = r[1] + r[2] + 4 * std::sin(r[3]);
        b->Vx = 0;
        b->Vy = 2 * std::sin(r[3]) - 50;
        b->IntArg[0] = 50;
        b->IntArg[1] = 49;
    }
    r[3] += 0.5;
}

void RunClimbingRows(Enemy* boss, int t) {
    double* r = PatternArgReal;
    if (t == 20) {
        NextRow(30, 255, 127, 0);
    } else if (t >= 60 && t <= 79) {
        RowBullet(255, 127, 0, r[4] + (t - 60) * 20);
    } else if (t == 155) {
        NextRow(354, 0, 255, 127);
    } else if (t >= 195 && t <= 214) {
        RowBullet(0, 255, 127, 384 - r[4] - (t - 195) * 20);
    } else if (t == 19) {
        double x = RandReal(100) + 142;
        double y = RandReal(400) * 0.1 + 100;
        TargetPoint(boss, x, y);
    }
}

// ---- card 132: the turning ellipse ----------------------------------------------------------

constexpr double EllipseStep = 0.0015;

void RunTurningEllipse(const Enemy& boss, int f) {
    PatternArgInt[0] = f % 250;
    double a = PatternArgReal[0] = 280;
    double bb = PatternArgReal[1] = 190;
    double turn = PatternArgReal[2] -= 0.0075;
    double cx = PatternArgReal[3] = boss.X + 180 * std::cos(turn);
    double cy = PatternArgReal[4] = boss.Y + 180 * std::sin(turn);
    double cr = std::cos(turn), sr = std::sin(turn);
    KitColor white = ColorFromRgb(255, 255, 255);
    for (int k = 0; k * EllipseStep < TwoPi; ++k) {
        double t = k * EllipseStep;
        double ct = std::cos(t), st = std::sin(t);
        DrawPoint(static_cast<int>(a * ct * cr - bb * st * sr + cx + 32),
                  static_cast<int>(a * ct * sr + bb * st * cr + cy + 16), white);
    }
    if (PatternArgInt[0] != 0) return;
    if (Bullet* b = BulletAt(SpawnBullet(26, 1, 0, 0, 255, 2, 255, 1, SoundBullet))) {
        b->RealArg[0] = Pi;
        b->RealArg[1] = PatternArgInt[1] * 0.06;
        b->X = cx - a * cr;
        b->Y = cy - a * sr;
        b->Pattern = 142;
        b->CancelProof = 1;
    }
    PatternArgInt[1] = -PatternArgInt[1];
}

// ---- card 133: falling mines and spiral bursts -----------------------------------------------

void FallingStreak(int t) {
    Bullet* b = BulletAt(SpawnBullet(18, 1, 255, 255, 0, 0, 255, 1, SoundBullet));
    if (!b) return;
    b->IntArg[0] = 0;
    b->IntArg[1] = (t - 160) / 2 + 40;
    b->RealArg[0] = RandReal(4240) * 0.1 - 20;
    b->RealArg[1] = RandReal(600) * 0.1;
    b->RealArg[2] = RandReal(60) * 0.01 + 1.2707963267949;
    b->X = b->RealArg[0];
    b->Y = b->RealArg[1];
    b->Vx = 4.8 * std::cos(b->RealArg[2]);
    b->Vy = 4.8 * std::sin(b->RealArg[2]);
    b->Angle = b->RealArg[2];
    b->Pattern = 143;
    b->CancelProof = 1;
}

void SpiralBurst(const Enemy& boss, int t) {
    if (t == 500) {
        PatternArgReal[0] = RandReal(6283) * 0.001;
        PatternArgReal[1] = RandReal(6283) * 0.001;
    }
    int sign = PatternArgInt[3];
    for (int k = 0; k < 5; ++k) {
        double a = 25 + 30 * k, bb = 15 + 18 * k;
        double th = PatternArgReal[0] + 0.08 * k * sign;
        double p = PatternArgReal[1];
        Bullet* b = BulletAt(SpawnBullet(9, 0, 0, 255, 255, 2, 255, 1, SoundBullet));
        if (!b) continue;
        b->X = boss.X + a * std::cos(p) * std::cos(th) - bb * std::sin(p) * std::sin(th);
        b->Y = boss.Y + a * std::cos(p) * std::sin(th) + bb * std::sin(p) * std::cos(th);
        double dx = b->X - boss.X, dy = b->Y - boss.Y;
        double d = std::sqrt(dx * dx + dy * dy);
        double dir = std::atan2(dy, dx) - 0.9 * sign;
        b->Vx = (1.8 + 0.03 * d) * std::cos(dir);
        b->Vy = (1.8 + 0.03 * d) * std::sin(dir);
        b->Age = t - 550;
        b->IntArg[0] = 0;
        b->IntArg[1] = 60;
        if (k == 0) b->CancelProof = 1;
        b->Pattern = 8 + (b->Vx >= 0 ? 2 : 0) + (b->Vy >= 0 ? 1 : 0);
    }
    PatternArgReal[1] += 0.251327412287184;
}

void RunMinesAndSpirals(Enemy* boss, int t) {
    if (t == 210) {
        ChargeAtBoss(boss, 12, 255, 255, 0, false);
        PatternArgInt[3] = -PatternArgInt[3];
        CastExtra(boss);
    } else if (t >= 250 && t <= 400 && t % 10 == 0) {
        FallingStreak(t);
    } else if (t == 460) {
        ChargeAtBoss(boss, 12, 0, 255, 255, true);
    } else if (t >= 500 && t <= 548 && t % 2 == 0) {
        if (boss) SpiralBurst(*boss, t);
    } else if (t == 160) {
        double x = RandReal(260) + 62;
        double y = RandReal(400) * 0.1 + 90;
        TargetPoint(boss, x, y);
    }
}

}  // namespace

// ---- phase 2 ----------------------------------------------------------------------------------

void RunExtraColourPointsCard(Enemy* boss, const ExtraCard& card) {
    int f = StageFrame;
    OpenCard(boss, card, 192, 90);
    if (f == card.BeginFrame) PatternArgInt[1] = 3;
    if (f < 250) return;
    PatternArgInt[0] = f % 420;
    RunColourPoints(boss, PatternArgInt[0]);
}

void RunExtraHexagonCard(Enemy* boss, const ExtraCard& card) {
    int f = StageFrame;
    double* r = PatternArgReal;
    OpenCard(boss, card, 192, 150);
    if (f == card.BeginFrame) {
        r[0] = 192;
        r[1] = 150;
        r[2] = RandReal(6283) * 0.001 - HalfPi;
        r[3] = 0;
        RandInt(1);  // drawn, and left unused: the hexagon starts without spin
        r[4] = 80;
        r[5] = r[0];
        r[6] = r[1];
    }
    if (f == 240) ChargeExtra(boss, 10, 0, 127, 255, 192, 150, true);
    if (f == 280) LayHexagon(boss);
    if (f < 320) return;
    EaseToward(&r[0], r[5], 30);
    EaseToward(&r[1], r[6], 30);
    PatternArgInt[HexCycleWord] = f % 940;
    RunHexagon(boss, PatternArgInt[HexCycleWord]);
}

void RunExtraFollowerCard(Enemy* boss, const ExtraCard& card) {
    int f = StageFrame;
    if (f == 1) MoveExtraBoss(boss, 192, 224, 40, 40);
    if (f == card.BeginFrame) BeginExtraCard(boss, card);
    if (f == 250) {
        ChargeExtra(boss, 10, 255, 255, 255, 192, 224, false);
        PatternArgInt[0] = 60;
        PatternArgReal[2] = 192;
        PatternArgReal[3] = 224;
        PatternArgReal[0] = 192;
        PatternArgReal[1] = 224;
        CastExtra(boss);
    }
    if (f < 290) return;
    if (f == 290) ChargeAtBoss(boss, 14, 255, 255, 255, false);
    EaseToward(&PatternArgReal[2], Player.X, 20);
    EaseToward(&PatternArgReal[3], Player.Y, 20);
    EaseToward(&PatternArgReal[0], PatternArgReal[2], 40);
    EaseToward(&PatternArgReal[1], PatternArgReal[3], 40);
    if (f % 4 == 0) FollowerBullet(false);
    if (f % 4 == 2) FollowerBullet(true);
    if (f % 300 == 269) RetargetExtraBoss(boss, 100, 500);
}

// ---- phase 4 ----------------------------------------------------------------------------------

void RunExtraTickingRingsCard(Enemy* boss, const ExtraCard& card) {
    int f = StageFrame;
    OpenCard(boss, card, 192, 120);
    if (f == card.BeginFrame) PatternArgInt[1] = 1;
    if (f < 250) return;
    PatternArgInt[0] = f % 600;
    RunTickingRings(boss, PatternArgInt[0]);
}

void RunExtraClosingCircleCard(Enemy* boss, const ExtraCard& card) {
    int f = StageFrame;
    OpenCard(boss, card, 192, 80);
    if (f == 250) {
        ChargeExtra(boss, 13, 0, 0, 255, Player.X, Player.Y, false);
        PatternArgReal[0] = -2.0943951023932;
        CastExtra(boss);
    }
    if (f < 290) return;
    if (f % 2 == 0) ClosingCircleBullet(f);
    if (f % 200 == 80) {
        double x = RandReal(280) + 52;
        double y = RandReal(300) * 0.1 + 80;
        TargetPoint(boss, x, y);
    }
}

void RunExtraClimbingRowsCard(Enemy* boss, const ExtraCard& card) {
    int f = StageFrame;
    OpenCard(boss, card, 192, 120);
    if (f == 260) {
        PatternArgReal[1] = -75;
        PatternArgReal[2] = RandReal(360) * 0.1;
        PatternArgReal[3] = 0;
        PatternArgReal[4] = RandReal(80) * 0.1 - 2;
        CastExtra(boss);
    }
    if (f < 290) return;
    PatternArgInt[0] = f % 270;
    RunClimbingRows(boss, PatternArgInt[0]);
}

// ---- phase 6 ----------------------------------------------------------------------------------

void RunExtraCageCard(Enemy* boss, const ExtraCard& card) {
    int f = StageFrame;
    OpenCard(boss, card, 344, 80);
    if (f == 210) {
        ChargeAtBoss(boss, 12, 255, 0, 0, false);
        PatternArgReal[0] = 0.02;
        CastExtra(boss);
    }
    if (f == 250) {
        // The emitter does the rest of the card; she stays where she is.
        Bullet* b = BulletAt(SpawnBullet(26, 1, 255, 0, 0, 2, 255, 1, SoundBullet));
        if (b) {
            if (boss) {
                b->X = boss->X;
                b->Y = boss->Y;
            }
            b->Pattern = 140;
            b->CancelProof = 1;
        }
        if (boss) boss->Pattern = 0;
    }
}

void RunExtraTurningEllipseCard(Enemy* boss, const ExtraCard& card) {
    int f = StageFrame;
    OpenCard(boss, card, 192, 80);
    if (f == 210) {
        ChargeAtBoss(boss, 12, 0, 0, 255, false);
        PatternArgInt[1] = RandInt(1) * 2 - 1;
        PatternArgReal[2] = -Pi / 4;
        CastExtra(boss);
    }
    if (f >= 250 && boss) RunTurningEllipse(*boss, f);
}

void RunExtraMinesCard(Enemy* boss, const ExtraCard& card) {
    int f = StageFrame;
    OpenCard(boss, card, 192, 110);
    if (f == card.BeginFrame) PatternArgInt[3] = RandInt(1) * 2 - 1;
    if (f < 210) return;
    PatternArgInt[2] = f % 600;
    RunMinesAndSpirals(boss, PatternArgInt[2]);
}
