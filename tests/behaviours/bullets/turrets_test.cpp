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

constexpr int Turret = 2100;  // group 3
constexpr double PlayerX = 200;
constexpr double PlayerY = 400;

void Start(int rank) {
    StartAtRank(rank, PlayerX, PlayerY);
    PatternArgInt[10] = 64;
    PatternArgInt[11] = 64;
    PatternArgInt[12] = 255;
    PatternArgInt[20] = 255;
    PatternArgInt[21] = 64;
    PatternArgInt[22] = 64;
}

std::vector<int> Shots() {
    std::vector<int> out;
    for (int s : UsedBulletSlots()) {
        if (s != Turret) out.push_back(s);
    }
    return out;
}

double AimFrom(double x, double y) { return std::atan2(PlayerY - y, PlayerX - x); }

}  // namespace

// ---- 059 and 061 -------------------------------------------------------------------------

TEST(WanderingTurrets, FireTheFanOfTheirModeInTheColourOfTheirRow) {
    struct Case {
        int pattern, mode;
        int kind, count;
        double spread;  // fixed, or (spreadDraw > 0) 0.01 x RR(300) on that draw
        int spreadDraw;
        double speedBonus;
        double angle;   // fixed, or (angleDraw > 0) RR(angleRange) x angleScale + angleShift
        int angleDraw;
        double angleRange, angleScale, angleShift;
        bool aimed;
        int draws;
    } cases[] = {
        {59, 0, 23, 2, 0, 1, 0, 0, 0, 0, 0, 0, true, 1},
        {59, 1, 23, 5, TwoPi / 5, 0, 0.2, 0.7, 0, 0, 0, 0, false, 0},
        {59, 2, 23, 4, HalfPi, 0, 0, 0, 1, 6283, 0.001, 0, false, 1},
        {61, 0, 24, 3, 0, 2, 0, 0, 1, 240, 0.01, -1.2, true, 2},
        {61, 1, 24, 6, Pi / 3, 0, 0, 0.7, 0, 0, 0, 0, false, 0},
        {61, 5, 24, 5, TwoPi / 5, 0, 0, 0, 1, 6283, 0.001, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pattern << " mode " << c.mode);
        Start(2);
        StageFrame = 260;
        PatternArgInt[3] = 5;
        PatternArgReal[1] = 1.2;
        PatternArgReal[2] = 0.7;
        Bullet& t = PlaceBullet(Turret, c.pattern, 92, 100);
        t.RealArg[0] = 92;
        t.RealArg[1] = 100;
        t.IntArg[0] = c.mode;
        t.IntArg[1] = 1;
        t.Age = 10;
        RunBulletFrames();
        EXPECT_EQ(RandomIndex, c.draws);
        double spread = c.spreadDraw > 0 ? TaggedReal(c.spreadDraw, 300) * 0.01 : c.spread;
        double angle =
            c.angleDraw > 0 ? TaggedReal(c.angleDraw, c.angleRange) * c.angleScale + c.angleShift : c.angle;
        if (c.aimed) angle += AimFrom(92, 100);
        std::vector<int> shots = Shots();
        ASSERT_EQ(shots.size(), static_cast<size_t>(c.count));
        ExpectFanAt(shots, 0, {c.kind, 1, 255, 64, 64, 0, 255, c.count, spread, 1.2 + c.speedBonus, angle, false,
                               c.pattern == 59 ? 60 : 62, 92, 100});
        EXPECT_DOUBLE_EQ(PatternArgReal[2], c.mode == 1 ? 0.7 + 0.111 : 0.7);
    }
}

TEST(WanderingTurrets, KeepEasingButHoldFireAndTheirWanderBeforeStageFrame260) {
    for (int pattern : {59, 61}) {
        Start(0);
        StageFrame = 259;
        PatternArgInt[3] = 1;
        Bullet& t = PlaceBullet(Turret, pattern, 0, 0);
        t.RealArg[0] = 120;
        t.RealArg[1] = 80;
        t.Age = 281;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(t.X, 2);
        EXPECT_DOUBLE_EQ(t.Y, 4);
        EXPECT_TRUE(Shots().empty());
        EXPECT_EQ(RandomIndex, 0);
        EXPECT_DOUBLE_EQ(t.RealArg[0], 120);
    }
}

TEST(WanderingTurrets, PickANewPointNearHomeEvery282Frames) {
    Start(0);
    StageFrame = 500;
    PatternArgInt[3] = 1000;
    Bullet& t = PlaceBullet(Turret, 59, 292, 100);
    t.RealArg[0] = 292;
    t.RealArg[1] = 100;
    t.RealArg[2] = 292;
    t.Age = 281 + 282;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(t.RealArg[0], TaggedReal(1, 160) + 292 - 80);
    EXPECT_DOUBLE_EQ(t.RealArg[1], TaggedReal(2, 40) + 80);
    EXPECT_TRUE(Shots().empty());
}

