/*
 * Checks how items enter the pool. FindFreeItem returns the first free slot. DropEnemyItems spawns
 * items for an enemy based on its Kind, its Drops count and the current fight. DropDeathItems fans
 * items out from the player. The fixture fills RandomTable with a fixed sequence so that every
 * random draw can be recomputed: Draw(k, n) rebuilds the k-th RandReal(n) value, and RandomIndex
 * shows how many draws were used. New items are expected in Mode 0, Age 0 and with FallSpeed -3.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/items.h"
#include "core/player.h"
#include "core/random.h"
#include "support/world.h"

namespace {

// The value of the k-th draw RandReal(n) from the start of the table.
double Draw(int k, double n) { return RandomTable[k] / 10000.0 * (n + 1.0); }
double Rad(double deg) { return deg * 3.1415926535898 / 180; }

class Drops : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        // A fixed table of values in 0..9999, so Draw can recompute every expected heading and
        // speed.
        for (int i = 0; i < RandomTableSize; ++i) RandomTable[i] = (i * 7919 + 13) % 10000;
    }
    // An enemy in use with the given kind, position and drop count, 1 unless given.
    static Enemy& Live(int slot, int kind, double x, double y, int drops = 1) {
        Enemy& e = Enemies[slot];
        e.State = 1;
        e.Kind = kind;
        e.X = x;
        e.Y = y;
        e.Drops = drops;
        return e;
    }
    static void ExpectItem(int slot, int kind, double x, double y, int subKind = 0) {
        const Item& item = Items[slot];
        EXPECT_EQ(item.State, 1) << slot;
        EXPECT_EQ(item.Kind, kind) << slot;
        EXPECT_EQ(item.SubKind, subKind) << slot;
        EXPECT_EQ(item.Mode, 0) << slot;
        EXPECT_EQ(item.Age, 0) << slot;
        EXPECT_DOUBLE_EQ(item.X, x) << slot;
        EXPECT_DOUBLE_EQ(item.Y, y) << slot;
        EXPECT_EQ(item.FallSpeed, -3.0) << slot;
    }
};

// Any State above 0 counts as taken, so 2 is skipped like 1; a full pool gives -1.
TEST_F(Drops, FindFreeItemTakesTheFirstFreeSlot) {
    EXPECT_EQ(FindFreeItem(), 0);
    Items[0].State = 1;
    Items[1].State = 2;  // any value above 0 is in use
    EXPECT_EQ(FindFreeItem(), 2);
    for (Item& item : Items) item.State = 1;
    EXPECT_EQ(FindFreeItem(), -1);
}

// Kind 12 at (150, 90) first drops a bonus set at rest: a kind-7 item 4 pixels above, and two
// kind-5 items 24 to each side and 20 below. Then come 30 scatter items, 20 of kind 3 followed by
// 10 of kind 0, each taking two draws. The angle is Draw(odd, 359) degrees and the speed is
// (Draw(even, 32) + 48) / 20. Reads start at table index 1 and RandomIndex ends at 60, so the
// index is advanced before each read.
TEST_F(Drops, BossDropsThirtyThreeItemsWithSixtyDraws) {
    Live(4, 12, 150, 90);
    DropEnemyItems(4);
    ExpectItem(0, 7, 150, 86);
    ExpectItem(1, 5, 126, 110);
    ExpectItem(2, 5, 174, 110);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Items[i].Vx, 0.0);
        EXPECT_EQ(Items[i].Vy, 0.0);
    }
    for (int i = 0; i < 30; ++i) {
        int slot = 3 + i;
        ExpectItem(slot, i < 20 ? 3 : 0, 150, 90);
        double a = Rad(Draw(2 * i + 1, 359));
        double v = (Draw(2 * i + 2, 32) + 48) / 20;
        EXPECT_DOUBLE_EQ(Items[slot].Vx, std::cos(a) * v) << slot;
        EXPECT_DOUBLE_EQ(Items[slot].Vy, std::sin(a) * v) << slot;
    }
    EXPECT_EQ(Items[33].State, 0);
    EXPECT_EQ(RandomIndex, 60);
}

// Kind 10 at x -10: the scatter items start at x clamped to 0, while the bonus set keeps the raw
// -10, which puts its side items at -34 and 14.
TEST_F(Drops, BossScatterIsClampedToTheFieldButItsBonusSetIsNot) {
    Live(0, 10, -10, 50);
    DropEnemyItems(0);
    ExpectItem(0, 7, -10, 46);
    ExpectItem(1, 5, -34, 70);
    ExpectItem(2, 5, 14, 70);
    ExpectItem(3, 3, 0, 50);
    ExpectItem(32, 0, 0, 50);
}

// 95 busy slots leave five: the three bonus items and two scatter items fill them. Once
// FindFreeItem fails no further draws are taken, so RandomIndex stops at 4.
TEST_F(Drops, AFullPoolSkipsItemsWithoutTheirDraws) {
    for (int i = 0; i < 95; ++i) Items[i].State = 1;
    Live(0, 10, 100, 100);
    DropEnemyItems(0);
    // Five slots: the bonus set and two scatter items, each with its two draws.
    EXPECT_EQ(FindFreeItem(), -1);
    EXPECT_EQ(RandomIndex, 4);
    EXPECT_EQ(Items[98].Kind, 3);
    EXPECT_EQ(Items[99].Kind, 3);
}

// Kind 17 normally drops at its own (150, 90). In stage 6 part 3, phases 17 and 18 move the drop
// point to (192, 100). In stage 7 part 7 the point depends on the character: 0 gives (192, 80), 2
// gives (192, 224), and 1 uses the enemy whose slot is in PatternArgInt[0]. The first item sits 4
// pixels above the point.
TEST_F(Drops, BossDropPointsOfTwoFights) {
    struct Case {
        int stage, part, phase, character;
        double x, y;
    } cases[] = {
        {6, 3, 17, 0, 192, 100}, {6, 3, 18, 1, 192, 100}, {6, 3, 16, 0, 150, 90},
        {7, 7, 0, 0, 192, 80},   {7, 7, 0, 1, 30, 40},    {7, 7, 0, 2, 192, 224},
        {7, 6, 0, 0, 150, 90},
    };
    for (const Case& c : cases) {
        SetUp();
        Stage = c.stage;
        StagePart = c.part;
        BossPhase = c.phase;
        PlayerCharacter = c.character;
        Live(2, 17, 150, 90);
        Enemies[9].X = 30;  // the figure the Omniverse script names
        Enemies[9].Y = 40;
        PatternArgInt[0] = 9;
        DropEnemyItems(2);
        EXPECT_DOUBLE_EQ(Items[0].X, c.x) << c.stage << "/" << c.phase << "/" << c.character;
        EXPECT_DOUBLE_EQ(Items[0].Y, c.y - 4) << c.stage << "/" << c.phase << "/" << c.character;
    }
}

// A slot of -1, 80 or 100000 in PatternArgInt[0] falls back to the enemy's own position, so the
// first item lands at (150, 86).
TEST_F(Drops, AnInvalidSlotForTheOmniverseDropPointCountsAsGone) {
    Stage = 7;
    StagePart = 7;
    PlayerCharacter = 1;
    Live(2, 17, 150, 90);
    for (int slot : {-1, 80, 100000}) {
        ResetWorld();
        Stage = 7;
        StagePart = 7;
        PlayerCharacter = 1;
        Live(2, 17, 150, 90);
        PatternArgInt[0] = slot;
        DropEnemyItems(2);
        EXPECT_DOUBLE_EQ(Items[0].X, 150) << slot;
        EXPECT_DOUBLE_EQ(Items[0].Y, 86) << slot;
    }
}

// Ordinary kinds with one drop make a single item at rest and take no draws. Kind 0 gives kind 0
// below full power and kind 4 at 400; kinds 1, 2, 3 and 4 give 3, 4, 5 and 7.
TEST_F(Drops, OrdinaryEnemyItemKinds) {
    struct Case {
        int enemyKind, power, itemKind;
    } cases[] = {{0, 399, 0}, {0, 400, 4}, {1, 400, 3}, {2, 0, 4}, {3, 0, 5}, {4, 0, 7}};
    for (const Case& c : cases) {
        SetUp();
        Player.Power = c.power;
        Live(0, c.enemyKind, 100, 200);
        DropEnemyItems(0);
        ExpectItem(0, c.itemKind, 100, 200);
        EXPECT_EQ(Items[0].Vx, 0.0);
        EXPECT_EQ(Items[0].Vy, 0.0);
        EXPECT_EQ(Items[1].State, 0);
        EXPECT_EQ(RandomIndex, 0);
    }
}

// Three drops make three items, each taking two draws: an angle of Draw(odd, 359) degrees and a
// speed of Draw(even, 60) / 20. That is why RandomIndex reaches 6.
TEST_F(Drops, SeveralDropsBurstOutWithRandomHeadings) {
    Player.Power = 400;
    Live(0, 0, 100, 200, 3);
    DropEnemyItems(0);
    for (int i = 0; i < 3; ++i) {
        ExpectItem(i, 4, 100, 200);
        double a = Rad(Draw(2 * i + 1, 359));
        double v = Draw(2 * i + 2, 60) / 20;
        EXPECT_DOUBLE_EQ(Items[i].Vx, std::cos(a) * v) << i;
        EXPECT_DOUBLE_EQ(Items[i].Vy, std::sin(a) * v) << i;
    }
    EXPECT_EQ(RandomIndex, 6);
}

// An item's x is clamped into 0..384 while its y is kept: -0.5 becomes 0 and 400 becomes 384.
TEST_F(Drops, ItemsOfAnEnemyOffTheFieldAppearAtItsEdge) {
    Live(0, 1, -0.5, 30);
    Live(1, 2, 400, 30);
    DropEnemyItems(0);
    DropEnemyItems(1);
    ExpectItem(0, 3, 0, 30);
    ExpectItem(1, 4, 384, 30);
}

// Kind 5 drops the bonus set alone whatever its Drops count (7 here), and nothing at all with
// Drops 0. Unlike scatter items, the set's x is not clamped.
TEST_F(Drops, KindFiveDropsTheBonusSetNoMatterTheCount) {
    Live(0, 5, -20, 100, 7);
    DropEnemyItems(0);
    ExpectItem(0, 7, -20, 96);
    ExpectItem(1, 5, -44, 120);
    ExpectItem(2, 5, 4, 120);
    EXPECT_EQ(Items[3].State, 0);
    Live(1, 5, 50, 50, 0);
    DropEnemyItems(1);
    EXPECT_EQ(Items[3].State, 0);
}

// Kinds 6 and 9, a Drops count of 0, and slots -1 and 80 all drop nothing.
TEST_F(Drops, NothingForOtherKindsOrNoDrops) {
    Live(0, 6, 50, 50, 3);
    Live(1, 9, 50, 50, 3);
    Live(2, 1, 50, 50, 0);
    for (int i = 0; i < 3; ++i) DropEnemyItems(i);
    DropEnemyItems(-1);
    DropEnemyItems(80);
    EXPECT_EQ(FindFreeItem(), 0);
}

// In stage 5 part 3 phase 11, items from ordinary enemies get SubKind 1; this includes kind 0 at
// full power and kind 5's bonus set. A kind-15 enemy there drops items with SubKind 0.
TEST_F(Drops, TheFinalBossGaugePhaseDropsGaugeItems) {
    Stage = 5;
    StagePart = 3;
    BossPhase = 11;
    Player.Power = 400;
    Live(0, 0, 100, 100);
    Live(1, 5, 200, 100);
    DropEnemyItems(0);
    DropEnemyItems(1);
    ExpectItem(0, 0, 100, 100, 1);  // power items stay power items there
    ExpectItem(1, 7, 200, 96, 1);
    ExpectItem(2, 5, 176, 120, 1);
    ExpectItem(3, 5, 224, 120, 1);
    // A boss there drops normal items.
    Live(2, 15, 100, 100);
    DropEnemyItems(2);
    EXPECT_EQ(Items[4].SubKind, 0);
}

// DropDeathItems always makes seven items; power and character decide which of them are kind 1 or
// 2 instead of kind 0. Characters 0 and 1 share the thresholds 400, 300 and 200. Character 2 uses
// 320, 225 and 130 and gets a kind-2 middle item at full power.
TEST_F(Drops, DeathItemsByCharacterAndPower) {
    struct Case {
        int character, power;
        int kinds[7];
    } cases[] = {
        {0, 400, {0, 1, 0, 1, 0, 1, 0}}, {1, 399, {0, 0, 1, 0, 1, 0, 0}},
        {0, 300, {0, 0, 1, 0, 1, 0, 0}}, {0, 299, {0, 0, 0, 1, 0, 0, 0}},
        {1, 200, {0, 0, 0, 1, 0, 0, 0}}, {0, 199, {0, 0, 0, 0, 0, 0, 0}},
        {2, 400, {0, 1, 0, 2, 0, 1, 0}}, {2, 399, {0, 1, 0, 1, 0, 1, 0}},
        {2, 320, {0, 1, 0, 1, 0, 1, 0}}, {2, 319, {0, 0, 1, 0, 1, 0, 0}},
        {2, 225, {0, 0, 1, 0, 1, 0, 0}}, {2, 224, {0, 0, 0, 1, 0, 0, 0}},
        {2, 130, {0, 0, 0, 1, 0, 0, 0}}, {2, 129, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SetUp();
        PlayerCharacter = c.character;
        Player.Power = c.power;
        Player.X = 100;
        Player.Y = 300;
        DropDeathItems();
        // The fan is centred on the heading (192 - x, -128) from the player. The seven items are
        // 12 degrees apart at speed 8 and use no draws.
        double base = std::atan2(-128.0, 192 - 100.0) * 180 / 3.1415926535898;
        for (int i = 0; i < 7; ++i) {
            ExpectItem(i, c.kinds[i], 100, 300);
            double a = Rad((i - 3) * 12 + base);
            EXPECT_NEAR(Items[i].Vx, std::cos(a) * 8, 1e-12) << i;
            EXPECT_NEAR(Items[i].Vy, std::sin(a) * 8, 1e-12) << i;
        }
        EXPECT_EQ(Items[7].State, 0);
        EXPECT_EQ(RandomIndex, 0);
    }
}

// With the player at x 192, the middle item goes straight up at speed 8.
TEST_F(Drops, DeathItemsGoUpTowardTheMiddle) {
    Player.X = 192;
    Player.Y = 400;
    DropDeathItems();
    EXPECT_NEAR(Items[3].Vx, 0, 1e-9);
    EXPECT_NEAR(Items[3].Vy, -8, 1e-9);
}

}  // namespace
