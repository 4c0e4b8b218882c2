// The Omniverse cards that opponents play through their own behaviour: opponent 0's dashing
// emitters with the blade fans (139) and opponent 2's spark fountains (141); and the two
// kinds of familiar that opponent 6's swarm card summons (142 bouncing, 143 drifting).
#include <cmath>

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

// ---- opponent 0 ----

// One step of the volley: where the left and right emitters fly to (less or more a random
// scatter), the x each aims its dash's trail line at, and the speed it hands on.
struct EmitterStep {
    int age;
    double leftX, leftAimX;
    double rightX, rightAimX;
    double speed;
};

constexpr EmitterStep EmitterSteps[] = {
    {0, 172, 192, 212, 192, 2.0},  {20, 132, 162, 252, 222, 1.5}, {40, 92, 122, 292, 262, 1.0},
    {60, 52, 72, 332, 312, 0.5},   {80, 12, 12, 372, 372, 0},
};

// side -1 for the left emitter (its scatter goes left), 1 for the right.
void SpawnDashEmitter(const Enemy& e, double baseX, double aimX, double speed, int side) {
    Bullet* b = SpawnShot(2, 0, {0, 255, 0}, 2, 1);
    if (!b) return;
    b->X = e.X;
    b->Y = e.Y - 40;
    b->RealArg[0] = baseX + side * RandReal(100) * 0.1;
    b->RealArg[1] = 10 + RandReal(100) * 0.1;
    b->RealArg[2] = speed;
    b->RealArg[3] = std::atan2(448 - b->RealArg[1], aimX - b->RealArg[0]);
    b->IntArg[0] = RandInt(3);
    b->IntArg[1] = RandInt(4);
    b->Pattern = 194;
    b->CancelProof = 1;
}

// ---- opponent 2 ----

constexpr Rgb FountainColours[6] = {
    {0, 0, 255}, {0, 255, 255}, {0, 255, 0}, {255, 255, 0}, {255, 0, 0}, {255, 0, 255},
};

struct Point {
    double x, y;
};

void SpawnFountain(const Enemy& e, Point to) {
    Bullet* b = SpawnShot(2, 0, {e.IntArg[1], e.IntArg[2], e.IntArg[3]}, 2, 1);
    if (!b) return;
    b->X = e.X;
    b->Y = e.Y - 50;
    b->Pattern = 197;
    b->RealArg[0] = to.x;
    b->RealArg[1] = to.y;
    b->RealArg[2] = e.RealArg[1];
    b->RealArg[3] = 0;
    b->CancelProof = 1;
}

}  // namespace

// A 300-frame cycle on Age: the charge and its pose at 260 (raising the shared trail
// shortening PatternArgInt[0] by 6), five pairs of dashing emitters over 0..80 spreading
// outward, and over 140..239 every third frame a widening 3-way fan at the player (its
// green fading by 8 a volley) with a 10-way fan straight away from the player.
void EnemyPattern139(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    int t = e->Age % 300;
    if (t == 260) {
        SpawnChargeEffect(*e, {0, 255, 0});
        StartCastingPose(*e);
        PatternArgInt[0] += 6;
    }
    for (const EmitterStep& s : EmitterSteps) {
        if (t != s.age) continue;
        if (t == 0) e->Pose = 0;
        SpawnDashEmitter(*e, s.leftX, s.leftAimX, s.speed, -1);
        SpawnDashEmitter(*e, s.rightX, s.rightAimX, s.speed, 1);
        if (t == 80) {
            e->RealArg[0] = 0;
            e->IntArg[0] = 255;
        }
    }
    if (t >= 140 && t <= 239 && EveryN(e->Age, 3)) {
        FireFan(e->X, e->Y, {11, 0, {255, e->IntArg[0], 0}, 0, 255, 3, e->RealArg[0], 7.0, 0, 0, 0, 1});
        FireFan(e->X, e->Y, {11, 0, {255, 0, 0}, 0, 255, 10, 0.5, 7.0, Pi, 0, 0, 1});
        e->RealArg[0] += 0.01;
        e->IntArg[0] -= 8;
    }
}

