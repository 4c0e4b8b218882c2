#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/random.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

// The boss in slot 0 with the hit points; a node of 182 in slot 10 on the ring about
// (200, 100), its partner node in slot 11.
Bullet& StartNode(int hp, int counter, int offset) {
    StartAtRank(4, 192, 400);
    Enemy& boss = PlaceEnemy(0, 0, 192, 100);
    boss.Hp = hp;
    BossState.BossSlot = 0;
    PatternArgReal[0] = 200;
    PatternArgReal[1] = 100;
    PatternArgInt[0] = 100;
    PatternArgInt[2] = counter;
    PlaceBullet(11, 25, 250, 100);
    Bullet& n = PlaceBullet(10, 182, 0, 0);
    n.RealArg[0] = 0.5;
    n.RealArg[1] = 50;
    n.IntArg[0] = 11;
    n.IntArg[2] = offset;
    return n;
}

int ChildrenOf(int node) {
    int count = 0;
    for (int i = 0; i < BulletPoolSize; ++i) {
        if (Bullets[i].State != 0 && Bullets[i].Pattern == 184 && Bullets[i].IntArg[0] == node) ++count;
    }
    return count;
}

}  // namespace

TEST(BulletPattern182, TurnsAndFiresByTheBossHitPointBand) {
    // (hp, counter, node offset, angle step, fires)
    struct Case {
        int hp, counter, offset;
        double step;
        bool fires;
    };
    const Case cases[] = {
        {27000, 0, 0, 0.009, true},     {27000, 38, 0, 0.009, true},  {27000, 40, 0, 0.009, false},
        {27000, 39, 0, 0.009, false},   {27000, 20, 60, 0.009, false}, {27000, 60, 60, 0.009, true},
        {18001, 100, 20, 0.009, true},  {18000, 0, 0, 0.012, true},   {18000, 8, 0, 0.012, true},
        {18000, 10, 0, 0.012, false},   {18000, 6, 40, 0.012, true},   {9001, 44, 1, 0.012, true},
        {9000, 44, 0, 0.015, true},     {9000, 46, 0, 0.015, false},   {9000, 44, 50, 0.015, true},
        {0, 78, 0, 0.015, false},       {-5, 160, 0, 0.015, true},
    };
    for (const Case& k : cases) {
        Bullet& n = StartNode(k.hp, k.counter, k.offset);
        RunBulletFrames();
        SCOPED_TRACE(testing::Message() << k.hp << " " << k.counter << " " << k.offset);
        EXPECT_DOUBLE_EQ(n.X, 200 + 50 * std::cos(0.5));
        EXPECT_DOUBLE_EQ(n.Y, 100 + 50 * std::sin(0.5));
        EXPECT_DOUBLE_EQ(n.RealArg[0], 0.5 + k.step);
        EXPECT_EQ(ChildrenOf(10), k.fires ? 1 : 0);
    }
}

TEST(BulletPattern182, ItsRedTravellerStartsOnTheNodeBoundForThePartner) {
    Bullet& n = StartNode(27000, 0, 0);
    RunBulletFrames();
    int child = -1;
    for (int i = 0; i < BulletPoolSize; ++i) {
        if (Bullets[i].Pattern == 184) child = i;
    }
    ASSERT_GE(child, 0);
    const Bullet& c = Bullets[child];
    EXPECT_EQ(c.State, 2) << "appearing";
    EXPECT_EQ(c.Kind, 9);
    EXPECT_EQ(c.Red, 255);
    EXPECT_EQ(c.Green, 0);
    EXPECT_EQ(c.BlendMode, 2);
    EXPECT_EQ(c.IntArg[0], 10);
    EXPECT_EQ(c.IntArg[1], 11);
    EXPECT_EQ(c.X, n.X);
    EXPECT_EQ(c.Y, n.Y);
    EXPECT_EQ(RandomIndex, 0) << "no random draw";
}

