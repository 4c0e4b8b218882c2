/*
 * Checks the stage 6 road enemies 118 to 124 at rank 4, with the player at (150, 400). FiringAges
 * runs an enemy one frame at a time and records the Age seen by each call that added bullets. It
 * clears every bullet after each frame so the next count starts from zero. Cases often place an
 * enemy at a chosen Age to reach one step directly instead of replaying its whole life.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/effects.h"
#include "core/game_math.h"
#include "core/items.h"
#include "core/player.h"
#include "core/random.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

constexpr double PlayerX = 150;
constexpr double PlayerY = 400;

void Start() { StartAtRank(4, PlayerX, PlayerY); }

double AimFrom(double x, double y) { return std::atan2(PlayerY - y, PlayerX - x); }

// Runs frames until the enemy's Age reaches age (its next call sees age).
void RunUntilAge(const Enemy& e, int age) {
    while (e.Age < age) RunEnemyFrames();
}

// The loop ends once Age passes lastAge or the enemy is freed. Because the pool is emptied each
// time, "before" is zero from the second pass on.
std::vector<int> FiringAges(Enemy& e, int lastAge) {
    std::vector<int> ages;
    while (e.Age <= lastAge && e.State == 1) {
        int age = e.Age;
        size_t before = UsedBulletSlots().size();
        RunEnemyFrames();
        if (UsedBulletSlots().size() > before) ages.push_back(age);
        for (int s : UsedBulletSlots()) Bullets[s].State = 0;
    }
    return ages;
}

}  // namespace

// ---- 118 -------------------------------------------------------------------------------

TEST(EnemyPattern118, EasesToItsPointForNinetyFrames) {
    // Moves a sixteenth of the way to (Vx, Vy) each frame: 404 + (252 - 404) / 16 = 394.5.
    Start();
    Enemy& e = PlaceEnemy(0, 118, 404, 60);
    e.Vx = 252;
    e.Vy = 140;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 404 + (252 - 404) / 16.0);
    EXPECT_DOUBLE_EQ(e.Y, 60 + (140 - 60) / 16.0);
    RunUntilAge(e, 91);
    double x = e.X;
    RunEnemyFrames();
    // From Age 91 its position stays fixed.
    EXPECT_EQ(e.X, x) << "from Age 91 it stands";
}

TEST(EnemyPattern118, RingsOfParallelBulletsFromAge120ToAge1320) {
    struct Case {
        int kind, count;
        double radius, step, speed;
        int red, green, blue, rampEnd;
    } cases[] = {{4, 32, 60, 0.1963495408493625, 1.8, 255, 180, 0, 60},
                 {3, 24, 35, 0.26179938779915, 2.0, 0, 255, 180, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Start();
        Enemy& e = PlaceEnemy(0, 118, 192, 100, 91);
        e.Kind = c.kind;
        e.Vx = 192;
        e.Vy = 100;
        // Rings come every 60 frames from Age 120 through Age 1320, 21 in all, and none come up to
        // Age 1499.
        EXPECT_EQ(FiringAges(e, 1499), (std::vector<int>{120, 180, 240, 300, 360, 420, 480, 540, 600, 660, 720,
                                                         780, 840, 900, 960, 1020, 1080, 1140, 1200, 1260, 1320}));
        Start();
        Enemy& f = PlaceEnemy(0, 118, 192, 100, 120);
        f.Kind = c.kind;
        RunEnemyFrames();
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), static_cast<size_t>(c.count));
        // One draw gives the ring's start angle, and each member adds the step.
        double a = TaggedReal(1, 6283) * 0.001;
        for (int i = 0; i < c.count; ++i) {
            double x = 192 + std::cos(a) * c.radius, y = 100 + std::sin(a) * c.radius;
            // Every member is aimed from the enemy's centre, not from its own place on the ring,
            // so the bullets fly parallel.
            ExpectFanAt(slots, i, {9, 0, c.red, c.green, c.blue, 2, 255, 1, 0, c.speed, AimFrom(192, 100), true, 2, x, y});
            EXPECT_EQ(Bullets[slots[i]].IntArg[0], 20);
            EXPECT_EQ(Bullets[slots[i]].IntArg[1], c.rampEnd);
            a += c.step;
        }
        EXPECT_EQ(RandomIndex, 1);
    }
}

TEST(EnemyPattern118, DiesByItselfAtAge1500WithItsItems) {
    Start();
    Enemy& e = PlaceEnemy(0, 118, 192, 100, 1499);
    e.Hp = 8500;
    e.Drops = 1;
    // At Age 1499 it is still alive. The Age 1500 frame kills it, sets Hp to 0, starts its death
    // effect and drops at least one item because Drops is 1.
    RunEnemyFrames();
    EXPECT_EQ(e.State, 1);
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
    EXPECT_EQ(e.Hp, 0);
    EXPECT_EQ(Effects[0].State, 1) << "its death effect";
    int items = 0;
    for (const Item& item : Items) items += item.State != 0;
    EXPECT_GE(items, 1);
}

// ---- 119 -------------------------------------------------------------------------------

TEST(EnemyPattern119, LaysAColumnOfTwentyTurningBulletsThatGreenTowardTheBottom) {
    for (int kind : {3, 4}) {
        SCOPED_TRACE(kind);
        Start();
        Enemy& e = PlaceEnemy(0, 119, 272, -20);
        e.Kind = kind;
        e.RealArg[0] = 40;
        e.RealArg[1] = 1.0;
        e.RealArg[2] = -0.4;
        // Starting at -20 it closes a twentieth of the 50 px gap to y 30 each frame, so after 61
        // frames y = 30 - 50 * 0.95^61.
        RunEnemyFrames(61);  // Ages 0..60: down toward y 30, nothing laid
        EXPECT_TRUE(UsedBulletSlots().empty());
        EXPECT_NEAR(e.Y, 30 - 50 * std::pow(19.0 / 20, 61), 1e-9);
        double y = e.Y;
        // The next 100 frames lay 20 bullets, one every five frames, while the enemy climbs 0.25 a
        // frame.
        RunEnemyFrames(100);
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), 20u);
        for (int i = 0; i < 20; ++i) {
            const Bullet& b = Bullets[slots[i]];
            // RealArg[0] starts at 40 and grows by 20 per bullet, and green is that value over 450
            // times 255. That gives 22 for the first bullet and 238 for the twentieth.
            int g = static_cast<int>((40 + 20 * i) / 450.0 * 255);
            EXPECT_EQ(b.Kind, 4);
            // Kind 4 lays red and kind 3 lays blue, and green is added to either.
            EXPECT_EQ(b.Red, kind == 4 ? 255 : 0);
            EXPECT_EQ(b.Green, g);
            EXPECT_EQ(b.Blue, kind == 4 ? 0 : 255);
            EXPECT_EQ(b.Pattern, 108);
            EXPECT_EQ(b.X, 272);
            // Each bullet turns from RealArg[1] by RealArg[2] per bullet: 1.0, 0.6, 0.2 and so on.
            EXPECT_DOUBLE_EQ(b.Angle, 1.0 - 0.4 * i);
            EXPECT_EQ(b.RealArg[0], 2.1);
        }
        EXPECT_EQ(Bullets[slots[0]].Green, 22);
        EXPECT_EQ(Bullets[slots[19]].Green, 238);
        EXPECT_DOUBLE_EQ(e.Y, y - 100 * 0.25);
    }
}

TEST(EnemyPattern119, AFullPoolLeavesAGapButTheColumnGoesOn) {
    Start();
    // Fills every slot so the Age 64 lay finds no free bullet.
    for (int i = 0; i < BulletPoolSize; ++i) PlaceBullet(i, 25, 0, 0);
    Enemy& e = PlaceEnemy(0, 119, 100, 30, 64);
    e.RealArg[0] = 40;
    e.RealArg[2] = 0.4;
    RunEnemyFrames();
    // The lay still advances the position by 20 and the angle by 0.4.
    EXPECT_EQ(e.RealArg[0], 60);
    EXPECT_DOUBLE_EQ(e.RealArg[1], 0.4);
    // From -19.9, one climb of 0.25 passes -20 and it is freed.
    Enemy& f = PlaceEnemy(1, 119, 100, -19.9, 61);
    RunEnemyFrames();
    EXPECT_EQ(f.State, 0) << "gone above y -20";
}

// ---- 120 and 121 ----------------------------------------------------------------------------

TEST(EnemyPattern120, SwoopsAndFiresAtAges17_41_65) {
    Start();
    PatternArgReal[0] = 3.0;
    PatternArgReal[1] = 0.92;
    Enemy& e = PlaceEnemy(0, 120, 414, 10);
    e.RealArg[0] = 1.9;
    e.RealArg[1] = -2.2;
    e.RealArg[2] = -0.07;
    e.IntArg[0] = 24;
    RunEnemyFrames();
    // X moves by RealArg[1] and Y by 0.5 plus RealArg[0], which is then multiplied by 0.91.
    EXPECT_DOUBLE_EQ(e.X, 414 - 2.2);
    EXPECT_DOUBLE_EQ(e.Y, 10 + 0.5 + 1.9);
    EXPECT_DOUBLE_EQ(e.RealArg[0], 1.9 * 0.91);
    EXPECT_DOUBLE_EQ(e.RealArg[1], -2.2 - 0.012);
    Start();
    Enemy& g = PlaceEnemy(0, 120, 200, 100);
    g.IntArg[0] = 24;
    std::vector<int> ages = FiringAges(g, 70);
    // With an interval of 24 in IntArg[0], shots come at Age 17 and then every 24 frames.
    EXPECT_EQ(ages, (std::vector<int>{17, 41, 65}));
    Start();
    Enemy& h = PlaceEnemy(0, 120, 300, 100, 17);
    h.IntArg[0] = 24;
    RunEnemyFrames();
    // The colour goes from blue at x 0 to red at x 384: 300 / 384 * 255 = 199 red, with 56 blue.
    int c = static_cast<int>(300 / 384.0 * 255);
    // Thirteen bullets leave from the position after the 0.5 drop, aimed from there.
    ExpectFanAt(UsedBulletSlots(), 0, {10, 0, c, 0, 255 - c, 0, 255, 13, 0.15, 2.4, AimFrom(300, 100.5), true, 1, 300, 100.5});
}

TEST(EnemyPattern120, WithAnIntervalOf17OrLessItNeverFires) {
    // No interval of 17 or below fires in 200 frames, including zero and negative ones.
    for (int interval : {17, 5, 0, -3}) {
        Start();
        Enemy& e = PlaceEnemy(0, 120, 200, 100);
        e.IntArg[0] = interval;
        EXPECT_TRUE(FiringAges(e, 200).empty()) << interval;
    }
}

// At x -50, Age 15 is kept and Age 16 is freed.
TEST(EnemyPattern120, IsFreedLeftOfXMinus20OnlyFromAge16) {
    Start();
    Enemy& young = PlaceEnemy(0, 120, -50, 100, 15);
    Enemy& old = PlaceEnemy(1, 120, -50, 100, 16);
    RunEnemyFrames();
    EXPECT_EQ(young.State, 1);
    EXPECT_EQ(old.State, 0);
}

TEST(EnemyPattern120, TheSwoopChangesAtAges80And244) {
    Start();
    Enemy& mid = PlaceEnemy(0, 120, 200, 100, 81);
    mid.RealArg[0] = 1;
    mid.RealArg[1] = 1;
    Enemy& late = PlaceEnemy(1, 120, 200, 100, 245);
    late.RealArg[0] = 1;
    late.RealArg[1] = 1;
    late.RealArg[2] = 0.5;
    RunEnemyFrames();
    // In the Age 80..243 stretch, RealArg[1] rises by 0.043 and RealArg[0] is multiplied by 0.91
    // and then has 0.025 taken off.
    EXPECT_DOUBLE_EQ(mid.RealArg[1], 1.043);
    EXPECT_DOUBLE_EQ(mid.RealArg[0], 0.91 - 0.025);
    // Past Age 244, RealArg[1] gains RealArg[2], RealArg[2] shrinks by 0.995, and RealArg[0] is
    // multiplied by 0.91 and then gains 0.02.
    EXPECT_DOUBLE_EQ(late.RealArg[1], 1.5);
    EXPECT_DOUBLE_EQ(late.RealArg[2], 0.5 * 0.995);
    EXPECT_DOUBLE_EQ(late.RealArg[0], 0.91 + 0.02);
}

TEST(EnemyPattern121, MirrorsTheSwoopAndFiresASwungFanFromAge18) {
    Start();
    Enemy& e = PlaceEnemy(0, 121, -30, 10);
    e.RealArg[1] = -2.2;
    e.IntArg[0] = 4;
    RunEnemyFrames();
    // The x step is mirrored, so the same RealArg[1] of -2.2 moves it right.
    EXPECT_DOUBLE_EQ(e.X, -30 + 2.2);
    Start();
    Enemy& f = PlaceEnemy(0, 121, 100, 100);
    f.IntArg[0] = 4;
    // With an interval of 4 the shots are at Ages 20, 24 and 28.
    EXPECT_EQ(FiringAges(f, 30), (std::vector<int>{20, 24, 28}));
    Start();
    Enemy& g = PlaceEnemy(0, 121, 100, 100, 20);
    g.IntArg[0] = 4;
    g.RealArg[3] = 0.3;
    g.RealArg[4] = 0.05;
    g.RealArg[5] = 4.084070449666741;
    RunEnemyFrames();
    int c = static_cast<int>(100 / 384.0 * 255);
    // RealArg[3] gains RealArg[4], which gives 0.35, before the angle is taken as sin(0.35) *
    // RealArg[5]. The five bullets are a fifth of a turn apart, and the colour runs opposite to
    // 120's.
    ExpectFanAt(UsedBulletSlots(), 0,
                {3, 0, 255 - c, 0, c, 0, 255, 5, 1.25663706143592, 2.8, std::sin(0.35) * 4.084070449666741, true, 1, 100, 100.5});
    // From x 374.5 it fires nothing.
    Enemy& right = PlaceEnemy(1, 121, 374.5, 100, 40);
    right.IntArg[0] = 4;
    right.RealArg[1] = -0.4;
    size_t before = UsedBulletSlots().size();
    RunEnemyFrames();
    EXPECT_EQ(UsedBulletSlots().size(), before) << "right of x 374 it holds its fire";
    // Past x 404 it is freed, and unlike 120 this already happens at Age 18.
    Enemy& gone = PlaceEnemy(2, 121, 404.5, 100, 18);
    RunEnemyFrames();
    EXPECT_EQ(gone.State, 0);
}

// ---- 122 -------------------------------------------------------------------------------

TEST(EnemyPattern122, IsCarriedAlongItsArcAndFiresOnlyInsideTheField) {
    Start();
    Enemy& e = PlaceEnemy(0, 122, 0, 0);
    e.Kind = 2;
    e.RealArg[0] = HalfPi;
    e.RealArg[1] = -0.015;
    e.RealArg[2] = 250;
    e.RealArg[3] = 192;
    e.RealArg[4] = -30;
    e.IntArg[0] = 209;
    RunEnemyFrames();
    // The enemy is put at radius RealArg[2] along angle RealArg[0] from the centre (RealArg[3],
    // RealArg[4]), here straight below it.
    EXPECT_DOUBLE_EQ(e.X, 192 + std::cos(HalfPi) * 250);
    EXPECT_DOUBLE_EQ(e.Y, -30 + std::sin(HalfPi) * 250);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 9u);
    for (int i = 0; i < 3; ++i) {
        // Kind 2 fires three three-way fans. Red rises by 60 from one fan to the next on a green
        // of 180, and IntArg[1] is 1, 11 and 21.
        ExpectFanAt(slots, 3 * i, {16, 0, 60 * i, 180, 0, 0, 255, 3, 0.6, 3.0, AimFrom(e.X, e.Y), true, 2, e.X, e.Y});
        EXPECT_EQ(Bullets[slots[3 * i]].IntArg[0], 0);
        EXPECT_EQ(Bullets[slots[3 * i]].IntArg[1], 10 * i + 1);
    }
    // Kind 0 fires in reds; outside the field (edges excluded) it holds its fire.
    struct Case {
        double angle, radius;
        bool fires;
    } cases[] = {{Pi, 290, false}, {HalfPi, 30, false}, {HalfPi, 30.5, true}, {HalfPi, 478, false}};
    for (const Case& c : cases) {
        Start();
        Enemy& f = PlaceEnemy(0, 122, 0, 0, 40);
        f.RealArg[0] = c.angle;
        f.RealArg[2] = c.radius;
        f.RealArg[3] = 192;
        f.RealArg[4] = -30;
        f.IntArg[0] = 209;
        RunEnemyFrames();
        EXPECT_EQ(UsedBulletSlots().size(), c.fires ? 9u : 0u) << c.angle << " " << c.radius;
        if (c.fires) {
            // With kind 0 the second fan's green is 60, where kind 2 has red 60.
            EXPECT_EQ(Bullets[UsedBulletSlots()[3]].Green, 60);
        }
    }
}

TEST(EnemyPattern122, IsFreedOnceItsAgePassesItsLifetime) {
    Start();
    Enemy& e = PlaceEnemy(0, 122, 0, 0, 209);
    e.RealArg[2] = 1000;
    e.IntArg[0] = 209;
    // With a lifetime of 209 in IntArg[0], Age 209 is kept and Age 210 is freed.
    RunEnemyFrames();
    EXPECT_EQ(e.State, 1);
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
}

// ---- 123 -------------------------------------------------------------------------------

TEST(EnemyPattern123, SwingsAndFiresTwinSpiralsEvery35FramesFromAge105) {
    Start();
    Enemy& e = PlaceEnemy(0, 123, 224, -40);
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 272);
    // Y closes 1/80 of the gap to 150 each frame: 190 / 80. X reads 272 on this frame.
    EXPECT_DOUBLE_EQ(e.Y, -40 + 190 / 80.0);
    EXPECT_DOUBLE_EQ(e.RealArg[0], 0.032);
    Start();
    Enemy& f = PlaceEnemy(0, 123, 224, 150);
    // Shots come every 35 frames from Age 105 through Age 700: (700 - 105) / 35 + 1 = 18.
    std::vector<int> ages = FiringAges(f, 760);
    EXPECT_EQ(ages.front(), 105);
    EXPECT_EQ(ages.back(), 700);
    EXPECT_EQ(ages.size(), 18u);
    Start();
    Enemy& g = PlaceEnemy(0, 123, 224, 190, 105);
    g.RealArg[1] = 0.5;
    RunEnemyFrames();
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 6u);
    // Three blue bullets, a sixth of a turn apart, fire at RealArg[1]. Three red ones fire half a
    // turn opposite. RealArg[1] then turns back by a tenth of a half turn.
    ExpectFanAt(slots, 0, {2, 1, 90, 0, 255, 2, 255, 3, 1.0471975511966, 3.6, 0.5, true, 0, 272, 190});
    ExpectFanAt(slots, 3, {2, 1, 255, 0, 90, 2, 255, 3, 1.0471975511966, 3.6, 0.5 + Pi, true, 0, 272, 190});
    EXPECT_DOUBLE_EQ(g.RealArg[1], 0.5 - 0.31415926535898);
    Enemy& h = PlaceEnemy(1, 123, 224, 475, 721);
    RunEnemyFrames();
    // Past Age 720 it drops 4 a frame and is freed at y 479.
    EXPECT_EQ(h.Y, 479);
    EXPECT_EQ(h.State, 0);
}

// ---- 124 -------------------------------------------------------------------------------

TEST(EnemyPattern124, CrossesAcceleratingAndShootsTowardThePlayersSide) {
    Start();
    Enemy& e = PlaceEnemy(0, 124, 404, 0);
    e.RealArg[0] = -1;
    e.RealArg[1] = -0.06;
    RunEnemyFrames();
    // X moves by RealArg[0] and then RealArg[0] gains RealArg[1]. Y closes a twentieth of the gap
    // to 230.
    EXPECT_EQ(e.X, 403);
    EXPECT_DOUBLE_EQ(e.RealArg[0], -1.06);
    EXPECT_DOUBLE_EQ(e.Y, 230 / 20.0);
    Start();
    Enemy& f = PlaceEnemy(0, 124, 200, 100);
    // Three shots three frames apart open each 20-frame cycle.
    EXPECT_EQ(FiringAges(f, 45), (std::vector<int>{0, 3, 6, 20, 23, 26, 40, 43}));
    struct Case {
        double playerBelow;  // the player's y less the enemy's, once it has moved
        double angle;
    } cases[] = {{1, HalfPi}, {0, HalfPi}, {-1, -HalfPi}};
    for (const Case& c : cases) {
        Start();
        Enemy& g = PlaceEnemy(0, 124, 200, 300);
        Player.Y = 300 + (230 - 300) / 20.0 + c.playerBelow;
        RunEnemyFrames();
        ExpectFanAt(UsedBulletSlots(), 0, {0, 2, 0, 255, 0, 0, 255, 1, 0, 2.8, c.angle, true, 0, 200, g.Y});
    }
    Start();
    // At x 384 and x 0 exactly it fires nothing.
    PlaceEnemy(0, 124, 384, 100);
    PlaceEnemy(1, 124, 0, 100);
    // Moving right from 414 it is freed.
    Enemy& gone = PlaceEnemy(2, 124, 414, 100, 1);
    gone.RealArg[0] = 0.5;
    RunEnemyFrames();
    EXPECT_TRUE(UsedBulletSlots().empty()) << "on the edges it holds its fire";
    EXPECT_EQ(gone.State, 0);
}