// Follows its x target (re-chosen at the player every 250 frames, kept 80..304), and in each
// 600-frame cycle charges in the cycle's colour at 60 and at 100 sends out spark fountains:
// three high, or two from the fourth cycle on, and three low ones in the first cycle.
void EnemyPattern141(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    EaseToward(&e->X, e->RealArg[0], 20);
    if (EveryNAt(e->Age, 250, 249)) {
        e->RealArg[0] = Player.X;
        if (e->RealArg[0] < 80) {
            e->RealArg[0] = 80 + RandReal(200) * 0.1;
        } else if (e->RealArg[0] > 304) {
            e->RealArg[0] = 304 - RandReal(200) * 0.1;
        }
    }
    if (EveryNAt(e->Age, 600, 60)) {
        int cycle = e->IntArg[0] < 0 ? 0 : (e->IntArg[0] > 5 ? 5 : e->IntArg[0]);
        const Rgb& colour = FountainColours[cycle];
        e->IntArg[1] = colour.red;
        e->IntArg[2] = colour.green;
        e->IntArg[3] = colour.blue;
        SpawnEffect(12, static_cast<int>(ColorFromRgb(colour.red, colour.green, colour.blue)), e->X, e->Y);
    } else if (EveryNAt(e->Age, 600, 100)) {
        constexpr Point ThreeHigh[3] = {{192, 180}, {80, 140}, {304, 140}};
        constexpr Point TwoHigh[2] = {{142, 140}, {242, 140}};
        constexpr Point ThreeLow[3] = {{192, 400}, {100, 340}, {284, 340}};
        if (e->IntArg[0] <= 2) {
            for (const Point& p : ThreeHigh) SpawnFountain(*e, p);
        } else {
            for (const Point& p : TwoHigh) SpawnFountain(*e, p);
        }
        if (e->IntArg[0] == 0) {
            for (const Point& p : ThreeLow) SpawnFountain(*e, p);
        }
        e->RealArg[1] += 0.15;
        e->IntArg[0] += 1;
    }
}

// ---- opponent 6's familiars ----

namespace {

constexpr int FamiliarKindBase = 100;

// The colour every bouncing familiar takes at a frame of the card.
struct KindChange {
    int frame;
    int kind;
};
constexpr KindChange KindChanges[] = {{500, 103}, {1000, 102}, {1500, 104}, {2000, 100}, {2500, 105}};

// What a bouncing familiar of one colour leaves behind: still bullets (202) that vanish
// after their life, on the Ages its rule picks.
struct FamiliarShot {
    bool (*fires)(int age);
    int kind;
    Rgb colour;
    int blendMode;
    int life;
};

bool RedFires(int age) { return EveryNAt(age, 120, 0) || EveryNAt(age, 120, 6); }
bool NeverFires(int) { return false; }
bool GreenFires(int age) { return age % 130 <= 24 && EveryN(age, 3); }
bool CyanFires(int age) { return age % 110 <= 12 && EveryN(age, 3); }
bool YellowFires(int age) { return EveryN(age, 80); }
bool MagentaFires(int age) { return EveryN(age, 150); }

constexpr FamiliarShot FamiliarShots[6] = {
    {RedFires, 1, {255, 0, 0}, 0, 180},      {NeverFires, 0, {0, 0, 0}, 0, 0},
    {GreenFires, 4, {0, 255, 0}, 0, 120},    {CyanFires, 4, {0, 255, 255}, 0, 120},
    {YellowFires, 0, {255, 255, 0}, 0, 180}, {MagentaFires, 2, {255, 0, 255}, 2, 16},
};

}  // namespace

// A bouncing familiar: moves by its velocity and turns back off the field's edges (10 px in);
// all of them change colour together on the card's frames 500, 1000, 1500, 2000 and 2500, and
// each colour leaves its own still bullets (blue, Kind 101, leaves none).
void EnemyPattern142(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    e->X += e->Vx;
    e->Y += e->Vy;
    if (e->X < 10 || e->X > 374) e->Vx = -e->Vx;
    if (e->Y < 10 || e->Y > 438) e->Vy = -e->Vy;
    for (const KindChange& c : KindChanges) {
        if (StageFrame == c.frame) e->Kind = c.kind;
    }
    int colour = e->Kind - FamiliarKindBase;
    if (!InRange(colour, 6)) return;  // not a familiar's colour: it only moves
    const FamiliarShot& shot = FamiliarShots[colour];
    if (!shot.fires(e->Age)) return;
    Bullet* b = SpawnShot(shot.kind, 0, shot.colour, shot.blendMode, 1);
    if (!b) return;
    b->X = e->X;
    b->Y = e->Y;
    b->Pattern = 202;
    b->IntArg[0] = shot.life;
}

// A drifting gunner: moves by its velocity; when Age % 45 is 40 a black 5-way fan at the
// player (a fifth of a turn apart) and a slower black 5-way ring at a random angle. It never
// leaves by itself.
void EnemyPattern143(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    e->X += e->Vx;
    e->Y += e->Vy;
    if (!EveryNAt(e->Age, 45, 40)) return;
    constexpr double FifthTurn = 1.25663706143592;
    FireFan(e->X, e->Y, {11, 2, {0, 0, 0}, 0, 255, 5, FifthTurn, 4.0, 0, 0, 0, 1});
    FireFan(e->X, e->Y, {10, 3, {0, 0, 0}, 0, 255, 5, FifthTurn, 2.9, RandReal(6283) * 0.001, 1, 0, 1});
}
