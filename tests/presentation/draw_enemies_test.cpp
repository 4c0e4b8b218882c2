// Enemies with their health bars, and the bosses' pose animation with its random draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/assets.h"
#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/random.h"
#include "platform/kit.h"
#include "presentation/draw_fixture.h"
#include "presentation/play_drawers.h"

namespace {

using drawtest::Draw;

class DrawEnemiesTest : public drawtest::DrawTest {
protected:
    Enemy& Put(int slot, int kind) {
        Enemy& e = Enemies[slot];
        e = Enemy{};
        e.State = 1;
        e.Kind = kind;
        e.Hp = e.HpMax = 10;
        e.X = 100;
        e.Y = 50;
        // Starting PosePrevX at X means a boss has not moved before its first draw.
        e.PosePrevX = e.X;
        return e;
    }

    // The boss's sheet cell shown by each of `draws` draws; -1 for a draw of anything else,
    // 100 + cell for a mirrored cell. dx moves the boss before each draw.
    std::vector<int> Cells(Enemy& e, int draws, double dx = 0) {
        // Boss kinds start at 10, so kind 15 reads sheet 5; only the sheet's 16 cells are matched.
        int boss = e.Kind - 10;
        std::vector<int> cells;
        for (int i = 0; i < draws; i++) {
            e.X += dx;
            fakekit::ClearDraws();
            DrawEnemies();
            auto pictures = drawtest::Pictures();
            int cell = -1;
            // Anything but exactly one picture, or a picture from outside the boss's sheet, counts
            // as -1.
            if (pictures.size() == 1)
                for (int c = 0; c < 16; c++)
                    if (pictures[0].image == BossSheetImages[boss][c])
                        cell = c + (pictures[0].turn ? 100 : 0);
            cells.push_back(cell);
        }
        return cells;
    }
};

// runs: {cell, count} pairs written out as the sequence of shown cells.
std::vector<int> Runs(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> out;
    // Appends r.second copies of r.first, so {{4, 2}, {5, 1}} becomes 4, 4, 5.
    for (const auto& r : runs) out.insert(out.end(), r.second, r.first);
    return out;
}

TEST_F(DrawEnemiesTest, AnEnemyIsDrawnWithAHealthBarInItsRowsColour) {
    Enemy& e = Put(0, 3);
    e.AnimFrame = 2;
    e.Facing = 1;
    e.X = 100.6;
    e.Y = 50.4;
    e.Hp = 5;
    DrawEnemies();
    auto pictures = drawtest::Pictures();
    ASSERT_EQ(pictures.size(), 1u);
    // The picture is EnemyImages[kind][AnimFrame], mirrored when Facing is 1.
    EXPECT_EQ(pictures[0].image, EnemyImages[3][2]);
    EXPECT_EQ(pictures[0].turn, 1);
    EXPECT_EQ(pictures[0].args[0], drawtest::ScreenX(100.6));
    auto lines = fakekit::DrawsOf("DrawLineShape");
    ASSERT_EQ(lines.size(), 2u);
    // Half health: 12 of 24 pixels, starting 12 left of the centre and 26 above it.
    EXPECT_EQ(lines[0].args, (std::vector<double>{120, 41, 132, 41, 1}));
    // A dark line one pixel lower is drawn first as a shadow, and the coloured bar lies over it at
    // y 66 - 26 = 40 for Y 50.4.
    EXPECT_EQ(lines[0].colour, ColorFromRgb(32, 32, 32));
    EXPECT_EQ(lines[1].args, (std::vector<double>{120, 40, 132, 40, 1}));
    EXPECT_EQ(lines[1].colour, ColorFromRgb(64, 255, 255));
}

TEST_F(DrawEnemiesTest, BarColoursFollowThePictureRowAndFamiliarsUseRowKindMinus100) {
    // Kinds 0 to 5 use their own row, and kinds from 100 use kind - 100. The bar colour follows
    // the row, and Facing 2 is not mirrored.
    const struct {
        int kind, row;
        KitColor colour;
    } cases[] = {{0, 0, ColorFromRgb(255, 64, 64)},   {1, 1, ColorFromRgb(64, 64, 255)},
                 {2, 2, ColorFromRgb(64, 255, 64)},   {5, 5, ColorFromRgb(255, 64, 255)},
                 {100, 0, ColorFromRgb(255, 64, 64)}, {104, 4, ColorFromRgb(255, 255, 64)}};
    for (const auto& c : cases) {
        Put(0, c.kind).Facing = 2;
        fakekit::ClearDraws();
        DrawEnemies();
        ASSERT_EQ(drawtest::Pictures().size(), 1u) << c.kind;
        EXPECT_EQ(drawtest::Pictures()[0].image, EnemyImages[c.row][0]) << c.kind;
        EXPECT_EQ(drawtest::Pictures()[0].turn, 0) << c.kind;
        EXPECT_EQ(fakekit::DrawsOf("DrawLineShape").at(1).colour, c.colour) << c.kind;
        // Full health: 24 pixels.
        EXPECT_EQ(fakekit::DrawsOf("DrawLineShape").at(1).args[2], 144) << c.kind;
    }
}

TEST_F(DrawEnemiesTest, AnEnemyWithoutAHitPointMaximumHasNoBar) {
    Enemy& e = Put(0, 1);
    e.HpMax = 0;
    e.Hp = 5;
    DrawEnemies();
    EXPECT_EQ(drawtest::Pictures().size(), 1u);
    EXPECT_TRUE(fakekit::DrawsOf("DrawLineShape").empty());
}

TEST_F(DrawEnemiesTest, KindsAndFramesWithoutAPictureDrawNothing) {
    // Kinds without a picture row, as in these cases, draw neither a picture nor a bar.
    for (int kind : {6, 9, 20, 99, 106, -1}) {
        Put(0, kind);
        fakekit::ClearDraws();
        DrawEnemies();
        EXPECT_TRUE(fakekit::Draws().empty()) << kind;
    }
    // A frame outside the row loses its picture but keeps its bar.
    for (int frame : {-1, 4}) {
        // Frames -1 and 4 fall outside the row, so only the two bar lines are drawn.
        Put(0, 2).AnimFrame = frame;
        fakekit::ClearDraws();
        DrawEnemies();
        EXPECT_TRUE(drawtest::Pictures().empty()) << frame;
        EXPECT_EQ(fakekit::DrawsOf("DrawLineShape").size(), 2u) << frame;
    }
}

TEST_F(DrawEnemiesTest, BossesAreDrawnAtTheirAlphaAndRememberTheirPosition) {
    Enemy& e = Put(3, 11);
    BossState.BossAlpha = 140;
    e.X = 120.5;
    DrawEnemies();
    auto pictures = drawtest::Pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].blendMode, 1);
    EXPECT_EQ(pictures[0].blendParam, 140);
    // Drawing a boss stores its X in PosePrevX, which the next draw compares against to tell
    // movement; bosses get no bar.
    EXPECT_EQ(e.PosePrevX, 120.5);
    EXPECT_EQ(fakekit::CurrentBlendMode(), 0);
    EXPECT_EQ(fakekit::CurrentBlendParam(), 255);
    EXPECT_TRUE(fakekit::DrawsOf("DrawLineShape").empty());
}

