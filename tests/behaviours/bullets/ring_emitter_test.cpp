/*
 * Drives the pattern-219 orb through its phases, held in IntArg[0], and checks what each phase
 * spawns: white pattern-220 rings and pattern-221 streams, black pattern-222 children closing in
 * on a circle about the orb, and type-10 effects. Each test places the orb with a chosen phase,
 * Age and StageFrame and runs one or more bullet frames. It then finds children by scanning the
 * pool and compares them with expected angle, radius and speed tables, counting random draws
 * through RandomIndex. A phase change is checked as a new IntArg[0] together with a reset Age.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/effects.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "platform/kit.h"
#include "presentation/background.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

// Slot for the orb; Children skips it so only spawned bullets are counted.
constexpr int OrbSlot = 2999;
// Orb centre; every child position below is checked as a point on a circle about it.
constexpr double OrbX = 192, OrbY = 140;

// Resets the world at rank 5, sets the StageFrame that the phase-change tests compare against, and
// puts a white kind-18 pattern-219 bullet in the orb slot. Phase 0's rings and turns are measured
// from the base angle 0.25 in RealArg[0].
Bullet& PlaceOrb(int phase, int age, int stageFrame) {
    StartAtRank(5, 192, 400);
    StageFrame = stageFrame;
    Bullet& orb = PlaceBullet(OrbSlot, 219, OrbX, OrbY);
    orb.Kind = 18;
    orb.Red = orb.Green = orb.Blue = 255;
    orb.IntArg[0] = phase;
    orb.Age = age;
    orb.RealArg[0] = 0.25;
    return orb;
}

// Collects live bullets of one pattern in slot order, leaving out the orb; the tests read the
// result in creation order, so made[i] is the i-th child around its ring.
std::vector<const Bullet*> Children(int pattern) {
    std::vector<const Bullet*> found;
    for (int i = 0; i < BulletPoolSize; ++i) {
        if (i != OrbSlot && Bullets[i].State != 0 && Bullets[i].Pattern == pattern) found.push_back(&Bullets[i]);
    }
    return found;
}

// Counts active effects of one type; each comparison adds 1 or 0.
int LiveEffects(int type) {
    int n = 0;
    for (const Effect& e : Effects) n += e.State != 0 && e.Type == type;
    return n;
}

// Packs a colour the way Effect::Value holds it, so whole values can be compared.
int Colour(int r, int g, int b) { return static_cast<int>(ColorFromRgb(r, g, b)); }

// Style shared by the pattern-220 and pattern-221 children: kind 0, grey 240, blend mode 0.
void ExpectWhite(const Bullet& c) {
    EXPECT_EQ(c.Kind, 0);
    EXPECT_EQ(c.Red, 240);
    EXPECT_EQ(c.Green, 240);
    EXPECT_EQ(c.Blue, 240);
    EXPECT_EQ(c.BlendMode, 0);
    EXPECT_EQ(c.State, 1) << "no appear animation";
}

// A closing black child: on angle a at radius r about the orb, turning and closing.
void ExpectClosing(const Bullet& c, double a, double r, double turn, double close) {
    EXPECT_EQ(c.Kind, 34);
    EXPECT_EQ(c.Red + c.Green + c.Blue, 0);
    EXPECT_EQ(c.State, 1);
    EXPECT_EQ(c.IntArg[9], 0);
    // RealArg[0..5] hold centre, angle, radius, turn and closing rate, and the position is checked
    // against the polar point of those stored values.
    EXPECT_EQ(c.RealArg[0], OrbX);
    EXPECT_EQ(c.RealArg[1], OrbY);
    EXPECT_NEAR(c.RealArg[2], a, 1e-12);
    EXPECT_EQ(c.RealArg[3], r);
    EXPECT_DOUBLE_EQ(c.RealArg[4], turn);
    EXPECT_EQ(c.RealArg[5], close);
    EXPECT_NEAR(c.X, OrbX + r * std::cos(a), 1e-9);
    EXPECT_NEAR(c.Y, OrbY + r * std::sin(a), 1e-9);
}

}  // namespace

// ---- phase 0 ----

TEST(BulletPattern219, Phase0SpiralsSixteenWhiteBulletsOutFromAShrinkingRadius) {
    // Rings come on Ages 0 to 19 of each 40-frame cycle at radius 40 - 1.3 x (Age % 40). Age 18
    // gives 40 - 23.4, and Age 45 gives 45 % 40 = 5, so 33.5; Ages 20 and 39 make none.
    struct Case {
        int age;
        int made;
        double radius;
    } cases[] = {{0, 16, 40}, {5, 16, 40 - 6.5}, {18, 16, 40 - 23.4}, {20, 0, 0}, {39, 0, 0}, {45, 16, 33.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        PlaceOrb(0, c.age, 100);
        RunBulletFrames();
        std::vector<const Bullet*> made = Children(220);
        ASSERT_EQ(made.size(), static_cast<size_t>(c.made));
        for (int i = 0; i < c.made; ++i) {
            const Bullet& b = *made[i];
            // Child i sits on the base angle plus i sixteenths of a turn and moves outward along
            // it at 3.4.
            double a = 0.25 + i * (Pi / 8);
            ExpectWhite(b);
            EXPECT_NEAR(b.X, OrbX + std::cos(a) * c.radius, 1e-9);
            EXPECT_NEAR(b.Y, OrbY + std::sin(a) * c.radius, 1e-9);
            EXPECT_NEAR(b.Vx, std::cos(a) * 3.4, 1e-12);
            EXPECT_NEAR(b.Vy, std::sin(a) * 3.4, 1e-12);
            EXPECT_EQ(b.Speed, 1);
        }
        // Rings take no random draws.
        EXPECT_EQ(RandomIndex, 0);
    }
}

TEST(BulletPattern219, Phase0TurnsItsBaseAngleAtTheEndOfEachBurstAndMovesOnFromFrame800) {
    // Each case fills table entries 1 to 3 and gives the turn and draw count expected at the
    // burst's last ring: one draw turning by 0.157..., or three turning by plus or minus 0.079.
    struct Case {
        int first, second, third;  // the table's entries for the draws
        double turn;
        int draws;
        int stageFrame;
    } cases[] = {
        {9000, 0, 0, 0.15707963267949002, 1, 799},
        {0, 9000, 5000, 0.5 * 158 * 0.001, 3, 799},
        {0, 0, 5000, -0.5 * 158 * 0.001, 3, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        Bullet& orb = PlaceOrb(0, 59, c.stageFrame);  // 59 % 40 == 19
        RandomTable[1] = c.first;
        RandomTable[2] = c.second;
        RandomTable[3] = c.third;
        RunBulletFrames();
        EXPECT_EQ(Children(220).size(), 16u) << "the burst's last ring first";
        // The base angle carries the turn into the next burst.
        EXPECT_NEAR(orb.RealArg[0], 0.25 + c.turn, 1e-12);
        EXPECT_EQ(RandomIndex, c.draws);
        // At StageFrame 800 the orb switches to phase 1 and Age becomes -39 instead of advancing
        // to 60.
        bool next = c.stageFrame >= 800;
        EXPECT_EQ(orb.IntArg[0], next ? 1 : 0);
        EXPECT_EQ(orb.Age, next ? -39 : 60);
    }
}

// ---- phase 1 ----

TEST(BulletPattern219, Phase1SendsASlowRingOfFourteenEvery34Frames) {
    Bullet& orb = PlaceOrb(1, 34, 900);
    RunBulletFrames();
    std::vector<const Bullet*> ring = Children(220);
    ASSERT_EQ(ring.size(), 14u);
    double a0 = TaggedReal(1, 6283) * 0.001;
    for (int i = 0; i < 14; ++i) {
        // Fourteen children are spaced 2π/14 apart at radius 24 and move out at 0.8; the start
        // angle comes from the ring's single draw.
        double a = a0 + i * 0.4487989505128286;
        ExpectWhite(*ring[i]);
        EXPECT_NEAR(ring[i]->X, OrbX + std::cos(a) * 24, 1e-9);
        EXPECT_NEAR(ring[i]->Vy, std::sin(a) * 0.8, 1e-12);
    }
    EXPECT_TRUE(Children(221).empty()) << "no streams before Age 120";
    // Age 35 is not a multiple of 34, so there is no ring and no draw: the count stays 14 and
    // RandomIndex stays 1.
    orb.Age = 35;
    RunBulletFrames();
    EXPECT_EQ(Children(220).size(), 14u);
    EXPECT_EQ(RandomIndex, 1);
}

TEST(BulletPattern219, Phase1StreamsOneBulletAFrameInFourBandsReAimingAt0_30_60And90) {
    // The comments' m equals (Age - 120) mod 120, so Age 165 gives 45. At m = 0, 30, 60 and 90 the
    // orb re-aims with two draws, about base 0, -0.2, π or π + 0.2 with the listed sign. Otherwise
    // RealArg[0] and RealArg[1] keep the values set below.
    struct Case {
        int age;  // none a multiple of 34
        bool made, reaims;
        double base, sign;
        int turn;
        double rate;
    } cases[] = {
        {120, true, true, 0, 1, 1, 19 * 0.0017 + 0.05},
        {145, true, false, 0, 0, 1, (49 - 25) * 0.0017 + 0.05},   // still the angle of m = 0
        {150, true, true, -0.2, -1, 1, (49 - 30) * 0.0017 + 0.05},
        {165, false, false, 0, 0, 0, 0},                          // m = 45
        {180, true, true, Pi, -1, -1, (79 - 60) * 0.0017 + 0.05},
        {210, true, true, Pi + 0.2, 1, -1, (109 - 90) * 0.0017 + 0.05},
        {225, false, false, 0, 0, 0, 0},                          // m = 105
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        Bullet& orb = PlaceOrb(1, c.age, 900);
        // These values survive frames that do not re-aim, so a stale angle reads as 0.7 and a
        // stale turn as 0.0004.
        orb.RealArg[0] = 0.7;
        orb.RealArg[1] = 0.0004;
        RunBulletFrames();
        std::vector<const Bullet*> made = Children(221);
        ASSERT_EQ(made.size(), c.made ? 1u : 0u);
        double angle = c.reaims ? c.base + c.sign * TaggedReal(1, 100) * 0.001 : 0.7;
        double turn = c.reaims ? TaggedReal(2, 100) * 0.00001 : 0.0004;
        EXPECT_NEAR(orb.RealArg[0], angle, 1e-12);
        EXPECT_NEAR(orb.RealArg[1], turn, 1e-15);
        EXPECT_EQ(RandomIndex, c.reaims ? 2 : 0);
        if (!c.made) continue;
        const Bullet& s = *made[0];
        ExpectWhite(s);
        // The stream child copies the orb's angle and turn and starts 40 out along that angle,
        // with IntArg[0] = +1 for the first two bands and -1 for the last two.
        EXPECT_NEAR(s.RealArg[0], angle, 1e-12);
        EXPECT_NEAR(s.RealArg[1], turn, 1e-15);
        // The rate falls 0.0017 for each later frame of m within a band, down toward 0.05. For
        // example, Age 150 (m = 30) gives (49 - 30) x 0.0017 + 0.05.
        EXPECT_NEAR(s.RealArg[2], c.rate, 1e-12);
        EXPECT_EQ(s.IntArg[0], c.turn);
        EXPECT_NEAR(s.X, OrbX + std::cos(angle) * 40, 1e-9);
        EXPECT_NEAR(s.Y, OrbY + std::sin(angle) * 40, 1e-9);
        EXPECT_EQ(s.Speed, 1.4);
    }
}

TEST(BulletPattern219, Phase1EndsAfterTheLastBandOfACycleFromAge1100) {
    Bullet& orb = PlaceOrb(1, 1059, 900);  // m = 99 below 1100: goes on
    RunBulletFrames();
    EXPECT_EQ(orb.IntArg[0], 1);
    orb.Age = 1179;  // m = 99, 1179 % 34 = 23
    RunBulletFrames();
    EXPECT_EQ(Children(221).size(), 2u) << "the band's child first";
    // Age 1179 is at m = 99 and past 1100, so after streaming the orb moves to phase 2 with Age 0.
    EXPECT_EQ(orb.IntArg[0], 2);
    EXPECT_EQ(orb.Age, 0);
}

// ---- phase 2 ----

TEST(BulletPattern219, Phase2DarkensTheOrbAndTintsTheBackgroundOver128Calls) {
    Bullet& orb = PlaceOrb(2, 0, 2000);
    for (int c = 0; c < 3; ++c) ExtraBackgroundTint[c] = 0.5;
    // Ages 0 to 59 idle: the orb colour and the background tint are untouched.
    RunBulletFrames(60);
    EXPECT_EQ(orb.Red, 255);
    EXPECT_EQ(ExtraBackgroundTint[0], 0.5);
    RunBulletFrames();  // Age 60
    // At Age 60 the first type-10 effect shows white; Effects are read by index in the order they
    // were made.
    EXPECT_EQ(LiveEffects(10), 1);
    EXPECT_EQ(Effects[0].Value, Colour(255, 255, 255));
    EXPECT_EQ(orb.Red, 255);
    EXPECT_EQ(orb.Blue, 255);
    RunBulletFrames(43);  // Age 103: grey
    EXPECT_EQ(Effects[1].Value, Colour(127, 127, 127));
    RunBulletFrames(44);  // Age 147: black at the orb and along the bottom
    // Black marks at the orb and at x = 30, 354 and 192 on y = 428, in that order, after the two
    // earlier effects.
    const double marks[4][2] = {{OrbX, OrbY}, {30, 428}, {354, 428}, {192, 428}};
    for (int k = 0; k < 4; ++k) {
        const Effect& e = Effects[2 + k];
        EXPECT_EQ(e.Type, 10);
        EXPECT_EQ(e.Value, Colour(0, 0, 0));
        EXPECT_EQ(e.X, marks[k][0]);
        EXPECT_EQ(e.Y, marks[k][1]);
    }
    RunBulletFrames(39);  // Age 186
    // Ages 60 to 187 are the 128 calls; at Age 186 the colour has not yet reached zero.
    EXPECT_EQ(orb.Green, 3);
    RunBulletFrames();  // Age 187: the last step
    EXPECT_EQ(orb.Red + orb.Green + orb.Blue, 0);
    EXPECT_EQ(orb.IntArg[0], 3);
    EXPECT_EQ(orb.Age, 0);
    // Each of the 128 calls adds a fixed step per channel, with red's step three times that of
    // green and blue, on top of the 0.5 set at the start.
    EXPECT_NEAR(ExtraBackgroundTint[0], 0.5 + 128 * 0.0011811023622047244, 1e-12);
    EXPECT_NEAR(ExtraBackgroundTint[1], 0.5 + 128 * 0.00039370078740157496, 1e-12);
    EXPECT_NEAR(ExtraBackgroundTint[2], 0.5 + 128 * 0.00039370078740157496, 1e-12);
    EXPECT_EQ(RandomIndex, 0);
    // Phase 2 spawns no bullets.
    EXPECT_TRUE(Children(220).empty() && Children(222).empty());
}

// ---- phases 3 to 6 ----

TEST(BulletPattern219, Phase3ClosesFourteenSpokesOfEightEvery80FramesUntilFrame2800) {
    // Volleys fire on Age multiples of 80 (0, 80 and 160, but not 40). A volley fired at
    // StageFrame 2800 or later also moves the orb to phase 4.
    struct Case {
        int age, stageFrame;
        bool fires, next;
    } cases[] = {{0, 1000, true, false}, {40, 1000, false, false}, {160, 2799, true, false}, {80, 2800, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        Bullet& orb = PlaceOrb(3, c.age, c.stageFrame);
        RunBulletFrames();
        std::vector<const Bullet*> made = Children(222);
        ASSERT_EQ(made.size(), c.fires ? 112u : 0u);
        double a0 = TaggedReal(1, 6283) * 0.001;
        for (size_t k = 0; k < made.size(); ++k) {
            // Child k is spoke k / 8 on ring k % 8: k = 19 is spoke 2 at radius 400 + 14 x 3 =
            // 442.
            int i = static_cast<int>(k) / 8, j = static_cast<int>(k) % 8;
            ExpectClosing(*made[k], a0 + i * (TwoPi / 14), 400 + 14 * j, 0, 3.2);
        }
        EXPECT_EQ(orb.IntArg[0], c.next ? 4 : 3);
        if (c.next) {
            EXPECT_EQ(orb.Age, -79);
            EXPECT_EQ(orb.IntArg[1], -1) << "2 x RandInt(1) - 1 of the second draw";
        }
        // One draw per volley, two on a volley that switches, and none between volleys.
        EXPECT_EQ(RandomIndex, c.fires ? (c.next ? 2 : 1) : 0);
    }
}

TEST(BulletPattern219, Phase4ClosesFiveTurningFansOfElevenEvery112FramesFlippingTheTurn) {
    // Volleys fire on Age multiples of 112. IntArg[1] = 1 gives each fan a turn of +0.014 and
    // flips to -1 after firing.
    struct Case {
        int age, stageFrame;
        bool fires, next;
    } cases[] = {{0, 3000, true, false}, {56, 3000, false, false}, {224, 3800, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        Bullet& orb = PlaceOrb(4, c.age, c.stageFrame);
        orb.IntArg[1] = 1;
        RunBulletFrames();
        std::vector<const Bullet*> made = Children(222);
        ASSERT_EQ(made.size(), c.fires ? 55u : 0u);
        double a0 = TaggedReal(1, 6283) * 0.001;
        for (size_t k = 0; k < made.size(); ++k) {
            // Fan i starts 2π/5 further round and its eleven children are 0.07 apart: k = 13 is
            // fan 1, child 2, at a0 + 1.2566 + 0.14.
            int i = static_cast<int>(k) / 11, j = static_cast<int>(k) % 11;
            ExpectClosing(*made[k], a0 + i * 1.2566370614359201 + 0.07 * j, 400, 0.014, 0.88);
        }
        if (!c.fires) {
            EXPECT_EQ(orb.IntArg[1], 1);
        } else if (!c.next) {
            EXPECT_EQ(orb.IntArg[1], -1);
        } else {
            // The switch to phase 5 leaves Age at -119 and uses two draws in all.
            EXPECT_EQ(orb.IntArg[0], 5);
            EXPECT_EQ(orb.Age, -119);
            EXPECT_EQ(orb.IntArg[1], -1) << "drawn anew";
            EXPECT_EQ(RandomIndex, 2);
        }
    }
}

TEST(BulletPattern219, Phase5ClosesSpokesEvery140AndTurningFansAt40Of112) {
    // Spoke volleys come on Age multiples of 140 (0 and 280) and give 11 spokes of 10. Fan volleys
    // come at Age 40 of each 112 (40 and 152) and give 5 fans of 11, turning -0.014 from IntArg[1]
    // = -1, which then flips to 1.
    struct Case {
        int age, stageFrame;
        int spokes, fans;
        bool next;
    } cases[] = {{0, 4000, 110, 0, false}, {40, 4000, 0, 55, false}, {280, 4000, 110, 0, false},
                 {152, 4800, 0, 55, true}, {60, 4800, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        Bullet& orb = PlaceOrb(5, c.age, c.stageFrame);
        orb.IntArg[1] = -1;
        RunBulletFrames();
        std::vector<const Bullet*> made = Children(222);
        ASSERT_EQ(made.size(), static_cast<size_t>(c.spokes + c.fans));
        double a0 = TaggedReal(1, 6283) * 0.001;
        for (int k = 0; k < c.spokes; ++k) {
            // Spokes are 2π/11 apart, and child k sits on ring k % 10 at radius 400 + 14 x (k %
            // 10).
            ExpectClosing(*made[k], a0 + (k / 10) * 0.5711986642890546, 400 + 14 * (k % 10), 0, 1.85);
        }
        for (int k = 0; k < c.fans; ++k) {
            ExpectClosing(*made[k], a0 + (k / 11) * 1.2566370614359201 + 0.07 * (k % 11), 400, -0.014, 0.88);
        }
        EXPECT_EQ(orb.IntArg[1], c.fans > 0 ? 1 : -1);
        EXPECT_EQ(orb.IntArg[0], c.next ? 6 : 5);
        // At StageFrame 4800 the fan volley at Age 152 switches to phase 6 with Age -169, while
        // Age 60 fires nothing and stays in phase 5.
        if (c.next) { EXPECT_EQ(orb.Age, -169); }
        EXPECT_EQ(RandomIndex, c.spokes + c.fans > 0 ? 1 : 0);
    }
}

TEST(BulletPattern219, Phase6MarksTheBottomThenClosesASteadyRingOf36Every8Frames) {
    // With a negative Age, phase 6 makes four type-10 marks and no ring.
    Bullet& orb = PlaceOrb(6, -50, 5000);
    RunBulletFrames();
    EXPECT_EQ(LiveEffects(10), 4);
    EXPECT_TRUE(Children(222).empty());
    orb.Age = 0;
    RunBulletFrames();
    std::vector<const Bullet*> made = Children(222);
    ASSERT_EQ(made.size(), 36u);
    // Thirty-six children start from HalfPi at 10-degree steps, radius 400, closing at 2.1 with no
    // turn.
    for (int i = 0; i < 36; ++i) ExpectClosing(*made[i], HalfPi + i * Pi / 18, 400, 0, 2.1);
    RunBulletFrames(7);  // Ages 1..7
    EXPECT_EQ(Children(222).size(), 36u);
    RunBulletFrames();  // Age 8
    // Rings come on Age multiples of 8 and earlier children stay, so Age 8 brings the count to 72.
    EXPECT_EQ(Children(222).size(), 72u);
    EXPECT_EQ(RandomIndex, 0);
    EXPECT_EQ(orb.State, 1);
}

TEST(BulletPattern219, NeverMovesAndAPhaseOutsideItsSevenDoesNothing) {
    Bullet& orb = PlaceOrb(7, 0, 1000);
    RunBulletFrames(200);
    // A single used slot means the orb made no children in 200 frames.
    EXPECT_EQ(UsedBulletSlots().size(), 1u);
    EXPECT_EQ(orb.X, OrbX);
    EXPECT_EQ(orb.Y, OrbY);
    EXPECT_EQ(RandomIndex, 0);
}
