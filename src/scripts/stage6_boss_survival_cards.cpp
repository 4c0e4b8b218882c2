// The Extra boss's first survival cards (phase 16), one for each character. She withdraws
// from the field and the attack is carried by the bullets the script places: portals and
// falling curtains (card 143), six rotating rings with gates (card 144), line curtains and
// two swinging streams (card 145).
//
// Shared slots:
// - card 143: PatternArgInt[0] the ring colour toggle; PatternArgReal[0], [1] the portal point
//   (where the boss circle is drawn), [2] its easing divisor, [10], [11] the x of the two
//   falling curtains.
// - card 144: bullet 0 the ring controller, bullet 1 its gate store, slots 100 and up the
//   ring bullets; PatternArgInt[0] the last ring-bullet slot; PatternArgReal[0], [1] the ring
//   centre, [10], [11] the inner and outer ends of the opening rays.
// - card 145: slots 2000..2005 the curtain controllers; PatternArgInt[0] the tremble side,
//   then the guide lines' length; [1] the tremble countdown's length, then the pass counter,
//   then the gap switch; [2] the tremble countdown, then the chain length; [3], [4] two
//   random phases; PatternArgReal[0], [1] the circle's place, [2] the tremble width, then the
//   point written, then the middle column; [3] the tremble growth, then the point's y, then
//   the red stream's phase; [4] the circle's divisor, then the blue stream's phase; [5], [6]
//   the phase steps; [7] the swing; [8], [9] the red and blue columns; [10] the fall.
#include <cmath>
#include <initializer_list>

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

constexpr int ChargeType = 10;

// ---- card 143: portals and falling curtains --------------------------------------------------

constexpr int PortalKind = 29;
constexpr int PortalPattern = 168;
constexpr int FallingPattern = 167;
constexpr int ClosingPattern = 169;

// An invisible portal at (x, y) that swallows the bullets about it (radius r) and, by its
// mode, lets them out again where the portal point then is.
void OpenPortal(int mode, double radius, double x, double y) {
    Bullet* p = BulletAt(SpawnBullet(PortalKind, 3, 255, 255, 255, 0, 255, 1, SoundBullet));
    if (!p) return;
    p->IntArg[0] = 0;
    p->IntArg[1] = mode;
    p->RealArg[0] = radius;
    p->X = x;
    p->Y = y;
    p->Pattern = PortalPattern;
    p->NoCollision = 1;
    p->CancelProof = 1;
}

void OpenPortalAtPoint(int mode, double radius) {
    OpenPortal(mode, radius, PatternArgReal[0], PatternArgReal[1]);
}

// The portal point follows the player's x along y 100, ever more tightly.
void FollowAlongTheTop() {
    EaseToward(&PatternArgReal[0], Player.X, PatternArgReal[2]);
    EaseToward(&PatternArgReal[1], 100, PatternArgReal[2]);
    EaseToward(&PatternArgReal[2], 1, 50);
}

// Orange rain on odd frames; its draws are taken only for a bullet that was placed.
void OrangeRain() {
    if (StageFrame % 2 == 0) return;
    Bullet* b = BulletAt(SpawnBullet(0, 0, 255, 127, 0, 0, 255, 0, SoundBullet));
    if (!b) return;
    b->IntArg[0] = 0;
    b->Vx = RandReal(200) * 0.001 - 0.1;
    b->Vy = RandReal(500) * 0.001 + 2.0;
    b->X = RandReal(4240) * 0.1 - 20;
    b->Y = -8;
    b->Pattern = FallingPattern;
}

void CurtainBullet(int red, int green, int blue, double vy, double x) {
    Bullet* b = BulletAt(SpawnBullet(16, 0, red, green, blue, 0, 255, 0, SoundBullet));
    if (!b) return;
    b->IntArg[0] = 0;
    b->Vx = 0;
    b->Vy = vy;
    b->X = x;
    b->Y = -8;
    b->Pattern = FallingPattern;
    b->Angle = HalfPi;
}

