// The two spell cards of Stage 0's boss.
//
// Rain card (phase 2) shared slots: PatternArgInt[0], [1] the start and full-speed Ages of the
// next line bullet, [2] the emitters' drop interval, [3] an emitter's drop phase, [4] the
// next rain column 10..19, [5] a new column's countdown, [6] the frames between new columns,
// [7] the frames between a column's drops, [10..19] each column's countdown (0 idle);
// PatternArgReal[4] the fall speed, [10..19] each column's x.
// Tide card (phase 4): PatternArgInt[0] the frame of the second wave of walls, [1] the Age at
// which EnemyPattern023 charges.
#include <algorithm>
#include <cmath>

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
#include "scripts/stage0_boss.h"

namespace {

int Colour(int red, int green, int blue) { return static_cast<int>(ColorFromRgb(red, green, blue)); }

// ---- the rain card ----

constexpr int FirstColumn = 10;
constexpr int ColumnCount = 10;
constexpr int RainStart = 138;

// A new column every PatternArgInt[6] frames; each live column counts down and drops a
// bullet whenever its count is a multiple of PatternArgInt[7].
void RunRain(int t) {
    if (EveryN(t, PatternArgInt[6])) {
        int k = PatternArgInt[4];
        if (InRange(k - FirstColumn, ColumnCount)) {
            PatternArgInt[k] = PatternArgInt[5];
            PatternArgReal[k] = 0.1 * RandReal(3840);
        }
        int next = k + 1;
        PatternArgInt[4] = InRange(next - FirstColumn, ColumnCount) ? next : FirstColumn;
    }
    for (int k = FirstColumn; k < FirstColumn + ColumnCount; ++k) {
        if (PatternArgInt[k] == 0) continue;
        PatternArgInt[k] -= 1;
        if (!EveryN(PatternArgInt[k], PatternArgInt[7])) continue;
        Bullet* b = BulletAt(SpawnBullet(9, 0, 0, 128, 255, 2, 255, 1, SoundBullet));
        if (!b) continue;
        b->X = PatternArgReal[k];
        b->Y = 4;
        b->Vy = PatternArgReal[4];
        b->Pattern = 18;
    }
}

// Ranks 2 and 3: thirteen bullets from the wall on her side at the player's height (moved
// off it by a Rank-dependent distance), setting off one after another.
void FireLine(const Enemy& boss) {
    bool fromLeft = boss.X < 192;
    double x = fromLeft ? 16 : 368;
    double angle = fromLeft ? 0 : Pi;
    double offset = (4 - Rank) * 64;
    double h = Player.Y < 224 ? Player.Y + offset + RandReal(40) - 20
                              : Player.Y - offset + RandReal(40) - 20;
    for (int i = 0; i <= 12; ++i) {
        PatternArgInt[0] = 6 * i;
        PatternArgInt[1] = 6 * i + 1;
        SpawnBulletFan(11, 1, 0, 255, 0, 2, 255, x, h, 1, 0, 1.12, angle, 1, 2, 0, SoundBullet);
    }
}

// Six emitters from beyond her wall that cross the field and drop falling bullets.
void LaunchEmitters(const Enemy& boss) {
    bool fromLeft = boss.X < 192;
    double x = fromLeft ? -16 : 400;
    double angle = fromLeft ? 0 : Pi;
    PatternArgInt[2] = SelectByRank(78, 60, 24, 24, 24, 24);
    for (int i = 0; i <= 5; ++i) {
        PatternArgInt[0] = 5 * i;
        PatternArgInt[1] = 5 * i + 1;
        PatternArgInt[3] = i * PatternArgInt[2] / 6;
        SpawnBulletFan(11, 1, 187, 51, 0, 2, 255, x, 92, 1, 0, 2.1, angle, 1, 19, 0, SoundBullet);
    }
}

// ---- the tide card ----

// Rank 0: marker flashes run down both walls, then bullets follow them and sway in place;
// a second wave later with the colours' frames exchanged.
struct SwayWave {
    int first, last;
    int greenPhase;  // frames % 20 of the green side; the red side takes the other
    bool bullets;    // false: the marker flashes
};

constexpr SwayWave SwayWaves[] = {
    {130, 260, 0, false},
    {170, 300, 0, true},
    {370, 500, 10, false},
    {410, 540, 10, true},
};

struct SwaySide {
    int red, green, blue;
    double markerX;
    double startAngle, centre;  // RealArg[0], RealArg[1] of the swaying bullet
};

constexpr SwaySide GreenSide = {0, 255, 0, 0, Pi, 92};
constexpr SwaySide RedSide = {255, 0, 0, 384, 0, 292};

void PlaceSwayer(const SwaySide& side, double y) {
    Bullet* b = BulletAt(SpawnBullet(2, 1, side.red, side.green, side.blue, 2, 255, 0, SoundBullet));
    if (!b) return;
    b->RealArg[0] = side.startAngle;
    b->RealArg[1] = side.centre;
    b->RealArg[2] = Pi / 240;
    b->X = 92 * std::cos(b->RealArg[0]) + b->RealArg[1];
    b->Y = y;
    b->CancelProof = 1;
    b->Pattern = 160;
}

void RunSwayWalls(int t) {
    for (const SwayWave& w : SwayWaves) {
        if (!InFrames(w.first, w.last)) continue;
        double y = (t - w.first) * 3.4;
        for (const SwaySide* side : {&GreenSide, &RedSide}) {
            int phase = side == &GreenSide ? w.greenPhase : 10 - w.greenPhase;
            if (t % 20 != phase) continue;
            if (w.bullets) {
                PlaceSwayer(*side, y);
            } else {
                SpawnEffect(10, Colour(side->red, side->green, side->blue), side->markerX, y);
            }
        }
    }
}

// Ranks 1 and 2: rows of linked pairs that close in from both walls and then swing
// together. Rank 1 sends the even rows first and the odd ones second; Rank 2 rows 0..7 and
// then 8..13.
constexpr int WallRows = 14;
constexpr int WallRowSpacing = 34;

bool RowInWave(int row, int wave) {
    if (Rank == 1) return row % 2 == wave;
    return wave == 0 ? row <= 7 : row >= 8;
}

void MarkWallRows(int wave) {
    for (int i = 0; i < WallRows; ++i) {
        if (!RowInWave(i, wave)) continue;
        SpawnEffect(10, Colour(255, 0, 0), 0, WallRowSpacing * i);
        SpawnEffect(10, Colour(0, 255, 0), 384, WallRowSpacing * i);
    }
}

void PlaceWallRows(int wave) {
    double speed = Rank == 1 ? 1.5 : 2.5;
    for (int i = 0; i < WallRows; ++i) {
        if (!RowInWave(i, wave)) continue;
        // The red one only holds still: its green partner moves it. A pair without its red
        // one is left out.
        int redSlot = SpawnBullet(2, 1, 255, 0, 0, 2, 255, 0, SoundBullet);
        Bullet* red = BulletAt(redSlot);
        if (!red) continue;
        red->X = -32;
        red->Y = WallRowSpacing * i;
        red->Vx = speed;
        red->CancelProof = 1;
        red->Pattern = 25;
        Bullet* green = BulletAt(SpawnBullet(2, 1, 0, 255, 0, 2, 255, 0, SoundBullet));
        if (!green) continue;
        green->X = 416;
        green->Y = WallRowSpacing * i;
        green->Vx = -speed;
        green->CancelProof = 1;
        green->IntArg[0] = redSlot;
        green->RealArg[0] = red->Vx;
        green->IntArg[1] = 0;
        green->RealArg[1] = 0;
        green->RealArg[2] = Rank == 1 ? 190 : 210;
        green->RealArg[3] = 0.2;
        green->RealArg[7] = Rank == 1 ? -0.5625 : (i % 2 != 0 ? -0.8 : 1.0);
        green->Pattern = 21;
    }
}

void RunClosingWalls(int t) {
    int second = PatternArgInt[0];
    if (t == 88) MarkWallRows(0);
    if (t == second - 40) MarkWallRows(1);
    if (t == 128) PlaceWallRows(0);
    if (t == second) PlaceWallRows(1);
}

// Rank 3: sprays that drift out slowly and then shoot along the boss-player line.
void Spray(double cx, double cy, double radius, int red, int green, int blue, int pattern) {
    Bullet* b = BulletAt(SpawnBullet(10, 2, red, green, blue, 0, 255, 1, SoundBullet));
    if (!b) return;
    double a = 0.001 * RandReal(6283);
    b->RealArg[0] = a;
    b->RealArg[1] = 1.0;
    b->X = cx + radius * std::cos(a);
    b->Y = cy + radius * std::sin(a);
    b->Vx = std::cos(a);
    b->Vy = std::sin(a) * (RandReal(60) + 0.1) * 0.01;
    b->Angle = std::atan2(b->Vy, b->Vx);
    b->Pattern = pattern;
}

void RunSprays(const Enemy& boss, int t) {
    if (t == 130) SpawnEffect(10, Colour(0, 255, 0), boss.X, boss.Y);
    if (t >= 170 && EveryN(t, 4)) Spray(boss.X, boss.Y, 16, 0, 200, 0, 161);
    if (t == 290) SpawnEffect(13, Colour(255, 0, 0), boss.X, boss.Y);
    if (t >= 330 && EveryNAt(t, 5, 2)) Spray(Player.X, Player.Y, 64, 200, 0, 0, 162);
    if (t < 400) return;
    if (EveryNAt(t, 300, 100)) SpawnEffect(10, Colour(0, 255, 0), boss.X, boss.Y);
    if (EveryNAt(t, 300, 140)) {
        SpawnBulletFan(2, 1, 0, 255, 0, 2, 255, boss.X, boss.Y, 1, 0, 3.4, 0, 0, 0, 1, SoundBullet);
    }
}

}  // namespace

