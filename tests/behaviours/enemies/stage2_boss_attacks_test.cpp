/*
 * Checks the stage 2 boss attack patterns 051, 052 and 056 to 058 by placing a boss in enemy slot
 * 0, stepping it with RunEnemyFrames and reading the bullet table, the boss's IntArg/RealArg and
 * RandomIndex afterwards. Each test starts from StartAtRank with the player fixed at (260, 420),
 * so aimed angles and halfway targets are fixed numbers. Ages given in comments are the boss's Age
 * on the frame being run, and RandomIndex counts the draws the pattern made, so tests pin both the
 * bullets and how many draws were spent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

constexpr double PlayerX = 260;
constexpr double PlayerY = 420;

void Start(int rank) { StartAtRank(rank, PlayerX, PlayerY); }

// Every boss test places its enemy through this helper, so slot 0 carries Kind 13 and
// BossState.BossSlot names slot 0 before the first frame runs.
Enemy& PlaceBoss(int pattern, double x, double y, int age = 0) {
    Enemy& e = PlaceEnemy(0, pattern, x, y, age);
    e.Kind = 13;
    BossState.BossSlot = 0;
    return e;
}

}  // namespace

// ---- 051 -----------------------------------------------------------------------------------

TEST(EnemyPattern051, LobsAtAge40OfEachPeriodRedAndGreenInTurn) {
    // PatternArgInt[2] is the lob period: with 160 the lobs fall at Ages 40 and 200, both 40 past
    // a multiple of 160, and the retarget at Age 159 falls one frame before the period ends.
    Start(0);
    PatternArgInt[2] = 160;
    Enemy& e = PlaceBoss(51, 192, 140);
    e.RealArg[0] = 192;
    e.IntArg[0] = 0;
    // Ages 0..39 run without a bullet.
    RunEnemyFrames(40);
    EXPECT_TRUE(UsedBulletSlots().empty());
    RunEnemyFrames();  // Age 40
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 1u);
    const Bullet& b = Bullets[slots[0]];
    EXPECT_EQ(b.Kind, 2);
    EXPECT_EQ(b.Red, 0);
    EXPECT_EQ(b.Green, 255);
    EXPECT_EQ(b.BlendMode, 2);
    EXPECT_EQ(b.State, 2) << "appearing";
    EXPECT_EQ(b.Pattern, 37);
    // The lob's first real argument spans the gap from the boss to the player over 80 frames: (260
    // - 192) / 80 = 0.85.
    EXPECT_DOUBLE_EQ(b.RealArg[0], (PlayerX - 192) / 80);
    EXPECT_EQ(b.RealArg[1], -5);
    EXPECT_EQ(b.IntArg[0], 0);
    // IntArg[0] picks the colour of the next lob: 0 made this one green and flips to 1, so the one
    // at Age 200 is red and flips back to 0.
    EXPECT_EQ(e.IntArg[0], 1);
    RunEnemyFrames(119);  // Age 159: a new target halfway to the player
    EXPECT_DOUBLE_EQ(e.RealArg[0], (PlayerX + e.X) / 2);
    RunEnemyFrames(41);  // Age 200: the next lob, red
    slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(Bullets[slots[1]].Red, 255);
    EXPECT_EQ(Bullets[slots[1]].IntArg[0], 1);
    EXPECT_EQ(e.IntArg[0], 0);
}

TEST(EnemyPattern051, EasesAfterItsTargetAndKeepsItsColourWhenNoBulletWasMade) {
    Start(0);
    PatternArgInt[2] = 120;
    // Fills three groups of slots so the lob at Age 40 finds no free slot.
    for (int i = 0; i < BulletGroupSize * 3; ++i) PlaceBullet(i, 25, 0, 0);
    Enemy& e = PlaceBoss(51, 100, 140, 40);
    e.RealArg[0] = 250;
    e.IntArg[0] = 1;
    RunEnemyFrames();
    // The boss eases a fifteenth of the way to RealArg[0] each frame: 100 + (250 - 100) / 15 =
    // 110, with Y left alone.
    EXPECT_DOUBLE_EQ(e.X, 100 + 150.0 / 15);
    EXPECT_EQ(e.Y, 140);
    // With no bullet made, the colour toggle in IntArg[0] stays as it was.
    EXPECT_EQ(e.IntArg[0], 1);
    // A period of 0 neither lobs nor retargets.
    Start(0);
    PatternArgInt[2] = 0;
    Enemy& f = PlaceBoss(51, 100, 140, 40);
    f.RealArg[0] = 100;
    RunEnemyFrames(200);
    EXPECT_TRUE(UsedBulletSlots().empty());
    EXPECT_EQ(f.RealArg[0], 100);
}

// ---- 052 -----------------------------------------------------------------------------------

TEST(EnemyPattern052, LaysItsStreamsByRank) {
    struct Window {
        int first, last, release;
        double right, left;
    };
    struct Case {
        int rank;
        std::vector<Window> windows;
        int divers;
    } cases[] = {
        {0, {{80, 129, 160, Pi, 0}}, 0},
        {1, {{40, 79, 110, Pi - 0.3, 0.3}, {80, 129, 160, Pi + 0.23, -0.23}}, 0},
        {2, {{40, 74, 105, Pi - 0.6, 0.6}, {70, 104, 135, Pi - 0.1, -0.1}, {100, 134, 165, Pi + 0.4, -0.4}}, 1},
        {3, {{40, 134, 165, Pi, 0}}, 8},
    };
    for (const Case& c : cases) {
        for (int side : {1, -1}) {
            SCOPED_TRACE(testing::Message() << "Rank " << c.rank << " side " << side);
            Start(c.rank);
            double x = side == 1 ? 312 : 72;
            Enemy& e = PlaceBoss(52, x, 120, 40);
            e.IntArg[0] = side;
            e.IntArg[1] = 210;
            int streams = 0;
            // One stream bullet a frame across each window, so Rank 0 expects 129 - 80 + 1 = 50.
            for (const Window& w : c.windows) streams += w.last - w.first + 1;
            RunEnemyFrames(95);  // Ages 40..134
            std::vector<int> slots = UsedBulletSlots();
            int divers = 0, stream = 0;
            for (int s : slots) {
                const Bullet& b = Bullets[s];
                if (b.Pattern == 41) {
                    ++divers;
                    continue;
                }
                ASSERT_EQ(b.Pattern, 40);
                ++stream;
                EXPECT_EQ(b.Kind, 1);
                EXPECT_EQ(b.Red, 200);
                EXPECT_EQ(b.Green, 100);
                EXPECT_EQ(b.State, 1) << "live at once";
                if (c.rank == 3) {
                    EXPECT_LT(s, 1000) << "group 1";
                }
            }
            EXPECT_EQ(divers, c.divers);
            EXPECT_EQ(stream, streams);
            // Streams and divers are laid without any random draw.
            EXPECT_EQ(RandomIndex, 0);
            // The first stream bullet of each window: its heading, its circle and its release.
            for (const Window& w : c.windows) {
                double h = side == 1 ? w.right : w.left;
                bool found = false;
                for (int s : slots) {
                    const Bullet& b = Bullets[s];
                    // A stream bullet's IntArg[0] counts the frames from its laying to the
                    // release, so the first of a window holds release - first (80 for Rank 0); the
                    // heading check tells windows with equal counts apart.
                    if (b.Pattern != 40 || b.IntArg[0] != w.release - w.first) continue;
                    if (std::fabs(b.RealArg[4] - (h + Pi)) > 1e-12) continue;
                    found = true;
                    EXPECT_DOUBLE_EQ(b.RealArg[0], 12 * std::cos(h));
                    EXPECT_DOUBLE_EQ(b.RealArg[1], 12 * std::sin(h));
                    // The circle point lies 184 pixels along the heading, so at Rank 0 on the
                    // right it is 312 + 184 * cos(Pi) = 128.
                    EXPECT_DOUBLE_EQ(b.RealArg[2], x + 184 * std::cos(h));
                    EXPECT_DOUBLE_EQ(b.RealArg[3], 120 + 184 * std::sin(h));
                }
                EXPECT_TRUE(found) << w.first;
            }
        }
    }
}

TEST(EnemyPattern052, Rank3LaysARingOfDiversAcrossTheFieldThatLeaveFiveFramesApart) {
    for (int side : {1, -1}) {
        Start(3);
        Enemy& e = PlaceBoss(52, side == 1 ? 312 : 72, 120, 40);
        e.IntArg[0] = side;
        e.IntArg[1] = 210;
        // Ages 40..47 are enough to lay all eight divers.
        RunEnemyFrames(8);
        std::vector<Bullet> divers;
        for (int s : UsedBulletSlots())
            if (Bullets[s].Pattern == 41) divers.push_back(Bullets[s]);
        ASSERT_EQ(divers.size(), 8u);
        // The ring's centre is 184 pixels in from the boss, the same point the Rank 0 stream
        // circle gives on each side.
        double cx = side == 1 ? 312 - 184 : 72 + 184;
        for (int i = 0; i < 8; ++i) {
            // Divers sit every quarter turn around the centre at radius 32; on the left side the
            // ring starts half a turn round.
            double phi = i * Pi / 4 + (side == 1 ? 0 : Pi);
            EXPECT_DOUBLE_EQ(divers[i].X, cx + 32 * std::cos(phi)) << i;
            EXPECT_DOUBLE_EQ(divers[i].Y, 120 + 32 * std::sin(phi)) << i;
            // Diver 0 ends with Age -62 and diver 7 with -90, so their counters stand 4 apart.
            EXPECT_EQ(divers[i].Age, 4 * (7 - i) - 90) << i;
            EXPECT_EQ(divers[i].Kind, 2);
            EXPECT_EQ(divers[i].Red, 255);
            EXPECT_EQ(divers[i].State, 2);
            EXPECT_DOUBLE_EQ(divers[i].RealArg[0], 7.3);
            EXPECT_DOUBLE_EQ(divers[i].RealArg[1], 0.93);
            EXPECT_DOUBLE_EQ(divers[i].RealArg[2], 2.0);
        }
    }
    // Rank 2: one, 45 pixels toward the field from the boss, waiting 110 frames.
    Start(2);
    Enemy& e = PlaceBoss(52, 72, 120, 40);
    e.IntArg[0] = -1;
    e.IntArg[1] = 210;
    RunEnemyFrames();
    for (int s : UsedBulletSlots()) {
        if (Bullets[s].Pattern != 41) continue;
        // From the boss at 72 the Rank 2 diver sits at 72 - 45 = 27.
        EXPECT_DOUBLE_EQ(Bullets[s].X, 27);
        EXPECT_EQ(Bullets[s].Age, -110);
    }
}

TEST(EnemyPattern052, GlidesToItsSideAndCrossesOverAtTheCycleEnd) {
    Start(0);
    Enemy& e = PlaceBoss(52, 192, 120);
    e.IntArg[0] = 1;
    e.IntArg[1] = 230;
    e.RealArg[0] = 312;
    RunEnemyFrames();
    // RealArg[0] is the side's X target and the boss closes a twelfth of the gap each frame: 192 +
    // 120 / 12 = 202.
    EXPECT_DOUBLE_EQ(e.X, 192 + 120.0 / 12);
    // Age equal to IntArg[1] is the cycle end: the side flips and the target becomes the other
    // side's X.
    e.Age = 230;
    RunEnemyFrames();
    EXPECT_EQ(e.IntArg[0], -1);
    EXPECT_EQ(e.RealArg[0], 72);
    EXPECT_EQ(e.Age, 0) << "stored -1, counted up by the runner";
}

// ---- 056, 057, 058 --------------------------------------------------------------------------

TEST(BossGlide, CarriesTheBossForItsFirst40FramesAndRetargetsWithTwoDraws) {
    struct Case {
        int pattern;
        int cycleEnd;  // the Age of the retarget
    } cases[] = {{56, 200}, {57, 201}, {58, 220}};
    // The three glide patterns share the motion: velocity RealArg[0], RealArg[1] for Ages 0..39,
    // then a new velocity at the cycle end in IntArg[0].
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        Start(0);
        StageFrame = 7;  // not a multiple of 30: 057 places no emitter
        Enemy& e = PlaceBoss(c.pattern, 192, 100);
        e.IntArg[0] = c.cycleEnd;
        e.RealArg[0] = 1;
        e.RealArg[1] = -0.5;
        RunEnemyFrames(40);
        // Forty frames of (1, -0.5) take the boss from (192, 100) to (232, 80).
        EXPECT_DOUBLE_EQ(e.X, 232);
        EXPECT_DOUBLE_EQ(e.Y, 80);
        e.Age = c.cycleEnd;
        int before = RandomIndex;
        RunEnemyFrames();
        EXPECT_EQ(e.Age, 0);
        EXPECT_EQ(RandomIndex, before + 2);
        // The new velocity covers the gap to a random point over 40 frames; X is built from draw
        // before + 1 over a range of 120 from 132, Y from draw before + 2 over 40 from 70.
        EXPECT_DOUBLE_EQ(e.RealArg[0], (132 + TaggedReal(before + 1, 120) - 232) / 40);
        EXPECT_DOUBLE_EQ(e.RealArg[1], (70 + TaggedReal(before + 2, 40) - 80) / 40);
    }
}

TEST(EnemyPattern056, SendsFourEmittersInACrossTheFirstAtThePlayer) {
    Start(2);
    Enemy& e = PlaceBoss(56, 150, 100);
    e.IntArg[0] = 200;
    e.RealArg[2] = 0.018;
    // Pose stays 0 through Age 26 and changes to 3 on Age 27.
    RunEnemyFrames(26);
    EXPECT_EQ(e.Pose, 0);
    RunEnemyFrames();
    EXPECT_EQ(e.Pose, 3);
    RunEnemyFrames(30);  // Ages 27..56
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 4u);
    // The first emitter heads at the player from the boss; each later one is turned a further
    // quarter turn.
    double a = std::atan2(PlayerY - 100, PlayerX - 150);
    for (int i = 0; i < 4; ++i) {
        const Bullet& b = Bullets[slots[i]];
        SCOPED_TRACE(i);
        // Emitters go to group 1, slots below 1000.
        EXPECT_LT(slots[i], 1000);
        EXPECT_EQ(b.Kind, 2);
        EXPECT_EQ(b.Red, 64);
        EXPECT_EQ(b.BlendMode, 2);
        EXPECT_EQ(b.State, 2);
        EXPECT_EQ(b.Pattern, 42);
        EXPECT_EQ(b.CancelProof, 1);
        EXPECT_EQ(b.X, 150);
        EXPECT_DOUBLE_EQ(b.Vx, 2.5 * std::cos(a));
        EXPECT_DOUBLE_EQ(b.Vy, 2.5 * std::sin(a));
        EXPECT_EQ(b.RealArg[0], 0);
        // The emitter carries the boss's RealArg[2] in its RealArg[1].
        EXPECT_EQ(b.RealArg[1], 0.018);
        EXPECT_DOUBLE_EQ(b.RealArg[2], a);
        a += HalfPi;
    }
    EXPECT_EQ(RandomIndex, 0);
}

TEST(EnemyPattern057, PlacesEmittersFromTheRightAtMultiplesOf60AndFromTheLeft30Later) {
    // StageFrame 60 places an emitter at X 400, StageFrame 90 one at X -16.
    for (int frame : {60, 90}) {
        Start(1);
        StageFrame = frame;
        Enemy& e = PlaceBoss(57, 192, 90, 100);
        e.IntArg[0] = 170;
        e.RealArg[2] = 0.009;
        RunEnemyFrames();
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), 1u);
        const Bullet& b = Bullets[slots[0]];
        double a = frame == 60 ? 2.7415926535898003 + TaggedReal(1, 800) * 0.001 : 0.4 - TaggedReal(1, 800) * 0.001;
        EXPECT_EQ(b.Pattern, 43);
        EXPECT_EQ(b.X, frame == 60 ? 400 : -16);
        // Draw 1 over 800 turns the heading by up to 0.8 in steps of 0.001 and draw 2 over 40 sets
        // Y below 130, hence the two draws.
        EXPECT_DOUBLE_EQ(b.Y, 130 + TaggedReal(2, 40));
        EXPECT_DOUBLE_EQ(b.Vx, 2.5 * std::cos(a));
        EXPECT_DOUBLE_EQ(b.Vy, 2.5 * std::sin(a));
        EXPECT_DOUBLE_EQ(b.RealArg[2], a);
        EXPECT_EQ(b.RealArg[1], 0.009);
        EXPECT_EQ(b.CancelProof, 1);
        EXPECT_EQ(RandomIndex, 2);
    }
}

TEST(EnemyPattern057, AnEmitterFrameSwallowsTheCycleEndAndTheGlideStopsForGood) {
    Start(0);
    StageFrame = 120;
    // StageFrame 120 is a multiple of 30 and Age 200 equals the cycle end, so both fall on the
    // same frame.
    Enemy& e = PlaceBoss(57, 192, 90, 200);
    e.IntArg[0] = 200;
    e.RealArg[0] = 1;
    RunEnemyFrames();
    EXPECT_EQ(e.Age, 201) << "no retarget";
    EXPECT_EQ(RandomIndex, 2) << "only the emitter's draws";
    StageFrame = 121;
    // Because the retarget never happened the Age never returned below 40, so the glide velocity
    // in RealArg[0] no longer moves the boss.
    RunEnemyFrames(50);
    EXPECT_EQ(e.X, 192) << "past Age 39 for the rest of the phase";
    // A full group: no draws, and the retarget is still skipped.
    Start(0);
    StageFrame = 30;
    // All 1000 slots of group 1 are taken, so no emitter finds room.
    for (int i = 0; i < 1000; ++i) PlaceBullet(i, 25, 0, 0);
    Enemy& f = PlaceBoss(57, 192, 90, 200);
    f.IntArg[0] = 200;
    RunEnemyFrames();
    EXPECT_EQ(RandomIndex, 0);
    EXPECT_EQ(f.Age, 201);
}

TEST(EnemyPattern058, LaysARowOfFallingEmittersAcrossTheTopAtAge40) {
    // Rank sets n, and the row has n + 1 emitters.
    const int ns[4] = {3, 4, 6, 7};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        Enemy& e = PlaceBoss(58, 192, 122, 10);
        // The first frame at Age 10 only changes the pose.
        RunEnemyFrames();
        EXPECT_EQ(e.Pose, 3);
        e.Age = 40;
        RunEnemyFrames();
        std::vector<int> slots = UsedBulletSlots();
        int n = ns[rank];
        ASSERT_EQ(slots.size(), static_cast<size_t>(n + 1));
        EXPECT_EQ(RandomIndex, 1);
        // The row starts at a random X from draw 1 over 32 and steps 352 / n, so Rank 0 spaces its
        // four emitters about 117.3 apart.
        double x = TaggedReal(1, 32);
        for (int i = 0; i <= n; ++i) {
            const Bullet& b = Bullets[slots[i]];
            EXPECT_EQ(b.Pattern, 44);
            EXPECT_DOUBLE_EQ(b.X, x);
            EXPECT_EQ(b.Y, -10);
            EXPECT_EQ(b.Vy, 0);
            // An emitter's RealArg[0] grows by 0.0008 for each pixel from X 192.
            EXPECT_DOUBLE_EQ(b.RealArg[0], 0.06 + 0.0008 * std::fabs(192 - x));
            EXPECT_EQ(b.CancelProof, 1);
            x += 352.0 / n;
        }
    }
}

TEST(EnemyPattern058, AFullGroupLosesTheRestOfTheRow) {
    Start(3);
    // Rank 3 lays eight emitters; only slots 3 and 4 are free, so the first two take them in order
    // and the other six are dropped.
    for (int i = 0; i < 1000; ++i) PlaceBullet(i, 25, 0, 0);
    Bullets[3].State = 0;  // room for one emitter: the first
    Bullets[4].State = 0;
    PlaceBoss(58, 192, 122, 40);
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(Bullets[3].X, TaggedReal(1, 32));
    EXPECT_DOUBLE_EQ(Bullets[4].X, TaggedReal(1, 32) + 352.0 / 7);
}
