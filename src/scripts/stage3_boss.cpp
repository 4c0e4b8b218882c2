// Stage 3's boss: Mizukagami Utsuro talks, then three ordinary attacks with two colours of
// bullets (only one hurts at a time) alternate with three cards, a pause precedes her last
// card (one for each character), she talks again and the run goes on to Stage 4.
//
// Shared slots: PatternArgInt[0..2], [10..12], [20..22] the character colours A, B and C;
// [3] which colour hurts in the ordinary attacks. The cards' slots are listed with them.
#include <cmath>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/sound.h"
#include "frontend/conversation.h"
#include "platform/kit.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "scripts/stage3_boss.h"

namespace {

constexpr int ChargeEffect = 12;

// ---- the ordinary attacks ----

// Phase 1: full-width lines of alternating colours.
void RunLines(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) StartBossCircle();
    if (t == 41) ShowStage3EffectAtBoss(boss, ChargeEffect, Stage3ColourB());
    if (t == 61) ShowStage3Charge(boss, Stage3ColourC());
    if (t == 101) {
        BossState.BossAlpha = 255;
        BeginNonSpell(40, 12000 * HpMultiplier);
        if (boss) {
            boss->Pattern = 74;
            boss->RealArg[0] = 0;
            boss->RealArg[1] = 0;
            boss->IntArg[0] = SelectByRank(90, 80, 70, 60, 0, 0);
            boss->RealArg[2] = SelectByRankReal(16, 12, 15, 13, 0, 0);
        }
        PatternArgInt[3] = 0;
    }
}

// Phase 3: a column onto the player and rain of the other colour.
void RunColumnAndRain(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) MoveBossTo(boss, 192, 100);
    if (t == 61) ShowStage3Charge(boss, Stage3ColourC());
    if (t == 101) {
        BeginNonSpell(40, 9000 * HpMultiplier);
        if (boss) {
            boss->X = 192;
            boss->Y = 100;
            boss->Pattern = 75;
            boss->RealArg[0] = 0;
            boss->RealArg[1] = 0;
            boss->RealArg[2] = SelectByRankReal(1.7, 2.6, 2.9, 3.2, 0, 0);
            boss->RealArg[3] = SelectByRankReal(1.2, 1.6, 1.7, 1.8, 0, 0);
            boss->IntArg[0] = SelectByRank(5, 4, 3, 3, 0, 0);
            boss->IntArg[1] = SelectByRank(9, 7, 5, 4, 0, 0);
            boss->IntArg[2] = SelectByRank(7, 4, 3, 3, 0, 0);
        }
        PatternArgInt[3] = 0;
    }
    if (t == 161) ShowStage3Charge(boss, Stage3ColourB());
}

// Phase 5: two counter-turning spirals from the field centre.
void RunSpirals(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) MoveBossTo(boss, 192, 224);
    if (t == 41) ShowStage3EffectAtBoss(boss, ChargeEffect, Stage3ColourB());
    if (t == 61) ShowStage3Charge(boss, Stage3ColourC());
    if (t == 101) {
        BeginNonSpell(40, 8000 * HpMultiplier);
        if (boss) {
            boss->X = 192;
            boss->Y = 224;
            boss->Pattern = 76;
            boss->RealArg[0] = 0;
            boss->RealArg[1] = Pi;
            boss->IntArg[0] = SelectByRank(15, 14, 13, 12, 0, 0);
            boss->IntArg[1] = SelectByRank(2, 4, 5, 6, 0, 0);
            boss->RealArg[2] = TwoPi / (boss->IntArg[1] + 1);
            boss->RealArg[3] = 0.23;
            boss->RealArg[4] = -0.21;
        }
        PatternArgInt[3] = 0;
        double f = SelectByRankReal(0.6, 0.7, 0.8, 0.85, 0, 0);
        PatternArgReal[0] = 0.012 * f;
        PatternArgReal[1] = -0.0138 * f;
        PatternArgReal[2] = 0.8 * SelectByRankReal(0.7, 0.8, 0.9, 1.0, 0, 0);
    }
}

// Phase 7: a pause with the boss idle.
void RunPause() {
    if (StageFrame == 180) AdvanceBossPhase();
}

}  // namespace

// ---- shared with the cards ----

void WriteStage3Colours() {
    PatternArgInt[0] = SelectByPlayer(255, 64, 64);
    PatternArgInt[1] = SelectByPlayer(64, 64, 255);
    PatternArgInt[2] = SelectByPlayer(64, 255, 64);
    PatternArgInt[10] = SelectByPlayer(64, 64, 255);
    PatternArgInt[11] = SelectByPlayer(64, 255, 64);
    PatternArgInt[12] = SelectByPlayer(255, 64, 64);
    PatternArgInt[20] = SelectByPlayer(64, 255, 64);
    PatternArgInt[21] = SelectByPlayer(255, 64, 64);
    PatternArgInt[22] = SelectByPlayer(64, 64, 255);
}

Stage3Colour Stage3ColourA() { return {PatternArgInt[0], PatternArgInt[1], PatternArgInt[2]}; }
Stage3Colour Stage3ColourB() { return {PatternArgInt[10], PatternArgInt[11], PatternArgInt[12]}; }
Stage3Colour Stage3ColourC() { return {PatternArgInt[20], PatternArgInt[21], PatternArgInt[22]}; }

void ShowStage3Effect(int type, Stage3Colour c, double x, double y) {
    SpawnEffect(type, static_cast<int>(ColorFromRgb(c.red, c.green, c.blue)), x, y);
}

void ShowStage3EffectAtBoss(const Enemy* boss, int type, Stage3Colour c) {
    if (boss) ShowStage3Effect(type, c, boss->X, boss->Y);
}

void ShowStage3Charge(Enemy* boss, Stage3Colour c) {
    if (boss) ShowCharge(boss, c.red, c.green, c.blue, boss->X, boss->Y);
}

Bullet* SpawnStage3Emitter(int group, Stage3Colour c, int appear) {
    Bullet* b = BulletAt(SpawnBullet(22, group, c.red, c.green, c.blue, 0, 255, appear, SoundBullet));
    if (!b) return nullptr;
    b->CancelProof = 1;
    b->IntArg[8] = 0;
    b->IntArg[9] = 0;
    return b;
}

void Stage3Boss() {
    Enemy* boss = BossEnemy();
    switch (BossPhase) {
    case 0:
        if (StageFrame == 1) {
            WriteStage3Colours();
            // A line of the conversation brings her in and starts her theme.
            StartConversation(7);
        }
        break;
    case 1: RunLines(boss); break;
    case 2: RunStage3BossSweeperCard(boss); break;
    case 3: RunColumnAndRain(boss); break;
    case 4: RunStage3BossOrbitCard(boss); break;
    case 5: RunSpirals(boss); break;
    case 6: RunStage3BossTurretCard(boss); break;
    case 7: RunPause(); break;
    case 8: RunStage3BossLastCard(boss); break;
    case 9: RunBossClosing(8); break;
    case 10: RunStageClear(0); break;
    default: break;
    }
}
