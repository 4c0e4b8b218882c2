// Emitters of the Extra boss's spell cards: ring nodes that send red bullets along the chord
// to a partner node, faster and more often as the boss weakens; a fan that opens about
// (192, 140), leaves a trail of green bullets that later orbit that point, and closes again;
// and a pivot at the left edge that sweeps arcs of bullets about itself while it drags the
// boss.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/random.h"
#include "core/sound.h"
#include "core/player.h"
#include "platform/kit.h"

namespace {

// How a ring node turns and fires while the boss's hit points lie in a band: its angle step,
// and its firing window (counter, plus the node's offset where used) % cycle <= open.
struct NodeBand {
    double step;
    int cycle;
    int open;
    bool withOffset;
};

constexpr NodeBand Strong = {0.009, 120, 39, true};   // Hp above 18000
constexpr NodeBand Hurt = {0.012, 45, 9, true};       // above 9000
constexpr NodeBand Weak = {0.015, 80, 44, false};     // 9000 or less

const NodeBand& BandFor(int hp) {
    if (hp > 18000) return Strong;
    if (hp > 9000) return Hurt;
    return Weak;
}

constexpr double FanCentreX = 192;
constexpr double FanCentreY = 140;

}  // namespace

// A node of a ring about (PatternArgReal[0], [1]) at angle RealArg[0] and radius RealArg[1].
// While the counter PatternArgInt[2] is even and inside the firing window of the boss's band
// (offset by the node's IntArg[2] in the upper two), it sends a red chord traveller (184) to
// its partner node IntArg[0]. A partner slot outside the pool counts as gone: the node only
// turns. Without a boss record it only stands. Never freed by itself.
void BulletPattern182(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X = PatternArgReal[0] + b->RealArg[1] * std::cos(b->RealArg[0]);
    b->Y = PatternArgReal[1] + b->RealArg[1] * std::sin(b->RealArg[0]);
    const Enemy* boss = BossEnemy();
    if (!boss) return;
    const NodeBand& band = BandFor(boss->Hp);
    b->RealArg[0] += band.step;
    int counter = PatternArgInt[2];
    int phase = band.withOffset ? counter + b->IntArg[2] : counter;
    if (phase % band.cycle > band.open || counter % 2 != 0) return;
    int partner = b->IntArg[0];
    if (!BulletAt(partner)) return;
    int child = SpawnBullet(9, 0, 255, 0, 0, 2, 255, 1, SoundBullet);
    Bullet* c = BulletAt(child);
    if (!c) return;
    c->IntArg[0] = index;
    c->IntArg[1] = partner;
    c->X = b->X;
    c->Y = b->Y;
    c->Pattern = 184;
}

// A fan member about (192, 140) at angle RealArg[0] (0 pointing up) and radius RealArg[2].
// To Age 19 the radius eases toward RealArg[3] (divisor 8); from 20 to 199 the angle eases
// toward RealArg[1] (divisor RealArg[4]; a divisor of 0 leaves it standing) and, with
// IntArg[0] 1, every 8 frames a green trail bullet (188) is left behind that waits until this
// one is 200 frames old; from 200 the radius eases toward 0 (divisor 10) and below 16 the
// bullet vanishes.
void BulletPattern187(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    double a = b->RealArg[0] - HalfPi;
    b->X = FanCentreX + b->RealArg[2] * std::cos(a);
    b->Y = FanCentreY + b->RealArg[2] * std::sin(a);
    if (b->Age <= 19) {
        EaseToward(&b->RealArg[2], b->RealArg[3], 8);
        return;
    }
    if (b->Age <= 199) {
        if (b->IntArg[0] == 1 && EveryN(b->Age, 8)) {
            int slot = SpawnBullet(9, 0, 0, 255, 0, 2, 255, 1, SoundBullet);
            if (Bullet* t = BulletAt(slot)) {
                t->RealArg[0] = a;
                t->RealArg[1] = 0;
                t->RealArg[2] = b->RealArg[1] >= 0 ? 0.02 : -0.02;
                t->RealArg[3] = b->RealArg[2];
                t->X = b->X;
                t->Y = b->Y;
                t->Pattern = 188;
                t->Age = b->Age - 200;
            }
        }
        EaseTowardGuarded(&b->RealArg[0], b->RealArg[1], b->RealArg[4]);
        return;
    }
    EaseToward(&b->RealArg[2], 0, 10);
    if (b->RealArg[2] < 16) EraseBullet(index, 100);
}

