// Stage 0's mid-boss: the entrance, the two attacks by Rank, the card's bullets and draws,
// and the departure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "platform/kit.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "support/world.h"

namespace {

class MidBoss : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        StagePart = 1;
    }
    void TearDown() override { ResetWorld(); }

    // Sets BossPhase and StageFrame before a single call of Stage0MidBoss, so a test can jump
    // straight to any phase and frame without running the frames before it.
    static void CallAt(int phase, int t) {
        BossPhase = phase;
        StageFrame = t;
        Stage0MidBoss();
    }
    // The boss brought in by the entrance, standing at (x, y).
    static Enemy& BringIn(double x = 192, double y = 80) {
        // Runs the entrance's first frame, which spawns the boss and records its slot in
        // BossState.BossSlot, then moves it off its spawn point (192, -30) so that later phases
        // start from a known place.
        CallAt(0, 1);
        Enemy& boss = Enemies[BossState.BossSlot];
        boss.X = x;
        boss.Y = y;
        return boss;
    }
    static int LiveBullets(int from, int to) {
        int n = 0;
        // Counts slots in [from, to) whose State is not 0, so bullets still appearing (State 2)
        // are counted as well as moving ones.
        for (int i = from; i < to; ++i) n += Bullets[i].State != 0;
        return n;
    }
};

TEST_F(MidBoss, EntranceFromAboveTheField) {
    // With slot 0 taken the boss lands in slot 1, which shows that BossSlot records the slot
    // actually used and not a fixed index.
    Enemies[0].State = 1;
    CallAt(0, 1);
    ASSERT_EQ(BossState.BossSlot, 1);
    const Enemy& boss = Enemies[1];
    EXPECT_EQ(boss.Kind, 10);
    EXPECT_EQ(boss.Pattern, 14);
    EXPECT_EQ(boss.X, 192);
    EXPECT_EQ(boss.Y, -30);
    EXPECT_EQ(boss.RealArg[0], 192);
    EXPECT_EQ(boss.RealArg[1], 80);
    EXPECT_EQ(BossState.BossCircleState, 0);
    // Some frame up to 10 switches the boss circle on; the entrance holds phase 0 through frame
    // 59.
    CallAt(0, 10);
    EXPECT_EQ(BossState.BossCircleState, 1);
    CallAt(0, 59);
    EXPECT_EQ(BossPhase, 0);
    // Frame 60 ends the entrance: phase 1 begins, StageFrame restarts at 0, and a green type-12
    // effect and pose 3 mark the boss at its target (192, 80).
    CallAt(0, 60);
    EXPECT_EQ(BossPhase, 1);
    EXPECT_EQ(StageFrame, 0);
    EXPECT_EQ(Effects[0].Type, 12);
    EXPECT_EQ(Effects[0].Value, static_cast<int>(ColorFromRgb(0, 255, 0)));
    EXPECT_EQ(Effects[0].X, 192);
    EXPECT_EQ(Effects[0].Y, 80);
    EXPECT_EQ(boss.Pose, 3);
}

// With every slot occupied the spawn fails, so BossSlot keeps its stale 7 and none of the occupied
// enemies' fields are overwritten.
TEST_F(MidBoss, AFailedSpawnWritesIntoNoSlot) {
    for (Enemy& e : Enemies) {
        e.State = 1;
        e.Kind = 2;
        e.Pattern = 5;
        e.X = 33;
        e.RealArg[0] = 44;
    }
    BossState.BossSlot = 7;  // left over from before
    CallAt(0, 1);
    EXPECT_EQ(BossState.BossSlot, 7);
    for (const Enemy& e : Enemies) {
        EXPECT_EQ(e.Kind, 2);
        EXPECT_EQ(e.Pattern, 5);
        EXPECT_EQ(e.X, 33);
        EXPECT_EQ(e.RealArg[0], 44);
    }
}

