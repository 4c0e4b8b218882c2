// Stage 0, road section A: which frame spawns what, the music, the title card and the end.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "presentation/stage_title.h"
#include "scripts/scripts.h"
#include "support/world.h"

namespace {

class RoadA : public ::testing::Test {
protected:
    void SetUp() override { ResetWorld(); }
    void TearDown() override { ResetWorld(); }

    // One call of the script at frame t; the live enemies afterwards, in slot order.
    static std::vector<Enemy*> CallAt(int t) {
        // Sets only the frame; StagePart stays at whatever ResetWorld left.
        StageFrame = t;
        Stage0RoadA();
        std::vector<Enemy*> live;
        // Only State 1 counts as live, and the vector keeps slot order.
        for (Enemy& e : Enemies)
            if (e.State == 1) live.push_back(&e);
        return live;
    }
};

TEST_F(RoadA, SpawnCountsFrameByFrame) {
    const struct {
        int frame, enemies;
    } cases[] = {
        {1, 0},    {10, 2},   {20, 0},   {130, 2},  {150, 0},  {499, 0},  {500, 5},
        {560, 5},  {600, 0},  {630, 1},  {660, 1},  {690, 1},  {720, 1},  {780, 1},
        {810, 0},  {870, 1},  {900, 1},  {1080, 0}, {1150, 2}, {1200, 1}, {1220, 1},
        {1230, 0}, {1380, 1}, {1400, 0}, {1440, 1}, {1456, 0}, {1728, 1}, {1760, 0},
        {1800, 2}, {1820, 0}, {1880, 2}, {1920, 0}, {2250, 0}, {2254, 1}, {2300, 2},
        {2700, 2}, {2717, 0}, {3000, 1}, {3300, 0},
    };
    // Each frame runs on a fresh world, so each count is only that frame's spawns; the zero rows
    // check that frames between waves spawn nothing.
    for (const auto& c : cases) {
        ResetWorld();
        EXPECT_EQ(CallAt(c.frame).size(), static_cast<size_t>(c.enemies)) << "frame " << c.frame;
    }
}

// The music starts at frame 1; the title card appears at frame 260 and not before.
TEST_F(RoadA, MusicAtFrameOneAndTitleCardAt260) {
    CallAt(1);
    EXPECT_EQ(CurrentBgm, 1);
    EXPECT_EQ(StageTitleCard.Shown, 0);
    CallAt(259);
    EXPECT_EQ(StageTitleCard.Shown, 0);
    CallAt(260);
    EXPECT_EQ(StageTitleCard.Shown, 1);
}

// The table fits left X = -42.5 - 0.75t, right X = 384 - left X and Y = -25 - t/2; for example, t
// = 90 gives -110, 494 and -70, so the two sides mirror each other about 192.
TEST_F(RoadA, CornerPairsStartFartherOutTheLaterTheyCome) {
    const struct {
        int frame, leftKind, rightKind, hp;
        double leftX, rightX, y;
    } cases[] = {
        {10, 0, 0, 10, -50, 434, -30},  {50, 0, 0, 10, -80, 464, -50},
        {90, 1, 1, 10, -110, 494, -70}, {110, 2, 2, 10, -125, 509, -80},
        {130, 3, 4, 20, -140, 524, -90},
    };
    for (const auto& c : cases) {
        ResetWorld();
        // Preset to 5 so that the spawn is seen writing Vx 0.
        Enemies[0].Vx = 5;
        Enemies[1].Vx = 5;
        std::vector<Enemy*> live = CallAt(c.frame);
        ASSERT_EQ(live.size(), 2u);
        const Enemy& left = *live[0];
        const Enemy& right = *live[1];
        EXPECT_EQ(left.Kind, c.leftKind) << c.frame;
        EXPECT_EQ(right.Kind, c.rightKind) << c.frame;
        for (const Enemy* e : {&left, &right}) {
            EXPECT_EQ(e->Hp, c.hp);
            EXPECT_EQ(e->HpMax, c.hp);
            EXPECT_EQ(e->Pattern, 1);
            EXPECT_EQ(e->Drops, 1);
            EXPECT_EQ(e->Y, c.y);
            EXPECT_EQ(e->Vx, 0);
        }
        EXPECT_EQ(left.X, c.leftX);
        EXPECT_EQ(right.X, c.rightX);
        // IntArg[0] marks the side: 0 for the left enemy, 1 for the right.
        EXPECT_EQ(left.IntArg[0], 0);
        EXPECT_EQ(right.IntArg[0], 1);
    }
}

TEST_F(RoadA, RowsOfFiveAt500And560) {
    const int kinds[5] = {1, 0, 2, 0, 1};
    std::vector<Enemy*> live = CallAt(500);
    ASSERT_EQ(live.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const Enemy& e = *live[i];
        EXPECT_EQ(e.Kind, kinds[i]);
        EXPECT_EQ(e.Hp, 40);
        EXPECT_EQ(e.HpMax, 40);
        EXPECT_EQ(e.Pattern, 2);
        EXPECT_EQ(e.Drops, 1);
        // The row at 500 runs 50..250 left to right with IntArg[0] from 4 to 8; the row at 560
        // mirrors it, running 334..134 with IntArg[0] from 7 to 3 and the opposite RealArg[0].
        EXPECT_EQ(e.X, 50 + 50 * i);
        EXPECT_EQ(e.Y, -20);
        EXPECT_EQ(e.Vx, 0);
        EXPECT_EQ(e.Vy, 5);
        EXPECT_EQ(e.IntArg[0], i + 4);
        EXPECT_EQ(e.RealArg[0], -1.5);
    }
    ResetWorld();
    live = CallAt(560);
    ASSERT_EQ(live.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const Enemy& e = *live[i];
        EXPECT_EQ(e.Kind, kinds[i]);
        EXPECT_EQ(e.X, 334 - 50 * i);
        EXPECT_EQ(e.IntArg[0], 7 - i);
        EXPECT_EQ(e.RealArg[0], 1.5);
        EXPECT_EQ(e.Vy, 5);
    }
}

TEST_F(RoadA, SwimmersWeaveAboutTheirLine) {
    const struct {
        int frame, kind, hp, pattern, drops;
        double x, centre, step;
    } cases[] = {
        {630, 1, 60, 3, 2, 192, 192, -0.03},  {660, 0, 60, 3, 2, 192, 192, 0.03},
        {900, 2, 60, 4, 2, 334, 334, 0.03},   {930, 2, 60, 4, 2, 50, 50, -0.03},
        {1200, 0, 60, 6, 3, 434, -20, 0.03},  {1220, 2, 60, 6, 3, -50, -20, -0.03},
    };
    for (const auto& c : cases) {
        ResetWorld();
        Enemies[0].Vx = 9;  // a field the row leaves alone
        std::vector<Enemy*> live = CallAt(c.frame);
        ASSERT_EQ(live.size(), 1u) << c.frame;
        const Enemy& e = *live[0];
        EXPECT_EQ(e.Kind, c.kind) << c.frame;
        EXPECT_EQ(e.Hp, c.hp);
        EXPECT_EQ(e.Pattern, c.pattern);
        EXPECT_EQ(e.Drops, c.drops);
        EXPECT_EQ(e.X, c.x);
        EXPECT_EQ(e.Y, -20);
        // RealArg[0] is the line the swimmer weaves about; the ones at 1200 and 1220 start
        // off-field at 434 and -50, both weaving about -20.
        EXPECT_EQ(e.RealArg[0], c.centre);
        EXPECT_EQ(e.RealArg[1], 0);
        // The step sign alternates within each pair, ±0.03.
        EXPECT_EQ(e.RealArg[2], c.step);
        EXPECT_EQ(e.Vx, 9);
    }
    ResetWorld();
    // The pair at 1150 is tougher (300 hp) and each weaves about its own starting X.
    std::vector<Enemy*> live = CallAt(1150);
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0]->Kind, 3);
    EXPECT_EQ(live[0]->X, 304);
    EXPECT_EQ(live[0]->RealArg[2], 0.03);
    EXPECT_EQ(live[1]->Kind, 4);
    EXPECT_EQ(live[1]->X, 80);
    EXPECT_EQ(live[1]->RealArg[2], -0.03);
    for (const Enemy* e : live) {
        EXPECT_EQ(e->Hp, 300);
        EXPECT_EQ(e->Pattern, 5);
        EXPECT_EQ(e->Drops, 1);
        EXPECT_EQ(e->RealArg[0], e->X);
    }
}

