/*
 * Exercises the sprinkler patterns 093 to 098, which move by their own rules and throw bullets
 * placed and aimed by draws from the shared random table. Tests check both the thrown bullets,
 * through ExpectFanAt against an ExpectedFan, and RandomIndex, so an extra or missing draw shows
 * even when every bullet matches. Start rebuilds the world at a rank and sets the interval and
 * speed words the sprinklers read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

constexpr int Slot = 2500;

// Words 2, 3 and 4 are throw intervals; words 0 and 1 are copied into each thrown bullet's
// IntArg[0] and IntArg[1], and PatternArgReal[0] is its speed.
void Start(int rank = 1) {
    StartAtRank(rank, 192, 400);
    PatternArgInt[0] = 10;
    PatternArgInt[1] = 60;
    PatternArgInt[2] = 7;
    PatternArgInt[3] = 11;
    PatternArgInt[4] = 13;
    PatternArgReal[0] = 2.5;
}

// The thrown bullet of draws n, n+1, n+2 from a sprinkler standing at (x, y).
ExpectedFan Thrown(int draw, double x, double y, int r, int g, int b) {
    // Three draws per throw: d and len place it around the sprinkler and h is its heading; the
    // angles come in thousandths, the distance in hundredths. The first throw of a frame reads
    // draws 1 to 3, the second 4 to 6.
    double d = TaggedReal(draw, 6283) * 0.001;
    double h = TaggedReal(draw + 1, 6283) * 0.001;
    double len = TaggedReal(draw + 2, 4000) * 0.01;
    return {9, 0, r, g, b, 2, 255, 1, 0, 2.5, h, true, 2, x + len * std::cos(d),
            y + len * std::sin(d)};
}

// Every used slot but the sprinkler's.
std::vector<int> ThrownSlots() {
    std::vector<int> slots;
    for (int s : UsedBulletSlots()) {
        if (s != Slot) slots.push_back(s);
    }
    return slots;
}

}  // namespace

TEST(Sprinklers, EachThrowTakesThreeDrawsOnEitherIntervalBothWhenBothAreDue) {
    struct Case {
        int pattern;
        int secondInterval;  // the shared word of the second interval
    } cases[] = {{94, 3}, {97, 3}, {98, 3}, {93, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        Start();
        Bullet& b = PlaceBullet(Slot, c.pattern, 192, 224);
        b.IntArg[0] = 1;
        b.RealArg[1] = 90;  // 094's radius
        RunBulletFrames();  // Age 0: both due
        // Two throws at three draws each.
        EXPECT_EQ(RandomIndex, 6);
        EXPECT_EQ(ThrownSlots().size(), 2u);
        // Age 7 is due only on word 2, Age 11 or 13 only on the second interval, Age 8 on neither,
        // so the count moves 6, 9, 12, 12.
        b.Age = 7;
        RunBulletFrames();
        EXPECT_EQ(RandomIndex, 9);
        b.Age = PatternArgInt[c.secondInterval];
        RunBulletFrames();
        EXPECT_EQ(RandomIndex, 12);
        b.Age = 8;
        RunBulletFrames();
        EXPECT_EQ(RandomIndex, 12);
        // Zero intervals are never due.
        Start();
        PatternArgInt[2] = 0;
        PatternArgInt[c.secondInterval] = 0;
        PlaceBullet(Slot, c.pattern, 192, 224);
        RunBulletFrames(5);
        EXPECT_EQ(RandomIndex, 0);
    }
}

TEST(BulletPattern094, OpensItsRadiusForSixtyFramesThenCirclesWithASettlingTurn) {
    Start();
    Bullet& b = PlaceBullet(Slot, 94, 0, 0);
    b.IntArg[0] = 1;
    // Worked: the radius opens from 144 toward 190 by a twentieth of the gap, 144 + 2.3, while X
    // and Y use the old 144 at angle -HalfPi.
    b.RealArg[0] = 144;
    b.RealArg[1] = 190;
    b.RealArg[2] = 0;
    b.RealArg[3] = 0.021;
    b.RealArg[4] = -HalfPi;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 192 + 144 * std::cos(-HalfPi));
    EXPECT_DOUBLE_EQ(b.Y, 224 + 144 * std::sin(-HalfPi));
    EXPECT_DOUBLE_EQ(b.RealArg[0], 144 + (190 - 144) / 20.0);
    std::vector<int> slots = ThrownSlots();
    ASSERT_EQ(slots.size(), 2u);
    // Flag 1 throws blue (32, 32, 255).
    ExpectFanAt(slots, 0, Thrown(1, b.X, b.Y, 32, 32, 255));
    ExpectFanAt(slots, 1, Thrown(4, b.X, b.Y, 32, 32, 255));
    EXPECT_EQ(Bullets[slots[0]].IntArg[0], 10);
    EXPECT_EQ(Bullets[slots[0]].IntArg[1], 60);
    // Past sixty X uses RealArg[1] directly and the turn RealArg[2] moves a fortieth of the way to
    // RealArg[3]; the angle takes that turn only on the next frame.
    b.Age = 61;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 192 + 190 * std::cos(-HalfPi));
    EXPECT_DOUBLE_EQ(b.RealArg[4], -HalfPi);
    EXPECT_DOUBLE_EQ(b.RealArg[2], 0.021 / 40);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.RealArg[4], -HalfPi + 0.021 / 40);
}

TEST(BulletPattern093, SpiralsBrakingForSixtyFramesThenSpeedsTowardFourAndLeavesItsBox) {
    Start();
    PatternArgInt[2] = 1000;
    PatternArgInt[4] = 1000;
    Bullet& b = PlaceBullet(Slot, 93, 100, 100);
    b.Age = 1;
    // At Age 1 X and Y step by the speed along the angle, then the angle gains the turn, the speed
    // falls to 0.97 of itself and the turn to 0.99.
    b.IntArg[0] = -1;
    b.RealArg[0] = 0.3;
    b.RealArg[1] = 4;
    b.RealArg[2] = 0.03;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 100 + std::cos(0.3) * 4);
    EXPECT_DOUBLE_EQ(b.Y, 100 + std::sin(0.3) * 4);
    EXPECT_DOUBLE_EQ(b.RealArg[0], 0.33);
    EXPECT_DOUBLE_EQ(b.RealArg[1], 4 * 0.97);
    EXPECT_DOUBLE_EQ(b.RealArg[2], 0.03 * 0.99);
    b.Age = 61;
    // From Age 61 the speed closes a fortieth of its gap to 4: 2 + 2 / 40.
    b.RealArg[1] = 2;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.RealArg[1], 2 + 2 / 40.0);
    // A red throw (flag other than 1).
    b.Age = 1000;
    RunBulletFrames();
    std::vector<int> slots = ThrownSlots();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(Bullets[slots[0]].Red, 255);
    EXPECT_EQ(Bullets[slots[0]].Blue, 32);
    // With speed 0 X stays at -80.5, outside its box, so it is freed.
    b.X = -80.5;
    b.RealArg[1] = 0;
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
}

TEST(BulletPattern097, RidesTheFigureOfEightOnTheSharedPhase) {
    Start();
    PatternArgInt[2] = 1000;
    PatternArgInt[3] = 1000;
    PatternArgReal[1] = 4.7123889803847;
    Bullet& b = PlaceBullet(Slot, 97, 0, 0);
    b.Age = 1;
    b.RealArg[1] = Pi;
    RunBulletFrames();
    // The phase is the shared PatternArgReal[1] plus the bullet's RealArg[1]; Y runs at twice the
    // frequency of X about (192, 130).
    double t = 4.7123889803847 + Pi;
    EXPECT_DOUBLE_EQ(b.X, 192 + 140 * std::cos(t));
    EXPECT_DOUBLE_EQ(b.Y, 130 + 80 * std::sin(2 * t));
}

TEST(BulletPattern098, ClosesOnThePlayerAndThrowsGreenOnlyFromRank1) {
    for (int rank = 0; rank < 2; ++rank) {
        Start(rank);
        Bullet& b = PlaceBullet(Slot, 98, 92, 100);
        RunBulletFrames();
        // From (92, 100) to (192, 400) is (100, 300); the step is 0.007 of that distance along
        // that angle.
        double a = std::atan2(300.0, 100.0);
        double dist = std::sqrt(100.0 * 100 + 300.0 * 300);
        EXPECT_DOUBLE_EQ(b.X, 92 + std::cos(a) * 0.007 * dist);
        EXPECT_DOUBLE_EQ(b.Y, 100 + std::sin(a) * 0.007 * dist);
        std::vector<int> slots = ThrownSlots();
        if (rank == 0) {
            // Rank 0 neither throws nor draws.
            EXPECT_TRUE(slots.empty());
            EXPECT_EQ(RandomIndex, 0);
        } else {
            ASSERT_EQ(slots.size(), 2u);
            ExpectFanAt(slots, 0, Thrown(1, b.X, b.Y, 32, 255, 32));
        }
    }
}

TEST(BulletPattern095, EasesInTurnsAndFiresFromSixtyThenScattersAndVanishesAtAge200) {
    Start(3);
    PatternArgInt[2] = 5;
    PatternArgInt[3] = 4;
    PatternArgInt[5] = 7;
    Bullet& b = PlaceBullet(Slot, 95, 192, 224);
    b.RealArg[0] = 292;
    b.RealArg[1] = 224;
    b.RealArg[2] = 0.5;
    b.RealArg[3] = 0.111;
    b.RealArg[4] = 2.8;
    RunBulletFrames();
    // It eases a twentieth of the way to (292, 224): 192 + 5.
    EXPECT_DOUBLE_EQ(b.X, 192 + 100 / 20.0);
    EXPECT_TRUE(ThrownSlots().empty());
    EXPECT_EQ(b.RealArg[2], 0.5);  // no turn while easing in
    b.Age = 60;  // due on both intervals: one shot
    RunBulletFrames();
    std::vector<int> slots = ThrownSlots();
    ASSERT_EQ(slots.size(), 1u);
    // The single shot takes no draw: it leaves from the bullet at angle RealArg[2] 0.5 and speed
    // RealArg[4] 2.8, and the angle then gains RealArg[3] 0.111.
    ExpectFanAt(slots, 0, {9, 0, 32, 32, 255, 2, 255, 1, 0, 2.8, 0.5, true, 96, b.X, b.Y});
    EXPECT_DOUBLE_EQ(b.RealArg[2], 0.611);
    b.Age = 61;
    RunBulletFrames();
    EXPECT_EQ(ThrownSlots().size(), 1u);
    // Age 200: one side draw, eight scatter draws, a 13-way ring at Rank 3, then it vanishes.
    Start(3);
    PatternArgInt[5] = 7;
    PatternArgReal[0] = 2.8;
    Bullet& c = PlaceBullet(Slot, 95, 100, 100);
    c.Age = 200;
    c.IntArg[0] = 1;
    RunBulletFrames();
    // One side draw and eight scatter draws for word 5 at 7; the 13-way ring draws nothing.
    EXPECT_EQ(RandomIndex, 9);
    EXPECT_EQ(c.State, 3);
    slots = ThrownSlots();
    ASSERT_EQ(slots.size(), 8u + 13u);
    // Draw 1 is the side draw; the scatter bullets read draws 2 to 9.
    bool plus = static_cast<int>(TaggedReal(1, 1)) == 1;
    for (int i = 0; i < 8; ++i) {
        double g = TaggedReal(2 + i, 6283) * 0.001;
        ExpectFanAt(slots, i, {9, 0, 255, 32, 32, 2, 255, 1, 0, 1.0 * 2.8, plus ? g + 0.9 : g - 0.9,
                               true, 2, 100 + 40 * std::cos(g), 100 + 40 * std::sin(g)});
    }
    ExpectFanAt(slots, 8, {1, 0, 255, 0, 0, 2, 255, 13, TwoPi / 13, 1,
                           std::atan2(300.0, 92.0), true, 2, 100, 100});
    // Rank 0 scatters only.
    Start(0);
    PatternArgInt[5] = 0;
    Bullet& d = PlaceBullet(Slot, 95, 100, 100);
    d.Age = 200;
    RunBulletFrames();
    // With word 5 at 0 and Rank 0 a single scattered bullet and no ring.
    EXPECT_EQ(ThrownSlots().size(), 1u);
}

// The closing at Age 200 by Rank, colour flag and side draw: PatternArgInt[5] + 1 bullets
// scattered from the circle of 40, at 0.7 / 0.8 / 0.9 / 1 x PatternArgReal[0], each turned
// +0.9 from its point's angle when the side draw gives 1 and -0.9 when it gives 0; then at
// Rank 2 an aimed 5-way fan 2pi/9 apart, at Rank 3 a 13-way one 2pi/13 apart, of kind 1 at
// speed 1 (braked launch) in pure blue for flag 0 and pure red otherwise. Four draws: the
// side, then one per scattered bullet.
TEST(BulletPattern095, ClosesWithAScatterTurnedByItsSideDrawAndAnAimedFanByRank) {
    struct Row {
        int rank, flag;
        int sideEntry;  // the table entry the side draw reads
        double turn, speedFactor;
        int fanCount;
        double fanSpread;
        int scatter[3], fan[3];
    } rows[] = {
        {2, 0, 9999, 0.9, 0.9, 5, 0.6981317007977333, {32, 32, 255}, {0, 0, 255}},
        {2, 1, 4999, -0.9, 0.9, 5, 0.6981317007977333, {255, 32, 32}, {255, 0, 0}},
        {3, 0, 5000, 0.9, 1.0, 13, 0.4833219467061231, {32, 32, 255}, {0, 0, 255}},
        {1, 0, 9999, 0.9, 0.8, 0, 0, {32, 32, 255}, {}},
        {0, 3, 0, -0.9, 0.7, 0, 0, {255, 32, 32}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "Rank " << row.rank << " flag " << row.flag);
        Start(row.rank);
        PatternArgInt[5] = 2;
        // Per the rows, entries 5000 and 9999 give the +0.9 turn while 4999 and 0 give -0.9.
        RandomTable[1] = row.sideEntry;
        Bullet& b = PlaceBullet(Slot, 95, 100, 100);
        b.Age = 200;
        b.IntArg[0] = row.flag;
        b.RealArg[4] = 2.8;
        RunBulletFrames();
        // Word 5 at 2 scatters three bullets: one side draw plus three.
        EXPECT_EQ(RandomIndex, 4);
        EXPECT_EQ(b.State, 3) << "vanishing";
        std::vector<int> slots = ThrownSlots();
        ASSERT_EQ(slots.size(), 3u + row.fanCount);
        for (int i = 0; i < 3; ++i) {
            double g = TaggedReal(2 + i, 6283) * 0.001;
            ExpectFanAt(slots, i, {9, 0, row.scatter[0], row.scatter[1], row.scatter[2], 2, 255, 1, 0,
                                   row.speedFactor * 2.5, g + row.turn, true, 2, 100 + 40 * std::cos(g),
                                   100 + 40 * std::sin(g)});
        }
        if (row.fanCount > 0) {
            // The fan aims from the bullet at (100, 100) toward (192, 400).
            ExpectFanAt(slots, 3, {1, 0, row.fan[0], row.fan[1], row.fan[2], 2, 255, row.fanCount, row.fanSpread,
                                   1, std::atan2(400.0 - 100, 192.0 - 100), true, 2, 100, 100});
        }
    }
}
