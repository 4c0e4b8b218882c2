/*
 * Checks CollidePlayer, the per-frame pass that tests the player against live bullets, enemy
 * bodies and, on some boss cards, the zones. The fixture puts the player at the origin with hit
 * radius 0.2, so a bullet of radius r hits strictly inside r + 0.2 and grazes strictly inside r +
 * 32.2, and these bounds are exact. A graze adds 10 to the score and starts a 60-frame cooldown. A
 * hit sets Player.State to 1, resets StateFrames and moves the bullet to State 3.
 */
#include <gtest/gtest.h>

#include "core/assets.h"
#include "core/bullets.h"
#include "core/collision.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "support/world.h"

namespace {

class PlayerContact : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        // Config[0] is cleared here and in TearDown, so only MatchlessOnlyInPractice runs with it
        // set.
        Config[0] = 0;
        // The radii of the kinds used here: r 5 for kinds 0 and 34, 7.5 for kind 1.
        SetRadiusPair(&BulletRadius[0], 5);
        SetRadiusPair(&BulletRadius[34], 5);
        SetRadiusPair(&BulletRadius[1], 7.5);
        // At the origin the distances below are exact, so the boundaries are too.
        Player.X = 0;
        Player.Y = 0;
        Player.HitRadius = 0.2;
        Player.GrazePerOxygen = 8;
    }
    void TearDown() override { Config[0] = 0; }
    // A live bullet dx pixels to the right of the player.
    static Bullet& Shot(int slot, int kind, double dx) {
        // A live bullet placed on the player's row at the given offset; its other fields keep the
        // values ResetWorld gave them.
        Bullet& b = Bullets[slot];
        b.State = 1;
        b.Kind = kind;
        b.X = Player.X + dx;
        b.Y = Player.Y;
        return b;
    }
};

TEST_F(PlayerContact, GrazeCircleIsTheHitRadiusPlusThirtyTwo) {
    // Kind 0 has radius 5, so the edge is 5 + 0.2 + 32 = 37.2: 37.19 grazes and 37.2 does not.
    Shot(0, 0, 37.19);
    CollidePlayer();
    EXPECT_EQ(Player.Graze, 1);
    EXPECT_EQ(Player.Score, 10);
    EXPECT_EQ(SoundRequest[SoundGraze], 1);
    EXPECT_EQ(Bullets[0].GrazeCooldown, 60);
    EXPECT_EQ(Player.State, 0);

    SetUp();
    Shot(0, 0, 37.2);
    CollidePlayer();
    EXPECT_EQ(Player.Graze, 0);
    EXPECT_EQ(Bullets[0].GrazeCooldown, 0);
}

TEST_F(PlayerContact, HitsAtFivePointNineteenNotFivePointTwo) {
    // An offset of 5.2 equals 5 + 0.2 and misses, but it is still inside the graze circle.
    Shot(0, 0, 5.2);
    CollidePlayer();
    EXPECT_EQ(Player.State, 0);
    EXPECT_EQ(Bullets[0].State, 1);
    EXPECT_EQ(Player.Graze, 1);

    SetUp();
    Player.StateFrames = 12;
    Shot(0, 0, 5.19);
    CollidePlayer();
    EXPECT_EQ(Player.State, 1);
    EXPECT_EQ(Player.StateFrames, 0);
    EXPECT_EQ(SoundRequest[SoundPlayerDeath], 1);
    EXPECT_EQ(Bullets[0].State, 3);  // the bullet that hit vanishes
    EXPECT_EQ(Player.Graze, 1);      // graze comes first
}

TEST_F(PlayerContact, ABulletStayingInsideGrazesOnItsFramesOneSixtyTwoAndOneTwentyThree) {
    Shot(0, 0, 20);
    std::vector<int> grazeFrames;
    // The first graze sets the cooldown to 60 and each later frame inside counts it down by one;
    // the frame that finds it at 0 grazes again, so frame 1 grazes, frames 2 to 61 count down, and
    // frame 62 grazes.
    for (int frame = 1; frame <= 130; ++frame) {
        int before = Player.Graze;
        CollidePlayer();
        if (Player.Graze != before) grazeFrames.push_back(frame);
    }
    EXPECT_EQ(grazeFrames, (std::vector<int>{1, 62, 123}));
}