TEST_F(MidBoss, FirstAttackRingsByRank) {
    const struct {
        int rank, second, third, cycle, ring;
        double aim;
    } cases[] = {
        {0, 130, 220, 310, 4, 1.1}, {1, 100, 160, 220, 6, 1.4},
        {2, 70, 100, 130, 12, 1.9}, {3, 60, 80, 100, 16, 2.0},
    };
    for (const auto& c : cases) {
        ResetWorld();
        Rank = c.rank;
        HpMultiplier = 3;  // the mid-boss's hit points are never multiplied
        Enemy& boss = BringIn();
        // A nonzero Age shows that starting the attack resets it to 0.
        boss.Age = 77;
        CallAt(1, 1);
        EXPECT_EQ(BossState.PhaseKind, 1);
        EXPECT_EQ(BossState.PhaseSeconds, 30);
        EXPECT_EQ(boss.Hp, 11000);
        EXPECT_EQ(boss.Pattern, 15);
        EXPECT_EQ(boss.Age, 0);
        EXPECT_EQ(PatternArgInt[0], 40);
        EXPECT_EQ(PatternArgInt[1], c.second);
        EXPECT_EQ(PatternArgInt[2], c.third);
        EXPECT_EQ(PatternArgInt[3], c.cycle);
        EXPECT_EQ(PatternArgInt[4], c.ring);
        EXPECT_EQ(PatternArgReal[0], 192);
        EXPECT_EQ(PatternArgReal[1], 80);
        // The ring spacing is 360 / (ring + 1): ring 4 gives 72 degrees, ring 16 gives about
        // 21.18.
        EXPECT_EQ(PatternArgReal[2], 360.0 / (c.ring + 1));
        EXPECT_EQ(PatternArgReal[3], c.aim);
    }
    // After the loop this is the Rank 3 boss; its pose 3 holds through frame 39 and returns to 0
    // at frame 40.
    Enemy& boss = Enemies[BossState.BossSlot];
    boss.Pose = 3;
    CallAt(1, 39);
    EXPECT_EQ(boss.Pose, 3);
    CallAt(1, 40);
    EXPECT_EQ(boss.Pose, 0);
}

TEST_F(MidBoss, SecondAttackIsOrdinaryAtRanksZeroAndOne) {
    const struct {
        int rank, ring;
        double aim;
    } cases[] = {{0, 4, 1.1}, {1, 6, 1.4}};
    for (const auto& c : cases) {
        ResetWorld();
        Rank = c.rank;
        // The boss is placed away from (192, 80), so frame 1 of phase 2 must send it back there
        // itself.
        Enemy& boss = BringIn(100, 150);
        // Cleared so that Pattern 14 can only come from the phase-2 call.
        boss.Pattern = 0;
        CallAt(2, 1);
        EXPECT_EQ(boss.Pattern, 14);
        EXPECT_EQ(boss.RealArg[0], 192);
        EXPECT_EQ(boss.RealArg[1], 80);
        EXPECT_EQ(PatternArgReal[0], 192);
        EXPECT_EQ(PatternArgReal[1], 80);
        // Frame 40 flashes the boss at its target; frame 80 starts the ordinary attack, with ring
        // and aim taken from the same Rank table as the first attack.
        CallAt(2, 40);
        EXPECT_EQ(Effects[0].Type, 12);
        EXPECT_EQ(Effects[0].X, 192);
        EXPECT_EQ(Effects[0].Y, 80);
        EXPECT_EQ(boss.Pose, 3);
        CallAt(2, 80);
        EXPECT_EQ(BossState.PhaseKind, 1);
        EXPECT_EQ(BossState.PhaseSeconds, 32);
        EXPECT_EQ(boss.Hp, 9500);
        EXPECT_EQ(boss.Pattern, 16);
        EXPECT_EQ(boss.Age, 150);
        EXPECT_EQ(boss.Pose, 0);
        EXPECT_EQ(PatternArgInt[0], c.ring);
        EXPECT_EQ(PatternArgReal[3], c.aim);
        // No card, no bullets of the script's own.
        CallAt(2, 240);
        EXPECT_EQ(LiveBullets(0, BulletPoolSize), 0);
    }
}

TEST_F(MidBoss, CardAtRanksTwoAndThree) {
    const struct {
        int rank, hp, card;
    } cases[] = {{2, 14000, 1}, {3, 9000, 2}};
    for (const auto& c : cases) {
        ResetWorld();
        Rank = c.rank;
        Enemy& boss = BringIn();
        boss.Age = 9;
        CallAt(2, 1);
        EXPECT_EQ(boss.Pattern, 14);
        EXPECT_EQ(boss.Age, 0);
        // Preset to 1 so the card's start at frame 8 is seen clearing it.
        PatternArgInt[0] = 1;
        CallAt(2, 8);
        EXPECT_EQ(BossState.PhaseKind, 2);
        EXPECT_EQ(BossState.PhaseSeconds, 40);
        EXPECT_EQ(BossState.SpellNumber, c.card);
        EXPECT_STREQ(BossState.SpellCardName, SpellCardNameOf(c.card));
        EXPECT_EQ(boss.Hp, c.hp);
        EXPECT_EQ(boss.Pattern, 14);  // it stays on Pattern 14 throughout the card
        EXPECT_EQ(PatternArgInt[0], 0);
        // The card's flash is at (192, 70), 10 pixels above the ordinary attack's (192, 80).
        CallAt(2, 20);
        EXPECT_EQ(Effects[0].Type, 12);
        EXPECT_EQ(Effects[0].X, 192);
        EXPECT_EQ(Effects[0].Y, 70);
        EXPECT_EQ(boss.Pose, 3);
        // Pose 3 set at frame 20 is back to 0 by frame 60.
        CallAt(2, 60);
        EXPECT_EQ(boss.Pose, 0);
    }
    EXPECT_STRNE(SpellCardNameOf(1), SpellCardNameOf(2));
}

