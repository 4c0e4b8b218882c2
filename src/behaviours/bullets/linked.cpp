// Bullets tied to another bullet whose slot they hold (or that the shared words hold), and
// one drawn toward the centre of zone 0.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_math.h"
#include "core/player.h"
#include "core/random.h"

// A pair that closes in, then swings together. This bullet moves its partner (slot
// IntArg[0], parked on the empty entry) by RealArg[0] a frame while closing in by Vx; once
// the two are 48 pixels apart or less, both swing about where they stood: amplitude
// RealArg[2], phase RealArg[1] in degrees advancing by RealArg[7]. Only x changes. A partner
// slot outside the pool counts as gone: the bullet then closes in alone and never swings.
void BulletPattern021(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    Bullet* partner = BulletAt(b->IntArg[0]);
    if (b->IntArg[1] == 0) {
        b->X += b->Vx;
        if (!partner) return;
        partner->X += b->RealArg[0];
        if (std::fabs(b->X - partner->X) <= 48) {
            b->IntArg[1] = 1;
            b->RealArg[4] = b->X;
            b->RealArg[5] = partner->X;
        }
        return;
    }
    b->RealArg[6] = DegToRad(b->RealArg[1]);
    b->RealArg[1] += b->RealArg[7];
    b->X = b->RealArg[4] + b->RealArg[2] * std::sin(b->RealArg[6]);
    if (partner) partner->X = b->RealArg[5] + b->RealArg[2] * std::sin(b->RealArg[6]);
}

// Trigger chains: a starter releases the waiting bullets whose slots it holds by setting
// their IntArg[1] to 1. A held slot outside the pool counts as gone: nothing is released
// there. A waiting bullet neither moves nor is culled while it waits.

namespace {

void Release(int slot) {
    if (Bullet* w = BulletAt(slot)) w->IntArg[1] = 1;
}

// Up or down (IntArg[0] = +1 or -1) at Vy, Vy easing toward the speed with divisor d; gone
// 16 pixels above or below the field.
void RunVertical(Bullet& b, double speed, double d) {
    b.Y += b.IntArg[0] * b.Vy;
    EaseToward(&b.Vy, speed, d);
    if (b.Y < -16 || b.Y > FieldHeight + 16) b.State = 0;
}

}  // namespace

// Waiting, then sideways: once released it moves by IntArg[0] x Vx, Vx easing toward 3
// (divisor 100); gone 16 pixels beyond either side.
void BulletPattern172(int index) {
    Bullet* b = BulletAt(index);
    if (!b || b->IntArg[1] != 1) return;
    b->X += b->IntArg[0] * b->Vx;
    EaseToward(&b->Vx, 3, 100);
    if (b->X < -16 || b->X > FieldWidth + 16) b->State = 0;
}

// A starter that heads for the player's side: nothing while Age < 0; at Age 0 it picks down
// (+1) when the player is level with it or below, else up, and releases the bullets in
// IntArg[1] and IntArg[2]; then it moves vertically, Vy easing toward 3 (divisor 100).
void BulletPattern173(int index) {
    Bullet* b = BulletAt(index);
    if (!b || b->Age < 0) return;
    if (b->Age == 0) {
        b->IntArg[0] = Player.Y >= b->Y ? 1 : -1;
        Release(b->IntArg[1]);
        Release(b->IntArg[2]);
    }
    RunVertical(*b, 3, 100);
}

// Waiting, then vertical: once released it moves by IntArg[0] x Vy, Vy easing toward 1.5
// (divisor 100).
void BulletPattern174(int index) {
    Bullet* b = BulletAt(index);
    if (!b || b->IntArg[1] != 1) return;
    RunVertical(*b, 1.5, 100);
}

// A vertical starter: nothing while Age < 0; at Age 0 it releases the bullet in IntArg[1];
// then it moves by IntArg[0] x Vy, Vy easing toward 6 (divisor 200).
void BulletPattern175(int index) {
    Bullet* b = BulletAt(index);
    if (!b || b->Age < 0) return;
    if (b->Age == 0) Release(b->IntArg[1]);
    RunVertical(*b, 6, 200);
}

// A chord traveller from bullet IntArg[0] to bullet IntArg[1]: Age / PatternArgInt[0] of the
// way (read live), so it arrives after PatternArgInt[0] frames and is gone on arrival, or 32
// pixels beyond the field. An end slot outside the pool counts as gone, and a travel time of
// 0 as arrival: either frees it without placing it.
void BulletPattern184(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    const Bullet* from = BulletAt(b->IntArg[0]);
    const Bullet* to = BulletAt(b->IntArg[1]);
    int frames = PatternArgInt[0];
    if (!from || !to || frames == 0) {
        b->State = 0;
        return;
    }
    double f = static_cast<double>(b->Age) / frames;
    b->X = from->X + (to->X - from->X) * f;
    b->Y = from->Y + (to->Y - from->Y) * f;
    if (OutsideBox(*b, 32) || b->Age == frames) b->State = 0;
}