// One bullet closing in on the field centre from distance d, heading a.
void ClosingBullet(int red, int green, int blue, double a, double speed, double d) {
    Bullet* b = BulletAt(SpawnBullet(12, 0, red, green, blue, 0, 255, 0, SoundBullet));
    if (!b) return;
    b->IntArg[0] = 0;
    b->Vx = speed * std::cos(a);
    b->Vy = speed * std::sin(a);
    b->X = 192 + d * std::cos(a + Pi);
    b->Y = 224 + d * std::sin(a + Pi);
    b->Pattern = ClosingPattern;
    b->Angle = a;
}

void ChargeCorners(int red, int green, int blue) {
    ChargeExtra(nullptr, ChargeType, red, green, blue, 0, 0, false);
    ChargeExtra(nullptr, ChargeType, red, green, blue, 0, 448, false);
    ChargeExtra(nullptr, ChargeType, red, green, blue, 384, 0, false);
    ChargeExtra(nullptr, ChargeType, red, green, blue, 384, 448, false);
}

void RunPortalRain(int f) {
    OrangeRain();
    if (f >= 600 && f <= 1600 && (f - 600) % 200 == 0) {
        constexpr double Radii[] = {80, 100, 120, 140, 160, 250};
        OpenPortalAtPoint(1, Radii[(f - 600) / 200]);
    }
    if (f == 1999) {
        EraseBullets(100);
        PatternArgReal[10] = -60;
        PatternArgReal[11] = 444;
    }
    FollowAlongTheTop();
}

void RunCrossingCurtains(int f) {
    if (f == 2000) {
        ChargeExtra(nullptr, ChargeType, 0, 200, 40, 10, 0, false);
        ChargeExtra(nullptr, ChargeType, 230, 0, 0, 374, 0, false);
    }
    if (f % 3 == 0 && f <= 3860) {
        CurtainBullet(0, 200, 40, 1.4, PatternArgReal[10]);
        CurtainBullet(230, 0, 0, 1.9, PatternArgReal[11]);
    }
    PatternArgReal[10] += 1.95;
    if (PatternArgReal[10] > 444) PatternArgReal[10] -= 504;
    PatternArgReal[11] -= 2.37;
    if (PatternArgReal[11] < -60) PatternArgReal[11] += 504;
    if (f % 200 == 100 && f <= 3860) OpenPortalAtPoint(1, 140);
    if (f == 3999) {
        EraseBullets(100);
        PatternArgInt[0] = 0;
    }
    FollowAlongTheTop();
}

void RunClosingRings(int f) {
    if (f < 5500) {
        bool blue = PatternArgInt[0] == 0;
        int red = blue ? 0 : 255, green = blue ? 0 : 255, bl = blue ? 255 : 0;
        if (f % 250 == 90) ChargeCorners(red, green, bl);
        if (f % 250 == 130) {
            double a = RandReal(6283) * 0.001;
            for (int k = 0; k < 80; ++k) {
                ClosingBullet(red, green, bl, a, 1.1, 310);
                a += TwoPi / 80;
            }
            PatternArgInt[0] = 1 - PatternArgInt[0];
        }
    } else {
        if (f == 5720) ChargeCorners(255, 0, 255);
        if (f == 5760) {
            // Four full rings, then six long spokes, all closing in.
            for (int m = 0; m < 80; ++m) {
                int count = m <= 3 ? 110 : 6;
                double a = m <= 3 ? RandReal(6283) * 0.001 : 0;
                double step = m <= 3 ? TwoPi / 110 : Pi / 3;
                for (int k = 0; k < count; ++k) {
                    ClosingBullet(255, 0, 255, a, 1.415, 310 + 10 * m);
                    a += step;
                }
            }
        }
    }
    if (f % 200 == 100) OpenPortalAtPoint(2, 100);
    if (f == 4000) PatternArgReal[2] = 120;
    EaseToward(&PatternArgReal[0], Player.X, PatternArgReal[2]);
    EaseToward(&PatternArgReal[1], Player.Y, PatternArgReal[2]);
    EaseToward(&PatternArgReal[2], 1, 20);
}

// ---- card 144: the rings -----------------------------------------------------------------

