/*
 * Checks bullet allocation and the helpers around the pools. SpawnBullet picks a free slot for a
 * group, SpawnBulletFan spreads several bullets around a base angle through it, and the remaining
 * tests cover IsBulletOnField, CountZonesHoldingPlayer and the index-checked accessors. Groups 1
 * to 3 each own a block of 1000 slots, group 0 searches the whole 3000-slot pool, and each group
 * keeps its own search cursor in BulletCursor. A spawn resets only life-cycle fields, so callers
 * must set position, motion and arguments themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/bullets.h"
#include "core/game_math.h"
#include "core/player.h"
#include "core/sound.h"
#include "support/world.h"

namespace {

class BulletSpawn : public ::testing::Test {
protected:
    void SetUp() override { ResetWorld(); }
};

// Kind 4, colour 1, 2, 3, blend mode 0 with parameter 255 and no appear animation; only the group
// varies.
int Spawn(int group) { return SpawnBullet(4, group, 1, 2, 3, 0, 255, 0, SoundBullet); }

// Marks the slots from first to last - 1 as live.
void FillSlots(int first, int last) {
    for (int i = first; i < last; ++i) Bullets[i].State = 1;
}

int LiveCount() {
    int n = 0;
    for (const Bullet& b : Bullets) n += b.State != 0;
    return n;
}

}  // namespace

TEST_F(BulletSpawn, SetsUpTheSlotItFinds) {
    // Every field set here is non-default, so each reset the spawn performs can be seen.
    Bullets[0].CancelProof = 1;
    Bullets[0].NoCollision = 1;
    Bullets[0].Age = 77;
    Bullets[0].AnimFrame = 5;
    Bullets[0].GrazeCooldown = 12;
    Bullets[0].Scale = 3;
    // A nonzero eighth argument makes the bullet start in the appearing State 2.
    int slot = SpawnBullet(7, 0, 10, 20, 30, 2, 128, 1, SoundBullet);
    ASSERT_EQ(slot, 0);
    const Bullet& b = Bullets[0];
    EXPECT_EQ(b.State, 2);  // appearing
    EXPECT_EQ(b.Kind, 7);
    EXPECT_EQ(b.Age, 0);
    EXPECT_EQ(b.AnimFrame, 0);
    EXPECT_EQ(b.GrazeCooldown, 0);
    EXPECT_EQ(b.BlendMode, 2);
    EXPECT_EQ(b.BlendParam, 128);
    EXPECT_EQ(b.CancelProof, 0);
    EXPECT_EQ(b.NoCollision, 0);
    EXPECT_EQ(b.Scale, 1.0);
    EXPECT_EQ(b.Red, 10);
    EXPECT_EQ(b.Green, 20);
    EXPECT_EQ(b.Blue, 30);
    EXPECT_EQ(SoundRequest[SoundBullet], 1);

    EXPECT_EQ(SpawnBullet(7, 0, 0, 0, 0, 0, 255, 0, SoundBullet), 1);
    EXPECT_EQ(Bullets[1].State, 1);  // live at once without the appear animation
}

TEST_F(BulletSpawn, AReusedSlotKeepsTheStaleFieldsOfItsLastBullet) {
    Bullet& old = Bullets[0];
    old.Pattern = 42;
    old.X = 11;
    old.Y = 22;
    old.Vx = 1.5;
    old.Vy = -2.5;
    old.Angle = 0.7;
    old.Speed = 3;
    old.IntArg[4] = 9;
    old.RealArg[6] = 6.5;
    // Only the life-cycle fields are reset; pattern, position, velocity, angle, speed and
    // arguments all keep the values of the last bullet.
    ASSERT_EQ(Spawn(0), 0);
    EXPECT_EQ(old.Pattern, 42);
    EXPECT_EQ(old.X, 11);
    EXPECT_EQ(old.Y, 22);
    EXPECT_EQ(old.Vx, 1.5);
    EXPECT_EQ(old.Vy, -2.5);
    EXPECT_EQ(old.Angle, 0.7);
    EXPECT_EQ(old.Speed, 3);
    EXPECT_EQ(old.IntArg[4], 9);
    EXPECT_EQ(old.RealArg[6], 6.5);
}

TEST_F(BulletSpawn, EachGroupSearchesItsOwnBlockFromItsCursor) {
    struct Case {
        int group;
        int start, end;
    };
    // Blocks are half-open ranges: group 1 takes 0 to 999, group 2 takes 1000 to 1999 and group 3
    // takes 2000 to 2999.
    for (Case c : {Case{1, 0, 1000}, Case{2, 1000, 2000}, Case{3, 2000, 3000}}) {
        ResetWorld();
        EXPECT_EQ(Spawn(c.group), c.start) << c.group;
        EXPECT_EQ(BulletCursor[c.group], c.start + 1);
        EXPECT_EQ(Spawn(c.group), c.start + 1);
        // The cursor moves on past free slots left behind it.
        Bullets[c.start].State = 0;
        EXPECT_EQ(Spawn(c.group), c.start + 2);
        // Taking the block's last slot sends the cursor back to the block start, and the
        // search wraps to the free slot at the start.
        FillSlots(c.start + 3, c.end - 1);
        BulletCursor[c.group] = c.end - 1;
        EXPECT_EQ(Spawn(c.group), c.end - 1);
        EXPECT_EQ(BulletCursor[c.group], c.start);
        BulletCursor[c.group] = c.end - 1;
        EXPECT_EQ(Spawn(c.group), c.start);
        // The other groups' cursors were never touched.
        for (int g = 0; g < 4; ++g) {
            if (g == c.group) continue;
            // ResetWorld puts each group's cursor at the start of its block, with group 0 at 0.
            EXPECT_EQ(BulletCursor[g], g == 0 ? 0 : (g - 1) * 1000) << g;
        }
    }
}

TEST_F(BulletSpawn, GroupZeroSearchesThePoolAndWrapsFrom2999ToZero) {
    BulletCursor[0] = 2999;
    // Taking slot 2999 sends group 0's cursor back to 0.
    EXPECT_EQ(Spawn(0), 2999);
    EXPECT_EQ(BulletCursor[0], 0);
    Bullets[5].State = 0;
    FillSlots(0, 5);
    BulletCursor[0] = 2999;  // 2999 is taken now: the search wraps to 0 and finds 5
    EXPECT_EQ(Spawn(0), 5);
    EXPECT_EQ(BulletCursor[0], 6);
    // Any group value below 1 is group 0.
    EXPECT_EQ(Spawn(-3), 6);
    EXPECT_EQ(BulletCursor[0], 7);
}

TEST_F(BulletSpawn, AFullGroupReturnsMinusOneWritesNothingAndRequestsNoSound) {
    FillSlots(1000, 2000);
    Bullets[1500].Kind = 3;
    // A full group returns -1 before it writes any slot, and its cursor stays where it was.
    EXPECT_EQ(Spawn(2), -1);
    EXPECT_EQ(Bullets[1500].Kind, 3);
    EXPECT_EQ(SoundRequest[SoundBullet], 0);
    EXPECT_EQ(BulletCursor[2], 1000);
    // The other blocks still have room.
    EXPECT_EQ(Spawn(1), 0);
    FillSlots(0, 3000);
    EXPECT_EQ(Spawn(0), -1);
}

TEST_F(BulletSpawn, AGroupAboveThreeSpawnsNothing) {
    // Group values above 3 return -1, whether 4 or much larger.
    EXPECT_EQ(Spawn(4), -1);
    EXPECT_EQ(Spawn(1000), -1);
    EXPECT_EQ(LiveCount(), 0);
    EXPECT_EQ(SoundRequest[SoundBullet], 0);
}

TEST_F(BulletSpawn, AfterSlot1999GroupTwoStartsAgainAt1000) {
    BulletCursor[2] = 1999;
    EXPECT_EQ(Spawn(2), 1999);
    EXPECT_EQ(Spawn(2), 1000);
}

// Bullet k of a fan of n sits at base + (k - (n - 1) / 2) x spread; for example n = 4 gives -1.5,
// -0.5, 0.5 and 1.5 spreads.
TEST(BulletFan, AnglesByCountAimedAndAbsolute) {
    struct Case {
        int count;
        std::vector<double> offsets;  // from the base angle, in spreads
    };
    const double spread = 0.3;
    const double speed = 2.0;
    for (int absolute : {0, 1}) {
        for (const Case& c : {Case{0, {}}, Case{1, {0}}, Case{2, {-0.5, 0.5}},
                              Case{3, {-1, 0, 1}}, Case{4, {-1.5, -0.5, 0.5, 1.5}}}) {
            ResetWorld();
            Player.X = 100;
            Player.Y = 300;
            double x = 100, y = 100;  // the player is straight below
            // An aimed fan adds the angle to the player, here HalfPi because the player is 200
            // below on the same x; an absolute fan uses 0.25 as it is.
            double base = absolute ? 0.25 : 0.25 + HalfPi;
            SpawnBulletFan(1, 0, 0, 0, 0, 0, 255, x, y, c.count, spread, speed, 0.25, absolute,
                           0, 0, SoundBullet);
            for (int k = 0; k < static_cast<int>(c.offsets.size()); ++k) {
                const Bullet& b = Bullets[k];
                double a = base + c.offsets[k] * spread;
                EXPECT_EQ(b.State, 1);
                EXPECT_EQ(b.X, x);
                EXPECT_EQ(b.Y, y);
                EXPECT_NEAR(b.Angle, a, 1e-12) << c.count << " " << k;
                EXPECT_EQ(b.Speed, speed);
                EXPECT_NEAR(b.Vx, speed * std::cos(a), 1e-12);
                EXPECT_NEAR(b.Vy, speed * std::sin(a), 1e-12);
            }
            EXPECT_EQ(Bullets[c.offsets.size()].State, 0);
            // The sound is requested once per fan, not once per bullet, and not at all for an
            // empty fan.
            EXPECT_EQ(SoundRequest[SoundBullet], c.count > 0 ? 1 : 0);
        }
    }
}

TEST(BulletFan, EachBulletIsLaunchedThroughItsMotionCode) {
    ResetWorld();
    // Motion code 1 copies these two real arguments and picks patterns 4 to 7 by velocity
    // quadrant, so the left bullet (vx < 0, vy < 0) gets 4 and the right one (vx > 0, vy < 0) gets
    // 6.
    PatternArgReal[0] = 0.5;
    PatternArgReal[1] = 0.9;
    // Three bullets straight up, up-right... angles -pi/2 - 0.1, -pi/2, -pi/2 + 0.1.
    SpawnBulletFan(1, 0, 0, 0, 0, 0, 255, 50, 50, 3, 0.1, 1.0, -HalfPi, 1, 1, 0, SoundBullet);
    EXPECT_EQ(Bullets[0].Pattern, 4);  // up-left
    EXPECT_EQ(Bullets[2].Pattern, 6);  // up-right
    EXPECT_EQ(Bullets[0].RealArg[0], 0.5);
    EXPECT_EQ(Bullets[0].RealArg[1], 0.9);
}

TEST(BulletFan, AFullGroupLeavesGapsAndTheRestStillFlies) {
    ResetWorld();
    // Group 1 has two free slots: 5 and 9.
    FillSlots(0, 1000);
    Bullets[5].State = 0;
    Bullets[9].State = 0;
    // Five bullets with spread 0.2 from angle 0 have the offsets -0.4, -0.2, 0, 0.2 and 0.4.
    SpawnBulletFan(1, 1, 0, 0, 0, 0, 255, 10, 10, 5, 0.2, 1.0, 0, 1, 0, 0, SoundBullet);
    // The first two bullets of the fan (k = -2, -1) took the two slots; the rest were skipped.
    EXPECT_NEAR(Bullets[5].Angle, -0.4, 1e-12);
    EXPECT_NEAR(Bullets[9].Angle, -0.2, 1e-12);
    EXPECT_EQ(Bullets[1000].State, 0);  // nothing spilled into the next block
}

TEST(BulletFan, AGroupZeroFanWrapsItsSearchFrom2999ToSlotZero) {
    ResetWorld();
    BulletCursor[0] = 2998;
    // The fan takes slots 2998 and 2999, and then the group 0 search wraps to slot 0 for the third
    // bullet.
    SpawnBulletFan(1, 0, 0, 0, 0, 0, 255, 10, 10, 3, 0.2, 1.0, 0, 1, 0, 0, SoundBullet);
    EXPECT_NEAR(Bullets[2998].Angle, -0.2, 1e-12);
    EXPECT_NEAR(Bullets[2999].Angle, 0.0, 1e-12);
    EXPECT_NEAR(Bullets[0].Angle, 0.2, 1e-12);
}

TEST(BulletField, OnFieldBoundsAreStrict) {
    ResetWorld();
    struct Case {
        double x, y;
        int on;
    };
    // Both bounds are strict: 0 < x < 384 and 0 < y < 448.
    for (Case c : {Case{1, 1, 1}, Case{0, 100, 0}, Case{384, 100, 0}, Case{383.9, 447.9, 1},
                   Case{100, 0, 0}, Case{100, 448, 0}}) {
        Bullets[3].X = c.x;
        Bullets[3].Y = c.y;
        EXPECT_EQ(IsBulletOnField(3), c.on) << c.x << "," << c.y;
    }
    // Slots outside 0 to 2999 are reported as off the field.
    EXPECT_EQ(IsBulletOnField(-1), 0);
    EXPECT_EQ(IsBulletOnField(3000), 0);
}

TEST(Zones, AZoneHoldsThePlayerOnlyStrictlyInsideItsRadius) {
    ResetWorld();
    Player.X = 100;
    Player.Y = 100;
    auto place = [](int i, int state, double x, double y, double r) {
        Zones[i].State = state;
        Zones[i].X = x;
        Zones[i].Y = y;
        Zones[i].Radius = r;
    };
    place(0, 1, 130, 140, 50);   // distance 50 exactly: not holding
    place(1, 1, 130, 140, 50.001);
    place(2, 0, 100, 100, 80);   // free: never counts
    place(31, 1, 100, 100, 1);
    Zones[0].PlayerInside = 0;
    // The count also sets PlayerInside on each zone that holds the player.
    EXPECT_EQ(CountZonesHoldingPlayer(), 2);
    EXPECT_EQ(Zones[0].PlayerInside, 0);
    EXPECT_EQ(Zones[1].PlayerInside, 1);
    EXPECT_EQ(Zones[2].PlayerInside, 0);
    EXPECT_EQ(Zones[31].PlayerInside, 1);
    // Never cleared by the count.
    Player.X = 1000;
    EXPECT_EQ(CountZonesHoldingPlayer(), 0);
    EXPECT_EQ(Zones[1].PlayerInside, 1);
}

TEST(BulletAccess, SlotsOutsideThePoolsGiveNothing) {
    ResetWorld();
    EXPECT_EQ(BulletAt(-1), nullptr);
    EXPECT_EQ(BulletAt(3000), nullptr);
    EXPECT_EQ(BulletAt(2999), &Bullets[2999]);
    EXPECT_EQ(ZoneAt(32), nullptr);
    EXPECT_EQ(ZoneAt(0), &Zones[0]);
    // Out-of-range slots are passed to the setters and erasers; the test only requires that these
    // calls return.
    SetBulletColor(3000, 1, 2, 3);
    SetBulletMotion(-1, 0);
    EraseBullet(3000, 0);
    EraseBullet(32, 101);
}
