// Bullets that bounce off the field's walls and then choose a side or split: the mid-boss's
// die (013), which votes for the half of the field it ended in, and the blue bullets (014)
// that turn into fast-falling dice on the chosen side; the lobbed bullet (037) that bursts
// into bouncing pieces (038), which burst again into falling ones (039).
#include <algorithm>
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/sound.h"

namespace {

constexpr int BounceEnd = 180;  // last age of the bounce
constexpr int PauseEnd = 200;   // last age of the pause before the fall

// Off the side walls always inward; off the top a plain flip. Slowing from Age 160.
void SideBounce(Bullet& b) {
    MoveByVelocity(b);
    if (b.X < 0) {
        b.Vx = std::fabs(b.Vx);
    } else if (b.X > FieldWidth) {
        b.Vx = -std::fabs(b.Vx);
    }
    if (b.Y < 0) b.Vy = -b.Vy;
    if (b.Age >= 160) {
        b.Vx *= 0.95;
        b.Vy *= 0.95;
    }
}

void FallAndCull(Bullet& b, double step) {
    b.Y += step;
    if (b.Y > 480) b.State = 0;
}

}  // namespace

// The die: at Age 182 it writes its half (0 left, 1 right) into PatternArgInt[0]; at Rank 3
// it also sends the boss toward that side. Every die of a volley votes in turn, so the one in
// the highest slot decides.
void BulletPattern013(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age <= BounceEnd) {
        SideBounce(*b);
    } else if (b->Age <= PauseEnd) {
        if (b->Age == 182) {
            PatternArgInt[0] = b->X >= 192 ? 1 : 0;
            Enemy* boss = BossEnemy();
            if (Rank == 3 && boss) {
                boss->Age = 0;
                boss->RealArg[0] = 92 + 200 * PatternArgInt[0];
                boss->RealArg[1] = 70;
            }
        }
    } else {
        FallAndCull(*b, 5);
    }
}

// On the chosen side at Age 200 it becomes a die itself (kind 2, additive) and falls fast;
// elsewhere it falls slowly.
void BulletPattern014(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age <= BounceEnd) {
        SideBounce(*b);
    } else if (b->Age <= PauseEnd) {
        bool right = b->X >= 192;
        bool chosen = PatternArgInt[0] == 0 ? !right : right;
        if (b->Age == PauseEnd && chosen) {
            b->Kind = 2;
            b->Age = PauseEnd + 1;
            b->BlendMode = 2;
            b->Pattern = 13;
            b->Y -= 5;
        }
    } else {
        FallAndCull(*b, 3.5);
    }
}

namespace {

// One stage of the lobbed burst: it falls under its gravity between two walls and at Age 80
// bursts into (the count in PatternArgInt[countArg]) + 1 pieces of the next stage, red when
// its IntArg[0] is non-zero, else green; then it is gone.
struct BurstStage {
    double gravity;
    double leftWall, rightWall;
    int countArg;
    int pieceKind;
    int piecePattern;
    void (*launch)(const Bullet& parent, Bullet& piece);
};

constexpr int BurstAge = 80;

// A piece of the first burst: any direction, up to 2 a frame, and a hop upward.
void LaunchBouncingPiece(const Bullet& parent, Bullet& piece) {
    double a = DegToRad(RandReal(359));
    double s = 0.01 * RandReal(200);
    piece.RealArg[0] = std::cos(a) * s;
    piece.RealArg[1] = std::sin(a) * s - 1;
    piece.IntArg[0] = parent.IntArg[0];
}

// A piece of the second burst: about the parent's own direction of flight, then a hop and a
// decaying gravity.
void LaunchFallingPiece(const Bullet& parent, Bullet& piece) {
    double a = std::atan2(parent.RealArg[1], parent.RealArg[0]) - 0.4 + 0.01 * RandReal(80);
    double s = 0.01 * RandReal(200);
    piece.RealArg[0] = std::cos(a) * s;
    piece.RealArg[1] = std::sin(a) * s - 2;
    piece.RealArg[2] = 0.06;
}

constexpr BurstStage LobbedBullet = {0.09, 14, 370, 0, 1, 38, LaunchBouncingPiece};  // 037
constexpr BurstStage BouncingPiece = {0.06, 12, 372, 1, 0, 39, LaunchFallingPiece};  // 038

void RunBurstStage(int index, const BurstStage& stage) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X += b->RealArg[0];
    b->Y += b->RealArg[1];
    b->RealArg[1] += stage.gravity;
    if (b->X < stage.leftWall) {
        b->RealArg[0] = -b->RealArg[0];
        b->X = stage.leftWall;
    } else if (b->X > stage.rightWall) {
        b->RealArg[0] = -b->RealArg[0];
        b->X = stage.rightWall;
    }
    if (b->Age != BurstAge) return;
    bool red = b->IntArg[0] != 0;
    // No more pieces than the pool could ever hold, however large the shared count.
    int last = std::min(PatternArgInt[stage.countArg], BulletPoolSize);
    for (int i = 0; i <= last; ++i) {
        Bullet* piece = BulletAt(SpawnBullet(stage.pieceKind, 0, red ? 255 : 0, red ? 0 : 255, 0, 0,
                                             255, 0, SoundBullet));
        if (!piece) continue;
        piece->Pattern = stage.piecePattern;
        stage.launch(*b, *piece);
        piece->X = b->X;
        piece->Y = b->Y;
    }
    b->State = 0;
}

}  // namespace

void BulletPattern037(int index) { RunBurstStage(index, LobbedBullet); }
void BulletPattern038(int index) { RunBurstStage(index, BouncingPiece); }