constexpr int RingController = 0;
constexpr int GateStore = 1;
constexpr int FirstRingBullet = 100;
constexpr double RingCentreX = 192;
constexpr double RingCentreY = 224;

// A bullet record filled by the script itself, whatever the slot held: the fields every such
// write sets, then its colour and the spawn sound. nullptr for a slot outside the pool.
Bullet* WriteBullet(int slot, int state, int kind, int blendMode, int blendParam, int cancelProof,
                    int noCollision, int red, int green, int blue, int sound) {
    Bullet* b = BulletAt(slot);
    if (!b) return nullptr;
    b->State = state;
    b->Age = 0;
    b->AnimFrame = 0;
    b->GrazeCooldown = 0;
    b->Kind = kind;
    b->BlendMode = blendMode;
    b->BlendParam = blendParam;
    b->CancelProof = cancelProof;
    b->NoCollision = noCollision;
    b->Scale = 1.0;
    SetBulletColor(slot, red, green, blue);
    RequestSound(sound);
    return b;
}

// The next ring-bullet slot: PatternArgInt[0] + 1, counted on; -1 (and the count kept) once
// the pool is used up.
int NextRingSlot() {
    if (PatternArgInt[0] >= BulletPoolSize - 1) return -1;
    PatternArgInt[0] += 1;
    return PatternArgInt[0];
}

// A ring bullet leaving the centre: passing out along gate 0 (a free flyer of kind 1 flies
// to ring IntArg[1] instead), at RealArg[1] hundredths of a degree a frame once on a ring.
Bullet* AddRingBullet(int state, int kind, int blendMode, int red, int green, int blue,
                      int targetRing, int passing, double speed) {
    Bullet* b = WriteBullet(NextRingSlot(), state, kind, blendMode, 255, 1, 0, red, green, blue,
                            SoundBullet);
    if (!b) return nullptr;
    b->IntArg[0] = -1;
    b->IntArg[1] = targetRing;
    b->IntArg[2] = passing;
    b->IntArg[3] = 1;
    b->IntArg[4] = 0;
    b->RealArg[1] = speed;
    b->X = RingCentreX;
    b->Y = RingCentreY;
    b->Pattern = 25;
    return b;
}

void DrawOpeningRays() {
    for (int k = 0; k <= 10; ++k) {
        double a = k * TwoPi / 11 - HalfPi;
        DrawLineShape(static_cast<int>(std::cos(a) * PatternArgReal[10]) + 224,
                      static_cast<int>(std::sin(a) * PatternArgReal[10]) + 166,
                      static_cast<int>(std::cos(a) * PatternArgReal[11]) + 224,
                      static_cast<int>(std::sin(a) * PatternArgReal[11]) + 166, 65535, 1);
    }
}

// The ring band the player is in: 0 within 80 of the centre, then one a 40 pixels, 5 beyond
// 240.
int PlayerRingBand() {
    double dx = Player.X - RingCentreX;
    double dy = Player.Y - RingCentreY;
    double d = std::sqrt(dx * dx + dy * dy);
    constexpr double Bounds[] = {80, 120, 160, 200, 240};
    for (int r = 0; r < 5; ++r) {
        if (d <= Bounds[r]) return r;
    }
    return 5;
}

void HighlightRing(int band, bool othersShown) {
    Bullet& rings = Bullets[RingController];
    for (int k = 0; k < 6; ++k) {
        if (k == band) {
            rings.IntArg[k] = 2;
        } else if (othersShown) {
            rings.IntArg[k] = 1;
        }
    }
}

void RunRingHunt(int f) {
    int t = f % 200;
    int band = PlayerRingBand();
    if (t <= 39) {
        if (t == 0) ChargeExtra(nullptr, ChargeType, 255, 0, 255, RingCentreX, RingCentreY, false);
        HighlightRing(band, true);
    } else if (t == 40) {
        HighlightRing(band, false);
        double w = PatternArgInt[0] % 2 != 0 ? 80 : -80;
        double a = std::atan2(Player.Y - RingCentreY, Player.X - RingCentreX);
        const double offsets[3] = {0, TwoPi / 3, 2 * TwoPi / 3};
        for (double offset : offsets) {
            double angle = a + offset;
            Bullet* b = AddRingBullet(2, 1, 0, 127, 0, 127, band, 0, w);
            if (!b) continue;
            b->RealArg[0] = RadToDeg(angle);
            b->Vx = 2 * std::cos(angle);
            b->Vy = 2 * std::sin(angle);
        }
    }
}

