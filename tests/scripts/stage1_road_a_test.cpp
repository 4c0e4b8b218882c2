// Stage 1, road section A: which frame spawns what, the opening steps and the end.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/sound.h"
#include "presentation/background.h"
#include "presentation/stage_title.h"
#include "scripts/scripts.h"
#include "support/world.h"

namespace {

// Each test starts at Stage 1 from a reset world; StagePart is left at its reset value, so part 0
// is expected.
class Stage1RoadATest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        Stage = 1;
    }
    void TearDown() override { ResetWorld(); }

    // Runs one frame of road section A, then returns the live enemies (State 1) in slot order.
    static std::vector<Enemy*> CallAt(int t) {
        StageFrame = t;
        Stage1RoadA();
        std::vector<Enemy*> live;
        for (Enemy& e : Enemies)
            if (e.State == 1) live.push_back(&e);
        return live;
    }
};

TEST_F(Stage1RoadATest, SpawnCountsFrameByFrame) {
    // Each case runs in a fresh world, so the count is what that single frame spawns. The first
    // line spawns one enemy per frame from 180 to 189, the arc pairs spawn at 620, 650, 680 and
    // 710, and the large fairy at 780; frame 1300 spawns nothing.
    const struct {
        int frame, enemies;
    } cases[] = {
        {0, 0},   {1, 0},   {179, 0}, {180, 1}, {185, 1}, {189, 1}, {190, 0}, {319, 0}, {320, 1},
        {329, 1}, {330, 0}, {420, 1}, {425, 0}, {490, 1}, {500, 0}, {620, 2}, {650, 2}, {651, 0},
        {680, 2}, {710, 2}, {780, 1}, {781, 0}, {1299, 0}, {1300, 0},
    };
    for (const auto& c : cases) {
        ResetWorld();
        Stage = 1;
        EXPECT_EQ(CallAt(c.frame).size(), static_cast<size_t>(c.enemies)) << "frame " << c.frame;
    }
}

TEST_F(Stage1RoadATest, FrameOneOpensTheStage) {
    PatternArgInt[0] = 7;
    BackgroundState[0] = 3;
    CallAt(0);  // entered after StartGame: nothing happens at frame 0
    EXPECT_EQ(CurrentBgm, -1);
    EXPECT_EQ(PatternArgInt[0], 7);
    // Frame 1 starts music 3, shows the title card, resets the background state and clears the
    // counter in PatternArgInt[0], which was preset to 7.
    CallAt(1);
    EXPECT_EQ(CurrentBgm, 3);
    EXPECT_EQ(StageTitleCard.Shown, 1);
    EXPECT_EQ(BackgroundState[0], 0);
    EXPECT_EQ(PatternArgInt[0], 0);
}

TEST_F(Stage1RoadATest, TwoLinesAcrossTheTopCarryTheirIndexInSpawnOrder) {
    CallAt(1);
    for (int t = 180; t <= 189; ++t) CallAt(t);
    for (int t = 320; t <= 329; ++t) CallAt(t);
    std::vector<Enemy*> live;
    for (Enemy& e : Enemies)
        if (e.State == 1) live.push_back(&e);
    ASSERT_EQ(live.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        const Enemy& e = *live[i];
        bool first = i < 10;
        int t = first ? 180 + i : 320 + (i - 10);
        // On even frames the first line uses kind 2 and the second line kind 1; odd frames use
        // kind 0.
        EXPECT_EQ(e.Kind, t % 2 == 0 ? (first ? 2 : 1) : 0) << i;
        EXPECT_EQ(e.Hp, 40);
        EXPECT_EQ(e.HpMax, 40);
        EXPECT_EQ(e.Pattern, 24);
        EXPECT_EQ(e.Drops, 1);
        // The first line runs left to right and the second runs right to left over the same ten
        // columns, 38.4 apart: 19.2 + 38.4 × 9 = 364.8.
        EXPECT_DOUBLE_EQ(e.X, 19.2 + 38.4 * (first ? t - 180 : 329 - t)) << i;
        EXPECT_EQ(e.Y, -10);
        EXPECT_EQ(e.Vy, 3);
        EXPECT_EQ(e.IntArg[0], first ? 0 : 1);
        // IntArg[1] takes the running counter, so after both lines PatternArgInt[0] has reached
        // 20.
        EXPECT_EQ(e.IntArg[1], i);
    }
    EXPECT_DOUBLE_EQ(live[0]->X, 19.2);
    EXPECT_DOUBLE_EQ(live[9]->X, 364.8);
    EXPECT_DOUBLE_EQ(live[10]->X, 364.8);
    EXPECT_EQ(PatternArgInt[0], 20);
}

