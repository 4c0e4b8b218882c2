/*
 * Exercises zones that grow to a target radius, shrink and burst into bullet rings: bubbles 88 and
 * 89 in zone 2, and grid bubbles 83 and 84. In Phase 0 a zone eases its radius toward
 * TargetRadius. A shrinking phase then multiplies the radius down each frame until it reaches the
 * pattern's limit, where the zone bursts. After that, 88, 89 and 84 end, while 83 comes back below
 * the field. Fractional zone colours become bullet colours by multiplying by 255 and truncating,
 * so 0.5 gives 127 and 0.7 gives 178.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/enemies.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/sound.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

// Sets up a fresh zone 2, live at (100, 148), with radius 0 and colour (1, 0.5, 0.5).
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

// Pattern 89 grows by a tenth of the gap, taking 0 to 4, and shrinks by 0.91, taking 1.3 to 1.183,
// which is at or below 1.2. It bursts into two rings at speeds 2 and 2.6, whose counts and kind
// follow Rank.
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
        // Only each ring's spacing, a whole turn divided by its count, is checked, using the
        // angles of neighbouring bullets.
        double step = Bullets[slots[1]].Angle - Bullets[slots[0]].Angle;
        EXPECT_NEAR(step, TwoPi / first[rank], 1e-9);
        size_t second0 = static_cast<size_t>(first[rank]);
        EXPECT_NEAR(Bullets[slots[second0 + 1]].Angle - Bullets[slots[second0]].Angle,
                    TwoPi / second[rank], 1e-9);
    }
}

namespace {

constexpr double PlayerX = 100;
constexpr double PlayerY = 420;

// Writes a zone straight into the given slot and phase, with its current and target radius.
Zone& LayGridBubble(int slot, int pattern, double x, double y, double radius, double target, int phase) {
    Zone& z = Zones[slot];
    z = Zone{};
    z.State = 1;
    z.Pattern = pattern;
    z.X = x;
    z.Y = y;
    z.Radius = radius;
    z.TargetRadius = target;
    z.Phase = phase;
    return z;
}

// Frames until r x f^n is at most limit.
int FramesToShrink(double r, double f, double limit) {
    // Finds the smallest n with r × f^n ≤ limit: for 60, 0.9 and 0.8 it is log(0.8 / 60) /
    // log(0.9) ≈ 40.98, so 41.
    return static_cast<int>(std::ceil(std::log(limit / r) / std::log(f)));
}

}  // namespace

// Set bursting at radius 60 it shrinks by 0.9 a frame, bursts in the frame it reaches 0.8
// (n = 41) into Rank-many rings in its colour, and comes back full-sized at y 698 floating
// toward 392.
TEST(BulletPattern083, BurstsIntoRingsByRankAndComesBackBelowTheField) {
    // Rank sets the number of rings and bullets per ring; ring i flies at 0.6 + 0.25 i, aimed from
    // (192, 146) at the player.
    struct Case {
        int rank, rings, perRing;
    } cases[] = {{0, 3, 9}, {1, 4, 11}, {2, 4, 15}, {3, 5, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        StartAtRank(c.rank, PlayerX, PlayerY);
        Zone& z = LayGridBubble(9, 83, 192, 146, 60, 60, 2);
        z.RealArg[0] = 146;  // already at its height, so the burst leaves from (192, 146)
        z.Red = 1.0;
        z.Green = 0.7;
        z.Blue = 0.5;
        int n = FramesToShrink(60, 0.9, 0.8);
        RunBulletFrames(n - 1);
        EXPECT_TRUE(UsedBulletSlots().empty());
        EXPECT_EQ(z.Phase, 2);
        RunBulletFrames();
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), static_cast<size_t>(c.rings * c.perRing));
        double aim = std::atan2(PlayerY - 146, PlayerX - 192);
        size_t next = 0;
        for (int i = 0; i < c.rings; ++i) {
            next = ExpectFanAt(slots, next, {0, 0, 255, 178, 127, 0, 255, c.perRing, TwoPi / c.perRing,
                                             0.6 + 0.25 * i, aim, false, 0, 192, 146});
        }
        // Phase 1 after the burst is the holding phase, so the next frame moves y by (392 - 698) /
        // 80.
        EXPECT_EQ(z.State, 1) << "a grid bubble never ends itself";
        EXPECT_EQ(z.Phase, 1);
        EXPECT_DOUBLE_EQ(z.Y, 698);
        EXPECT_DOUBLE_EQ(z.RealArg[0], 392);
        EXPECT_DOUBLE_EQ(z.Radius, 60);
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(z.Y, 698 + (392 - 698) / 80.0);
    }
}

// Growing (Phase 0) it does not rise; holding (Phase 1) it floats toward RealArg[0] by 1/80.
TEST(BulletPattern083, GrowsWithoutRisingAndFloatsOnlyWhileHolding) {
    // The Phase 0 step is 1/20 of the gap, so 800 toward 60 gives 763, and Phase 1 leaves that
    // radius unchanged.
    StartAtRank(0, PlayerX, PlayerY);
    Zone& z = LayGridBubble(0, 83, 96, 64, 800, 60, 0);
    z.RealArg[0] = -18;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(z.Y, 64);
    EXPECT_DOUBLE_EQ(z.Radius, 800 - 740 / 20.0);
    z.Phase = 1;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(z.Y, 64 + (-18 - 64) / 80.0);
    EXPECT_DOUBLE_EQ(z.Radius, 800 - 740 / 20.0);
}

// Laid at radius 0 toward 48 it reaches 47 after 76 frames (48 (1 - 0.95^n) >= 47), strikes
// the boss's casting pose there, shrinks by 0.91 and bursts into three white rings of 21.
TEST(BulletPattern084, GrowsStrikesTheBossPoseOnceThenBurstsIntoThreeWhiteRings) {
    // The pose is Pose 3 on the boss in slot 1, with PoseTick and PoseFrame zeroed, and it is set
    // in the same frame that Phase turns 1.
    StartAtRank(2, PlayerX, PlayerY);
    Enemy& boss = Enemies[1];
    boss.State = 1;
    BossState.BossSlot = 1;
    Zone& z = LayGridBubble(20, 84, 192, 418, 0, 48, 0);
    int grow = static_cast<int>(std::ceil(std::log(1.0 / 48) / std::log(0.95)));
    ASSERT_EQ(grow, 76);
    RunBulletFrames(grow - 1);
    EXPECT_EQ(z.Phase, 0);
    EXPECT_EQ(boss.Pose, 0);
    boss.PoseTick = boss.PoseFrame = 5;
    RunBulletFrames();
    EXPECT_EQ(z.Phase, 1);
    EXPECT_EQ(boss.Pose, 3);
    EXPECT_EQ(boss.PoseTick, 0);
    EXPECT_EQ(boss.PoseFrame, 0);
    double r = z.Radius;
    int shrink = FramesToShrink(r, 0.91, 0.8);
    boss.Pose = 0;
    RunBulletFrames(shrink - 1);
    EXPECT_TRUE(UsedBulletSlots().empty());
    EXPECT_EQ(boss.Pose, 0) << "the pose is struck once";
    RunBulletFrames();
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 63u);
    double aim = std::atan2(PlayerY - 418, PlayerX - 192);
    size_t next = 0;
    for (int i = 0; i < 3; ++i) {
        next = ExpectFanAt(slots, next, {0, 0, 255, 255, 255, 0, 255, 21, TwoPi / 21, 0.6 + 0.25 * i, aim, false, 0, 192, 418});
    }
    EXPECT_EQ(z.State, 0);
}

// Closing works as for every zone, and a bubble laid without a boss record grows all the same.
TEST(BulletPattern084, ClosesLikeAnyZoneAndNeedsNoBossRecord) {
    // A radius of 46.99 gains 1.01 / 20 to about 47.04, reaching Phase 1 with no boss slot; Phase
    // -1 ends the zone without firing.
    StartAtRank(1, PlayerX, PlayerY);
    BossState.BossSlot = -1;
    Zone& z = LayGridBubble(21, 84, 100, 418, 46.99, 48, 0);
    RunBulletFrames();
    EXPECT_EQ(z.Phase, 1);
    Zone& closing = LayGridBubble(22, 84, 100, 418, 1.05, 48, -1);
    RunBulletFrames();
    EXPECT_EQ(closing.State, 0);
    EXPECT_TRUE(UsedBulletSlots().empty());
}
