/*
 * Checks CollectItems, run once per frame. It frees each live item within 16 pixels of the player
 * and applies an effect chosen by Kind, or by SubKind for gauge items. It then turns surplus
 * Hydrogen into a bomb, surplus Oxygen into a life, and caps the score. The fixture puts the
 * player at (192, 384) with Hydrogen equal to HydrogenBase 128, so any gain shows as a difference.
 * Case tables call SetUp again so that each case starts from a fresh world.
 */
#include <gtest/gtest.h>

#include "core/bullets.h"
#include "core/game_state.h"
#include "core/items.h"
#include "core/player.h"
#include "core/sound.h"
#include "core/weapons.h"
#include "support/world.h"

namespace {

class Collect : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        Player.X = 192;
        Player.Y = 384;
        Player.HydrogenBase = 128;
        Player.Hydrogen = 128;
    }
    // An item in use at (x, y).
    static Item& Place(int slot, int kind, double x, double y, int subKind = 0) {
        Item& item = Items[slot];
        item.State = 1;
        item.Kind = kind;
        item.SubKind = subKind;
        item.X = x;
        item.Y = y;
        return item;
    }
};

// The pick-up test is a strict compare of squared distance against 16 squared. An item 15.99 away
// is taken, while exactly 16 is refused, both straight up and on a slant.
TEST_F(Collect, PicksUpStrictlyCloserThanSixteenPixels) {
    Place(0, 3, 192 + 15.99, 384);
    Place(1, 3, 192, 384 - 16.0);
    Place(2, 3, 192 + 9.6, 384 + 12.8);  // 16.0 on a slant: 9.6^2 + 12.8^2 = 256
    CollectItems();
    EXPECT_EQ(Items[0].State, 0);
    EXPECT_EQ(Items[1].State, 1);
    EXPECT_EQ(Items[2].State, 1);
    EXPECT_EQ(Player.Score, 100);  // one kind-3 item with Oxygen 0
}

// A Player.State of 1 does not stop collection.
TEST_F(Collect, PickupDoesNotDependOnThePlayersState) {
    Player.State = 1;
    Place(0, 0, 192, 384);
    CollectItems();
    EXPECT_EQ(Items[0].State, 0);
    EXPECT_EQ(Player.Power, 5);
}

// Kinds 0, 1 and 2 add 5, 100 and 400 power. Kind 3 adds 100 score plus 10 per Oxygen point, which
// gives 170 with Oxygen 7. Kinds 4 and 5 add Hydrogen, and character 1 gets double. Kinds 6 and 7
// add Oxygen, and character 0 gets double.
TEST_F(Collect, EffectsOfNormalItemsByKindAndCharacter) {
    struct Case {
        int character, kind;
        int power, score, hydrogen, oxygen;  // gains
    } cases[] = {
        {0, 0, 5, 0, 0, 0},      {0, 1, 100, 0, 0, 0},   {0, 2, 400, 0, 0, 0},
        {0, 3, 0, 100 + 10 * 7, 0, 0},
        {0, 4, 0, 10, 1, 0},     {1, 4, 0, 10, 2, 0},    {2, 4, 0, 10, 1, 0},
        {0, 5, 0, 100, 12, 0},   {1, 5, 0, 100, 24, 0},  {2, 5, 0, 100, 12, 0},
        {0, 6, 0, 100, 0, 2},    {1, 6, 0, 100, 0, 1},   {2, 6, 0, 100, 0, 1},
        {0, 7, 0, 1000, 0, 4},   {1, 7, 0, 1000, 0, 2},  {2, 7, 0, 1000, 0, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        PlayerCharacter = c.character;
        Player.Power = 0;
        Player.Oxygen = 7;
        Place(0, c.kind, 192, 384);
        CollectItems();
        EXPECT_EQ(Player.Power, c.power) << c.character << "/" << c.kind;
        EXPECT_EQ(Player.Score, c.score) << c.character << "/" << c.kind;
        EXPECT_EQ(Player.Hydrogen, 128 + c.hydrogen) << c.character << "/" << c.kind;
        EXPECT_EQ(Player.Oxygen, 7 + c.oxygen) << c.character << "/" << c.kind;
    }
}

// Kinds 8 and -1 and SubKind 4 match no effect, yet those items are still freed.
TEST_F(Collect, KindsOutsideTheTableAreFreedWithoutEffect) {
    Place(0, 8, 192, 384);
    Place(1, -1, 192, 384);
    Place(2, 3, 192, 384, 4);  // no such SubKind
    CollectItems();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Items[i].State, 0) << i;
    EXPECT_EQ(Player.Score, 0);
    EXPECT_EQ(Player.Power, 0);
}