TEST(WanderingTurrets, AnIntervalOfZeroFiresNothing) {
    Start(3);
    StageFrame = 300;
    Bullet& t = PlaceBullet(Turret, 61, 100, 100);
    t.RealArg[0] = 100;
    t.RealArg[1] = 100;
    RunBulletFrames(30);
    EXPECT_TRUE(Shots().empty());
}

// ---- 064 -------------------------------------------------------------------------------

TEST(BulletPattern064, TakesItsHeightAndRingOffsetAtAge40AndNothingElse) {
    Start(0);
    PatternArgInt[5] = 16;
    Bullet& t = PlaceBullet(Turret, 64, 192, 9000);
    t.RealArg[0] = 224;
    t.RealArg[3] = 5;
    t.Age = 40;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(t.Y, 224);
    EXPECT_DOUBLE_EQ(t.RealArg[1], TaggedReal(1, 160) * 0.1);
    EXPECT_DOUBLE_EQ(t.RealArg[3], 0);
    RunBulletFrames(39);  // Ages 41..79
    EXPECT_TRUE(Shots().empty());
    EXPECT_EQ(RandomIndex, 1);
}

TEST(BulletPattern064, FiresGrowingTwistedRingsEvery20FramesFromAge80) {
    Start(0);
    PatternArgInt[3] = 40;
    PatternArgInt[4] = 190;
    PatternArgInt[5] = 16;
    PatternArgReal[0] = 1.5;
    Bullet& t = PlaceBullet(Turret, 64, 192, 224);
    t.RealArg[1] = 3;
    t.RealArg[2] = 2.7;
    t.Age = 80;
    RunBulletFrames();
    double c = TaggedReal(1, 6283) * 0.001;
    std::vector<int> shots = Shots();
    ASSERT_EQ(shots.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        double g = TwoPi / 16 * i + c;
        const Bullet& b = Bullets[shots[i]];
        EXPECT_GE(shots[i], 1000);
        EXPECT_LT(shots[i], 2000);
        ExpectFanAt(shots, i, {9, 2, 0, 255, 200, 2, 255, 1, 0, 1.5, g - 2.7, true, 2, 192 + 3 * std::cos(g),
                               224 + 3 * std::sin(g)});
        EXPECT_EQ(b.IntArg[0], 40);
        EXPECT_EQ(b.IntArg[1], 190);
    }
    EXPECT_DOUBLE_EQ(t.RealArg[2], -2.7);
    EXPECT_DOUBLE_EQ(t.RealArg[1], 27);
    EXPECT_DOUBLE_EQ(t.RealArg[3], 0.2);
    RunBulletFrames(19);
    EXPECT_EQ(Shots().size(), 16u);
    RunBulletFrames();  // Age 100: faster, wider, twisted the other way
    EXPECT_EQ(Shots().size(), 32u);
    EXPECT_DOUBLE_EQ(Bullets[Shots()[16]].Speed, 1.7);
}

TEST(BulletPattern064, RepeatsItsPulsesFromTheAgeItIsSentBackTo) {
    Start(0);
    PatternArgInt[5] = 1;
    PatternArgInt[6] = 59;
    Bullet& t = PlaceBullet(Turret, 64, 192, 224);
    t.Age = 80;
    std::vector<int> ringAges;
    // Ages 80..200, then (sent back to 59, seen as 60) 60..200.
    for (int frame = 0; frame < 121 + 141; ++frame) {
        size_t before = Shots().size();
        int seen = t.Age;
        RunBulletFrames();
        if (Shots().size() > before) ringAges.push_back(seen);
    }
    EXPECT_EQ(ringAges, (std::vector<int>{80, 100, 120, 140, 160, 180, 200, 80, 100, 120, 140, 160, 180, 200}));
    EXPECT_EQ(t.Age, 60);
    EXPECT_DOUBLE_EQ(t.Y, 224) << "never passes Age 40 again";
    EXPECT_DOUBLE_EQ(t.RealArg[1], 14 * 24);
}

TEST(BulletPattern064, ARingCountOfZeroFiresNothingAndDividesByNothing) {
    Start(0);
    Bullet& t = PlaceBullet(Turret, 64, 192, 224);
    t.Age = 80;
    RunBulletFrames();
    EXPECT_TRUE(Shots().empty());
    EXPECT_EQ(RandomIndex, 1);
}
