/*
 * The out-of-line helpers of the behaviour tests: a fresh world at a Rank with a tagged random
 * table, plain bullet runner frames, and a slot-by-slot check of a fan of bullets against
 * FanAngles.
 */
#include "support/behaviour_fixture.h"

#include <gtest/gtest.h>

#include "core/bullets.h"
#include "core/game_state.h"
#include "core/player.h"
#include "support/world.h"

namespace behaviourtest {

void StartAtRank(int rank, double playerX, double playerY) {
    ResetWorld();
    // The table is tagged after the world reset, so the test's first draw reads entry 0 whatever
    // the reset leaves behind.
    TagRandomTable();
    Rank = rank;
    Player.X = playerX;
    Player.Y = playerY;
}

void RunBulletFrames(int frames) {
    for (int i = 0; i < frames; ++i) UpdateBullets();
}

// A short slot list fails the size expectation, but the loop still checks the bullets that are
// there; the return of first plus the fan's count lets fans be checked one after another, e.g.
// fans of 3 and 5 from index 0 return 3 and then 8.
size_t ExpectFanAt(const std::vector<int>& slots, size_t first, const ExpectedFan& f) {
    std::vector<double> angles = FanAngles(f.count, f.spread, f.base);
    EXPECT_GE(slots.size(), first + angles.size()) << "too few bullets for the fan";
    for (size_t k = 0; k < angles.size() && first + k < slots.size(); ++k) {
        const Bullet& b = Bullets[slots[first + k]];
        double a = angles[k];
        SCOPED_TRACE(testing::Message() << "fan bullet " << k << " in slot " << slots[first + k]);
        // Group g means every slot lies in [(g - 1) x BulletGroupSize, g x BulletGroupSize).
        if (f.group > 0) {
            EXPECT_GE(slots[first + k], (f.group - 1) * BulletGroupSize);
            EXPECT_LT(slots[first + k], f.group * BulletGroupSize);
        }
        EXPECT_EQ(b.State, f.appear ? 2 : 1);
        EXPECT_EQ(b.Kind, f.kind);
        EXPECT_EQ(b.Red, f.red);
        EXPECT_EQ(b.Green, f.green);
        EXPECT_EQ(b.Blue, f.blue);
        EXPECT_EQ(b.BlendMode, f.blendMode);
        EXPECT_EQ(b.BlendParam, f.blendParam);
        EXPECT_DOUBLE_EQ(b.Angle, a);
        EXPECT_DOUBLE_EQ(b.Speed, f.speed);
        EXPECT_DOUBLE_EQ(b.Vx, f.speed * std::cos(a));
        EXPECT_DOUBLE_EQ(b.Vy, f.speed * std::sin(a));
        EXPECT_DOUBLE_EQ(b.X, f.x);
        EXPECT_DOUBLE_EQ(b.Y, f.y);
        // Motions 0, 1 and 2 pick a block of four patterns by quadrant. For example, motion 1 at
        // heading 0 and speed 2 gives cos ≥ 0 (2) plus sin ≥ 0 (1), so Pattern 7. Any other motion
        // is the Pattern itself.
        switch (f.motion) {
        case 0: EXPECT_EQ(b.Pattern, QuadrantOf(a, f.speed)); break;
        case 1: EXPECT_EQ(b.Pattern, 4 + QuadrantOf(a, f.speed)); break;
        case 2: EXPECT_EQ(b.Pattern, 8 + QuadrantOf(a, f.speed)); break;
        default: EXPECT_EQ(b.Pattern, f.motion); break;
        }
    }
    return first + angles.size();
}

}  // namespace behaviourtest