// SubKinds 1 to 3 raise Zones[0].TargetRadius and leave Hydrogen and Oxygen alone. SubKind 1 adds
// 10 score and a step chosen by kind, capped at 140. SubKind 2 keeps the normal power of kinds 0
// and 1. SubKind 3 adds fractional or per-kind steps and counts into PatternArgInt[1] or [3]. The
// cap does not hold everywhere: SubKind 3 with kinds 0 and 5 ends at 140.15 and 144.
TEST_F(Collect, GaugeItemsFillZoneZero) {
    struct Case {
        int subKind, kind;
        double gaugeFrom, gaugeTo;
        int score, power, counter1, counter3;
    } cases[] = {
        {1, 0, 10, 11, 10, 0, 0, 0},       {1, 1, 10, 16, 10, 0, 0, 0},
        {1, 7, 10, 22, 10, 0, 0, 0},       {1, 7, 135, 140, 10, 0, 0, 0},  // clamped
        {1, 5, 10, 14, 10, 0, 0, 0},       {2, 0, 10, 11, 0, 5, 0, 0},
        {2, 1, 139, 140, 0, 100, 0, 0},    {2, 6, 10, 14, 10, 0, 0, 0},
        {3, 0, 139, 140.15, 10, 0, 1, 0},  // not clamped
        {3, 1, 10, 13, 10, 0, 3, 0},       {3, 2, 135, 140, 10, 0, 0, 0},   // as SubKind 1
        {3, 4, 10, 11.15, 10, 0, 1, 0},    {3, 5, 138, 144, 10, 0, 0, 3},
        {3, 6, 138, 140, 10, 0, 0, 0},     {3, 7, 10, 16, 10, 0, 0, 3},
    };
    for (const Case& c : cases) {
        SetUp();
        Zones[0].TargetRadius = c.gaugeFrom;
        Place(0, c.kind, 192, 384, c.subKind);
        CollectItems();
        EXPECT_DOUBLE_EQ(Zones[0].TargetRadius, c.gaugeTo) << c.subKind << "/" << c.kind;
        EXPECT_EQ(Player.Score, c.score) << c.subKind << "/" << c.kind;
        EXPECT_EQ(Player.Power, c.power) << c.subKind << "/" << c.kind;
        EXPECT_EQ(PatternArgInt[1], c.counter1) << c.subKind << "/" << c.kind;
        EXPECT_EQ(PatternArgInt[3], c.counter3) << c.subKind << "/" << c.kind;
        EXPECT_EQ(Player.Hydrogen, 128) << c.subKind << "/" << c.kind;
        EXPECT_EQ(Player.Oxygen, 0) << c.subKind << "/" << c.kind;
    }
}

// Marks the options so that a test can tell which ones ArrangeOptions placed.
void MarkOptions() {
    // -777 is a value no placement produces, so any option still holding it was left alone.
    for (Option& o : Options) {
        o.X = -777;
        o.OffsetCurX = -777;
    }
}

// Two power items in one frame take 390 to 400 and cross one level, so one power-up sound is
// requested. Only Options[3], the new option, is placed at the player with a zero current offset.
// Options[2]'s offset of -16 shows that the whole set is spaced for four options.
TEST_F(Collect, ANewOptionLevelArrangesTheNewOptionAndPlaysThePowerUpSound) {
    // Weapon code 0: the option that appears is placed at the player, the offsets are those
    // of four options.
    Player.Power = 390;
    MarkOptions();
    Place(0, 0, 192, 384);
    Place(1, 0, 192, 384);  // 390 + 5 + 5 = 400 in the same frame: one new level
    CollectItems();
    EXPECT_EQ(Player.Power, 400);
    EXPECT_EQ(SoundRequest[SoundPowerUp], 1);
    EXPECT_EQ(Options[3].X, 192);
    EXPECT_EQ(Options[3].OffsetCurX, 0);
    EXPECT_EQ(Options[3].OffsetX, 16);
    EXPECT_EQ(Options[3].SlowOffsetX, 8);
    EXPECT_EQ(Options[2].OffsetX, -16);
    for (int o = 0; o < 3; ++o) EXPECT_EQ(Options[o].X, -777) << o;  // not placed again
}