// ---- card 145: line curtains and two swinging streams -----------------------------------------

constexpr int FirstController = 2000;
constexpr int ControllerCount = 6;

struct ControllerSetUp {
    int red, green, blue;
    int partner1, partner2;  // IntArg[3], IntArg[4] (the leader controllers)
};
constexpr ControllerSetUp Controllers[ControllerCount] = {
    {255, 0, 0, 0, 0},     {0, 255, 0, 0, 0},       {0, 0, 255, 0, 0},
    {0, 255, 255, 200, 400}, {255, 0, 255, 400, 0}, {255, 255, 0, 0, 200},
};

Bullet& Controller(int k) { return Bullets[FirstController + k]; }

void InstallControllers() {
    for (int k = 0; k < ControllerCount; ++k) {
        const ControllerSetUp& s = Controllers[k];
        Bullet* c = WriteBullet(FirstController + k, 1, 0, 1, 0, 1, 1, s.red, s.green, s.blue,
                                SoundExtraBullet);
        if (k >= 3) {
            c->IntArg[3] = s.partner1;
            c->IntArg[4] = s.partner2;
        }
        c->IntArg[0] = 0;
        c->IntArg[1] = k * 200;
        c->Pattern = 171;
    }
}

// A controller starts a pass from (x, y): the point also kept in PatternArgReal[2], [3].
Bullet& StartPass(int k, int mode, double x, double y, int lineAt) {
    PatternArgReal[2] = x;
    PatternArgReal[3] = y;
    Bullet& c = Controller(k);
    c.IntArg[0] = mode;
    c.IntArg[5] = PatternArgInt[2];
    c.IntArg[9] = lineAt;
    c.IntArg[8] = 0;
    c.X = x;
    c.Y = y;
    c.Age = 0;
    return c;
}

// The six timed passes of the first part: two waiting chains falling from the top and a
// leader chain between them.
void RunFirstPasses(int f) {
    if (f < 360 || f > 3200 || f % 480 != 360) return;
    int c = PatternArgInt[1];
    if (!InRange(c, 6)) return;
    constexpr double RedX[6] = {30, 30, 80, 192, 182, 304};
    constexpr double BlueX[6] = {354, 369, 304, 192, 202, 80};
    PatternArgInt[2] = c == 5 ? 67 : 100;
    Bullet& red = StartPass(0, 1, RedX[c], -16, static_cast<int>(RedX[c]));
    red.IntArg[2] = -1;
    red.IntArg[3] = c;
    if (c <= 1) red.RealArg[0] = 0;
    Bullet& blue = StartPass(2, 1, BlueX[c], -16, static_cast<int>(BlueX[c]));
    blue.IntArg[2] = 1;
    blue.IntArg[3] = -c;
    if (c <= 1) blue.RealArg[0] = 0;
    StartPass(4, 2, 192, -16, 192);
    PatternArgInt[1] += 1;
}