void RunStage0BossRainCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 32) {
        BeginSpellCard(40, 9500 * HpMultiplier, 3);
        if (boss) {
            boss->Age = 0;
            boss->IntArg[0] = 0;
            boss->RealArg[0] = 192;
            boss->RealArg[1] = 90;
            boss->Pattern = 22;
        }
        PatternArgInt[4] = FirstColumn;
        PatternArgInt[5] = SelectByRank(21, 21, 33, 33, 33, 33);
        PatternArgInt[6] = SelectByRank(40, 30, 19, 16, 16, 16);
        PatternArgInt[7] = 8;
        PatternArgReal[4] = SelectByRankReal(2.0, 2.0, 2.5, 2.5, 2.5, 2.5);
        std::fill(PatternArgInt + FirstColumn, PatternArgInt + FirstColumn + ColumnCount, 0);
    }
    if (t == 80 && boss) {
        boss->RealArg[0] = 24;
        boss->RealArg[1] = 60;
    }
    if (t < RainStart) return;
    RunRain(t);
    if (!boss) return;
    int q = (t - RainStart) % SelectByRank(350, 300, 228, 210, 210, 210);
    if (t == RainStart) {
        boss->Age = 0;
        boss->RealArg[0] = 24;
        boss->RealArg[1] = 60;
    }
    if (q == 6 && Rank >= 2) FireLine(*boss);
    if (q == 16) LaunchEmitters(*boss);
    if (q == 48) {
        // Across the field from the wall she stands at.
        boss->IntArg[0] = 1;
        bool left = boss->X < 192;
        boss->X = left ? 24 : 360;
        boss->RealArg[2] = left ? 2.1 : -2.1;
    }
    if (q == 208) {
        boss->RealArg[2] = 0;
        boss->X = boss->X < 192 ? 24 : 360;
    }
}

void RunStage0BossTideCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) PatternArgInt[0] = SelectByRank(502, 452, 268, 208, 208, 208);
    if (t == 32) {
        BeginSpellCard(41, SelectByRank(25000, 19500, 19500, 24000, 24000, 24000), 7);
        if (boss) {
            boss->Age = 0;
            boss->RealArg[0] = 192;
            boss->RealArg[1] = 60;
            boss->Pattern = Rank >= 0 && Rank <= 2 ? 23 : 14;
        }
        PatternArgInt[1] = SelectByRank(660, 660, 380, 380, 380, 380);
    }
    if (Rank == 0) {
        RunSwayWalls(t);
    } else if (Rank == 1 || Rank == 2) {
        RunClosingWalls(t);
    } else if (boss) {
        RunSprays(*boss, t);
    }
}
