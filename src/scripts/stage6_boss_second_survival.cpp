// The Extra boss's second survival cards (phase 17), one for each character, and the short
// interlude after them (phase 18). She stays off the field; the cards fill it from its
// centre (card 146), from a point that jumps to where the player stood (card 147) or from a
// source sweeping along the top edge (card 148), among harmless drifting decorations. Card
// 148 also tints the stage's spell background, and the interlude's burst takes its colour
// from that tint.
//
// Shared slots:
// - card 146: PatternArgInt[0] the decorations of the next ring (6, then 2 more each time);
//   PatternArgReal[0] the rings' twist step (+0.05 or -0.05); the hidden boss's RealArg[0],
//   [1] hold the burst's two angles.
// - card 147: PatternArgInt[0] the sign of the spoke offsets; PatternArgReal[0], [1] the
//   wheel's centre, [2] the spoke angle, [3] 0, [4] the decorations' distance.
// - card 148: PatternArgInt[0] the fan's colour, [1] the tint's, [2] 0, [3] the fan period,
//   [4] the decorations' colour (indices into the hue wheel); PatternArgReal[0] the fan
//   source's step, [1] its x, [2] the decoration column's step, [3] its x, [4] how far the
//   source runs past the field.
#include <cmath>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "presentation/background.h"
#include "scripts/script_helpers.h"
#include "scripts/stage6_boss.h"

