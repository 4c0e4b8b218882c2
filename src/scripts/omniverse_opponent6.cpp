// Omniverse opponent 6 (boss index 6): one survival card by PlayerCharacter, which only its
// time ends. Card 161 (character 0) crosses the field with white lines and circles, and a
// bullet is born wherever two of them cross; card 162 (character 1) brings swarms of
// familiars that no shot destroys, aimed shots from the corners, and late bursts of
// drifting gunners after a ring that sweeps the swarm away; card 163 (character 2) sends
// three large orbs in turn: a shuttling one, an emitting one and a slow creeping one.
//
// Shared words:
// - card 161: PatternArgInt[0] the number of lines (15); [1], [2] the interval and the
//   countdown of the boss's ring bursts in the second half. The lines themselves live in the
//   free records Enemies[1..15] (State stays 0, so neither the runner nor the drawing sees
//   them): IntArg[0] 1 in use, IntArg[1] 0 horizontal, 1 vertical, 2 circle; RealArg[0], [1]
//   the left end, the top end or the centre; RealArg[2] the length or the radius; RealArg[3],
//   [4] the velocity; RealArg[5] the radius a circle of the second half grows to;
// - card 162: PatternArgReal[0] the heading of the next familiar; PatternArgInt[0] 0;
// - card 163: PatternArgReal[0] 192; [1] the shrinking factor and [2] the launch speed the
//   shuttling orb reads.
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
#include "scripts/omniverse.h"
#include "scripts/script_helpers.h"

