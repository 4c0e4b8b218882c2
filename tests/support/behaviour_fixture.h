// Helpers of the behaviour tests: a tagged random table, enemies and bullets placed by
// hand, runner frames without a stage script, and the fan geometry that bullets fired in a
// fan should show.
#pragma once

#include <cmath>
#include <vector>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/random.h"

namespace behaviourtest {

// RandomTable[i] = i, cursor back to 0: the n-th draw of a test reads entry n, so its result
// names the draw (RandReal(m) of draw n gives n / 10000 x (m + 1)).
inline void TagRandomTable() {
    for (int i = 0; i < RandomTableSize; ++i) RandomTable[i] = i;
    RandomIndex = 0;
}
// What RandReal(m) and RandInt(n) return on draw n of a tagged table, which is also what
// they return from any table entry that holds n.
inline double TaggedReal(int draw, double m) { return draw / 10000.0 * (m + 1.0); }
inline int TaggedInt(int draw, int n) { return static_cast<int>(draw / 10000.0 * (n + 1)); }

inline void NoScript() {}

// A fresh world with a tagged random table at the Rank, the player standing at (x, y).
void StartAtRank(int rank, double playerX, double playerY);

// RunStage passes with no stage script: each live enemy's behaviour, then its Age.
inline void RunEnemyFrames(int frames = 1) {
    StageScriptOverride = NoScript;
    for (int i = 0; i < frames; ++i) RunStage();
    StageScriptOverride = nullptr;
}

// A live ordinary enemy in the slot, everything else zero.
inline Enemy& PlaceEnemy(int slot, int pattern, double x, double y, int age = 0) {
    Enemy& e = Enemies[slot];
    e = Enemy{};
    e.State = 1;
    e.Pattern = pattern;
    e.X = x;
    e.Y = y;
    e.FacingPrevX = x;
    e.Age = age;
    e.Hp = 60;
    e.HpMax = 60;
    return e;
}

// A live bullet in the slot, everything else zero.
inline Bullet& PlaceBullet(int slot, int pattern, double x, double y, double vx = 0,
                           double vy = 0) {
    Bullet& b = Bullets[slot];
    b = Bullet{};
    b.State = 1;
    b.Pattern = pattern;
    b.X = x;
    b.Y = y;
    b.Vx = vx;
    b.Vy = vy;
    b.Scale = 1;
    return b;
}

// Bullet runner frames: every live bullet's behaviour, then its Age (and every zone's).
void RunBulletFrames(int frames = 1);

// Slots of every bullet that is not free, in slot order.
inline std::vector<int> UsedBulletSlots() {
    std::vector<int> slots;
    for (int i = 0; i < BulletPoolSize; ++i) {
        if (Bullets[i].State != 0) slots.push_back(i);
    }
    return slots;
}

// The headings of a fan of count bullets about base (odd counts centred on base, even ones
// half a spread either side), in the order they are made.
inline std::vector<double> FanAngles(int count, double spread, double base) {
    std::vector<double> angles;
    int half = count / 2;
    if (count % 2 != 0) {
        for (int k = -half; k <= half; ++k) angles.push_back(base + k * spread);
    } else {
        for (int k = -half + 1; k <= half; ++k) angles.push_back(base + (k - 0.5) * spread);
    }
    return angles;
}

// The systematic motion a velocity along heading a at speed s is given by motion codes 0, 1
// and 2: the quadrant of (s cos a, s sin a).
inline int QuadrantOf(double a, double s) {
    return (s * std::cos(a) >= 0 ? 2 : 0) + (s * std::sin(a) >= 0 ? 1 : 0);
}

// What a fan of bullets should look like.
struct ExpectedFan {
    int kind;
    int group;  // 0 any, else the block the slots lie in
    int red, green, blue;
    int blendMode, blendParam;
    int count;
    double spread;
    double speed;
    double base;     // heading of the fan's centre
    bool appear;     // State 2 (appearing) or 1
    int motion;      // 0, 1, 2, 15 or 16
    double x, y;     // where it leaves from
};

// Checks the bullets in slots[first .. first + count - 1] against the fan; returns the index
// after them.
size_t ExpectFanAt(const std::vector<int>& slots, size_t first, const ExpectedFan& fan);

}  // namespace behaviourtest
