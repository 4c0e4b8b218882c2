/*
 * Checks the per-frame movers of the player's shots. Each mover shifts the live slots of its own
 * index range and frees a slot once it ends above a cutoff line. It leaves slots outside its range
 * alone. The fixture starts a run, and each test then writes shot records by hand so every mover
 * works on known positions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/game_math.h"
#include "player_play.h"

namespace {

using namespace playtest;

class ShotMovers : public testing::Test {
protected:
    // Gives every test a run with character 0 and weapon 0 before it writes shot records directly.
    void SetUp() override { StartRun(0, 0); }
};

// Each straight mover: 24 up a frame within its range, freed strictly above its line.
TEST_F(ShotMovers, StraightShotsAreFreedAboveTheirLine) {
    // Each case pairs a mover with the last slot of its range and its cutoff Y. At 24 a frame, a
    // shot at line + 24 ends exactly on the line and stays, while one at line + 23.5 ends 0.5
    // above it and is freed.
    const struct {
        void (*move)();
        int last;
        double line;
    } cases[] = {{MoveWeaponShots0, 39, -56}, {MoveWeaponShots2, 39, -40}, {MoveWeaponShots10, 39, -32}};
    for (const auto& c : cases) {
        // Cleared on each pass because the previous mover left its own slots moved.
        for (OptionShot& s : OptionShots) s = OptionShot{};
        OptionShots[0] = {1, 6, 0, 10, c.line + 24, 0, 0, 0};      // lands on the line
        OptionShots[1] = {1, 6, 0, 10, c.line + 23.5, 0, 0, 0};    // lands above it
        OptionShots[c.last] = {1, 6, 0, 10, 100, 0, 0, 0};
        OptionShots[c.last + 1] = {1, 6, 0, 10, 100, 0, 0, 0};     // not this weapon's
        c.move();
        EXPECT_EQ(OptionShots[0].State, 1);
        EXPECT_DOUBLE_EQ(OptionShots[0].Y, c.line);
        EXPECT_EQ(OptionShots[1].State, 0);
        // Slot last is inside the range and moves up: 100 - 24 = 76.
        EXPECT_DOUBLE_EQ(OptionShots[c.last].Y, 76.0);
        // Slot last + 1 lies past this mover's range and keeps its Y of 100.
        EXPECT_DOUBLE_EQ(OptionShots[c.last + 1].Y, 100.0);
    }
}

TEST_F(ShotMovers, MainShotsFlyUpAndLeaveAboveMinusFiftySix) {
    // -32 - 24 lands on the -56 cutoff and stays, while -32.5 ends at -56.5 and is freed. Slot 19
    // shows the mover reaches the end of the main pool.
    MainShots[0] = {1, 18, 10, -32};
    MainShots[19] = {1, 18, 10, -32.5};
    MoveMainShots();
    EXPECT_EQ(MainShots[0].State, 1);
    EXPECT_DOUBLE_EQ(MainShots[0].Y, -56.0);
    EXPECT_EQ(MainShots[19].State, 0);
}

TEST_F(ShotMovers, RingShotsFlyAlongTheirAngle) {
    // The sixth field acts as the speed and the seventh as an angle in radians. The move adds cos
    // and sin of the angle times the speed.
    OptionShots[0] = {1, 6, 0, 100, 100, 24, 4.0, 0};
    // From X -40 at angle Pi the shot moves 24 further left and is freed. The one at 420 moving
    // right at angle 0 is freed the same way.
    OptionShots[1] = {1, 6, 0, -40, 100, 24, Pi, 0};  // leaves on the left
    OptionShots[2] = {1, 6, 0, 420, 100, 24, 0, 0};   // leaves on the right
    MoveWeaponShots12();
    EXPECT_DOUBLE_EQ(OptionShots[0].X, 100 + std::cos(4.0) * 24);
    EXPECT_DOUBLE_EQ(OptionShots[0].Y, 100 + std::sin(4.0) * 24);
    EXPECT_EQ(OptionShots[1].State, 0);
    EXPECT_EQ(OptionShots[2].State, 0);
}

TEST_F(ShotMovers, SpreadShotsDriftSideways) {
    // Spread shots rise 24 a frame and add their sixth field to X. Slot 79 is the end of this
    // range, and -22 reaches -46 and stays while -22.5 passes it and is freed.
    OptionShots[79] = {1, 5, 0, 100, 0, -0.36, 0, 0};
    OptionShots[0] = {1, 5, 0, 100, -22, 0.12, 0, 0};
    OptionShots[1] = {1, 5, 0, 100, -22.5, 0.12, 0, 0};
    MoveWeaponShots20();
    EXPECT_DOUBLE_EQ(OptionShots[79].X, 100 - 0.36);
    EXPECT_DOUBLE_EQ(OptionShots[79].Y, -24.0);
    EXPECT_EQ(OptionShots[0].State, 1);  // at -46 exactly
    EXPECT_EQ(OptionShots[1].State, 0);
}

}  // namespace
