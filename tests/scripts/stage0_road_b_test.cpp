// Stage 0, road section B: the streams, the alternating groups, the large enemy and its
// kill-skip, and the hand-over to the boss.
#include <gtest/gtest.h>

#include <vector>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "scripts/scripts.h"
#include "support/world.h"

namespace {

class RoadB : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        StagePart = 2;
    }
    void TearDown() override { ResetWorld(); }

    // One call at frame t; the enemies it made (State went from 0 to 1), in slot order.
    static std::vector<Enemy*> CallAt(int t) {
        bool wasLive[EnemyPoolSize];
        for (int i = 0; i < EnemyPoolSize; ++i) wasLive[i] = Enemies[i].State == 1;
        StageFrame = t;
        Stage0RoadB();
        std::vector<Enemy*> made;
        for (int i = 0; i < EnemyPoolSize; ++i)
            if (!wasLive[i] && Enemies[i].State == 1) made.push_back(&Enemies[i]);
        return made;
    }
    // Every frame of first..last in turn; the enemies made, in the order they came.
    static std::vector<Enemy> CallFrames(int first, int last) {
        std::vector<Enemy> made;
        for (int t = first; t <= last; ++t)
            for (Enemy* e : CallAt(t)) made.push_back(*e);
        return made;
    }
};

TEST_F(RoadB, TheStreamsOfTheFirstHundredFrames) {
    // From frame 1 on (frame 0 never comes after a part change): five from the left, six
    // from the right and the one in the middle.
    std::vector<Enemy> made = CallFrames(1, 99);
    int left = 0, right = 0, crossers = 0;
    for (const Enemy& e : made) {
        if (e.Pattern == 19) ++crossers;
        else if (e.X < 0) ++left;
        else ++right;
    }
    EXPECT_EQ(left, 5);
    EXPECT_EQ(right, 6);
    EXPECT_EQ(crossers, 1);

    ResetWorld();
    made = CallFrames(100, 199);
    EXPECT_EQ(made.size(), 13u);  // six, six and one
}

TEST_F(RoadB, TwoOrThreeAtOnceWhereTheStreamsMeet) {
    std::vector<Enemy*> made = CallAt(40);
    ASSERT_EQ(made.size(), 2u);
    made = CallAt(250);
    ASSERT_EQ(made.size(), 3u);
    const Enemy& fromLeft = *made[0];
    const Enemy& fromRight = *made[1];
    const Enemy& crosser = *made[2];

    EXPECT_EQ(fromLeft.Kind, 2);
    EXPECT_EQ(fromLeft.Hp, 40);
    EXPECT_EQ(fromLeft.HpMax, 40);
    EXPECT_EQ(fromLeft.Pattern, 18);
    EXPECT_EQ(fromLeft.Drops, 2);
    EXPECT_EQ(fromLeft.X, -20);
    EXPECT_EQ(fromLeft.Y, 70);
    EXPECT_EQ(fromLeft.Vx, 4);
    EXPECT_EQ(fromLeft.Age, -25);

    EXPECT_EQ(fromRight.Kind, 1);
    EXPECT_EQ(fromRight.Pattern, 18);
    EXPECT_EQ(fromRight.Drops, 1);
    EXPECT_EQ(fromRight.X, 404);
    EXPECT_EQ(fromRight.Y, 110);
    EXPECT_EQ(fromRight.Vx, -4);
    EXPECT_EQ(fromRight.Age, -5);

    EXPECT_EQ(crosser.Kind, 0);
    EXPECT_EQ(crosser.Hp, 40);
    EXPECT_EQ(crosser.Pattern, 19);
    EXPECT_EQ(crosser.Drops, 5);
    EXPECT_EQ(crosser.X, -20);
    EXPECT_EQ(crosser.Y, 30);
    EXPECT_EQ(crosser.Vx, 4);
    EXPECT_EQ(crosser.Age, 0);
    EXPECT_EQ(crosser.IntArg[1], 0);
}

TEST_F(RoadB, FiringEnemiesOfTheStreamsByRank) {
    // IntArg[0]: 1 fires. Left stream: L = 0..50; right stream: L = 40..90.
    const struct {
        int rank, frame;
        int leftFires, rightFires;  // -1: no enemy of that stream in this frame
    } cases[] = {
        {0, 320, 1, -1}, {0, 330, 0, -1}, {1, 330, 1, -1}, {1, 340, 0, 1},
        {0, 360, -1, 1}, {0, 370, -1, 0}, {1, 370, -1, 1}, {1, 380, -1, 0},
        {2, 350, 1, 1},  {3, 390, -1, 1}, {3, 310, 1, -1},
    };
    for (const auto& c : cases) {
        ResetWorld();
        Rank = c.rank;
        for (Enemy* e : CallAt(c.frame)) {
            if (e->Pattern != 18) continue;
            int expected = e->X < 0 ? c.leftFires : c.rightFires;
            EXPECT_EQ(e->IntArg[0], expected) << "rank " << c.rank << " frame " << c.frame;
        }
    }
}

