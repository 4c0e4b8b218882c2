/*
 * Exercises the effect pool and the screen shake. SpawnEffect and SpawnColorEffect claim the
 * lowest slot whose State is 0, fill it, and may queue a sound chosen by type. AgeEffects frees
 * effects after a number of passes set by their type. StartShake arms the shake, and UpdateEffects
 * or UpdateShake move it one frame at a time, drawing offsets from the random table. Each test
 * calls ResetWorld first because the pool, sound requests and random index are shared globals.
 */
#include <gtest/gtest.h>

#include "core/effects.h"
#include "core/random.h"
#include "core/sound.h"
#include "platform/kit.h"
#include "support/world.h"

TEST(SpawnEffect, TakesTheFirstFreeSlotAndRequestsItsSound) {
    struct Case {
        int type, sound;
    };
    // A sound of -1 means none of requests 21, 23 or 30 may be set.
    const Case cases[] = {{0, 21}, {1, 30}, {2, -1}, {10, 23}, {11, -1}, {12, 23},
                          {13, 23}, {14, -1}, {15, 23}, {3, -1}};
    for (Case c : cases) {
        ResetWorld();
        // Slot 0 is busy, and slot 1 is free but holds a stale Age. Spawning must therefore land
        // at index 1 and reset Age to 0.
        Effects[0].State = 1;
        Effects[1].Age = 9;
        EXPECT_EQ(SpawnEffect(c.type, 0x123456, 10.5, 20.5), 1);
        const Effect& e = Effects[1];
        EXPECT_EQ(e.State, 1);
        EXPECT_EQ(e.Age, 0);
        EXPECT_EQ(e.Type, c.type);
        EXPECT_EQ(e.Value, 0x123456);
        EXPECT_EQ(e.X, 10.5);
        EXPECT_EQ(e.Y, 20.5);
        for (int s : {21, 23, 30}) EXPECT_EQ(SoundRequest[s], s == c.sound ? 1 : 0) << c.type;
    }
}

TEST(SpawnEffect, TheFiftyFirstEffectIsNotMadeAndMakesNoSound) {
    ResetWorld();
    // The first 50 spawns take indices 0 to 49 in order, which fills the pool.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(SpawnEffect(1, 0, 0, 0), i);
    // Clearing the requests here means only the rejected spawn could have set request 21.
    ClearSoundRequests();
    EXPECT_EQ(SpawnEffect(0, 0, 0, 0), -1);
    EXPECT_EQ(SoundRequest[21], 0);
}

TEST(SpawnColorEffect, CarriesTheSummonTemplate) {
    ResetWorld();
    int slot = SpawnColorEffect(14, 4, 120, 112, 30, 40);
    ASSERT_EQ(slot, 0);
    EXPECT_EQ(Effects[0].Type, 14);
    // Colour index 4 gives (128, 128, 0). The enemy fields come from the arguments: kind 104 here
    // and 109 for index 9, hp 120 and pattern 112.
    EXPECT_EQ(Effects[0].Value, static_cast<int>(ColorFromRgb(128, 128, 0)));
    EXPECT_EQ(Effects[0].EnemyKind, 104);
    EXPECT_EQ(Effects[0].EnemyHp, 120);
    EXPECT_EQ(Effects[0].EnemyPattern, 112);

    const int colours[6][3] = {{255, 0, 0}, {0, 0, 255}, {0, 255, 0},
                               {0, 128, 128}, {128, 128, 0}, {128, 0, 128}};
    for (int i = 0; i < 6; ++i) {
        ResetWorld();
        SpawnColorEffect(14, i, 1, 1, 0, 0);
        EXPECT_EQ(Effects[0].Value,
                  static_cast<int>(ColorFromRgb(colours[i][0], colours[i][1], colours[i][2])));
    }
    // An unknown colour index reads no colour table.
    ResetWorld();
    // An out-of-range colour index still spawns into slot 0.
    EXPECT_EQ(SpawnColorEffect(14, 9, 1, 1, 0, 0), 0);
    EXPECT_EQ(Effects[0].EnemyKind, 109);

    ResetWorld();
    for (Effect& e : Effects) e.State = 1;
    Effects[3].EnemyKind = 7;
    // With every slot busy, the spawn fails and leaves existing slots untouched.
    EXPECT_EQ(SpawnColorEffect(14, 1, 1, 1, 0, 0), -1);
    EXPECT_EQ(Effects[3].EnemyKind, 7);
}

TEST(AgeEffects, LifetimesByType) {
    struct Case {
        int type, passes;  // ageing passes in which the effect is live
    };
    for (Case c : {Case{0, 21}, Case{11, 21}, Case{1, 33}, Case{2, 33}, Case{14, 33},
                   Case{10, 41}, Case{12, 41}, Case{13, 41}, Case{15, 41}}) {
        ResetWorld();
        SpawnEffect(c.type, 0, 0, 0);
        int passes = 0;
        // The cap of 100 passes ends the loop if a type never frees.
        while (Effects[0].State == 1 && passes < 100) {
            ++passes;
            AgeEffects();
        }
        // The count includes the pass that frees the effect; for example, type 0 is still live on
        // its 21st call.
        EXPECT_EQ(passes, c.passes) << c.type;
    }
    ResetWorld();
    SpawnEffect(7, 0, 0, 0);  // a type nothing frees
    // 500 passes show that type 7 never expires.
    for (int i = 0; i < 500; ++i) AgeEffects();
    EXPECT_EQ(Effects[0].State, 1);
}

TEST(Shake, ShakesForItsFramesWithinTheAmplitudeThenClears) {
    ResetWorld();
    // Entries 1..18 at the two ends of the range: RandReal(200) = entry / 10000 x 201.
    for (int i = 1; i <= 18; ++i) RandomTable[i] = i % 2 ? 0 : 9999;
    StartShake(10, 8);
    for (int frame = 0; frame < 8; ++frame) {
        UpdateEffects();
        EXPECT_EQ(Shake.Active, 1);
        EXPECT_GE(Shake.OffsetX, -10);
        EXPECT_LT(Shake.OffsetX, 10.1);
        EXPECT_GE(Shake.OffsetY, -10);
        EXPECT_LT(Shake.OffsetY, 10.1);
    }
    // The eighth frame draws entry 15 (value 0) for X and entry 16 (value 9999) for Y.
    EXPECT_EQ(Shake.OffsetX, -10);
    EXPECT_DOUBLE_EQ(Shake.OffsetY, 9999 / 10000.0 * 201 / 10 - 10);
    UpdateEffects();  // the ninth pass draws and clears
    EXPECT_EQ(Shake.Active, 0);
    EXPECT_EQ(Shake.OffsetX, 0);
    EXPECT_EQ(Shake.OffsetY, 0);
    // Nine passes draw twice each. The next pass draws nothing because the shake is no longer
    // active.
    EXPECT_EQ(RandomIndex, 18);  // 2 x (8 + 1) draws
    UpdateEffects();
    EXPECT_EQ(RandomIndex, 18);
}

TEST(Shake, ANewShakeReplacesTheRunningOne) {
    ResetWorld();
    StartShake(10, 8);
    UpdateShake();
    // The second StartShake replaces the amplitude and frame count instead of adding to them.
    StartShake(4, 2);
    EXPECT_EQ(Shake.Amplitude, 4);
    EXPECT_EQ(Shake.FramesLeft, 2);
    EXPECT_EQ(Shake.Active, 1);
}