TEST(BulletPattern182, ANodeWhosePartnerWasNeverPlacedOnlyTurns) {
    for (int partner : {-1, BulletPoolSize}) {
        Bullet& n = StartNode(27000, 0, 0);
        n.IntArg[0] = partner;
        RunBulletFrames();
        EXPECT_EQ(ChildrenOf(10), 0) << partner;
        EXPECT_DOUBLE_EQ(n.RealArg[0], 0.509);
    }
}

TEST(BulletPattern187, OpensLeavesATrailEvery8FramesAndClosesAway) {
    StartAtRank(4, 192, 400);
    Bullet& b = PlaceBullet(100, 187, 192, 140);
    b.RealArg[0] = 0;
    b.RealArg[1] = 2.6179938779915;
    b.RealArg[2] = 0;
    b.RealArg[3] = 28;
    b.RealArg[4] = 30;
    b.IntArg[0] = 1;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.RealArg[2], 28.0 / 8);
    RunBulletFrames();
    // Placed from the radius before the frame's ease; angle 0 points up.
    EXPECT_NEAR(b.X, 192, 1e-9);
    EXPECT_DOUBLE_EQ(b.Y, 140 - 3.5);
    RunBulletFrames(18);  // to Age 19: the fan is open, no trail yet
    EXPECT_TRUE(UsedBulletSlots() == std::vector<int>{100});
    EXPECT_EQ(b.RealArg[0], 0);
    RunBulletFrames(5);  // Ages 20..24: a trail bullet at 24
    std::vector<int> used = UsedBulletSlots();
    ASSERT_EQ(used.size(), 2u);
    const Bullet& t = Bullets[used[0] == 100 ? used[1] : used[0]];
    EXPECT_EQ(t.Pattern, 188);
    EXPECT_EQ(t.Age, -176);
    EXPECT_EQ(t.Green, 255);
    EXPECT_EQ(t.RealArg[1], 0);
    EXPECT_EQ(t.RealArg[2], 0.02);
    EXPECT_EQ(t.State, 2);
    RunBulletFrames(175);  // to Age 199: 22 trail bullets in all (24, 32, ..., 192)
    int trail = 0;
    for (int slot : UsedBulletSlots()) trail += Bullets[slot].Pattern == 188;
    EXPECT_EQ(trail, 22);
    double r = b.RealArg[2];
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.RealArg[2], r - r / 10);
    while (b.State == 1) RunBulletFrames();
    EXPECT_EQ(b.State, 3) << "it vanishes once its radius is below 16";
    EXPECT_LT(b.RealArg[2], 16);
}

