// One animation step of each stage's background per played frame.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/enemies.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "presentation/background.h"
#include "presentation/background_fixture.h"

namespace {

// Short aliases, so each check reads like the formula it tests. Writing through them changes the
// real arrays.
double* const P = BackgroundParams;
int* const S = BackgroundState;

class BackgroundUpdate : public backtest::BackgroundTest {
protected:
    // Stage and StagePart are set together with the load, because the updates read them. Clearing
    // the draws after the load means LastCamera only sees draws made by updates.
    void LoadStage(int stage, int part = 0) {
        Stage = stage;
        StagePart = part;
        LoadStageBackground(stage);
        fakekit::ClearDraws();
    }
    // StageFrame is not advanced here, so the stage 3 tests step it by hand.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) UpdateStageBackground();
    }
    // The vanishing point of the last SetCameraCenter, in field coordinates.
    static bool LastCamera(double* x, double* y) {
        // The draw's first two arguments, minus (32, 16), give field coordinates. With no such
        // draw, it returns false and leaves x and y unset.
        auto calls = fakekit::DrawsOf("SetViewportTransform");
        if (calls.empty()) return false;
        *x = calls.back().args[0] - 32;
        *y = calls.back().args[1] - 16;
        return true;
    }
};

// Two pictures 424 pixels apart move down 2.5 a frame and jump back 848 at 648.
TEST_F(BackgroundUpdate, Stage0PicturesCycleAt648) {
    // P[1] goes 224 → 646.5 after 169 frames. The next step would reach 649, which is past 648, so
    // it lands on 649 - 848 = -199. P[0] is then 225, keeping the pair 424 apart.
    LoadStage(0);
    Frames(169);
    EXPECT_EQ(P[1], 224 + 169 * 2.5);  // 646.5
    Frames(1);
    EXPECT_EQ(P[1], 649 - 848);
    EXPECT_EQ(P[0], -200 + 170 * 2.5);
    EXPECT_EQ(P[0] - P[1], 424);
    Frames(169);
    // 225 + 169 × 2.5 = 647.5, still under 648, so the next frame wraps P[0] from 650.
    EXPECT_EQ(P[0], 647.5);
    Frames(1);
    EXPECT_EQ(P[0], 650 - 848);
}

// The road keeps still up to frame 450. At frame 451 it moves by (451 - 450) / 2500, so the speed
// grows with StageFrame.
TEST_F(BackgroundUpdate, Stage3RoadStandsStillThenAcceleratesAndStops) {
    LoadStage(3);
    for (StageFrame = 0; StageFrame <= 450; ++StageFrame) UpdateStageBackground();
    EXPECT_EQ(P[0], 0);
    StageFrame = 451;
    UpdateStageBackground();
    EXPECT_DOUBLE_EQ(P[0], -1 / 2500.0);
    for (StageFrame = 452; StageFrame <= 949; ++StageFrame) UpdateStageBackground();
    // Frames 450..949 move it by the sum of k / 2500 for k = 0..499 = 49.9.
    EXPECT_NEAR(P[0], -49.9, 1e-9);
    // Then 0.2 a frame: 7510 frames reach -1551.9, one more passes -1552 and it stops.
    for (int i = 0; i < 7510; ++i, ++StageFrame) UpdateStageBackground();
    EXPECT_NEAR(P[0], -1551.9, 1e-6);
    // This step, made without advancing StageFrame, carries P[0] past -1552. Every later frame
    // leaves it where it stopped.
    UpdateStageBackground();
    EXPECT_NEAR(P[0], -1552.1, 1e-6);
    for (int i = 0; i < 100; ++i, ++StageFrame) UpdateStageBackground();
    EXPECT_NEAR(P[0], -1552.1, 1e-6);
}

// Part 1 skips the slow start: frames 500 and 949 leave P[0] alone, and frame 950 already moves it
// by the full 0.2.
TEST_F(BackgroundUpdate, Stage3LaterPartsScrollOnlyFromFrame950) {
    LoadStage(3, 1);
    P[0] = -100;
    StageFrame = 500;
    UpdateStageBackground();
    EXPECT_EQ(P[0], -100);
    StageFrame = 949;
    UpdateStageBackground();
    EXPECT_EQ(P[0], -100);
    StageFrame = 950;
    UpdateStageBackground();
    EXPECT_DOUBLE_EQ(P[0], -100.2);
}

TEST_F(BackgroundUpdate, Stage3SpellPicturesSlideAndTheRoadWaits) {
    LoadStage(3);
    BossState.PhaseKind = 2;
    StageFrame = 2000;
    P[0] = -300;
    Frames(100);
    EXPECT_EQ(P[0], -300);
    EXPECT_NEAR(P[1], 100 * 0.0065, 1e-12);
    EXPECT_NEAR(P[2], std::sin(0.65) * 192, 1e-9);
}