// The single passes of the second part, one frame each.
void RunSinglePasses(int f) {
    struct Pass {
        int frame, controller, mode;
        double x, y;
        int sign;  // +1 from the left: IntArg[3] (mode 3) or IntArg[6] (mode 4) = c and a
                   // waiting chain's direction -1; -1 from the right: -c and +1
    };
    constexpr Pass Passes[] = {
        {3300, 0, 3, -16, 100, 1},  {3500, 1, 3, 400, 348, -1}, {3600, 5, 4, 400, 224, -1},
        {3700, 2, 3, -16, 100, 1},  {3800, 3, 4, -16, 224, 1},  {3900, 0, 3, 400, 348, -1},
        {4000, 4, 4, 400, 224, -1}, {4100, 1, 3, -16, 100, 1},  {4200, 5, 4, -16, 224, 1},
        {4300, 2, 3, 400, 348, -1}, {4400, 3, 4, 400, 224, -1},
    };
    for (const Pass& p : Passes) {
        if (f != p.frame) continue;
        int c = PatternArgInt[1];
        PatternArgInt[2] = 83;
        Bullet& g = StartPass(p.controller, p.mode, p.x, p.y, static_cast<int>(p.y));
        if (p.mode == 3) {
            g.IntArg[2] = -p.sign;
            g.IntArg[3] = p.sign * c;
        } else {
            g.IntArg[6] = p.sign * c;
            g.IntArg[7] = RandInt(7);
        }
        if (f == 3700 || f == 3900) g.RealArg[1] = RandReal(6283) * 0.001;
        if (f == 4100) {
            g.IntArg[6] = RandInt(1);
            g.RealArg[0] = RandInt(6) * 5 - 15;
            g.RealArg[1] = 0;
        }
        if (f == 4300) g.RealArg[0] = 40;
        if (p.mode == 4 && p.sign < 0) PatternArgInt[1] += 1;
    }
}

// The blue waiting bullets are swept away from the right edge to the left.
void SweepBlueCurtain(int f) {
    for (int i = 0; i < BulletPoolSize; ++i) {
        const Bullet& b = Bullets[i];
        if (b.State == 1 && b.Kind == 21 && b.Blue == 255 && b.X + 20 >= 2 * (4800 - f)) {
            EraseBullet(i, 100);
        }
    }
}

void StartStreams() {
    EraseBullets(100);
    RandReal(6283);
    RandReal(6283);
    PatternArgInt[0] = 0;
    PatternArgInt[1] = 0;
    PatternArgReal[8] = 64;
    PatternArgReal[9] = 320;
    PatternArgReal[2] = 192;
    PatternArgReal[3] = RandReal(6283) * 0.001;
    PatternArgReal[4] = PatternArgReal[3];
    PatternArgReal[5] = 0.0165;
    PatternArgReal[6] = 0.0244;
    PatternArgReal[7] = 80;
    PatternArgReal[10] = 1.9;
}

// A falling stream bullet (192) at the top; -1 when none was placed.
int StreamBullet(int red, int blue) {
    int slot = SpawnBullet(0, 0, red, 0, blue, 0, 255, 0, SoundBullet);
    if (Bullet* b = BulletAt(slot)) {
        b->IntArg[0] = 0;
        b->Y = -20;
        b->Pattern = 192;
        b->CancelProof = 1;
    }
    return slot;
}

void RunStreams(int f) {
    int t = f % 180;
    if (t >= 140) {
        PatternArgInt[1] = 1;
        if (t == 140) RequestSound(SoundSwitch);
    } else {
        PatternArgInt[1] = 0;
        if (t == 100) ChargeExtra(nullptr, ChargeType, 255, 0, 255, PatternArgReal[2], 0, false);
        if (t == 0) RequestSound(SoundSwitch);
    }
    int length = PatternArgInt[0] + 16;
    DrawLineShape(static_cast<int>(32 + PatternArgReal[8]), 16, static_cast<int>(32 + PatternArgReal[8]),
                  length, ColorFromRgb(255, 0, 0), 1);
    DrawLineShape(static_cast<int>(32 + PatternArgReal[9]), 16, static_cast<int>(32 + PatternArgReal[9]),
                  length, ColorFromRgb(0, 0, 255), 1);
    DrawLineShape(static_cast<int>(32 + PatternArgReal[2]), 16, static_cast<int>(32 + PatternArgReal[2]),
                  length, ColorFromRgb(255, 0, 255), 1);
    if (PatternArgInt[0] < 448) PatternArgInt[0] += 8;

    if (f % 2 == 0) {
        int a = StreamBullet(255, 0);
        int b = StreamBullet(0, 255);
        // The magenta bullet keeps the pair as returned; a pair bullet that was not placed
        // counts as gone, and the magenta one then stays parked.
        if (Bullet* c = BulletAt(SpawnBullet(9, 0, 255, 0, 255, 2, 255, 0, SoundBullet))) {
            c->X = -999999;
            c->Y = -20;
            c->Pattern = 193;
            c->CancelProof = 1;
            c->IntArg[0] = a;
            c->IntArg[1] = b;
        }
        if (Bullet* red = BulletAt(a)) red->X = PatternArgReal[8] + PatternArgReal[7] * std::sin(PatternArgReal[3]);
        if (Bullet* blue = BulletAt(b)) blue->X = PatternArgReal[9] + PatternArgReal[7] * std::sin(PatternArgReal[4]);
    }

    PatternArgReal[8] += 0.02;
    PatternArgReal[9] -= 0.02;
    PatternArgReal[3] += PatternArgReal[5];
    PatternArgReal[4] += PatternArgReal[6];
    PatternArgReal[5] += 0.000005;
    PatternArgReal[7] += 0.005;
    PatternArgReal[10] += 0.0011;
    if (f >= 5200) PatternArgReal[5] += 0.000034;
    if (f >= 5500) PatternArgReal[6] += 0.000035;
}

}  // namespace

