// The line curtain controllers: an invisible controller bullet draws a guide line across the
// field, growing 12 pixels a frame, and lays a chain of bullets along it, one a frame,
// written straight into consecutive slots. Waiting chains come first (vertical lines of
// sideways-waiting bullets, horizontal lines of vertically-waiting ones); leader chains
// follow, each leader knowing two waiting bullets by slot, which it makes harmful and later
// starts.
//
// Controller fields: IntArg[0] the mode (1 vertical waiting chain, 2 vertical leaders,
// 3 horizontal waiting chain, 4 horizontal leaders, 5 vertical wave chain; anything else
// idle); IntArg[1] the chain's first slot; IntArg[2] the chain bullets' direction (modes 1,
// 3) or drift (mode 5); IntArg[3] the offset rule (modes 1, 3; in 3 also the side the line
// starts from) or the first partner slot (modes 2, 4); IntArg[4] the second partner slot;
// IntArg[5] = n, the chain has n + 1 bullets; IntArg[6] mode 4's slot order; IntArg[7] mode
// 4's direction counter; IntArg[8] the guide line's length; IntArg[9] its x (vertical) or y
// (horizontal). The controller's colour is the line's, the effect's and the chain's.
//
// A chain or partner slot outside the pool counts as gone: nothing is written there, and a
// leader whose partner is gone is not laid.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/effects.h"
#include "core/random.h"
#include "core/sound.h"
#include "platform/kit.h"

namespace {

enum CurtainMode {
    VerticalWaiting = 1,
    VerticalLeaders = 2,
    HorizontalWaiting = 3,
    HorizontalLeaders = 4,
    VerticalWave = 5,
};

constexpr int ChainStart = 40;        // Age of the first member (modes 1, 3, 4, 5)
constexpr int LeaderChainStart = 190;  // mode 2
constexpr int LineGrowth = 12;
constexpr int DescendingSpan = 83;    // the descending orders cover IntArg[1] .. + 83

bool IsVertical(int mode) { return mode == VerticalWaiting || mode == VerticalLeaders || mode == VerticalWave; }

void DrawGuideLine(Bullet& c, KitColor colour) {
    int at = c.IntArg[9];
    if (IsVertical(c.IntArg[0])) {
        DrawLineShape(at + 32, 16, at + 32, c.IntArg[8] + 16, colour, 1);
        if (c.IntArg[8] < FieldHeight) c.IntArg[8] += LineGrowth;
        return;
    }
    if (c.IntArg[3] > 0) {
        DrawLineShape(32, at + 16, c.IntArg[8] + 32, at + 16, colour, 1);
    } else {
        DrawLineShape(384 + 32, at + 16, 384 - c.IntArg[8] + 32, at + 16, colour, 1);
    }
    if (c.IntArg[8] < FieldWidth) c.IntArg[8] += LineGrowth;
}

// The fields every chain member gets, whatever its mode.
Bullet* WriteMember(int slot, const Bullet& c, int kind, int blendMode, int age) {
    Bullet* b = BulletAt(slot);
    if (!b) return nullptr;
    b->State = 1;
    b->Age = age;
    b->AnimFrame = 0;
    b->GrazeCooldown = 0;
    b->Kind = kind;
    b->BlendMode = blendMode;
    b->BlendParam = 255;
    b->CancelProof = 1;
    b->Scale = 1.0;
    SetBulletColor(slot, c.Red, c.Green, c.Blue);
    RequestSound(SoundBullet);
    return b;
}

// Mode 1's step along its line (Y down) and the offset it gives the next member.
void StepVertical(Bullet& c) {
    int a = c.Age;
    int rule = c.IntArg[3];
    c.Y += (rule == 5 || rule == -5) ? 7.2 : 4.8;
    double& offset = c.RealArg[0];
    switch (rule) {
    case 1:
        if (c.Y >= 200 && c.Y <= 280) offset += 5.2;
        break;
    case 2: offset = std::cos(a * 0.098) * 90; break;
    case 3: offset = std::cos(a * 0.2) * 30; break;
    case 4: offset = -std::fabs(std::sin(a * 0.1)) * 40; break;
    case 5:
    case -5: offset = RandReal(1600) * 0.1 - 80; break;
    case -1: offset -= 1.1; break;
    case -2: offset = std::sin(a * 0.14 + 0.1) * 80; break;
    case -3: offset = -std::cos(a * 0.2) * 30; break;
    case -4: offset = std::fabs(std::cos(a * 0.1)) * 40; break;
    default: break;
    }
}

// Mode 3's step along its line (X either way) and the next member's offset; an unknown rule
// steps down instead and keeps the offset.
void StepHorizontal(Bullet& c) {
    int a = c.Age;
    double& offset = c.RealArg[0];
    switch (c.IntArg[3]) {
    case 6: c.X += 5; offset = 0; break;
    case 7: c.X += 5; offset = std::sin(a * 0.18 - PatternArgInt[3]) * 95; break;
    case 8: c.X += 5; offset = RandReal(1000) * 0.1 - 50; break;
    case -6: c.X -= 5; offset = (a % 11 - 5) * 3; break;
    case -7: c.X -= 5; offset = std::sin(a * 0.242 + PatternArgInt[4]) * 70; break;
    case -8: c.X -= 5; offset = RandReal(1200) * 0.1 - 60; break;
    default: c.Y += 4.8; break;
    }
}

void LayVerticalWaiting(Bullet& c, int k) {
    StepVertical(c);
    Bullet* b = WriteMember(c.IntArg[1] + k, c, 21, 0, 0);
    if (!b) return;
    b->NoCollision = 1;
    b->IntArg[0] = c.IntArg[2];
    b->IntArg[1] = 0;
    b->RealArg[0] = c.RealArg[0];
    b->X = c.X + b->RealArg[0];
    b->Y = c.Y;
    b->Vx = 0;
    b->Pattern = 172;
}

void LayHorizontalWaiting(Bullet& c, int k) {
    StepHorizontal(c);
    int slot = c.IntArg[3] > 0 ? c.IntArg[1] + k : c.IntArg[1] + DescendingSpan - k;
    Bullet* b = WriteMember(slot, c, 21, 0, 0);
    if (!b) return;
    b->NoCollision = 1;
    b->IntArg[0] = c.IntArg[2];
    b->IntArg[1] = 0;
    b->RealArg[0] = c.RealArg[0];
    b->X = c.X;
    b->Y = c.Y + b->RealArg[0];
    b->Vy = 0;
    b->Pattern = 174;
}

// A leader in slot s of the chain, with its partners; null when a partner is gone.
struct Leader {
    int slot;
    Bullet* first;
    Bullet* second;
};
Leader FindLeader(const Bullet& c, int slot) {
    int k = slot - c.IntArg[1];
    return {slot, BulletAt(c.IntArg[3] + k), BulletAt(c.IntArg[4] + k)};
}

// Each leader lays itself only when its own slot and both partners' lie in the pool; true
// when it was laid.
bool LayVerticalLeader(Bullet& c, int k) {
    Leader l = FindLeader(c, c.IntArg[1] + k);
    if (!l.first || !l.second || !BulletAt(l.slot)) return false;
    Bullet* b = WriteMember(l.slot, c, 9, 2, c.Age - 290);
    b->IntArg[1] = c.IntArg[3] + k;
    b->IntArg[2] = c.IntArg[4] + k;
    b->X = l.first->RealArg[0] + l.second->RealArg[0] + c.X;
    b->Y = l.first->Y;
    b->Vy = 0;
    b->Pattern = 173;
    return true;
}

// The direction counter runs on also past a leader that is not laid.
bool LayHorizontalLeader(Bullet& c, int slot) {
    int direction = c.IntArg[7] % 8 <= 3 ? 1 : -1;
    c.IntArg[7] += 1;
    Leader l = FindLeader(c, slot);
    if (!l.first || !l.second || !BulletAt(l.slot)) return false;
    int offset = slot - c.IntArg[1];
    Bullet* b = WriteMember(slot, c, 9, 2, c.Age - 140);
    b->IntArg[0] = direction;
    b->IntArg[1] = c.IntArg[3] + offset;
    b->IntArg[2] = c.IntArg[4] + offset;
    b->X = l.first->X;
    b->Y = l.first->RealArg[0] + l.second->RealArg[0] + c.Y;
    b->Vy = 0;
    b->Pattern = 175;
    return true;
}

void LayWave(Bullet& c, int k) {
    c.Y += 4.8;
    Bullet* b = WriteMember(c.IntArg[1] + k, c, 0, 0, 0);
    if (b) {
        b->NoCollision = 0;
        b->RealArg[0] = c.RealArg[0];
        b->RealArg[1] = 0;
        b->RealArg[2] = c.X;
        b->RealArg[3] = 300;
        b->RealArg[4] = c.IntArg[2] == 1 ? 0.008 : c.IntArg[2] == 0 ? -0.0098 : 0.0085;
        b->X = std::cos(b->RealArg[0]) * b->RealArg[1] + b->RealArg[2];
        b->Y = c.Y;
        b->Pattern = 176;
    }
    c.RealArg[0] += 0.3;
}

}  // namespace

