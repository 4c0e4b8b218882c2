/*
 * Tests CollideShots by placing a shot or enemy just inside and just outside each reach, then
 * reading the hit points lost and whether the shot's State was cleared. SetUp resets the world,
 * restores the default bindings and puts the player at (192, 400). Tests that loop over cases call
 * SetUp for each one, so no case sees another's shots. Targets start at 1000 hit points, so Lost
 * is the damage taken.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/collision.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/player.h"
#include "core/save_data.h"
#include "core/weapons.h"
#include "support/world.h"

namespace {

class Shots : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        // Hold writes PadFrames at the slot an input is bound to, so the bindings start at their
        // defaults.
        for (int i = 0; i < InputCount; ++i) KeyBinding[i] = DefaultKeyBinding[i];
        Player.X = 192;
        Player.Y = 400;
    }
    static void Hold(int input, bool held) { PadFrames[KeyBinding[input]] = held ? 1 : 0; }
    static Enemy& Target(int slot, int kind, double x, double y, int hp = 1000) {
        Enemy& e = Enemies[slot];
        e.State = 1;
        e.Kind = kind;
        e.X = x;
        e.Y = y;
        e.Hp = hp;
        return e;
    }
    // ::Weapon names the global, which this helper's own name hides inside the class.
    static void Weapon(int character, int weapon) {
        PlayerCharacter = character;
        ::Weapon = weapon;
    }
    static int Lost(int slot) { return 1000 - Enemies[slot].Hp; }
};

// Sideways reach for kind 0 is 22 and the edge counts: 22.0 hits on either side, costing 30 and
// clearing the shot, while 22.1 misses.
TEST_F(Shots, MainShotsReachTheBodyBoxSideways) {
    struct Case {
        double dx;
        int hit;
    } cases[] = {{22.0, 1}, {22.1, 0}, {-22.0, 1}, {-22.1, 0}};
    for (const Case& c : cases) {
        SetUp();
        Target(0, 0, 200, 100);
        // Fields in order: State, Damage, X, Y.
        MainShots[3] = {1, 30, 200 + c.dx, 100};
        CollideShots();
        EXPECT_EQ(Lost(0), c.hit ? 30 : 0) << c.dx;
        EXPECT_EQ(MainShots[3].State, c.hit ? 0 : 1) << c.dx;
    }
}

// Shots exactly 48 above and below hit for 5 each; the one at 148.5 misses and stays live.
TEST_F(Shots, MainShotsReachFortyEightPixelsUpAndDown) {
    Target(0, 0, 200, 100);
    MainShots[0] = {1, 5, 200, 148};
    MainShots[1] = {1, 5, 200, 52};
    MainShots[2] = {1, 5, 200, 148.5};
    CollideShots();
    EXPECT_EQ(Lost(0), 10);
    EXPECT_EQ(MainShots[2].State, 1);
}

// Slot 1 is free and slot 0 is off the field, so slot 2 is hit first and the shot stops there,
// sparing slot 6.
TEST_F(Shots, AMainShotHurtsOnlyTheFirstEnemyInSlotOrder) {
    Target(6, 0, 200, 100);
    Target(2, 0, 200, 100);
    Target(1, 0, 200, 100).State = 0;
    Target(0, 0, 200, 470);  // off the field
    MainShots[0] = {1, 9, 200, 100};
    CollideShots();
    EXPECT_EQ(Lost(2), 9);
    EXPECT_EQ(Lost(6), 0);
    EXPECT_EQ(Lost(1), 0);
}

// Reach and slot range vary by character and weapon: for character 0 with weapon 0, slot 39
// reaches 20 sideways and 48 down, while slot 40 misses even dead centre.
TEST_F(Shots, FirstHitWeaponShotsByCode) {
    struct Case {
        int character, weapon, slot;
        double dx, dy;
        int hit;
    } cases[] = {
        {0, 0, 39, 20, 48, 1}, {0, 0, 39, 20.5, 0, 0}, {0, 0, 40, 0, 0, 0},
        {0, 2, 10, 32, 32, 1}, {0, 2, 10, 32.5, 0, 0},
        {1, 0, 0, 24, 24, 1},  {1, 0, 0, 0, 24.5, 0},
        {1, 2, 0, 24, -24, 1}, {1, 2, 0, -24.5, 0, 0},
        {2, 0, 79, 24, 0, 1},  {2, 0, 79, 24.1, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Weapon(c.character, c.weapon);
        Target(0, 0, 200, 100);
        Target(1, 0, 200, 100);
        OptionShot& shot = OptionShots[c.slot];
        shot.State = 1;
        shot.Damage = 6;
        shot.X = 200 + c.dx;
        shot.Y = 100 + c.dy;
        CollideShots();
        EXPECT_EQ(Lost(0), c.hit ? 6 : 0) << c.character << c.weapon << " " << c.dx << " " << c.dy;
        EXPECT_EQ(Lost(1), 0);
        EXPECT_EQ(shot.State, c.hit ? 0 : 1);
    }
}

// Shots 20 to 22 are tested only against Options[1]'s target, so enemy 0 on the same spot is
// spared; with a reach of 18, the shot 34 pixels off stays live.
TEST_F(Shots, HomingChainsHurtOnlyTheirTarget) {
    Weapon(0, 1);
    Target(5, 0, 200, 100);
    Target(0, 0, 200, 100);
    Options[1].TargetSlot = 5;
    for (int k = 0; k < 3; ++k) {
        OptionShot& s = OptionShots[20 + k];
        s.State = 1;
        s.Damage = 7;
        s.X = 200 + 17 * k;  // reach 2 + 16: the first two hit
        s.Y = 100;
    }
    CollideShots();
    EXPECT_EQ(Lost(5), 14);
    EXPECT_EQ(Lost(0), 0);
    EXPECT_EQ(OptionShots[20].State, 0);
    EXPECT_EQ(OptionShots[21].State, 0);
    EXPECT_EQ(OptionShots[22].State, 1);
}

// A target of -1, 80, a free slot, or a live enemy above the field each leave the chain untested.
TEST_F(Shots, HomingChainsWithoutATargetOnTheFieldAreNotTested) {
    Weapon(0, 1);
    Target(0, 0, 200, 100);
    OptionShots[0] = {1, 7, 0, 200, 100, 0, 0, 0};
    for (int slot : {-1, 80, 3}) {
        Options[0].TargetSlot = slot;
        CollideShots();
    }
    Enemies[0].Y = -20;
    Options[0].TargetSlot = 0;
    CollideShots();
    EXPECT_EQ(Lost(0), 0);
    EXPECT_EQ(OptionShots[0].State, 1);
}

// Strips hang below each active option and cost 2 per call while Shot is held; enemies 250 above,
// 24.5 below, or under the inactive option are missed.
TEST_F(Shots, BurningStripsOfCodeEleven) {
    Weapon(1, 1);
    Player.Power = 200;  // two options
    Options[0].X = 100;
    Options[0].Y = 300;
    Options[1].X = 300;
    Options[1].Y = 300;
    Options[2].X = 50;  // inactive
    Options[2].Y = 300;
    Target(0, 0, 118, 324);   // reach 2 + 16 sideways, 8 + 16 below
    Target(1, 0, 118.5, 50);
    Target(2, 0, 300, 324.5);
    Target(3, 0, 50, 200);
    Hold(InputShot, true);
    CollideShots();
    EXPECT_EQ(Lost(0), 2);
    EXPECT_EQ(Lost(1), 0);
    EXPECT_EQ(Lost(2), 0);
    EXPECT_EQ(Lost(3), 0);

    // Releasing Shot, and then showing a conversation line, each stop the strips.
    Hold(InputShot, false);
    CollideShots();
    EXPECT_EQ(Lost(0), 2);
    Hold(InputShot, true);
    ConversationLine = 3;
    CollideShots();
    EXPECT_EQ(Lost(0), 2);
}

TEST_F(Shots, OptionRingOfCodeTwenty) {
    Weapon(2, 0);
    Player.Power = 100;
    Options[0].XHistory[0] = 16;
    // Ring options in screen coordinates: option 2 stands at field (100, 100).
    Options[0].X = -1000;
    // Options 0 and 1 are moved far off, so only option 2's ring can reach anything.
    Options[1].X = -1000;
    Options[2].X = 132;
    Options[2].Y = 116;
    Target(0, 0, 175.9, 100);  // 60 + 16 = 76 reach
    Target(1, 0, 176, 100);
    Target(2, 0, 300, 300);
    Hold(InputShot, true);
    CollideShots();
    // Three enemies on the field: ceil(16 / 1.6) = 10.
    EXPECT_EQ(Lost(0), 10);
    EXPECT_EQ(Lost(1), 0);

    Player.BombFrames = 5;  // ceil(10 x 0.5)
    CollideShots();
    EXPECT_EQ(Lost(0), 15);

    // Holding Slow, or Power below 100, stops the ring.
    Hold(InputSlow, true);
    CollideShots();
    EXPECT_EQ(Lost(0), 15);
    Hold(InputSlow, false);
    Player.Power = 99;
    CollideShots();
    EXPECT_EQ(Lost(0), 15);
}

// Without the ring, slot 79 is an ordinary option shot that reaches 24 sideways.
TEST_F(Shots, CodeTwentyShotsAreTestedWithoutTheRing) {
    Weapon(2, 0);
    Player.Power = 0;
    Target(0, 0, 200, 100);
    OptionShots[79] = {1, 5, 0, 224, 100, 0, 0, 0};
    CollideShots();
    EXPECT_EQ(Lost(0), 5);
}

// Enemies exactly 48 above and 80 aside are hit, while those at 47.9, at 80.1 and on the player's
// own spot are not: the ring hurts a band whose edges are inclusive.
TEST_F(Shots, RingsOfCodeTwentyOneHurtWhatTheyStraddle) {
    Weapon(2, 1);
    Player.Power = 100;
    Options[0].OffsetCurY = 64;
    Options[0].XHistory[0] = 2;
    Options[0].XHistory[1] = 4;
    Target(0, 0, 192, 400 - 48);
    Target(1, 0, 192 + 80, 400);
    Target(2, 0, 192, 400 - 47.9);
    Target(3, 0, 192 + 80.1, 400);
    Target(4, 0, 192, 400);  // touching the player
    Hold(InputShot, true);
    CollideShots();
    // Outside a phase: ceil(2 / (5 x 0.1 + 1) + 1) = 3.
    EXPECT_EQ(Lost(0), 3);
    EXPECT_EQ(Lost(1), 3);
    EXPECT_EQ(Lost(2), 0);
    EXPECT_EQ(Lost(3), 0);
    EXPECT_EQ(Lost(4), 0);

    // In a phase the second base counts: ceil(6 / (5 x 0.2 + 1) + 0.1) = 4.
    BossState.PhaseKind = 2;
    Options[0].XHistory[1] = 6;
    CollideShots();
    EXPECT_EQ(Lost(0), 7);
}

// A burst keeps its State after a hit and costs 50 per call; kind 5 is reached at 124 but not at
// 124.1.
TEST_F(Shots, BurstsOfCodeTwentyTwoStayAndHurtEveryFrame) {
    Weapon(2, 2);
    OptionShot& burst = OptionShots[15];
    burst = {1, 50, 0, 100, 100, 0, 0, 2.0};
    Target(0, 5, 100 + 124, 100);    // 24 + 100
    Target(1, 5, 100, 100 + 124.1);
    CollideShots();
    CollideShots();
    EXPECT_EQ(Lost(0), 100);
    EXPECT_EQ(Lost(1), 0);
    EXPECT_EQ(burst.State, 1);
}

}  // namespace
