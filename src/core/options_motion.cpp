// How each weapon moves its options every frame.
#include <cmath>

#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/player.h"
#include "core/random.h"
#include "core/weapons.h"

namespace {

bool Held(int input) { return InputFrames(input) > 0; }

constexpr double OffsetEase = 5;

// Eases the current offset toward the slow or the normal pair.
void EaseOffsets(Option& o, bool slow) {
    EaseToward(&o.OffsetCurX, slow ? o.SlowOffsetX : o.OffsetX, OffsetEase);
    EaseToward(&o.OffsetCurY, slow ? o.SlowOffsetY : o.OffsetY, OffsetEase);
}

// Codes 0, 1 and 11: the options stand at their offsets from the player.
void MoveOptionsAtOffsets() {
    bool slow = Held(InputSlow);
    int n = ActiveOptionCount();
    for (int i = 0; i < n; ++i) {
        Option& o = Options[i];
        EaseOffsets(o, slow);
        o.X = Player.X + o.OffsetCurX;
        o.Y = Player.Y + o.OffsetCurY;
    }
}

// Code 2: the options sweep to and fro on a flat arc above the player, wide without Slow
// and narrow with it.
void MoveOptionsOnArc() {
    constexpr double WideHalfWidth = 192, NarrowHalfWidth = 48, ArcHeight = 32;
    bool slow = Held(InputSlow);
    int n = ActiveOptionCount();
    double spacing = Options[0].OffsetX;
    for (int i = 0; i < n; ++i) {
        Option& o = Options[i];
        double a = i * Pi * spacing + Player.Frame * 0.02;
        if (!slow) {
            if (o.OffsetCurX < WideHalfWidth) o.OffsetCurX += 1;
        } else if (o.OffsetCurX > NarrowHalfWidth) {
            o.OffsetCurX -= 1;
        }
        if (o.OffsetCurY < ArcHeight) o.OffsetCurY += 1;
        o.X = Player.X + std::cos(a) * o.OffsetCurX;
        o.Y = Player.Y - std::fabs(std::sin(a)) * o.OffsetCurY;
    }
}

// Code 10: the options trail behind the player as a chain; with Slow they stay put.
void MoveOptionsAsTrail() {
    constexpr double TrailEase = 40;
    if (Held(InputSlow)) return;
    int n = ActiveOptionCount();
    for (int i = 0; i < n; ++i) {
        double tx = i == 0 ? Player.X : Options[i - 1].X;
        double ty = i == 0 ? Player.Y + 32 : Options[i - 1].Y + 16;
        EaseToward(&Options[i].X, tx, TrailEase);
        EaseToward(&Options[i].Y, ty, TrailEase);
    }
}

// Code 12: a ring below the player, swung by the keys; the options hang at distance
// OffsetCurY, spread by their angle offsets.
void MoveOptionsOnSwungRing() {
    bool slow = Held(InputSlow);
    double& ring = OptionRingAngle;
    if (!slow) {
        bool left = Held(InputLeft), right = Held(InputRight);
        if (Held(InputDown)) {
            if (left)
                EaseToward(&ring, 0.6, 20);
            else if (right)
                EaseToward(&ring, -0.6, 20);
            else
                EaseToward(&ring, 0, 10);
        } else if (left) {
            EaseToward(&ring, 1.2, 35);
        } else if (right) {
            EaseToward(&ring, -1.2, 35);
        }
    }
    int n = ActiveOptionCount();
    for (int i = 0; i < n; ++i) {
        Option& o = Options[i];
        EaseOffsets(o, slow);
        double a = ring + HalfPi + o.OffsetCurX;
        o.X = Player.X + std::cos(a) * o.OffsetCurY;
        o.Y = Player.Y + std::sin(a) * o.OffsetCurY;
    }
}

// Code 20: always three options, on a turning ring whose radius breathes. Their positions
// are screen positions (the player's screen position plus the ring vector).
void MoveOptionsOnBreathingRing() {
    constexpr int RingOptions = 3;
    OptionRingAngle += 0.018;
    OptionRingPhase += std::sin(OptionRingWobble) * 0.015 + 0.025;
    OptionRingWobble += 0.01;
    double r = std::sin(OptionRingPhase) * 256;
    for (int i = 0; i < RingOptions; ++i) {
        double a = 2 * i * Pi / 3 + OptionRingAngle;
        Options[i].X = Player.X + 32 + std::cos(a) * r;
        Options[i].Y = Player.Y + 16 + std::sin(a) * r;
    }
}

// Code 21: each option stands for a ring of radius OffsetCurY about the player.
void MoveOptionRings() {
    bool slow = Held(InputSlow);
    int n = ActiveOptionCount();
    for (int i = 0; i < n; ++i)
        EaseToward(&Options[i].OffsetCurY, slow ? Options[i].SlowOffsetY : Options[i].OffsetY,
                   OffsetEase);
}

// Code 22: the options circle the player at their radii (OffsetX) and angular speeds
// (SlowOffsetX), and fold into the player while Slow is held.
void MoveOrbitingOptions() {
    bool slow = Held(InputSlow);
    int n = ActiveOptionCount();
    for (int i = 0; i < n; ++i) {
        Option& o = Options[i];
        double a = Player.Frame * o.SlowOffsetX + HalfPi;
        EaseToward(&o.OffsetCurX, slow ? 0 : o.OffsetX, OffsetEase);
        o.X = Player.X + std::cos(a) * o.OffsetCurX;
        o.Y = Player.Y + std::sin(a) * o.OffsetCurX;
    }
}

struct OptionMotion {
    int code;
    void (*move)();
};

constexpr OptionMotion OptionMotions[] = {
    {0, MoveOptionsAtOffsets},  {1, MoveOptionsAtOffsets},      {2, MoveOptionsOnArc},
    {10, MoveOptionsAsTrail},   {11, MoveOptionsAtOffsets},     {12, MoveOptionsOnSwungRing},
    {20, MoveOptionsOnBreathingRing}, {21, MoveOptionRings},    {22, MoveOrbitingOptions},
};

}  // namespace

void MoveOptions() {
    int code = WeaponCode();
    for (const OptionMotion& m : OptionMotions)
        if (m.code == code) m.move();
}