namespace {

int Colour(int red, int green, int blue) { return static_cast<int>(ColorFromRgb(red, green, blue)); }
int White() { return Colour(255, 255, 255); }

// ---- card 161: lines and circles whose crossings give birth to bullets ----

constexpr int Horizontal = 0;
constexpr int Vertical = 1;
constexpr int Circle = 2;
constexpr int MaxLines = 15;
constexpr double Absent = -99999;

// The lines in use are k = 1..PatternArgInt[0], kept within the pool (slot 0 is the boss's).
int LineCount() { return std::clamp(PatternArgInt[0], 0, EnemyPoolSize - 1); }

Enemy& Line(int k) { return Enemies[k]; }
bool InUse(int k) { return Line(k).IntArg[0] == 1; }

void SetLine(int k, int type, double x, double y, double size, double vx, double vy) {
    Enemy& l = Line(k);
    l.IntArg[0] = 1;
    l.IntArg[1] = type;
    l.RealArg[0] = x;
    l.RealArg[1] = y;
    l.RealArg[2] = size;
    l.RealArg[3] = vx;
    l.RealArg[4] = vy;
}

// A line switched on in the first half: horizontal ones span the field's width from x 0,
// vertical ones its height from y 0.
struct ScheduledLine {
    int frame, line, type;
    double x, y, size;
    double vx, vy;
};

constexpr ScheduledLine FirstHalf[] = {
    {160, 1, Horizontal, 0, 0, 384, 0, 1.3},    {260, 2, Vertical, 0, 0, 448, 1.2, 0},
    {360, 3, Horizontal, 0, 0, 384, 0, 1.0},    {460, 4, Vertical, 384, 0, 448, -0.8, 0},
    {560, 5, Horizontal, 0, 448, 384, 0, -0.43}, {660, 6, Vertical, 384, 0, 448, -0.33, 0},
    {750, 7, Horizontal, 0, 0, 384, 0, 1.3},    {840, 8, Vertical, 0, 0, 448, 1.1, 0},
    {930, 9, Horizontal, 0, 0, 384, 0, 1.6},    {1020, 10, Horizontal, 0, 0, 384, 0, 1.0},
    {1150, 11, Vertical, 384, 0, 448, -0.48, 0}, {1170, 12, Vertical, 0, 0, 448, 1.2, 0},
    {1600, 13, Circle, 302, -96, 96, 0, 0.87},  {1600, 14, Circle, 62, 578, 130, 0, -0.95},
    {1630, 15, Vertical, 0, 0, 448, 1.85, 0},   {1700, 1, Horizontal, 0, 0, 384, 0, 2.0},
    {1770, 2, Vertical, 0, 0, 448, 2.1, 0},     {1850, 3, Horizontal, 0, 0, 384, 0, 1.4},
};

// The circles of the second half: born about the player with radius 0, growing to reach.
struct GrowingCircle {
    int frame, line;
    double reach;
};
constexpr GrowingCircle GrowingCircles[] = {
    {2640, 3, 300}, {3240, 4, 250}, {3840, 5, 200}, {4240, 6, 150}, {4240, 7, 100},
};

constexpr int CircleWarnings[] = {2600, 3200, 3800, 4200};
constexpr int BossCharges[] = {2800, 3100, 3400, 3700, 4000, 4300};
constexpr int BossChases[] = {2840, 3140, 3440, 3740, 4040};

bool FrameIn(int t, const int* frames, int count) { return std::find(frames, frames + count, t) != frames + count; }

void RunLineSchedule(int t, Enemy* boss) {
    for (const ScheduledLine& s : FirstHalf) {
        if (t == s.frame && s.line <= LineCount()) SetLine(s.line, s.type, s.x, s.y, s.size, s.vx, s.vy);
    }
    if (t == 2400) {
        if (boss) {
            boss->X = -100;
            boss->Y = -100;
            boss->RealArg[0] = 192;
            boss->RealArg[1] = 192;
        }
        for (int k = 1; k <= LineCount(); ++k) Line(k).IntArg[0] = 0;
        double bx = boss ? boss->X : -100, by = boss ? boss->Y : -100;
        if (LineCount() >= 2) {
            SetLine(1, Horizontal, 0, by, 384, 0, 0);
            SetLine(2, Vertical, bx, 0, 448, 0, 0);
        }
    }
    if (t == 2500) {
        if (boss) SpawnEffect(12, White(), boss->X, boss->Y);
        PatternArgInt[1] = 120;
        PatternArgInt[2] = 1;
    }
    if (FrameIn(t, CircleWarnings, 4)) SpawnEffect(13, White(), Player.X, Player.Y);
    for (const GrowingCircle& c : GrowingCircles) {
        if (t != c.frame || c.line > LineCount()) continue;
        SetLine(c.line, Circle, Player.X, Player.Y, 0, 0, 0);
        Line(c.line).RealArg[5] = c.reach;
    }
    if (boss && FrameIn(t, BossCharges, 6)) SpawnEffect(12, White(), boss->X, boss->Y);
    if (boss && FrameIn(t, BossChases, 5)) {
        boss->RealArg[0] = Player.X;
        boss->RealArg[1] = Player.Y;
    }
    if (boss && t == 4340) {
        boss->RealArg[0] = 192;
        boss->RealArg[1] = 224;
    }
}

// Drawn by the script before the play screen, in white, on screen pixels (truncated, then
// moved by the field's offset).
void DrawLine(const Enemy& l) {
    KitColor white = ColorFromRgb(255, 255, 255);
    int x = static_cast<int>(l.RealArg[0]);
    int y = static_cast<int>(l.RealArg[1]);
    switch (l.IntArg[1]) {
    case Horizontal:
        DrawLineShape(x + 32, y + 16, static_cast<int>(l.RealArg[0] + l.RealArg[2]) + 32, y + 16, white, 1);
        break;
    case Vertical:
        DrawLineShape(x + 32, y + 16, x + 32, static_cast<int>(l.RealArg[1] + l.RealArg[2]) + 16, white, 1);
        break;
    case Circle: DrawCircleShape(x + 32, y + 16, static_cast<int>(l.RealArg[2]), white, 0); break;
    default: break;
    }
}

void DriftLines() {
    for (int k = 1; k <= LineCount(); ++k) {
        Enemy& l = Line(k);
        if (!InUse(k)) continue;
        l.RealArg[0] += l.RealArg[3];
        l.RealArg[1] += l.RealArg[4];
        DrawLine(l);
    }
}

// The boss's ring bursts, each a little sooner than the last, and the lines held to the boss
// and the circles about the player.
void RunSecondHalf(int t, Enemy* boss) {
    if (t >= 2540) {
        PatternArgInt[2] -= 1;
        if (PatternArgInt[2] == 0) {
            PatternArgInt[1] -= 2;
            PatternArgInt[2] = PatternArgInt[1];
            double a = 0.001 * RandReal(6283);
            if (boss) {
                SpawnBulletFan(2, 0, 255, 255, 255, 2, 255, boss->X, boss->Y, 10, Pi / 5, 2.6, a, 0, 0, 1,
                               SoundBullet);
                SpawnBulletFan(2, 0, 255, 255, 255, 2, 255, boss->X, boss->Y, 10, Pi / 5, 1.7, a + Pi / 10, 0, 0, 1,
                               SoundBullet);
            }
        }
    }
    for (int k = 1; k <= LineCount(); ++k) {
        Enemy& l = Line(k);
        if (!InUse(k)) continue;
        if (k == 1) {
            if (boss) l.RealArg[1] = boss->Y;
        } else if (k == 2) {
            if (boss) l.RealArg[0] = boss->X;
        } else {
            l.RealArg[0] = Player.X;
            l.RealArg[1] = Player.Y;
            if (l.RealArg[2] < l.RealArg[5]) l.RealArg[2] += 1;
        }
        DrawLine(l);
    }
}

struct Point {
    double x, y;
};

// Where a horizontal (y = at) or vertical (x = at) line meets a circle: up to two points,
// the second absent when the first is all there is.
void MeetCircle(bool horizontal, double at, const Enemy& c, Point* p1, Point* p2) {
    double cx = c.RealArg[0], cy = c.RealArg[1], r = c.RealArg[2];
    double d = horizontal ? at - cy : at - cx;
    if (!(std::fabs(d) <= r) || r <= 0) return;  // a circle of radius 0 meets nothing
    double a = std::acos(std::fabs(d) / r);
    double b = horizontal ? (d >= 0 ? HalfPi : -HalfPi) : (d >= 0 ? 0 : Pi);
    *p1 = {cx + r * std::cos(b + a), cy + r * std::sin(b + a)};
    *p2 = {cx + r * std::cos(b - a), cy + r * std::sin(b - a)};
}

// The crossing points of lines i and j: a horizontal and a vertical line meet once (their
// lengths are not looked at), a straight line and a circle up to twice, two lines of one
// type never.
void Crossings(const Enemy& li, const Enemy& lj, Point* p1, Point* p2) {
    int ti = li.IntArg[1], tj = lj.IntArg[1];
    if (ti == Horizontal && tj == Vertical) {
        *p1 = {lj.RealArg[0], li.RealArg[1]};
        return;
    }
    if (ti == Vertical && tj == Horizontal) {
        *p1 = {li.RealArg[0], lj.RealArg[1]};
        return;
    }
    const Enemy& line = ti == Circle ? lj : li;
    const Enemy& circle = ti == Circle ? li : lj;
    if (circle.IntArg[1] != Circle) return;
    if (line.IntArg[1] == Horizontal) MeetCircle(true, line.RealArg[1], circle, p1, p2);
    if (line.IntArg[1] == Vertical) MeetCircle(false, line.RealArg[0], circle, p1, p2);
}

void BulletAtCrossing(Point p) {
    if (!(p.x >= 0 && p.x <= 384 && p.y >= 0 && p.y <= 448)) return;
    SpawnBulletFan(4, 0, 255, 255, 255, 0, 255, p.x, p.y, 1, 0, 1.5, 0, 0, 0, 1, SoundBullet);
}

void BulletsAtCrossings() {
    int n = LineCount();
    for (int i = 1; i < n; ++i) {
        if (!InUse(i)) continue;
        for (int j = i + 1; j <= n; ++j) {
            if (!InUse(j)) continue;
            Point p1 = {Absent, Absent}, p2 = {Absent, Absent};
            Crossings(Line(i), Line(j), &p1, &p2);
            BulletAtCrossing(p1);
            BulletAtCrossing(p2);
        }
    }
}

void RunCrossingLinesCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 0) {
        BeginOmniverseCard(90, 0, 161);
        PatternArgInt[0] = MaxLines;
        for (int k = 1; k <= LineCount(); ++k) Line(k).IntArg[0] = 0;
    }
    if (t == 60 && boss) SpawnEffect(12, White(), boss->X, boss->Y);
    if (t == 110 && boss) boss->RealArg[1] = -200;
    if (t == 200 && boss) {
        boss->X = -200;
        boss->RealArg[0] = -200;
    }
    if (t < 160) return;
    RunLineSchedule(t, boss);
    if (t < 2400) {
        DriftLines();
    } else {
        RunSecondHalf(t, boss);
    }
    BulletsAtCrossings();
}

