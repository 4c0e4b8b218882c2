#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/player.h"
#include "core/random.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

Bullet& Layer(int finale) {
    StartAtRank(4, 192, 400);
    Bullet& b = PlaceBullet(10, 185, 192, 5);
    b.RealArg[0] = -HalfPi;
    b.RealArg[1] = 0.01;
    b.IntArg[1] = finale;
    return b;
}

int CountPattern(int pattern) {
    int n = 0;
    for (int slot : UsedBulletSlots()) n += Bullets[slot].Pattern == pattern;
    return n;
}

}  // namespace

TEST(BulletPattern185, CurvesOutAtThreeAndAHalfThenStopsAtTheEdgeWithItsAgeRestarted) {
    Bullet& b = Layer(2);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 192 + 3.5 * std::cos(-HalfPi));
    EXPECT_DOUBLE_EQ(b.Y, 5 - 3.5);
    EXPECT_DOUBLE_EQ(b.RealArg[0], -HalfPi + 0.01);
    EXPECT_EQ(b.IntArg[0], 0);
    RunBulletFrames();
    EXPECT_EQ(b.IntArg[0], 1) << "above the field";
    EXPECT_EQ(b.Age, 0) << "its next call sees Age 0";
    EXPECT_TRUE(UsedBulletSlots() == std::vector<int>{10});
}

TEST(BulletPattern185, SendsAChildBackEveryOtherFrameThenItsLastFansAndIsGone) {
    // (finale, fan bullets, draws)
    struct Case {
        int finale, fanBullets, draws;
    };
    for (Case k : {Case{2, 19, 0}, Case{1, 11 + 9, 1}, Case{0, 11 + 8 + 7, 2}, Case{5, 26, 2}}) {
        Bullet& b = Layer(k.finale);
        b.IntArg[0] = 1;
        b.Age = 0;
        b.X = 192;  // it left by the top: its children come back down into the field
        b.Y = -1;
        b.RealArg[0] = -HalfPi;
        b.RealArg[1] = 0.02;
        RunBulletFrames();
        std::vector<int> used = UsedBulletSlots();
        ASSERT_EQ(used.size(), 2u);
        const Bullet& c = Bullets[used[0] == 10 ? used[1] : used[0]];
        EXPECT_EQ(c.Pattern, 186);
        EXPECT_EQ(c.X, 192);
        EXPECT_EQ(c.Y, -1);
        EXPECT_DOUBLE_EQ(c.RealArg[0], -HalfPi + Pi);
        EXPECT_EQ(c.RealArg[1], -0.02);
        EXPECT_EQ(c.Blue, 255);
        EXPECT_EQ(c.BlendMode, 2);
        EXPECT_EQ(c.State, 2);
        RunBulletFrames(37);
        EXPECT_EQ(b.State, 1);
        RunBulletFrames();
        EXPECT_EQ(b.State, 0) << k.finale;
        EXPECT_EQ(CountPattern(186), 20) << "Ages 0, 2, ..., 38";
        int fan = 0;
        for (int slot : UsedBulletSlots()) fan += Bullets[slot].Kind == 16;
        EXPECT_EQ(fan, k.fanBullets) << k.finale;
        EXPECT_EQ(RandomIndex, k.draws) << k.finale;
    }
}

TEST(BulletPattern185, TheRandomFansTurnByTheirDraws) {
    Bullet& b = Layer(1);
    b.IntArg[0] = 1;
    b.Age = 38;
    b.X = 100;
    b.Y = 0;
    RunBulletFrames();
    // The aimed ring of 11 first, then the ring of 9 at its drawn angle.
    std::vector<int> fan;
    for (int slot : UsedBulletSlots()) {
        if (Bullets[slot].Kind == 16) fan.push_back(slot);
    }
    ASSERT_EQ(fan.size(), 20u);
    double aim = std::atan2(400.0 - 0, 192.0 - 100);
    ExpectFanAt(fan, 0, {16, 0, 0, 0, 255, 0, 255, 11, TwoPi / 11, 1.7, aim + Pi / 6, true, 0, 100, 0});
    ExpectFanAt(fan, 11, {16, 0, 0, 0, 255, 0, 255, 9, TwoPi / 9, 1.3, TaggedReal(1, 6283) * 0.001, true, 0, 100, 0});
}

// ---- 116 -------------------------------------------------------------------------------

