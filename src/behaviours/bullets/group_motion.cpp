// Bullets placed every frame from the shared arguments, so that whoever made the group moves,
// turns and scales all of it at once by changing a few shared values.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_state.h"
#include "core/game_math.h"
#include "core/player.h"
#include "core/random.h"

// A member of a chain of turning figures: figure k = IntArg[0], its own angle RealArg[0] and
// radius RealArg[1]. The figures sit along a spiral from Rank 2 (a nearly flat line below),
// offset by PatternArgReal[1] each, swayed by [2], [3], turned by [10] and widened by [12].
// Never freed by itself.
void BulletPattern048(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    int k = b->IntArg[0];
    bool spiral = Rank > 1;
    double t = spiral ? 2 * k * PatternArgReal[0] : PatternArgReal[0];
    double s = spiral ? 1 : 0.0001;
    double r = b->RealArg[1] + PatternArgReal[12];
    double a = b->RealArg[0] + PatternArgReal[10];
    b->X = 192 + PatternArgReal[2] + k * PatternArgReal[1] * std::cos(t) + r * std::cos(a);
    b->Y = 224 + PatternArgReal[3] + k * PatternArgReal[1] * s * std::sin(t) + r * std::sin(a);
}

// A ring member about the shared centre (PatternArgReal[2], [3]) at its own angle RealArg[0]
// and radius RealArg[1]; its angle then turns by -0.006. Never freed by itself.
void BulletPattern183(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X = PatternArgReal[2] + b->RealArg[1] * std::cos(b->RealArg[0]);
    b->Y = PatternArgReal[3] + b->RealArg[1] * std::sin(b->RealArg[0]);
    b->RealArg[0] -= 0.006;
}

// Falls by the shared step PatternArgReal[10] a frame; gone below 464.
void BulletPattern192(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->Y += PatternArgReal[10];
    if (b->Y > 464) b->State = 0;
}

// Falls with the 192 pair it stands between (slots IntArg[0] and IntArg[1]). While the
// switch PatternArgInt[1] is 1 it takes the place PatternArgReal[2] shifted by both anchors'
// swings (their X less their centres PatternArgReal[8], [9]); otherwise, or when an anchor
// slot lies outside the pool, it is parked far to the left where it neither shows nor
// collides. Gone below 464.
void BulletPattern193(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->Y += PatternArgReal[10];
    const Bullet* a = BulletAt(b->IntArg[0]);
    const Bullet* c = BulletAt(b->IntArg[1]);
    if (PatternArgInt[1] == 1 && a && c) {
        b->X = (a->X - PatternArgReal[8]) + PatternArgReal[2] + (c->X - PatternArgReal[9]);
    } else {
        b->X = -999999;
    }
    if (b->Y > 464) b->State = 0;
}

// About the field centre on the shared angle PatternArgReal[0] plus its own RealArg[0], at
// radius RealArg[1], which then grows by RealArg[2]; freed once the radius passes 310.
void BulletPattern092(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    double a = PatternArgReal[0] + b->RealArg[0];
    b->X = 192 + b->RealArg[1] * std::cos(a);
    b->Y = 224 + b->RealArg[1] * std::sin(a);
    b->RealArg[1] += b->RealArg[2];
    if (b->RealArg[1] > 310) b->State = 0;
}

// A falling orb turned to the shared angle PatternArgReal[0]; freed below RealArg[9].
void BulletPattern120(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->Angle = PatternArgReal[0];
    b->Y += b->Vy;
    if (b->Y > b->RealArg[9]) b->State = 0;
}

// A falling orb turned by its side IntArg[0] times the shared angle PatternArgReal[0], plus a
// sixteenth of a half turn; freed below RealArg[9].
void BulletPattern121(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->Angle = b->IntArg[0] * PatternArgReal[0] + Pi / 16;
    b->Y += b->Vy;
    if (b->Y > b->RealArg[9]) b->State = 0;
}

