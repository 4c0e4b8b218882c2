// Stage 2's boss: Sekimori Minato, keeper of the weir. She flies in and attacks before a
// word is said, talks (her lines bring in her theme), then plays three cards with ordinary
// attacks between them, leaves, talks again and the run goes on to Stage 3.
//
// Shared slots: phases 1, 4, 6: PatternArgInt[0], [1] the delay of the bullets her emitters
// shed, [2] their shedding interval, PatternArgReal[0] their speed. Phase 3: as the corner
// card reads them (PatternArgReal[0..2], [10..29], PatternArgInt[0]). Phase 5: the lattice's
// colour in PatternArgInt[10..12] and its figure in PatternArgReal (see the card). Phase 7:
// PatternArgInt[0] the ring period, [1] bullets per ring, [2] a random word, [3] the ring
// flag; PatternArgReal[0] the large bullets' drop, [1] the columns' distance from the centre.
#include "scripts/stage2_boss.h"

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/random.h"
#include "frontend/conversation.h"
#include "platform/kit.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"

namespace {

constexpr int BossIndex = 3;
constexpr int CastingPose = 3;

// Glide to (x, y) in n frames: a straight line at a fixed step from where she is now.
void GlideTo(Enemy* boss, double x, double y, int frames) {
    if (!boss) return;
    boss->Pattern = 55;
    boss->RealArg[0] = (x - boss->X) / frames;
    boss->RealArg[1] = (y - boss->Y) / frames;
}

void StartCasting(Enemy* boss) {
    if (!boss) return;
    boss->Pose = CastingPose;
    boss->PoseTick = 0;
    boss->PoseFrame = 0;
}

void ChargeAtBoss(const Enemy* boss, int red, int green, int blue) {
    if (boss) ShowChargeEffect(red, green, blue, boss->X, boss->Y);
}

// The bullets shed by her emitters: still until Age 10, full speed at 60.
void SetShedBullets(int interval, double speed) {
    PatternArgInt[0] = 10;
    PatternArgInt[1] = 60;
    PatternArgInt[2] = interval;
    PatternArgReal[0] = speed;
}

// Phase 0: in from the right, straight into her first attack.
void RunEntrance() {
    int t = StageFrame;
    if (t == 1) {
        // A full pool: no boss this frame, and nothing written in a slot it did not get.
        Enemy* spawned = EnemyAt(SpawnBoss(BossIndex));
        if (spawned) {
            spawned->Pattern = 55;
            spawned->X = 414;
            spawned->Y = 90;
            spawned->RealArg[0] = -2.775;
            spawned->RealArg[1] = 0;
        }
    }
    if (t == 40) StartBossCircle();
    if (t == 80) {
        Enemy* boss = BossEnemy();
        if (boss) boss->Pattern = 0;
    }
    if (t == 130) AdvanceBossPhase();
}

// Phase 1: four emitters in a cross.
void RunCross(Enemy* boss) {
    int t = StageFrame;
    if (t == 10) {
        BeginNonSpell(30, 12000 * HpMultiplier);
        if (boss) {
            boss->Pattern = 56;
            boss->IntArg[0] = SelectByRank(200, 170, 200, 180, 0, 0);
            boss->RealArg[0] = 0;
            boss->RealArg[1] = 0;
            boss->RealArg[2] = SelectByRankReal(0.009, 0.009, 0.018, 0.018, 0, 0);
        }
        SetShedBullets(SelectByRank(20, 16, 12, 10, 0, 0), SelectByRankReal(1.5, 1.6, 1.7, 1.7, 0, 0));
    }
    if (t == 26) ChargeAtBoss(boss, 128, 128, 128);
}

// Phase 3: the card from the bottom corners.
void RunCornerCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) GlideTo(boss, 192, 140, 50);
    if (t == 51) {
        ChargeAtBoss(boss, 255, 255, 255);
        BeginSpellCard(40, 12000 * HpMultiplier, 31);
        if (boss) {
            boss->Pattern = 59;
            boss->Age = 70;  // past the attack's own approach
            boss->IntArg[0] = SelectByRank(300, 280, 250, 250, 0, 0);
            boss->IntArg[1] = SelectByRank(14, 11, 7, 5, 0, 0);
        }
        PatternArgReal[0] = 0;
        PatternArgReal[1] = 384;
        PatternArgReal[2] = SelectByRankReal(1.1, 1.4, 1.5, 1.6, 0, 0);
        PatternArgInt[0] = 0;
    }
}