TEST_F(MidBoss, CardBouncersTakeTheirCycleFrameAsAge) {
    Rank = 2;
    Enemy& boss = BringIn(150, 90);
    // Resets the draw position so the single draw reads table entry 1.
    RandomIndex = 0;
    RandomTable[1] = 5000;  // RandReal(359) = 180 degrees
    // The c values in these comments match the frame modulo 180, e.g. 240 gives 60 and 330 gives
    // 150.
    CallAt(2, 240);         // c = 60
    ASSERT_EQ(LiveBullets(0, 1000), 1);
    const Bullet& b = Bullets[0];
    EXPECT_EQ(b.Kind, 1);
    EXPECT_EQ(b.Red, 0);
    EXPECT_EQ(b.Blue, 255);
    EXPECT_EQ(b.BlendMode, 0);
    EXPECT_EQ(b.State, 1);
    EXPECT_EQ(b.X, 150);
    EXPECT_EQ(b.Y, 90);
    double a = DegToRad(180.0);
    // The bouncer's horizontal speed is 30 times its vertical scale, since Vy is the bare sine.
    EXPECT_EQ(b.Vx, 30 * std::cos(a));
    EXPECT_EQ(b.Vy, std::sin(a));
    EXPECT_EQ(b.Age, 60);
    EXPECT_EQ(b.Pattern, 14);
    EXPECT_EQ(RandomIndex, 1);
    (void)boss;

    // Each of frames 240 and 265 adds one bouncer; the second goes to slot 1 with Age 85.
    CallAt(2, 265);  // c = 85: the last of the cycle
    EXPECT_EQ(Bullets[1].Age, 85);
    CallAt(2, 239);  // c = 59
    CallAt(2, 300);  // c = 120
    // Neither c = 59 nor c = 120 spawns or draws, so both the live count and RandomIndex stay at
    // 2.
    EXPECT_EQ(LiveBullets(0, 1000), 2);
    EXPECT_EQ(RandomIndex, 2);
}

TEST_F(MidBoss, TheDiePicksItsDirectionWithTwoDraws) {
    const struct {
        int first, second;  // table entries read by RandReal(90) and RandInt(1)
        double degrees;
    } cases[] = {{5000, 7000, 0.5 + 180}, {0, 4999, -45}, {9999, 0, 45.9909}};
    for (const auto& c : cases) {
        ResetWorld();
        Rank = 3;
        BringIn(200, 85);
        RandomIndex = 0;
        RandomTable[1] = c.first;
        RandomTable[2] = c.second;
        CallAt(2, 266);  // c = 86
        ASSERT_EQ(LiveBullets(1000, 2000), 1);
        const Bullet& die = Bullets[1000];
        // Worked cases: 5000 gives 45.5 - 45 = 0.5, and 7000 ≥ 5000 adds 180 for 180.5; 0 gives
        // -45 with 4999 adding nothing; 9999 gives 90.9909 - 45 = 45.9909.
        double d = c.first / 10000.0 * 91 - 45;
        if (c.second >= 5000) d += 180;
        EXPECT_NEAR(d, c.degrees, 1e-9);
        EXPECT_EQ(die.Kind, 2);
        EXPECT_EQ(die.Red, 255);
        EXPECT_EQ(die.BlendMode, 2);
        EXPECT_EQ(die.X, 200);
        EXPECT_EQ(die.Y, 85);
        // The die's slots are 1000..1999; it moves 15 times faster horizontally than vertically
        // and is cancel-proof, with Age equal to c.
        EXPECT_EQ(die.Vx, 15 * std::cos(DegToRad(d)));
        EXPECT_EQ(die.Vy, 0.25 * std::sin(DegToRad(d)));
        EXPECT_EQ(die.Age, 86);
        EXPECT_EQ(die.CancelProof, 1);
        EXPECT_EQ(die.Pattern, 13);
        EXPECT_EQ(RandomIndex, 2);
    }
}

