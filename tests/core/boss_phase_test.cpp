/*
 * Tests starting and ending a boss phase and a boss leaving. SetUpBoss keeps enemy slots 0 and 1
 * busy so SpawnBoss must pick slot 2, then frees them and puts the boss at (150, 90), which the
 * spell circle and bursts are expected to copy. BeginBossPhase takes a kind (0 ordinary attack, 1
 * card), the seconds, the hit points and a card number. EndBossPhase takes how the phase ended (0
 * hit points gone, 1 time up). It then updates the statistics tables, score, banner, bullets,
 * zones, other enemies and items. The statistics tables are indexed by character, weapon and card.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/items.h"
#include "core/player.h"
#include "core/save_data.h"
#include "platform/kit.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace {

constexpr int BossSlotUsed = 2;

// A world with a boss in slot 2 at (150, 90).
void SetUpBoss() {
    ResetWorld();
    Enemies[0].State = 1;
    Enemies[1].State = 1;
    // ASSERT stops only this helper, so callers run on even when the boss lands elsewhere.
    ASSERT_EQ(SpawnBoss(4), BossSlotUsed);
    Enemies[0].State = 0;
    Enemies[1].State = 0;
    Enemies[BossSlotUsed].X = 150;
    Enemies[BossSlotUsed].Y = 90;
}

}  // namespace

TEST(BeginBossPhase, OrdinaryAttack) {
    SetUpBoss();
    Enemy& boss = Enemies[BossSlotUsed];
    boss.Age = 55;
    BossState.MissedInPhase = 1;
    BossState.BombUsedInPhase = 1;
    BossState.BossMarkerOn = 0;
    BossState.BossDamageMode = 1;
    BossState.SpellNumber = 12;
    BossState.SpellBonus = 34;
    BossState.SpellBonusDecay = 56;
    // Kind 0, 40 seconds, 3000 hit points, card 20. The timer shows 39 seconds left with 2 grace
    // seconds, and every per-phase flag is reset.
    BeginBossPhase(0, 40, 3000, 20);
    EXPECT_EQ(boss.HpMax, 3000);
    EXPECT_EQ(boss.Hp, 3000);
    EXPECT_EQ(boss.Age, 0);
    EXPECT_EQ(boss.Intangible, 0);
    EXPECT_EQ(BossState.MissedInPhase, 0);
    EXPECT_EQ(BossState.BombUsedInPhase, 0);
    EXPECT_EQ(BossState.BossMarkerOn, 1);
    EXPECT_EQ(BossState.PhaseSecondsLeft, 39);
    EXPECT_EQ(BossState.PhaseSecondFrames, 0);
    EXPECT_EQ(BossState.PhaseSeconds, 40);
    EXPECT_EQ(BossState.PhaseGraceSeconds, 2);
    EXPECT_EQ(BossState.BossDamageMode, 0);
    EXPECT_EQ(BossState.PhaseKind, 1);
    EXPECT_EQ(BossState.SpellStartFlag, 0);
    // An ordinary attack leaves the card values alone.
    EXPECT_EQ(BossState.SpellNumber, 12);
    EXPECT_EQ(BossState.SpellBonus, 34);
    EXPECT_EQ(BossState.SpellBonusDecay, 56);
    EXPECT_GT(std::strlen(BossState.BossNameText), 0u);
}

TEST(BeginBossPhase, SpellCardOnRank2OfStage1) {
    SetUpBoss();
    Stage = 1;
    Rank = 2;
    BeginBossPhase(1, 60, 5000, 30);
    EXPECT_EQ(BossState.PhaseKind, 2);
    EXPECT_EQ(BossState.SpellStartFlag, 1);
    EXPECT_EQ(BossState.CutInX, 512);
    EXPECT_EQ(BossState.CutInAlpha, 255);
    EXPECT_EQ(BossState.SpellNameX, 384);
    EXPECT_EQ(BossState.SpellNameY, 424);
    EXPECT_EQ(BossState.SpellCircleState, 1);
    EXPECT_EQ(BossState.SpellCircleSize, 0);
    EXPECT_EQ(BossState.SpellCircleX, 150);
    EXPECT_EQ(BossState.SpellCircleY, 90);
    EXPECT_DOUBLE_EQ(BossState.SpellCircleShrink, 0.84 / 3600);
    // The card number becomes card plus rank, so 30 + 2 = 32.
    EXPECT_EQ(BossState.SpellNumber, 32);
    EXPECT_EQ(BossState.SpellBonus, 8000000);
    EXPECT_EQ(BossState.SpellBonusDecay, 1820);
}

TEST(BeginBossPhase, CardNumberAndBonusByRank) {
    struct Case {
        int stage, rank, spellNumber, bonus;
    };
    // Numbers add the rank for ranks 0 to 3 (40 + 3 = 43) but not for ranks 4 and 5. Bonuses fit
    // 2,000,000 x (1 + stage + rank), except stage 7 rank 5, which expects 8,000,000.
    const Case cases[] = {
        {0, 0, 40, 2000000}, {0, 3, 43, 8000000}, {5, 3, 43, 18000000},
        {6, 4, 40, 22000000}, {7, 5, 40, 8000000},
    };
    for (Case c : cases) {
        SetUpBoss();
        Stage = c.stage;
        Rank = c.rank;
        BeginBossPhase(1, 30, 100, 40);
        EXPECT_EQ(BossState.SpellNumber, c.spellNumber) << c.rank;
        EXPECT_EQ(BossState.SpellBonus, c.bonus) << c.stage << "/" << c.rank;
    }
}

TEST(BeginBossPhase, SurvivalAndShortCardsHaveNoDecay) {
    SetUpBoss();
    // Zero hit points makes a survival card, and cards of 5 seconds or less also get no decay.
    BeginBossPhase(1, 60, 0, 10);
    EXPECT_EQ(BossState.SpellBonusDecay, 0);
    for (int seconds : {5, 4, 1}) {
        SetUpBoss();
        BeginBossPhase(1, seconds, 100, 10);
        EXPECT_EQ(BossState.SpellBonusDecay, 0) << seconds;
    }
    SetUpBoss();
    BeginBossPhase(1, 6, 100, 10);  // 2,000,000 / 1 x 0.075 / 60 = 2500
    EXPECT_EQ(BossState.SpellBonusDecay, 25000);
}

namespace {

// These numeric values are what EndBossPhase and BeginBossPhase receive.
enum Ending { HpGone = 0, TimeUp = 1 };
enum Kind { NonSpell, Spell, Survival };
enum Play { Clean, Missed, Bombed };

// Expected results of one combination: attempts and captures in the table, SpellCaptured, the
// banner timer and the score.
struct Outcome {
    int attempts, captures, captured, banner, score;
};

}  // namespace

// Ending a card saves the statistics: each test writes into a directory of its own.
class PhaseEnd : public ::testing::Test {
    // Lives as long as the fixture, so it covers every call within a test.
    testsupport::ScopedWorkingDir dir_;
};

TEST_F(PhaseEnd, OutcomeMatrix) {
    const int bonus = 4000000;
    const int card = 33;
    for (Ending how : {HpGone, TimeUp}) {
        for (Kind kind : {NonSpell, Spell, Survival}) {
            for (Play play : {Clean, Missed, Bombed}) {
                SetUpBoss();
                Enemy& boss = Enemies[BossSlotUsed];
                // Survival is a card with 0 hit points. Card 33 with character and weapon 0 lands
                // in SpellStats[0][0][33].
                BeginBossPhase(kind == NonSpell ? 0 : 1, 30, kind == Survival ? 0 : 500, card);
                BossState.SpellBonus = bonus;
                BossState.SpellCaptured = 7;
                BossState.SpellsLeft = 3;
                BossState.MissedInPhase = play == Missed;
                BossState.BombUsedInPhase = play == Bombed;
                boss.Pattern = 40;
                boss.Pose = 3;
                BossPhase = 4;
                StageFrame = 99;

                EndBossPhase(how);

                bool spell = kind != NonSpell;
                bool clean = play == Clean;
                // Time up on a card with hit points is a failure whatever the play.
                bool capture = spell && clean && !(how == TimeUp && kind == Spell);
                // A card counts one attempt. SpellCaptured becomes 1 or 0 after a card but keeps
                // its 7 after an ordinary attack. The banner runs 160 frames after any card, and
                // the score gains the bonus only on a capture.
                Outcome want{spell ? 1 : 0, capture ? 1 : 0, spell ? (capture ? 1 : 0) : 7,
                             spell ? 160 : 0, capture ? bonus : 0};
                const int* stats = SpellStats[0][0][card];
                std::string what = std::to_string(how) + "/" + std::to_string(kind) + "/" +
                                   std::to_string(play);
                EXPECT_EQ(stats[0], want.attempts) << what;
                EXPECT_EQ(stats[1], want.captures) << what;
                EXPECT_EQ(BossState.SpellCaptured, want.captured) << what;
                EXPECT_EQ(BossState.SpellBannerTimer, want.banner) << what;
                EXPECT_EQ(Player.Score, want.score) << what;
                // In every case SpellsLeft drops for a card, BossPhase steps from 4 to 5,
                // StageFrame resets and the boss is stopped but kept.
                EXPECT_EQ(BossState.SpellsLeft, spell ? 2 : 3) << what;
                EXPECT_EQ(BossState.PhaseKind, 0);
                EXPECT_EQ(BossState.SpellCircleState, 0);
                EXPECT_EQ(BossPhase, 5);
                EXPECT_EQ(StageFrame, 0);
                EXPECT_EQ(boss.State, 1);
                EXPECT_EQ(boss.Pattern, 0);
                EXPECT_EQ(boss.Intangible, 1);
                EXPECT_EQ(boss.Pose, 0);
                // A white burst marks a phase won by damage.
                EXPECT_EQ(Effects[0].State, how == HpGone ? 1 : 0) << what;
                if (how == HpGone) {
                    EXPECT_EQ(Effects[0].Type, 2);
                    EXPECT_EQ(Effects[0].Value, static_cast<int>(ColorFromRgb(255, 255, 255)));
                    EXPECT_EQ(Effects[0].X, 150);
                    EXPECT_EQ(Effects[0].Y, 90);
                }
            }
        }
    }
}

TEST_F(PhaseEnd, ClearsEveryBulletAndZoneAndKillsTheOtherEnemies) {
    // For both endings, every bullet is set to state 3, even a CancelProof one or one in state 2.
    // The zone gets phase -1, and each non-boss enemy loses its Hp, its drops and its slot.
    for (int how : {0, 1}) {
        SetUpBoss();
        BeginBossPhase(0, 30, 100, 0);
        Bullets[0].State = 1;
        Bullets[1].State = 1;
        Bullets[1].CancelProof = 1;
        Bullets[2000].State = 2;
        Zones[3].State = 1;
        Zones[3].Phase = 1;
        Enemies[0] = Enemy{};
        Enemies[0].State = 1;
        Enemies[0].Kind = 3;
        Enemies[0].Hp = 50;
        Enemies[0].Drops = 2;
        Enemies[5].State = 1;
        Enemies[5].Kind = 104;
        Enemies[5].Hp = 50;
        Enemies[5].Drops = 1;
        EndBossPhase(how);
        EXPECT_EQ(Bullets[0].State, 3);
        EXPECT_EQ(Bullets[1].State, 3);
        EXPECT_EQ(Bullets[2000].State, 3);
        EXPECT_EQ(Zones[3].Phase, -1);
        for (int slot : {0, 5}) {
            EXPECT_EQ(Enemies[slot].Hp, 0);
            EXPECT_EQ(Enemies[slot].Drops, 0);
            EXPECT_EQ(Enemies[slot].State, 0);
        }
        EXPECT_EQ(Enemies[BossSlotUsed].State, 1);
    }
}

TEST_F(PhaseEnd, TheExtraMidBossKeepsItsLiveBallAndIgnoresAFreeSlotsStaleKind) {
    SetUpBoss();
    Stage = 6;
    StagePart = 1;
    BossPhase = 1;
    BeginBossPhase(1, 30, 100, 110);
    // Slot 0 is free but its last bullet was a ball; slot 5 is the live ball.
    Bullets[0].Kind = 18;
    Bullets[0].Pattern = 109;
    Bullets[5].State = 1;
    Bullets[5].Kind = 18;
    Bullets[5].CancelProof = 1;
    Bullets[5].Pattern = 109;
    Bullets[6].State = 1;
    Bullets[6].Kind = 18;
    Bullets[6].CancelProof = 1;
    Bullets[6].Pattern = 109;
    Bullets[7].State = 1;
    Bullets[7].Kind = 2;
    Zones[0].State = 1;
    Zones[0].Phase = 1;
    EndBossPhase(0);
    EXPECT_EQ(BossPhase, 2);
    EXPECT_EQ(Bullets[0].Pattern, 109);
    EXPECT_EQ(Bullets[5].State, 1);
    EXPECT_EQ(Bullets[5].Pattern, 25);
    EXPECT_EQ(Bullets[6].Pattern, 109);  // only the first one is parked
    EXPECT_EQ(Bullets[7].State, 3);
    EXPECT_EQ(Zones[0].Phase, 1);  // zones stay open in this one case
}

TEST_F(PhaseEnd, CardModeStatisticsOnRank5) {
    SetUpBoss();
    // Rank 5 counts in CardModeSpellStats at card - 153, so card 160 lands in entry 7 and
    // SpellStats stays zero.
    Rank = 5;
    PlayerCharacter = 2;
    Weapon = 1;
    BeginBossPhase(1, 30, 100, 160);
    EndBossPhase(0);
    EXPECT_EQ(CardModeSpellStats[2][1][7][0], 1);
    EXPECT_EQ(CardModeSpellStats[2][1][7][1], 1);
    EXPECT_EQ(SpellStats[2][1][160 - 1][0], 0);
}

// The attempts and captures counters stop at the largest int instead of running over.
TEST_F(PhaseEnd, CountersStopAtTheLargestInt) {
    const struct {
        int rank, card, before, after;
    } cases[] = {
        {0, 12, INT_MAX, INT_MAX}, {0, 12, INT_MAX - 1, INT_MAX}, {0, 12, 41, 42},
        {5, 160, INT_MAX, INT_MAX}, {5, 160, INT_MAX - 1, INT_MAX},
    };
    for (const auto& c : cases) {
        SetUpBoss();
        Rank = c.rank;
        BeginBossPhase(1, 30, 100, c.card);
        int* stats = c.rank == 5 ? CardModeSpellStats[0][0][c.card - 153]
                                 : SpellStats[0][0][c.card];
        stats[0] = c.before;
        stats[1] = c.before;
        EndBossPhase(0);  // captured: both counters go up
        EXPECT_EQ(stats[0], c.after) << c.rank << " " << c.before;
        EXPECT_EQ(stats[1], c.after) << c.rank << " " << c.before;
        // The tables are global, so they are cleared for the next case and later tests.
        stats[0] = 0;
        stats[1] = 0;
    }
}

TEST_F(PhaseEnd, ACardNumberOutsideTheTablesCountsNothing) {
    struct Case {
        int rank, spellNumber, character, weapon;
    };
    // Cards 160 and -1 fall outside SpellStats' 0 to 159, while 152 and 193 fall outside rank 5's
    // 153 to 192. Character 3 and weapon -1 fall outside their indexes.
    const Case cases[] = {{0, 160, 0, 0}, {0, -1, 0, 0}, {5, 152, 0, 0}, {5, 193, 0, 0},
                          {1, 10, 3, 0},  {1, 10, 0, -1}};
    for (Case c : cases) {
        SetUpBoss();
        Rank = c.rank;
        PlayerCharacter = c.character;
        Weapon = c.weapon;
        BeginBossPhase(1, 30, 100, 0);
        BossState.SpellNumber = c.spellNumber;
        BossState.SpellBonus = 100;
        EndBossPhase(0);
        // The fight goes on as usual; nothing is written outside the tables.
        EXPECT_EQ(BossState.SpellCaptured, 1);
        EXPECT_EQ(BossState.SpellBannerTimer, 160);
        EXPECT_EQ(Player.Score, 100);
        // The last SpellStats entry and both ends of the rank 5 table must stay zero.
        EXPECT_EQ(SpellStats[0][0][159][0], 0);
        EXPECT_EQ(CardModeSpellStats[0][0][0][0], 0);
        EXPECT_EQ(CardModeSpellStats[0][0][39][0], 0);
    }
}

TEST_F(PhaseEnd, WithoutAValidBossSlotStillEndsThePhase) {
    ResetWorld();
    // Slot -1 names no boss, yet BossPhase still steps from the reset world's value to 1 and
    // PhaseKind clears.
    BossState.BossSlot = -1;
    BossState.PhaseKind = 1;
    EndBossPhase(0);
    EXPECT_EQ(BossPhase, 1);
    EXPECT_EQ(BossState.PhaseKind, 0);
}

TEST(BossLeave, ExplodesOrIsRemoved) {
    struct Colour {
        int kind, r, g, b;
    };
    // Boss kinds 10 to 17 each burst in their own colour. Kind 20 has no burst, although the shake
    // still starts.
    const Colour colours[] = {{10, 0, 221, 0},    {11, 255, 128, 0}, {12, 0, 255, 255},
                              {13, 128, 128, 128}, {14, 221, 0, 255}, {15, 255, 0, 0},
                              {16, 0, 0, 255},    {17, 0, 0, 0}};
    for (Colour c : colours) {
        SetUpBoss();
        Enemies[BossSlotUsed].Kind = c.kind;
        // Set to 2 so the check shows that leaving clears it.
        BossState.BossCircleState = 2;
        BossLeave(1);
        EXPECT_EQ(BossState.BossPresent, 0);
        EXPECT_EQ(Enemies[BossSlotUsed].State, 0);
        EXPECT_EQ(BossState.BossCircleState, 0);
        EXPECT_EQ(Shake.Active, 1);
        EXPECT_EQ(Shake.Amplitude, 10);
        EXPECT_EQ(Shake.FramesLeft, 8);
        EXPECT_EQ(Effects[0].State, 1);
        EXPECT_EQ(Effects[0].Type, 1);
        EXPECT_EQ(Effects[0].Value, static_cast<int>(ColorFromRgb(c.r, c.g, c.b))) << c.kind;
        EXPECT_EQ(Effects[0].X, 150);
    }
    SetUpBoss();
    Enemies[BossSlotUsed].Kind = 20;
    BossLeave(1);
    EXPECT_EQ(Effects[0].State, 0);
    EXPECT_EQ(Shake.Active, 1);

    // Mode 2 removes the boss without shake or burst, and mode 3 leaves it in place.
    SetUpBoss();
    BossLeave(2);
    EXPECT_EQ(BossState.BossPresent, 0);
    EXPECT_EQ(Enemies[BossSlotUsed].State, 0);
    EXPECT_EQ(Shake.Active, 0);
    EXPECT_EQ(Effects[0].State, 0);

    SetUpBoss();
    BossLeave(3);
    EXPECT_EQ(BossState.BossPresent, 1);
    EXPECT_EQ(Enemies[BossSlotUsed].State, 1);
}

TEST(BossLeave, Mode0SendsFallingItemsToThePlayer) {
    SetUpBoss();
    Items[0].State = 1;
    Items[0].Mode = 0;
    Items[1].State = 1;
    Items[1].Mode = 2;
    Items[2].State = 0;
    Items[2].Mode = 0;
    Items[3].State = 5;
    Items[3].Mode = 0;
    // Mode 0 sends every item with a nonzero state to mode 1 and also bursts. Mode 2 items and
    // free slots are kept as they are, and mode 1 leaves items alone.
    BossLeave(0);
    EXPECT_EQ(Items[0].Mode, 1);
    EXPECT_EQ(Items[1].Mode, 2);
    EXPECT_EQ(Items[2].Mode, 0);
    EXPECT_EQ(Items[3].Mode, 1);
    EXPECT_EQ(Effects[0].Type, 1);
    SetUpBoss();
    Items[0].State = 1;
    BossLeave(1);
    EXPECT_EQ(Items[0].Mode, 0);
}

TEST_F(PhaseEnd, DropsTheBossItemsUnlessTheCardWasMissed) {
    for (Ending how : {HpGone, TimeUp}) {
        for (Kind kind : {NonSpell, Spell, Survival}) {
            for (Play play : {Clean, Missed, Bombed}) {
                SetUpBoss();
                BeginBossPhase(kind == NonSpell ? 0 : 1, 30, kind == Survival ? 0 : 500, 10);
                BossState.MissedInPhase = play == Missed;
                BossState.BombUsedInPhase = play == Bombed;
                EndBossPhase(how);
                // Hit points gone: items unless missed (a bomb alone does not stop them).
                // Time up: only a survival card drops, again unless missed.
                bool drops = play != Missed && (how == HpGone || kind == Survival);
                int live = 0;
                // Any item with a positive state counts as a drop.
                for (const Item& item : Items) live += item.State > 0;
                EXPECT_EQ(live > 0, drops) << how << "/" << kind << "/" << play;
            }
        }
    }
}