void BulletPattern171(int index) {
    Bullet* c = BulletAt(index);
    if (!c) return;
    int mode = c->IntArg[0];
    if (mode < VerticalWaiting || mode > VerticalWave) return;
    KitColor colour = ColorFromRgb(c->Red, c->Green, c->Blue);
    DrawGuideLine(*c, colour);
    if (c->Age == (mode == VerticalLeaders ? 150 : 0)) SpawnEffect(10, colour, c->X, c->Y);

    int n = c->IntArg[5];
    int age = c->Age;
    switch (mode) {
    case VerticalWaiting:
        if (age >= ChainStart && age <= n + ChainStart) LayVerticalWaiting(*c, age - ChainStart);
        if (age == n + LeaderChainStart) c->IntArg[0] = 0;
        break;
    case VerticalLeaders: {
        if (age < LeaderChainStart || age > n + LeaderChainStart) break;
        int k = age - LeaderChainStart;
        bool laid = LayVerticalLeader(*c, k);
        if (age == n + LeaderChainStart) c->IntArg[0] = 0;
        if (laid) {
            Bullets[c->IntArg[3] + k].NoCollision = 0;  // both partners harmful from now on
            Bullets[c->IntArg[4] + k].NoCollision = 0;
        }
        break;
    }
    case HorizontalWaiting:
        if (age >= ChainStart && age <= n + ChainStart) LayHorizontalWaiting(*c, age - ChainStart);
        if (age == n + ChainStart) c->IntArg[0] = 0;
        break;
    case HorizontalLeaders: {
        if (age < ChainStart || age > n + ChainStart) break;
        int k = age - ChainStart;
        int slot = c->IntArg[6] > 0 ? c->IntArg[1] + k : c->IntArg[1] + DescendingSpan - k;
        bool laid = LayHorizontalLeader(*c, slot);
        if (age == n + ChainStart) c->IntArg[0] = 0;
        if (laid) Bullets[c->IntArg[3] + (slot - c->IntArg[1])].NoCollision = 0;  // the one it moves
        break;
    }
    case VerticalWave:
        if (age >= ChainStart && age <= n + ChainStart) LayWave(*c, age - ChainStart);
        break;
    default:
        break;
    }
}