TEST_F(MidBoss, RankTwoHangsAColumnBelowTheBoss) {
    Rank = 2;
    BringIn(120, 70);
    CallAt(2, 330);  // c = 150
    // Twenty-one bullets in slots 2000..2020, all starting at the boss and still appearing; their
    // downward speed is 0.14 * i, so the last one reaches 2.8.
    ASSERT_EQ(LiveBullets(2000, 3000), 21);
    for (int i = 0; i <= 20; ++i) {
        const Bullet& b = Bullets[2000 + i];
        EXPECT_EQ(b.Kind, 0);
        EXPECT_EQ(b.State, 2);  // appearing
        EXPECT_EQ(b.Red, 255);
        EXPECT_EQ(b.Blue, 255);
        EXPECT_EQ(b.X, 120);
        EXPECT_EQ(b.Y, 70);
        EXPECT_EQ(b.Vx, 0);
        EXPECT_EQ(b.Vy, 0.14 * i);
        EXPECT_EQ(b.Pattern, 3);
    }
    // No drip at Rank 2.
    CallAt(2, 340);
    EXPECT_EQ(LiveBullets(2000, 3000), 21);
}

TEST_F(MidBoss, RankThreeDripsFromTheTopEvery17Frames) {
    Rank = 3;
    BringIn();
    // Frame 17 spawns nothing anywhere in the pool.
    CallAt(2, 17);  // before frame 33 nothing
    EXPECT_EQ(LiveBullets(0, BulletPoolSize), 0);
    // The first drip falls from the top centre (192, -20) at speed 2, whatever the boss's
    // position.
    CallAt(2, 34);
    ASSERT_EQ(LiveBullets(2000, 3000), 1);
    const Bullet& b = Bullets[2000];
    EXPECT_EQ(b.State, 1);
    EXPECT_EQ(b.X, 192);
    EXPECT_EQ(b.Y, -20);
    EXPECT_EQ(b.Vx, 0);
    EXPECT_EQ(b.Vy, 2);
    EXPECT_EQ(b.Pattern, 3);
    CallAt(2, 35);
    CallAt(2, 330);  // c = 150: no column at Rank 3
    EXPECT_EQ(LiveBullets(2000, 3000), 1);
    // Frame 51, 17 after 34, adds the second drip; frames 35 and 330 added none.
    CallAt(2, 51);
    EXPECT_EQ(LiveBullets(2000, 3000), 2);
}

TEST_F(MidBoss, DepartsTowardTheNearerCornerAndHandsOver) {
    const struct {
        double x, targetX;
    } cases[] = {{100, -100}, {191.9, -100}, {192, 484}, {300, 484}};
    for (const auto& c : cases) {
        ResetWorld();
        StagePart = 1;
        Enemy& boss = BringIn(c.x, 80);
        boss.Age = 50;
        // At frame 32 of phase 3 the exit target is chosen by side: x below 192 goes to -100 and x
        // of 192 or more to 484, which the pair 191.9 and 192 pins down.
        CallAt(3, 32);
        EXPECT_EQ(boss.RealArg[0], c.targetX);
        EXPECT_EQ(boss.RealArg[1], -160);
        EXPECT_EQ(boss.RealArg[2], 45);
        EXPECT_EQ(boss.RealArg[3], 35);
        EXPECT_EQ(boss.Age, 0);
        EXPECT_EQ(boss.Pattern, 17);
    }
    // This is the boss from the last case (x 300) still leaving.
    Enemy& boss = Enemies[BossState.BossSlot];
    CallAt(3, 113);
    EXPECT_EQ(boss.State, 1);
    // At frame 114 the boss is removed and BossPresent cleared; the following loop checks that no
    // effect is spawned for it.
    CallAt(3, 114);
    EXPECT_EQ(boss.State, 0);
    EXPECT_EQ(BossState.BossPresent, 0);
    for (const Effect& e : Effects) EXPECT_EQ(e.State, 0);  // removed without an effect
    CallAt(3, 127);
    EXPECT_EQ(StagePart, 1);
    // At frame 128 control passes to part 2, road section B, with phase and frame reset.
    CallAt(3, 128);
    EXPECT_EQ(StagePart, 2);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
}

// Phases past 3 do nothing: they neither change StagePart nor reset BossPhase, even at frame 32,
// where phase 3 would act.
TEST_F(MidBoss, NoPhaseBeyondTheLast) {
    BringIn();
    CallAt(4, 1);
    CallAt(9, 32);
    EXPECT_EQ(StagePart, 1);
    EXPECT_EQ(BossPhase, 9);
}

}  // namespace
