/*
 * Checks the stage-0 mid-boss patterns 15, 16 and 23 with the boss in slot 2. The attack scripts'
 * numbers sit in the shared PatternArgInt and PatternArgReal arrays. Patterns 15 and 16 ease
 * toward the target in PatternArgReal[0] and PatternArgReal[1], fire rings at set ages, and at the
 * end of their cycle reset Age and write a new random target back into those same arrays. Pattern
 * 23 keeps its own target and aim in RealArg and follows a 140-frame volley cycle that varies with
 * rank.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/effects.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "platform/kit.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

// The default player sits right of and below centre, so aims are neither vertical nor mirrored.
void Start(int rank, double playerX = 250, double playerY = 380) {
    StartAtRank(rank, playerX, playerY);
}

Enemy& PlaceBoss(int pattern, double x, double y, int age) {
    Enemy& e = PlaceEnemy(2, pattern, x, y, age);
    e.Kind = 10;
    // Registers the slot as the current boss.
    BossState.BossSlot = 2;
    return e;
}

// The mid-boss's first attack as its script sets it up: fire ages 40, 130, 220, cycle 310,
// rings of five 72 degrees apart, pull 1.1, target (192, 80).
void SetUpFirstAttack() {
    PatternArgInt[0] = 40;
    PatternArgInt[1] = 130;
    PatternArgInt[2] = 220;
    PatternArgInt[3] = 310;
    // The ring count is this value plus one: 4 gives rings of five, and 0 gives a single bullet.
    PatternArgInt[4] = 4;
    PatternArgReal[0] = 192;
    PatternArgReal[1] = 80;
    PatternArgReal[2] = 72;
    PatternArgReal[3] = 1.1;
}

// A ring bullet fired from (x, y) in the direction of `degrees` with aim `aim`.
void ExpectRingBullet(const Bullet& b, double x, double y, double degrees, double speed,
                      double decay, double aim, double pull) {
    double a = DegToRad(degrees);
    EXPECT_EQ(b.State, 2);
    EXPECT_EQ(b.Kind, 10);
    EXPECT_EQ(b.Red, 0);
    EXPECT_EQ(b.Green, 255);
    EXPECT_EQ(b.Blue, 10);
    EXPECT_EQ(b.BlendMode, 0);
    EXPECT_EQ(b.BlendParam, 255);
    EXPECT_EQ(b.Pattern, 12);
    EXPECT_EQ(b.Age, 0);
    EXPECT_DOUBLE_EQ(b.X, x);
    EXPECT_DOUBLE_EQ(b.Y, y);
    EXPECT_DOUBLE_EQ(b.Angle, a);
    EXPECT_DOUBLE_EQ(b.Vx, speed * std::cos(a));
    EXPECT_DOUBLE_EQ(b.Vy, speed * std::sin(a));
    // The pull acts along the aim, with its vector in RealArg[0] and RealArg[1], the aim angle in
    // RealArg[2] and the speed decay in RealArg[3].
    EXPECT_DOUBLE_EQ(b.RealArg[0], pull * std::cos(aim));
    EXPECT_DOUBLE_EQ(b.RealArg[1], pull * std::sin(aim));
    EXPECT_DOUBLE_EQ(b.RealArg[2], aim);
    EXPECT_EQ(b.RealArg[3], decay);
}

}  // namespace

// ---- 015 -------------------------------------------------------------------------------

TEST(EnemyPattern015, EasesTowardTheSharedTargetByThirty) {
    Start(0);
    SetUpFirstAttack();
    Enemy& e = PlaceBoss(15, 100, 50, 0);
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 100 + (192 - 100) / 30.0);
    EXPECT_DOUBLE_EQ(e.Y, 50 + (80 - 50) / 30.0);
    EXPECT_TRUE(UsedBulletSlots().empty());
}

// On ages 40, 130 and 220 the boss fires five bullets at speed 2 with decay 0.99. They start on
// the aim and step 72° apart, whatever the rank.
TEST(EnemyPattern015, FiresAFanOpeningFromTheAimAtEachFireAge) {
    // The same at every Rank: the script chooses the numbers.
    for (int rank = 0; rank < 4; ++rank) {
        for (int age : {40, 130, 220}) {
            Start(rank);
            SetUpFirstAttack();
            PlaceBoss(15, 192, 80, age);
            RunEnemyFrames();
            double aim = std::atan2(380 - 80.0, 250 - 192.0);
            std::vector<int> slots = UsedBulletSlots();
            ASSERT_EQ(slots.size(), 5u) << age;
            for (int i = 0; i < 5; ++i) {
                ExpectRingBullet(Bullets[slots[i]], 192, 80, RadToDeg(aim) + i * 72.0, 2, 0.99, aim, 1.1);
            }
            EXPECT_EQ(SoundRequest[SoundBullet], 1);
            EXPECT_EQ(RandomIndex, 0);
        }
    }
    // Neighbouring ages and the cycle end fire nothing.
    for (int age : {0, 39, 41, 309}) {
        Start(2);
        SetUpFirstAttack();
        PlaceBoss(15, 192, 80, age);
        RunEnemyFrames();
        EXPECT_TRUE(UsedBulletSlots().empty()) << age;
    }
}

TEST(EnemyPattern015, ARingOfOneIsASingleAimedBullet) {
    Start(0);
    SetUpFirstAttack();
    PatternArgInt[4] = 0;
    PlaceBoss(15, 192, 80, 40);
    RunEnemyFrames();
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 1u);
    double aim = std::atan2(380 - 80.0, 250 - 192.0);
    EXPECT_NEAR(Bullets[slots[0]].Angle, aim, 1e-12);
}

// At age 310 the boss resets Age to 0, and the runner then counts it to 1. The player's X is first
// clamped to 120 to 264. If it is right of the boss, the new X is boss − 20 + draw(80); if left,
// boss + 20 − draw(80). A point too near an edge is redrawn as 60 + draw(30) or 324 − draw(30).
TEST(EnemyPattern015, RestartsItsCycleWithANewPointOnThePlayersSide) {
    // Boss x, player x, then the expected new x from draws 1 (and 2 when clamped) and y.
    struct Case {
        double bossX, playerX;
        bool clamped;
        double x;
    } cases[] = {
        {192, 250, false, 192 - 20 + TaggedReal(1, 80)},   // player to the right
        {192, 50, false, 192 + 20 - TaggedReal(1, 80)},    // player left: px = 120
        {270, 300, false, 270 + 20 - TaggedReal(1, 80)},   // px clamped to 264
        {110, 100, false, 110 - 20 + TaggedReal(1, 80)},   // px clamped to 120
        {40, 250, true, 60 + TaggedReal(2, 30)},           // would be near 20
        {350, 250, true, 324 - TaggedReal(2, 30)},         // would be near 370
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bossX);
        Start(0, c.playerX);
        SetUpFirstAttack();
        PatternArgReal[0] = c.bossX;  // on its target: the ease leaves it there
        Enemy& e = PlaceBoss(15, c.bossX, 80, 310);
        RunEnemyFrames();
        EXPECT_EQ(e.Age, 1) << "Age 0, then counted";
        // The redraw takes one extra draw, so Y uses the third draw instead of the second.
        int yDraw = c.clamped ? 3 : 2;
        EXPECT_DOUBLE_EQ(PatternArgReal[0], c.x);
        EXPECT_DOUBLE_EQ(PatternArgReal[1], 40 + TaggedReal(yDraw, 70));
        EXPECT_EQ(RandomIndex, yDraw);
        EXPECT_TRUE(UsedBulletSlots().empty());
    }
}

// ---- 016 -------------------------------------------------------------------------------

TEST(EnemyPattern016, EasesByThirtyBeforeAge150AndByEighteenFrom150) {
    for (int age : {149, 151}) {
        Start(0);
        PatternArgReal[0] = 192;
        PatternArgReal[1] = 80;
        Enemy& e = PlaceBoss(16, 100, 50, age);
        RunEnemyFrames();
        double d = age < 150 ? 30 : 18;
        EXPECT_DOUBLE_EQ(e.X, 100 + (192 - 100) / d);
        EXPECT_DOUBLE_EQ(e.Y, 50 + (80 - 50) / d);
    }
}

// PatternArgInt[0] = 6 gives rings of seven at speed 3.5 from the aim. The first ring decays by
// 0.93 and the second by 0.985, and both pull by PatternArgReal[3].
TEST(EnemyPattern016, FiresTwoRingsOnTheSameIntegerDegreeStepsAt150And200) {
    const int offsets[7] = {0, 51, 102, 154, 205, 257, 308};  // j x 360 / 7, truncated
    for (int rank = 0; rank < 4; ++rank) {
        for (int age : {150, 200}) {
            Start(rank);
            PatternArgInt[0] = 6;
            PatternArgReal[0] = 192;
            PatternArgReal[1] = 80;
            PatternArgReal[3] = 2.0;
            PlaceBoss(16, 192, 80, age);
            RunEnemyFrames();
            double aim = std::atan2(380 - 80.0, 250 - 192.0);
            std::vector<int> slots = UsedBulletSlots();
            ASSERT_EQ(slots.size(), 14u);
            for (int ring = 0; ring < 2; ++ring) {
                for (int j = 0; j < 7; ++j) {
                    SCOPED_TRACE(testing::Message() << "Age " << age << " ring " << ring << " bullet " << j);
                    ExpectRingBullet(Bullets[slots[7 * ring + j]], 192, 80, RadToDeg(aim) + offsets[j], 3.5,
                                     ring == 0 ? 0.93 : 0.985, aim, 2.0);
                }
            }
        }
    }
}

// At age 155 the target crosses sides. A target at or left of 192 becomes 242 + draw(80), a target
// right of it becomes 142 − draw(80), and Y becomes 35 + draw(40).
TEST(EnemyPattern016, CrossesToTheOtherSideAtAge155) {
    for (double target : {192.0, 193.0}) {
        Start(0);
        PatternArgReal[0] = target;
        PatternArgReal[1] = 40;
        PlaceBoss(16, target, 40, 155);
        RunEnemyFrames();
        double x = target <= 192 ? 242 + TaggedReal(1, 80) : 142 - TaggedReal(1, 80);
        EXPECT_DOUBLE_EQ(PatternArgReal[0], x);
        EXPECT_DOUBLE_EQ(PatternArgReal[1], 35 + TaggedReal(2, 40));
        EXPECT_EQ(RandomIndex, 2);
    }
}

// With the player to the right, the new X is 172 + draw(80).
TEST(EnemyPattern016, RestartsAtAge270WithANewPoint) {
    Start(0);
    PatternArgReal[0] = 192;
    PatternArgReal[1] = 40;
    Enemy& e = PlaceBoss(16, 192, 40, 270);
    RunEnemyFrames();
    EXPECT_EQ(e.Age, 1);
    EXPECT_DOUBLE_EQ(PatternArgReal[0], 192 - 20 + TaggedReal(1, 80));
    EXPECT_DOUBLE_EQ(PatternArgReal[1], 35 + TaggedReal(2, 40));
    EXPECT_EQ(RandomIndex, 2);
}

// ---- 023 -------------------------------------------------------------------------------

TEST(EnemyPattern023, EasesToItsRestingPointAndChargesAtTheScriptsAge) {
    Start(0);
    PatternArgInt[1] = 60;
    Enemy& e = PlaceBoss(23, 150, 100, 59);
    e.RealArg[0] = 192;
    e.RealArg[1] = 60;
    e.PoseTick = 5;
    e.PoseFrame = 2;
    RunEnemyFrames();
    double x = 150 + (192 - 150) / 20.0, y = 100 + (60 - 100) / 20.0;
    EXPECT_DOUBLE_EQ(e.X, x);
    EXPECT_DOUBLE_EQ(e.Y, y);
    RunEnemyFrames();  // Age 60: the charge, no easing
    EXPECT_DOUBLE_EQ(e.X, x);
    EXPECT_DOUBLE_EQ(e.Y, y);
    EXPECT_EQ(e.Pose, 3);
    EXPECT_EQ(e.PoseTick, 0);
    EXPECT_EQ(e.PoseFrame, 0);
    EXPECT_EQ(Effects[0].State, 1);
    EXPECT_EQ(Effects[0].Type, 12);
    EXPECT_EQ(Effects[0].Value, static_cast<int>(ColorFromRgb(0, 0, 255)));
    EXPECT_DOUBLE_EQ(Effects[0].X, x);
    EXPECT_DOUBLE_EQ(Effects[0].Y, y);
    EXPECT_EQ(SoundRequest[SoundCharge], 1);
    RunEnemyFrames();  // 61: easing again
    EXPECT_DOUBLE_EQ(e.X, x + (192 - x) / 20.0);
    RunEnemyFrames(38);  // 62..99
    EXPECT_EQ(e.Pose, 3);
    double heldX = e.X;
    RunEnemyFrames();  // 100: the cast ends; no more easing, and k = 100 fires nothing
    EXPECT_EQ(e.Pose, 0);
    EXPECT_EQ(e.X, heldX);
    // Easing stays off after the cast ends at 100, and nothing fires before 140.
    RunEnemyFrames(39);  // 101..139
    EXPECT_EQ(e.X, heldX);
    EXPECT_TRUE(UsedBulletSlots().empty());
    EXPECT_EQ(RandomIndex, 0);
}

// Age 140 starts the first 140-frame volley cycle. Frame 0 of the cycle stores the aim in
// RealArg[2], and every volley of the cycle reuses it. Ranks 0 and 1 fire 3 volleys of 3 bullets,
// and ranks 2 and 3 fire 5 volleys of 13, all at speed 2.
TEST(EnemyPattern023, FiresItsVolleysOnA140FrameCycleAllAlongTheFirstAim) {
    const int counts[4] = {3, 3, 13, 13};
    const double spreads[4] = {0.52, 0.52, 0.2, 0.2};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        PatternArgInt[1] = 60;
        Enemy& e = PlaceBoss(23, 192, 60, 140);
        RunEnemyFrames();  // k = 0: aims, then fires
        double aim = std::atan2(380 - 60.0, 250 - 192.0);
        EXPECT_DOUBLE_EQ(e.RealArg[2], aim);
        Player.X = 20;  // later volleys of the cycle keep the first aim
        RunEnemyFrames(139);  // Ages 141..279
        std::vector<int> slots = UsedBulletSlots();
        int volleys = rank >= 2 ? 5 : 3;
        int n = counts[rank];
        ASSERT_EQ(slots.size(), static_cast<size_t>(volleys * n));
        size_t next = 0;
        for (int v = 0; v < volleys; ++v) {
            next = ExpectFanAt(slots, next, {1, 2, 0, 0, 255, 0, 255, n, spreads[rank], 2, aim, true, 0, 192, 60});
        }
        EXPECT_EQ(RandomIndex, 0);
        RunEnemyFrames();  // Age 280: k = 0 again, aimed anew
        EXPECT_DOUBLE_EQ(e.RealArg[2], std::atan2(380 - 60.0, 20 - 192.0));
    }
}

// At rank 0 the volleys come 12 frames apart on frames 0, 12 and 24 of each cycle, giving ages
// 140, 152, 164 and then 280, 292.
TEST(EnemyPattern023, VolleysFallOnTheirCycleAges) {
    // With the charge at 60 the first volley is at Age 140; at Rank 0 on k = 0, 12, 24.
    Start(0);
    PatternArgInt[1] = 60;
    PlaceBoss(23, 192, 60, 100);
    std::vector<int> firingAges;
    for (int age = 100; age < 300; ++age) {
        size_t before = UsedBulletSlots().size();
        RunEnemyFrames();
        if (UsedBulletSlots().size() > before) firingAges.push_back(age);
    }
    EXPECT_EQ(firingAges, (std::vector<int>{140, 152, 164, 280, 292}));
}