// ---- card 162: the swarm of familiars ----

constexpr int Unbreakable = 1410065407;  // hit points no shot gets through
constexpr double FifthTurn = 1.2566370614359201;

// A familiar made from the template of summon effect e at the effect's place; nullptr when
// either the effect or a slot is missing.
Enemy* SummonFamiliar(int effectSlot) {
    const Effect* fx = EffectAt(effectSlot);
    if (!fx) return nullptr;
    Enemy* e = EnemyAt(SpawnEnemy());
    if (!e) return nullptr;
    e->Kind = fx->EnemyKind;
    e->Hp = fx->EnemyHp;
    e->HpMax = fx->EnemyHp;
    e->Pattern = fx->EnemyPattern;
    e->X = fx->X;
    e->Y = fx->Y;
    return e;
}

void SummonSwarm() {
    double y = 214 + 0.1 * RandReal(200);
    double x = 182 + 0.1 * RandReal(200);
    int fx = SpawnColorEffect(14, 1, Unbreakable, 142, x, y);
    for (int n = 0; n < 2; ++n) {
        double a = PatternArgReal[0];
        double s = 1.2 + 0.01 * RandReal(100);
        if (Enemy* e = SummonFamiliar(fx)) {
            e->Vx = s * std::cos(a);
            e->Vy = s * std::sin(a);
        }
        PatternArgReal[0] += 0.4 + 0.001 * RandReal(100);
    }
}

