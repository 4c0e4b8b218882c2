// Bullets that end themselves with a cancel (the vanish animation) at a set moment instead
// of leaving the field; two of them ride the drifting scene centre and are cancelled when
// StageFrame reaches the frame kept in IntArg[1] (cancel-proof bullets too).
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "presentation/background.h"
#include "core/game_state.h"
#include "core/random.h"

// Stands still and is cancelled, cancel-proof or not, when its Age reaches IntArg[0].
void BulletPattern202(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age == b->IntArg[0]) EraseBullet(index, 100);
}

namespace {

// Eases one coordinate toward RealArg[0] with divisor RealArg[1]; cancelled (cancel-proof or
// not) when Age equals RealArg[2] exactly; red while within 30 of the target, the cancelled
// frame included.
void CloseOnLine(int index, Bullet& b, double& coordinate) {
    EaseToward(&coordinate, b.RealArg[0], b.RealArg[1]);
    if (static_cast<double>(b.Age) == b.RealArg[2]) EraseBullet(index, 100);
    if (std::fabs(coordinate - b.RealArg[0]) <= 30) SetBulletColor(index, 255, 0, 0);
}

}  // namespace

// Closes on the line x = RealArg[0].
void BulletPattern099(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    CloseOnLine(index, *b, b->X);
}

// Closes on the line y = RealArg[0].
void BulletPattern100(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    CloseOnLine(index, *b, b->Y);
}

// Stands still and is cancelled at Age 80.
void BulletPattern101(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age == 80) EraseBullet(index, 100);
}

namespace {

void CancelAtStageFrame(int index, const Bullet& b) {
    if (StageFrame == b.IntArg[1]) EraseBullet(index, 100);
}

}  // namespace

// Glides by its step (RealArg[0], RealArg[1]) until Age IntArg[0]; after the last step the
// step becomes its offset from the scene centre, which it then rides.
void BulletPattern068(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age < b->IntArg[0]) {
        b->X += b->RealArg[0];
        b->Y += b->RealArg[1];
        if (b->Age == b->IntArg[0] - 1) {
            b->RealArg[0] = b->X - SceneCentreX;
            b->RealArg[1] = b->Y - SceneCentreY;
        }
    } else {
        b->X = SceneCentreX + b->RealArg[0];
        b->Y = SceneCentreY + b->RealArg[1];
    }
    CancelAtStageFrame(index, *b);
}

// Notes its offset from the scene centre in its first call (without moving), then rides the
// scene centre at that offset.
void BulletPattern069(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age == 0) {
        b->RealArg[0] = b->X - SceneCentreX;
        b->RealArg[1] = b->Y - SceneCentreY;
    } else {
        b->X = SceneCentreX + b->RealArg[0];
        b->Y = SceneCentreY + b->RealArg[1];
    }
    CancelAtStageFrame(index, *b);
}

// Drifts by its velocity times the factor RealArg[0], which then eases toward 0.2 (divisor
// 30); at Age 350 the ordinary cancel, which a cancel-proof bullet survives (it drifts on).
void BulletPattern128(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X += b->Vx * b->RealArg[0];
    b->Y += b->Vy * b->RealArg[0];
    EaseToward(&b->RealArg[0], 0.2, 30);
    if (b->Age == 350) EraseBullet(index, 0);
}