// An orb that spins up to RealArg[0] a frame (RealArg[2] ramps to 1 by 0.01) and eases its x
// toward the player's x + RealArg[1] with divisor 30. Never freed by itself.
void BulletPattern122(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->Angle += b->RealArg[0] * b->RealArg[2];
    if (b->RealArg[2] < 1) b->RealArg[2] += 0.01;
    EaseToward(&b->X, Player.X + b->RealArg[1], 30);
}

namespace {

// The clock's parts stand still up to StageFrame 330 and then turn with the common speed
// PatternArgReal[4].
constexpr int ClockStill = 330;

}  // namespace

// The dial: turns by PatternArgReal[0] x [4].
void BulletPattern123(int index) {
    Bullet* b = BulletAt(index);
    if (!b || StageFrame <= ClockStill) return;
    b->Angle += PatternArgReal[0] * PatternArgReal[4];
}

// An hour orb: turns by PatternArgReal[1] x [4] and runs round (192, 224) at radius
// PatternArgReal[10], its place on the round RealArg[0] advancing by [3] x [4].
void BulletPattern124(int index) {
    Bullet* b = BulletAt(index);
    if (!b || StageFrame <= ClockStill) return;
    b->Angle += PatternArgReal[1] * PatternArgReal[4];
    b->X = 192 + PatternArgReal[10] * std::cos(b->RealArg[0]);
    b->Y = 224 + PatternArgReal[10] * std::sin(b->RealArg[0]);
    b->RealArg[0] += PatternArgReal[3] * PatternArgReal[4];
}

// A hand or wheel turning backwards: by -0.636 x PatternArgReal[1] x [4].
void BulletPattern125(int index) {
    Bullet* b = BulletAt(index);
    if (!b || StageFrame <= ClockStill) return;
    b->Angle -= 0.636 * PatternArgReal[1] * PatternArgReal[4];
}

// A wheel turning forwards: by 0.636 x PatternArgReal[1] x [4].
void BulletPattern126(int index) {
    Bullet* b = BulletAt(index);
    if (!b || StageFrame <= ClockStill) return;
    b->Angle += 0.636 * PatternArgReal[1] * PatternArgReal[4];
}

// A ring member of the group that travels along the shared heading PatternArgReal[0] at the
// shared speed PatternArgReal[1], so every ring on the field turns together; gone at Age 420.
void BulletPattern074(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveAlongHeading(*b, PatternArgReal[0], PatternArgReal[1]);
    if (b->Age == 420) b->State = 0;
}

// A drifting bullet that travels along the shared heading PatternArgReal[0] turned by its own
// RealArg[0], at the shared speed PatternArgReal[1]; gone at Age 420.
void BulletPattern157(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveAlongHeading(*b, PatternArgReal[0] + b->RealArg[0], PatternArgReal[1]);
    if (b->Age == 420) b->State = 0;
}

// A ring member about the shared centre (PatternArgReal[0], [1]) at the shared angle
// PatternArgReal[2] plus its own RealArg[0], at its own radius RealArg[1]. Never freed by
// itself.
void BulletPattern130(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    double a = PatternArgReal[2] + b->RealArg[0];
    b->X = PatternArgReal[0] + b->RealArg[1] * std::cos(a);
    b->Y = PatternArgReal[1] + b->RealArg[1] * std::sin(a);
}

// A petal about the shared centre (PatternArgReal[0], [1]): its angle RealArg[0] turns back
// by 0.07 a frame while its radius 20 sin(RealArg[2]) + 40 sin(RealArg[1]) breathes with two
// phases that advance by 0.013 and 0.03. Never freed by itself.
void BulletPattern133(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->RealArg[0] -= 0.07;
    b->RealArg[1] += 0.03;
    b->RealArg[2] += 0.013;
    double r = 20 * std::sin(b->RealArg[2]) + 40 * std::sin(b->RealArg[1]);
    b->X = PatternArgReal[0] + r * std::cos(b->RealArg[0]);
    b->Y = PatternArgReal[1] + r * std::sin(b->RealArg[0]);
}