// Waits while its Age is negative, then orbits (192, 140) at radius RealArg[3], its angle
// RealArg[0] turning by RealArg[1], which eases toward RealArg[2] (divisor 60). It vanishes
// once its angle leaves -2.5 pi .. 1.5 pi.
void BulletPattern188(int index) {
    Bullet* b = BulletAt(index);
    if (!b || b->Age < 0) return;
    b->X = FanCentreX + b->RealArg[3] * std::cos(b->RealArg[0]);
    b->Y = FanCentreY + b->RealArg[3] * std::sin(b->RealArg[0]);
    b->RealArg[0] += b->RealArg[1];
    EaseToward(&b->RealArg[1], b->RealArg[2], 60);
    if (b->RealArg[0] < -7.8539816339745 || b->RealArg[0] > 4.7123889803847) EraseBullet(index, 0);
}

// A black ball left by a fallen copy of the Extra boss: it counts IntArg[0] up to IntArg[1],
// then picks a new point within 50 pixels of the player and a new wait of 180..240 frames;
// it eases toward its point (RealArg[5], [6]) with the divisor RealArg[4], which itself eases
// toward 40, and every 180 frames sends out a ring of sixteen black bullets whose neighbours
// turn opposite ways. Cancel-proof; never freed by itself.
void BulletPattern191(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    int t = b->IntArg[0];
    b->IntArg[0] += 1;
    if (t == b->IntArg[1]) {
        b->IntArg[0] = 0;
        b->IntArg[1] = RandInt(60) + 180;
        b->RealArg[4] = 100;
        double a = 0.001 * RandReal(6283);
        double r = 0.1 * RandReal(500);
        b->RealArg[5] = Player.X + r * std::cos(a);
        b->RealArg[6] = Player.Y + r * std::sin(a);
    }
    EaseToward(&b->X, b->RealArg[5], b->RealArg[4]);
    EaseToward(&b->Y, b->RealArg[6], b->RealArg[4]);
    EaseToward(&b->RealArg[4], 40, 200);
    if (!EveryN(b->Age, 180)) return;
    double a = 0.001 * RandReal(6283);
    for (int i = 0; i < 16; ++i) {
        Bullet* child = BulletAt(SpawnBullet(20, 3, 0, 0, 0, 0, 255, 0, SoundBullet));
        if (child) {
            child->X = b->X;
            child->Y = b->Y;
            child->RealArg[0] = a;
            child->RealArg[1] = 1.3;
            child->RealArg[2] = 0.024 * b->IntArg[2];
            child->Pattern = 190;
        }
        a += Pi / 8;
        b->IntArg[2] = -b->IntArg[2];
    }
}

namespace {

constexpr double PivotX = -20;
constexpr double PivotY = 224;

// One arc of six bullets about the pivot at radius r, drawn by 141 from straight above the
// pivot, spaced the more closely the wider the arc (211600 is 460 squared).
void FireArc(double r, int red, int green, int blue) {
    for (int i = 0; i < 6; ++i) {
        Bullet* child = BulletAt(SpawnBullet(10, 0, red, green, blue, 0, 255, 0, SoundBullet));
        if (!child) continue;
        child->Pattern = 141;
        child->RealArg[0] = r;
        child->RealArg[1] = -HalfPi - i * ((211600 - r * r) * 0.0000003 + 0.01);
        child->X = PivotX + r * std::cos(child->RealArg[1]);
        child->Y = PivotY + r * std::sin(child->RealArg[1]);
        child->Angle = child->RealArg[1] + HalfPi;
    }
}

}  // namespace

// The pivot emitter: it glides up to (-20, 50), then down to the pivot (-20, 224) where it
// stands from Age 200 (with a white charge at the boss at Age 160). After that it drags the
// boss slowly left and down, turns its picture by the live PatternArgReal[0], sends a cyan
// arc of a random radius 80..460 every 6 frames and a red arc every 36 at the player's
// distance from the pivot (a random one when the player is within 80 of it). Without a boss
// record nothing is dragged and no charge shows. Never freed by itself.
void BulletPattern140(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    Enemy* boss = BossEnemy();
    if (b->Age <= 120) {
        EaseToward(&b->X, PivotX, 40);
        EaseToward(&b->Y, 50, 40);
        return;
    }
    if (b->Age <= 200) {
        EaseToward(&b->X, PivotX, 20);
        EaseToward(&b->Y, PivotY, 20);
        if (b->Age == 160 && boss) {
            SpawnEffect(12, static_cast<int>(ColorFromRgb(255, 255, 255)), boss->X, boss->Y);
        }
        if (b->Age == 200) {
            b->X = PivotX;
            b->Y = PivotY;
        }
        return;
    }
    if (boss) {
        boss->X -= 0.0578;
        boss->Y += 0.0228;
    }
    b->Angle += PatternArgReal[0];
    if (EveryN(b->Age, 6)) FireArc(RandReal(380) + 80, 0, 255, 255);
    if (EveryN(b->Age, 36)) {
        double dx = Player.X - PivotX, dy = Player.Y - PivotY;
        double r = std::sqrt(dx * dx + dy * dy);
        if (r < 80) r = RandReal(380) + 80;
        FireArc(r, 255, 0, 0);
    }
}