// At 400 the item's power is dropped, with no sound and no rearranging. Going from 110 to 115
// stays within one level and is silent too.
TEST_F(Collect, PowerAboveFourHundredIsCappedSilently) {
    Player.Power = 400;
    MarkOptions();
    Place(0, 0, 192, 384);
    CollectItems();
    EXPECT_EQ(Player.Power, 400);
    EXPECT_EQ(SoundRequest[SoundPowerUp], 0);
    for (const Option& o : Options) EXPECT_EQ(o.X, -777);
    // A big power item that stays inside one level is silent as well.
    Player.Power = 110;
    Place(0, 0, 192, 384);
    CollectItems();
    EXPECT_EQ(Player.Power, 115);
    EXPECT_EQ(SoundRequest[SoundPowerUp], 0);
}

// No item is needed: the end of the frame still checks Hydrogen. 390 with base 128 ends at 134 and
// adds a bomb with its sound. At 8 bombs Hydrogen still drops to 134, but no bomb or sound is
// added. With base 96, Hydrogen 767 is converted only once and ends at 479.
TEST_F(Collect, HydrogenTurnsIntoBombs) {
    // Rank 1: HydrogenBase 128.
    Player.Hydrogen = 390;
    Player.Bombs = 3;
    CollectItems();
    EXPECT_EQ(Player.Hydrogen, 134);
    EXPECT_EQ(Player.Bombs, 4);
    EXPECT_EQ(SoundRequest[SoundExtraBomb], 1);

    ResetWorld();
    Player.HydrogenBase = 128;
    Player.Hydrogen = 390;
    Player.Bombs = 8;
    Player.X = 192;
    CollectItems();
    EXPECT_EQ(Player.Hydrogen, 134);
    EXPECT_EQ(Player.Bombs, 8);
    EXPECT_EQ(SoundRequest[SoundExtraBomb], 0);

    // At most one bomb per frame.
    ResetWorld();
    Player.HydrogenBase = 96;
    Player.Hydrogen = 383 + 384;
    CollectItems();
    EXPECT_EQ(Player.Hydrogen, 383 + 96);
    EXPECT_EQ(Player.Bombs, 1);
}

// Oxygen 63 plus 2 from the item reaches 65; 64 is taken off and a life is added. At 8 lives, 133
// still drops to 69, one conversion per frame, with no life and no sound.
TEST_F(Collect, OxygenTurnsIntoLives) {
    Player.Oxygen = 63;
    Player.Lives = 2;
    Place(0, 6, 192, 384);  // +2 for character 0
    CollectItems();
    EXPECT_EQ(Player.Oxygen, 1);
    EXPECT_EQ(Player.Lives, 3);
    EXPECT_EQ(SoundRequest[SoundExtraLife], 1);

    ResetWorld();
    Player.Oxygen = 64 + 64 + 5;
    Player.Lives = 8;
    CollectItems();
    EXPECT_EQ(Player.Oxygen, 64 + 5);  // one per frame, and the stock stays full
    EXPECT_EQ(Player.Lives, 8);
    EXPECT_EQ(SoundRequest[SoundExtraLife], 0);
}

// 999999995 + 10 would pass 999999999, so the score is clamped to that value.
TEST_F(Collect, ScoreIsCappedOncePerFrame) {
    Player.Score = 999999995;
    Place(0, 4, 192, 384);  // + 10
    CollectItems();
    EXPECT_EQ(Player.Score, 999999999);
    Player.Score = -5;
    CollectItems();
    EXPECT_EQ(Player.Score, 999999999);
}

}  // namespace
