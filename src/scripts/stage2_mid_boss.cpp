// Stage 2's mid-boss: Kajika, the little guard of the weir, flies in from the right, has
// her say, lobs bursting bullets, plays her card of circling streams and explodes.
//
// Shared slots: PatternArgInt[0], [1] the pieces of each burst of her lobbed bullets minus
// one, [2] her lob period.
#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/random.h"
#include "frontend/conversation.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"

namespace {

constexpr int BossIndex = 2;

// Phase 0: in from just right of the field; she talks at frame 60.
void RunEntrance() {
    int t = StageFrame;
    if (t == 1) {
        // A full pool: no boss this frame, and nothing written in a slot it did not get.
        Enemy* spawned = EnemyAt(SpawnBoss(BossIndex));
        if (spawned) {
            spawned->Pattern = 14;
            spawned->X = 414;
            spawned->Y = 83;
            spawned->RealArg[0] = 192;
            spawned->RealArg[1] = 140;
        }
    }
    if (t == 60) StartConversation(4);
}

// Phase 1: the circle, then straight on to her first attack.
void RunOpening(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) StartBossCircle();
    if (t == 40) {
        AdvanceBossPhase();
        if (boss) ShowChargeEffect(0, 255, 0, boss->X, boss->Y);
    }
}

// Phase 2: the lobbed bullets that burst twice.
void RunLobs(Enemy* boss) {
    if (StageFrame != 1) return;
    BeginNonSpell(30, 13000 * HpMultiplier);
    if (boss) {
        boss->Pattern = 51;
        boss->IntArg[0] = 0;  // green first
    }
    PatternArgInt[0] = SelectByRank(3, 4, 5, 6, 0, 0);
    PatternArgInt[1] = SelectByRank(3, 3, 4, 5, 0, 0);
    PatternArgInt[2] = SelectByRank(160, 140, 120, 120, 0, 0);
}

// Phase 3: over to the right, then the card of circling streams.
void RunStreamCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 1 && boss) {
        boss->Pattern = 14;
        boss->IntArg[0] = 1;
        boss->RealArg[0] = 192 + 120 * boss->IntArg[0];
        boss->RealArg[1] = 120;
    }
    if (t == 140) {
        if (boss) ShowChargeEffect(0, 255, 255, boss->X, boss->Y);
        BeginSpellCard(40, 11000, 27);
        if (boss) {
            boss->X = 312;
            boss->Y = 120;
            boss->Pattern = 52;
            boss->IntArg[1] = SelectByRank(230, 220, 210, 210, 0, 0);
        }
    }
}

// Phase 4: she explodes and the road goes on.
void RunExit() {
    if (StageFrame == 32) BossLeave(1);
    if (StageFrame == 64) EndStagePart(1);
}

}  // namespace

void Stage2MidBoss() {
    Enemy* boss = BossEnemy();
    switch (BossPhase) {
    case 0: RunEntrance(); break;
    case 1: RunOpening(boss); break;
    case 2: RunLobs(boss); break;
    case 3: RunStreamCard(boss); break;
    case 4: RunExit(); break;
    default: break;
    }
}