TEST_F(RoadB, GroupsAlternateSidesAndCycleKinds) {
    std::vector<Enemy> made = CallFrames(600, 1099);
    ASSERT_EQ(made.size(), 33u);
    const int firstKinds[11] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0};
    const int thirdKinds[11] = {1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1};
    const int firstFrames[3] = {600, 800, 1000};
    for (int g = 0; g < 3; ++g) {
        for (int i = 0; i < 11; ++i) {
            const Enemy& e = made[11 * g + i];
            int t = firstFrames[g] + 8 * i;
            int kind = g == 2 ? thirdKinds[i] : firstKinds[i];
            // Groups one and two begin on the right, group three on the left.
            bool left = (g == 2) == (i % 2 == 0);
            EXPECT_EQ(e.Kind, kind) << "group " << g << " enemy " << i;
            EXPECT_EQ(e.Hp, kind > 2 ? 80 : 40);
            EXPECT_EQ(e.HpMax, e.Hp);
            EXPECT_EQ(e.Pattern, 20);
            EXPECT_EQ(e.Drops, 1);
            EXPECT_EQ(e.X, left ? -20 : 404) << "group " << g << " enemy " << i;
            EXPECT_EQ(e.Vx, left ? 3 : -3);
            EXPECT_EQ(e.Y, (t % 28) * 9 + 30);
            EXPECT_EQ(e.Age, 0);
        }
    }
}

TEST_F(RoadB, AMissingGroupEnemyIsRepeated) {
    PatternArgInt[9] = 3;
    PatternArgInt[8] = 1;
    for (Enemy& e : Enemies) e.State = 1;
    CallAt(1000);
    EXPECT_EQ(PatternArgInt[9], 3);
    EXPECT_EQ(PatternArgInt[8], 1);
    Enemies[20].State = 0;
    CallAt(1008);
    EXPECT_EQ(Enemies[20].Kind, 3);
    EXPECT_EQ(Enemies[20].X, -20);
    EXPECT_EQ(PatternArgInt[9], 4);
    EXPECT_EQ(PatternArgInt[8], 0);
}

TEST_F(RoadB, LargeEnemyAndItsSharedSlots) {
    const struct {
        int rank, interval;
    } cases[] = {{0, 65}, {1, 50}, {2, 22}, {3, 18}};
    for (const auto& c : cases) {
        ResetWorld();
        Rank = c.rank;
        Enemies[0].State = 1;
        Enemies[1].State = 1;
        std::vector<Enemy*> made = CallAt(1200);
        ASSERT_EQ(made.size(), 1u);
        const Enemy& e = *made[0];
        EXPECT_EQ(e.Kind, 5);
        EXPECT_EQ(e.Hp, 4000);
        EXPECT_EQ(e.HpMax, 4000);
        EXPECT_EQ(e.Pattern, 21);
        EXPECT_EQ(e.Drops, 1);
        EXPECT_EQ(e.X, 192);
        EXPECT_EQ(e.Y, -30);
        EXPECT_EQ(e.Age, 0);
        EXPECT_EQ(PatternArgInt[0], c.interval);
        EXPECT_EQ(PatternArgReal[0], 3.0);
        EXPECT_EQ(PatternArgReal[1], 0.92);
        EXPECT_EQ(PatternArgInt[1], 2);
        EXPECT_EQ(StageFrame, 1200);
    }
}

TEST_F(RoadB, KillSkipJumpsTo2400WhenTheLargeEnemyIsGone) {
    CallAt(1200);
    int slot = PatternArgInt[1];
    CallAt(1800);
    EXPECT_EQ(StageFrame, 1800);
    Enemies[slot].State = 0;
    CallAt(1801);
    EXPECT_EQ(StageFrame, 2400);
    // The frame after the jump goes on at 2401: nothing there until the erase at 2560.
    EXPECT_TRUE(CallAt(2401).empty());
    EXPECT_EQ(StageFrame, 2401);

    // Gone after the window: no jump.
    ResetWorld();
    CallAt(1200);
    Enemies[PatternArgInt[1]].State = 0;
    CallAt(2301);
    EXPECT_EQ(StageFrame, 2301);
}

TEST_F(RoadB, ALargeEnemyThatWasNeverMadeCountsAsGone) {
    // A full pool at 1200 and a slot number left over from an earlier stage.
    for (int value : {-1, 80, 5000}) {
        ResetWorld();
        for (Enemy& e : Enemies) e.State = 1;
        PatternArgInt[1] = value;
        CallAt(1200);
        EXPECT_EQ(PatternArgInt[1], value);
        EXPECT_EQ(PatternArgInt[0], 0);  // the set-up belongs to the enemy that is missing
        EXPECT_EQ(StageFrame, 2400) << value;
    }
}

TEST_F(RoadB, ErasesAt2560AndHandsOverAt2600) {
    int b = SpawnBullet(0, 0, 255, 255, 255, 0, 255, 0, 0);
    Bullets[b].CancelProof = 1;
    CallAt(2559);
    EXPECT_EQ(Bullets[b].State, 1);
    CallAt(2560);
    EXPECT_EQ(Bullets[b].State, 3);
    EXPECT_EQ(StagePart, 2);
    CallAt(2600);
    EXPECT_EQ(StagePart, 3);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
}

TEST_F(RoadB, NothingBetweenTheWindows) {
    for (int t : {500, 550, 599, 1100, 1199, 2350}) {
        ResetWorld();
        EXPECT_TRUE(CallAt(t).empty()) << t;
    }
}

}  // namespace
