/*
 * Checks the frame-by-frame motion of each weapon's bomb parts. A test starts a run, presses the
 * bomb in the first frame and steps frames. It then compares BombParts positions, RealArg slots,
 * Timer, Counter and the random draw index against values worked out by hand. BombFrames counts
 * down from the bomb's duration, so "the last N frames" means BombFrames at or below N. Random
 * draws are counted through RandomIndex. Some tests write RandomTable at RandomIndex + 1 to fix
 * the value of the next draw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/random.h"
#include "player_play.h"

namespace {

using namespace playtest;

class BombSteps : public testing::Test {
protected:
    // A run of the code whose bomb was pressed in frame 1.
    void StartBombOf(int code) {
        StartRun(code / 10, code % 10);
        // A fixed player position lets expected coordinates be written as plain numbers.
        Player.X = 200;
        Player.Y = 300;
        Frame({Bomb});
    }
    // Counts the parts whose State is nonzero.
    static int LiveParts() {
        int n = 0;
        for (const BombPart& p : BombParts) n += p.State != 0;
        return n;
    }
};

TEST_F(BombSteps, SpinningSquareGrowsToJustUnderAHundredTwentyFive) {
    StartBombOf(0);
    EXPECT_DOUBLE_EQ(BombParts[0].X, 200.0);
    while (Player.BombFrames > 41) Frame({});  // growth runs through BombFrames 41
    // RealArg[0] is the scale, and times 50 it gives the half side.
    double halfSide = BombParts[0].RealArg[0] * 50;
    // 0.1 x (1 - 0.96^280) / 0.04 x 50
    EXPECT_NEAR(halfSide, 125 * (1 - std::pow(0.96, 280)), 1e-9);
    // The series 0.1 x (1 - 0.96^n) / 0.04 tends to 2.5, so the half side stays below 125 for any
    // n.
    EXPECT_LT(halfSide, 125.0);
    Frame({});  // the last 40 frames fade and stop turning
    EXPECT_DOUBLE_EQ(BombParts[0].RealArg[0] * 50, halfSide);
    // In the first fading frame RealArg[4] drops by 6.2 from 255 and RealArg[3] becomes 14 x
    // 0.707. RealArg[5] is expected to be the sine of RealArg[2] scaled by RealArg[3].
    EXPECT_NEAR(BombParts[0].RealArg[4], 255 - 6.2, 1e-9);
    EXPECT_NEAR(BombParts[0].RealArg[3], 14 * 0.707, 1e-9);
    EXPECT_DOUBLE_EQ(BombParts[0].RealArg[5],
                     std::sin(BombParts[0].RealArg[2]) * BombParts[0].RealArg[3]);
}

TEST_F(BombSteps, OrbRingChasesTheFirstEnemyAndBreathes) {
    StartRun(0, 1);
    Player.X = 200;
    Player.Y = 300;
    // Slot 6 is the only live enemy. It sits straight above the player and has enough Hp to
    // outlast the bomb.
    Enemies[6] = Enemy{};
    Enemies[6].State = 1;
    Enemies[6].Hp = 100000;
    Enemies[6].X = 200;
    Enemies[6].Y = 100;
    Frame({Bomb});
    const double* a = BombParts[0].RealArg;
    // The ring centre starts 10 toward the enemy, moving from (200, 300) to (200, 290). Every orb
    // starts on the centre because the radius is sin(0) x 128.
    EXPECT_DOUBLE_EQ(a[7], 200.0);
    EXPECT_DOUBLE_EQ(a[8], 290.0);  // 10 toward the enemy straight above
    for (int k = 0; k < 8; ++k) EXPECT_DOUBLE_EQ(BombParts[k].Y, 290.0);  // sin(0) x 128
    // RealArg[0] starts as a quarter turn of pi / 4 plus 0.18.
    EXPECT_DOUBLE_EQ(a[0], 0.78539816339745 + 0.18);
    EXPECT_DOUBLE_EQ(a[3], 0.05);
    Frame({});
    // One frame on, the radius is sin(0.05) x 128 and the centre has moved to y 280. Orb 2 sits at
    // two eighths of a turn plus the ring angle less 0.18.
    double d = std::sin(0.05) * 128;
    double angle = 2 * Pi / 4 + a[0] - 0.18;
    EXPECT_DOUBLE_EQ(BombParts[2].X, 200 + std::cos(angle) * d);
    EXPECT_DOUBLE_EQ(BombParts[2].Y, 280 + std::sin(angle) * d);
    // The angular speed starts to grow ten frames in; the orbs shrink in the last 19.
    for (int i = 0; i < 8; ++i) Frame({});
    EXPECT_DOUBLE_EQ(a[5], 0.18);
    Frame({});
    EXPECT_DOUBLE_EQ(a[5], 0.18 + 0.0001);
    while (Player.BombFrames > 20) Frame({});
    // At BombFrames 20 the orb size is still 1. It first drops, to 0.95, on the frame after.
    EXPECT_DOUBLE_EQ(a[6], 1.0);
    Frame({});
    EXPECT_DOUBLE_EQ(a[6], 0.95);
}

TEST_F(BombSteps, RisingDiscSwellsForTwentyOneFramesAndShrinksAtTheEnd) {
    StartBombOf(2);
    // After 21 frames counting the press, RealArg[1] has grown 0.05 per frame to 1.05, the disc
    // has risen 2 per frame and RealArg[0] has turned -0.07 per frame. The 22nd frame adds nothing
    // more to RealArg[1].
    for (int i = 1; i < 21; ++i) Frame({});
    EXPECT_NEAR(BombParts[0].RealArg[1], 21 * 0.05, 1e-12);
    EXPECT_DOUBLE_EQ(BombParts[0].Y, 300 - 21 * 2.0);
    EXPECT_NEAR(BombParts[0].RealArg[0], -21 * 0.07, 1e-12);
    Frame({});
    EXPECT_NEAR(BombParts[0].RealArg[1], 1.05, 1e-12);
    while (Player.BombFrames > 1) Frame({});
    // By BombFrames 1 the disc has shrunk 19 steps of 0.05.
    EXPECT_NEAR(BombParts[0].RealArg[1], 1.05 - 19 * 0.05, 1e-12);
}

TEST_F(BombSteps, TwinOrbsCircleThePlayer) {
    // Orb 0 starts 128 right of the player and orb 1 starts 128 left. After one frame orb 0 is at
    // angle -0.1 and orb 1 is at the opposite point through the player. RealArg[2] rises 12.75 per
    // frame, reaches 255 after 20 frames (12.75 x 20) and then holds.
    StartBombOf(10);
    EXPECT_DOUBLE_EQ(BombParts[0].X, 200 + 128.0);
    EXPECT_DOUBLE_EQ(BombParts[1].X, 200 - 128.0);
    EXPECT_DOUBLE_EQ(BombParts[0].RealArg[2], 12.75);
    EXPECT_DOUBLE_EQ(BombParts[0].RealArg[0], 0.00714);
    EXPECT_DOUBLE_EQ(BombParts[1].RealArg[0], 2.0 - 0.00714);
    Frame({});
    EXPECT_DOUBLE_EQ(BombParts[0].X, 200 + std::cos(-0.1) * 128);
    EXPECT_DOUBLE_EQ(BombParts[1].Y, 300 - std::sin(-0.1) * 128);
    for (int i = 2; i < 20; ++i) Frame({});
    EXPECT_DOUBLE_EQ(BombParts[0].RealArg[2], 255.0);
    Frame({});
    EXPECT_DOUBLE_EQ(BombParts[0].RealArg[2], 255.0);
}

TEST_F(BombSteps, RisingWavesOnePerFrameFromThePlayer) {
    StartBombOf(11);
    EXPECT_EQ(LiveParts(), 1);
    EXPECT_DOUBLE_EQ(BombParts[0].X, 200.0);
    EXPECT_DOUBLE_EQ(BombParts[0].RealArg[0], 0.6);
    Frame({});
    // Each wave climbs 32 per frame. RealArg[0] goes from 0.6 at birth to 1.0 after one frame.
    EXPECT_DOUBLE_EQ(BombParts[0].Y, 300 - 32.0);
    EXPECT_DOUBLE_EQ(BombParts[0].RealArg[0], 1.0);
    EXPECT_DOUBLE_EQ(BombParts[0].RealArg[1], 0.24);
    EXPECT_EQ(LiveParts(), 2);
    // A wave leaves below y -256: from 300, after 18 moves.
    for (int i = 0; i < 16; ++i) Frame({});
    EXPECT_EQ(BombParts[0].State, 1);  // 17 moves: -244
    EXPECT_DOUBLE_EQ(BombParts[0].Y, -244.0);
    Frame({});
    // The first wave is gone, and its slot takes this frame's new wave.
    EXPECT_DOUBLE_EQ(BombParts[0].Y, 300.0);
    EXPECT_DOUBLE_EQ(BombParts[0].RealArg[0], 0.6);
    // Seventeen older waves plus the new one in slot 0.
    EXPECT_EQ(LiveParts(), 18);
    while (Player.BombFrames > 20) Frame({});
    // From BombFrames 19 on no wave spawns, so a wave leaving drops the live count by one.
    int live = LiveParts();
    Frame({});  // BombFrames 19: no new wave
    EXPECT_EQ(LiveParts(), live - 1);
}

TEST_F(BombSteps, LightGridFollowsThePlayersCell) {
    StartBombOf(12);
    EXPECT_EQ(BombParts[0].Timer, 3);    // (200 + 32) / 64
    EXPECT_EQ(BombParts[0].Counter, 4);  // 300 / 64
    // Moving the player shows the cell is recomputed on each update: (8 + 32) / 64 truncates to 0,
    // and 480 / 64 gives 7.
    Player.X = 8;
    Player.Y = 480;
    Hold({});
    UpdateBomb();
    EXPECT_EQ(BombParts[0].Timer, 0);
    EXPECT_EQ(BombParts[0].Counter, 7);
}

TEST_F(BombSteps, LeavesFlyInFromTheRightEdge) {
    StartRun(2, 0);
    Player.X = 200;
    Player.Y = 300;
    RandomTable[RandomIndex + 1] = 5000;  // the first leaf's draw: 0.5 x 129 = 64.5
    Frame({Bomb});
    const BombPart& p = BombParts[0];
    ASSERT_EQ(p.State, 1);
    // The heading swings about pi by 0.2 x sin(360 x 0.1), where 360 is this bomb's starting
    // BombFrames. The leaf starts at x 416 and y 300 plus the draw minus 64, then moves 16 per
    // frame along the heading. RealArg[3] is 255 less three times the draw fraction.
    double heading = std::sin(360 * 0.1) * 0.2 + Pi;
    EXPECT_DOUBLE_EQ(p.X, 416.0);
    EXPECT_DOUBLE_EQ(p.Y, 300 + 64.5 - 64);
    EXPECT_DOUBLE_EQ(p.RealArg[0], heading);
    EXPECT_DOUBLE_EQ(p.RealArg[1], std::cos(heading) * 16);
    EXPECT_DOUBLE_EQ(p.RealArg[2], std::sin(heading) * 16);
    EXPECT_DOUBLE_EQ(p.RealArg[3], 255 - 0.5 * 3);
    Frame({});
    EXPECT_DOUBLE_EQ(BombParts[0].X, 416 + std::cos(heading) * 16);
    // One draw per new leaf; none in the last 39 frames.
    while (Player.BombFrames > 40) Frame({});
    // Once BombFrames is 40, the next frame must make no draw.
    int draws = RandomIndex;
    Frame({});
    EXPECT_EQ(RandomIndex, draws);
}

TEST_F(BombSteps, BubblesRiseInThreeOfEveryFourFrames) {
    StartRun(2, 1);
    // Records the BombFrames of each frame that made exactly one draw, since each such draw is a
    // new bubble.
    std::vector<int> spawnFrames;
    Frame({Bomb});
    int live = LiveParts();
    // The press frame is checked through the live count instead, because its draws are not
    // measured.
    if (live == 1) spawnFrames.push_back(Player.BombFrames);
    while (Player.BombFrames > 1) {
        int before = RandomIndex;
        Frame({});
        if (RandomIndex - before == 1) spawnFrames.push_back(Player.BombFrames);
    }
    for (int f : spawnFrames) {
        // No spawn falls on a multiple of 4, and none falls below BombFrames 20.
        EXPECT_NE(f % 4, 0) << f;
        EXPECT_GT(f, 19) << f;
    }
    // 340 down to 20 is 321 frames, of which 81 are multiples of 4.
    EXPECT_EQ(spawnFrames.size(), 321u - 81u);
}

TEST_F(BombSteps, BubbleSpeedGrowsAsTheBombGoesOn) {
    StartRun(2, 1);
    Player.X = 200;
    RandomTable[RandomIndex + 1] = 2500;  // 0.25 x 401
    Frame({Bomb});  // BombFrames 340 is a multiple of 4: no bubble
    EXPECT_EQ(LiveParts(), 0);
    RandomTable[RandomIndex + 1] = 2500;
    Frame({});  // 339
    const BombPart& p = BombParts[0];
    // The bubble appears at y 538. Its speed is (BombFrames - 340) x 0.07 - 17, so one frame in it
    // is -17.07, and it grows in size the further the bomb has run.
    EXPECT_DOUBLE_EQ(p.X, 0.25 * 401 - 8);
    EXPECT_DOUBLE_EQ(p.Y, 538.0);
    EXPECT_DOUBLE_EQ(p.RealArg[0], (339 - 340) * 0.07 - 17);
    EXPECT_DOUBLE_EQ(p.RealArg[1], 90.0);
}

TEST_F(BombSteps, BurstDamageFallsAndTheShakeComesAtFrameOneHundredAndOne) {
    StartBombOf(22);
    std::vector<int> damage;  // by frame of the bomb
    // Index frame - 1 holds each bomb frame's damage value, with frame 1 being the press.
    damage.push_back(BombParts[0].Timer);
    for (int frame = 2; frame <= 340; ++frame) {
        Frame({});
        damage.push_back(BombParts[0].Timer);
        if (frame == 100) {
            EXPECT_EQ(Shake.Active, 0);
        }
        if (frame == 101) {
            EXPECT_EQ(Shake.Active, 1);
            EXPECT_EQ(Shake.Amplitude, 4);
            EXPECT_EQ(Shake.FramesLeft, 240);
        }
    }
    for (int frame = 1; frame <= 340; ++frame) {
        // Damage in Timer is 32 through bomb frame 120, 20 through 320, then 16.
        int expected = frame <= 120 ? 32 : frame <= 320 ? 20 : 16;
        EXPECT_EQ(damage[frame - 1], expected) << frame;
    }
}

TEST_F(BombSteps, BurstSwellsThenFlaresThenCollapses) {
    StartBombOf(22);
    // Replays the burst's scale. For frames 1 to 100 it adds a growth that itself rises 0.00015
    // per frame. For frames 101 to 120 it multiplies by 1.147. It then holds until BombFrames 21,
    // and on the next frame it shrinks by 0.85.
    double growth = 0, scale = 0;
    scale += growth;
    growth += 0.00015;
    EXPECT_DOUBLE_EQ(BombParts[0].RealArg[0], scale);
    for (int frame = 2; frame <= 100; ++frame) {
        Frame({});
        scale += growth;
        growth += 0.00015;
    }
    EXPECT_DOUBLE_EQ(BombParts[0].RealArg[0], scale);
    for (int frame = 101; frame <= 120; ++frame) {
        Frame({});
        scale *= 1.147;
    }
    EXPECT_DOUBLE_EQ(BombParts[0].RealArg[0], scale);
    while (Player.BombFrames > 21) Frame({});
    EXPECT_DOUBLE_EQ(BombParts[0].RealArg[0], scale);
    Frame({});
    EXPECT_DOUBLE_EQ(BombParts[0].RealArg[0], scale * 0.85);
}

}  // namespace
