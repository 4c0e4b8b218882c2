// The bullet layers and blend passes, and the kinds drawn as shapes or from the animated
// sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/assets.h"
#include "core/bullets.h"
#include "core/game_state.h"
#include "core/random.h"
#include "platform/kit.h"
#include "presentation/draw_fixture.h"
#include "presentation/play_drawers.h"

namespace {

using drawtest::Draw;

class DrawBulletsTest : public drawtest::DrawTest {
protected:
    // A live kind-5 bullet (one picture) in the slot.
    Bullet& Put(int slot, int blendMode, int blendParam, int state = 1, int kind = 5) {
        Bullet& b = Bullets[slot];
        b = Bullet{};
        b.State = state;
        b.Kind = kind;
        b.BlendMode = blendMode;
        b.BlendParam = blendParam;
        b.X = slot;  // tells the draws apart
        return b;
    }

    // Slots of the drawn bullets in drawing order (one picture each).
    std::vector<int> Order() {
        std::vector<int> slots;
        // Each picture's x is the bullet's X plus 32, and Put sets X to the slot, so subtracting
        // 32 and rounding gives the slot back. This holds only while each bullet draws one
        // picture.
        for (const Draw& d : drawtest::Pictures())
            slots.push_back(static_cast<int>(std::lround(d.args[0] - 32)));
        return slots;
    }
};

TEST_F(DrawBulletsTest, WithinABlockNormalBulletsLieUnderFullAdditiveOnesAndBothUnderTheRest) {
    Put(10, 2, 255);
    Put(900, 0, 255);
    Put(5, 1, 100);
    Put(7, 2, 128);
    Put(600, 0, 17);  // a normal bullet, whatever its parameter
    Put(3, 2, 255, 2);  // appearing
    Put(4, 0, 255, 3);  // vanishing
    DrawBullets();
    // Normal live bullets come first in slot order, then live full-additive ones (mode 2 at 255),
    // then everything else in slot order. Slot 3 is mode 2 at 255 but is appearing, so it waits
    // for the last pass.
    EXPECT_EQ(Order(), (std::vector<int>{600, 900, 10, 3, 4, 5, 7}));
    auto draws = drawtest::Pictures();
    EXPECT_EQ(draws[0].blendMode, 0);
    EXPECT_EQ(draws[2].blendMode, 2);
    EXPECT_EQ(draws[2].blendParam, 255);
    EXPECT_EQ(draws[5].blendMode, 1);
    EXPECT_EQ(draws[5].blendParam, 100);
    EXPECT_EQ(draws[6].blendMode, 2);
    EXPECT_EQ(draws[6].blendParam, 128);
    EXPECT_EQ(fakekit::CurrentBlendMode(), 0);
    EXPECT_EQ(fakekit::CurrentBlendParam(), 255);
}

TEST_F(DrawBulletsTest, TheThreeBlocksAreThreeLayersLaterOnTop) {
    Put(2500, 0, 255);
    Put(1500, 0, 255);
    Put(999, 1, 50);
    Put(1000, 2, 255);
    Put(2999, 0, 255);
    DrawBullets();
    // 999 is alone in the first block. 1000 and 1500 share the next, where the normal 1500 still
    // goes under the full-additive 1000. 2500 and 2999 are drawn last.
    EXPECT_EQ(Order(), (std::vector<int>{999, 1500, 1000, 2500, 2999}));
}

TEST_F(DrawBulletsTest, AppearingAndVanishingBulletsTakeTheirTurnInThePassOfTheRest) {
    // Kind 0 grows from three times its size while appearing and shrinks while vanishing.
    Put(20, 1, 200, 2, 0).AnimFrame = 5;
    Put(30, 1, 200, 3, 0).AnimFrame = 5;
    Put(25, 2, 64, 1, 5);
    DrawBullets();
    auto draws = drawtest::Pictures();
    // The rest pass runs in slot order, so draws 0 and 1 are slot 20, draw 2 is slot 25 (x 57),
    // and draws 3 and 4 are slot 30.
    ASSERT_EQ(draws.size(), 5u);  // two pictures each for kind 0, one for kind 5
    // Appearing scale is 3 less 0.2 a frame, 2.0 at frame 5; vanishing scale is 1 less 0.1 a
    // frame, 0.5 at frame 5.
    EXPECT_DOUBLE_EQ(draws[0].args[2], 3.0 - 5 * 0.2);
    EXPECT_EQ(draws[0].blendParam, 100);  // faded in by 5 / 10
    EXPECT_EQ(draws[2].args[0], 25 + 32);
    EXPECT_DOUBLE_EQ(draws[3].args[2], 1.0 - 5 * 0.1);
    // A shrinking vanish keeps the pair in force, here the one the kind-5 bullet set.
    EXPECT_EQ(draws[3].blendMode, 2);
    EXPECT_EQ(draws[3].blendParam, 64);
}

TEST_F(DrawBulletsTest, AKind37BulletIsDrawnHalfStrengthOnceThenInTheFullAdditivePass) {
    Put(50, 2, 128, 1, 37);
    Put(40, 1, 90, 1, 5);
    DrawBullets();
    // The first call draws kind 37 in the rest pass at its own 128, after the mode-1 bullet. The
    // second call finds it in the full-additive pass at 255, ahead of slot 40.
    EXPECT_EQ(Order(), (std::vector<int>{40, 50}));
    EXPECT_EQ(drawtest::Pictures()[1].blendParam, 128);
    fakekit::ClearDraws();
    DrawBullets();
    EXPECT_EQ(Order(), (std::vector<int>{50, 40}));
    EXPECT_EQ(drawtest::Pictures()[0].blendParam, 255);
}

TEST_F(DrawBulletsTest, SheetBulletsShowAFrameForFiveToTenDrawsWithARandomDraw) {
    // For kind 22, IntArg[0] is the strip, IntArg[9] the frame and IntArg[8] a counter. The
    // picture is cell 4 x strip + frame of sheet 8, so strip 1 frame 2 is cell 6.
    Bullet& b = Put(0, 0, 255, 1, 22);
    b.IntArg[0] = 1;  // the middle strip
    b.IntArg[9] = 2;
    b.IntArg[8] = 8;
    RandomTable[1] = 5000;  // RandInt(5) = (int)(0.5 x 6) = 3
    DrawBulletLive(0);
    EXPECT_EQ(drawtest::Pictures().back().image, BossSheetImages[8][6]);
    EXPECT_EQ(b.IntArg[8], 9);
    EXPECT_EQ(RandomIndex, 0);
    DrawBulletLive(0);
    EXPECT_EQ(drawtest::Pictures().back().image, BossSheetImages[8][6]);
    EXPECT_EQ(b.IntArg[9], 3);
    // When the counter reaches 10 it moves the frame on and restarts from RandInt(5). A frame
    // shows for 10 less that start: 2 draws from 8, 7 from 3, and five to ten draws for starts 0
    // to 5.
    EXPECT_EQ(b.IntArg[8], 3);
    EXPECT_EQ(RandomIndex, 1);
    // Seven draws of frame 3, then the strip starts over.
    RandomTable[2] = 0;
    for (int i = 0; i < 7; i++) {
        DrawBulletLive(0);
        EXPECT_EQ(drawtest::Pictures().back().image, BossSheetImages[8][7]) << i;
    }
    // After frame 3 the strip wraps to frame 0, and RandomTable[2] = 0 made the new counter 0, so
    // strip 1 next shows cell 4.
    EXPECT_EQ(b.IntArg[9], 0);
    EXPECT_EQ(b.IntArg[8], 0);
    EXPECT_EQ(RandomIndex, 2);
    DrawBulletLive(0);
    EXPECT_EQ(drawtest::Pictures().back().image, BossSheetImages[8][4]);
}

TEST_F(DrawBulletsTest, SheetBulletsFadeInAndOutOverNinetyFramesAndScaleInOnePhase) {
    Stage = 3;
    StagePart = 3;
    BossPhase = 6;
    PatternArgReal[0] = 1.8;
    Bullet& b = Put(0, 2, 255, 1, 22);
    DrawBulletLive(0);
    b.State = 2;
    b.AnimFrame = 45;
    DrawBulletAppear(0);
    b.State = 3;
    b.AnimFrame = 30;
    DrawBulletVanish(0);
    auto draws = drawtest::Pictures();
    ASSERT_EQ(draws.size(), 3u);
    // Only the live draw takes PatternArgReal[0] as its scale in this stage, part and phase;
    // appearing and vanishing keep 1.0.
    EXPECT_EQ(draws[0].args[2], 1.8);
    EXPECT_EQ(draws[0].blendMode, 0);  // the live pair is the pass's
    EXPECT_EQ(draws[1].args[2], 1.0);
    EXPECT_EQ(draws[1].blendMode, 1);
    // Appearing fades in over 90 frames, so 45 gives 127; vanishing at 30 keeps two thirds, 170.
    EXPECT_EQ(draws[1].blendParam, static_cast<int>(45 / 90.0 * 255));
    EXPECT_EQ(draws[2].args[2], 1.0);
    EXPECT_EQ(draws[2].blendParam, static_cast<int>((1 - 30 / 90.0) * 255));
    BossPhase = 5;
    fakekit::ClearDraws();
    b.State = 1;
    DrawBulletLive(0);
    EXPECT_EQ(drawtest::Pictures()[0].args[2], 1.0);
}

TEST_F(DrawBulletsTest, SheetCellsOutsideTheSheetDrawNothingButStillAnimate) {
    Bullet& b = Put(0, 0, 255, 1, 22);
    for (int strip : {-1, 3}) {
        b.IntArg[0] = strip;
        b.IntArg[9] = 0;
        b.IntArg[8] = 9;
        DrawBulletLive(0);
        // Strips -1 and 3 draw nothing, yet the counter at 9 still reaches 10 and moves the frame
        // from 0 to 1.
        EXPECT_EQ(b.IntArg[9], 1);
    }
    b.IntArg[0] = 0;
    b.IntArg[9] = 4;
    b.IntArg[8] = 0;
    DrawBulletLive(0);
    // Draws are never cleared in this test, so the empty record covers both bad strips and frame 4
    // of strip 0.
    EXPECT_TRUE(drawtest::Pictures().empty());
}

TEST_F(DrawBulletsTest, Kind25IsAColouredStarWithAWhiteStarInside) {
    Bullet& b = Put(0, 1, 200, 1, 25);
    b.X = 100.7;
    b.Y = 50.2;
    b.RealArg[0] = 0.3;
    b.Red = 200;
    b.Green = 100;
    b.Blue = 50;
    DrawBulletLive(0);
    auto triangles = fakekit::DrawsOf("DrawTriangleShape");
    ASSERT_EQ(triangles.size(), 4u);
    // cx and cy are X + 32 and Y + 16 before truncation; each corner is truncated only after its
    // offset is added.
    const double cx = 132.7, cy = 66.2;
    const double pi = 3.1415926535898;
    const struct {
        double r, t;
        KitColor colour;
    } expected[] = {{16, 0.3, ColorFromRgb(200, 100, 50)},
                    {16, 0.3 + pi, ColorFromRgb(200, 100, 50)},
                    {13, 0.3 + pi, ColorFromRgb(255, 255, 255)},
                    {13, 0.3 + 2 * pi, ColorFromRgb(255, 255, 255)}};
    // Each star is two triangles with corners 120 degrees apart. The outer pair is at radius 16 in
    // the bullet colour and the white pair at 13, each pair half a turn apart.
    for (int i = 0; i < 4; i++) {
        const auto& e = expected[i];
        std::vector<double> corners;
        for (double off : {0.0, 2.0943951023932, 4.1887902047864}) {
            corners.push_back(static_cast<int>(cx + e.r * std::cos(e.t + off)));
            corners.push_back(static_cast<int>(cy + e.r * std::sin(e.t + off)));
        }
        EXPECT_EQ(triangles[i].args, corners) << i;
        EXPECT_EQ(triangles[i].colour, e.colour) << i;
        EXPECT_EQ(triangles[i].fill, 1);
    }
    // Vanishing, it fades instead of shrinking.
    b.State = 3;
    b.AnimFrame = 5;
    fakekit::ClearDraws();
    DrawBulletVanish(0);
    auto faded = fakekit::DrawsOf("DrawTriangleShape");
    // The vanishing star keeps its four triangles and fades by blend: mode 1 at 100 for frame 5.
    ASSERT_EQ(faded.size(), 4u);
    EXPECT_EQ(faded[0].blendMode, 1);
    EXPECT_EQ(faded[0].blendParam, 100);
}

TEST_F(DrawBulletsTest, Kind29IsARingThatSwellsAndShrinks) {
    Bullet& b = Put(0, 2, 255, 1, 29);
    b.X = 50.9;
    b.Y = 60.9;
    b.RealArg[0] = 40;
    // The centre (82, 76) is the truncated position plus the offsets. The smallest of the 15
    // unfilled, one-apart radii goes -7, 13, 33, 13 at ages 0, 15, 30, 45.
    const struct {
        int age, smallest;
    } cases[] = {{15, 13}, {30, 33}, {45, 13}, {0, -7}};
    for (const auto& c : cases) {
        b.Age = c.age;
        fakekit::ClearDraws();
        DrawBulletLive(0);
        auto circles = fakekit::DrawsOf("DrawCircleShape");
        ASSERT_EQ(circles.size(), 15u) << c.age;
        for (int i = 0; i < 15; i++) {
            EXPECT_EQ(circles[i].args, (std::vector<double>{82, 76, double(c.smallest + i)}))
                << c.age;
            EXPECT_EQ(circles[i].fill, 0);
            EXPECT_EQ(circles[i].colour, ColorFromRgb(0, 255, 255));
        }
    }
    b.IntArg[0] = 2;
    fakekit::ClearDraws();
    DrawBulletLive(0);
    EXPECT_EQ(fakekit::DrawsOf("DrawCircleShape").at(0).colour, ColorFromRgb(255, 0, 255));
    // Only IntArg[0] values 0 (cyan) and 2 (magenta) draw; 1, 3 and -1 draw nothing.
    for (int other : {1, 3, -1}) {
        b.IntArg[0] = other;
        fakekit::ClearDraws();
        DrawBulletLive(0);
        EXPECT_TRUE(fakekit::Draws().empty()) << other;
    }
    // Appearing and vanishing rings show nothing.
    b.IntArg[0] = 0;
    b.State = 2;
    DrawBulletAppear(0);
    b.State = 3;
    DrawBulletVanish(0);
    EXPECT_TRUE(fakekit::Draws().empty());
}

}  // namespace