// A snake's link: keeps where it is for the link behind it, then takes the place and heading
// its leader (slot IntArg[0]) kept there, so it sits where the leader was a frame before. A
// leader slot outside the pool (the leader's spawn failed) leaves the link where it is.
void BulletPattern210(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->RealArg[7] = b->X;
    b->RealArg[8] = b->Y;
    b->RealArg[9] = b->Angle;
    const Bullet* leader = BulletAt(b->IntArg[0]);
    if (!leader) return;
    b->X = leader->RealArg[7];
    b->Y = leader->RealArg[8];
    b->Angle = leader->RealArg[9];
}

// Stands on the line between bullets IntArg[0] and IntArg[1], RealArg[0] of the way from the
// first, with a brightness as far between theirs. Never freed by itself; with either link
// outside the pool it stays where it is.
void BulletPattern103(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    const Bullet* from = BulletAt(b->IntArg[0]);
    const Bullet* to = BulletAt(b->IntArg[1]);
    if (!from || !to) return;
    double f = b->RealArg[0];
    b->X = from->X + (to->X - from->X) * f;
    b->Y = from->Y + (to->Y - from->Y) * f;
    b->BlendParam = from->BlendParam + static_cast<int>(f * (to->BlendParam - from->BlendParam));
}

namespace {

// The live record of a linked bullet; a slot outside the pool or a freed one counts as gone.
const Bullet* LiveLink(int slot) {
    const Bullet* link = BulletAt(slot);
    return link && link->State != 0 ? link : nullptr;
}

}  // namespace

// A satellite: it keeps the angle RealArg[0] from its parent's heading and the distance
// RealArg[1] from its centre (parent IntArg[0]). Once its parent is gone and it is 50 frames
// old it is freed; before that it circles the parent's last place. A parent slot outside the
// pool has no place: the satellite stays where it is.
void BulletPattern118(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age >= 50 && !LiveLink(b->IntArg[0])) {
        b->State = 0;
        return;
    }
    const Bullet* parent = BulletAt(b->IntArg[0]);
    if (!parent) return;
    b->Angle = parent->Angle + b->RealArg[0];
    b->X = parent->X + b->RealArg[1] * std::cos(b->Angle);
    b->Y = parent->Y + b->RealArg[1] * std::sin(b->Angle);
}

// A link: the point RealArg[0] of the way from bullet IntArg[0] to bullet IntArg[1]. Freed
// once both ends are gone and it is 50 frames old; while either end's slot is outside the
// pool it stays where it is.
void BulletPattern119(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age >= 50 && !LiveLink(b->IntArg[0]) && !LiveLink(b->IntArg[1])) {
        b->State = 0;
        return;
    }
    const Bullet* a = BulletAt(b->IntArg[0]);
    const Bullet* c = BulletAt(b->IntArg[1]);
    if (!a || !c) return;
    b->X = a->X + (c->X - a->X) * b->RealArg[0];
    b->Y = a->Y + (c->Y - a->Y) * b->RealArg[0];
}

// A bead of a clock hand: (25, -12) times RealArg[0] from its parent IntArg[0]. Never freed
// by itself; with a parent slot outside the pool it stays where it is.
void BulletPattern127(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    const Bullet* parent = BulletAt(b->IntArg[0]);
    if (!parent) return;
    b->X = parent->X + 25 * b->RealArg[0];
    b->Y = parent->Y - 12 * b->RealArg[0];
}

namespace {

// The bullet whose slot is kept in PatternArgInt[word]; nullptr when the word is outside the
// shared words or holds no bullet slot (a corner that was never placed).
const Bullet* SharedLink(int word) {
    return InRange(word, PatternArgCount) ? BulletAt(PatternArgInt[word]) : nullptr;
}

}  // namespace

// A bead on an edge: IntArg[2] fifths of the way from the bullet whose slot is kept in
// PatternArgInt[IntArg[0]] to the one kept in PatternArgInt[IntArg[1]]. Never freed by
// itself; while either end counts as gone it stays where it is.
void BulletPattern131(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    const Bullet* a = SharedLink(b->IntArg[0]);
    const Bullet* c = SharedLink(b->IntArg[1]);
    if (!a || !c) return;
    b->X = a->X + (c->X - a->X) / 5 * b->IntArg[2];
    b->Y = a->Y + (c->Y - a->Y) / 5 * b->IntArg[2];
}

// Drawn a hundredth of its distance a frame toward the centre of zone 0. Never freed by
// itself.
void BulletPattern150(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    const Zone& z = Zones[0];
    double dx = z.X - b->X;
    double dy = z.Y - b->Y;
    double d = std::sqrt(dx * dx + dy * dy);
    double h = std::atan2(dy, dx);
    b->X += std::cos(h) * 0.01 * d;
    b->Y += std::sin(h) * 0.01 * d;
}