TEST_F(DrawEnemiesTest, BossKinds18And19DrawNothingButFollowTheirPosition) {
    for (int kind : {18, 19}) {
        Enemy& e = Put(0, kind);
        e.X = 77;
        e.PosePrevX = 0;
        fakekit::ClearDraws();
        DrawEnemies();
        EXPECT_TRUE(fakekit::Draws().empty());
        EXPECT_EQ(e.PosePrevX, 77);
    }
}

TEST_F(DrawEnemiesTest, ABossMovingSlowerThanTheDeadZoneStaysIdle) {
    Enemy& e = Put(0, 10);
    // Moving 0.05 a draw is too slow to leave idle: cell 0 shows for ten draws, then cell 1.
    EXPECT_EQ(Cells(e, 12, 0.05), Runs({{0, 10}, {1, 2}}));
    EXPECT_EQ(e.Pose, 0);
}

TEST_F(DrawEnemiesTest, ABossMovingRightPlaysItsRightCellsOnceAndHoldsTheLast) {
    Enemy& e = Put(0, 10);
    // At 0.2 a draw, the right cells 4 to 7 show for five draws each, then 7 holds.
    EXPECT_EQ(Cells(e, 20, 0.2), Runs({{4, 5}, {5, 5}, {6, 5}, {7, 5}}));
    EXPECT_EQ(e.Pose, 1);
    EXPECT_EQ(Cells(e, 3, 0.2), Runs({{7, 3}}));
    // Turning straight round keeps the frame.
    EXPECT_EQ(Cells(e, 2, -0.2), Runs({{11, 2}}));
    EXPECT_EQ(e.Pose, 2);
    // Stopping starts the idle cycle over.
    EXPECT_EQ(Cells(e, 1), Runs({{0, 1}}));
    EXPECT_EQ(e.Pose, 0);
    // A fresh move left starts at its first left cell, 8.
    EXPECT_EQ(Cells(e, 5, -1), Runs({{8, 5}}));
}

TEST_F(DrawEnemiesTest, TheIdleCycleUsuallyRepeatsCell1AndTakesOneRandomDrawPerCycle) {
    Enemy& e = Put(0, 10);
    RandomTable[1] = 5000;  // RandInt(5) = 3: cell 1 again
    RandomTable[2] = 1000;  // RandInt(5) = 0: cell 3
    // Idle runs cells 0, 1 and 2 for ten draws each and takes its random draw on the last draw of
    // cell 2.
    EXPECT_EQ(Cells(e, 29), Runs({{0, 10}, {1, 10}, {2, 9}}));
    EXPECT_EQ(RandomIndex, 0);
    EXPECT_EQ(Cells(e, 1), Runs({{2, 1}}));
    EXPECT_EQ(RandomIndex, 1);
    EXPECT_EQ(e.PoseFrame, -1);
    // RandInt 3 leads back through cell 1 to 0 and round again to 2; the next draw, RandInt 0,
    // then shows cell 3 before 0.
    EXPECT_EQ(Cells(e, 60), Runs({{1, 10}, {0, 10}, {1, 10}, {2, 10}, {3, 10}, {0, 10}}));
    EXPECT_EQ(RandomIndex, 2);
}