namespace {

constexpr double Centre[2] = {192, 224};

// A decoration's spin: RandReal(100) x 0.0001 + 0.003, negated when the RandInt(1) drawn
// before it is 0 (the sign draw first, then the size).
double DecorationSpin() {
    bool negative = RandInt(1) == 0;
    double spin = RandReal(100) * 0.0001 + 0.003;
    return negative ? -spin : spin;
}

// ---- card 146: twisted rings from the centre ---------------------------------------------

// The burst's two angles: a spread for its rings and decorations and a twist that grows
// ring by ring. They are kept in the hidden boss's RealArg[0], [1].
void RingBurst(Enemy* boss, int f) {
    ChargeExtra(nullptr, 14, 254, 254, 254, Centre[0], Centre[1], false);
    double spread = RandReal(6283) * 0.001;
    double twist = RandReal(6283) * 0.001;
    for (int m = 0; m < 16; ++m) {
        for (int k = 0; k < 10; ++k) {
            Bullet* b = BulletAt(SpawnBullet(14, 2, 254, 254, 254, 0, 255, 0, SoundBullet));
            if (!b) continue;
            b->Pattern = 177;
            b->RealArg[0] = k * Pi / 5 + spread;
            b->RealArg[1] = twist;
            b->RealArg[2] = 0.01;
            b->RealArg[3] = 1.0;
            b->X = Centre[0];
            b->Y = Centre[1];
            b->Angle = 0.1 * std::sin(b->RealArg[1]) + b->RealArg[0];
            b->Age = -2 - 5 * m;
        }
        twist += PatternArgReal[0];
    }
    PatternArgReal[0] = -PatternArgReal[0];
    if (f >= 700) {
        // A ring of drifting decorations, two more each time.
        spread = RandReal(6283) * 0.001;
        int count = PatternArgInt[0];
        for (int k = 0; k < count; ++k) {
            Bullet* b = BulletAt(SpawnBullet(31, 1, 254, 254, 254, 0, 255, 1, SoundBullet));
            if (!b) continue;
            double a = (TwoPi / count) * k + spread;
            b->Pattern = 178;
            b->RealArg[0] = RandReal(6283) * 0.001;
            b->RealArg[1] = DecorationSpin();
            b->X = Centre[0];
            b->Y = Centre[1];
            b->Vx = 0.3 * std::cos(a);
            b->Vy = 0.3 * std::sin(a);
            b->Angle = RandReal(6283) * 0.001;
            b->NoCollision = 1;
            b->CancelProof = 1;
        }
        PatternArgInt[0] += 2;
    }
    if (boss) {
        boss->RealArg[0] = spread;
        boss->RealArg[1] = twist;
    }
}

// ---- card 147: a wheel of spokes about where the player stood --------------------------------

void WheelSpoke(int f) {
    int age = f % 340 - 28;
    double cx = PatternArgReal[0];
    double cy = PatternArgReal[1];
    double c = std::cos(PatternArgReal[2]);
    double s = std::sin(PatternArgReal[2]);
    // The decorations follow the last spoke bullet's heading; its heading is worked out also
    // when that bullet finds no slot.
    double lastHeading = 0;
    for (int k = 0; k < 4; ++k) {
        double x = cx + (160 + 30 * k) * c;
        double y = cy + (160 + 30 * k) * s;
        double heading = std::atan2(cy - y, cx - x) + (0.3 - 0.1 * k) * PatternArgInt[0];
        lastHeading = heading;
        if (Bullet* b = BulletAt(SpawnBullet(14, 2, 0, 0, 0, 0, 255, 0, SoundBullet))) {
            b->Pattern = 179;
            b->RealArg[0] = 0;
            b->X = x;
            b->Y = y;
            b->Angle = heading;
            b->Vx = 0.7 * std::cos(heading);
            b->Vy = 0.7 * std::sin(heading);
            b->Age = age;
        }
        PatternArgInt[0] = -PatternArgInt[0];
    }
    for (int j = 0; j < 3; ++j) {
        Bullet* b = BulletAt(SpawnBullet(31, 1, 0, 0, 0, 0, 255, 1, SoundBullet));
        if (!b) continue;
        b->Pattern = 180;
        b->RealArg[0] = 0;
        b->RealArg[1] = DecorationSpin();
        b->X = cx + (60 * j + PatternArgReal[4]) * c;
        b->Y = cy + (60 * j + PatternArgReal[4]) * s;
        b->Vx = -0.2 * std::cos(lastHeading);
        b->Vy = -0.2 * std::sin(lastHeading);
        b->Angle = RandReal(6283) * 0.001;
        b->Age = age;
        b->NoCollision = 1;
        b->CancelProof = 1;
    }
    PatternArgReal[2] += 0.2243994752564143;
}

// ---- card 148: the sweeping fan source and the rising column ---------------------------------

// The hue wheel: blue, cyan, green, yellow, red, magenta.
constexpr int Hues[6][3] = {{0, 0, 255}, {0, 255, 255}, {0, 255, 0}, {255, 255, 0}, {255, 0, 0}, {255, 0, 255}};
const int* Hue(int index) { return Hues[InRange(index, 6) ? index : 0]; }

void TintBackground(double strength) {
    const int* hue = Hue(PatternArgInt[1]);
    for (int c = 0; c < 3; ++c) ExtraBackgroundTint[c] = strength * (hue[c] / 255);
}

void SweepFanSource() {
    const int* hue = Hue(PatternArgInt[0]);
    bool right = PatternArgReal[0] > 0;
    SpawnBulletFan(14, 2, hue[0], hue[1], hue[2], 0, 255, PatternArgReal[1], -8, 1, 0, 1.9,
                   right ? 1.4707963267949 : 1.6707963267949002, 1, 0, 1, SoundBullet);
    PatternArgReal[1] += PatternArgReal[0];
    if (right && PatternArgReal[1] > 384 + PatternArgReal[4]) {
        PatternArgReal[0] = -PatternArgReal[0];
        PatternArgReal[1] = RandReal(249) * 0.1 + 464;
        PatternArgInt[0] = (PatternArgInt[0] + 1) % 6;
    } else if (!right && PatternArgReal[1] < -PatternArgReal[4]) {
        PatternArgReal[0] = -PatternArgReal[0];
        PatternArgReal[1] = -80 - RandReal(249) * 0.1;
        PatternArgInt[0] = (PatternArgInt[0] + 1) % 6;
    }
}

void RisingColumn() {
    const int* hue = Hue(PatternArgInt[4]);
    for (int j = 0; j < 3; ++j) {
        Bullet* b = BulletAt(SpawnBullet(31, 1, hue[0], hue[1], hue[2], 0, 255, 0, SoundBullet));
        if (!b) continue;
        b->Pattern = 181;
        b->RealArg[0] = 0;
        b->RealArg[1] = DecorationSpin();
        b->X = PatternArgReal[3] - 10 + RandReal(2000) * 0.01;
        b->Y = 518 + 40 * j;
        b->Vx = 0;
        b->Vy = -0.6;
        b->Angle = RandReal(6283) * 0.001;
        b->NoCollision = 1;
        b->CancelProof = 1;
    }
    PatternArgReal[3] += PatternArgReal[2];
    bool right = PatternArgReal[2] > 0;
    if ((right && PatternArgReal[3] > 464) || (!right && PatternArgReal[3] < -80)) {
        PatternArgReal[2] = -PatternArgReal[2];
        PatternArgInt[4] = (PatternArgInt[4] + 1) % 6;
    }
}

// Every card of the phase begins its frame 1 by parking the boss off the field.
void OpenSecondSurvival(Enemy* boss, const ExtraCard& card) {
    if (StageFrame == 1) {
        HideExtraBoss(boss);
        BossState.BossCircleState = 2;
    }
    if (StageFrame == card.BeginFrame) {
        BeginExtraCard(boss, card);
        if (boss) boss->Pattern = 0;
    }
}

}  // namespace

