// Stage 3's mid-boss: Mizukagami Utsuro rises from below the field while she fades in, drops
// bullets of two colours of which only one hurts at a time, and sinks away without a word.
//
// Shared slots: PatternArgInt[0..2], [10..12], [20..22] the character colours; [3] which
// colour hurts (flipped by her attack every 100 frames).
#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/random.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "scripts/stage3_boss.h"

namespace {

constexpr int BossIndex = 4;
constexpr int EaseRatePattern = 17;
constexpr int SwitchDropsPattern = 68;

// Phase 0: up from below the field, fading in, her easing quickening.
void RunRise(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) {
        WriteStage3Colours();
        // A full pool: no boss this frame, and nothing written in a slot it did not get.
        Enemy* spawned = EnemyAt(SpawnBoss(BossIndex));
        if (spawned) {
            spawned->Pattern = EaseRatePattern;
            spawned->X = 192;
            spawned->Y = 488;
            spawned->RealArg[0] = 192;
            spawned->RealArg[1] = 80;
            spawned->RealArg[2] = 100;
            spawned->RealArg[3] = 100;
        }
        BossState.BossAlpha = 0;
        return;
    }
    if (t < 230) {
        if (boss) {
            boss->RealArg[2] -= 0.4;
            boss->RealArg[3] -= 0.4;
        }
        BossState.BossAlpha += 1;
    }
    if (t == 190) StartBossCircle();
    if (t == 230) AdvanceBossPhase();
}

// Phase 1: the two-colour drops.
void RunSwitchDrops(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) ShowStage3EffectAtBoss(boss, 12, Stage3ColourB());
    if (t == 21) ShowStage3Charge(boss, Stage3ColourC());
    if (t == 61) {
        BeginNonSpell(40, 12000);
        if (boss) {
            boss->Pattern = SwitchDropsPattern;
            boss->RealArg[0] = 0;
            boss->RealArg[1] = 0;
            boss->IntArg[0] = SelectByRank(59, 69, 74, 79, 0, 0);
            boss->IntArg[1] = SelectByRank(5, 5, 4, 3, 0, 0);
            boss->IntArg[2] = SelectByRank(3, 2, 2, 2, 0, 0);
        }
        PatternArgInt[3] = 0;
    }
    if (BossState.BossAlpha < 255) BossState.BossAlpha += 1;
}

// Phase 2: she sinks below the field, fading out, and is gone.
void RunSinking(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) {
        if (boss) {
            boss->Pattern = EaseRatePattern;
            boss->RealArg[0] = 192;
            boss->RealArg[1] = 0;
            boss->RealArg[2] = 100;
            boss->RealArg[3] = 100;
        }
        BossState.BossAlpha = 255;
    }
    if (t >= 2 && t <= 219) {
        if (boss) {
            boss->RealArg[1] += 6.5;
            boss->RealArg[2] -= 0.4;
            boss->RealArg[3] -= 0.4;
        }
        BossState.BossAlpha -= 1;
    }
    if (t == 160) BossLeave(2);
    if (t == 220) EndStagePart(1);
}

}  // namespace

void Stage3MidBoss() {
    Enemy* boss = BossEnemy();
    switch (BossPhase) {
    case 0: RunRise(boss); break;
    case 1: RunSwitchDrops(boss); break;
    case 2: RunSinking(boss); break;
    default: break;
    }
}
