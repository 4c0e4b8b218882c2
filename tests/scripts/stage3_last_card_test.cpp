// Stage 3's boss, her last card: the rings about the player (character 0), the hexagon about
// a wandering centre (character 1) and the pulsing emitters (character 2).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "support/world.h"

namespace {

class Stage3LastCard : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        Stage = 3;
        StagePart = 3;
    }
    void TearDown() override { ResetWorld(); }

    // The colours of the fight (the boss part's first frame), the boss standing by.
    static Enemy& Begin(int character, int rank) {
        // Begin runs Stage3Boss once at StageFrame 1 with BossPhase 0, then spawns the boss with
        // SpawnBoss(4) and pins the boss at (192, 80) and the player at (200, 380). Every aim and
        // ring-centre expectation below is computed from that player position.
        Rank = rank;
        PlayerCharacter = character;
        BossPhase = 0;
        StageFrame = 1;
        Stage3Boss();
        Enemy& boss = Enemies[SpawnBoss(4)];
        boss.X = 192;
        boss.Y = 80;
        Player.X = 200;
        Player.Y = 380;
        return boss;
    }
    static void CallAt(int t) {
        // BossPhase is forced to 8 on every call, so each call takes the last card's branch
        // whatever an earlier call left in BossPhase; t becomes StageFrame.
        BossPhase = 8;
        StageFrame = t;
        Stage3Boss();
    }
    static std::vector<Bullet*> Live(int from, int to) {
        // Pointers to bullets with nonzero State in [from, to), in index order. The tests treat
        // 0..999 and 1000..1999 as two separate groups and rely on this order to tell bullets
        // apart.
        std::vector<Bullet*> live;
        for (int i = from; i < to; ++i)
            if (Bullets[i].State != 0) live.push_back(&Bullets[i]);
        return live;
    }
};

TEST_F(Stage3LastCard, EachCharacterHasItsCardNumberTimeAndHitPointsWithoutTheFactor) {
    // Each case holds a character, the point the boss is sent to, its Hp, and a base spell number;
    // the expected number is base + rank, e.g. character 1 at Rank 2 expects 61.
    struct Case {
        int character;
        double x, y;
        int hp, base;
    } cases[] = {{0, 192, 50, 20000, 55}, {1, 192, 170, 17000, 59}, {2, 192, 100, 22000, 63}};
    for (const Case& c : cases) {
        for (int rank = 0; rank < 4; ++rank) {
            SCOPED_TRACE(testing::Message() << c.character << " at Rank " << rank);
            // SetUp is called again by hand because the fixture only runs it once per TEST_F, and
            // each character/rank pair needs a fresh world.
            SetUp();
            // HpMultiplier is set to 3 before the fight begins, yet the expected Hp is the table
            // value itself, so the card's hit points must not be scaled.
            HpMultiplier = 3;
            Enemy& boss = Begin(c.character, rank);
            // On frame 1 the boss gets Pattern 14 with its destination in RealArg[0..1]. By frame
            // 81 the pattern is cleared and the boss stands exactly at that destination.
            CallAt(1);
            EXPECT_EQ(boss.Pattern, 14);
            EXPECT_EQ(boss.RealArg[0], c.x);
            EXPECT_EQ(boss.RealArg[1], c.y);
            CallAt(81);
            EXPECT_EQ(BossState.PhaseKind, 2);
            EXPECT_EQ(BossState.PhaseSeconds, 60);
            EXPECT_EQ(BossState.SpellNumber, c.base + rank);
            EXPECT_STREQ(BossState.SpellCardName, SpellCardNameOf(c.base + rank));
            EXPECT_EQ(boss.Hp, c.hp);
            EXPECT_EQ(boss.Pattern, 0);
            EXPECT_EQ(boss.X, c.x);
            EXPECT_EQ(boss.Y, c.y);
        }
    }
}

// ---- character 0 ----

