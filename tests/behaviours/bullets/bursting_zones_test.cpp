#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/sound.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

Zone& PlaceBubble(int pattern, double target) {
    Zone& z = Zones[2];
    z = Zone{};
    z.State = 1;
    z.Pattern = pattern;
    z.X = 100;
    z.Y = 148;
    z.TargetRadius = target;
    z.Red = 1.0;
    z.Green = 0.5;
    z.Blue = 0.5;
    return z;
}

}  // namespace

TEST(BulletPattern088, GrowsToItsTargetShrinksAndBurstsIntoOneRingOfTheSharedCount) {
    StartAtRank(3, 100, 400);
    PatternArgInt[0] = 5;
    Zone& z = PlaceBubble(88, 64);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(z.Radius, 64 / 20.0);
    EXPECT_EQ(z.Phase, 0);
    z.Radius = 63.9;
    RunBulletFrames();
    EXPECT_EQ(z.Phase, 1);  // 63.9 + 0.1 / 20 >= 63.9
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(z.Radius, (63.9 + 0.1 / 20) * 0.95);
    z.Radius = 1.27;
    RunBulletFrames();
    EXPECT_EQ(z.State, 1);  // 1.2065 is not yet 1.2 or less
    EXPECT_TRUE(UsedBulletSlots().empty());
    RunBulletFrames();
    EXPECT_EQ(z.State, 0);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 5u);
    ExpectFanAt(slots, 0, {4, 0, 255, 127, 127, 0, 255, 5, TwoPi / 5, 0.5, std::atan2(252.0, 0.0), false, 0, 100, 148});
    EXPECT_EQ(SoundRequest[SoundExtraBullet], 1);
    // A ring of 0 fires nothing; the bubble still ends.
    StartAtRank(0, 100, 400);
    PatternArgInt[0] = 0;
    Zone& e = PlaceBubble(88, 64);
    e.Phase = 1;
    e.Radius = 1;
    RunBulletFrames();
    EXPECT_EQ(e.State, 0);
    EXPECT_TRUE(UsedBulletSlots().empty());
}

TEST(BulletPattern089, BurstsIntoTwoAdditiveRingsByRank) {
    const int kinds[4] = {1, 1, 2, 2};
    const int first[4] = {14, 16, 16, 18};
    const int second[4] = {15, 17, 17, 19};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        StartAtRank(rank, 100, 400);
        Zone& z = PlaceBubble(89, 40);
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(z.Radius, 4);  // divisor 10
        z.Phase = 1;
        z.Radius = 1.3;
        RunBulletFrames();  // 1.183
        EXPECT_EQ(z.State, 0);
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), static_cast<size_t>(first[rank] + second[rank]));
        // Two rings (their headings are the fan's own), each a whole turn of its count.
        for (size_t k = 0; k < slots.size(); ++k) {
            const Bullet& b = Bullets[slots[k]];
            bool firstRing = k < static_cast<size_t>(first[rank]);
            EXPECT_EQ(b.Kind, kinds[rank]);
            EXPECT_EQ(b.State, 1);
            EXPECT_EQ(b.Red, 255);
            EXPECT_EQ(b.Green, 127);
            EXPECT_EQ(b.BlendMode, 2);
            EXPECT_DOUBLE_EQ(b.Speed, firstRing ? 2 : 2.6);
            EXPECT_EQ(b.X, 100);
            EXPECT_EQ(b.Y, 148);
        }
        double step = Bullets[slots[1]].Angle - Bullets[slots[0]].Angle;
        EXPECT_NEAR(step, TwoPi / first[rank], 1e-9);
        size_t second0 = static_cast<size_t>(first[rank]);
        EXPECT_NEAR(Bullets[slots[second0 + 1]].Angle - Bullets[slots[second0]].Angle,
                    TwoPi / second[rank], 1e-9);
    }
}
