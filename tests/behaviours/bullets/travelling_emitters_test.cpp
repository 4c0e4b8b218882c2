/*
 * Runs travelling emitter patterns 042 to 045, 050, 102 and 105 through whole frames with
 * RunBulletFrames and checks what they shed or fire, how they move and when their slot is freed.
 * Start resets the world at a rank with the player at (192,400) and sets the shared shed
 * arguments: PatternArgInt[0] and [1] are copied into shed bullets, PatternArgInt[2] is the shed
 * interval and PatternArgReal[0] the shed speed. Spawned bullets are compared field by field with
 * ExpectFanAt, and the colour wheel used by 050 is pinned entry by entry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "behaviours/bullets/bullet_patterns.h"
#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

constexpr int Slot = 2500;  // above the shed bullets' block, so they wait for the next frame

// Every shared argument is set here so each case starts from the same shed setup, and tests then
// override single entries.
void Start(int rank = 0) {
    StartAtRank(rank, 192, 400);
    PatternArgInt[0] = 10;
    PatternArgInt[1] = 60;
    PatternArgInt[2] = 20;
    PatternArgReal[0] = 1.5;
}

// The grey pair every emitter of 042-044 sheds: across its heading, motion code 2.
ExpectedFan ShedPair(double heading, double x, double y) {
    // These are two bullets Pi apart at speed 1.5, matching PatternArgReal[0], about the heading
    // given.
    return {12, 2, 128, 128, 128, 0, 255, 2, Pi, 1.5, heading, true, 2, x, y};
}

}  // namespace

// The first frame (Age 0) sheds one pair. With interval 20, Ages 1 to 19 shed nothing, and Age 20
// sheds the second pair, making five slots with the emitter.
TEST(ShedPairs, EveryEmitterShedsInItsFirstCallAndThenEveryIntervalWithTheDelayGiven) {
    struct Case {
        int pattern;
        double heading;  // RealArg[2], or straight down for 044
    } cases[] = {{42, 0.7}, {43, 0.7}, {44, HalfPi}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        Start();
        Bullet& b = PlaceBullet(Slot, c.pattern, 100, 100, 0, 0);
        b.RealArg[2] = 0.7;
        RunBulletFrames();
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), 3u);
        ExpectFanAt(slots, 0, ShedPair(c.heading, 100, 100));
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(Bullets[slots[k]].IntArg[0], 10);
            EXPECT_EQ(Bullets[slots[k]].IntArg[1], 60);
        }
        RunBulletFrames(19);
        EXPECT_EQ(UsedBulletSlots().size(), 3u);
        RunBulletFrames();  // Age 20
        EXPECT_EQ(UsedBulletSlots().size(), 5u);
        // An interval of 0 sheds nothing.
        Start();
        PatternArgInt[2] = 0;
        PlaceBullet(Slot, c.pattern, 100, 100);
        RunBulletFrames(5);
        EXPECT_EQ(UsedBulletSlots().size(), 1u);
        // A zero interval also takes no random draw.
        EXPECT_EQ(RandomIndex, 0);
    }
}

// RealArg[0] scales the move by Vx. It is 0 in the first frame, so X stays at 100, and then it
// takes RealArg[1]=0.009. At Age 40, X moves 2 × 0.009; from rank 2, RealArg[1] becomes -0.8 times
// itself there, and at Age 90 it shrinks by 1%.
TEST(BulletPattern042, BrakesByItsFactorAndFromRank2TurnsTheChangeBackAtAge40) {
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        // An interval of 1000 keeps later sheds out of the frames checked.
        PatternArgInt[2] = 1000;
        Bullet& b = PlaceBullet(Slot, 42, 100, 100, 2, 1);
        b.RealArg[0] = 0;
        b.RealArg[1] = 0.009;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.X, 100);  // factor 0 in its first frame
        EXPECT_DOUBLE_EQ(b.RealArg[0], 0.009);
        b.Age = 40;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.X, 100 + 2 * 0.009);
        EXPECT_DOUBLE_EQ(b.RealArg[1], rank >= 2 ? 0.009 * -0.8 : 0.009);
        b.Age = 90;
        double change = b.RealArg[1];
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.RealArg[1], rank >= 2 ? change * 0.99 : change);
    }
}

// 042 keeps X within -256..640, Y down to 704 and Y up to -256. 043 keeps X within -128..512 and
// still holds at Y 900. 044 is freed only past Y 480, even at X -900. Each pair of cases straddles
// a limit by half a unit.
TEST(Emitters, AreFreedByTheirOwnBounds) {
    struct Case {
        int pattern;
        double x, y;
        bool freed;
    } cases[] = {
        {42, 200, 704, false}, {42, 200, 704.5, true}, {42, -256, 0, false}, {42, -256.5, 0, true},
        {42, 640.5, 0, true},  {42, 0, -256.5, true},
        {43, -128, 900, false}, {43, -128.5, 0, true}, {43, 512.5, 0, true},
        {44, -900, 480, false}, {44, 0, 480.5, true},
    };
    for (const Case& c : cases) {
        Start();
        PatternArgInt[2] = 1000;
        Bullet& b = PlaceBullet(Slot, c.pattern, c.x, c.y);
        b.Age = 1;
        RunBulletFrames();
        EXPECT_EQ(b.State, c.freed ? 0 : 1) << c.pattern << " " << c.x << " " << c.y;
    }
}

// The first frame moves by Vy 0 and then adds the pull 0.1. The second moves 0.1 and adds 0.1 ×
// 0.97. So position trails velocity by one frame, and the pull decays 3% a frame.
TEST(BulletPattern044, FallsFasterByADecayingPull) {
    Start();
    PatternArgInt[2] = 1000;
    Bullet& b = PlaceBullet(Slot, 44, 50, -10, 3, 0);
    b.Age = 1;
    b.RealArg[0] = 0.1;
    RunBulletFrames(2);
    EXPECT_DOUBLE_EQ(b.Y, -10 + 0 + 0.1);
    EXPECT_DOUBLE_EQ(b.Vy, 0.1 + 0.1 * 0.97);
    EXPECT_DOUBLE_EQ(b.X, 50);
}

// The emitter moves by (Vx,Vy) each frame, so Age 78 takes it to X 100.5. At 80 it throws one
// bullet with one draw and frees itself. The throw starts from (101.5,29.7), its position after
// three moves, at speed PatternArgReal[2]=1.4.
TEST(BulletPattern045, DriftsAndThrowsOneBulletAtAge80ThenIsGone) {
    Start();
    PatternArgReal[0] = 0.8;
    PatternArgReal[2] = 1.4;
    Bullet& b = PlaceBullet(Slot, 45, 100, 30, 0.5, -0.1);
    b.Age = 78;
    RunBulletFrames();
    EXPECT_TRUE(UsedBulletSlots().size() == 1u);
    EXPECT_DOUBLE_EQ(b.X, 100.5);
    RunBulletFrames();  // Age 79 ... and the throw at 80
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
    EXPECT_EQ(RandomIndex, 1);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 1u);
    double angle = HalfPi + 0.45 * std::sin(0.8) - 0.2 + TaggedReal(1, 400) * 0.001;
    ExpectFanAt(slots, 0, {10, 0, 0, 255, 255, 0, 255, 1, 0, 1.4, angle, false, 0, 101.5, 29.7});
}

TEST(BulletPattern050, BurstsOnceOutsideItsBandIntoOneAimedBulletOfTheWheel) {
    // The band about x 192 + IntArg[0], half-width 160: a bullet on its edge stays.
    struct Band {
        int offset;
        double x;
        bool bursts;
    } bands[] = {
        {0, 32, false}, {0, 31.5, true}, {0, 352, false}, {0, 352.5, true},
        {-30, 2, false}, {-30, 1.5, true}, {30, 382, false}, {30, 382.5, true}, {30, 61.5, true},
    };
    for (const Band& c : bands) {
        SCOPED_TRACE(testing::Message() << c.offset << " " << c.x);
        Start();
        PatternArgReal[1] = 160;
        Bullet& b = PlaceBullet(Slot, 50, c.x, 200);
        b.IntArg[0] = c.offset;
        RunBulletFrames();
        EXPECT_EQ(b.State, c.bursts ? 0 : 1);
        std::vector<int> slots = UsedBulletSlots();
        if (!c.bursts) {
            EXPECT_EQ(RandomIndex, 0);
            continue;
        }
        // A burst takes two draws: draw 1 picks the colour and draw 2 sets the speed, and the
        // bullet is aimed at the player.
        EXPECT_EQ(RandomIndex, 2);
        ASSERT_EQ(slots.size(), 1u);
        int colour = static_cast<int>(1 / 10000.0 * 12);  // RandInt(11) of draw 1
        double speed = 1 + TaggedReal(2, 300) * 0.001;
        ExpectFanAt(slots, 0,
                    {20, 3, ColourWheel[colour].red, ColourWheel[colour].green, ColourWheel[colour].blue, 0, 255, 1,
                     0, speed, std::atan2(400 - 200.0, 192 - c.x), true, 0, c.x, 200});
    }
    // Out of the field's height it is gone without a burst, also inside the band.
    for (double y : {-12.5, 460.5}) {
        Start();
        PatternArgReal[1] = 160;
        Bullet& b = PlaceBullet(Slot, 50, 500, y);
        RunBulletFrames();
        EXPECT_EQ(b.State, 0);
        EXPECT_TRUE(UsedBulletSlots().empty());
        EXPECT_EQ(RandomIndex, 0);
    }
}

// RandomTable[1] is overwritten so that draw 1 picks wheel entry c. With a half-width of 0, X 10
// is outside the band and bursts at once.
TEST(BulletPattern050, TheColourIsTheWheelsEntryForTheDraw) {
    // Draw values chosen so that RandInt(11) gives each wheel entry in turn.
    for (int c = 0; c < 12; ++c) {
        Start();
        RandomTable[1] = c * 10000 / 12 + 1;
        PatternArgReal[1] = 0;
        PlaceBullet(Slot, 50, 10, 200);
        RunBulletFrames();
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), 1u);
        const Bullet& b = Bullets[slots[0]];
        EXPECT_EQ(b.Red, ColourWheel[c].red) << c;
        EXPECT_EQ(b.Green, ColourWheel[c].green) << c;
        EXPECT_EQ(b.Blue, ColourWheel[c].blue) << c;
    }
}

// The entries step through twelve colours, and each component is 0, 128 or 255.
TEST(ColourWheel, HoldsTheTwelveColoursInOrder) {
    const int wheel[12][3] = {{0, 0, 255},   {128, 0, 255}, {255, 0, 255}, {255, 0, 128},
                              {255, 0, 0},   {255, 128, 0}, {255, 255, 0}, {128, 255, 0},
                              {0, 255, 0},   {0, 255, 128}, {0, 255, 255}, {0, 128, 255}};
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(ColourWheel[c].red, wheel[c][0]) << c;
        EXPECT_EQ(ColourWheel[c].green, wheel[c][1]) << c;
        EXPECT_EQ(ColourWheel[c].blue, wheel[c][2]) << c;
    }
}

// The turret fires at Age 0 and then every IntArg[0]=5 frames. Each shot is one red bullet at
// speed RealArg[0]=2.2 along RealArg[1], and the heading turns 0.111 after each shot. The turret
// itself does not move.
TEST(BulletPattern102, StandsAndEveryIntervalFiresOneRedBulletAlongItsTurningHeading) {
    Start();
    Bullet& b = PlaceBullet(Slot, 102, 120, 130);
    b.IntArg[0] = 5;
    b.RealArg[0] = 2.2;
    b.RealArg[1] = 0.4;
    RunBulletFrames();
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 2u);
    ExpectFanAt(slots, 0, {9, 0, 255, 0, 0, 2, 255, 1, 0, 2.2, 0.4, true, 2, 120, 130});
    EXPECT_DOUBLE_EQ(b.RealArg[1], 0.4 + 0.111);
    RunBulletFrames(4);
    EXPECT_EQ(UsedBulletSlots().size(), 2u);
    RunBulletFrames();  // Age 5
    EXPECT_EQ(UsedBulletSlots().size(), 3u);
    EXPECT_EQ(b.X, 120);
    EXPECT_EQ(b.Y, 130);
    // An interval of 0 fires nothing.
    Start();
    PlaceBullet(Slot, 102, 120, 130);
    RunBulletFrames(3);
    EXPECT_EQ(UsedBulletSlots().size(), 1u);
}

// The seed first moves by Vy 1 to (100,101). A kind-11 bullet in State 1 within 8 of that point on
// each axis then makes it fire one green bullet at PatternArgReal[0] + 0.1 = 2.4, aimed at the
// player, and frees the seed. (8,8) fires, so the test is a square, not a circle.
TEST(BulletPattern105, TouchingALiveKind11BulletThrowsOneAimedGreenBulletAndEndsTheSeed) {
    struct Case {
        double dx, dy;
        int state, kind;
        bool fires;
    } cases[] = {
        {8, 8, 1, 11, true},    {8.5, 0, 1, 11, false}, {0, -8, 1, 11, true},
        {0, 0, 2, 11, false},   {0, 0, 1, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy << " " << c.state << " " << c.kind);
        Start();
        PatternArgReal[0] = 2.3;
        Bullet& stalk = PlaceBullet(5, 25, 100 + c.dx, 101 + c.dy);
        stalk.State = c.state;
        stalk.Kind = c.kind;
        Bullet& seed = PlaceBullet(Slot, 105, 100, 100, 0, 1);
        RunBulletFrames();
        EXPECT_EQ(seed.State, c.fires ? 0 : 1);
        std::vector<int> slots = UsedBulletSlots();
        if (!c.fires) continue;
        ASSERT_EQ(slots.size(), 2u);
        ExpectFanAt(slots, 1, {9, 2, 0, 255, 0, 2, 255, 1, 0, 2.4,
                               std::atan2(400 - 101.0, 192 - 100.0), true, 0, 100, 101});
    }
    // Two stalks at once: one bullet for each.
    Start();
    PlaceBullet(5, 25, 100, 100).Kind = 11;
    PlaceBullet(6, 25, 104, 96).Kind = 11;
    PlaceBullet(Slot, 105, 100, 100);
    RunBulletFrames();
    // The four slots are the two stalks plus one shot for each; the seed is gone.
    EXPECT_EQ(UsedBulletSlots().size(), 4u);
    // Below 480 it is gone.
    Start();
    Bullet& low = PlaceBullet(Slot, 105, 100, 480, 0, 0.5);
    RunBulletFrames();
    EXPECT_EQ(low.State, 0);
}