TEST_F(Stage3LastCard, TheRingsAboutThePlayerByRank) {
    // The lengths of firstAges and secondAges are the inner and outer ring sizes, and their
    // entries are the expected starting Ages; e.g. Rank 3 has 8 inner bullets aged 0..28 in steps
    // of 4. Ranks 0 and 1 have no outer ring.
    struct Case {
        int rank;
        std::vector<int> firstAges, secondAges;
    } cases[] = {
        {0, {0, 8}, {}},
        {1, {0, 4, 8}, {}},
        {2, {0, 4, 8}, {0, 7, 14}},
        {3, {0, 4, 8, 12, 16, 20, 24, 28}, {0, 5, 10, 15, 20, 25, 30, 35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        SetUp();
        Begin(0, c.rank);
        // Both rings are built on frame 121, which also leaves 60 and 120 in PatternArgInt[3] and
        // [4].
        CallAt(121);
        EXPECT_EQ(PatternArgInt[3], 60);
        EXPECT_EQ(PatternArgInt[4], 120);
        std::vector<Bullet*> ring = Live(0, 1000);
        size_t n = c.firstAges.size(), m = c.secondAges.size();
        // Live returns bullets in slot order, so the first n are taken as the inner ring and the
        // rest as the outer. This only holds if the inner ring is allocated first.
        ASSERT_EQ(ring.size(), n + m);
        for (size_t i = 0; i < n + m; ++i) {
            const Bullet& b = *ring[i];
            bool first = i < n;
            size_t k = first ? i : i - n;
            size_t count = first ? n : m;
            SCOPED_TRACE(i);
            EXPECT_EQ(b.Kind, 22);
            EXPECT_EQ(b.Pattern, 25);
            EXPECT_EQ(b.Red, 255);
            EXPECT_EQ(b.CancelProof, 1);
            EXPECT_EQ(b.Age, first ? c.firstAges[k] : c.secondAges[k]);
            // Bullet k sits at k·2π/count, starting from -π/2 (straight up). With Rank 0's two
            // inner bullets that gives -π/2 and +π/2.
            double a = k * (6.2831853071796 / count) - 1.5707963267949;
            double r = first ? 128 : 192;
            // Placed, then (the same frame) moved once about the player and turned.
            EXPECT_DOUBLE_EQ(b.X, 200 + r * std::cos(a));
            EXPECT_DOUBLE_EQ(b.Y, 380 + r * std::sin(a));
            // The wobble phase starts at -π/2 for the inner ring and +π/2 for the outer. That
            // gives a turn of 0.04 - 0.035 = 0.005 for the inner ring and 0.04 + 0.035 = 0.075 for
            // the outer. The rings turn in opposite directions, and their phases advance by 0.008
            // and 0.0131 respectively.
            double wobble = first ? -1.5707963267949 : 1.5707963267949;
            double turn = 0.04 + 0.035 * std::sin(wobble);
            EXPECT_DOUBLE_EQ(b.RealArg[0], first ? a + turn : a - turn);
            EXPECT_DOUBLE_EQ(b.RealArg[2], wobble + (first ? 0.008 : 0.0131));
            // PatternArgInt[20 + k] and [30 + k] record the slot of each inner and outer bullet.
            EXPECT_EQ(PatternArgInt[(first ? 20 : 30) + static_cast<int>(k)], static_cast<int>(&b - Bullets));
        }
    }
}

TEST_F(Stage3LastCard, TheRingBulletsShootFromFrame300AlternatingTheirShot) {
    Begin(0, 0);
    CallAt(121);
    std::vector<Bullet*> ring = Live(0, 1000);
    ASSERT_EQ(ring.size(), 2u);
    Bullet& b = *ring[0];
    // State is forced to 1 so the ring bullet counts as an ordinary live bullet when the firing
    // test runs.
    b.State = 1;
    b.Age = 16;  // a multiple of T1 = 16
    CallAt(299);
    EXPECT_TRUE(Live(1000, 2000).empty()) << "not before frame 300";
    CallAt(300);
    std::vector<Bullet*> shots = Live(1000, 2000);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->Kind, 16);
    EXPECT_EQ(shots[0]->Red, 255);
    EXPECT_EQ(shots[0]->Blue, 0);
    EXPECT_DOUBLE_EQ(shots[0]->Speed, 1.4);
    // IntArg[1] flips after the first shot. The next shot, on frame 301, uses the other colour
    // (220, 220) and speed 2.1.
    EXPECT_EQ(b.IntArg[1], 1);
    CallAt(301);
    shots = Live(1000, 2000);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[1]->Red, 220);
    EXPECT_EQ(shots[1]->Blue, 220);
    EXPECT_DOUBLE_EQ(shots[1]->Speed, 2.1);
    // The aim runs from the ring bullet's current position to the player at (200, 380); the second
    // shot is expected a quarter turn past it.
    double aim = std::atan2(380 - b.Y, 200 - b.X);
    EXPECT_NEAR(shots[1]->Angle, aim + 1.5707963267949, 1e-9) << "a quarter turn off the aim";
}