TEST_F(RoadA, MiddleStreamFansOutFromRightToLeft) {
    const struct {
        int frame;
        double vx;
    } cases[] = {{1440, (796 - 720) * 0.015}, {1600, (796 - 800) * 0.015}, {1728, (796 - 864) * 0.015}};
    for (const auto& c : cases) {
        ResetWorld();
        std::vector<Enemy*> live = CallAt(c.frame);
        ASSERT_EQ(live.size(), 1u);
        EXPECT_EQ(live[0]->Kind, 0);
        EXPECT_EQ(live[0]->Hp, 60);
        EXPECT_EQ(live[0]->Pattern, 7);
        EXPECT_EQ(live[0]->Drops, 2);
        EXPECT_EQ(live[0]->X, 192);
        EXPECT_EQ(live[0]->Y, -20);
        // Vx = (796 - t/2) * 0.015: 1440 gives 1.14, 1600 gives -0.06 and 1728 gives -1.02.
        EXPECT_EQ(live[0]->Vx, c.vx);
    }
}

TEST_F(RoadA, SidePairs) {
    // At 1840 and 2400 the left enemy comes first in slot order; the two pairs differ in kinds,
    // patterns, edge X and Y.
    std::vector<Enemy*> live = CallAt(1840);
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0]->Kind, 4);
    EXPECT_EQ(live[0]->Pattern, 8);
    EXPECT_EQ(live[0]->X, -20);
    EXPECT_EQ(live[1]->Kind, 3);
    EXPECT_EQ(live[1]->Pattern, 9);
    EXPECT_EQ(live[1]->X, 404);
    for (const Enemy* e : live) {
        EXPECT_EQ(e->Hp, 100);
        EXPECT_EQ(e->Drops, 1);
        EXPECT_EQ(e->Y, 40);
        EXPECT_EQ(e->Vy, -1);
    }

    ResetWorld();
    live = CallAt(2400);
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0]->Kind, 3);
    EXPECT_EQ(live[0]->Pattern, 11);
    EXPECT_EQ(live[0]->X, -30);
    EXPECT_EQ(live[1]->Kind, 4);
    EXPECT_EQ(live[1]->Pattern, 12);
    EXPECT_EQ(live[1]->X, 414);
    for (const Enemy* e : live) {
        EXPECT_EQ(e->Hp, 100);
        EXPECT_EQ(e->Y, 30);
    }
}

