// Stage 2's mid-boss, the little guard of the weir: lobbed bullets that burst twice, and the
// card of streams that circle a point across the field, scatter and dive at the player.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"

namespace {

// ---- 051 ----

constexpr int LobAge = 40;  // in each period of PatternArgInt[2] frames

// ---- 052 ----

// A window of the stream: one bullet a frame over Ages first..last, all turning toward the
// player when the boss reaches Age release. Headings for the boss on the right (shooting
// left) and on the left.
struct StreamWindow {
    int rank;
    int first, last;
    int release;
    double headingRight, headingLeft;
};

constexpr StreamWindow StreamWindows[] = {
    {0, 80, 129, 160, Pi, 0},
    {1, 40, 79, 110, Pi - 0.3, 0.3},
    {1, 80, 129, 160, Pi + 0.23, -0.23},
    {2, 40, 74, 105, Pi - 0.6, 0.6},
    {2, 70, 104, 135, Pi - 0.1, -0.1},
    {2, 100, 134, 165, Pi + 0.4, -0.4},
    {3, 40, 134, 165, Pi, 0},
};

constexpr double StreamReach = 184;  // from the boss to the point the bullets circle

void LayStreamBullet(const Enemy& boss, int release, double h) {
    int group = Rank == 3 ? 1 : 0;
    Bullet* b = BulletAt(SpawnBullet(1, group, 200, 100, 0, 0, 255, 0, SoundBullet));
    if (!b) return;
    b->X = boss.X;
    b->Y = boss.Y;
    b->Pattern = 40;
    b->IntArg[0] = release - boss.Age;
    b->RealArg[4] = h;
    b->RealArg[0] = 12 * std::cos(h);
    b->RealArg[1] = 12 * std::sin(h);
    b->RealArg[2] = b->X + StreamReach * std::cos(h);
    b->RealArg[3] = b->Y + StreamReach * std::sin(h);
    b->RealArg[4] += Pi;
}

// A red bullet that waits (its Age from -age) and then dives at the player, fast at first.
void LayDiver(double x, double y, int age) {
    Bullet* b = BulletAt(SpawnBullet(2, 2, 255, 0, 0, 2, 255, 1, SoundBullet));
    if (!b) return;
    b->Pattern = 41;
    b->X = x;
    b->Y = y;
    b->RealArg[0] = 7.3;
    b->RealArg[1] = 0.93;
    b->RealArg[2] = 2.0;
    b->Age = age;
}

}  // namespace

// Drifts after the player (X eased toward RealArg[0] by 15) and once a period of
// PatternArgInt[2] frames, at its Age 40, lobs a bullet that bursts twice, red and green in
// turn (IntArg[0]); at the period's last frame it takes a new target halfway to the player.
void EnemyPattern051(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    EaseToward(&e.X, e.RealArg[0], 15);
    int period = PatternArgInt[2];
    if (EveryNAt(e.Age, period, LobAge)) {
        bool red = e.IntArg[0] != 0;
        Bullet* b = BulletAt(SpawnBullet(2, 0, red ? 255 : 0, red ? 0 : 255, 0, 2, 255, 1, SoundBullet));
        if (b) {
            b->Pattern = 37;
            b->RealArg[0] = (Player.X - e.X) / 80;
            b->RealArg[1] = -5;
            b->X = e.X;
            b->Y = e.Y;
            b->IntArg[0] = e.IntArg[0];
            e.IntArg[0] = 1 - e.IntArg[0];
        }
    }
    if (EveryNAt(e.Age, period, period - 1)) e.RealArg[0] = (Player.X + e.X) / 2;
}

// The card: from its side (IntArg[0]: 1 right at x 312, -1 left at x 72) the boss sends
// streams out across the field, with red divers from Rank 2; at Age IntArg[1] it crosses
// to the other side and the cycle begins again.
void EnemyPattern052(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age <= 39) {
        EaseToward(&e.X, e.RealArg[0], 12);
        return;
    }
    int s = e.IntArg[0];
    bool right = s == 1;
    if (Rank == 2 && e.Age == 40) LayDiver(e.X + 45 * s, e.Y, -110);
    if (Rank == 3 && e.Age >= 40 && e.Age <= 47) {
        double phi = (e.Age - 40) * Pi / 4;
        double cx = e.X - StreamReach;
        if (!right) {
            phi += Pi;
            cx = e.X + StreamReach;
        }
        LayDiver(cx + 32 * std::cos(phi), e.Y + 32 * std::sin(phi), 4 * (47 - e.Age) - 90);
    }
    for (const StreamWindow& w : StreamWindows) {
        if (w.rank != Rank || e.Age < w.first || e.Age > w.last) continue;
        LayStreamBullet(e, w.release, right ? w.headingRight : w.headingLeft);
    }
    if (e.Age == e.IntArg[1]) {
        e.IntArg[0] = -e.IntArg[0];
        e.RealArg[0] = 192 + 120 * e.IntArg[0];
        e.Age = -1;
    }
}