void HideExtraBoss(Enemy* boss) {
    if (!boss) return;
    boss->Pattern = 0;
    boss->X = 90000;
    boss->Y = 90000;
}

void RunExtraPortalCard(Enemy* boss, const ExtraCard& card) {
    int f = StageFrame;
    if (f == 1) MoveExtraBoss(boss, 192, 150, 20, 20);
    if (f == 150) {
        OpenPortal(0, 80, 192, 150);
        CastExtra(boss);
    }
    if (f == 210) {
        BossState.BossCircleState = 4;
        if (boss) {
            PatternArgReal[0] = boss->X;
            PatternArgReal[1] = boss->Y;
        }
        PatternArgReal[2] = 200;
        HideExtraBoss(boss);
    }
    if (f == card.BeginFrame) BeginExtraCard(boss, card);
    if (f == 380) {
        for (double x : {60.0, 324.0, 192.0}) ChargeExtra(nullptr, ChargeType, 255, 127, 0, x, 0, false);
    }
    if (f >= 420 && f <= 1999) RunPortalRain(f);
    if (f >= 2000 && f <= 3999) RunCrossingCurtains(f);
    if (f >= 4000) RunClosingRings(f);
}

void RunExtraRingCard(Enemy* boss, const ExtraCard& card) {
    int f = StageFrame;
    if (f >= 60 && f <= 339) {
        if (f <= 109) PatternArgReal[11] += 7;
        if (f >= 290) PatternArgReal[10] += 7;
        DrawOpeningRays();
    }
    if (f == 1) {
        MoveExtraBoss(boss, 192, 150, 20, 20);
        PatternArgReal[10] = 0;
        PatternArgReal[11] = 0;
    }
    if (f == card.BeginFrame) BeginExtraCard(boss, card);
    if (f == 200) ChargeExtra(boss, ChargeType, 0, 255, 255, 192, 150, true);
    if (f == 240) {
        constexpr double Speeds[] = {4.8, 4.6, 4.3, 3.9, 3.4, 2.8};
        for (int kind : {2, 1}) {
            for (double speed : Speeds) {
                SpawnBulletFan(kind, 0, 0, 255, 255, 2, 255, 192, 150, 11, TwoPi / 11, speed, -HalfPi,
                               1, 0, 1, SoundBullet);
            }
        }
    }
    if (f == 245) HideExtraBoss(boss);
    if (f >= 280 && f <= 349) EaseToward(&PatternArgReal[1], 224, 20);
    if (f == 350) {
        PatternArgReal[0] = RingCentreX;
        PatternArgReal[1] = RingCentreY;
        ChargeExtra(boss, ChargeType, 0, 255, 255, RingCentreX, RingCentreY, true);
    }
    if (f == 390) {
        Bullet* rings = WriteBullet(RingController, 2, 30, 2, 255, 1, 0, 0, 127, 127, SoundBullet);
        for (int k = 0; k < 6; ++k) {
            rings->IntArg[k] = 0;
            Bullets[GateStore].IntArg[k] = 0;
        }
        rings->X = RingCentreX;
        rings->Y = RingCentreY;
        rings->Pattern = 170;
        PatternArgInt[0] = 0;
    }
    if (f == 410) {
        for (int k = 0; k < 6; ++k) {
            Bullets[RingController].IntArg[k] = 1;
            Bullets[RingController].RealArg[k] = 0;
        }
    }
    if (f == 720) {
        for (int k = 0; k < 6; ++k) {
            Bullets[GateStore].IntArg[k] = 1;
            Bullets[GateStore].RealArg[k] = 270;
        }
    }
    if (f == 760) {
        ChargeExtra(nullptr, ChargeType, 64, 255, 0, RingCentreX, RingCentreY, false);
        PatternArgInt[0] = 99;
    }
    if (f >= 800 && f <= 1150 && f % 50 == 0) {
        constexpr double Speeds[] = {60, -60, 53, -53, 49, -42, 42, -35};
        AddRingBullet(1, 2, 2, 32, 200, 0, 0, 1, Speeds[(f - 800) / 50]);
    }
    if (f == 1600) ChargeExtra(nullptr, ChargeType, 255, 0, 0, RingCentreX, RingCentreY, false);
    if (f >= 1640 && f <= 1899 && f % 6 == 0) AddRingBullet(2, 3, 0, 255, 0, 0, 0, 1, -100);
    if (f == 2100) ChargeExtra(nullptr, ChargeType, 0, 0, 255, RingCentreX, RingCentreY, false);
    if (f >= 2140 && f <= 2399 && f % 6 == 0) AddRingBullet(2, 3, 0, 0, 0, 255, 0, 1, 120);
    if (f >= 3000) RunRingHunt(f);
}

