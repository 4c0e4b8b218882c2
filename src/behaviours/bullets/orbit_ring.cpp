// The orbit ring controller: six rings about a centre, each joined to the one inside it by a
// turning gate, and the bullets that ride the rings and change ring only through the gates.
//
// The controller runs on bullet 0 and works on fixed places, whatever index it is given:
// - bullet 0: the centre the rings are drawn at (X, Y); IntArg[k] ring k's state (0 hidden,
//   1 shown, 2 highlighted); RealArg[k] ring k's drawn radius, growing to 80 + 40k.
// - bullet 1: IntArg[k] 1 when gate k is shown and turning; RealArg[k] its angle in degrees,
//   kept in [0, 360). Gate k runs from radius 40 + 40k to 80 + 40k.
// - slots 100 .. PatternArgInt[0]: the ring bullets, moved about (PatternArgReal[0], [1]).
//   Kind 1 with IntArg[0] = -1 is a free flyer, caught by ring IntArg[1]; any other is on
//   ring IntArg[0], moving to IntArg[1], IntArg[2] frames into a gate passage (0 riding),
//   IntArg[3] the direction of its last passage, IntArg[4] its cool-down; RealArg[0] its
//   angle in degrees, RealArg[1] its speed in hundredths of a degree a frame.
// The rings and gates are drawn straight onto the screen while the bullets update, at field
// coordinates truncated to int plus (32, 16), without the shake.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_math.h"
#include "core/random.h"
#include "platform/kit.h"

namespace {

constexpr int RingCount = 6;
constexpr int FirstRingBullet = 100;
constexpr int PassageFrames = 30;
constexpr int PassageCoolDown = 30;
constexpr double PassageStep = 1.5;
constexpr double GateReach = 2;  // degrees

// Degrees a frame each gate turns.
constexpr double GateStep[RingCount] = {0.0, -0.5, 0.46, -0.42, 0.38, -0.55};

double RingRadius(int ring) { return 80 + 40 * ring; }

void WrapDegrees(double& a) {
    if (a >= 360) {
        a -= 360;
    } else if (a < 0) {
        a += 360;
    }
}

void DrawRing(int cx, int cy, double r, KitColor colour, bool highlighted) {
    DrawCircleShape(cx, cy, static_cast<int>(r), colour, 0);
    DrawCircleShape(cx, cy, static_cast<int>(r + 1), colour, 0);
    if (highlighted) DrawCircleShape(cx, cy, static_cast<int>(r - 1), colour, 0);
}

void DrawGate(const Bullet& centre, int k, double degrees, KitColor colour) {
    double a = DegToRad(degrees);
    double inner = 40 + 40 * k;
    double outer = RingRadius(k);
    DrawLineShape(static_cast<int>(centre.X + std::cos(a) * inner) + 32,
                  static_cast<int>(centre.Y + std::sin(a) * inner) + 16,
                  static_cast<int>(centre.X + std::cos(a) * outer) + 32,
                  static_cast<int>(centre.Y + std::sin(a) * outer) + 16, colour, 1);
}

void DrawRingsAndTurnGates(Bullet& rings, Bullet& gates) {
    const KitColor magenta = ColorFromRgb(255, 0, 255);
    const KitColor cyan = ColorFromRgb(0, 255, 255);
    int cx = static_cast<int>(rings.X) + 32;
    int cy = static_cast<int>(rings.Y) + 16;
    for (int k = 0; k < RingCount; ++k) {
        int state = rings.IntArg[k];
        double& r = rings.RealArg[k];
        if (state == 1 && RingRadius(k) > r) {
            r += 1;
            DrawRing(cx, cy, r, magenta, false);
        } else if (state == 1) {
            DrawRing(cx, cy, r, cyan, false);
        } else if (state == 2) {
            DrawRing(cx, cy, r, magenta, true);
        }
        if (gates.IntArg[k] == 1) {
            DrawGate(rings, k, gates.RealArg[k], cyan);
            gates.RealArg[k] += GateStep[k];
            WrapDegrees(gates.RealArg[k]);
            DrawGate(rings, k, gates.RealArg[k], cyan);
        }
    }
}

void PlaceOn(Bullet& b, double cx, double cy, double degrees, double r) {
    double a = DegToRad(degrees);
    b.X = cx + std::cos(a) * r;
    b.Y = cy + std::sin(a) * r;
}

bool IsRing(int ring) { return InRange(ring, RingCount); }

// One ring bullet. Ring numbers outside 0..5 (-1 is also the start of a first outward
// passage from the centre) leave the bullet where it is: it has no ring to ride.
void MoveRingBullet(int slot, Bullet& b, Bullet& rings, const Bullet& gates) {
    double cx = PatternArgReal[0];
    double cy = PatternArgReal[1];
    int i = b.IntArg[0];
    if (b.Kind == 1 && i == -1) {
        int target = b.IntArg[1];
        MoveByVelocity(b);
        if (!IsRing(target)) return;
        double dx = b.X - cx;
        double dy = b.Y - cy;
        if (std::sqrt(dx * dx + dy * dy) >= RingRadius(target)) {
            b.IntArg[0] = target;
            SetBulletColor(slot, 255, 0, 255);
            for (int k = 0; k < RingCount; ++k) rings.IntArg[k] = 1;
        }
        return;
    }
    if (b.IntArg[2] >= 1) {
        int t = b.IntArg[1];
        if (!IsRing(t) || i < -1 || i >= RingCount) return;
        double r;
        if (t > i) {
            b.RealArg[0] = gates.RealArg[t];
            r = RingRadius(i) + PassageStep * b.IntArg[2];
        } else {
            b.RealArg[0] = gates.RealArg[i];
            r = RingRadius(i) - PassageStep * b.IntArg[2];
        }
        PlaceOn(b, cx, cy, b.RealArg[0], r);
        b.IntArg[2] += 1;
        if (b.IntArg[2] == PassageFrames) {
            b.IntArg[3] = t - i;
            b.IntArg[0] = t;
            b.IntArg[2] = 0;
            b.IntArg[4] = PassageCoolDown;
        }
        return;
    }
    if (!IsRing(i)) return;
    b.RealArg[0] += b.RealArg[1] / 100;
    WrapDegrees(b.RealArg[0]);
    PlaceOn(b, cx, cy, b.RealArg[0], RingRadius(i));
    if (i <= RingCount - 2 && (b.IntArg[3] == 1 || b.IntArg[4] == 0) &&
        std::fabs(b.RealArg[0] - gates.RealArg[i + 1]) <= GateReach) {
        b.IntArg[2] = 1;
        b.IntArg[1] = i + 1;
    }
    if (i >= 1 && (b.IntArg[3] == -1 || b.IntArg[4] == 0) &&
        std::fabs(b.RealArg[0] - gates.RealArg[i]) <= GateReach) {
        b.IntArg[2] = 1;
        b.IntArg[1] = i - 1;
    }
    if (b.IntArg[4] > 0) b.IntArg[4] -= 1;
}

}  // namespace

// Draws the rings and gates, turns the gates, then moves every slot from 100 to
// PatternArgInt[0] (read again before each, and never past the pool) in whatever state it
// is.
void BulletPattern170(int) {
    Bullet& rings = Bullets[0];
    Bullet& gates = Bullets[1];
    DrawRingsAndTurnGates(rings, gates);
    for (int j = FirstRingBullet; j <= PatternArgInt[0] && j < BulletPoolSize; ++j) {
        MoveRingBullet(j, Bullets[j], rings, gates);
    }
}