void SweepRing(const Enemy* boss) {
    double a = 0.001 * RandReal(6283);
    for (int n = 0; n < 60; ++n, a += 0.10471975511966) {
        if (!boss) continue;
        Bullet* b = BulletAt(SpawnBullet(2, 1, 0, 0, 0, 0, 255, 1, SoundBullet));
        if (!b) continue;
        b->X = boss->X;
        b->Y = boss->Y;
        b->Vx = 0.35 * std::cos(a);
        b->Vy = 0.29 * std::sin(a);
        b->Pattern = 213;
        b->CancelProof = 1;
    }
}

void SummonGunners(const Enemy* boss) {
    int c = RandInt(4);
    int fx = boss ? SpawnColorEffect(14, c, Unbreakable, 143, boss->X, boss->Y) : -1;
    double a = PatternArgReal[0];
    for (int n = 0; n < 5; ++n, a += FifthTurn) {
        if (Enemy* e = SummonFamiliar(fx)) {
            e->Vx = std::cos(a);
            e->Vy = std::sin(a);
        }
    }
    PatternArgReal[0] += 0.4 + 0.001 * RandReal(100);
}

constexpr Point Corners[4] = {{8, 8}, {8, 440}, {376, 8}, {376, 440}};

void RunSwarmCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 0) {
        BeginOmniverseCard(60, 0, 162);
        PatternArgReal[0] = -1.4707963267949;
        PatternArgInt[0] = 0;
    }
    if (t == 60) SpawnEffect(10, Colour(0, 0, 255), 192, 224);
    if (t == 110 && boss) boss->RealArg[1] = -200;
    if (t == 200 && boss) {
        boss->X = -200;
        boss->RealArg[0] = -200;
    }
    if (t >= 100 && t <= 320 && t != 110 && EveryN(t, 20)) SummonSwarm();
    if (t == 2400 && boss) {
        boss->X = 192;
        boss->RealArg[0] = 192;
        boss->RealArg[1] = 80;
    }
    if (t == 2600) SweepRing(boss);
    if (t >= 2700 && EveryN(t, 50)) SummonGunners(boss);
    if (t >= 400 && t <= 2600) {
        if (EveryNAt(t, 180, 40)) {
            for (const Point& p : Corners) SpawnEffect(10, Colour(0, 0, 255), p.x, p.y);
        }
        if (EveryNAt(t, 180, 80)) {
            for (const Point& p : Corners) {
                SpawnBulletFan(2, 0, 0, 0, 255, 2, 255, p.x, p.y, 1, 0, 2.0, 0, 0, 0, 1, SoundBullet);
            }
        }
    }
}

