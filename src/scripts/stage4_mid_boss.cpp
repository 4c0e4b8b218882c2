// Stage 4's mid-boss: the air keeper fades in riding the drifting scene centre, talks, sprays
// one ordinary attack from the centre and plays one card of closing rings, then fades out
// and leaves without an explosion.
//
// Shared slots: PatternArgInt[0] and PatternArgReal[0..1] the card's ring bullets (their fan
// count, shrink rate and fan spacing).
#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "frontend/conversation.h"
#include "presentation/background.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "scripts/stage4_scene.h"

namespace {

constexpr int CentreHoldPattern = 85;
constexpr int ClosingRingsPattern = 86;

void FadeIn() {
    if (BossState.BossAlpha <= 254) BossState.BossAlpha += 1;
}

// Phase 0: she appears on the centre, fading in, and talks from frame 200.
void RunArrival() {
    int t = StageFrame;
    if (t == 1) {
        Enemy* boss = EnemyAt(SpawnBoss(Stage4BossIndex));
        if (boss) {
            boss->Pattern = CentreHoldPattern;
            boss->IntArg[0] = 0;
            boss->X = SceneCentreX;
            boss->Y = SceneCentreY;
        }
        BossState.BossAlpha = 0;
    }
    if (t == 200) StartConversation(9);
    FadeIn();
}

// Phase 1: the spray from the centre.
void RunCentreSpray(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) StartBossCircle();
    if (t == 41) {
        if (boss) ShowCharge(boss, 255, 255, 255, boss->X, boss->Y);
        BossState.BossAlpha = 255;
    }
    if (t == 81) {
        BeginNonSpell(30, 12000 * HpMultiplier);
        if (boss) {
            boss->IntArg[0] = 1;
            boss->IntArg[1] = SelectByRank(22, 22, 14, 12, 0, 0);
            boss->IntArg[2] = SelectByRank(28, 28, 20, 14, 0, 0);
            boss->RealArg[0] = -HalfPi;
            boss->RealArg[1] = -HalfPi;
        }
    }
}

// Phase 2: the card, its hit points not multiplied.
void RunClosingRingsCard(Enemy* boss) {
    if (StageFrame != 41) return;
    BeginSpellCard(48, SelectByRank(16000, 18000, 18000, 18000, 0, 0), 67);
    if (boss) {
        boss->Pattern = ClosingRingsPattern;
        boss->IntArg[0] = SelectByRank(220, 190, 160, 150, 0, 0);
        boss->RealArg[0] = 192;
        boss->RealArg[1] = 90;
        boss->RealArg[2] = SelectByRankReal(-0.016, -0.017, -0.018, -0.019, 0, 0);
    }
    PatternArgInt[0] = SelectByRank(1, 1, 1, 3, 0, 0);
    PatternArgReal[0] = SelectByRankReal(0.6, 0.8, 1.0, 1.0, 0, 0);
    PatternArgReal[1] = PatternArgInt[0] > 0 ? TwoPi / PatternArgInt[0] : 0;
    SpellBackgroundTint[0] = 1.0;
    SpellBackgroundTint[1] = 0.2;
    SpellBackgroundTint[2] = 0.2;
}

// Phase 3: parked, she drifts back to the centre while she fades out, and is gone.
void RunDeparture(Enemy* boss) {
    int t = StageFrame;
    if (boss && boss->State != 0) {
        EaseToward(&boss->X, SceneCentreX, 30);
        EaseToward(&boss->Y, SceneCentreY, 30);
    }
    if (t == 1) BossState.BossCircleState = 3;
    if (t >= 2) BossState.BossAlpha -= 2;
    if (t == 160) BossLeave(2);
    if (t == 220) EndStagePart(1);
}

}  // namespace

void Stage4MidBoss() {
    DriftSceneCentre();
    Enemy* boss = BossEnemy();
    switch (BossPhase) {
    case 0: RunArrival(); break;
    case 1: RunCentreSpray(boss); break;
    case 2: RunClosingRingsCard(boss); break;
    case 3: RunDeparture(boss); break;
    default: break;
    }
}
