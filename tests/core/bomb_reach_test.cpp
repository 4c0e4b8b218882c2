/*
 * These tests check CollideBomb, which applies a running bomb's parts to enemies and bullets by
 * lowering enemy Hp and erasing bullets to State 3. Use starts a run from the tens and units
 * digits of a bomb code, parks every part at (-1000, -1000) so only the parts a test places can
 * reach anything, and sets BombFrames so a bomb is running. Each test places enemies at 10000 Hp
 * and bullets, calls CollideBomb once, and reads the damage as Hp lost.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "player_play.h"

namespace {

using namespace playtest;

// Field centre where the tested part is placed.
constexpr double CX = 192, CY = 224;
constexpr int StartHp = 10000;

class BombReach : public testing::Test {
protected:
    // A running bomb of the code with every part parked far off the field.
    void Use(int code) {
        StartRun(code / 10, code % 10);
        for (BombPart& p : BombParts) {
            p = BombPart{};
            p.X = -1000;
            p.Y = -1000;
        }
        Player.BombFrames = 100;
    }
    static int PlaceEnemy(int slot, double x, double y, int kind = 0) {
        Enemy& e = Enemies[slot];
        e.State = 1;
        e.Kind = kind;
        e.Hp = StartHp;
        e.X = x;
        e.Y = y;
        return slot;
    }
    static int PlaceBullet(int slot, double x, double y, int cancelProof = 0) {
        Bullet& b = Bullets[slot];
        b.State = 1;
        b.X = x;
        b.Y = y;
        b.CancelProof = cancelProof;
        return slot;
    }
    static int Damage(int slot) { return StartHp - Enemies[slot].Hp; }
    // Placed bullets start at State 1, so 3 can only come from CollideBomb.
    static bool Erased(int slot) { return Bullets[slot].State == 3; }
};

// Round reaches: enemies within reach + share x body size, bullets within reach. The reach
// includes its radius; tested one pixel inside and outside for a kind-0 enemy (body 16).
TEST_F(BombReach, RoundReachOfEveryCodeAtItsBoundary) {
    // Each setUp places the reaching part at the centre and sizes it; reach, bodyShare and damage
    // are the values expected for that code.
    const struct {
        int code;
        std::function<void()> setUp;
        double reach, bodyShare;
        int damage;
    } cases[] = {
        {1,
         [] {
             BombParts[3].X = CX, BombParts[3].Y = CY;
             BombParts[0].RealArg[6] = 1.0;
         },
         32, 0.5, 20},
        {2,
         [] {
             BombParts[0].X = CX, BombParts[0].Y = CY;
             BombParts[0].RealArg[1] = 0.5;
         },
         64, 0.5, 24},
        {10,
         [] {
             BombParts[1].X = CX, BombParts[1].Y = CY;
             BombParts[1].RealArg[0] = 1.25;
         },
         80, 0.5, 48},
        {11,
         [] {
             // A brace-built part with leading 1; with leading 0 the same part is free and reaches
             // nothing (see FreePartsOfStreamingBombsReachNothing).
             BombParts[7] = BombPart{1, 0, 0, CX, CY, {1.0}};
         },
         128, 0, 2},
        {20,
         [] {
             // Expected reach Pi * 16, about 50.3.
             BombParts[2] = BombPart{1, 0, 0, CX, CY, {Pi}};
         },
         Pi * 16, 0, 8},
        {21,
         [] {
             BombParts[29] = BombPart{1, 0, 0, CX, CY, {-17, 90}};
         },
         90, 0, 12},
        {22,
         [] {
             BombParts[0].X = CX, BombParts[0].Y = CY;
             BombParts[0].RealArg[0] = 1.0;
             BombParts[0].Timer = 32;
         },
         100, 0.5, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        Use(c.code);
        c.setUp();
        // For code 2: 64 + 16 × 0.5 = 72, so the enemy inside is at 71 to the right and the one
        // outside at 73 to the left. Bullets get no body share and sit at 63 below and 65 above.
        double enemyReach = c.reach + 16 * c.bodyShare;
        int in = PlaceEnemy(4, CX + enemyReach - 1, CY);
        int out = PlaceEnemy(9, CX - enemyReach - 1, CY);
        int bulletIn = PlaceBullet(10, CX, CY + c.reach - 1);
        int bulletOut = PlaceBullet(11, CX, CY - c.reach - 1);
        CollideBomb();
        EXPECT_EQ(Damage(in), c.damage);
        EXPECT_EQ(Damage(out), 0);
        EXPECT_TRUE(Erased(bulletIn));
        EXPECT_FALSE(Erased(bulletOut));
    }
}

// Placed exactly at reach 90, the bullet and the enemy are both hit, so the test is distance ≤
// reach.
TEST_F(BombReach, AReachIncludesItsRadius) {
    Use(21);
    BombParts[0] = BombPart{1, 0, 0, CX, CY, {-17, 90}};
    int edge = PlaceBullet(0, CX + 90, CY);
    int enemy = PlaceEnemy(0, CX, CY - 90);
    CollideBomb();
    EXPECT_TRUE(Erased(edge));
    EXPECT_EQ(Damage(enemy), 12);
}

TEST_F(BombReach, FreePartsOfStreamingBombsReachNothing) {
    for (int code : {11, 20, 21}) {
        Use(code);
        BombParts[0] = BombPart{0, 0, 0, CX, CY, {2.0, 90}};
        int enemy = PlaceEnemy(0, CX, CY);
        int bullet = PlaceBullet(0, CX, CY);
        CollideBomb();
        EXPECT_EQ(Damage(enemy), 0) << code;
        EXPECT_FALSE(Erased(bullet)) << code;
    }
}

// Part 0 at x = 5 with reach 128 covers everything placed here. The cancel-proof bullet, the
// bullet and enemy at x = -5, and an enemy with State 0 are still untouched.
TEST_F(BombReach, SparesCancelProofAndOffFieldBulletsAndOffFieldEnemies) {
    Use(2);
    BombParts[0].X = 5;
    BombParts[0].Y = CY;
    BombParts[0].RealArg[1] = 1.0;  // reach 128
    int proof = PlaceBullet(0, 10, CY, 1);
    int off = PlaceBullet(1, -5, CY);
    int offEnemy = PlaceEnemy(0, -5, CY);
    int freeEnemy = PlaceEnemy(1, 10, CY);
    Enemies[freeEnemy].State = 0;
    CollideBomb();
    EXPECT_EQ(Bullets[proof].State, 1);
    EXPECT_EQ(Bullets[off].State, 1);
    EXPECT_EQ(Damage(offEnemy), 0);
    EXPECT_EQ(Damage(freeEnemy), 0);
}

TEST_F(BombReach, NothingWhileNoBombRuns) {
    Use(2);
    BombParts[0].X = CX;
    BombParts[0].Y = CY;
    BombParts[0].RealArg[1] = 1.0;
    Player.BombFrames = 0;
    int enemy = PlaceEnemy(0, CX, CY);
    int bullet = PlaceBullet(0, CX, CY);
    CollideBomb();
    EXPECT_EQ(Damage(enemy), 0);
    EXPECT_FALSE(Erased(bullet));
}

// All eight orb parts overlap the same enemy, and their hits add up to 8 × 20.
TEST_F(BombReach, OrbsEachHurtWhatTheyReach) {
    Use(1);
    BombParts[0].RealArg[6] = 1.0;
    for (int k = 0; k < 8; ++k) {
        BombParts[k].X = CX;
        BombParts[k].Y = CY;
    }
    int enemy = PlaceEnemy(0, CX, CY);
    CollideBomb();
    EXPECT_EQ(Damage(enemy), 8 * 20);
}

// Code 0: the square of half-side size x 50 about part 0, turned by RealArg[5].
TEST_F(BombReach, SpinningSquareAtItsEdges) {
    Use(0);
    BombParts[0].X = CX;
    BombParts[0].Y = CY;
    // The half-side is 50 × RealArg[0].
    BombParts[0].RealArg[0] = 2.0;  // half-side 100
    BombParts[0].RealArg[5] = 0;
    int inside = PlaceBullet(0, CX + 99, CY);
    int outside = PlaceBullet(1, CX + 101, CY);
    int insideCorner = PlaceBullet(2, CX - 99, CY - 99);
    int outsideCorner = PlaceBullet(3, CX - 99, CY - 101);
    // An enemy of body 16 reaches 8 beyond the edge.
    int near = PlaceEnemy(0, CX, CY + 107);
    // 109 is one pixel beyond 100 + 8.
    int far = PlaceEnemy(1, CX, CY - 109);
    CollideBomb();
    EXPECT_TRUE(Erased(inside));
    EXPECT_FALSE(Erased(outside));
    EXPECT_TRUE(Erased(insideCorner));
    EXPECT_FALSE(Erased(outsideCorner));
    EXPECT_EQ(Damage(near), 24);
    EXPECT_EQ(Damage(far), 0);
}

TEST_F(BombReach, ATurnedSquareReachesAlongItsDiagonals) {
    Use(0);
    BombParts[0].X = CX;
    BombParts[0].Y = CY;
    BombParts[0].RealArg[0] = 1.0;              // half-side 50
    BombParts[0].RealArg[5] = Pi / 4;           // corners now on the axes
    // At a quarter-turn the corners lie on the axes at 50√2, about 70.7. The point (45, 45) turns
    // to a coordinate of about 63.6 along one side, which is past 50, so it falls outside.
    double corner = 50 * std::sqrt(2.0);
    int inside = PlaceBullet(0, CX + corner - 1, CY);
    int outside = PlaceBullet(1, CX + corner + 1, CY);
    int clipped = PlaceBullet(2, CX + 45, CY + 45);  // inside the upright square, not this one
    CollideBomb();
    EXPECT_TRUE(Erased(inside));
    EXPECT_FALSE(Erased(outside));
    EXPECT_FALSE(Erased(clipped));
}

// The expected damages fit 7 minus the column distance plus 7 minus the row distance from the
// player's cell; column 0 is 3 away (4) and row 0 is 5 away (2). Columns change where x + 32
// crosses a multiple of 64, and rows change where y does (383 is row 5, 385 is row 6).
TEST_F(BombReach, LightGridHurtsByColumnAndRowAndClearsPlainBullets) {
    Use(12);
    BombParts[0].Timer = 3;    // the player's column
    BombParts[0].Counter = 5;  // and row
    const struct {
        double x, y;
        int damage;
    } cases[] = {
        {192, 350, 14},  // column 3, row 5
        {10, 10, 6},     // column 0, row 0: 4 + 2
        {95, 350, 12},   // column 1 (95 + 32 < 128): 5 + 7
        {97, 350, 13},   // column 2: 6 + 7
        {192, 383, 14},  // row 5
        {192, 385, 13},  // row 6
    };
    for (int i = 0; i < 6; ++i) PlaceEnemy(i, cases[i].x, cases[i].y);
    int plain = PlaceBullet(0, 300, 30);
    int proof = PlaceBullet(1, 300, 30, 1);
    int offField = PlaceBullet(2, -50, 30);
    CollideBomb();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Damage(i), cases[i].damage) << i;
    EXPECT_TRUE(Erased(plain));
    EXPECT_TRUE(Erased(offField));  // the whole pool, on the field or not
    EXPECT_EQ(Bullets[proof].State, 1);
}

}  // namespace