namespace {

constexpr int Owner = 7;
constexpr int Launcher = 2600;

Bullet& PlaceLauncher(double theta) {
    StartAtRank(4, 100, 400);
    PlaceEnemy(Owner, 134, 192, 120);
    PatternArgInt[0] = Owner;
    Bullet& b = PlaceBullet(Launcher, 116, 192, 120);
    b.Kind = 18;
    b.CancelProof = 1;
    b.RealArg[2] = 200;
    b.RealArg[3] = 120;
    b.RealArg[4] = theta;
    b.RealArg[5] = 0;
    b.RealArg[6] = 0.002;
    b.IntArg[0] = 2;
    b.IntArg[1] = 0;
    b.IntArg[2] = 255;
    b.IntArg[3] = 0;
    return b;
}

}  // namespace

TEST(BulletPattern116, SlidesOutToRadius200ThenCirclesEverSlower) {
    Bullet& b = PlaceLauncher(Pi / 6);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 192) << "starts at the centre: a shortfall of the full 200";
    EXPECT_DOUBLE_EQ(b.Y, 120);
    EXPECT_DOUBLE_EQ(b.RealArg[2], 200 * 0.93);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 192 + std::cos(Pi / 6) * (200 - 200 * 0.93));
    b.Age = 60;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 192 + 200 * std::cos(Pi / 6));
    EXPECT_DOUBLE_EQ(b.Y, 120 + 200 * std::sin(Pi / 6));
    EXPECT_DOUBLE_EQ(b.RealArg[4], Pi / 6);
    EXPECT_DOUBLE_EQ(b.RealArg[5], -0.002);
    EXPECT_DOUBLE_EQ(b.RealArg[6], 0.002 * 0.9);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.RealArg[4], Pi / 6 - 0.002);
    EXPECT_DOUBLE_EQ(b.RealArg[5], -0.002 - 0.0018);
}

TEST(BulletPattern116, FromAge180EveryTwentyFramesLaunchesAnEnemyAndFiresUpAndDown) {
    Bullet& b = PlaceLauncher(0);
    b.Age = 179;
    RunBulletFrames();
    EXPECT_EQ(UsedBulletSlots().size(), 1u);
    RunBulletFrames();  // Age 180
    double x = 392, y = 120;
    int launched = -1;
    for (int i = 0; i < EnemyPoolSize; ++i) {
        if (i != Owner && Enemies[i].State == 1) launched = i;
    }
    ASSERT_GE(launched, 0);
    const Enemy& e = Enemies[launched];
    double a = std::atan2(400 - y, 100 - x);
    EXPECT_EQ(e.Kind, 2);
    EXPECT_EQ(e.Hp, 100);
    EXPECT_EQ(e.HpMax, 100);
    EXPECT_EQ(e.Drops, 1);
    EXPECT_EQ(e.Pattern, 135);
    EXPECT_DOUBLE_EQ(e.X, x);
    EXPECT_DOUBLE_EQ(e.Y, y);
    EXPECT_DOUBLE_EQ(e.RealArg[0], 3.5 * std::cos(a));
    EXPECT_DOUBLE_EQ(e.RealArg[1], 3.5 * std::sin(a));
    EXPECT_EQ(e.RealArg[2], 1);
    std::vector<int> slots = UsedBulletSlots();
    slots.erase(std::find(slots.begin(), slots.end(), Launcher));
    ExpectFanAt(slots, 0, {12, 0, 0, 255, 0, 0, 255, 2, Pi, 2.8, 0, true, 0, x, y});
    RunBulletFrames(19);
    EXPECT_EQ(UsedBulletSlots().size(), 3u) << "nothing until Age 200";
    RunBulletFrames();
    EXPECT_EQ(UsedBulletSlots().size(), 5u);
}

TEST(BulletPattern116, WithNoFreeEnemySlotItStillFires) {
    Bullet& b = PlaceLauncher(0);
    for (int i = 0; i < EnemyPoolSize; ++i) {
        if (i != Owner) PlaceEnemy(i, 0, -500, -500);
    }
    b.Age = 180;
    RunBulletFrames();
    EXPECT_EQ(UsedBulletSlots().size(), 3u);
}

TEST(BulletPattern116, GoesWithItsOwnerOrWhenTheOwnerSlotIsNoEnemySlot) {
    for (int owner : {Owner, -1, EnemyPoolSize}) {
        Bullet& b = PlaceLauncher(0);
        if (owner == Owner) Enemies[Owner].State = 0;
        PatternArgInt[0] = owner;
        b.Age = 180;
        RunBulletFrames();
        EXPECT_EQ(b.State, 3) << owner;
        EXPECT_EQ(UsedBulletSlots().size(), 1u) << "nothing launched or fired: " << owner;
    }
}