// Phase 4: emitters in from both sides.
void RunSideEmitters(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) GlideTo(boss, 192, 90, 50);
    if (t == 20) {
        ShowFlash(128, 128, 128, 400, 150);
        StartCasting(boss);
    }
    if (t == 51) {
        BeginNonSpell(30, 12000 * HpMultiplier);
        if (boss) {
            boss->Pattern = 57;
            boss->Age = 40;  // past the attack's own move; its cycle stays as phase 1 left it
        }
        SetShedBullets(SelectByRank(60, 38, 14, 10, 0, 0), SelectByRankReal(1.1, 1.2, 1.3, 1.4, 0, 0));
        ShowFlash(128, 128, 128, -16, 150);
    }
}

// Phase 5: the lattice card, driven by the script itself.
void RunLatticePhase(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) GlideTo(boss, 192, 50, 50);
    if (t == 21) {
        bool red = Rank == 3;
        PatternArgInt[10] = red ? 220 : 20;
        PatternArgInt[11] = red ? 50 : 80;
        PatternArgInt[12] = red ? 10 : 200;
        const double corners[4][2] = {{0, 0}, {0, 448}, {448, 0}, {448, 448}};
        for (const auto& c : corners) ShowFlash(PatternArgInt[10], PatternArgInt[11], PatternArgInt[12], c[0], c[1]);
        StartCasting(boss);
    }
    if (t == 51) {
        BeginSpellCard(50, SelectByRank(23000, 23000, 17000, 17000, 0, 0) * HpMultiplier, 35);
        if (boss) boss->Pattern = 0;  // she holds still; the script runs the card
        ChargeAtBoss(boss, PatternArgInt[10], PatternArgInt[11], PatternArgInt[12]);
    }
    if (t >= 60) RunLatticeCard(boss);
}

// Phase 6: a row of emitters falling from the top.
void RunFallingRow(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) GlideTo(boss, 192, 90, 50);
    if (t == 51) {
        BeginNonSpell(30, 12000 * HpMultiplier);
        // For its first 40 frames the attack goes on gliding by what the move left.
        if (boss) boss->Pattern = 58;
        SetShedBullets(SelectByRank(17, 15, 13, 12, 0, 0), 1.1);
        ChargeAtBoss(boss, 128, 128, 128);
    }
}

// Phase 7: the column card, driven by the script itself.
void RunColumnPhase(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) GlideTo(boss, 192, 140, 100);
    if (t == 90) {
        double p = SelectByRankReal(160, 150, 140, 130, 0, 0);
        PatternArgReal[1] = p;
        ShowFlash(255, 255, 255, 192 - p, 0);
        ShowFlash(255, 255, 255, 192 + p, 0);
        StartCasting(boss);
    }
    if (t == 101) {
        BeginSpellCard(50, 26000, 39);
        if (boss) {
            boss->Pattern = 0;
            boss->X = 192;
            boss->Y = 140;
        }
        PatternArgInt[0] = SelectByRank(160, 100, 80, 65, 0, 0);
        PatternArgInt[1] = SelectByRank(8, 10, 13, 13, 0, 0);
        PatternArgInt[3] = 0;
    }
    if (t >= 130) RunColumnCard(boss);
}

}  // namespace

void ShowFlash(int red, int green, int blue, double x, double y) {
    SpawnEffect(10, static_cast<int>(ColorFromRgb(red, green, blue)), x, y);
}

void Stage2Boss() {
    Enemy* boss = BossEnemy();
    switch (BossPhase) {
    case 0: RunEntrance(); break;
    case 1: RunCross(boss); break;
    case 2:
        if (StageFrame == 1) StartConversation(5);
        break;
    case 3: RunCornerCard(boss); break;
    case 4: RunSideEmitters(boss); break;
    case 5: RunLatticePhase(boss); break;
    case 6: RunFallingRow(boss); break;
    case 7: RunColumnPhase(boss); break;
    case 8: RunBossClosing(6); break;
    case 9: RunStageClear(0); break;
    default: break;
    }
}
