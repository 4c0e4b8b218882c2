// The Extra boss's phase-11 cards against the first and the third character (the second
// meets the board, in its own file). Card 137, a labyrinth: rows of bullets drift across the field from both
// sides, and only one of the two colours is solid at a time, the solid colour changing every
// 100 frames, while she slips off the field and later comes back to spin red fans. Card 139,
// three arrows: three arrows of bullets turn about her so that the green one always points
// at the player, and small bullets stream in from a point running round the field, each
// drifting the way the arrow of its colour points.
//
// Shared slots:
// - card 137: PatternArgInt[3] the solid colour (0 blue rows, 1 green rows; the row
//   bullets collide only while it equals their IntArg[0]); PatternArgReal[0] the turning
//   angle of her fans.
// - card 139: PatternArgInt[0] the colour counter of the drifting bullets (-1..11);
//   PatternArgReal[0] the arrows' turn (the direction from her to the player), [1] the drift
//   speed, [2] the angle of the drift source, [3] its distance from the field centre.
#include <cmath>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "scripts/stage6_boss.h"

namespace {

constexpr int ChargeType = 12;

void ChargeAtBoss(Enemy* boss, int red, int green, int blue, bool cast) {
    if (!boss) return;
    ChargeExtra(boss, ChargeType, red, green, blue, boss->X, boss->Y, cast);
}

// ---- card 137: the labyrinth --------------------------------------------------------------

constexpr int SolidColourWord = 3;  // PatternArgInt[3]
constexpr int FanAngleWord = 0;     // PatternArgReal[0]
constexpr int RowLength = 25;
constexpr double RowSpacing = 16;

// One side's rows: the blue ones enter from the left and wrap back to it (152), the green
// ones from the right (153).
struct RowSide {
    bool fromRight;
    int red, green, blue;
    int pattern;
    int solidWhen;  // the value of the solid colour that makes them solid
};
constexpr RowSide BlueRows = {false, 0, 0, 255, 152, 0};
constexpr RowSide GreenRows = {true, 0, 255, 0, 153, 1};

void RowBullet(const RowSide& side, double x, double y, double vx) {
    Bullet* b = BulletAt(SpawnBullet(21, 1, side.red, side.green, side.blue, 0, 255, 1, SoundBullet));
    if (!b) return;
    b->X = x;
    b->Y = y;
    b->Vx = vx;
    b->Vy = 0.4;
    b->Pattern = side.pattern;
    b->CancelProof = 1;
    b->IntArg[0] = side.solidWhen;
}

// A row of 25 bullets just above the field, with two more below it in column g1 and two
// more above it in column g2 (the same column may take all four).
void LayRows(const RowSide& side) {
    double off = RandReal(800) * 0.01;
    double vx = RandReal(400) * 0.001 + 1.2;
    int g1 = RandInt(24);
    int g2 = RandInt(24);
    for (int i = 0; i < RowLength; ++i) {
        double x = side.fromRight ? 384 + off - RowSpacing * i : RowSpacing * i - off;
        double v = side.fromRight ? -vx : vx;
        RowBullet(side, x, -8, v);
        if (i == g1) {
            RowBullet(side, x, 8, v);
            RowBullet(side, x, 24, v);
        }
        if (i == g2) {
            RowBullet(side, x, -24, v);
            RowBullet(side, x, -40, v);
        }
    }
}

// Two red bullets back to back, twice, turning opposite ways.
void FireTurningFans(const Enemy* boss) {
    double a = PatternArgReal[FanAngleWord];
    if (boss) {
        SpawnBulletFan(12, 2, 255, 0, 0, 0, 255, boss->X, boss->Y - 50, 2, Pi, 1.5, a, 1, 0, 1,
                       SoundBullet);
        SpawnBulletFan(12, 2, 255, 0, 0, 0, 255, boss->X, boss->Y - 50, 2, Pi, 1.7, -1.3 * a, 1, 0,
                       1, SoundBullet);
    }
    PatternArgReal[FanAngleWord] += 0.18;
}

// ---- card 139: the arrows -------------------------------------------------------------------

constexpr int ColourCounterWord = 0;  // PatternArgInt[0]
constexpr int TurnWord = 0;           // PatternArgReal[0]
constexpr int DriftSpeedWord = 1;
constexpr int SourceAngleWord = 2;
constexpr int SourceDistanceWord = 3;

// An arrow's ten bullets: (distance from her, angle offset within the arrow), a head of three
// pairs and then the shaft.
struct ArrowPoint {
    double distance, offset;
};
constexpr ArrowPoint ArrowShape[10] = {{72.8, 0.54}, {72.8, -0.54}, {80.6, 0.315}, {80.6, -0.315},
                                       {91, 0.14},   {91, -0.14},   {26, 0},       {52, 0},
                                       {78, 0},      {104, 0}};

// One colour of the three: its arrow's direction from the turn, the arrow's colour and its
// drifting bullets' darker shade.
struct ArrowColour {
    double direction;
    int red, green, blue;
    int driftRed, driftGreen, driftBlue;
};
constexpr ArrowColour BlueArrow = {-2 * Pi / 3, 0, 0, 255, 0, 0, 128};
constexpr ArrowColour GreenArrow = {0, 0, 255, 0, 0, 128, 0};
constexpr ArrowColour RedArrow = {2 * Pi / 3, 255, 0, 0, 128, 0, 0};

// The arrow of the colour, about her, riding on her (156).
void LayArrow(const Enemy* boss, const ArrowColour& colour) {
    for (const ArrowPoint& p : ArrowShape) {
        Bullet* b = BulletAt(SpawnBullet(11, 1, colour.red, colour.green, colour.blue, 0, 255, 0,
                                         SoundBullet));
        if (!b) continue;
        b->RealArg[0] = p.distance;
        b->RealArg[1] = p.offset;
        b->RealArg[2] = colour.direction;
        double a = PatternArgReal[TurnWord] + colour.direction + p.offset;
        b->X = boss->X + p.distance * std::cos(a);
        b->Y = boss->Y + p.distance * std::sin(a);
        b->Pattern = 156;
        b->CancelProof = 1;
    }
}

// The next drifting bullet from the source running round the field (clamped to its edges):
// runs of four blue, four green and four red, each drifting the way its arrow points.
void DriftingBullet() {
    PatternArgReal[SourceAngleWord] += 0.08;
    double d = PatternArgReal[SourceDistanceWord];
    double x = 192 + d * std::cos(PatternArgReal[SourceAngleWord]);
    double y = 224 + d * std::sin(PatternArgReal[SourceAngleWord]);
    x = x < 0 ? 0 : (x > 384 ? 384 : x);
    y = y < 0 ? 0 : (y > 448 ? 448 : y);
    int& counter = PatternArgInt[ColourCounterWord];
    counter += 1;
    const ArrowColour* colour = &RedArrow;
    if (counter >= 0 && counter <= 3) {
        colour = &BlueArrow;
    } else if (counter >= 4 && counter <= 7) {
        colour = &GreenArrow;
    } else if (counter >= 11) {
        counter = -1;
    }
    Bullet* b = BulletAt(SpawnBullet(0, 3, colour->driftRed, colour->driftGreen, colour->driftBlue,
                                     0, 255, 1, SoundBullet));
    if (!b) return;
    b->RealArg[0] = colour->direction;
    b->X = x;
    b->Y = y;
    b->Pattern = 157;
}

// The direction from her to the player.
void AimArrows(const Enemy* boss) {
    if (!boss) return;
    PatternArgReal[TurnWord] = std::atan2(Player.Y - boss->Y, Player.X - boss->X);
}

}  // namespace