TEST_F(Stage3LastCard, ARingBulletThatGotNoSlotTakesNoPartAndNoOtherBulletIsMoved) {
    Begin(0, 0);
    // Group 1 full but for one slot: the second ring bullet is refused.
    for (int i = 0; i < 1000; ++i) Bullets[i].State = 1;
    Bullets[500].State = 0;
    Bullets[255].X = 7;  // the slot the word's older value (colour C's green) would name
    CallAt(121);
    EXPECT_EQ(PatternArgInt[20], 500);
    EXPECT_EQ(PatternArgInt[21], -1);
    // Frame 122's update must skip the -1 entry; the unchanged Bullets[255].X shows no stale slot
    // value is used to move another bullet.
    CallAt(122);
    EXPECT_EQ(Bullets[255].X, 7);
}

// ---- character 1 ----

TEST_F(Stage3LastCard, TheHexagonsCentreAndCorners) {
    Begin(1, 0);
    CallAt(121);
    std::vector<Bullet*> centre = Live(0, 1000);
    ASSERT_EQ(centre.size(), 1u);
    const Bullet& c = *centre[0];
    // PatternArgInt[3] holds the centre's slot. The centre lives in group 1 and its six corners in
    // group 2.
    EXPECT_EQ(PatternArgInt[3], static_cast<int>(&c - Bullets));
    EXPECT_EQ(c.Kind, 22);
    EXPECT_EQ(c.NoCollision, 1);
    EXPECT_EQ(c.Blue, 255);  // colour A of character 1
    std::vector<Bullet*> corners = Live(1000, 2000);
    ASSERT_EQ(corners.size(), 6u);
    const int colours[6][3] = {{255, 0, 255}, {255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}};
    // After the set-up the frame's step: the target (132, 60), the turn, the size phase.
    double tx = 192 + (132 - 192) / 40.0, ty = 120 + (60 - 120) / 60.0;
    EXPECT_DOUBLE_EQ(c.RealArg[0], tx);
    EXPECT_DOUBLE_EQ(c.RealArg[1], ty);
    // The turn is about -0.0728 and the size phase is 0.0125. The corner distance is therefore
    // 128·sin(0.0125), about 1.6, so the hexagon starts almost collapsed onto its centre.
    double turn = -(0.07 + 0.028 * std::sin(0.1));
    EXPECT_DOUBLE_EQ(c.RealArg[2], turn);
    EXPECT_DOUBLE_EQ(c.RealArg[3], 0.0125);
    EXPECT_DOUBLE_EQ(c.X, 192 + (tx - 192) / 60);
    EXPECT_DOUBLE_EQ(c.Y, 120 + (ty - 120) / 40);
    double s = 128 * std::sin(0.0125);
    for (int i = 0; i < 6; ++i) {
        const Bullet& b = *corners[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(b.Kind, 25);
        EXPECT_EQ(b.Red, colours[i][0]);
        EXPECT_EQ(b.Green, colours[i][1]);
        EXPECT_EQ(b.Blue, colours[i][2]);
        EXPECT_EQ(b.CancelProof, 1);
        EXPECT_EQ(b.NoCollision, 1);
        EXPECT_EQ(PatternArgInt[5 + i], static_cast<int>(&b - Bullets));
        // Corner i lies at angle i·π/3 plus the turn, measured from the centre's new position.
        EXPECT_DOUBLE_EQ(b.X, c.X + s * std::cos(i * 1.0471975511966 + turn));
        EXPECT_DOUBLE_EQ(b.Y, c.Y + s * std::sin(i * 1.0471975511966 + turn));
    }
    // 52 is the volley interval that the next test waits on.
    EXPECT_EQ(PatternArgInt[4], 52);
}

TEST_F(Stage3LastCard, TheHexagonFiresSixParallelShotsAndMovesOnEvery200Frames) {
    Begin(1, 0);
    // Frames are run in order so the centre's movement accumulates as in play; up to 207 only the
    // six corners exist in group 2.
    for (int t = 121; t <= 207; ++t) CallAt(t);
    EXPECT_EQ(Live(1000, 2000).size(), 6u) << "no volley before 208 (the first multiple of 52 from 180)";
    const Bullet& c = Bullets[PatternArgInt[3]];
    CallAt(208);
    std::vector<Bullet*> all = Live(1000, 2000);
    ASSERT_EQ(all.size(), 12u);
    // All six new shots share one velocity, 1.4 along the centre-to-player line, and each starts
    // on its own corner (all[i - 6]). Live's slot order puts the corners first.
    double a = std::atan2(380 - c.Y, 200 - c.X);
    for (int i = 6; i < 12; ++i) {
        const Bullet& b = *all[i];
        EXPECT_EQ(b.Pattern, 63);
        EXPECT_EQ(b.BlendMode, 1);
        EXPECT_EQ(b.BlendParam, 128);
        EXPECT_DOUBLE_EQ(b.Vx, 1.4 * std::cos(a));
        EXPECT_DOUBLE_EQ(b.Vy, 1.4 * std::sin(a));
        EXPECT_DOUBLE_EQ(b.X, all[i - 6]->X);
        EXPECT_DOUBLE_EQ(b.Y, all[i - 6]->Y);
    }
    std::vector<int> targets;
    // IntArg[1] is sampled at frames 400, 600, 800 and 1000. The target index steps by one every
    // 200 frames and goes from 3 back to 0.
    for (int t = 209; t <= 1000; ++t) {
        CallAt(t);
        if (t % 200 == 0) targets.push_back(c.IntArg[1]);
    }
    EXPECT_EQ(targets, (std::vector<int>{2, 3, 0, 1})) << "1 from frame 200";
}

// ---- character 2 ----

TEST_F(Stage3LastCard, ThePulsingEmittersByRank) {
    // Each row describes one emitter: its x, its RealArg[0] and its RealArg[2]. At Rank 3 the
    // centre emitter's twist is negated.
    struct Case {
        int rank;
        std::vector<std::vector<double>> rows;  // x, height, twist
        int burst, pause;
        double speed;
    } cases[] = {
        {0, {{192, 224, 2.7}}, 16, -120, 1.5},
        {1, {{192, 224, 2.7}}, 24, -120, 1.8},
        {2, {{82, 200, 2.7}, {302, 200, 2.7}}, 15, -200, 1.8},
        {3, {{192, 224, -2.7}, {52, 90, 2.7}, {332, 90, 2.7}}, 17, -200, 1.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        SetUp();
        Enemy& boss = Begin(2, c.rank);
        // The boss takes Pose 3 by frame 60, and frame 81 stores the timings and speed in
        // PatternArgInt[3..6] and PatternArgReal[0].
        CallAt(60);
        EXPECT_EQ(boss.Pose, 3);
        CallAt(81);
        EXPECT_EQ(PatternArgInt[3], 40);
        EXPECT_EQ(PatternArgInt[4], 190);
        EXPECT_EQ(PatternArgInt[5], c.burst);
        EXPECT_EQ(PatternArgInt[6], c.pause);
        EXPECT_EQ(PatternArgReal[0], c.speed);
        CallAt(100);
        // By frame 100 there is one emitter per row in group 1, each paired with a live Effect of
        // Type 10.
        std::vector<Bullet*> e = Live(0, 1000);
        ASSERT_EQ(e.size(), c.rows.size());
        int marks = 0;
        for (const Effect& fx : Effects) marks += fx.State != 0 && fx.Type == 10;
        EXPECT_EQ(marks, static_cast<int>(c.rows.size()));
        for (size_t k = 0; k < e.size(); ++k) {
            const Bullet& b = *e[k];
            EXPECT_EQ(b.State, 1) << "not appearing";
            EXPECT_EQ(b.Pattern, 64);
            EXPECT_EQ(b.Green, 255);  // colour A of character 2
            EXPECT_EQ(b.Y, 9000);
            EXPECT_EQ(b.X, c.rows[k][0]);
            EXPECT_EQ(b.RealArg[0], c.rows[k][1]);
            EXPECT_EQ(b.RealArg[2], c.rows[k][2]);
        }
    }
}

}  // namespace