TEST_F(DrawEnemiesTest, Boss5IdlesThroughItsFourCellsWithoutRandomDraws) {
    Enemy& e = Put(0, 15);
    // Boss 5 idles eight draws per cell round 0 to 3, with no random draw.
    EXPECT_EQ(Cells(e, 40), Runs({{0, 8}, {1, 8}, {2, 8}, {3, 8}, {0, 8}}));
    EXPECT_EQ(RandomIndex, 0);
}

TEST_F(DrawEnemiesTest, Boss2IgnoresPoseAndMovement) {
    Enemy& e = Put(0, 12);
    e.Pose = 3;
    RandomTable[1] = 1000;
    // Boss 2 stays idle whatever its Pose and movement and resets Pose to 0; RandInt 0 from
    // RandomTable[1] sends cell 2 on to 3.
    EXPECT_EQ(Cells(e, 35, 1.0), Runs({{0, 10}, {1, 10}, {2, 10}, {3, 5}}));
    EXPECT_EQ(e.Pose, 0);
}

TEST_F(DrawEnemiesTest, EachBossCastsInItsOwnRhythm) {
    // Pose 3 plays the casting cells 12 to 15, and bosses differ in draws per cell and in how the
    // cast ends. Bosses 0 and 6 stay in Pose 3: boss 0 holds 15, and boss 6 swaps 14 and 15 every
    // three draws. Boss 1 loops, and the rest drop to idle cell 0 with Pose 0.
    const struct {
        int boss;
        std::vector<int> cells;
        int poseAfter;
    } cases[] = {
        {0, Runs({{12, 5}, {13, 5}, {14, 5}, {15, 30}}), 3},
        {1, Runs({{12, 8}, {13, 8}, {14, 8}, {15, 8}, {12, 8}, {13, 5}}), 3},
        {3, Runs({{12, 10}, {13, 10}, {14, 10}, {15, 10}, {0, 5}}), 0},
        {4, Runs({{12, 10}, {13, 10}, {14, 10}, {15, 10}, {0, 5}}), 0},
        {7, Runs({{12, 10}, {13, 10}, {14, 10}, {15, 10}, {0, 5}}), 0},
        {5, Runs({{12, 8}, {13, 8}, {14, 8}, {15, 16}, {0, 5}}), 0},
        {6, Runs({{12, 10}, {13, 10}, {14, 3}, {15, 3}, {14, 3}, {15, 3}, {14, 1}}), 3},
    };
    for (const auto& c : cases) {
        Enemy& e = Put(0, 10 + c.boss);
        e.Pose = 3;
        EXPECT_EQ(Cells(e, static_cast<int>(c.cells.size())), c.cells) << "boss " << c.boss;
        EXPECT_EQ(e.Pose, c.poseAfter) << "boss " << c.boss;
    }
}

TEST_F(DrawEnemiesTest, Boss5SwingsBetweenItsPlainAndMirroredCastingPoses) {
    Enemy& e = Put(0, 15);
    e.Pose = 4;
    // Pose 4 casts on the plain cells and ends in Pose 5, which casts the same cells mirrored and
    // then returns to Pose 4.
    EXPECT_EQ(Cells(e, 70), Runs({{12, 10}, {13, 10}, {14, 10}, {15, 40}}));
    EXPECT_EQ(e.Pose, 5);
    EXPECT_EQ(Cells(e, 70), Runs({{112, 10}, {113, 10}, {114, 10}, {115, 40}}));
    EXPECT_EQ(e.Pose, 4);
    EXPECT_EQ(Cells(e, 1), Runs({{12, 1}}));
}

TEST_F(DrawEnemiesTest, Boss4TakesTheSharedScaleInOnePhaseOfStage3sBossFight) {
    Enemy& e = Put(0, 14);
    Stage = 3;
    StagePart = 3;
    BossPhase = 6;
    PatternArgReal[0] = 0.6;
    DrawEnemies();
    // Only kind 14, in Stage 3, part 3, phase 6, scales by PatternArgReal[0].
    EXPECT_EQ(drawtest::Pictures().at(0).args[2], 0.6);
    e.Kind = 13;  // other bosses keep their size
    fakekit::ClearDraws();
    DrawEnemies();
    EXPECT_EQ(drawtest::Pictures().at(0).args[2], 1.0);
    e.Kind = 14;
    BossPhase = 7;
    fakekit::ClearDraws();
    DrawEnemies();
    EXPECT_EQ(drawtest::Pictures().at(0).args[2], 1.0);
}

TEST_F(DrawEnemiesTest, ACastingFrameOutsideTheSheetDrawsNothing) {
    Enemy& e = Put(0, 11);
    e.Pose = 3;
    e.PoseFrame = 4;
    // PoseFrame 4 while casting points past cell 15, so nothing is drawn.
    EXPECT_EQ(Cells(e, 1), (std::vector<int>{-1}));
}

}  // namespace