TEST_F(RoadA, ScatteredDiversFollowACosineOfTheFrame) {
    for (int frame : {2254, 2273, 2691}) {
        ResetWorld();
        std::vector<Enemy*> live = CallAt(frame);
        ASSERT_EQ(live.size(), 1u) << frame;
        EXPECT_EQ(live[0]->Kind, 1);
        EXPECT_EQ(live[0]->Hp, 50);
        EXPECT_EQ(live[0]->Pattern, 10);
        // cos takes radians, so X stays within 32..352.
        EXPECT_EQ(live[0]->X, std::cos(3.0 * frame) * 160 + 192);
        EXPECT_EQ(live[0]->Y, -20);
    }
}

TEST_F(RoadA, LastFallerByRank) {
    const struct {
        int rank;
        double y, vy;
    } cases[] = {{0, -33, 3.5}, {1, -33, 4.0}, {2, -43, 4.5}, {3, -33, 5.05}};
    for (const auto& c : cases) {
        ResetWorld();
        Rank = c.rank;
        std::vector<Enemy*> live = CallAt(3000);
        ASSERT_EQ(live.size(), 1u);
        EXPECT_EQ(live[0]->Kind, 5);
        EXPECT_EQ(live[0]->Hp, 80);
        EXPECT_EQ(live[0]->Pattern, 13);
        EXPECT_EQ(live[0]->X, 192);
        // Only Rank 2 starts 10 pixels higher, at -43; the fall speed rises with Rank from 3.5 to
        // 5.05.
        EXPECT_EQ(live[0]->Y, c.y) << c.rank;
        EXPECT_EQ(live[0]->Vy, c.vy) << c.rank;
    }
}

TEST_F(RoadA, HandsOverToTheMidBossAt3300) {
    int b = SpawnBullet(0, 0, 255, 255, 255, 0, 255, 0, 0);
    // A cancel-proof bullet is still erased (State 3) at 3300, so the hand-over clears those too.
    Bullets[b].CancelProof = 1;
    CallAt(3299);
    EXPECT_EQ(StagePart, 0);
    EXPECT_EQ(Bullets[b].State, 1);
    StageFrame = 3300;
    // A nonzero phase makes the hand-over's reset to 0 visible.
    BossPhase = 4;
    Stage0RoadA();
    EXPECT_EQ(Bullets[b].State, 3);
    EXPECT_EQ(StagePart, 1);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
}

TEST_F(RoadA, AFullPoolLosesTheWaveAndNothingElse) {
    for (Enemy& e : Enemies) {
        e.State = 1;
        e.Kind = 7;
        e.X = 11;
    }
    // A full pool drops the whole row without overwriting any occupied slot.
    CallAt(500);
    for (const Enemy& e : Enemies) {
        EXPECT_EQ(e.Kind, 7);
        EXPECT_EQ(e.X, 11);
    }
    // One free slot: the first enemy of the row takes it, the rest are missing.
    Enemies[40].State = 0;
    // The row at 560 starts at X 334 with IntArg[0] 7, so slot 40 receives its first enemy and the
    // other four are lost.
    CallAt(560);
    EXPECT_EQ(Enemies[40].State, 1);
    EXPECT_EQ(Enemies[40].X, 334);
    EXPECT_EQ(Enemies[40].IntArg[0], 7);
}

}  // namespace