// Stage 4 places the vanishing point exactly on the scene centre, fractions included.
TEST_F(BackgroundUpdate, Stage4MovesTheVanishingPointToTheSceneCentre) {
    LoadStage(4);
    SceneCentreX = 150.25;
    SceneCentreY = 260.5;
    UpdateStageBackground();
    double x = 0, y = 0;
    ASSERT_TRUE(LastCamera(&x, &y));
    EXPECT_EQ(x, 150.25);
    EXPECT_EQ(y, 260.5);
}

// P[1] chases P[0] and P[3] chases P[2], each by 1/40 of the gap per frame. P[2] chases the start
// value -151.52 and is updated before P[3] reads it. The camera takes (P[1], P[3]).
TEST_F(BackgroundUpdate, Stage5VanishingPointFollowsThePlayerSmoothedTwice) {
    Player.X = 100;
    Player.Y = 300;
    LoadStage(5);
    double p0 = 192 + 92 * 1.2, p3 = -150 - 76 * 0.02;
    UpdateStageBackground();
    // P[0] already sits on its target; each of the others moves 1/40 of the way.
    double p1 = p0 / 40;
    double p2 = (-150 - 76 * 0.02) / 40;
    p3 += (p2 - p3) / 40;
    EXPECT_NEAR(P[0], p0, 1e-9);
    EXPECT_NEAR(P[1], p1, 1e-9);
    EXPECT_NEAR(P[2], p2, 1e-9);
    EXPECT_NEAR(P[3], p3, 1e-9);
    double x = 0, y = 0;
    ASSERT_TRUE(LastCamera(&x, &y));
    EXPECT_NEAR(x, p1, 1e-4);
    EXPECT_NEAR(y, p3, 1e-4);
}

// In the first spell phase, SceneCentreX grows by 0.0065 and SceneCentreY becomes
// sin(SceneCentreX) × 192, with no camera draw. In phase 3 the centre stays put.
TEST_F(BackgroundUpdate, Stage5SpellMovesTheSceneCentreOnlyInTheFirstPhase) {
    LoadStage(5, 1);
    BossState.PhaseKind = 2;
    BossPhase = 1;
    SceneCentreX = 0.5;
    UpdateStageBackground();
    EXPECT_DOUBLE_EQ(SceneCentreX, 0.5065);
    EXPECT_DOUBLE_EQ(SceneCentreY, std::sin(0.5065) * 192);
    EXPECT_TRUE(fakekit::DrawsOf("SetViewportTransform").empty());
    BossPhase = 3;
    UpdateStageBackground();
    EXPECT_DOUBLE_EQ(SceneCentreX, 0.5065);
}

// S[2] = 100 keeps the colour timer from firing in these two frames, so RandomIndex moves only for
// the wrap. The first frame adds 1.2 to both pictures. The second frame finds P[0] past 768 and
// moves it back by 1536 without adding the 1.2. It also redraws S[0] from entry 21: -(int)(0.5 ×
// 301) = -150.
TEST_F(BackgroundUpdate, Stage6RoadPicturesWrapWithANewRandomX) {
    LoadStage(6);
    P[0] = 767.5;
    P[1] = 0;
    S[2] = 100;
    RandomIndex = 20;
    RandomTable[21] = 5000;  // -(int)(0.5 x 301) = -150
    UpdateStageBackground();
    EXPECT_DOUBLE_EQ(P[0], 768.7);
    EXPECT_DOUBLE_EQ(P[1], 1.2);
    EXPECT_EQ(RandomIndex, 20);
    UpdateStageBackground();
    EXPECT_DOUBLE_EQ(P[0], 768.7 - 1536);
    EXPECT_EQ(S[0], -150);
    EXPECT_EQ(RandomIndex, 21);
}

// S[2] counts frames to the next colour. P[0] starts at 0 and only reaches 72 in these 60 frames,
// so no wrap takes a draw. At the 60th frame, entry 31 repeats colour 2 and is rejected, and entry
// 32 gives 5. That is two draws, and the timer resets to 60.
TEST_F(BackgroundUpdate, ExtraRoadColourChangesEvery60FramesAndNeverRepeats) {
    LoadStage(6);
    P[0] = 0;
    P[1] = -768;
    S[2] = 60;
    S[3] = 2;
    RandomIndex = 30;
    RandomTable[31] = 4000;  // (int)(0.4 x 6) = 2: the same colour, drawn again
    RandomTable[32] = 9000;  // (int)(0.9 x 6) = 5
    Frames(59);
    EXPECT_EQ(S[3], 2);
    EXPECT_EQ(RandomIndex, 30);
    Frames(1);
    EXPECT_EQ(S[3], 5);
    EXPECT_EQ(S[2], 60);
    EXPECT_EQ(RandomIndex, 32);
}

// This test uses the table the fixture leaves in place. Each of the 40 changes must differ from
// the colour before it and stay between 0 and 5, and more than two colours must appear overall.
TEST_F(BackgroundUpdate, ExtraRoadColourOverALongRunWithTheGameTable) {
    LoadStage(6);
    P[0] = 0;
    P[1] = -768;
    S[2] = 60;
    int previous = S[3];
    std::set<int> seen;
    for (int change = 0; change < 40; ++change) {
        Frames(59);
        EXPECT_EQ(S[3], previous);
        Frames(1);
        EXPECT_NE(S[3], previous);
        EXPECT_TRUE(S[3] >= 0 && S[3] <= 5);
        previous = S[3];
        seen.insert(S[3]);
    }
    EXPECT_GT(seen.size(), 2u);
}

