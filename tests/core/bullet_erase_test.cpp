/*
 * Checks EraseBullet on one slot and EraseBullets across the pools, each run starting from
 * ResetWorld. An erase moves a bullet in State 1 or 2 to State 3 and resets its Pattern and
 * AnimFrame, which Make presets to 9 and 4 as markers. Codes 100 and 200 also take cancel-proof
 * bullets, code 101 closes zones, and codes such as 5, 7 or 102 leave everything alone.
 */
#include <gtest/gtest.h>

#include "core/bullets.h"
#include "support/world.h"

namespace {

void Make(int slot, int state, int cancelProof, int blend = 0) {
    Bullet& b = Bullets[slot];
    b.State = state;
    b.CancelProof = cancelProof;
    b.BlendMode = blend;
    b.Pattern = 9;
    b.AnimFrame = 4;
}

}  // namespace

TEST(BulletErase, OrdinaryCancelSparesCancelProofBullets) {
    struct Case {
        int state, cancelProof, code;
        int expectedState;
    };
    // Each row is state, cancel-proof flag, code and expected state; for example {1, 1, 0, 1}
    // keeps a cancel-proof bullet under code 0, while {1, 1, 100, 3} erases it.
    const Case cases[] = {
        {1, 0, 0, 3},   {2, 0, 0, 3},   {1, 1, 0, 1},   {2, 1, 0, 2},
        {1, 1, 100, 3}, {2, 1, 100, 3}, {3, 0, 0, 3},   {0, 0, 0, 0},
        {3, 1, 100, 3}, {0, 1, 100, 0}, {1, 0, 200, 3}, {1, 1, 200, 3},
        {1, 0, 5, 1},   {1, 0, 102, 1},
    };
    for (Case c : cases) {
        ResetWorld();
        Make(40, c.state, c.cancelProof);
        EraseBullet(40, c.code);
        const Bullet& b = Bullets[40];
        EXPECT_EQ(b.State, c.expectedState) << c.state << " " << c.cancelProof << " " << c.code;
        // A bullet that was already in State 3 does not count as erased, so its markers must
        // survive the call.
        bool erased = c.expectedState == 3 && c.state != 3;
        EXPECT_EQ(b.AnimFrame, erased ? 0 : 4);
        EXPECT_EQ(b.Pattern, erased ? 0 : 9);
    }
}

TEST(BulletErase, ABulletDrawnWithoutBlendingFadesWithAlpha) {
    for (int blend : {0, 1, 2, 3, 4}) {
        ResetWorld();
        Make(0, 1, 0, blend);
        EraseBullet(0, 0);
        // Blend mode 0 is switched to 1 so that the bullet can fade; modes 1 to 4 are kept as they
        // are.
        EXPECT_EQ(Bullets[0].BlendMode, blend == 0 ? 1 : blend);
    }
}

TEST(BulletErase, ZoneCodeClosesTheZoneWhateverItsState) {
    ResetWorld();
    Zones[3].State = 0;
    Zones[3].Phase = 1;
    Bullets[3].State = 1;
    // Code 101 closes zone 3 by setting its Phase to -1 even though its State is 0, and the bullet
    // in the same slot stays live.
    EraseBullet(3, 101);
    EXPECT_EQ(Zones[3].Phase, -1);
    EXPECT_EQ(Bullets[3].State, 1);
    EraseBullet(3, 1);
    EXPECT_EQ(Zones[3].Phase, -1);
}

TEST(BulletErase, EraseAllByCode) {
    ResetWorld();
    Make(0, 1, 0);
    Make(1, 1, 1);
    Make(1000, 2, 0);
    Make(2999, 3, 0);
    Zones[0].State = 1;
    Zones[31].State = 0;

    EraseBullets(0);
    EXPECT_EQ(Bullets[0].State, 3);
    EXPECT_EQ(Bullets[1].State, 1);  // cancel-proof keeps flying
    EXPECT_EQ(Bullets[1000].State, 3);
    EXPECT_EQ(Bullets[2999].AnimFrame, 4);  // vanishing bullets are not touched
    EXPECT_EQ(Zones[0].Phase, 0);

    EraseBullets(100);
    EXPECT_EQ(Bullets[1].State, 3);
    EXPECT_EQ(Bullets[0].AnimFrame, 0);

    // Code 101 closes every zone, including zone 31, whose State is 0.
    EraseBullets(101);
    EXPECT_EQ(Zones[0].Phase, -1);
    EXPECT_EQ(Zones[31].Phase, -1);

    Make(5, 1, 0);
    Zones[4].Phase = 1;
    EraseBullets(7);
    EXPECT_EQ(Bullets[5].State, 1);
    EXPECT_EQ(Zones[4].Phase, 1);
}