void RunExtraTwistedRingsCard(Enemy* boss, const ExtraCard& card) {
    OpenSecondSurvival(boss, card);
    int f = StageFrame;
    if (f == 300) {
        ChargeExtra(nullptr, 10, 254, 254, 254, Centre[0], Centre[1], false);
        PatternArgReal[0] = 0.05;
        PatternArgInt[0] = 6;
    }
    if (f >= 340 && f % 150 == 40) RingBurst(boss, f);
}

void RunExtraWheelCard(Enemy* boss, const ExtraCard& card) {
    OpenSecondSurvival(boss, card);
    int f = StageFrame;
    if (f == 300) {
        ChargeExtra(nullptr, 13, 0, 0, 0, Player.X, Player.Y, false);
        PatternArgInt[0] = 1;
        PatternArgReal[4] = 300;
    }
    if (f >= 340 && f % 340 <= 27) {
        if (f % 340 == 0) {
            PatternArgReal[0] = Player.X;
            PatternArgReal[1] = Player.Y;
            PatternArgReal[2] = std::atan2(224 - Player.Y, 192 - Player.X);
            PatternArgReal[3] = 0;
            PatternArgInt[0] = -PatternArgInt[0];
            PatternArgReal[4] -= 20;
        }
        WheelSpoke(f);
    }
    if (f >= 340 && f % 340 == 300) ChargeExtra(nullptr, 13, 0, 0, 0, Player.X, Player.Y, false);
}

void RunExtraSweepCard(Enemy* boss, const ExtraCard& card) {
    OpenSecondSurvival(boss, card);
    int f = StageFrame;
    if (f == card.BeginFrame) PatternArgInt[1] = RandInt(5);
    if (f == 300) {
        ChargeExtra(nullptr, 10, 254, 254, 254, 20, 20, false);
        ChargeExtra(nullptr, 10, 254, 254, 254, 364, 20, false);
        PatternArgInt[0] = RandInt(5);
        PatternArgReal[0] = RandInt(1) != 0 ? 25 : -25;
        bool right = PatternArgReal[0] > 0;
        PatternArgReal[1] = right ? -80 - RandReal(99) * 0.1 : 464 + RandReal(99) * 0.1;
        PatternArgInt[2] = 0;
        PatternArgReal[2] = right ? -30 : 30;
        PatternArgReal[3] = right ? 464 : -80;
        PatternArgReal[4] = 140;
        PatternArgInt[3] = 2;
        PatternArgInt[4] = PatternArgInt[0];
    }
    if (f < 340) return;
    if (EveryN(f, PatternArgInt[3])) SweepFanSource();
    if (f >= 2430) {
        if (f == 3100) {
            PatternArgInt[3] = 1;
            PatternArgReal[4] = 350;
        }
        if (f % 100 == 0) {
            PatternArgInt[1] = (PatternArgInt[1] + 1) % 6;
            TintBackground(1);
        }
    } else {
        if (f % 100 == 0) {
            PatternArgInt[1] = (PatternArgInt[1] + 1) % 6;
            TintBackground(0.3);
        }
        if (f >= 900 && f % 13 == 0) RisingColumn();
    }
}

void RunExtraReturnInterlude(Enemy* boss) {
    int f = StageFrame;
    if (f == 60 || f == 70) {
        double a = RandReal(6283) * 0.001;
        int colour[3] = {254, 254, 254};
        if (PlayerCharacter == 1) {
            colour[0] = colour[1] = colour[2] = 0;
        } else if (PlayerCharacter == 2) {
            for (int c = 0; c < 3; ++c) colour[c] = 255 * static_cast<int>(ExtraBackgroundTint[c]);
        }
        for (int k = 0; k < 32; ++k) {
            Bullet* b = BulletAt(SpawnBullet(31, 3, colour[0], colour[1], colour[2], 0, 255, 1, SoundBullet));
            if (!b) continue;
            double d = k * Pi / 16 + a + RandReal(50) * 0.001 - 0.1;
            b->Pattern = 178;
            b->RealArg[0] = RandReal(6283) * 0.001;
            b->RealArg[1] = RandInt(1) != 0 ? RandReal(200) * 0.0001 - 0.01 : -RandReal(200) * 0.0001 - 0.01;
            double speed = RandReal(100) * 0.003 + 0.6;
            b->Vx = speed * std::cos(d);
            b->Vy = speed * std::sin(d);
            b->X = Centre[0] + 4 * b->Vx;
            b->Y = Centre[1] + 4 * b->Vy;
            b->Angle = RandReal(6283) * 0.001;
            b->NoCollision = 1;
            b->CancelProof = 1;
        }
    }
    if (f == 80) {
        if (boss) {
            boss->X = Centre[0];
            boss->Y = Centre[1];
        }
        BossState.BossCircleState = 2;
    }
    if (f == 180) AdvanceBossPhase();
}