void RunExtraLabyrinthCard(Enemy* boss, const ExtraCard& card) {
    int f = StageFrame;
    if (f == 1) MoveExtraBoss(boss, 192, 120, 30, 30);
    if (f == 80) ChargeAtBoss(boss, 0, 0, 255, true);
    if (f == 110) {
        ChargeAtBoss(boss, 0, 255, 0, false);
        PatternArgInt[SolidColourWord] = RandInt(1);
        PatternArgReal[FanAngleWord] = -HalfPi;
    }
    if (f == card.BeginFrame) {
        BeginExtraCard(boss, card);
        TargetExtraBoss(boss, -230, 0, 60, 30);  // she leaves the field to the left
    }
    if (f < 280) return;
    if (f == 900) {
        TargetExtraBoss(boss, 212, 90, 100, 30);  // and comes back
    } else if (f == 1160) {
        ChargeAtBoss(boss, 255, 0, 0, false);
        if (boss) boss->RealArg[0] = 192;
        CastExtra(boss);
    } else if (f >= 1200 && EveryN(f, 6)) {
        FireTurningFans(boss);
    }
    if (EveryNAt(f, 240, 40)) {
        LayRows(BlueRows);
    } else if (EveryNAt(f, 240, 160)) {
        LayRows(GreenRows);
    }
    if (EveryN(f, 100)) {
        PatternArgInt[SolidColourWord] = 1 - PatternArgInt[SolidColourWord];
        RequestSound(SoundSwitch);
    }
}

void RunExtraArrowsCard(Enemy* boss, const ExtraCard& card) {
    int f = StageFrame;
    if (f == 1) MoveExtraBoss(boss, 192, 120, 30, 30);
    if (f == card.BeginFrame) BeginExtraCard(boss, card);
    if (f == 180) ChargeAtBoss(boss, 0, 0, 255, true);
    if (f == 220) {
        AimArrows(boss);
        PatternArgReal[DriftSpeedWord] = 1.6;
        PatternArgReal[SourceAngleWord] = 3.9415926535898;  // pi + 0.8
        PatternArgReal[SourceDistanceWord] = 296;
        PatternArgInt[ColourCounterWord] = -1;
        if (boss) LayArrow(boss, BlueArrow);
    }
    if (f == 230) ChargeAtBoss(boss, 0, 255, 0, false);
    if (f == 270 && boss) LayArrow(boss, GreenArrow);
    if (f == 280) ChargeAtBoss(boss, 255, 0, 0, false);
    if (f == 320 && boss) LayArrow(boss, RedArrow);
    if (f >= 340 && EveryN(f, 2)) DriftingBullet();
    if (f >= 220) AimArrows(boss);
    if (f >= 600 && EveryNAt(f, 400, 200) && boss) {
        // She swings between the top and the bottom of the field: with her Y past 224 (the
        // lower half) she heads for the top band, otherwise for the bottom band.
        double x = RandReal(100) + 142;
        double y = boss->Y > 224 ? RandReal(40) + 60 : 388 - RandReal(40);
        TargetExtraBoss(boss, x, y, 170, 170);
    }
}
