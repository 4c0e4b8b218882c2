/*
 * Checks pattern 35 and the boss patterns 36 and 38 one frame at a time: how each moves, when it
 * fires, the bullets of every ring and how many random draws it takes. PlaceBoss puts the enemy in
 * slot 1 with Kind 11 and registers it in BossState, and each test first calls StartAtRank to set
 * the rank and the player at (200, 400). After each checked frame FreeAllBullets clears the pool,
 * so UsedBulletSlots holds only the next frame's bullets. The Wheel table gives the per-ring and
 * per-arm colours the tests expect.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

constexpr double PlayerX = 200;
constexpr double PlayerY = 400;

// Twelve colours in order; ring or arm j takes row j, and pattern 38 moves its starting row on by
// one each volley.
const int Wheel[12][3] = {{0, 0, 255},   {128, 0, 255}, {255, 0, 255}, {255, 0, 128},
                          {255, 0, 0},   {255, 128, 0}, {255, 255, 0}, {128, 255, 0},
                          {0, 255, 0},   {0, 255, 128}, {0, 255, 255}, {0, 128, 255}};

void FreeAllBullets() {
    for (int s : UsedBulletSlots()) Bullets[s].State = 0;
}

Enemy& PlaceBoss(int pattern, double x, double y, int age = 0) {
    Enemy& e = PlaceEnemy(1, pattern, x, y, age);
    e.Kind = 11;
    BossState.BossSlot = 1;
    return e;
}

}  // namespace

// ---- 035 -------------------------------------------------------------------------------

TEST(EnemyPattern035, DropsInFastBrakingBy09) {
    StartAtRank(0, PlayerX, PlayerY);
    Enemy& e = PlaceEnemy(0, 35, 192, -20);
    // RealArg[0] is the starting speed 12 and IntArg[0] the volley interval.
    e.RealArg[0] = 12;
    e.IntArg[0] = 50;
    RunEnemyFrames(70);  // Ages 0..69: no volley yet
    // Speed keeps 0.9 per frame, so after seventy frames y is the geometric sum -20 + 12 (1 -
    // 0.9^70) / 0.1.
    EXPECT_NEAR(e.Y, -20 + 12 * (1 - std::pow(0.9, 70)) / 0.1, 1e-9);
    EXPECT_TRUE(UsedBulletSlots().empty());
}

TEST(EnemyPattern035, FiresTwoRingsOnItsIntervalWithOneDrawAndWeakensAtTheFirst) {
    struct Case {
        int rank;
        int interval;
        int n;
        double speed;
    } cases[] = {{0, 50, 9, 1.5}, {1, 30, 15, 1.7}, {2, 25, 19, 1.9}, {3, 20, 23, 2.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        StartAtRank(c.rank, PlayerX, PlayerY);
        Enemy& e = PlaceEnemy(0, 35, 192, 140, 70);
        e.Hp = 250000;
        e.HpMax = 250000;
        e.IntArg[0] = c.interval;
        e.RealArg[1] = c.speed;
        int volleys = 0;
        for (int age = 70; age <= 299; ++age) {
            RunEnemyFrames();
            std::vector<int> slots = UsedBulletSlots();
            // Due on each multiple of the interval up to Age 260; at Rank 0 that means Ages 100,
            // 150, 200 and 250.
            bool due = age <= 260 && age % c.interval == 0;
            if (!due) {
                ASSERT_TRUE(slots.empty()) << age;
                continue;
            }
            ASSERT_EQ(slots.size(), static_cast<size_t>(2 * c.n)) << age;
            // Each volley takes one draw for the rings' shared offset, TaggedReal(n,
            // 392.699081698725) / 1000.
            double a = TaggedReal(volleys + 1, 392.699081698725) / 1000;
            for (int ring = 0; ring < 2; ++ring) {
                for (int j = 0; j < c.n; ++j) {
                    const Bullet& b = Bullets[slots[ring * c.n + j]];
                    EXPECT_EQ(b.Kind, 9);
                    EXPECT_EQ(b.Red, ring == 0 ? 255 : 0);
                    EXPECT_EQ(b.Blue, ring == 0 ? 0 : 255);
                    EXPECT_EQ(b.BlendMode, 2);
                    EXPECT_EQ(b.Pattern, 28);
                    EXPECT_DOUBLE_EQ(b.X, 192);
                    EXPECT_DOUBLE_EQ(b.Y, 140);
                    EXPECT_DOUBLE_EQ(b.RealArg[0], TwoPi * j / c.n + a);
                    EXPECT_EQ(b.RealArg[1], c.speed);
                    // The blue second ring carries 0.008 in RealArg[2] and the red one 0.
                    EXPECT_EQ(b.RealArg[2], ring == 0 ? 0 : 0.008);
                }
            }
            ++volleys;
            FreeAllBullets();
        }
        EXPECT_EQ(RandomIndex, volleys);
        // The first volley cut HP to a hundredth: 250000 becomes 2500.
        EXPECT_EQ(e.HpMax, 2500);
        EXPECT_EQ(e.Hp, 2500);
    }
}

TEST(EnemyPattern035, KeepsAHundredthOfWhatIsLeftAtItsFirstVolley) {
    for (int hp : {250000, 12, 170001}) {
        StartAtRank(1, PlayerX, PlayerY);
        Enemy& e = PlaceEnemy(0, 35, 192, 140, 90);
        e.Hp = hp;
        e.HpMax = 250000;
        e.IntArg[0] = 30;
        RunEnemyFrames();
        // The kept value is rounded up: 12 gives 1 and 170001 gives 1701.
        int kept = hp == 250000 ? 2500 : hp == 12 ? 1 : 1701;
        EXPECT_EQ(e.Hp, kept) << hp;
        EXPECT_EQ(e.HpMax, kept) << hp;
        // IntArg[1] marks the cut as done, so it is made once.
        EXPECT_EQ(e.IntArg[1], 1);
    }
}

TEST(EnemyPattern035, ClimbsAwayFromAge300AndAZeroIntervalNeverFires) {
    StartAtRank(3, PlayerX, PlayerY);
    Enemy& e = PlaceEnemy(0, 35, 192, 140, 300);
    e.IntArg[0] = 20;
    RunEnemyFrames();  // a multiple of 20, but climbing
    EXPECT_TRUE(UsedBulletSlots().empty());
    // Climbing moves it up 3 a frame, from 140 to 137.
    EXPECT_DOUBLE_EQ(e.Y, 137);
    // Slot 1 at y -28 and Age 320 is freed after one climbing frame.
    Enemy& f = PlaceEnemy(1, 35, 192, -28, 320);
    RunEnemyFrames();
    EXPECT_EQ(f.State, 0);
    // Ranks 4 and 5 give the script's interval 0: no volley and no draw.
    StartAtRank(4, PlayerX, PlayerY);
    Enemy& g = PlaceEnemy(0, 35, 192, 140, 70);
    g.Hp = 250000;
    // Two hundred frames from Age 70 at Rank 4 also leave the HP uncut, since the cut comes only
    // with a volley.
    RunEnemyFrames(200);
    EXPECT_TRUE(UsedBulletSlots().empty());
    EXPECT_EQ(RandomIndex, 0);
    EXPECT_EQ(g.Hp, 250000);
}

// ---- 036 -------------------------------------------------------------------------------

TEST(EnemyPattern036, SwaysAndSettlesWithoutFiringUntilSwitchedOn) {
    StartAtRank(2, PlayerX, PlayerY);
    // Interval 1 with three extra rings would fire every frame once switched on, so the empty
    // check below shows that IntArg[0] 0 keeps it quiet.
    PatternArgInt[1] = 1;
    PatternArgInt[2] = 3;
    Enemy& e = PlaceBoss(36, 172, -40);
    e.RealArg[0] = 192;  // as the conversation line leaves it
    e.RealArg[1] = 80;
    RunEnemyFrames();
    // Y closes a tenth of the gap to 80 per frame: -40 + 12 = -28.
    EXPECT_DOUBLE_EQ(e.X, 192 + 50 * std::cos(192.0));
    EXPECT_DOUBLE_EQ(e.Y, -40 + 120 / 10.0);
    RunEnemyFrames(100);
    EXPECT_TRUE(UsedBulletSlots().empty());
}

TEST(EnemyPattern036, FiresItsRainbowRingsOfSpiralArmsEveryInterval) {
    for (int rings : {4, 6}) {
        StartAtRank(1, PlayerX, PlayerY);
        // Interval 80, rings = PatternArgInt[2] + 1, arm turn per volley 0.7 and bullet speed 4.1.
        PatternArgInt[1] = 80;
        PatternArgInt[2] = rings - 1;
        PatternArgReal[2] = 0.7;
        PatternArgReal[3] = 4.1;
        Enemy& e = PlaceBoss(36, 192, 80);
        e.IntArg[0] = 1;
        e.RealArg[1] = -HalfPi;
        RunEnemyFrames();  // Age 0: the phase's first frame fires
        std::vector<int> slots = UsedBulletSlots();
        // Each ring has twelve arms, arm j at RealArg[1] + j pi / 6 coloured Wheel[j]; ring r
        // waits 2r frames and stores r in IntArg[0].
        ASSERT_EQ(slots.size(), static_cast<size_t>(12 * rings));
        for (int r = 0; r < rings; ++r) {
            for (int j = 0; j < 12; ++j) {
                SCOPED_TRACE(testing::Message() << "ring " << r << " arm " << j);
                size_t k = r * 12 + j;
                ExpectFanAt(slots, k,
                            {11, 0, Wheel[j][0], Wheel[j][1], Wheel[j][2], 2, 255, 1, 0, 4.1, -HalfPi + j * Pi / 6,
                             false, 29, e.X, e.Y});
                EXPECT_EQ(Bullets[slots[k]].IntArg[0], r);
                EXPECT_EQ(Bullets[slots[k]].Age, -2 * r);
            }
        }
        // After the volley the arms' base angle has turned by PatternArgReal[2].
        EXPECT_DOUBLE_EQ(e.RealArg[1], -HalfPi + 0.7);
        FreeAllBullets();
        RunEnemyFrames(79);
        EXPECT_TRUE(UsedBulletSlots().empty());
        // Eighty frames after Age 0 the next volley comes, and none of this takes a draw.
        RunEnemyFrames();
        EXPECT_EQ(UsedBulletSlots().size(), static_cast<size_t>(12 * rings));
        EXPECT_EQ(RandomIndex, 0);
    }
}

TEST(EnemyPattern036, AnIntervalOfZeroFiresNothing) {
    StartAtRank(3, PlayerX, PlayerY);
    // Interval 0 never fires, even when switched on.
    PatternArgInt[1] = 0;
    PatternArgInt[2] = 4;
    PlaceBoss(36, 192, 80).IntArg[0] = 1;
    RunEnemyFrames(50);
    EXPECT_TRUE(UsedBulletSlots().empty());
}

// ---- 038 -------------------------------------------------------------------------------

namespace {

Enemy& StartSecondAttack(int rank, int perRing, int aimedPeriod) {
    StartAtRank(rank, PlayerX, PlayerY);
    // Ring sets every 62 frames, turn direction +1, bullet speed 5.1 and a turn of 0.013 per ring;
    // RealArg[0] = pi puts x at 192 + 50 cos pi = 142.
    PatternArgInt[1] = 62;
    PatternArgInt[2] = 1;
    PatternArgReal[3] = 5.1;
    PatternArgReal[4] = 0.013;
    Enemy& e = PlaceBoss(38, 142, 140);
    e.RealArg[0] = Pi;
    // IntArg[4] is the aimed-ring period and IntArg[6] the bullets per ring.
    e.IntArg[4] = aimedPeriod;
    e.IntArg[6] = perRing;
    return e;
}

}  // namespace

TEST(EnemyPattern038, FiresTwelveDelayedTurningRingsAlongTheWheelThenFlipsItsTurn) {
    Enemy& e = StartSecondAttack(2, 11, 186);
    RunEnemyFrames();  // Age 0
    EXPECT_DOUBLE_EQ(e.X, 192 + 50 * std::cos(Pi));
    EXPECT_EQ(e.Y, 140);
    EXPECT_EQ(RandomIndex, 1);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 12u * 11);
    // One draw sets the set's start angle; ring r then starts 0.013 r lower.
    double a = TaggedReal(1, 314) * 0.01;
    for (int r = 0; r < 12; ++r) {
        SCOPED_TRACE(r);
        ExpectFanAt(slots, r * 11,
                    {0, 0, Wheel[r][0], Wheel[r][1], Wheel[r][2], 0, 255, 11, TwoPi / 11, 5.1, a, false, 30, e.X,
                     e.Y});
        a -= 0.013;  // each ring turned one step further
        const Bullet& b = Bullets[slots[r * 11]];
        // Ring r waits 3r frames and carries a turn rate of 0.03, signed by the current direction.
        EXPECT_EQ(b.Age, -3 * r);
        EXPECT_DOUBLE_EQ(b.RealArg[2], 0.03);
    }
    // The direction flips after each set, and IntArg[3] counts the sets.
    EXPECT_EQ(PatternArgInt[2], -1);
    EXPECT_EQ(e.IntArg[3], 1);
    FreeAllBullets();
    RunEnemyFrames(62);  // Age 62: the next volley, colours one step on, turning the other way
    slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 12u * 11);
    double b0 = TaggedReal(2, 314) * 0.01;
    for (int r = 0; r < 12; ++r) {
        // The next set starts one step further round the wheel: ring r takes colour r + 1,
        // wrapping at 12.
        int c = (r + 1) % 12;
        ExpectFanAt(slots, r * 11,
                    {0, 0, Wheel[c][0], Wheel[c][1], Wheel[c][2], 0, 255, 11, TwoPi / 11, 5.1, b0, false, 30, e.X,
                     e.Y});
        b0 += 0.013;  // the other way this time
        EXPECT_DOUBLE_EQ(Bullets[slots[r * 11]].RealArg[2], -0.03);
    }
    EXPECT_EQ(PatternArgInt[2], 1);
}

TEST(EnemyPattern038, FiresAnAimedRingAtAges99AndEveryPeriodAfter) {
    for (int rank : {0, 3}) {
        SCOPED_TRACE(rank);
        Enemy& e = StartSecondAttack(rank, 7, 294);
        PatternArgInt[1] = 1000;  // no ring sets in the way
        RunEnemyFrames();
        FreeAllBullets();
        RunEnemyFrames(98);  // Ages 1..98
        EXPECT_TRUE(UsedBulletSlots().empty());
        for (int ring = 1; ring <= 2; ++ring) {
            RunEnemyFrames();  // Age 99, then 393
            std::vector<int> slots = UsedBulletSlots();
            // One bullet per arm at speed 1.8 at Ranks 0 and 1; Ranks 2 and 3 add a second at 2.5.
            int per = rank > 1 ? 2 : 1;
            ASSERT_EQ(slots.size(), 12u * per);
            // Aimed from the boss's current position; arm j is offset by (j + ring) pi / 6, so
            // each new ring starts one arm further round.
            double aim = std::atan2(PlayerY - e.Y, PlayerX - e.X);
            for (int j = 0; j < 12; ++j) {
                for (int k = 0; k < per; ++k) {
                    ExpectFanAt(slots, j * per + k,
                                {1, 0, Wheel[j][0], Wheel[j][1], Wheel[j][2], 2, 255, 1, 0, k == 0 ? 1.8 : 2.5,
                                 aim + (j + ring) * Pi / 6, true, 0, e.X, e.Y});
                }
            }
            // IntArg[5] counts the aimed rings.
            EXPECT_EQ(e.IntArg[5], ring);
            FreeAllBullets();
            // 293 frames reach Age 392, so the next call is Age 393 = 99 + 294.
            if (ring == 1) RunEnemyFrames(293);
        }
        EXPECT_EQ(RandomIndex, 1) << "only the ring set at Age 0 drew";
    }
}

TEST(EnemyPattern038, TheTurnPerRingIsZeroAtRankZero) {
    Enemy& e = StartSecondAttack(0, 7, 294);
    PatternArgReal[4] = 0;
    RunEnemyFrames();
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 12u * 7);
    // With a zero turn per ring, every ring starts at the first ring's angle.
    for (int r = 0; r < 12; ++r) EXPECT_DOUBLE_EQ(Bullets[slots[r * 7]].Angle, Bullets[slots[0]].Angle);
    EXPECT_EQ(e.IntArg[3], 1);
}
