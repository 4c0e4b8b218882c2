/*
 * Exercises bullet patterns 185, 116, 129, 142, 148 and 213. Each moves relative to an anchor (the
 * top edge, an owning enemy, a fixed centre, a shared ellipse or zone 0) and emits bullets or
 * enemies at set ages. Each test rebuilds the world with StartAtRank, places bullets in chosen
 * slots, and writes their args or the shared PatternArg values. It then steps frames and checks
 * positions, newly used slots and RandomIndex, the count of random draws taken. ExpectFanAt
 * returns the index after the group it checked, so rings laid out back to back in slot order are
 * walked in sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/items.h"
#include "core/game_math.h"
#include "core/player.h"
#include "core/random.h"
#include "platform/kit.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

// Slot 10 sits at y 5, heading straight up (-HalfPi) and turning 0.01 a frame, with the finale
// selector in IntArg[1]; the player stands at (192, 400).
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

// One frame moves it 3.5 along its heading, from y 5 to 1.5, and then adds the turn. The next
// frame reaches y -2, above the field, which sets IntArg[0] to 1 and zeroes Age without freeing
// the bullet.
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

// In mode 1 it spawns a reversed pattern-186 child on each even Age from 0 to 38, and at Age 38 it
// fires its finale and frees itself. Finale 2 gives 19 bullets and no draw, finale 1 gives 11 + 9
// and one draw, and both 0 and the unlisted 5 give 11 + 8 + 7 and two draws.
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

// From (100, 0) the aim at the player is atan2(400, 92). The ring of 11 starts Pi / 6 past it at
// speed 1.7, and the ring of 9 flies at 1.3, starting at the first draw (bound 6283, times 0.001).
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

// The owner enemy and the pattern-116 launcher both start at (192, 120), with the player at (100,
// 400); the launcher's offset along RealArg[4] is 200 minus RealArg[2].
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

// The offset is read before RealArg[2] is scaled by 0.93, so it is 0 on the first frame and 14 on
// the second. From Age 60 the radius is 200 whatever RealArg[2] holds. Each frame then adds
// RealArg[5] to the angle, subtracts RealArg[6] from RealArg[5] and scales RealArg[6] by 0.9, so
// the steps run 0, -0.002, -0.0038.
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

// At Age 180 it launches a pattern-135 enemy from its own place (392, 120) at speed 3.5 toward the
// player, and fires two bullets Pi apart at 2.8; the next launch comes at Age 200.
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

// With every other enemy slot taken the launch finds no place, but the two bullets still appear,
// giving 3 used slots.
TEST(BulletPattern116, WithNoFreeEnemySlotItStillFires) {
    Bullet& b = PlaceLauncher(0);
    for (int i = 0; i < EnemyPoolSize; ++i) {
        if (i != Owner) PlaceEnemy(i, 0, -500, -500);
    }
    b.Age = 180;
    RunBulletFrames();
    EXPECT_EQ(UsedBulletSlots().size(), 3u);
}

// A dead owner, a negative owner slot or one past the pool each put the launcher in State 3, with
// nothing launched or fired.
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

// The bullet eases toward (192, 224) by 1/15 of the gap, so from (100, 50) it moves 92 / 15 and
// 174 / 15. Age 60 adds a type-10 effect there without drawing; Age 100 adds a type-14 effect and
// 60 bullets at two draws each.
TEST(BulletPattern129, EasesToTheCentreChargesAt60AndBurstsIntoThirtyPairsAt100) {
    StartAtRank(4, 192, 400);
    PatternArgInt[2] = 255;
    PatternArgInt[3] = 0;
    PatternArgInt[4] = 40;
    Bullet& b = PlaceBullet(2500, 129, 100, 50);
    b.CancelProof = 1;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 100 + 92 / 15.0);
    EXPECT_DOUBLE_EQ(b.Y, 50 + 174 / 15.0);
    b.Age = 60;
    RunBulletFrames();
    EXPECT_EQ(Effects[0].State, 1);
    EXPECT_EQ(Effects[0].Type, 10);
    EXPECT_EQ(Effects[0].Value, static_cast<int>(ColorFromRgb(0, 255, 215)));
    EXPECT_EQ(Effects[0].X, 192);
    EXPECT_EQ(Effects[0].Y, 224);
    EXPECT_EQ(RandomIndex, 0);
    b.Age = 100;
    RunBulletFrames();
    EXPECT_EQ(Effects[1].Type, 14);
    EXPECT_EQ(RandomIndex, 120);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 61u);
    // Bullet j uses draw 2j + 1 for its angle and draw 2j + 2 for the amount added to its base
    // speed, 2 for even j and 1 for odd j. All of them leave from (192, 224), not from the
    // bullet's own eased place.
    for (int j = 0; j < 60; ++j) {
        SCOPED_TRACE(j);
        double angle = TaggedReal(2 * j + 1, 6283) * 0.001;
        double speed = (j % 2 == 0 ? 2 : 1) + TaggedReal(2 * j + 2, 100) * 0.01;
        ExpectFanAt(slots, j, {11, 1, 0, 255, 215, 2, 255, 1, 0, speed, angle, false, 0, 192, 224});
    }
    RunBulletFrames();  // Age 101
    EXPECT_EQ(b.State, 3) << "cancelled, cancel-proof or not";
}

namespace {

// The shared ellipse of the runner: half-axes 280 and 190, turned by 0.3, about (150, 200).
void ShareEllipse() {
    PatternArgReal[0] = 280;
    PatternArgReal[1] = 190;
    PatternArgReal[2] = 0.3;
    PatternArgReal[3] = 150;
    PatternArgReal[4] = 200;
}

// Gives the ellipse point (280 cos t, 190 sin t), rotated by 0.3 about the origin and moved to
// (150, 200).
void EllipsePoint(double t, double* x, double* y) {
    *x = std::cos(0.3) * std::cos(t) * 280 - std::sin(0.3) * std::sin(t) * 190 + 150;
    *y = std::cos(0.3) * std::sin(t) * 190 + std::sin(0.3) * std::cos(t) * 280 + 200;
}

}  // namespace

// Each frame puts the runner at the ellipse point for RealArg[0] and then adds 0.06. Its five
// bullets head along c, the line from the boss out through the runner, at 2.4 to 4.8; the green
// one heads back along c + Pi at speed 2.
TEST(BulletPattern142, RidesTheEllipseShootingAwayFromTheBossInFivesAndGreenBack) {
    StartAtRank(4, 192, 400);
    ShareEllipse();
    PlaceEnemy(3, 0, 192, 80);
    BossState.BossSlot = 3;
    Bullet& r = PlaceBullet(2500, 142, 0, 0);
    r.RealArg[0] = Pi;
    r.RealArg[1] = 0.06;
    RunBulletFrames();  // Age 0: five and a green one
    double x, y;
    EllipsePoint(Pi, &x, &y);
    EXPECT_NEAR(r.X, x, 1e-9);
    EXPECT_NEAR(r.Y, y, 1e-9);
    EXPECT_DOUBLE_EQ(r.RealArg[0], Pi + 0.06);
    double c = std::atan2(r.Y - 80, r.X - 192);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 7u);
    const double speeds[] = {2.4, 3.0, 3.6, 4.2, 4.8};
    for (int k = 0; k < 5; ++k) {
        ExpectFanAt(slots, k, {11, 0, 32 * k, 32 * k, 255, 0, 255, 1, 0, speeds[k], c, true, 0, r.X, r.Y});
    }
    ExpectFanAt(slots, 5, {4, 0, 0, 255, 0, 0, 255, 1, 0, 2, c + Pi, true, 0, r.X, r.Y});
    RunBulletFrames();  // Age 1: nothing
    EXPECT_EQ(UsedBulletSlots().size(), 7u);
    RunBulletFrames();  // Age 2: the five faster
    slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 12u);
    c = std::atan2(r.Y - 80, r.X - 192);
    const double fast[] = {3.4, 4.1, 4.8, 5.5, 6.2};
    for (int k = 0; k < 5; ++k) {
        ExpectFanAt(slots, 6 + k, {11, 0, 32 * k, 32 * k, 255, 0, 255, 1, 0, fast[k], c, true, 0, r.X, r.Y});
    }
    RunBulletFrames();  // Age 3: green only
    EXPECT_EQ(UsedBulletSlots().size(), 13u);
}

// Age 200 stores the runner's ellipse point in RealArg[2] and RealArg[3]. Age 201 sets RealArg[4]
// and RealArg[5] to speed 7 along the chord to the point at 1.06, and moves the runner by them.
TEST(BulletPattern142, LeavesItsOrbitAtSpeed7AfterAge200AndGoesWellBeyondTheField) {
    StartAtRank(4, 192, 400);
    ShareEllipse();
    PlaceEnemy(3, 0, 192, 80);
    BossState.BossSlot = 3;
    Bullet& r = PlaceBullet(2500, 142, 0, 0);
    r.RealArg[1] = 0.06;
    r.Age = 200;
    r.RealArg[0] = 1.0;
    RunBulletFrames();  // Age 200: on the ellipse at 1.0, noted
    double x, y;
    EllipsePoint(1.0, &x, &y);
    EXPECT_NEAR(r.RealArg[2], x, 1e-9);
    EXPECT_NEAR(r.RealArg[3], y, 1e-9);
    RunBulletFrames();  // Age 201: off along the chord to the point at 1.06
    double nx, ny;
    EllipsePoint(1.06, &nx, &ny);
    double h = std::atan2(ny - y, nx - x);
    EXPECT_NEAR(r.RealArg[4], 7 * std::cos(h), 1e-9);
    EXPECT_NEAR(r.RealArg[5], 7 * std::sin(h), 1e-9);
    EXPECT_NEAR(r.X, x + 7 * std::cos(h), 1e-9);
    EXPECT_NEAR(r.Y, y + 7 * std::sin(h), 1e-9);
    r.X = 477;
    r.RealArg[4] = 7;
    r.RealArg[5] = 0;
    RunBulletFrames();
    EXPECT_EQ(r.State, 1) << "484 itself is kept";
    RunBulletFrames();
    EXPECT_EQ(r.State, 0);
}

// The position is zone 0 plus the radius along RealArg[0] + PatternArgReal[0] = 1.5. The radius
// eases toward PatternArgReal[2] by 1/15, from 300 to 300 - 100 / 15.
TEST(BulletPattern148, CirclesZone0OnTheSharedTurnAndEasesToTheSharedRadius) {
    StartAtRank(4, 192, 400);
    Zones[0].X = 192;
    Zones[0].Y = 224;
    PatternArgReal[0] = 0.5;
    PatternArgReal[2] = 200;
    Bullet& s = PlaceBullet(10, 148, 0, 0);
    s.RealArg[0] = 1.0;
    s.RealArg[2] = 300;
    RunBulletFrames();
    double d = 300 - 100 / 15.0;
    EXPECT_DOUBLE_EQ(s.RealArg[2], d);
    EXPECT_DOUBLE_EQ(s.X, 192 + d * std::cos(1.5));
    EXPECT_DOUBLE_EQ(s.Y, 224 + d * std::sin(1.5));
    s.IntArg[0] = 2;  // any other mode: nothing
    Zones[0].X = 100;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(s.X, 192 + d * std::cos(1.5));
    EXPECT_EQ(UsedBulletSlots().size(), 1u);
}

// In mode 1 the radius goes from 160 to 152 and would reach 144.8 on the next frame; it is held at
// 150 instead and both IntArgs return to 0. Six fans then leave from radius 120 on the same line,
// aimed back through the centre with 0.4 between bullets.
TEST(BulletPattern148, PulledInItBurstsOnceAt150YellowOrRedAndGoesBackToMode0) {
    struct Case {
        int shade;
        int red, green, count;
        double speed;
    };
    for (Case c : {Case{0, 255, 255, 8, 1.5}, Case{1, 255, 0, 7, 1.1}}) {
        SCOPED_TRACE(c.shade);
        StartAtRank(4, 192, 400);
        Zones[0].X = 192;
        Zones[0].Y = 224;
        PatternArgReal[0] = 0.5;
        Bullet& s = PlaceBullet(10, 148, 0, 0);
        s.RealArg[0] = 1.0;
        s.RealArg[2] = 160;
        s.IntArg[0] = 1;
        s.IntArg[1] = c.shade;
        RunBulletFrames();  // 160 -> 152: no burst yet
        EXPECT_DOUBLE_EQ(s.RealArg[2], 152);
        EXPECT_DOUBLE_EQ(s.X, 192 + 152 * std::cos(1.5));
        EXPECT_EQ(UsedBulletSlots().size(), 1u);
        RunBulletFrames();  // 144.8: held at 150, six fans
        EXPECT_EQ(s.RealArg[2], 150);
        EXPECT_EQ(s.IntArg[0], 0);
        EXPECT_EQ(s.IntArg[1], 0);
        EXPECT_DOUBLE_EQ(s.X, 192 + 150 * std::cos(1.5));
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), 1u + 6 * c.count);
        double fx = 192 + 120 * std::cos(1.5), fy = 224 + 120 * std::sin(1.5);
        size_t at = 1;
        for (int k = 0; k < 6; ++k) {
            at = ExpectFanAt(slots, at, {10, 2, c.red, c.green, 0, 0, 255, c.count, 0.4, c.speed, 1.5 + Pi, true, 0, fx, fy});
        }
    }
}

// ---- 213 ----

TEST(BulletPattern213, DestroysTheEnemiesItsCircleTouchesWithoutItemsButNeverSlotZero) {
    // The bullet moves by (1, 0) to x 100 before testing. An enemy dies only if closer than 48:
    // 47.9 and about 42.4 die, exactly 48 does not, and slot 0 is skipped even at distance 0. Each
    // kill leaves Hp 0 and one effect, with no item and no draw despite Drops 1.
    StartAtRank(5, 192, 400);
    Bullet& s = PlaceBullet(2000, 213, 99, 100, 1, 0);
    s.CancelProof = 1;
    struct Case {
        int slot;
        double x, y;
        bool dies;
    } cases[] = {
        {0, 100, 100, false},           // the boss's slot is never tested
        {3, 100 + 47.9, 100, true},     // closer than 32 + 16
        {4, 100, 100 + 48, false},      // touching circles do not overlap
        {5, 130, 130, true},            // about 42 away
        {6, 300, 300, false},
    };
    for (const Case& c : cases) {
        Enemy& e = PlaceEnemy(c.slot, 0, c.x, c.y);
        e.Kind = 101;
        e.Hp = e.HpMax = 1410065407;
        e.Drops = 1;
    }
    BulletPattern213(2000);
    EXPECT_EQ(s.X, 100) << "moved first";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(Enemies[c.slot].State, c.dies ? 0 : 1);
        if (c.dies) {
            EXPECT_EQ(Enemies[c.slot].Hp, 0);
        }
    }
    for (const Item& item : Items) EXPECT_EQ(item.State, 0) << "no items";
    int deathEffects = 0;
    for (const Effect& fx : Effects) deathEffects += fx.State != 0;
    EXPECT_EQ(deathEffects, 2);
    EXPECT_EQ(s.State, 1);
    EXPECT_EQ(RandomIndex, 0);
}

// After the move, passing an edge (384.5, -0.5 or 448.5) zeroes both velocity components, while
// reaching 384 itself does not; no later call frees the bullet.
TEST(BulletPattern213, StopsOnceItIsPastAnEdgeAndStays) {
    struct Case {
        double x, y, vx, vy;
        bool stops;
    } cases[] = {
        {383.5, 200, 1, 0.5, true}, {200, 0.5, 0.3, -1, true}, {0.5, 200, -1, 0, true},
        {200, 447.5, 0, 1, true},   {383, 200, 1, 0, false},   {200, 200, 0.35, 0.29, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        StartAtRank(5, 192, 400);
        Bullet& s = PlaceBullet(2000, 213, c.x, c.y, c.vx, c.vy);
        BulletPattern213(2000);
        EXPECT_EQ(s.X, c.x + c.vx);
        EXPECT_EQ(s.Y, c.y + c.vy);
        EXPECT_EQ(s.Vx, c.stops ? 0 : c.vx);
        EXPECT_EQ(s.Vy, c.stops ? 0 : c.vy);
        BulletPattern213(2000);
        EXPECT_EQ(s.State, 1) << "never freed by itself";
    }
}
