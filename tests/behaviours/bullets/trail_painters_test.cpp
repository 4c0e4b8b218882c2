/*
 * Drives bullet patterns 194, 195, 197, 199 to 201, 209 and 216 one step at a time against the
 * shared bullet pool, checking positions, colours, spawned children and random draws. Each test
 * resets the world with StartAtRank, places a bullet with PlaceBullet, sets its Age and argument
 * fields by hand and calls the pattern function directly or through BulletPatternTable. Because
 * there is no frame loop, every expectation describes exactly one call. Children are found by
 * scanning Bullets for their pattern, and RandomIndex counts the draws a step took. FillPool
 * occupies every free slot to show which draws are still taken when no child can be placed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

// The first live bullet on the pattern other than the slot given; nullptr when none.
Bullet* ChildOn(int pattern, int except) {
    // The scan runs in slot order, so with several children it returns the lowest-numbered one;
    // State 0 is treated as a free slot in every test here.
    for (int i = 0; i < BulletPoolSize; ++i) {
        if (i != except && Bullets[i].State != 0 && Bullets[i].Pattern == pattern) return &Bullets[i];
    }
    return nullptr;
}

// The count includes the emitter itself, so a lone emitter that spawned nothing gives 1.
int LiveCount() { return static_cast<int>(UsedBulletSlots().size()); }

// Placing a pattern-25 bullet at the origin in each free slot leaves no room for any spawn; later
// RandomIndex checks then show whether a pattern still takes its draws.
void FillPool() {
    for (int i = 0; i < BulletPoolSize; ++i) {
        if (Bullets[i].State == 0) PlaceBullet(i, 25, 0, 0);
    }
}

}  // namespace

// ---- 194 and its trail, 195 ----

TEST(BulletPattern194, EasesToItsPointForFiftyFramesByAFifteenth) {
    // With the target at (100,20), the Age-49 call covers a fifteenth of each gap: X goes 192 -
    // 92/15 ≈ 185.87 and Y goes 100 - 80/15 ≈ 94.67, and nothing is spawned.
    StartAtRank(5, 192, 400);
    Bullet& b = PlaceBullet(0, 194, 192, 100);
    b.RealArg[0] = 100;
    b.RealArg[1] = 20;
    b.Age = 49;
    BulletPattern194(0);
    EXPECT_DOUBLE_EQ(b.X, 192 + (100 - 192) / 15.0);
    EXPECT_DOUBLE_EQ(b.Y, 100 + (20 - 100) / 15.0);
    EXPECT_EQ(LiveCount(), 1);
}

// With the player straight below, the aim is atan2(200,0) = pi/2, so the step of RealArg[2]=2
// moves the bullet 2 down; RealArg[2] then eases a twentieth toward 6, giving 2 + 4/20 = 2.2.
TEST(BulletPattern194, AtFiftyItTurnsRedFixesItsDashAtThePlayerAndDropsTrailOnItsPhase) {
    StartAtRank(5, 100, 300);
    Bullet& b = PlaceBullet(0, 194, 100, 100);
    b.Age = 50;
    b.RealArg[2] = 2;
    b.IntArg[0] = 2;  // 50 % 4
    BulletPattern194(0);
    EXPECT_EQ(b.Red, 255);
    EXPECT_EQ(b.Green, 0);
    EXPECT_EQ(b.Blue, 0);
    double aim = std::atan2(200.0, 0.0);
    EXPECT_DOUBLE_EQ(b.RealArg[3], aim);
    EXPECT_DOUBLE_EQ(b.X, 100 + std::cos(aim) * 2);
    EXPECT_DOUBLE_EQ(b.Y, 100 + std::sin(aim) * 2);
    EXPECT_DOUBLE_EQ(b.RealArg[2], 2 + (6 - 2) / 20.0);
    // The trail is a pattern-195 bullet at the emitter's new position, and it takes RealArg[4] and
    // RealArg[5] as its own RealArg[0] and [1], which 195 later uses as its direction.
    Bullet* trail = ChildOn(195, 0);
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->Kind, 9);
    EXPECT_EQ(trail->Blue, 255);
    EXPECT_EQ(trail->BlendMode, 2);
    EXPECT_EQ(trail->State, 2) << "appearing";
    EXPECT_EQ(trail->Age, 50) << "the trail runs on the emitter's clock";
    EXPECT_EQ(trail->X, b.X);
    EXPECT_EQ(trail->Y, b.Y);
    EXPECT_EQ(trail->RealArg[0], b.RealArg[4]);
    EXPECT_EQ(trail->RealArg[1], b.RealArg[5]);
    // The next three frames drop nothing; the direction stays the one taken at 50.
    Player.X = 300;
    for (int age = 51; age <= 53; ++age) {
        b.Age = age;
        BulletPattern194(0);
    }
    // Ages 51, 52 and 53 mod 4 are 3, 0 and 1, none equal to the phase 2, so only the emitter and
    // the first trail are live.
    EXPECT_EQ(LiveCount(), 2);
    EXPECT_DOUBLE_EQ(b.RealArg[3], aim);
}

// X exactly at -32 or 416 keeps the slot while half a unit beyond frees it; the Y cases show only
// that 481 and -33 are out.
TEST(BulletPattern194, GoneThirtyTwoBeyondTheField) {
    struct Case {
        double x, y;
        bool gone;
    } cases[] = {{-32, 0, false}, {-32.5, 0, true}, {416, 0, false}, {416.5, 0, true},
                 {0, 481, true},  {0, -33, true}};
    for (const Case& c : cases) {
        StartAtRank(5, 192, 400);
        Bullet& b = PlaceBullet(0, 194, c.x, c.y);
        b.Age = 60;
        b.IntArg[0] = 9;  // never drops
        BulletPattern194(0);
        EXPECT_EQ(b.State == 0, c.gone) << c.x << ", " << c.y;
    }
}

// PatternArgInt[0]=0 means no shortening. The bullet stays put through Age 349. At 350 it turns
// cyan and steps 6 along (0.6,0.8) to (103.6,104.8). At 600 it turns red and steps 6 back,
// returning to (100,100).
TEST(BulletPattern195, WaitsFliesOutCyanAndComesBackMagentaUntilItLeaves) {
    StartAtRank(5, 192, 400);
    PatternArgInt[0] = 0;
    Bullet& b = PlaceBullet(0, 195, 100, 100);
    b.RealArg[0] = 0.6;
    b.RealArg[1] = 0.8;
    b.Age = 349;
    BulletPattern195(0);
    EXPECT_EQ(b.X, 100);
    b.Age = 350;
    BulletPattern195(0);
    EXPECT_EQ(b.Green, 255);
    EXPECT_EQ(b.Blue, 255);
    EXPECT_DOUBLE_EQ(b.X, 100 + 6 * 0.6);
    EXPECT_DOUBLE_EQ(b.Y, 100 + 6 * 0.8);
    b.Age = 600;
    BulletPattern195(0);
    EXPECT_EQ(b.Red, 255);
    EXPECT_EQ(b.Green, 0);
    EXPECT_DOUBLE_EQ(b.X, 100);
    EXPECT_DOUBLE_EQ(b.Y, 100);
    // Moving up and to the left now: gone above -16 (or left of -16).
    b.Y = -10;
    BulletPattern195(0);
    EXPECT_EQ(b.State, 1);
    BulletPattern195(0);
    EXPECT_EQ(b.State, 0);
}

// With a shortening of 250, the Age-350 call already turns magenta, never cyan, and steps 6 back
// along (1,0), from 100 to 94.
TEST(BulletPattern195, AShorteningOf250TakesItStraightFromWaitingToTheWayBack) {
    StartAtRank(5, 192, 400);
    PatternArgInt[0] = 250;
    Bullet& b = PlaceBullet(0, 195, 100, 100);
    b.RealArg[0] = 1;
    b.RealArg[1] = 0;
    b.Age = 350;
    BulletPattern195(0);
    EXPECT_EQ(b.Red, 255);
    EXPECT_EQ(b.Blue, 255);
    EXPECT_EQ(b.Green, 0) << "never cyan";
    EXPECT_EQ(b.X, 94);
}

// ---- 197 ----

TEST(BulletPattern197, SpraysFourDrawSparksEveryThirdFrameOfItsSprayEvenWithAFullPool) {
    StartAtRank(5, 192, 400);
    Bullet& b = PlaceBullet(0, 197, 150, 140);
    b.Red = 0;
    b.Green = 255;
    b.Blue = 255;
    b.RealArg[2] = 1.2;
    b.Age = 122;
    // Age 122 is not a multiple of 3, so no spark is sprayed and no draw is taken; 123 and 126 are
    // multiples of 3.
    BulletPattern197(0);
    EXPECT_EQ(RandomIndex, 0);
    b.Age = 123;
    BulletPattern197(0);
    // Each spray takes four draws.
    EXPECT_EQ(RandomIndex, 4);
    Bullet* spark = ChildOn(198, 0);
    ASSERT_NE(spark, nullptr);
    // Draws 1 to 4 feed, in order, the offset angle a, the offset radius r, the heading h and the
    // speed s; the speed is built on RealArg[2]=1.2.
    double a = 0.001 * TaggedReal(1, 6283), r = 0.01 * TaggedReal(2, 3000) + 1;
    double h = 0.001 * TaggedReal(3, 600) - 1.8707963267949002;
    double s = 0.001 * TaggedReal(4, 149) + 1.2;
    EXPECT_EQ(spark->Kind, 10);
    EXPECT_EQ(spark->Green, 255);
    EXPECT_EQ(spark->Blue, 255);
    EXPECT_DOUBLE_EQ(spark->X, 150 + r * std::cos(a));
    EXPECT_DOUBLE_EQ(spark->Y, 140 + r * std::sin(a));
    EXPECT_DOUBLE_EQ(spark->Angle, h);
    EXPECT_DOUBLE_EQ(spark->Vx, std::cos(h) * s);
    EXPECT_DOUBLE_EQ(spark->Vy, std::sin(h) * s);
    EXPECT_EQ(b.X, 150) << "the fountain stands while it sprays";

    // With the pool full, the spray at Age 126 still moves RandomIndex from 4 to 8, so the draw
    // sequence does not depend on whether the spark was placed.
    FillPool();
    b.Age = 126;
    BulletPattern197(0);
    EXPECT_EQ(RandomIndex, 8);
}

// With the player straight below, Age 250 sets Vy to 1 (aim pi/2), but the speed RealArg[3] is
// still 0, so Y holds. The speed then eases a fiftieth toward 0.5, giving 0.01, and the Age-251
// call moves 0.01.
TEST(BulletPattern197, FromAge250ItFliesAtThePlayerEasingItsSpeedTowardHalf) {
    StartAtRank(5, 150, 300);
    Bullet& b = PlaceBullet(0, 197, 150, 100);
    b.RealArg[3] = 0;
    b.Age = 249;
    BulletPattern197(0);
    EXPECT_EQ(b.Y, 100);
    b.Age = 250;
    BulletPattern197(0);
    EXPECT_DOUBLE_EQ(b.Vy, 1);
    EXPECT_DOUBLE_EQ(b.Y, 100) << "the speed starts at 0";
    EXPECT_DOUBLE_EQ(b.RealArg[3], 0.5 / 50);
    b.Age = 251;
    BulletPattern197(0);
    EXPECT_DOUBLE_EQ(b.Y, 100 + 0.5 / 50);
}

// ---- the painters ----

struct PainterCase {
    int pattern;
    double spinTarget;  // where RealArg[2] eases to
    double turn;        // Angle's change for a unit spin step, with its sign
    // This sign is applied to the spin step when it is added to the phase RealArg[0].
    double phaseSign;
    // These are the colour of the paint bullets this painter spawns.
    int red, green, blue;
    // This is the IntArg[0] a paint bullet gets on an Age that is not a multiple of 21; on
    // multiples it is 200.
    int shortLife;
};

const PainterCase Painters[] = {
    {199, 0.0465, -3.1, -1, 0, 255, 0, 60},
    {200, 0.013, 2.5, 1, 0, 0, 255, 40},
    {201, 0.022, 2.85, 1, 255, 0, 0, 40},
};

// Gives the expected position for phase RealArg[0], radius RealArg[1] and swing RealArg[4]. 199
// circles (192,50). 200 swings on an arc of radius r about angle HalfPi. 201 moves X on a fixed
// radius of 200 while Y sits r from 50.
double PathX(int pattern, double phase, double r, double swing) {
    if (pattern == 199) return 192 + r * std::cos(phase);
    if (pattern == 200) return 192 + r * std::cos(HalfPi + swing * std::cos(phase));
    return 192 + 200 * std::cos(phase);
}
double PathY(int pattern, double phase, double r, double swing) {
    if (pattern == 199) return 50 + r * std::sin(phase);
    if (pattern == 200) return 50 + r * std::sin(HalfPi + swing * std::cos(phase));
    return 50 + r;
}

TEST(TrailPainters, BeforeAge210TheyOnlyRideTheirPathWideningItByTwo) {
    for (const PainterCase& c : Painters) {
        SCOPED_TRACE(c.pattern);
        StartAtRank(5, 192, 400);
        Bullet& b = PlaceBullet(0, c.pattern, 0, 0);
        b.RealArg[0] = 1.0;
        b.RealArg[1] = 10;
        b.RealArg[3] = 11;
        b.RealArg[4] = 0.9;
        b.Age = 209;
        BulletPatternTable[c.pattern](0);
        // The position uses the radius from before this call's widening (10, not 12), so the path
        // is computed before RealArg[1] grows.
        EXPECT_DOUBLE_EQ(b.X, PathX(c.pattern, 1.0, 10, 0.9));
        EXPECT_DOUBLE_EQ(b.Y, PathY(c.pattern, 1.0, 10, 0.9));
        // RealArg[1] grows by 2 while it is below the reach RealArg[3]=11, so 10 becomes 12; the
        // second call finds 12 not below 11 and leaves it.
        EXPECT_EQ(b.RealArg[1], 12) << "widened while below its reach";
        BulletPatternTable[c.pattern](0);
        EXPECT_EQ(b.RealArg[1], 12);
        EXPECT_EQ(LiveCount(), 1);
    }
}

// At Age 210 the spin step is RealArg[2] × IntArg[0] = 0.01 × -1 = -0.01. Angle changes by turn ×
// step, which for 199 is -3.1 × -0.01 = +0.031. The phase changes by phaseSign × step, and
// RealArg[2] eases a hundredth of the way to spinTarget.
TEST(TrailPainters, FromAge210TheySpinAndPaintStillBulletsThatLiveTheirSpan) {
    for (const PainterCase& c : Painters) {
        SCOPED_TRACE(c.pattern);
        StartAtRank(5, 192, 400);
        Bullet& b = PlaceBullet(0, c.pattern, 0, 0);
        b.RealArg[0] = 0.5;
        b.RealArg[1] = 40;
        b.RealArg[2] = 0.01;
        b.RealArg[3] = 40;
        b.RealArg[4] = c.pattern == 199 ? 0.0465 : 0.9;
        b.IntArg[0] = -1;
        b.Angle = HalfPi;
        b.Age = 210;
        BulletPatternTable[c.pattern](0);
        double step = 0.01 * -1;
        EXPECT_DOUBLE_EQ(b.Angle, HalfPi + c.turn * step);
        EXPECT_DOUBLE_EQ(b.RealArg[0], 0.5 + c.phaseSign * step);
        EXPECT_DOUBLE_EQ(b.RealArg[2], 0.01 + (c.spinTarget - 0.01) / 100);
        Bullet* paint = ChildOn(202, 0);
        ASSERT_NE(paint, nullptr);
        EXPECT_EQ(paint->Kind, 9);
        EXPECT_EQ(paint->Red, c.red);
        EXPECT_EQ(paint->Green, c.green);
        EXPECT_EQ(paint->Blue, c.blue);
        EXPECT_EQ(paint->BlendMode, 2);
        // Paint is placed 48 along the painter's new Angle from its new position.
        EXPECT_DOUBLE_EQ(paint->X, b.X + 48 * std::cos(b.Angle));
        EXPECT_DOUBLE_EQ(paint->Y, b.Y + 48 * std::sin(b.Angle));
        EXPECT_EQ(paint->IntArg[0], 200) << "210 is a multiple of 21";
        // Freeing the first paint lets the next lookup find the one spawned at 211, which is not a
        // multiple of 21 and so gets the short life.
        paint->State = 0;
        b.Age = 211;
        BulletPatternTable[c.pattern](0);
        paint = ChildOn(202, 0);
        ASSERT_NE(paint, nullptr);
        EXPECT_EQ(paint->IntArg[0], c.shortLife);
    }
}

// ---- 209 ----

TEST(BulletPattern209, KeepsItsPlaceForItsFirstLinkWeavesAboutTheLiveAimAndMovesFromAgeZero) {
    StartAtRank(5, 192, 400);
    PatternArgReal[0] = 0.3;
    StageFrame = 5;
    Bullet& b = PlaceBullet(0, 209, 100, 200);
    b.Angle = 2;
    b.Speed = 5;
    b.RealArg[0] = 0.7;
    b.RealArg[1] = -1;
    b.RealArg[2] = 0.4;
    b.RealArg[3] = 5;
    b.IntArg[0] = 72;
    b.Age = -1;
    BulletPattern209(0);
    EXPECT_EQ(b.RealArg[7], 100);
    EXPECT_EQ(b.RealArg[8], 200);
    EXPECT_EQ(b.RealArg[9], 2);
    double angle = 0.3 - 1 + std::sin(0.7) * 0.4 * 5 / 5;
    EXPECT_DOUBLE_EQ(b.Angle, angle);
    EXPECT_EQ(b.X, 100) << "a waiting head turns but does not move";
    EXPECT_EQ(b.RealArg[0], 0.7);
    // From Age 0 the weave phase advances by 0.2 × 5/5, and the head moves Speed 5 along the
    // heading checked above.
    b.Age = 0;
    BulletPattern209(0);
    EXPECT_DOUBLE_EQ(b.RealArg[0], 0.7 + 0.2 * 5 / 5);
    EXPECT_DOUBLE_EQ(b.X, 100 + std::cos(angle) * 5);
    EXPECT_DOUBLE_EQ(b.Y, 200 + std::sin(angle) * 5);
    EXPECT_EQ(LiveCount(), 1) << "5 % 216 is not 72";
}

// Left and right wrap by 448 and top and bottom by 512; (-32,480) lies on both limits and is kept
// as it is.
TEST(BulletPattern209, WrapsAcrossTheEdgesAndFiresOnItsSlotOfThe216FrameClock) {
    struct Case {
        double x, y, wrappedX, wrappedY;
    } cases[] = {{-33, 100, -33 + 448, 100}, {417, 100, 417 - 448, 100}, {100, -33, 100, -33 + 512},
                 {100, 481, 100, 481 - 512}, {-32, 480, -32, 480}};
    for (const Case& c : cases) {
        StartAtRank(5, 192, 400);
        Bullet& b = PlaceBullet(0, 209, c.x, c.y);
        b.RealArg[3] = 1;
        b.Age = -1;
        BulletPattern209(0);
        EXPECT_EQ(b.X, c.wrappedX);
        EXPECT_EQ(b.Y, c.wrappedY);
    }
    // IntArg[0]=144 equals StageFrame % 216 = 360 % 216, so the head fires one pattern-211 shot.
    // The player is straight below, so Vx is cos(pi/2), about 0, and Vy is 1, while the shot
    // starts with Speed 0.
    StartAtRank(5, 100, 400);
    Bullet& b = PlaceBullet(0, 209, 100, 100);
    b.RealArg[3] = 1;
    b.IntArg[0] = 144;
    b.Age = -1;
    StageFrame = 216 + 144;
    BulletPattern209(0);
    Bullet* shot = ChildOn(211, 0);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Kind, 1);
    EXPECT_EQ(shot->Red, 200);
    EXPECT_EQ(shot->X, 100);
    EXPECT_DOUBLE_EQ(shot->Vx, std::cos(std::atan2(300.0, 0.0)));
    EXPECT_DOUBLE_EQ(shot->Vy, 1);
    EXPECT_EQ(shot->Speed, 0);
    EXPECT_EQ(shot->RealArg[0], 150);
    EXPECT_EQ(shot->RealArg[1], 2);
}

// ---- 216 ----

namespace {

// Puts a kind-18 pattern-216 emitter at (x,y), aiming at its own position. RealArg[0]=15 is the
// easing divisor, RealArg[3]=0.4 the train spread and IntArg[0] the restart cycle. The volley test
// relies on its 56 children coming before slot 2999 in UsedBulletSlots.
Bullet& PlaceTrainEmitter(double x, double y, int age, int cycle) {
    Bullet& b = PlaceBullet(2999, 216, x, y);
    b.Kind = 18;
    b.Age = age;
    b.RealArg[0] = 15;
    b.RealArg[1] = x;
    b.RealArg[2] = y;
    b.RealArg[3] = 0.4;
    b.IntArg[0] = cycle;
    return b;
}

}  // namespace

// With the player straight below, seven trains leave at the aim + (i - 3) × 0.4, eight bullets
// each, 40 from the emitter at speed 3. RealArg[0] counts 7 down to 0 along a train and Age is -2
// × j, which staggers the bullets. The spread then shrinks by 0.002.
TEST(BulletPattern216, AtAgeZeroSevenTrainsOfEightLeaveAboutTheAimAndTheNextVolleyIsNarrower) {
    StartAtRank(5, 100, 400);
    Bullet& e = PlaceTrainEmitter(100, 100, 0, 90);
    BulletPattern216(2999);
    EXPECT_EQ(RandomIndex, 56) << "one draw for each bullet";
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 57u);
    for (int i = 0; i < 7; ++i) {
        double a = std::atan2(300.0, 0.0) - 3 * 0.4 + i * 0.4;
        for (int j = 0; j < 8; ++j) {
            SCOPED_TRACE(testing::Message() << "train " << i << ", bullet " << j);
            const Bullet& c = Bullets[slots[8 * i + j]];
            EXPECT_EQ(c.State, 1) << "no appear animation";
            EXPECT_EQ(c.Kind, 9);
            EXPECT_EQ(c.Red, 255);
            // The expectation ties bullet 8i + j to draw 8i + j + 1, so the greens are drawn in
            // spawn order.
            EXPECT_EQ(c.Green, static_cast<int>((8 * i + j + 1) / 10000.0 * 128));
            EXPECT_EQ(c.Blue, 0);
            EXPECT_EQ(c.BlendMode, 2);
            EXPECT_EQ(c.Pattern, 217);
            EXPECT_NEAR(c.X, 100 + 40 * std::cos(a), 1e-9);
            EXPECT_NEAR(c.Y, 100 + 40 * std::sin(a), 1e-9);
            EXPECT_NEAR(c.Vx, std::cos(a), 1e-12);
            EXPECT_NEAR(c.Vy, std::sin(a), 1e-12);
            EXPECT_EQ(c.Speed, 3);
            EXPECT_EQ(c.RealArg[0], 7 - j);
            EXPECT_EQ(c.Age, -2 * j);
        }
    }
    EXPECT_DOUBLE_EQ(e.RealArg[3], 0.4 - 0.002);
}

// At Age 40 the emitter eases a fifteenth toward (160,40) and the divisor shrinks by 1%. It then
// retargets: X goes to the player's 250 and Y comes from draw 1. At Age 90, equal to the cycle,
// Age is set to -1 and the cycle shortens to 89 without a draw.
TEST(BulletPattern216, EasesToItsTargetRetargetsAtFortyAndRestartsItsShorteningCycle) {
    StartAtRank(5, 250, 400);
    Bullet& e = PlaceTrainEmitter(100, 100, 40, 90);
    e.RealArg[1] = 160;
    e.RealArg[2] = 40;
    BulletPattern216(2999);
    EXPECT_DOUBLE_EQ(e.X, 100 + (160 - 100) / 15.0);
    EXPECT_DOUBLE_EQ(e.Y, 100 + (40 - 100) / 15.0);
    EXPECT_DOUBLE_EQ(e.RealArg[0], 15 * 0.99);
    EXPECT_EQ(e.RealArg[1], 250);
    EXPECT_DOUBLE_EQ(e.RealArg[2], 0.1 * TaggedReal(1, 600) + 30);
    EXPECT_EQ(UsedBulletSlots().size(), 1u) << "no volley";
    e.Age = 90;
    BulletPattern216(2999);
    EXPECT_EQ(e.Age, -1) << "the next call sees Age 0";
    EXPECT_EQ(e.IntArg[0], 89);
    EXPECT_EQ(RandomIndex, 1);
}

// With a cycle of 40 the Age-40 call retargets and leaves both Age and the cycle alone; at Age 0
// with a full pool all 56 draws are still taken.
TEST(BulletPattern216, ACycleOf40NeverRestartsAndAFullPoolStillTakesEveryDraw) {
    StartAtRank(5, 250, 400);
    Bullet& e = PlaceTrainEmitter(100, 100, 40, 40);
    BulletPattern216(2999);
    EXPECT_EQ(e.Age, 40) << "the retarget step comes first";
    EXPECT_EQ(e.IntArg[0], 40);
    FillPool();
    e.Age = 0;
    int before = RandomIndex;
    BulletPattern216(2999);
    EXPECT_EQ(RandomIndex, before + 56);
}
