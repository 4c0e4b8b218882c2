// Stage 1's boss: she talks (and the background's movies start to cross-fade), fights two
// ordinary attacks and three cards, talks again, and the run goes on to Stage 2. Her attacks
// are her own behaviours; this script moves her between them and hands them their values.
//
// Shared slots, phase 1: PatternArgInt[1] the frames between volleys, [2] the rings per
// volley minus one, PatternArgReal[2] the turn per volley, [3] the bullet speed. Phase 2:
// PatternArgReal[0..3] the spiral the card draws, cleared as it begins. Phase 3:
// PatternArgInt[1] the frames between ring sets, [2] the turn's sign, PatternArgReal[2] the
// speed pulse, [3] the ring speed, [4] the turn per ring. Phase 5: PatternArgInt[0] the
// frames between the orbiters' children, PatternArgReal[0] the orbiters' turn, [1] the
// children's spin.
#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "frontend/conversation.h"
#include "platform/kit.h"
#include "presentation/background.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"

namespace {

constexpr int SecondMovie = 3;  // BackgroundImages slot of the stage's second movie

void ChargeAtBoss(const Enemy* boss, int red, int green, int blue) {
    if (boss) ShowChargeEffect(red, green, blue, boss->X, boss->Y);
}

// Phase 0: the opening conversation, whose line brings her in; the background's cycle
// restarts at its cross-fade with the second movie from its start.
void RunOpening() {
    if (StageFrame != 1) return;
    StartConversation(2);
    BackgroundState[0] = 1;
    BackgroundState[1] = 255;
    int movie = BackgroundImages[SecondMovie];
    SeekImageMovie(movie, 0);
    PlayImageMovie(movie, 1, 0);
}

// Phase 1: her entrance behaviour starts firing rainbow rings.
void RunRainbowRings(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) StartBossCircle();
    if (t == 10) ChargeAtBoss(boss, 0, 255, 255);
    if (t != 50) return;
    BeginNonSpell(30, 8500 * HpMultiplier);
    if (boss) {
        boss->IntArg[0] = 1;
        boss->RealArg[1] = -HalfPi;
    }
    PatternArgInt[1] = SelectByRank(100, 80, 48, 42, 0, 0);
    PatternArgInt[2] = SelectByRank(3, 4, 5, 5, 0, 0);
    double s = SelectByRankReal(3.4, 3.0, 2.6, 2.2, 0, 0);
    // An interval of 0 (Ranks 4 and 5) fires nothing; the turn is then left plain.
    PatternArgReal[2] = PatternArgInt[1] > 0 ? s * 1.3 / PatternArgInt[1] + Pi / 6 : Pi / 6;
    PatternArgReal[3] = SelectByRankReal(3.6, 4.1, 4.6, 5.1, 0, 0);
}

// Phase 2: the arcs card.
void RunArcsCard(Enemy* boss) {
    int t = StageFrame;
    double y = Rank <= 1 ? 160 : 100;
    if (t == 1) MoveBossTo(boss, 192, y);
    if (t == 60) {
        BeginSpellCard(40, SelectByRank(18000, 18000, 12000, 12000, 0, 0) * HpMultiplier, 15);
        if (boss) {
            boss->Age = -40;
            boss->Pattern = 37;
            boss->IntArg[0] = 0;
            boss->IntArg[1] = 0;
            boss->RealArg[0] = 192;
            boss->RealArg[1] = y;
        }
        PatternArgReal[0] = 0;
        PatternArgReal[1] = 0;
        PatternArgReal[2] = 0;
        if (Rank == 2 || Rank == 3) PatternArgReal[3] = 0;
    }
    if (t == 100) {
        if (Rank <= 1) {
            ChargeAtBoss(boss, 255, 96, 0);
        } else {
            ChargeAtBoss(boss, 255, 0, 0);
        }
    }
}

// Phase 3: rainbow rings of delayed turners while she sways.
void RunTurningRings(Enemy* boss) {
    int t = StageFrame;
    if (t == 20) MoveBossTo(boss, 142, 140);
    if (t == 120) ChargeAtBoss(boss, 0, 255, 255);
    if (t != 160) return;
    BeginNonSpell(30, 9000 * HpMultiplier);
    if (boss) {
        boss->X = 142;
        boss->Y = 140;
        boss->Pattern = 38;
        boss->RealArg[0] = Pi;
        boss->IntArg[3] = 0;
        boss->IntArg[4] = SelectByRank(294, 258, 186, 171, 0, 0);
        boss->IntArg[5] = 0;
        boss->IntArg[6] = SelectByRank(7, 9, 11, 12, 0, 0);
    }
    PatternArgInt[1] = SelectByRank(98, 86, 62, 57, 0, 0);
    PatternArgInt[2] = 1;
    PatternArgReal[2] = SelectByRankReal(0.165, 0.172, 0.179, 0.186, 0, 0);
    PatternArgReal[3] = SelectByRankReal(4.1, 4.6, 5.1, 5.1, 0, 0);
    PatternArgReal[4] = SelectByRankReal(0, 0.008, 0.013, 0.015, 0, 0);
}

// Phase 4: the second card, a different attack at Ranks 0-1, 2 and 3.
void RunSecondCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) {
        MoveBossTo(boss, SelectByRankReal(242, 242, 192, 192, 0, 0), SelectByRankReal(140, 140, 35, 428, 0, 0));
    }
    if (t != 60) return;
    BeginSpellCard(SelectByRank(40, 40, 48, 48, 0, 0),
                   SelectByRank(10000, 10000, 8500, 9000, 0, 0) * HpMultiplier, 19);
    if (!boss) return;
    boss->IntArg[0] = 0;
    boss->RealArg[0] = 0;
    if (Rank == 2) {
        boss->Pattern = 40;
        boss->RealArg[1] = 0;
    } else if (Rank == 3) {
        boss->Pattern = 41;
    } else {
        boss->Pattern = 39;
        boss->IntArg[1] = Rank == 0 ? 40 : 90;
        boss->RealArg[0] = -HalfPi;
        boss->RealArg[10] = 242;
        boss->RealArg[11] = 140;
    }
}

// Phase 5: the last card, from the middle of the field.
void RunLastCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) MoveBossTo(boss, 192, 224);
    if (t != 200) return;
    ChargeAtBoss(boss, 0, 255, 255);
    BeginSpellCard(40, 24000, 23);
    if (boss) {
        boss->X = 192;
        boss->Y = 224;
        boss->Pattern = 42;
        boss->IntArg[0] = SelectByRank(8, 8, 10, 15, 0, 0);
    }
    PatternArgInt[0] = SelectByRank(80, 65, 55, 50, 0, 0);
    PatternArgReal[0] = -0.034;
    PatternArgReal[1] = SelectByRankReal(0.00004, 0.00007, 0.00007, 0.00009, 0, 0);
}

}  // namespace

void Stage1Boss() {
    Enemy* boss = BossEnemy();
    switch (BossPhase) {
    case 0: RunOpening(); break;
    case 1: RunRainbowRings(boss); break;
    case 2: RunArcsCard(boss); break;
    case 3: RunTurningRings(boss); break;
    case 4: RunSecondCard(boss); break;
    case 5: RunLastCard(boss); break;
    case 6: RunBossClosing(3); break;
    case 7: RunStageClear(0); break;
    default: break;
    }
}
