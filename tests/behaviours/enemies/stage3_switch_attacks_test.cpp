/*
 * Tests patterns 68, 74, 75 and 76, the stage 3 boss attacks that colour bullets by a two-value
 * bit. All four flip a shared toggle in PatternArgInt[3] every 100 stage frames and request the
 * switch sound. Start sets the colour of each bit in PatternArgInt[10..12] and [20..22], and
 * ExpectSwitchBullet checks bullets against those colours. PlaceBoss puts a kind-14 boss in enemy
 * slot 5 at x 192. Cases reach a given moment by setting Age, the IntArg intervals and the RealArg
 * phases directly. They then count bullets and RandomIndex after one or more RunEnemyFrames calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

constexpr double PlayerX = 250;
constexpr double PlayerY = 400;

// Colour of bit 0 (PatternArgInt[10..12]) and bit 1 ([20..22]).
void Start(int rank) {
    StartAtRank(rank, PlayerX, PlayerY);
    PatternArgInt[10] = 64;
    PatternArgInt[11] = 64;
    PatternArgInt[12] = 255;
    PatternArgInt[20] = 64;
    PatternArgInt[21] = 255;
    PatternArgInt[22] = 64;
}

// The boss sitting exactly on its sway target of phases (0, 0): (192, baseY).
Enemy& PlaceBoss(int pattern, double baseY, int age) {
    Enemy& e = PlaceEnemy(5, pattern, 192, baseY, age);
    e.Kind = 14;
    return e;
}

// Checks that a bullet belongs to the given bit; its colour must be the one Start set for that
// bit, so a wrong bit shows in the colour as well as in IntArg[0].
void ExpectSwitchBullet(const Bullet& b, int bit, double x, double y, double vx, double vy) {
    EXPECT_EQ(b.Kind, 21);
    EXPECT_EQ(b.State, 2);
    EXPECT_EQ(b.Pattern, 52);
    EXPECT_EQ(b.IntArg[0], bit);
    EXPECT_EQ(b.Red, 64);
    EXPECT_EQ(b.Green, bit == 0 ? 64 : 255);
    EXPECT_EQ(b.Blue, bit == 0 ? 255 : 64);
    EXPECT_EQ(b.BlendMode, 0);
    EXPECT_DOUBLE_EQ(b.X, x);
    EXPECT_DOUBLE_EQ(b.Y, y);
    EXPECT_DOUBLE_EQ(b.Vx, vx);
    EXPECT_DOUBLE_EQ(b.Vy, vy);
}

}  // namespace

TEST(StageThreeSwitch, EveryAttackFlipsTheDangerousColourOnMultiplesOf100WithTheSwitchSound) {
    for (int pattern : {68, 74, 75, 76}) {
        // Frame 99 keeps the toggle; 100 flips 0 to 1 and 200 flips 1 back to 0, each with one
        // sound request; 250 is not a multiple of 100 and changes nothing.
        struct Case {
            int stageFrame;
            int before, after;
            bool sound;
        } cases[] = {{99, 0, 0, false}, {100, 0, 1, true}, {200, 1, 0, true}, {250, 1, 1, false}};
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << pattern << " at " << c.stageFrame);
            Start(1);
            StageFrame = c.stageFrame;
            // Seeds the toggle before the frame.
            PatternArgInt[3] = c.before;
            Enemy& e = PlaceBoss(pattern, 100, 3);
            e.IntArg[0] = 1000;  // no volley of any of the four at Age 3
            e.IntArg[1] = 7;
            e.IntArg[2] = 7;
            RunEnemyFrames();
            EXPECT_EQ(PatternArgInt[3], c.after);
            EXPECT_EQ(SoundRequest[SoundSwitch], c.sound ? 1 : 0);
        }
    }
}

TEST(StageThreeSwitch, TheSwaysEaseTowardTheirOwnPoints) {
    // Each target is 192 plus a pattern-specific mix of sines of the phases 1.0 and 2.0, around a
    // height of 80 for pattern 68 and 100 for the others.
    struct Case {
        int pattern;
        double tx, ty;
    } cases[] = {
        {68, 192 + 60 * std::sin(1.0) + 30 * std::sin(0.3 * 2.0), 80 + 20 * std::sin(0.2) + 20 * std::sin(2.0)},
        {74, 192 + 90 * std::sin(1.0) + 30 * std::sin(0.3 * 2.0), 100 - 20 * std::sin(0.2) + 20 * std::sin(2.0)},
        {75, 192 - 60 * std::sin(1.0) + 30 * std::sin(0.3 * 2.0), 100 + 20 * std::sin(0.2) + 20 * std::sin(2.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        Start(0);
        Enemy& e = PlaceBoss(c.pattern, 100, 1);
        e.X = 150;
        e.RealArg[0] = 1.0;
        e.RealArg[1] = 2.0;
        e.IntArg[0] = 1000;
        e.IntArg[1] = 1000;
        e.IntArg[2] = 1000;
        RunEnemyFrames();
        // The boss moves 1/50 of the way to its target in X and 1/20 in Y. The target uses the
        // phases as they were before this frame's step.
        EXPECT_DOUBLE_EQ(e.X, 150 + (c.tx - 150) / 50);
        EXPECT_DOUBLE_EQ(e.Y, 100 + (c.ty - 100) / 20);
        // The phases then step by 0.01 and 0.006.
        EXPECT_DOUBLE_EQ(e.RealArg[0], 1.01);
        EXPECT_DOUBLE_EQ(e.RealArg[1], 2.006);
    }
}

// ---- 068 -------------------------------------------------------------------------------

TEST(EnemyPattern068, DropsPairsOfBothColoursFromRandomPointsOfItsHeight) {
    Start(2);
    Enemy& e = PlaceBoss(68, 80, 0);
    // IntArg[0] is the burst length. IntArg[1] times the first pair (Age % 4 == 0), and IntArg[2]
    // the second (Age % 2 == 1).
    e.IntArg[0] = 74;
    e.IntArg[1] = 4;
    e.IntArg[2] = 2;
    RunEnemyFrames();  // Age 0: 0 % 4 == 0 (a pair); 0 % 2 != 1
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 2u);
    // The pair's X positions come from TaggedReal draws 1 and 2 scaled by 0.1; both start at the
    // boss's Y of 80, falling at 1.2.
    ExpectSwitchBullet(Bullets[slots[0]], 0, TaggedReal(1, 3840) * 0.1, 80, 0, 1.2);
    ExpectSwitchBullet(Bullets[slots[1]], 1, TaggedReal(2, 3840) * 0.1, 80, 0, 1.2);
    RunEnemyFrames();  // Age 1: 1 % 2 == 1 (a pair)
    EXPECT_EQ(UsedBulletSlots().size(), 4u);
    // Two frames of one pair each leave RandomIndex at 4, two values per pair.
    EXPECT_EQ(RandomIndex, 4);
}

TEST(EnemyPattern068, ItsBurstsLastTheFirstIntArg0FramesOfEvery120) {
    const int bursts[4] = {59, 69, 74, 79};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        Enemy& e = PlaceBoss(68, 80, 0);
        e.IntArg[0] = bursts[rank];
        e.IntArg[1] = 1;
        e.IntArg[2] = 1000;
        int lastDrop = -1, firstAgain = -1;
        // Over two 120-frame cycles, records the last drop of the first cycle and the first drop
        // of the second. With IntArg[1] = 1, every frame of a burst drops.
        for (int age = 0; age < 240; ++age) {
            size_t before = UsedBulletSlots().size();
            RunEnemyFrames();
            bool dropped = UsedBulletSlots().size() > before;
            for (int s : UsedBulletSlots()) Bullets[s].State = 0;
            if (dropped && age < 120) lastDrop = age;
            if (dropped && age >= 120 && firstAgain < 0) firstAgain = age;
        }
        EXPECT_EQ(lastDrop, bursts[rank]) << "a burst of " << bursts[rank] + 1 << " frames";
        EXPECT_EQ(firstAgain, 120);
    }
}

TEST(EnemyPattern068, FallsTowardThePlayersSideAndDrawsOnlyForBulletsMade) {
    Start(0);
    Player.Y = 50;  // above the boss: the bullets rise
    Enemy& e = PlaceBoss(68, 80, 0);
    e.IntArg[0] = 59;
    e.IntArg[1] = 5;
    e.IntArg[2] = 3;
    RunEnemyFrames();
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 2u);
    // The bullets rise at 1.2 because the player is above the boss's Y of 80.
    EXPECT_DOUBLE_EQ(Bullets[slots[0]].Vy, -1.2);
    // A full group 0 pool: nothing made, nothing drawn.
    Start(0);
    // Marking every bullet used fills the pool.
    for (Bullet& b : Bullets) b.State = 1;
    Enemy& f = PlaceBoss(68, 80, 0);
    f.IntArg[0] = 59;
    f.IntArg[1] = 5;
    f.IntArg[2] = 3;
    RunEnemyFrames();
    EXPECT_EQ(RandomIndex, 0);
}

// ---- 074 -------------------------------------------------------------------------------

TEST(EnemyPattern074, LaysFullWidthLinesInPairsAtLowRanksAndAlternatingAtHighOnes) {
    // Ranks 0 and 1 lay two bullets of one colour before switching; ranks 2 and 3 switch after
    // each bullet.
    struct Case {
        int rank;
        double spacing;
        bool pairs;
    } cases[] = {{0, 16, true}, {1, 12, true}, {2, 15, false}, {3, 13, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Start(c.rank);
        Enemy& e = PlaceBoss(74, 100, 0);
        e.IntArg[0] = 90;
        e.RealArg[2] = c.spacing;
        RunEnemyFrames();
        int g = static_cast<int>(TaggedReal(1, 1));  // RI(1) on draw 1
        double x = -TaggedReal(2, 160) * 0.1;
        std::vector<int> slots = UsedBulletSlots();
        size_t k = 0;
        // Replays the layout: place a bullet (two in pairs mode, the second one spacing on), flip
        // the colour, advance one spacing, and stop once x passes 400.
        while (x <= 400) {
            ASSERT_LT(k, slots.size());
            ExpectSwitchBullet(Bullets[slots[k++]], g, x, 100, 0, 1.2);
            if (c.pairs) {
                x += c.spacing;
                ASSERT_LT(k, slots.size());
                ExpectSwitchBullet(Bullets[slots[k++]], g, x, 100, 0, 1.2);
            }
            g = 1 - g;
            x += c.spacing;
        }
        // No bullets beyond the replayed ones, and only two random values, the colour and the
        // start, for the whole line.
        EXPECT_EQ(k, slots.size());
        EXPECT_EQ(RandomIndex, 2);
        EXPECT_GT(Bullets[slots.back()].X, 384) << "the line crosses the whole width";
    }
}

TEST(EnemyPattern074, ASpacingThatIsNotPositiveLaysNoLineAndReturns) {
    for (int rank : {4, 5}) {
        Start(rank);
        Enemy& e = PlaceBoss(74, 100, 0);
        e.IntArg[0] = 60;
        e.RealArg[2] = SelectByRankReal(16, 12, 15, 13, 0, 0);  // the script's value: 0
        RunEnemyFrames();
        EXPECT_TRUE(UsedBulletSlots().empty());
    }
    Start(0);
    Enemy& e = PlaceBoss(74, 100, 0);
    e.IntArg[0] = 60;
    // A negative spacing is refused the same way as zero.
    e.RealArg[2] = -3;
    RunEnemyFrames();
    EXPECT_TRUE(UsedBulletSlots().empty());
    EXPECT_EQ(RandomIndex, 2) << "the colour and the start are still drawn";
}

// ---- 075 -------------------------------------------------------------------------------

TEST(EnemyPattern075, AColumnOnThePlayersXFromAge100AndRainsFromAge0) {
    Start(1);
    Enemy& e = PlaceBoss(75, 100, 0);
    // IntArg[0] times the column and IntArg[1] and [2] the two rains. At Age 100, 100 % 7 is 2, so
    // only the column and the second rain fire.
    e.IntArg[0] = 4;
    e.IntArg[1] = 7;
    e.IntArg[2] = 4;
    e.RealArg[2] = 2.6;
    e.RealArg[3] = 1.6;
    RunEnemyFrames();  // Age 0: no column yet, both rains
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 2u);
    // Each rain bullet takes its X from one draw and a small sideways speed from the next, so the
    // second bullet uses draws 3 and 4.
    ExpectSwitchBullet(Bullets[slots[0]], 1, TaggedReal(1, 4000) * 0.1 - 8, 100,
                       TaggedReal(2, 200) * 0.001 - 0.1, 1.6);
    ExpectSwitchBullet(Bullets[slots[1]], 1, TaggedReal(3, 4000) * 0.1 - 8, 100,
                       TaggedReal(4, 200) * 0.001 - 0.1, 1.6);
    for (int s : slots) Bullets[s].State = 0;
    // Instead of stepping 100 frames, Age and the sway are set directly, putting the boss back at
    // (192, 100).
    e.Age = 100;
    e.X = 192;
    e.Y = 100;
    e.RealArg[0] = 0;  // back on its sway's starting point
    e.RealArg[1] = 0;
    // Resetting the counter shows how many values this frame's bullets draw.
    RandomIndex = 0;
    RunEnemyFrames();  // 100 % 4 == 0: the column, and the second rain
    slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 2u);
    ExpectSwitchBullet(Bullets[slots[0]], 0, PlayerX, 100, 0, 2.6);
    EXPECT_EQ(Bullets[slots[1]].IntArg[0], 1);
    // The rain drew both values; the column at the player's X draws none.
    EXPECT_EQ(RandomIndex, 2);
}

// ---- 076 -------------------------------------------------------------------------------

TEST(EnemyPattern076, TwoCounterTurningSpiralsSixFramesApart) {
    struct Case {
        int rank;
        int period, arms;
    } cases[] = {{0, 15, 2}, {1, 14, 4}, {2, 13, 5}, {3, 12, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Start(c.rank);
        // PatternArgReal[0] and [1] reach the first and second spiral's bullets as RealArg[1]; [2]
        // is checked as RealArg[3] on the first.
        PatternArgReal[0] = 0.012 * 0.6;
        PatternArgReal[1] = -0.0138 * 0.6;
        PatternArgReal[2] = 0.8 * 0.7;
        Enemy& e = PlaceBoss(76, 224, 0);
        e.IntArg[0] = c.period;
        e.IntArg[1] = c.arms;
        e.RealArg[0] = 0;
        e.RealArg[1] = Pi;
        // RealArg[2] is the gap between arms. Each volley has arms + 1 bullets, so rank 1's 4
        // gives five bullets TwoPi / 5 apart.
        e.RealArg[2] = TwoPi / (c.arms + 1);
        e.RealArg[3] = 0.23;
        e.RealArg[4] = -0.21;
        RunEnemyFrames();
        std::vector<int> first = UsedBulletSlots();
        ASSERT_EQ(first.size(), static_cast<size_t>(c.arms + 1));
        // The first spiral's bullets leave (192, 224) at i gaps from RealArg[0] = 0, with colour
        // bit 0.
        for (int i = 0; i <= c.arms; ++i) {
            const Bullet& b = Bullets[first[i]];
            EXPECT_EQ(b.Kind, 21);
            EXPECT_EQ(b.Pattern, 54);
            EXPECT_EQ(b.IntArg[0], 0);
            EXPECT_EQ(b.Blue, 255);
            EXPECT_DOUBLE_EQ(b.X, 192);
            EXPECT_DOUBLE_EQ(b.Y, 224);
            EXPECT_DOUBLE_EQ(b.RealArg[0], i * (TwoPi / (c.arms + 1)));
            EXPECT_DOUBLE_EQ(b.RealArg[1], 0.012 * 0.6);
            EXPECT_DOUBLE_EQ(b.RealArg[2], 0);
            EXPECT_DOUBLE_EQ(b.RealArg[3], 0.8 * 0.7);
        }
        // After its volley, the first spiral's angle has stepped by RealArg[3].
        EXPECT_DOUBLE_EQ(e.RealArg[0], 0.23);
        RunEnemyFrames(5);
        EXPECT_EQ(UsedBulletSlots().size(), first.size()) << "nothing on Ages 1..5";
        RunEnemyFrames();  // Age 6
        std::vector<int> all = UsedBulletSlots();
        ASSERT_EQ(all.size(), 2 * first.size());
        for (int i = 0; i <= c.arms; ++i) {
            // The second spiral's bullets follow the first in slot order and count the other way
            // from Pi: Pi minus i gaps.
            const Bullet& b = Bullets[all[c.arms + 1 + i]];
            EXPECT_EQ(b.IntArg[0], 1);
            EXPECT_EQ(b.Green, 255);
            EXPECT_DOUBLE_EQ(b.RealArg[0], Pi - i * (TwoPi / (c.arms + 1)));
            EXPECT_DOUBLE_EQ(b.RealArg[1], -0.0138 * 0.6);
        }
        // Its angle stepped by RealArg[4] = -0.21.
        EXPECT_DOUBLE_EQ(e.RealArg[1], Pi - 0.21);
        // Neither spiral draws random values.
        EXPECT_EQ(RandomIndex, 0);
    }
}

TEST(EnemyPattern076, ARefusedArmLeavesTheOthersInTheirPlaces) {
    Start(0);
    // Only slots 1 and 2 are free: the first two of three arms take them, the third is
    // refused.
    for (Bullet& b : Bullets) b.State = 1;
    Bullets[1].State = 0;
    Bullets[2].State = 0;
    Enemy& e = PlaceBoss(76, 224, 0);
    e.IntArg[0] = 15;
    e.IntArg[1] = 2;
    e.RealArg[2] = TwoPi / 3;
    e.RealArg[3] = 0.23;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(Bullets[1].RealArg[0], 0);
    EXPECT_DOUBLE_EQ(Bullets[2].RealArg[0], TwoPi / 3);
    EXPECT_DOUBLE_EQ(e.RealArg[0], 0.23) << "the spiral still steps on";
}