void RunExtraCurtainCard(Enemy* boss, const ExtraCard& card) {
    int f = StageFrame;
    if (f == 1) MoveExtraBoss(boss, 192, 150, 20, 20);
    if (f == 60) {
        BossState.BossCircleState = 4;
        PatternArgReal[0] = 192;
        PatternArgReal[1] = 150;
        PatternArgReal[2] = 1;
        PatternArgReal[3] = 1;
        PatternArgReal[4] = 400;
        PatternArgInt[0] = 1;
        PatternArgInt[1] = 20;
        PatternArgInt[2] = 20;
    }
    if (f >= 61 && f <= 299) {
        // She trembles ever wider and faster while the circle rises off the top.
        if (boss) boss->X = 192 + PatternArgInt[0] * PatternArgReal[2];
        PatternArgInt[2] -= 1;
        if (PatternArgInt[2] == 0) {
            PatternArgReal[2] += PatternArgReal[3];
            PatternArgReal[3] += 0.15;
            PatternArgInt[0] = -PatternArgInt[0];
            if (PatternArgInt[1] >= 2) {
                PatternArgInt[1] -= 1;
                PatternArgInt[2] = PatternArgInt[1];
            } else {
                PatternArgInt[2] = 1;
            }
        }
        CastExtra(boss);
        EaseToward(&PatternArgReal[0], 192, PatternArgReal[4]);
        EaseToward(&PatternArgReal[1], -250, PatternArgReal[4]);
        EaseToward(&PatternArgReal[4], 160, 50);
    }
    if (f == 300) HideExtraBoss(boss);
    if (f == card.BeginFrame) {
        BeginExtraCard(boss, card);
        PatternArgInt[0] = -1;
        PatternArgInt[1] = 0;
        PatternArgInt[3] = static_cast<int>(RandReal(6283) * 0.001);
        PatternArgInt[4] = static_cast<int>(RandReal(6283) * 0.001);
        InstallControllers();
    }
    RunFirstPasses(f);
    if (f >= 3201 && f <= 4400) RunSinglePasses(f);
    if (f >= 4588 && f <= 4800) SweepBlueCurtain(f);
    if (f == 4800) StartStreams();
    if (f == 4860) {
        ChargeExtra(nullptr, ChargeType, 255, 0, 0, PatternArgReal[8], 0, false);
        ChargeExtra(nullptr, ChargeType, 0, 0, 255, PatternArgReal[9], 0, false);
    }
    if (f >= 4900) RunStreams(f);
}
