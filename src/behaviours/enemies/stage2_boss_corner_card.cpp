// Stage 2's boss, her first card: aimed fans up from a bottom corner (right and left in
// turn), motes near the top that each throw one bullet, and from Rank 2 a winding path down
// the field, first traced with harmless markers and sent with real bullets a cycle later.
//
// Shared slots: PatternArgReal[0] the motes' swing phase, [1] the active corner's x, [2] the
// motes' bullet speed (the script's), [10..19] and [20..29] the path's ten points (x, y);
// PatternArgInt[0] 1 once a path has been chosen.
#include <cmath>
#include <initializer_list>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/effects.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "platform/kit.h"

namespace {

constexpr int CastingPose = 3;
constexpr double CornerY = 448;
constexpr int PathChoiceAge = 140;

// ---- the corner fans ----

struct CornerFan {
    int count;
    double spread;
    double offset;  // from the aim taken at Age 100
};

struct CornerVolley {
    int age;
    int fans;
    CornerFan fan[3];
};

constexpr CornerVolley CornerVolleys[] = {
    {100, 1, {{1, 0.05, 0}}},
    {110, 1, {{2, 0.05, 0}}},
    {120, 1, {{2, 0.04, 0}}},
    {130, 1, {{1, 0.03, 0}}},
    {140, 1, {{4, 0.04, 0}}},
    {150, 1, {{6, 0.045, 0}}},
    {160, 1, {{8, 0.05, 0}}},
    {170, 3, {{3, 0.04, 0}, {3, 0.04, -0.18}, {3, 0.04, 0.18}}},
    {180, 3, {{2, 0.03, 0}, {2, 0.03, -0.23}, {2, 0.03, 0.23}}},
    {190, 3, {{1, 0.03, 0}, {1, 0.03, -0.28}, {1, 0.03, 0.28}}},
    {200, 1, {{2, 0.05, 0}}},
    {210, 1, {{2, 0.09, 0}}},
    {220, 1, {{2, 0.12, 0}}},
};

const CornerVolley* CornerVolleyAt(int age) {
    for (const CornerVolley& v : CornerVolleys) {
        if (v.age == age) return &v;
    }
    return nullptr;
}

void FireCornerVolley(const CornerVolley& v, double aim) {
    for (int i = 0; i < v.fans && i < CountOf(v.fan); ++i) {
        SpawnBulletFan(12, 0, 0, 0, 180, 0, 255, PatternArgReal[1], CornerY, v.fan[i].count,
                       v.fan[i].spread, 1.2, aim + v.fan[i].offset, 1, 0, 1, SoundBullet);
    }
}

// ---- the path ----

// Point k's x: from the boss's x, from halfway between it and the centre, or from the field's
// left edge, minus back, plus RandReal(range); its y: base + RandReal(40).
enum class PathAnchor { Boss, Halfway, Field };
struct PathPoint {
    PathAnchor anchor;
    double back, range;
    double yBase;
};

constexpr PathPoint PathPoints[10] = {
    {PathAnchor::Boss, 20, 40, -60},       {PathAnchor::Boss, 40, 80, 30},
    {PathAnchor::Boss, 60, 120, 120},      {PathAnchor::Boss, 80, 160, 210},
    {PathAnchor::Halfway, 100, 200, 300},  {PathAnchor::Halfway, 120, 240, 390},
    {PathAnchor::Halfway, 140, 280, 480},  {PathAnchor::Field, -92, 200, 300},
    {PathAnchor::Field, -72, 240, 390},    {PathAnchor::Field, -52, 280, 480},
};

void ChoosePath(const Enemy& e) {
    PatternArgInt[0] = 1;
    for (int k = 0; k < CountOf(PathPoints); ++k) {
        const PathPoint& p = PathPoints[k];
        double anchor = p.anchor == PathAnchor::Boss ? e.X : p.anchor == PathAnchor::Halfway ? (e.X + 192) / 2 : 0;
        PatternArgReal[10 + k] = anchor - p.back + RandReal(p.range);
    }
    for (int k = 0; k < CountOf(PathPoints); ++k) PatternArgReal[20 + k] = PathPoints[k].yBase + RandReal(40);
}

// Three markers along the path, harmless and faint: the first in group 1, the others in
// group 0, at a third and two thirds of a segment behind it.
void LayPathMarkers(int pattern) {
    const struct {
        int group;
        double offset;
    } markers[] = {{1, 0}, {0, 0.333}, {0, 0.666}};
    for (const auto& m : markers) {
        Bullet* b = BulletAt(SpawnBullet(0, m.group, 255, 255, 200, 2, 128, 0, SoundBullet));
        if (!b) continue;
        b->RealArg[0] = m.offset;
        b->Pattern = pattern;
        b->NoCollision = 1;
    }
}

// Six real bullets along the path: three of kind 2, then three of kind 1.
void LayPathBullets(int pattern) {
    const double offsets[3] = {0, 0.333, 0.666};
    for (int kind : {2, 1}) {
        for (double offset : offsets) {
            Bullet* b = BulletAt(SpawnBullet(kind, 1, 255, 255, 200, 2, 255, 0, SoundBullet));
            if (!b) continue;
            b->RealArg[0] = offset;
            b->Pattern = pattern;
        }
    }
}

bool EvenAgeIn(const Enemy& e, int first, int last) {
    return e.Age >= first && e.Age <= last && EveryN(e.Age, 2);
}

void StartCasting(Enemy& e) {
    e.Pose = CastingPose;
    e.PoseTick = 0;
    e.PoseFrame = 0;
}

// ---- the motes ----

// A grey mote hanging at height v (the higher, the brighter) within spread of the boss's x,
// drifting by (vx, vy) times a random direction.
void LayMote(const Enemy& boss, int v, double back, double range, double vx, double vy) {
    int g = 250 - 4 * v;
    Bullet* b = BulletAt(SpawnBullet(5, 2, g, g, g, 0, 255, 0, SoundBullet));
    if (!b) return;
    b->Pattern = 45;
    b->X = boss.X - back + RandReal(range);
    b->Y = v;
    double d = DegToRad(RandReal(359));
    b->Vx = vx * std::cos(d);
    b->Vy = vy * std::sin(d);
}

// The cycle: the glide and the corner flip (Ages 0..69), then the corner fans, the path
// choice, and the glide's new target at Age IntArg[0].
void RunCycle(Enemy& e) {
    if (e.Age <= 69) {
        e.X += e.RealArg[0];
        e.Y += e.RealArg[1];
        if (e.Age == 62) {
            PatternArgReal[1] = PatternArgReal[1] <= 192 ? 384 : 0;
            SpawnEffect(10, static_cast<int>(ColorFromRgb(0, 0, 255)), PatternArgReal[1], CornerY);
        }
        return;
    }
    if (e.Age == 100) e.RealArg[2] = std::atan2(Player.Y - CornerY, Player.X - PatternArgReal[1]);
    if (const CornerVolley* v = CornerVolleyAt(e.Age)) {
        FireCornerVolley(*v, e.RealArg[2]);
        if (e.Age == PathChoiceAge && Rank >= 2) ChoosePath(e);
        return;
    }
    if (e.Age != e.IntArg[0]) return;
    e.Age = -1;
    double t = e.X <= 192 ? 312 - RandReal(60) : 72 + RandReal(60);
    e.RealArg[0] = (t - e.X) / 70;
    e.RealArg[1] = (140 + RandReal(30) - e.Y) / 70;
}

}  // namespace

void EnemyPattern059(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    RunCycle(e);
    if (EveryN(StageFrame, e.IntArg[1])) {
        int v = RandInt(60);
        LayMote(e, v, 80, 160, 0.5, 0.14);
        v = 15 + RandInt(30);
        LayMote(e, v, 40, 80, 0.3, 0.1);
    }
    PatternArgReal[0] += 0.051;
    if (Rank <= 1) return;
    if (EvenAgeIn(e, 180, 209)) {
        LayPathMarkers(46);
    } else if (Rank == 3 && EvenAgeIn(e, 220, 249)) {
        LayPathMarkers(47);
    } else if (PatternArgInt[0] == 1 && EvenAgeIn(e, 30, 49)) {
        if (e.Age == 30) StartCasting(e);
        LayPathBullets(46);
    } else if (Rank == 3 && PatternArgInt[0] == 1 && EvenAgeIn(e, 70, 89)) {
        if (e.Age == 70) StartCasting(e);
        LayPathBullets(47);
    }
}