TEST_F(PlayerContact, TheCooldownRunsOnlyInsideTheCircle) {
    Bullet& b = Shot(0, 0, 20);
    CollidePlayer();
    // While the bullet is outside the graze circle, its cooldown stays at 60.
    b.X = Player.X + 100;
    for (int i = 0; i < 100; ++i) CollidePlayer();
    EXPECT_EQ(b.GrazeCooldown, 60);
    b.X = Player.X + 20;
    CollidePlayer();
    EXPECT_EQ(b.GrazeCooldown, 59);
    EXPECT_EQ(Player.Graze, 1);
}

TEST_F(PlayerContact, EveryGrazePerOxygenGrazesGiveOxygen) {
    // Eight grazes at a rate of 8 give one oxygen, and the score is 8 x 10.
    for (int i = 0; i < 8; ++i) Shot(i, 0, 20 + i);
    Player.Graze = 0;
    CollidePlayer();
    EXPECT_EQ(Player.Graze, 8);
    EXPECT_EQ(Player.Oxygen, 1);
    EXPECT_EQ(Player.Score, 80);
}

TEST_F(PlayerContact, NoOxygenFromGrazesWhenTheRateIsUnset) {
    // A rate of 0 gives no oxygen, however many grazes there are.
    Player.GrazePerOxygen = 0;
    Shot(0, 0, 20);
    CollidePlayer();
    EXPECT_EQ(Player.Graze, 1);
    EXPECT_EQ(Player.Oxygen, 0);
}

TEST_F(PlayerContact, KindThirtyFourDrainsOxygenOncePerBullet) {
    Player.Oxygen = 5;
    Player.Lives = 2;
    // Kind 34 takes one oxygen instead of starting a cooldown and marks IntArg[9], so later frames
    // neither drain nor graze again.
    Bullet& b = Shot(0, 34, 20);
    CollidePlayer();
    EXPECT_EQ(Player.Oxygen, 4);
    EXPECT_EQ(Player.Graze, 1);
    EXPECT_EQ(Player.Score, 10);
    EXPECT_EQ(SoundRequest[SoundGraze], 1);
    EXPECT_EQ(b.IntArg[9], 1);
    EXPECT_EQ(b.GrazeCooldown, 0);
    for (int i = 0; i < 100; ++i) CollidePlayer();
    EXPECT_EQ(Player.Oxygen, 4);
    EXPECT_EQ(Player.Graze, 1);
}

