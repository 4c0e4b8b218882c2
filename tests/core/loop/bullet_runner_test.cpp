/*
 * Checks UpdateBullets and UpdateBulletsWith. It covers how many frames a bullet spends appearing
 * or vanishing by kind, that live bullets run their pattern entry and then age, that zones age
 * too, and that a pattern outside the table runs nothing. A two-entry table built in the test
 * shows that the runner visits slots in rising order and sees slots filled during the same pass.
 */
#include <gtest/gtest.h>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "support/world.h"

namespace {

// Frames from spawn (State 2, before the runner) until the runner's visit that first finds
// the bullet live, i.e. the frame its behaviour first runs.
int FramesUntilLive(int kind) {
    ResetWorld();
    int slot = SpawnBullet(kind, 0, 0, 0, 0, 0, 255, 1, 41);
    Bullets[slot].Pattern = 25;
    for (int frame = 0; frame < 200; ++frame) {
        int ageBefore = Bullets[slot].Age;
        UpdateBullets();
        // Age changes only once the bullet is live, since appearing bullets do not age. The count
        // is 0-based, so 89 means the bullet first ran on the 90th call.
        if (Bullets[slot].Age != ageBefore) return frame;
    }
    return -1;
}

int VanishFrames(int kind) {
    ResetWorld();
    Bullets[0].State = 1;
    Bullets[0].Kind = kind;
    // EraseBullet puts the bullet in State 3. The loop counts the frames until it leaves that
    // state, capped at 200.
    EraseBullet(0, 0);
    int frames = 0;
    while (Bullets[0].State == 3 && frames < 200) {
        UpdateBullets();
        ++frames;
    }
    return frames;
}

}  // namespace

TEST(BulletRunner, AppearLengthsByKind) {
    struct Case {
        int kind, frames;
    };
    for (Case c : {Case{22, 89}, Case{18, 29}, Case{26, 29}, Case{30, 29}, Case{0, 9},
                   Case{21, 9}, Case{37, 9}}) {
        EXPECT_EQ(FramesUntilLive(c.kind), c.frames) << c.kind;
    }
}

TEST(BulletRunner, VanishLengthsByKind) {
    EXPECT_EQ(VanishFrames(22), 90);
    EXPECT_EQ(VanishFrames(18), 10);
    EXPECT_EQ(VanishFrames(0), 10);
}

TEST(BulletRunner, AppearingBulletsNeitherMoveNorAge) {
    ResetWorld();
    int slot = SpawnBullet(0, 0, 0, 0, 0, 0, 255, 1, 41);
    Bullets[slot].Pattern = 3;
    Bullets[slot].Vx = 1;
    Bullets[slot].Vy = 1;
    UpdateBullets();
    EXPECT_EQ(Bullets[slot].X, 0);
    EXPECT_EQ(Bullets[slot].Age, 0);
    // Appearing advances only AnimFrame, not position or Age.
    EXPECT_EQ(Bullets[slot].AnimFrame, 1);
}

TEST(BulletRunner, LiveBulletsRunTheirEntryThenAge) {
    ResetWorld();
    Bullets[4].State = 1;
    Bullets[4].Pattern = 3;
    Bullets[4].Vx = 2;
    Bullets[4].Vy = 1;
    UpdateBullets();
    EXPECT_EQ(Bullets[4].X, 2);
    EXPECT_EQ(Bullets[4].Y, 1);
    EXPECT_EQ(Bullets[4].Age, 1);
}

TEST(BulletRunner, APatternOutsideTheTableRunsNothing) {
    ResetWorld();
    for (int pattern : {-1, 228, 100000}) {
        // ResetWorld runs once, so each pattern resets slot 0 of both pools by hand.
        Bullets[0] = Bullet{};
        Bullets[0].State = 1;
        Bullets[0].Pattern = pattern;
        Bullets[0].Vx = 1;
        Zones[0] = Zone{};
        Zones[0].State = 1;
        Zones[0].Pattern = pattern;
        UpdateBullets();
        EXPECT_EQ(Bullets[0].X, 0);
        EXPECT_EQ(Bullets[0].Age, 1);
        EXPECT_EQ(Zones[0].Age, 1);
    }
}

TEST(BulletRunner, ZonesRunAfterBulletsAndAge) {
    ResetWorld();
    Zones[2].State = 1;
    Zones[2].Pattern = 75;
    Zones[5].State = 0;
    UpdateBullets();
    EXPECT_EQ(Zones[2].Age, 1);
    EXPECT_EQ(Zones[5].Age, 0);
}

namespace {

int spawnedLow = -1, spawnedHigh = -1;

// Entry 0 of the test table: the bullet in slot 10 spawns two live bullets on entry 1, one
// into a lower slot and one into a higher slot.
void Spawner(int index) {
    // Only slot 10's first run spawns, so later passes add nothing.
    if (index != 10 || Bullets[index].Age != 0) return;
    // The test expects SpawnBullet to fill the slot the cursor names: 3, below the spawner, and
    // 20, above it.
    BulletCursor[0] = 3;
    spawnedLow = SpawnBullet(0, 0, 0, 0, 0, 0, 255, 0, 41);
    BulletCursor[0] = 20;
    spawnedHigh = SpawnBullet(0, 0, 0, 0, 0, 0, 255, 0, 41);
    Bullets[spawnedLow].Pattern = 1;
    Bullets[spawnedHigh].Pattern = 1;
}

// Entry 1: counts its calls in X.
void Counter(int index) { Bullets[index].X += 1; }

}  // namespace

TEST(BulletRunner, ABulletSpawnedLiveIntoAHigherSlotRunsTheSameFrame) {
    ResetWorld();
    const BulletBehaviour table[] = {Spawner, Counter};
    Bullets[10].State = 1;
    Bullets[10].Pattern = 0;
    UpdateBulletsWith(table, 2);
    ASSERT_EQ(spawnedLow, 3);
    ASSERT_EQ(spawnedHigh, 20);
    // Slot 3 is already behind the scan when it is filled, so it first runs on the next pass. Slot
    // 20 is still ahead, so it runs and ages in this one.
    EXPECT_EQ(Bullets[3].X, 0);
    EXPECT_EQ(Bullets[3].Age, 0);
    EXPECT_EQ(Bullets[20].X, 1);
    EXPECT_EQ(Bullets[20].Age, 1);
    UpdateBulletsWith(table, 2);
    EXPECT_EQ(Bullets[3].X, 1);
    EXPECT_EQ(Bullets[20].X, 2);
}

TEST(BulletTable, HasEveryEntry) {
    for (int i = 0; i < BulletPatternCount; ++i) EXPECT_NE(BulletPatternTable[i], nullptr) << i;
    EXPECT_EQ(CountOf(ZonePatterns), 17);
}

TEST(BulletTable, ZoneEntriesGivenASlotBeyondTheZonePoolDoNothing) {
    ResetWorld();
    for (int pattern : ZonePatterns) {
        EXPECT_TRUE(IsZonePattern(pattern));
        // Slots past the zone pool and -1 must be ignored; the test only checks that these calls
        // return.
        BulletPatternTable[pattern](2999);
        BulletPatternTable[pattern](ZonePoolSize);
        BulletPatternTable[pattern](-1);
    }
    EXPECT_FALSE(IsZonePattern(0));
}