// ---- card 163: three orbs in turn ----

void RunOrbCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 0) BeginOmniverseCard(60, 0, 163);
    if (t == 60 && boss) ShowChargeEffect(0, 0, 255, boss->X, boss->Y);
    if (t == 100) {
        PatternArgReal[0] = 192;
        PatternArgReal[1] = 0.05;
        PatternArgReal[2] = 0;
        if (boss) {
            if (Bullet* b = SpawnBossOrb(*boss, 0, 0, 255, 214)) {
                b->Speed = 0;
                b->IntArg[0] = RandInt(1);
                b->RealArg[0] = b->IntArg[0] == 1 ? Pi : 0;
                b->RealArg[1] = 0;
            }
            EndCastingPose(boss);
        }
    }
    if (t == 110 && boss) boss->RealArg[1] = 648;
    if (t == 200 && boss) {
        boss->X = -200;
        boss->RealArg[0] = -200;
    }
    if (t == 1500) {
        PatternArgReal[1] = 0.045;
        PatternArgReal[2] = 0;
    }
    if (t == 1600 && boss) {
        boss->X = 192;
        boss->Y = -200;
        boss->RealArg[0] = 192;
        boss->RealArg[1] = 80;
        BossState.SpellCircleX = boss->X;
        BossState.SpellCircleY = boss->Y;
    }
    if (t == 1660 && boss) ShowChargeEffect(255, 0, 0, boss->X, boss->Y);
    if (t == 1700 && boss) {
        if (Bullet* b = SpawnBossOrb(*boss, 255, 0, 0, 216)) {
            b->RealArg[0] = 15.0;
            b->RealArg[1] = b->X;
            b->RealArg[2] = b->Y;
            b->RealArg[3] = 0.4;
            b->IntArg[0] = 90;
        }
        EndCastingPose(boss);
    }
    if (t == 1710 && boss) boss->RealArg[1] = -200;
    if (t == 2900 && boss) {
        // From the side away from the player.
        boss->X = Player.X >= 192 ? -200 : 584;
        boss->Y = 192;
        boss->RealArg[0] = boss->X > 192 ? 354 : 30;
        boss->RealArg[1] = boss->Y;
        BossState.SpellCircleX = boss->X;
        BossState.SpellCircleY = boss->Y;
    }
    if (t == 2960 && boss) ShowChargeEffect(0, 255, 0, boss->X, boss->Y);
    if (t == 3000 && boss) {
        SpawnBossOrb(*boss, 0, 255, 0, 218);
        EndCastingPose(boss);
    }
    if (t >= 100) {
        PatternArgReal[1] *= 0.998;
        if (t < 1500) PatternArgReal[2] += 0.0085;
    }
}

}  // namespace

void RunOmniverseOpponent6Card(Enemy* boss) {
    switch (PlayerCharacter) {
    case 0: RunCrossingLinesCard(boss); break;
    case 1: RunSwarmCard(boss); break;
    case 2: RunOrbCard(boss); break;
    default: break;
    }
}
