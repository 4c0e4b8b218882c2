/*
 * Checks pattern 144, which eases toward the player along the top and fires fans at shrinking
 * gaps, and the summoned flyers 146 to 150, which move by their velocity and fire volleys on ages
 * that are multiples of 100. Each test places one enemy at rank 5 and runs it frame by frame. It
 * compares position, the counters in IntArg and the fans found in the used bullet slots, through
 * the shared ExpectFanAt check, against recomputed values. The flyers share one table of expected
 * fans, so a single loop covers all five patterns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/player.h"
#include "core/random.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

// ---- 144: the second figure ----

TEST(EnemyPattern144, ShadowsThePlayerAlongTheTopEasingByAnEightieth) {
    StartAtRank(5, 100, 400);
    Enemy& e = PlaceEnemy(3, 144, 192, 140);
    e.IntArg[0] = 45;
    RunEnemyFrames();
    // The ease goes toward (player X, 70) by an eightieth per frame, and IntArg[1] counts the
    // call.
    EXPECT_DOUBLE_EQ(e.X, 192 + (100 - 192) / 80.0);
    EXPECT_DOUBLE_EQ(e.Y, 140 + (70 - 140) / 80.0);
    EXPECT_EQ(e.IntArg[1], 1);
    EXPECT_TRUE(UsedBulletSlots().empty());
}

// With IntArg[0] at 45, the counter in IntArg[1] must pass 45, so calls 1 to 45 are quiet and call
// 46 fires. Firing resets the counter to 0 and lowers IntArg[0] to 44.
TEST(EnemyPattern144, ItsFirstFanComesOnThe46thCallAsABlackSevenWayFanAtThePlayer) {
    StartAtRank(5, 192, 400);
    Enemy& e = PlaceEnemy(3, 144, 192, 140);
    e.IntArg[0] = 45;
    RunEnemyFrames(45);
    EXPECT_TRUE(UsedBulletSlots().empty());
    RunEnemyFrames();
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 7u);
    double aim = std::atan2(400 - e.Y, 192 - e.X);
    ExpectFanAt(slots, 0, {2, 2, 0, 0, 0, 0, 255, 7, 0.8975979010256572, 3.0, aim, true, 0, e.X, e.Y});
    EXPECT_EQ(e.IntArg[1], 0);
    EXPECT_EQ(e.IntArg[0], 44);
}

// The gap to the next fan is IntArg[0] + 1 at that moment. It drops from 45 by one per fan until
// IntArg[0] stops at 2, which leaves a gap of 3.
TEST(EnemyPattern144, TheGapsShrinkByOneFrom45UntilTheyStayAt3) {
    StartAtRank(5, 192, 400);
    Enemy& e = PlaceEnemy(3, 144, 192, 140);
    e.IntArg[0] = 45;
    std::vector<int> fanCalls;
    for (int call = 1; call <= 1300; ++call) {
        size_t before = UsedBulletSlots().size();
        RunEnemyFrames();
        if (UsedBulletSlots().size() > before) fanCalls.push_back(call);
    }
    ASSERT_GT(fanCalls.size(), 60u);
    EXPECT_EQ(fanCalls[0], 46);
    for (size_t n = 1; n < fanCalls.size(); ++n) {
        int gap = std::max(46 - static_cast<int>(n), 3);  // after fan n: 45, 44, ... 3, 3, ...
        EXPECT_EQ(fanCalls[n] - fanCalls[n - 1], gap) << "after fan " << n;
    }
    EXPECT_EQ(e.IntArg[0], 2);
}

// ---- 146 to 150: the summoned flyers ----

namespace {

// One expected fan of a flyer's volley, checked in order through the bullet slots.
struct FlyerFan {
    int count;
    double spread, speed, angle;
    bool drawnAngle;  // the angle is RandReal(6283) x 0.001 of the first draw
};

struct Flyer {
    int pattern;
    std::vector<FlyerFan> fans;
};

const Flyer Flyers[] = {
    {146, {{15, 0.41887902047864, 3.0, 0, false}}},
    {147, {{15, 0.41887902047864, 3.3, 0.4487989505128286, false}}},
    {148, {{7, 0.8975979010256572, 2.8, 0, true}}},
    {149, {{1, 0, 1.5, 0, false}, {1, 0, 2.0, 0, false}, {1, 0, 2.5, 0, false}, {1, 0, 3.0, 0, false}}},
    {150, {{2, 0.05, 2.8, 0.15, false}, {2, 0.05, 2.8, -0.15, false}}},
};

}  // namespace

// At age 200 the flyer first moves by Vx to (100, 150), then aims from there. Only pattern 148
// takes a draw, for its angle.
TEST(EnemyPattern146To150, EachFiresItsVolleyAtThePlayerWhenItsAgeIsAMultipleOf100) {
    for (const Flyer& f : Flyers) {
        SCOPED_TRACE(f.pattern);
        StartAtRank(5, 192, 400);
        Enemy& e = PlaceEnemy(5, f.pattern, 99, 150, 200);
        e.Vx = 1;
        RunEnemyFrames();
        EXPECT_EQ(e.X, 100);
        EXPECT_EQ(e.Y, 150);
        std::vector<int> slots = UsedBulletSlots();
        double aim = std::atan2(400 - 150.0, 192 - 100.0);
        size_t next = 0;
        for (const FlyerFan& fan : f.fans) {
            double angle = fan.drawnAngle ? TaggedReal(1, 6283) * 0.001 : fan.angle;
            next = ExpectFanAt(slots, next, {35, 1, 0, 0, 0, 0, 255, fan.count, fan.spread, fan.speed, aim + angle, false, 0, 100, 150});
        }
        EXPECT_EQ(slots.size(), next);
        EXPECT_EQ(RandomIndex, f.pattern == 148 ? 1 : 0);
        // No further volley before age 300, while the flyer keeps moving by 1 per frame to X 199.
        RunEnemyFrames(99);  // Ages 201..299: quiet
        EXPECT_EQ(UsedBulletSlots().size(), next);
        EXPECT_EQ(e.X, 199);
    }
}

// The position after the move decides both rules. A flyer fires only strictly between 0 and 384,
// and it is freed only past −20 or past 404, so −20 and 404 themselves stay.
TEST(EnemyPattern146To150, FireOnlyStrictlyInsideTheFieldAndLeaveBeyondTheOppositeEdge) {
    struct Case {
        double x, vx;  // before the call
        bool fires, freed;
    } cases[] = {
        {-1, 1, false, false},     // on x 0
        {385, -1, false, false},   // on x 384
        {0, 1, true, false},       // x 1
        {403, 1, false, false},    // x 404 stays
        {404, 1, false, true},     // x 405
        {-19, -1, false, false},   // x -20 stays
        {-20, -1, false, true},    // x -21
    };
    for (const Flyer& f : Flyers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << f.pattern << " from " << c.x);
            StartAtRank(5, 192, 400);
            Enemy& e = PlaceEnemy(5, f.pattern, c.x, 150, 300);
            e.Vx = c.vx;
            RunEnemyFrames();
            EXPECT_EQ(UsedBulletSlots().empty(), !c.fires);
            EXPECT_EQ(e.State, c.freed ? 0 : 1);
        }
    }
}