TEST_F(PlayerContact, KindThirtyFourOnAnEmptyGaugeTakesALife) {
    // Rows are practice, oxygen and lives, then the expected oxygen, lives and PlayState. The
    // drain takes one; if a life is left and the result is below 0, 64 comes back and a life is
    // lost, so 0 gives 63 and -3 gives 60. With no life left both values go to -1, PlayState
    // becomes 5 and the pause menu variables are cleared, in practice mode or not.
    struct Case {
        int practice, oxygen, lives;
        int oxygenAfter, livesAfter, playState;
    } cases[] = {
        {0, 0, 2, 63, 1, 0},
        {0, -3, 1, 60, 0, 0},
        {0, 0, 0, -1, -1, 5},
        {1, 0, 0, -1, -1, 5},
        {0, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        PracticeMode = c.practice;
        Player.Oxygen = c.oxygen;
        Player.Lives = c.lives;
        MenuSubState = 3;
        MenuTimer = 40;
        PauseCursor = 2;
        Shot(0, 34, 20);
        CollidePlayer();
        EXPECT_EQ(Player.Oxygen, c.oxygenAfter) << c.oxygen << "/" << c.lives;
        EXPECT_EQ(Player.Lives, c.livesAfter) << c.oxygen << "/" << c.lives;
        EXPECT_EQ(PlayState, c.playState) << c.oxygen << "/" << c.lives;
        EXPECT_EQ(Player.State, 0);
        if (c.playState == 5) {
            EXPECT_EQ(MenuSubState, 0);
            EXPECT_EQ(MenuTimer, 0);
            EXPECT_EQ(PauseCursor, 0);
        }
    }
}

TEST_F(PlayerContact, KindThirtyFourStillHits) {
    Bullet& b = Shot(0, 34, 1);
    CollidePlayer();
    EXPECT_EQ(Player.State, 1);
    EXPECT_EQ(b.State, 3);
}

TEST_F(PlayerContact, AHitEndsThePass) {
    // Bullet 0 grazes and hits first, and the pass then stops, so bullet 1, also within reach,
    // keeps State 1 and cooldown 0.
    Shot(0, 0, 1);
    Bullet& later = Shot(1, 0, 2);
    Enemies[0].State = 1;
    Enemies[0].X = Player.X;
    Enemies[0].Y = Player.Y;
    CollidePlayer();
    EXPECT_EQ(Player.State, 1);
    EXPECT_EQ(later.State, 1);
    EXPECT_EQ(later.GrazeCooldown, 0);
    EXPECT_EQ(Player.Graze, 1);
}

TEST_F(PlayerContact, AnInvinciblePlayerErasesOnlyBulletsThatAreNotCancelProof) {
    // While invincible, a bullet within hit reach vanishes unless it is cancel-proof, no hit is
    // taken and the pass goes on, so all three bullets graze.
    Player.Invincible = 30;
    Bullet& plain = Shot(0, 0, 1);
    Bullet& proof = Shot(1, 1, 1);
    proof.CancelProof = 1;
    Bullet& far = Shot(2, 0, 20);
    CollidePlayer();
    EXPECT_EQ(Player.State, 0);
    EXPECT_EQ(SoundRequest[SoundPlayerDeath], 0);
    EXPECT_EQ(plain.State, 3);
    EXPECT_EQ(proof.State, 1);
    EXPECT_EQ(far.GrazeCooldown, 60);  // the pass goes on
    EXPECT_EQ(Player.Graze, 3);
}

TEST_F(PlayerContact, AHitPlayerStillSpendsBullets) {
    // A player already in State 1 still erases the touching bullet, and its StateFrames are not
    // reset.
    Player.State = 1;
    Player.StateFrames = 3;
    Bullet& b = Shot(0, 0, 1);
    CollidePlayer();
    EXPECT_EQ(b.State, 3);
    EXPECT_EQ(Player.StateFrames, 3);
}

TEST_F(PlayerContact, SkipsBulletsThatAreNotLiveOrDoNotCollide) {
    // Appearing (2) and vanishing (3) bullets, NoCollision bullets and kinds outside the radius
    // table are all passed over, and none of them even grazes.
    Shot(0, 0, 1).State = 2;
    Shot(1, 0, 1).State = 3;
    Shot(2, 0, 1).NoCollision = 1;
    Shot(3, 38, 1);   // no such kind
    Shot(4, -1, 1);
    CollidePlayer();
    EXPECT_EQ(Player.State, 0);
    EXPECT_EQ(Player.Graze, 0);
}

class BodyContact : public PlayerContact {
protected:
    // Places a live enemy of the given kind dx pixels to the right of the player.
    static Enemy& Body(int slot, int kind, double dx) {
        Enemy& e = Enemies[slot];
        e.State = 1;
        e.Kind = kind;
        e.X = Player.X + dx;
        e.Y = Player.Y;
        return e;
    }
};

TEST_F(BodyContact, EnemyBodiesHitInsideBodySizeLessEight) {
    // Body reach is strict and includes the 0.2 hit radius: 8.2 for kind 0, 16.2 for kind 5 and
    // 24.2 for kind 12, and kind 101 behaves like kind 0.
    struct Case {
        int kind;
        double dx;
        int hit;
    } cases[] = {{0, 8.19, 1}, {0, 8.2, 0}, {5, 16.19, 1}, {5, 16.2, 0},
                 {12, 24.19, 1}, {12, 24.2, 0}, {101, 8.19, 1}};
    for (const Case& c : cases) {
        SetUp();
        Body(3, c.kind, c.dx);
        CollidePlayer();
        EXPECT_EQ(Player.State, c.hit) << c.kind << " " << c.dx;
        EXPECT_EQ(SoundRequest[SoundPlayerDeath], c.hit) << c.kind << " " << c.dx;
    }
}

TEST_F(BodyContact, IntangibleEnemiesAreSkipped) {
    // An Intangible enemy lying on the player is passed over.
    Body(0, 0, 0).Intangible = 1;
    CollidePlayer();
    EXPECT_EQ(Player.State, 0);
    Body(1, 0, 0);
    CollidePlayer();
    EXPECT_EQ(Player.State, 1);
}

TEST_F(BodyContact, BodiesOffTheFieldStillCount) {
    Player.Y = 16;
    Body(0, 12, 0).Y = -5;  // 21 away, inside 24.2
    CollidePlayer();
    EXPECT_EQ(Player.State, 1);
}

TEST_F(BodyContact, OnlyAPlayerInStateZeroWithoutInvincibilityMeetsBodies) {
    Body(0, 0, 0);
    // Bodies are skipped while Invincible is nonzero or while Player.State is not 0.
    Player.Invincible = 1;
    CollidePlayer();
    EXPECT_EQ(Player.State, 0);
    Player.Invincible = 0;
    Player.State = 2;
    Player.StateFrames = 50;
    CollidePlayer();
    EXPECT_EQ(Player.State, 2);
    EXPECT_EQ(Player.StateFrames, 50);
}

class ZoneRule : public PlayerContact {};

TEST_F(ZoneRule, CardsThatRequireAZone) {
    // Rows are stage, part, boss phase, phase kind, character and whether standing outside every
    // zone is a hit. Stage 4 part 3 needs phase kind 2 at any phase; stage 5 part 1 hits at phase
    // 5 but not at 4; stage 5 part 3 hits at phase 11; stage 6 part 3 hits at phases 9 and 14;
    // stage 7 part 5 hits at phase 1 for characters 0 and 1 only.
    struct Case {
        int stage, part, phase, phaseKind, character;
        int hit;
    } cases[] = {
        {4, 3, 0, 2, 0, 1},  {4, 3, 37, 2, 2, 1}, {4, 3, 5, 1, 0, 0}, {4, 2, 5, 2, 0, 0},
        {5, 1, 5, 2, 0, 1},  {5, 1, 4, 2, 0, 0},  {5, 3, 11, 2, 1, 1}, {5, 3, 11, 0, 1, 0},
        {5, 3, 10, 2, 0, 0}, {6, 3, 9, 2, 0, 1},  {6, 3, 14, 2, 0, 1}, {6, 3, 10, 2, 0, 0},
        {7, 5, 1, 2, 0, 1},  {7, 5, 1, 2, 1, 1},  {7, 5, 1, 2, 2, 0},  {7, 5, 2, 2, 0, 0},
        {7, 4, 1, 2, 0, 0},  {0, 3, 1, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Stage = c.stage;
        StagePart = c.part;
        BossPhase = c.phase;
        BossState.PhaseKind = c.phaseKind;
        PlayerCharacter = c.character;
        // One live zone that does not hold the player.
        Zones[2].State = 1;
        Zones[2].X = 50;
        Zones[2].Y = 50;
        // Zone 2 at (50, 50) lies about 70.7 from the player, beyond its radius of 30.
        Zones[2].Radius = 30;
        CollidePlayer();
        EXPECT_EQ(Player.State, c.hit) << c.stage << "/" << c.part << "/" << c.phase << "/"
                                       << c.phaseKind << "/" << c.character;
    }
}

TEST_F(ZoneRule, InsideAZoneIsSafeAndMarksIt) {
    Stage = 4;
    StagePart = 3;
    BossState.PhaseKind = 2;
    Zones[5].State = 1;
    // At 29.9 away, inside radius 30, the zone holds the player.
    Zones[5].X = Player.X + 29.9;
    Zones[5].Y = Player.Y;
    Zones[5].Radius = 30;
    CollidePlayer();
    EXPECT_EQ(Player.State, 0);
    EXPECT_EQ(Zones[5].PlayerInside, 1);
    Zones[5].X = Player.X + 30;  // on the rim is outside
    CollidePlayer();
    EXPECT_EQ(Player.State, 1);
}

TEST_F(ZoneRule, NotForAPlayerAlreadyHitOrInvincible) {
    Stage = 4;
    StagePart = 3;
    BossState.PhaseKind = 2;
    // An invincible player outside every zone is not hit.
    Player.Invincible = 5;
    CollidePlayer();
    EXPECT_EQ(Player.State, 0);
}

TEST_F(PlayerContact, MatchlessOnlyInPractice) {
    // With Config[0] = 1 in practice mode the whole pass is skipped: no hit from the bullet or the
    // body, and no graze.
    Config[0] = 1;
    Stage = 4;
    StagePart = 3;
    BossState.PhaseKind = 2;
    Enemies[0].State = 1;
    Enemies[0].X = Player.X;
    Enemies[0].Y = Player.Y;

    PracticeMode = 1;
    Shot(0, 0, 1);
    Shot(1, 0, 20);
    CollidePlayer();
    EXPECT_EQ(Player.State, 0);
    EXPECT_EQ(Player.Graze, 0);
    EXPECT_EQ(Bullets[0].State, 1);

    PracticeMode = 0;
    // Outside practice the same setup collides: bullet 0 grazes and hits, which ends the pass
    // before bullet 1 can graze.
    CollidePlayer();
    EXPECT_EQ(Player.State, 1);
    EXPECT_EQ(Player.Graze, 1);
    EXPECT_EQ(Bullets[0].State, 3);
}

}  // namespace
