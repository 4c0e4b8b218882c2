/*
 * Checks the stage 2 boss card pattern 059: a glide and retarget each cycle, a flip of the corner
 * in PatternArgReal[1], volleys of fans from that corner at fixed ages, motes on a StageFrame
 * period and, from Rank 2, a path of ten points chosen at Age 140 and traced by bullets of
 * patterns 046 and 047. StartCard sets the pattern arguments the way the card begins and places
 * the boss in slot 0 at a given Age; tests then step frames and read bullets,
 * PatternArgReal/PatternArgInt and RandomIndex. Calling StartCard again resets the state,
 * including PatternArgInt[0], the path flag.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/effects.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

constexpr double PlayerX = 260;
constexpr double PlayerY = 420;

// The card as the script starts it, with motes out of the way (StageFrame never a multiple
// of the period) unless a test says otherwise.
Enemy& StartCard(int rank, int age = 0) {
    StartAtRank(rank, PlayerX, PlayerY);
    // With StageFrame 1 and a mote period of 1000 in IntArg[1], no mote is laid unless a test
    // changes them.
    StageFrame = 1;
    PatternArgReal[0] = 0;
    // PatternArgReal[1] holds the corner's X; it starts at 384 and the card moves it to 0 at Age
    // 62.
    PatternArgReal[1] = 384;
    PatternArgReal[2] = 1.5;
    PatternArgInt[0] = 0;
    Enemy& e = PlaceEnemy(0, 59, 192, 140, age);
    e.Kind = 13;
    // IntArg[0] is the cycle end: Age 300 at Rank 0, 280 at Rank 1, 250 at Ranks 2 and 3.
    e.IntArg[0] = SelectByRank(300, 280, 250, 250, 0, 0);
    e.IntArg[1] = 1000;
    return e;
}

int CountPattern(int pattern) {
    int n = 0;
    // Each matching slot adds one through the bool.
    for (int s : UsedBulletSlots()) n += Bullets[s].Pattern == pattern;
    return n;
}

}  // namespace

TEST(EnemyPattern059, GlidesAndFlipsToTheLeftCornerAtAge62) {
    Enemy& e = StartCard(0);
    e.RealArg[0] = 0.5;
    e.RealArg[1] = -0.25;
    RunEnemyFrames(62);
    EXPECT_EQ(PatternArgReal[1], 384);
    RunEnemyFrames();  // Age 62
    EXPECT_EQ(PatternArgReal[1], 0);
    int flashes = 0;
    // Any effect with a non-zero State counts, so exactly one was started by the flip.
    for (const Effect& fx : Effects) flashes += fx.State != 0;
    EXPECT_EQ(flashes, 1);
    RunEnemyFrames(7);  // to Age 69
    // The glide runs Ages 0..69, seventy frames: 192 + 70 * 0.5 = 227 and 140 - 70 * 0.25 = 122.5.
    EXPECT_DOUBLE_EQ(e.X, 192 + 70 * 0.5);
    EXPECT_DOUBLE_EQ(e.Y, 140 - 70 * 0.25);
    RunEnemyFrames();  // 70: no more glide
    EXPECT_DOUBLE_EQ(e.X, 227);
    // PatternArgReal[0] grows by 0.051 on each of the 71 frames, Ages 0 through 70.
    EXPECT_NEAR(PatternArgReal[0], 71 * 0.051, 1e-12);
}

TEST(EnemyPattern059, FiresItsCornerVolleysAlongTheAimTakenAtAge100) {
    struct Fan {
        int count;
        double spread, offset;
    };
    struct Volley {
        int age;
        std::vector<Fan> fans;
    } volleys[] = {
        {100, {{1, 0.05, 0}}}, {110, {{2, 0.05, 0}}}, {120, {{2, 0.04, 0}}}, {130, {{1, 0.03, 0}}},
        {140, {{4, 0.04, 0}}}, {150, {{6, 0.045, 0}}}, {160, {{8, 0.05, 0}}},
        {170, {{3, 0.04, 0}, {3, 0.04, -0.18}, {3, 0.04, 0.18}}},
        {180, {{2, 0.03, 0}, {2, 0.03, -0.23}, {2, 0.03, 0.23}}},
        {190, {{1, 0.03, 0}, {1, 0.03, -0.28}, {1, 0.03, 0.28}}},
        {200, {{2, 0.05, 0}}}, {210, {{2, 0.09, 0}}}, {220, {{2, 0.12, 0}}},
    };
    Enemy& e = StartCard(0, 100);
    PatternArgReal[1] = 0;
    // Every fan aims from the corner (0, 448) to where the player stood at Age 100.
    double aim = std::atan2(PlayerY - 448, PlayerX - 0);
    size_t next = 0;
    for (const Volley& v : volleys) {
        SCOPED_TRACE(v.age);
        while (e.Age < v.age) RunEnemyFrames();
        size_t before = UsedBulletSlots().size();
        // Slots already used must equal those matched by earlier volleys, so no bullet appears
        // between volleys.
        EXPECT_EQ(before, next) << "nothing between volleys";
        if (v.age == 130) Player.X = 0;  // the aim stays as taken at Age 100
        RunEnemyFrames();
        std::vector<int> slots = UsedBulletSlots();
        for (const Fan& f : v.fans) {
            // Each fan starts where the last one ended in slot order; the three-fan volleys sit at
            // the aim and 0.18 to 0.28 either side of it, all at speed 1.2.
            next = ExpectFanAt(slots, next,
                               {12, 0, 0, 0, 180, 0, 255, f.count, f.spread, 1.2, aim + f.offset, true, 0, 0, 448});
        }
        EXPECT_EQ(slots.size(), next);
    }
    EXPECT_EQ(RandomIndex, 0) << "Rank 0 chooses no path";
}

TEST(EnemyPattern059, RetargetsToTheOtherHalfAtTheCycleEnd) {
    for (double x : {192.0, 192.5}) {
        Enemy& e = StartCard(0, 300);
        e.X = x;
        RunEnemyFrames();
        EXPECT_EQ(e.Age, 0);
        // A boss at X 192 or less picks a target on the right, 312 minus draw 1 over 60; a boss
        // past 192 picks the left, 72 plus the draw; 192.5 checks the boundary.
        double t = x <= 192 ? 312 - TaggedReal(1, 60) : 72 + TaggedReal(1, 60);
        // Both parts of the velocity cover their gap in 70 frames.
        EXPECT_DOUBLE_EQ(e.RealArg[0], (t - x) / 70);
        EXPECT_DOUBLE_EQ(e.RealArg[1], (140 + TaggedReal(2, 30) - 140) / 70);
    }
}

TEST(EnemyPattern059, LaysTwoMotesWheneverStageFrameIsAMultipleOfItsPeriod) {
    Enemy& e = StartCard(3, 5);
    e.IntArg[1] = 5;
    // StageFrame 10 is a multiple of the period 5.
    StageFrame = 10;
    RunEnemyFrames();
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(RandomIndex, 6) << "three draws a mote";
    // First mote: v, x, direction; second the same with its own ranges.
    int v1 = static_cast<int>(1 / 10000.0 * 61);
    int v2 = 15 + static_cast<int>(4 / 10000.0 * 31);
    const struct {
        int v;
        int xDraw;
        double back, range, vx, vy;
    } motes[] = {{v1, 2, 80, 160, 0.5, 0.14}, {v2, 5, 40, 80, 0.3, 0.1}};
    for (int i = 0; i < 2; ++i) {
        const Bullet& b = Bullets[slots[i]];
        SCOPED_TRACE(i);
        // Motes go to group 2, slots 1000 to 1999.
        EXPECT_TRUE(slots[i] >= 1000 && slots[i] < 2000);
        // Grey darkens 4 a pixel of height: 250 for the first mote and 190 for the second.
        int g = 250 - 4 * motes[i].v;
        EXPECT_EQ(b.Kind, 5);
        EXPECT_EQ(b.Red, g);
        EXPECT_EQ(b.Green, g);
        EXPECT_EQ(b.Blue, g);
        EXPECT_EQ(b.State, 1);
        EXPECT_EQ(b.Pattern, 45);
        EXPECT_DOUBLE_EQ(b.X, 192 - motes[i].back + TaggedReal(motes[i].xDraw, motes[i].range));
        EXPECT_EQ(b.Y, motes[i].v);
        // Draw xDraw + 1 over 359 is taken as degrees and scaled by each mote's own X and Y
        // speeds.
        double d = DegToRad(TaggedReal(motes[i].xDraw + 1, 359));
        EXPECT_DOUBLE_EQ(b.Vx, motes[i].vx * std::cos(d));
        EXPECT_DOUBLE_EQ(b.Vy, motes[i].vy * std::sin(d));
    }
    // A mote that finds no slot takes only its height draw.
    Enemy& f = StartCard(0, 5);
    f.IntArg[1] = 5;
    StageFrame = 10;
    for (int i = 1000; i < 2000; ++i) PlaceBullet(i, 25, 0, 0);
    RunEnemyFrames();
    // Two motes and one draw each: with group 2 full the X and direction draws are skipped.
    EXPECT_EQ(RandomIndex, 2);
    // A period of 0 lays none.
    Enemy& g = StartCard(3, 5);
    g.IntArg[1] = 0;
    StageFrame = 10;
    RunEnemyFrames();
    EXPECT_TRUE(UsedBulletSlots().empty());
}

TEST(EnemyPattern059, FromRank2ChoosesAPathAtAge140AfterItsFan) {
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Enemy& e = StartCard(rank, 140);
        e.X = 100;
        RunEnemyFrames();
        // The four bullets are Age 140's corner fan; Ranks 0 and 1 stop there with no draw.
        EXPECT_EQ(UsedBulletSlots().size(), 4u);
        if (rank < 2) {
            EXPECT_EQ(RandomIndex, 0);
            EXPECT_EQ(PatternArgInt[0], 0);
            continue;
        }
        // Twenty draws: ten for the X of the path points and ten for their Y.
        EXPECT_EQ(RandomIndex, 20);
        EXPECT_EQ(PatternArgInt[0], 1);
        // The first four points spread round the boss's X of 100 with ranges widening by 40; the
        // rest use other bases, each with its own draw.
        const double xs[10] = {
            100 - 20 + TaggedReal(1, 40),    100 - 40 + TaggedReal(2, 80),    100 - 60 + TaggedReal(3, 120),
            100 - 80 + TaggedReal(4, 160),   146 - 100 + TaggedReal(5, 200),  146 - 120 + TaggedReal(6, 240),
            146 - 140 + TaggedReal(7, 280),  92 + TaggedReal(8, 200),         72 + TaggedReal(9, 240),
            52 + TaggedReal(10, 280),
        };
        // Y bases rise by 90 from -60 to 480, then run 300, 390, 480 again, each with draw 11 + k
        // over 40 added.
        const double yBase[10] = {-60, 30, 120, 210, 300, 390, 480, 300, 390, 480};
        for (int k = 0; k < 10; ++k) {
            EXPECT_DOUBLE_EQ(PatternArgReal[10 + k], xs[k]) << k;
            EXPECT_DOUBLE_EQ(PatternArgReal[20 + k], yBase[k] + TaggedReal(11 + k, 40)) << k;
        }
    }
}

TEST(EnemyPattern059, TracesThePathWithMarkersAndSendsRealBulletsAlongItANextCycle) {
    // Bullets of each kind laid over the cycle's ages, by Rank: markers on 046 at 180..209,
    // on 047 at 220..249 (Rank 3); real bullets on 046 at 30..49 and on 047 at 70..89 (Rank 3)
    // once a path was chosen.
    struct Case {
        int rank;
        int markers46, markers47, real46, real47;
    } cases[] = {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {2, 45, 0, 60, 0}, {3, 45, 45, 60, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Enemy& e = StartCard(c.rank, 0);
        // The path flag set before Age 0 makes this cycle send real bullets.
        PatternArgInt[0] = 1;  // a path chosen in an earlier cycle
        RunEnemyFrames(100);
        int real46 = 0, real47 = 0;
        for (int s : UsedBulletSlots()) {
            const Bullet& b = Bullets[s];
            if (b.Pattern != 46 && b.Pattern != 47) continue;
            EXPECT_EQ(b.NoCollision, 0);
            EXPECT_EQ(b.BlendParam, 255);
            EXPECT_LT(s, 1000);
            (b.Pattern == 46 ? real46 : real47) += 1;
        }
        EXPECT_EQ(real46, c.real46);
        EXPECT_EQ(real47, c.real47);
        if (c.rank >= 2) {
            EXPECT_EQ(e.Pose, 3);
        }
        // A fresh card clears the path flag, so Ages 180..249 lay markers only.
        StartCard(c.rank, 180);
        RunEnemyFrames(70);  // 180..249
        int m46 = 0, m47 = 0;
        for (int s : UsedBulletSlots()) {
            const Bullet& b = Bullets[s];
            if (b.Pattern != 46 && b.Pattern != 47) continue;
            EXPECT_EQ(b.NoCollision, 1);
            EXPECT_EQ(b.BlendParam, 128);
            EXPECT_EQ(b.Kind, 0);
            (b.Pattern == 46 ? m46 : m47) += 1;
        }
        EXPECT_EQ(m46, c.markers46);
        EXPECT_EQ(m47, c.markers47);
    }
}

TEST(EnemyPattern059, LaysItsMarkersInTheirGroupsWithTheirOffsets) {
    StartCard(2, 180);
    RunEnemyFrames();
    // Rank 2 lays the three markers of Age 180 with RealArg[0] of 0, 0.333 and 0.666.
    ASSERT_EQ(CountPattern(46), 3);  // beside the corner fans of Age 180
    const double offsets[3] = {0, 0.333, 0.666};
    for (int i = 0; i < 3; ++i) {
        bool found = false;
        for (int s : UsedBulletSlots()) {
            found = found || (Bullets[s].Pattern == 46 && Bullets[s].RealArg[0] == offsets[i]);
        }
        EXPECT_TRUE(found) << i;
    }
    // Real bullets: kinds 2, 2, 2, 1, 1, 1 in group 1.
    Enemy& e = StartCard(3, 30);
    PatternArgInt[0] = 1;
    RunEnemyFrames();
    EXPECT_EQ(e.Pose, 3);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 6u);
    const int kinds[6] = {2, 2, 2, 1, 1, 1};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Bullets[slots[i]].Kind, kinds[i]) << i;
        // Each three bullets of one kind repeat the marker offsets.
        EXPECT_EQ(Bullets[slots[i]].RealArg[0], offsets[i % 3]) << i;
        EXPECT_EQ(Bullets[slots[i]].Red, 255);
        EXPECT_EQ(Bullets[slots[i]].Blue, 200);
    }
}
