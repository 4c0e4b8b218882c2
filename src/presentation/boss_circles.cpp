// The boss circles: the red magic circle that grows and turns under the boss (or under
// each of three summoned figures), and the blue spell circle that eases onto the boss at
// the start of a card and shrinks with its time.
#include <cmath>

#include "core/assets.h"
#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "platform/kit.h"
#include "presentation/background.h"
#include "presentation/play_screen.h"

namespace {

// The slots of PatternArgInt that name the figures of a multi-circle fight.
constexpr int MultiSlotArgs[3] = {2, 3, 4};

void FollowBoss() {
    BossStateRecord& b = BossState;
    if (const Enemy* boss = BossEnemy()) {
        EaseToward(&b.SpellCircleX, boss->X, 20);
        EaseToward(&b.SpellCircleY, boss->Y, 20);
    }
}

void UpdateSpellCircle() {
    BossStateRecord& b = BossState;
    if (b.SpellCircleState == 1) {
        FollowBoss();
        EaseToward(&b.SpellCircleSize, 1.01, 24);
        if (b.SpellCircleSize >= 1.0) {
            b.SpellCircleState = 2;
            b.SpellCircleSize = 1.0;
        }
    } else if (b.SpellCircleState == 2) {
        // Shrinks to 0.16 over the card's time limit.
        FollowBoss();
        b.SpellCircleSize -= b.SpellCircleShrink;
    }
}

void TurnBossCircle() {
    BossState.BossCircleAngle -= 6;
    BossState.BossCircleAngle2 += 0.052;
}

void UpdateRedCircle() {
    BossStateRecord& b = BossState;
    switch (b.BossCircleState) {
    case 1:
        // Grows for 50 frames with a spin that slows down.
        b.BossCircleSize += 2;
        b.BossCircleAngle -= b.BossCircleSpin;
        b.BossCircleSpin *= b.BossCircleSpinFactor;
        b.BossCircleSpinFactor -= 0.002;
        if (b.BossCircleSize >= 100) {
            b.BossCircleState = 2;
            b.BossCircleSize = 100;
            b.BossCircleAngle2 = HalfPi;
        }
        break;
    case 2:
    case 4: TurnBossCircle(); break;
    case 3:
        EaseToward(&b.BossCircleSize, 0, 40);
        TurnBossCircle();
        break;
    default: break;
    }
}

void DrawRedCircleAt(double x, double y, double scale) {
    DrawFieldRota(x, y, scale, DegToRad(BossState.BossCircleAngle), BossCircleImages[0], 1, 0);
}

void DrawRedCircleAtBoss(double scale) {
    if (const Enemy* boss = BossEnemy()) DrawRedCircleAt(boss->X, boss->Y, scale);
}

// The figures named in PatternArgInt[2..4]; liveOnly skips those whose State is not 1.
void DrawRedCirclesAtFigures(double scale, bool liveOnly) {
    for (int arg : MultiSlotArgs) {
        const Enemy* e = EnemyAt(PatternArgInt[arg]);
        if (e == nullptr || (liveOnly && e->State != 1)) continue;
        DrawRedCircleAt(e->X, e->Y, scale);
    }
}

}  // namespace

void UpdateBossCircle() {
    UpdateSpellCircle();
    UpdateRedCircle();
}

void DrawBossCircle() {
    const BossStateRecord& b = BossState;
    SetBlendMode(2, 255);
    if (b.SpellCircleState != 0) {
        // Twice: the additive blue circle at double strength.
        for (int i = 0; i < 2; ++i)
            DrawFieldRota(b.SpellCircleX, b.SpellCircleY, b.SpellCircleSize, StageFrame * 0.5,
                          BossCircleImages[1], 1, 0);
    }
    double growing = b.BossCircleSize * 0.01 + b.BossCircleSize * 0.0014;
    double pulse = 1 + std::sin(b.BossCircleAngle2) * 0.14;
    switch (b.BossCircleState) {
    case 1:
        if (b.BossCircleMulti == 1)
            DrawRedCirclesAtFigures(growing, false);
        else
            DrawRedCircleAtBoss(growing);
        break;
    case 2:
        if (b.BossCircleMulti == 1)
            DrawRedCirclesAtFigures(pulse, true);
        else
            DrawRedCircleAtBoss(pulse);
        break;
    case 3: DrawRedCircleAtBoss(growing); break;
    case 4: DrawRedCircleAt(PatternArgReal[0], PatternArgReal[1], pulse); break;
    default: break;
    }
    SetBlendMode(0, 255);
}
