/*
 * Tests the special deaths of multi-part bosses through KillEnemy. One case is a boss spread over
 * three enemy slots; the other is a stage 7 opponent that sheds orbiting bullets. SetUp fills
 * RandomTable with a fixed pattern, so Draw and DrawInt can recompute each expected random value
 * from the table index the code is expected to consume. RandomIndex then shows how many draws were
 * taken. Body places a boss part with known Hp, pattern, pose and RealArg values of slot x 10 + k,
 * so copied arguments can be recognised.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/bullets.h"
#include "core/collision.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "platform/kit.h"
#include "support/world.h"

namespace {

// Scales table entry k from 0 to 9999 into 0 up to n + 1; for example, 5000 with n 1 gives 1.0.
// DrawInt truncates, so with n 1 it yields only 0 or 1.
double Draw(int k, double n) { return RandomTable[k] / 10000.0 * (n + 1.0); }
int DrawInt(int k, int n) { return static_cast<int>(RandomTable[k] / 10000.0 * (n + 1)); }

class SpecialDeath : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        // Entries stay in 0 to 9999.
        for (int i = 0; i < RandomTableSize; ++i) RandomTable[i] = (i * 4373 + 29) % 10000;
        Player.X = 150;
        Player.Y = 380;
    }
    static Enemy& Body(int slot, double x, double y) {
        Enemy& e = Enemies[slot];
        e.State = 1;
        e.Kind = 16;
        e.Hp = 100;
        e.HpMax = 100;
        e.Pattern = 137;
        e.Pose = 3;
        e.X = x;
        e.Y = y;
        // Distinct per slot, so slot 5 gets 50 to 61, and the orbiter check finds 50 to 53 copied.
        for (int k = 0; k < 12; ++k) e.RealArg[k] = slot * 10 + k;
        return e;
    }
};

class ThreeBodies : public SpecialDeath {
protected:
    void SetUp() override {
        SpecialDeath::SetUp();
        // PatternArgInt 2 to 4 name the three body slots, and PatternArgInt[5] counts the bodies
        // killed.
        Stage = 6;
        StagePart = 3;
        BossPhase = 22;
        Body(3, 100, 80);
        Body(5, 200, 90);
        Body(7, 300, 100);
        BossState.BossSlot = 5;
        BossState.PhaseKind = 2;
        PatternArgInt[2] = 3;
        PatternArgInt[3] = 5;
        PatternArgInt[4] = 7;
        PatternArgInt[5] = 0;
    }
};

TEST_F(ThreeBodies, EachOfTheFirstTwoLeavesAnOrbiterAndExplodes) {
    // A non-last body raises the counter to 1 and frees its slot. One black orbiter of kind 18 and
    // pattern 191 appears at the body carrying its RealArgs 0 to 3, the value 100, the player's
    // position and a direction of 2 x DrawInt - 1, which is -1 or +1 from draw 1. A shake of 10
    // for 8 frames and a black burst follow, and the phase does not advance.
    Enemies[5].Hp = 0;
    KillEnemy(5);
    EXPECT_EQ(PatternArgInt[5], 1);
    EXPECT_EQ(Enemies[5].State, 0);
    const Bullet& b = Bullets[0];  // group 1 starts at slot 0
    EXPECT_EQ(b.State, 1);
    EXPECT_EQ(b.Kind, 18);
    EXPECT_EQ(b.Red + b.Green + b.Blue, 0);
    EXPECT_EQ(b.X, 200);
    EXPECT_EQ(b.Y, 90);
    EXPECT_EQ(b.Pattern, 191);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(b.RealArg[k], 50 + k);
    EXPECT_EQ(b.RealArg[4], 100);
    EXPECT_EQ(b.RealArg[5], 150);
    EXPECT_EQ(b.RealArg[6], 380);
    EXPECT_EQ(b.IntArg[0], 0);
    EXPECT_EQ(b.IntArg[1], 180);
    EXPECT_EQ(b.IntArg[2], 2 * DrawInt(1, 1) - 1);
    EXPECT_EQ(b.CancelProof, 1);
    EXPECT_EQ(RandomIndex, 1);
    EXPECT_EQ(Shake.Active, 1);
    EXPECT_EQ(Shake.Amplitude, 10);
    EXPECT_EQ(Shake.FramesLeft, 8);
    EXPECT_EQ(Effects[0].Type, 1);
    EXPECT_EQ(Effects[0].Value, static_cast<int>(ColorFromRgb(0, 0, 0)));
    EXPECT_EQ(BossPhase, 22);

    // Hp below zero counts as well. The second orbiter takes bullet slot 1 and draw 2.
    Enemies[3].Hp = -4;
    KillEnemy(3);
    EXPECT_EQ(PatternArgInt[5], 2);
    EXPECT_EQ(Enemies[3].State, 0);
    EXPECT_EQ(Bullets[1].Pattern, 191);
    EXPECT_EQ(Bullets[1].IntArg[2], 2 * DrawInt(2, 1) - 1);
    EXPECT_EQ(BossPhase, 22);
}

TEST_F(ThreeBodies, TheThirdEndsThePhaseAndStays) {
    // With two bodies already gone, the third kill advances the phase from 22 to 23 but keeps that
    // body in its slot. All three named bodies are stopped: pattern 0, intangible, pose 0.
    PatternArgInt[5] = 2;
    Enemies[7].Hp = 0;
    KillEnemy(7);
    EXPECT_EQ(PatternArgInt[5], 3);
    EXPECT_EQ(BossPhase, 23);
    EXPECT_EQ(Enemies[7].State, 1);
    for (int slot : {3, 5, 7}) {
        EXPECT_EQ(Enemies[slot].Pattern, 0) << slot;
        EXPECT_EQ(Enemies[slot].Intangible, 1) << slot;
        EXPECT_EQ(Enemies[slot].Pose, 0) << slot;
    }
    EXPECT_EQ(Bullets[0].State, 0);
    EXPECT_EQ(RandomIndex, 60);  // the boss's items only: no orbiter
    // The phase is over: killing the last body again changes nothing.
    KillEnemy(7);
    EXPECT_EQ(BossPhase, 23);
}

TEST_F(ThreeBodies, SlotsOutsideThePoolCountAsGone) {
    // Slots -1 and 80 lie outside the pool, so they count as already gone and slot 3 is left
    // untouched.
    PatternArgInt[2] = -1;
    PatternArgInt[3] = 80;
    PatternArgInt[5] = 2;
    Enemies[7].Hp = 0;
    KillEnemy(7);
    EXPECT_EQ(BossPhase, 23);
    EXPECT_EQ(Enemies[7].Pattern, 0);
    EXPECT_EQ(Enemies[3].Pattern, 137);  // not named any more: left alone
}

TEST_F(ThreeBodies, AFullGroupSkipsTheOrbiterButNotTheExplosion) {
    // Filling slots 0 to 999, the orbiter's group, leaves no room. No draw is made, yet the body
    // is still removed with its shake and burst.
    for (int i = 0; i < 1000; ++i) Bullets[i].State = 1;
    Enemies[5].Hp = 0;
    KillEnemy(5);
    EXPECT_EQ(RandomIndex, 0);
    EXPECT_EQ(Enemies[5].State, 0);
    EXPECT_EQ(Shake.Active, 1);
    EXPECT_EQ(Effects[0].Type, 1);
}

class OpponentSeven : public SpecialDeath {
protected:
    void SetUp() override {
        SpecialDeath::SetUp();
        Stage = 7;
        StagePart = 7;
        PlayerCharacter = 1;
        // Slot 4 holds the already beaten body, and PatternArgInt[1] is expected to step from 2 to
        // 3.
        Body(4, 190, 120).Hp = 0;
        BossState.BossSlot = 4;
        BossState.PhaseKind = 2;
        PatternArgInt[1] = 2;
    }
};

TEST_F(OpponentSeven, EightOrbitersWithTheirDrawsInOrder) {
    KillEnemy(4);
    // k replays the draw order. Each orbiter takes an angle, a coin, a radius, four angle and rate
    // draws, a coin and size for the spin, then two more: 11 draws each, or 88 for eight.
    int k = 0;  // index of the last draw
    for (int i = 0; i < 8; ++i) {
        const Bullet& b = Bullets[2000 + i];  // group 3
        double a = Draw(++k, 6283) * 0.001;
        // Coin 1 picks a radius of up to about 50.1; coin 0 picks one from 20 to about 50.1.
        double r = DrawInt(++k, 1) == 1 ? Draw(k + 1, 500) * 0.1 : Draw(k + 1, 300) * 0.1 + 20;
        ++k;
        EXPECT_EQ(b.State, 1) << i;
        // The first four orbiters are kind 35, the rest kind 36, and all are white.
        EXPECT_EQ(b.Kind, i < 4 ? 35 : 36) << i;
        EXPECT_EQ(b.Red + b.Green + b.Blue, 765) << i;
        EXPECT_DOUBLE_EQ(b.X, 190 + std::cos(a) * r) << i;
        EXPECT_DOUBLE_EQ(b.Y, 120 + std::sin(a) * r) << i;
        EXPECT_DOUBLE_EQ(b.RealArg[0], Draw(++k, 6283) * 0.001) << i;
        EXPECT_DOUBLE_EQ(b.RealArg[1], Draw(++k, 6283) * 0.001) << i;
        EXPECT_DOUBLE_EQ(b.RealArg[2], Draw(++k, 100) * 0.00001 + 0.009) << i;
        EXPECT_DOUBLE_EQ(b.RealArg[3], Draw(++k, 6283) * 0.001) << i;
        EXPECT_EQ(b.RealArg[4], 2 * 60 + 30) << i;
        double spin = DrawInt(++k, 1) == 1 ? Draw(k + 1, 200) * 0.0001 + 0.01
                                           : -0.01 - Draw(k + 1, 200) * 0.0001;
        ++k;
        EXPECT_DOUBLE_EQ(b.RealArg[5], spin) << i;
        EXPECT_DOUBLE_EQ(b.RealArg[6], Draw(++k, 6283) * 0.001) << i;
        EXPECT_DOUBLE_EQ(b.RealArg[7], Draw(++k, 300) * 0.0001 + 0.01) << i;
        EXPECT_EQ(b.RealArg[8], 4.0) << i;
        EXPECT_EQ(b.IntArg[0], -1) << i;
        EXPECT_EQ(b.Pattern, 225) << i;
        EXPECT_EQ(b.CancelProof, 1) << i;
    }
    EXPECT_EQ(RandomIndex, 88);
    EXPECT_EQ(k, 88);
    EXPECT_EQ(PatternArgInt[1], 3);
    EXPECT_EQ(PatternArgInt[2], 90);
    EXPECT_EQ(Enemies[4].State, 0);
    EXPECT_EQ(Shake.Active, 1);
    EXPECT_EQ(Effects[0].Type, 1);
    EXPECT_EQ(BossPhase, 0);  // the script ends the card
    EXPECT_EQ(BossState.PhaseKind, 2);
}

TEST_F(OpponentSeven, OrbitersWithoutASlotStopDrawingAfterTheirSpawn) {
    // Two free slots in group 3: orbiters 0 and 1 get them.
    for (int i = 2002; i < 3000; ++i) Bullets[i].State = 1;
    KillEnemy(4);
    // Orbiters with a slot take all 11 draws. The other six stop after the 3 draws for their
    // position.
    EXPECT_EQ(RandomIndex, 2 * 11 + 6 * 3);
    EXPECT_EQ(Bullets[2001].Pattern, 225);
}

TEST_F(OpponentSeven, OtherCharactersEndThePhaseAsUsual) {
    // Character 0 takes the ordinary path: the phase goes to 1, only the 60 item draws are made,
    // and no orbiter lands in group 3.
    PlayerCharacter = 0;
    KillEnemy(4);
    EXPECT_EQ(BossPhase, 1);
    EXPECT_EQ(RandomIndex, 60);  // only the boss's item draws
    EXPECT_EQ(Bullets[2000].State, 0);
}

}  // namespace