TEST(BulletPattern187, WithoutItsTrailFlagItLaysNothingAndANegativeTargetTurnsTheTrailBack) {
    StartAtRank(4, 192, 400);
    Bullet& quiet = PlaceBullet(100, 187, 192, 140);
    quiet.RealArg[4] = 30;
    quiet.Age = 20;
    RunBulletFrames(100);
    EXPECT_TRUE(UsedBulletSlots() == std::vector<int>{100});
    Bullet& back = PlaceBullet(101, 187, 192, 140);
    back.RealArg[1] = -1;
    back.RealArg[4] = 30;
    back.IntArg[0] = 1;
    back.Age = 24;
    RunBulletFrames();
    bool found = false;
    for (int slot : UsedBulletSlots()) {
        if (Bullets[slot].Pattern == 188) {
            EXPECT_EQ(Bullets[slot].RealArg[2], -0.02);
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

// The angle's divisor RealArg[4] of 0 would make the angle, and so the position, infinite or
// NaN: the angle stands instead, for the whole swing, and the bullet stays on its radius.
TEST(BulletPattern187, AnAngleDivisorOf0LeavesTheAngleStanding) {
    StartAtRank(4, 192, 400);
    Bullet& b = PlaceBullet(100, 187, 192, 140);
    b.RealArg[0] = 0.5;
    b.RealArg[1] = 2;
    b.RealArg[2] = 50;
    b.RealArg[3] = 50;
    b.RealArg[4] = 0;
    b.Age = 20;
    RunBulletFrames(30);
    EXPECT_EQ(b.RealArg[0], 0.5);
    EXPECT_DOUBLE_EQ(b.X, 192 + 50 * std::cos(0.5 - HalfPi));
    EXPECT_DOUBLE_EQ(b.Y, 140 + 50 * std::sin(0.5 - HalfPi));
}

TEST(BulletPattern188, WaitsThenOrbitsAndVanishesPastOneAndAHalfTurns) {
    StartAtRank(4, 192, 400);
    Bullet& b = PlaceBullet(10, 188, 50, 50);
    b.Age = -3;
    b.RealArg[0] = 4.6;
    b.RealArg[1] = 0;
    b.RealArg[2] = 0.02;
    b.RealArg[3] = 100;
    RunBulletFrames(3);
    EXPECT_EQ(b.X, 50);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 192 + 100 * std::cos(4.6));
    EXPECT_DOUBLE_EQ(b.Y, 140 + 100 * std::sin(4.6));
    EXPECT_DOUBLE_EQ(b.RealArg[1], 0.02 / 60);
    while (b.State == 1 && b.RealArg[0] <= 4.7123889803847) RunBulletFrames();
    EXPECT_EQ(b.State, 3) << "vanishing";
    // Cancel-proof ones are spared by that erase.
    Bullet& proof = PlaceBullet(11, 188, 0, 0);
    proof.CancelProof = 1;
    proof.RealArg[0] = -8;
    RunBulletFrames();
    EXPECT_EQ(proof.State, 1);
}

// ---- 140: the pivot at the left edge -------------------------------------------------------

namespace {

constexpr double PivotX = -20;
constexpr double PivotY = 224;

Bullet& StartPivot(int age, double playerX, double playerY) {
    StartAtRank(4, playerX, playerY);
    PlaceEnemy(0, 0, 192, 100);
    BossState.BossSlot = 0;
    Bullet& p = PlaceBullet(0, 140, 100, 100);
    p.Age = age;
    return p;
}

// The slots of the arc bullets of 140 with the red component, in slot order.
std::vector<int> ArcSlots(int red) {
    std::vector<int> slots;
    for (int i = 0; i < BulletPoolSize; ++i) {
        if (Bullets[i].State != 0 && Bullets[i].Pattern == 141 && Bullets[i].Red == red) slots.push_back(i);
    }
    return slots;
}

// The arc's bullets lie in slots above the pivot's (slot 0), so each has already taken its
// first step of 141 in the frame that made it: placed at its start angle, which then turned
// by turn.
void ExpectArc(const std::vector<int>& slots, double r, double turn = 0) {
    ASSERT_EQ(slots.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        const Bullet& c = Bullets[slots[i]];
        double a = -HalfPi - i * ((211600 - r * r) * 0.0000003 + 0.01);
        EXPECT_EQ(c.Kind, 10);
        EXPECT_DOUBLE_EQ(c.RealArg[0], r);
        EXPECT_DOUBLE_EQ(c.RealArg[1], a + turn) << i;
        EXPECT_DOUBLE_EQ(c.X, PivotX + r * std::cos(a));
        EXPECT_DOUBLE_EQ(c.Y, PivotY + r * std::sin(a));
        EXPECT_DOUBLE_EQ(c.Angle, a + HalfPi);
    }
}

}  // namespace

TEST(BulletPattern140, GlidesUpThenDownToThePivotWithAChargeAtAge160) {
    Bullet& p = StartPivot(0, 192, 400);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(p.X, 100 - 120 / 40.0);
    EXPECT_DOUBLE_EQ(p.Y, 100 - 50 / 40.0);
    p.Age = 121;
    p.X = 0;
    p.Y = 50;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(p.X, -1);
    EXPECT_DOUBLE_EQ(p.Y, 50 + 174 / 20.0);
    EXPECT_EQ(Effects[0].State, 0);
    RunBulletFrames(39);  // Ages 122..160
    EXPECT_EQ(Effects[0].State, 1);
    EXPECT_EQ(Effects[0].Type, 12);
    EXPECT_EQ(Effects[0].X, 192);
    EXPECT_EQ(Effects[0].Y, 100);
    RunBulletFrames(40);  // to Age 200, set on the pivot exactly
    EXPECT_EQ(p.X, PivotX);
    EXPECT_EQ(p.Y, PivotY);
    EXPECT_EQ(RandomIndex, 0);
    EXPECT_TRUE(ArcSlots(0).empty());
    EXPECT_EQ(Enemies[0].X, 192) << "no drag before Age 201";
}

// After Age 200: the boss is dragged, the picture turns by the live PatternArgReal[0], a
// cyan arc every 6 frames and, after it, a red one every 36 at the player's distance.
TEST(BulletPattern140, DragsTheBossAndSweepsCyanAndRedArcs) {
    Bullet& p = StartPivot(216, PivotX + 180, PivotY + 240);  // 300 from the pivot
    p.X = PivotX;
    p.Y = PivotY;
    PatternArgReal[0] = 0.05;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(Enemies[0].X, 192 - 0.0578);
    EXPECT_DOUBLE_EQ(Enemies[0].Y, 100 + 0.0228);
    EXPECT_DOUBLE_EQ(p.Angle, 0.05);
    EXPECT_EQ(RandomIndex, 1) << "one draw for the cyan arc, none for the red";
    ExpectArc(ArcSlots(0), TaggedReal(1, 380) + 80, 0.05);
    ExpectArc(ArcSlots(255), 300, 0.05);
    for (int slot : ArcSlots(0)) EXPECT_EQ(Bullets[slot].Blue, 255);
    // Ages 217..221 fire nothing; 222 a cyan arc alone.
    RunBulletFrames(5);
    EXPECT_EQ(UsedBulletSlots().size(), 13u);
    RunBulletFrames();
    EXPECT_EQ(RandomIndex, 2);
    EXPECT_EQ(UsedBulletSlots().size(), 19u);
    EXPECT_NEAR(Enemies[0].X, 192 - 7 * 0.0578, 1e-9) << "seven frames of drag";
}

TEST(BulletPattern140, APlayerNearThePivotGetsARandomRedRadius) {
    Bullet& p = StartPivot(252, PivotX + 30, PivotY + 40);  // 50 from the pivot
    p.X = PivotX;
    p.Y = PivotY;
    RunBulletFrames();
    EXPECT_EQ(RandomIndex, 2);
    ExpectArc(ArcSlots(0), TaggedReal(1, 380) + 80);
    ExpectArc(ArcSlots(255), TaggedReal(2, 380) + 80);
    // A full pool places nothing, but each arc's draw is still taken.
    StartPivot(252, PivotX + 30, PivotY + 40);
    for (Bullet& b : Bullets) b.State = b.State == 0 ? 1 : b.State;
    RunBulletFrames();
    EXPECT_EQ(RandomIndex, 2);
}

TEST(BulletPattern140, DragsTheBoss57Point8LeftAnd22Point8DownIn1000Frames) {
    Bullet& p = StartPivot(201, 192, 400);
    p.X = PivotX;
    p.Y = PivotY;
    Enemies[0].Pattern = 0;
    for (int i = 0; i < 1000; ++i) {
        RunBulletFrames();
        for (Bullet& b : Bullets) {
            if (&b != &p) b.State = 0;
        }
    }
    EXPECT_NEAR(Enemies[0].X, 192 - 57.8, 1e-9);
    EXPECT_NEAR(Enemies[0].Y, 100 + 22.8, 1e-9);
}