TEST_F(Stage1RoadATest, AMissingLineFairyLeavesAGapInTheIndices) {
    CallAt(1);
    // With the pool full, frames 180 and 181 still advance the counter to 2, so the fairy spawned
    // at 182 carries index 2.
    for (Enemy& e : Enemies) e.State = 1;  // a full pool
    CallAt(180);
    CallAt(181);
    EXPECT_EQ(PatternArgInt[0], 2);
    for (Enemy& e : Enemies) e.State = 0;
    std::vector<Enemy*> live = CallAt(182);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0]->IntArg[1], 2);
}

TEST_F(Stage1RoadATest, TheMiddleStreamTakesSwayPhasesStepping062) {
    PatternArgReal[0] = 5;
    CallAt(325);  // the second line's frames clear the phase
    EXPECT_EQ(PatternArgReal[0], 0);
    ResetWorld();
    for (int t = 420; t <= 490; ++t) CallAt(t);
    std::vector<Enemy*> live;
    for (Enemy& e : Enemies)
        if (e.State == 1) live.push_back(&e);
    // Frames 420 to 490 give eight spawns. Their phases run 0, −0.62 and so on down to 7 × −0.62 =
    // −4.34.
    ASSERT_EQ(live.size(), 8u);
    double phase = 0;
    for (const Enemy* e : live) {
        EXPECT_EQ(e->Kind, 0);
        EXPECT_EQ(e->Pattern, 25);
        EXPECT_EQ(e->Drops, 3);
        EXPECT_EQ(e->X, 192);
        EXPECT_EQ(e->Y, -20);
        EXPECT_DOUBLE_EQ(e->RealArg[0], phase);
        phase -= 0.62;
    }
    EXPECT_NEAR(live.back()->RealArg[0], -4.34, 1e-12);
    // A spawn that fails does not move the phase on.
    ResetWorld();
    for (Enemy& e : Enemies) e.State = 1;
    CallAt(430);
    EXPECT_EQ(PatternArgReal[0], 0);
}

TEST_F(Stage1RoadATest, ArcPairsStartOnTheirCirclesAboveTheField) {
    struct Arc {
        int pattern;
        double x, y, angle, turn, centre;
    };
    const Arc first[2] = {{26, -22, 100.85, 120, -1.25, 42}, {26, 406, 100.85, 60, 1.25, 342}};
    const Arc second[2] = {{27, 182.85, -74, -30, 1, 72}, {27, 201.15, -74, 210, -1, 312}};
    // Frames 620 and 650 use the first pair, with pattern 26 from the sides, and frames 680 and
    // 710 the second pair, with pattern 27 from above. The positions are checked within 0.005
    // because they are computed on circles, not set directly.
    for (int frame : {620, 650, 680, 710}) {
        ResetWorld();
        std::vector<Enemy*> live = CallAt(frame);
        ASSERT_EQ(live.size(), 2u);
        const Arc* pair = frame < 680 ? first : second;
        for (int i = 0; i < 2; ++i) {
            const Arc& c = pair[i];
            const Enemy& e = *live[i];
            SCOPED_TRACE(testing::Message() << frame << " " << i);
            EXPECT_EQ(e.Kind, 1);
            EXPECT_EQ(e.Hp, 40);
            EXPECT_EQ(e.Pattern, c.pattern);
            EXPECT_EQ(e.Drops, 2);
            EXPECT_NEAR(e.X, c.x, 0.005);
            EXPECT_NEAR(e.Y, c.y, 0.005);
            EXPECT_EQ(e.RealArg[0], c.angle);
            EXPECT_EQ(e.RealArg[1], c.turn);
            EXPECT_EQ(e.RealArg[2], c.centre);
        }
    }
}

TEST_F(Stage1RoadATest, TheLargeFairyAt780HasAHundredTimesItsHitPoints) {
    std::vector<Enemy*> live = CallAt(780);
    ASSERT_EQ(live.size(), 1u);
    const Enemy& e = *live[0];
    EXPECT_EQ(e.Kind, 5);
    EXPECT_EQ(e.Hp, 150000);
    EXPECT_EQ(e.HpMax, 150000);
    EXPECT_EQ(e.Pattern, 28);
    EXPECT_EQ(e.Drops, 1);
    EXPECT_EQ(e.X, 192);
    EXPECT_EQ(e.Y, -15);
    EXPECT_EQ(e.RealArg[0], 3.0);
    EXPECT_EQ(e.IntArg[0], 0);
}

TEST_F(Stage1RoadATest, ErasesAndHandsOverToTheMidBossAtFrame1300) {
    Bullets[5].State = 1;
    Bullets[5].CancelProof = 1;
    CallAt(1299);
    EXPECT_EQ(StagePart, 0);
    EXPECT_EQ(Bullets[5].State, 1);
    // Preset so the hand-over can be seen resetting the boss phase to 0.
    BossPhase = 4;
    CallAt(1300);
    // Frame 1300 changes the state of this bullet even though it is marked CancelProof.
    EXPECT_NE(Bullets[5].State, 1);
    EXPECT_EQ(StagePart, 1);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
    EXPECT_EQ(RandomIndex, 0) << "road section A draws nothing";
}

}  // namespace