// With every draw giving 3, the current colour, the redraw still stops after one frame. The colour
// stays 3 and the timer resets to 60.
TEST_F(BackgroundUpdate, ExtraRoadColourRedrawEndsOnATableWithOneValue) {
    LoadStage(6);
    S[2] = 1;
    S[3] = 3;
    for (int& v : RandomTable) v = 5000;  // every draw gives 3
    UpdateStageBackground();
    EXPECT_EQ(S[3], 3);
    EXPECT_EQ(S[2], 60);
}

// Part 2 adds 0.0039 and 0.0055 to the scene centre each frame. The camera sits at angle
// SceneCentreY and radius w around the field centre, shifted by (-6, -8), which is 10 × (-0.6,
// -0.8), away from the player. No table draws are made.
TEST_F(BackgroundUpdate, ExtraLayeredPartDriftsAndMovesAwayFromThePlayer) {
    LoadStage(6, 2);
    Player.X = 192 + 30;
    Player.Y = 224 + 40;
    int index = RandomIndex;
    UpdateStageBackground();
    EXPECT_DOUBLE_EQ(SceneCentreX, 0.0039);
    EXPECT_DOUBLE_EQ(SceneCentreY, 0.0055);
    // Distance 50; the direction from the player to the centre is (-0.6, -0.8).
    double w = std::sin(0.0039) * 40 + 50;
    double x = 0, y = 0;
    ASSERT_TRUE(LastCamera(&x, &y));
    EXPECT_NEAR(x, std::cos(0.0055) * w - 6 + 192, 1e-4);
    EXPECT_NEAR(y, std::sin(0.0055) * w - 8 + 224, 1e-4);
    EXPECT_EQ(RandomIndex, index);
    // From BossPhase 4 of the road parts the layers take over as well.
    StagePart = 0;
    BossPhase = 4;
    UpdateStageBackground();
    EXPECT_DOUBLE_EQ(SceneCentreX, 0.0078);
}

// In part 3's spell, P[4] falls by 0.002 a frame (1.0 → 0.98 in 10 frames), and P[2] and P[3]
// follow the same radius-500 circle.
TEST_F(BackgroundUpdate, Stage6SpellPictureCircles) {
    LoadStage(6, 3);
    BossState.PhaseKind = 2;
    P[4] = 1.0;
    Frames(10);
    EXPECT_NEAR(P[4], 0.98, 1e-12);
    EXPECT_NEAR(P[2], std::cos(0.98) * 500 + 192 - 1075, 1e-9);
    EXPECT_NEAR(P[3], std::sin(0.98) * 500 + 224 - 1075, 1e-9);
}

// Opponent 0 wraps at frame 170, as in stage 0. Opponent 1 turns P[0] by 0.02 a frame from its
// start of 0.
TEST_F(BackgroundUpdate, OmniverseOpponentsMoveAsTheirStages) {
    // Opponent 0 as stage 0.
    LoadStage(7, 0);
    Frames(170);
    EXPECT_EQ(P[1], 649 - 848);
    // Opponent 1 turns the spell picture.
    LoadStage(7, 1);
    Frames(50);
    EXPECT_NEAR(P[0], 1.0, 1e-12);
    // Opponent 4 slides stage 3's spell pictures, whatever the phase.
    LoadStage(7, 4);
    P[1] = 0;
    BossState.PhaseKind = 1;
    Frames(10);
    // The slide runs even with PhaseKind 1, so opponent 4 does not wait for a spell.
    EXPECT_NEAR(P[1], 0.065, 1e-12);
    EXPECT_NEAR(P[2], std::sin(0.065) * 192, 1e-9);
    // Opponent 7 circles the last picture.
    LoadStage(7, 7);
    P[4] = 2.0;
    Frames(5);
    EXPECT_NEAR(P[4], 1.99, 1e-12);
    EXPECT_NEAR(P[2], std::cos(1.99) * 500 + 192 - 1075, 1e-9);
    // The others stand still.
    for (int opponent : {2, 3, 5, 6, 8, -1}) {
        LoadStage(7, opponent);
        for (double& p : BackgroundParams) p = 3;
        Frames(10);
        for (double p : BackgroundParams) EXPECT_EQ(p, 3);
    }
}

// Stage 2 and the stages outside the range change neither the parameters nor the state.
TEST_F(BackgroundUpdate, Stage2AndUnknownStagesDoNothing) {
    for (int stage : {2, 8, -1}) {
        LoadStage(stage);
        for (double& p : BackgroundParams) p = 3;
        for (int& s : BackgroundState) s = 3;
        Frames(10);
        for (double p : BackgroundParams) EXPECT_EQ(p, 3);
        for (int s : BackgroundState) EXPECT_EQ(s, 3);
    }
}

}  // namespace
