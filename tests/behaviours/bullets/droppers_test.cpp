/*
 * Tests for dropper pattern 019, falling pattern 143 and mine pattern 144. StartDropper resets the
 * world, tags the random table, sets the rank and the live drop interval PatternArgInt[2], and
 * places a kind 11 dropper in slot 50. The tests then run frames and check its slide, when and
 * what it drops, and how many random draws it spends. The 143 and 144 tests follow a bullet as it
 * falls, becomes a mine with a shake, is lit by a nearby kind 9 bullet and bursts into green
 * pattern 145 bullets.
 */
#include <gtest/gtest.h>

#include "behaviours/bullets/bullet_patterns.h"
#include <cmath>
#include "core/effects.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/sound.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

// The dropper's slot. Its drop is expected as the second used slot, at index 1000.
constexpr int Slot = 50;

// Passes Vx 2.1 and Vy 0 to PlaceBullet. IntArg[3] is the phase that Age modulo the interval must
// equal for a drop.
Bullet& StartDropper(int rank, int interval, int phase, int age) {
    ResetWorld();
    TagRandomTable();
    Rank = rank;
    PatternArgInt[2] = interval;
    Bullet& b = PlaceBullet(Slot, 19, 100, 92, 2.1, 0);
    b.Kind = 11;
    b.IntArg[3] = phase;
    b.Age = age;
    return b;
}

}  // namespace

// IntArg[0] and IntArg[1] bound the ramp. Before age 10 there is no move, at age 10 the fraction
// is 0, from 11 to 19 each move is Vx × (age − 10) / 10, and from 20 the full 2.1. Phase 999 under
// interval 1000 keeps drops out of this test.
TEST(BulletPattern019, WaitsThenRampsUpToItsSlide) {
    Bullet& b = StartDropper(0, 1000, 999, 0);
    b.IntArg[0] = 10;
    b.IntArg[1] = 20;
    b.Vy = 3;  // only the horizontal velocity is used
    RunBulletFrames(10);  // Ages 0..9
    EXPECT_EQ(b.X, 100);
    RunBulletFrames();  // 10: the ramp starts from 0
    EXPECT_EQ(b.X, 100);
    double x = 100;
    for (int age = 11; age < 20; ++age) x += 2.1 * static_cast<double>(age - 10) / 10;
    RunBulletFrames(9);  // 11..19
    EXPECT_DOUBLE_EQ(b.X, x);
    RunBulletFrames();  // 20: full speed
    EXPECT_DOUBLE_EQ(b.X, x + 2.1);
    EXPECT_EQ(b.Y, 92);
}

// Age 28 under interval 24 matches phase 4, so one frame drops once. Draw 1 offsets x from the
// already-moved dropper. Draws 2 and 3 give a velocity whose spread depends on rank, and ranks 4
// and 5 reuse the rank 0 spread.
TEST(BulletPattern019, DropsAFallingBulletOnItsPhaseWithThreeDrawsByRank) {
    struct Spread {
        double a, b, c;
    } spreads[6] = {{70, 120, 1.0}, {90, 180, 0.9}, {110, 250, 0.8}, {120, 300, 0.7}, {70, 120, 1.0}, {70, 120, 1.0}};
    for (int rank = 0; rank < 6; ++rank) {
        SCOPED_TRACE(rank);
        StartDropper(rank, 24, 4, 28);  // 28 % 24 = 4
        RunBulletFrames();
        double x = 100 + 2.1;
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), 2u);
        ASSERT_EQ(slots[1], 1000) << "the second block";
        const Bullet& d = Bullets[1000];
        EXPECT_EQ(d.State, 2);
        EXPECT_EQ(d.Kind, 0);
        EXPECT_EQ(d.Red, 128);
        EXPECT_EQ(d.Green, 32);
        EXPECT_EQ(d.Blue, 0);
        EXPECT_EQ(d.BlendMode, 0);
        EXPECT_EQ(d.BlendParam, 255);
        EXPECT_EQ(d.Pattern, 20);
        EXPECT_DOUBLE_EQ(d.X, 0.1 * TaggedReal(1, 10) + x - 0.5);
        EXPECT_EQ(d.Y, 92);
        EXPECT_DOUBLE_EQ(d.Vx, -2.1 * (0.01 * TaggedReal(2, spreads[rank].a) + 0.1) * 0.5);
        EXPECT_DOUBLE_EQ(d.Vy, 0.01 * TaggedReal(3, spreads[rank].b) + spreads[rank].c);
        EXPECT_EQ(RandomIndex, 3);
        EXPECT_EQ(SoundRequest[SoundBullet], 1);
    }
}

// Drops happen at ages 4 and 28 under interval 24. At age 40 the interval becomes 10, so ages 44
// and 54 match instead, and 52, the next drop under 24, never happens.
TEST(BulletPattern019, DropsOnlyOnItsPhaseOfTheLiveInterval) {
    Bullet& b = StartDropper(0, 24, 4, 0);
    std::vector<int> dropAges;
    for (int age = 0; age < 60; ++age) {
        int before = RandomIndex;
        if (age == 40) PatternArgInt[2] = 10;  // read live: 44 % 10 is 4 again
        RunBulletFrames();
        if (RandomIndex != before) dropAges.push_back(age);
    }
    EXPECT_EQ(dropAges, (std::vector<int>{4, 28, 44, 54}));
    EXPECT_EQ(b.State, 1);
}

// Phase 24 equals the interval, so Age modulo 24 never matches. Interval 0 also drops nothing and
// draws nothing over 100 frames.
TEST(BulletPattern019, NeverDropsOnAPhaseBeyondTheIntervalOrOnAZeroInterval) {
    StartDropper(3, 24, 24, 0);
    RunBulletFrames(100);
    EXPECT_EQ(UsedBulletSlots().size(), 1u);
    EXPECT_EQ(RandomIndex, 0);
    StartDropper(3, 0, 0, 0);
    RunBulletFrames(100);
    EXPECT_EQ(UsedBulletSlots().size(), 1u);
    EXPECT_EQ(RandomIndex, 0);
}

// With slots 1000 to 1999 taken there is no drop and no draw, so the draws are only spent once a
// slot is found.
TEST(BulletPattern019, AFullSecondBlockDropsNothingAndDrawsNothing) {
    StartDropper(0, 24, 4, 28);
    for (int i = 1000; i < 2000; ++i) PlaceBullet(i, 25, 0, 0);
    RunBulletFrames();
    EXPECT_EQ(RandomIndex, 0);
}

// Ramp bounds 50 and 60 keep the dropper still and phase 99 stops any drop. Even so, half a pixel
// past -64 or 448 it is freed on its first frame.
TEST(BulletPattern019, IsCulledBeyondSixtyFourPixelsOutEvenWhileWaiting) {
    struct Case {
        double x;
        bool freed;
    } cases[] = {{-64, false}, {-64.5, true}, {448, false}, {448.5, true}};
    for (const Case& c : cases) {
        Bullet& b = StartDropper(0, 24, 99, 0);
        b.IntArg[0] = 50;
        b.IntArg[1] = 60;
        b.X = c.x;
        RunBulletFrames();
        EXPECT_EQ(b.State, c.freed ? 0 : 1) << c.x;
    }
}

// 143 ramps Vy 3 from age 10 to 20 like 019, then falls 3 a frame. From y 426.5 the next step
// reaches 429.5, past 428. That turns the bullet into pattern 144 and, when no shake is active,
// starts one of amplitude 4 for 8 frames.
TEST(BulletPattern143, WaitsRampsUpFallsAndBecomesAMineAtY428WithOneShake) {
    ResetWorld();
    Bullet& b = PlaceBullet(0, 143, 100, 380, 0, 3);
    b.IntArg[0] = 10;
    b.IntArg[1] = 20;
    RunBulletFrames(10);  // Ages 0..9
    EXPECT_EQ(b.Y, 380);
    RunBulletFrames(10);  // 10..19: 3 x (0 + 1 + ... + 9) / 10
    EXPECT_DOUBLE_EQ(b.Y, 380 + 13.5);
    RunBulletFrames(11);  // 20..30: full steps up to y 426.5
    EXPECT_DOUBLE_EQ(b.Y, 426.5);
    EXPECT_EQ(b.Pattern, 143);
    EXPECT_EQ(Shake.Active, 0);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.Y, 429.5);
    EXPECT_EQ(b.Pattern, 144) << "a mine where it landed";
    EXPECT_EQ(Shake.Active, 1);
    EXPECT_EQ(Shake.Amplitude, 4);
    EXPECT_EQ(Shake.FramesLeft, 8);
    // A shake already running is left as it is.
    Bullet& c = PlaceBullet(1, 143, 10, 427, 0, 3);
    Shake.Amplitude = 9;
    RunBulletFrames();
    EXPECT_EQ(c.Pattern, 144);
    EXPECT_EQ(Shake.Amplitude, 9);
}

// Lighting shows as Red dropping from 255 to 254. Only a kind 9 bullet in state 1 within 80 lights
// the mine, and (48, −64) is exactly 80 away.
TEST(BulletPattern144, IsLitOnlyByALiveKind9BulletWithin80) {
    struct Case {
        int kind, state;
        double dx, dy;
        bool lit;
    };
    for (Case c : {Case{9, 1, 80, 0, true}, Case{9, 1, 48, -64, true}, Case{9, 1, 80.01, 0, false},
                   Case{9, 2, 10, 0, false}, Case{11, 1, 10, 0, false}}) {
        ResetWorld();
        Bullet& mine = PlaceBullet(0, 144, 100, 428);
        mine.Kind = 18;
        mine.Red = 255;
        Bullet& other = PlaceBullet(5, 25, 100 + c.dx, 428 + c.dy);
        other.Kind = c.kind;
        other.State = c.state;
        BulletPattern144(0);
        EXPECT_EQ(mine.Red, c.lit ? 254 : 255) << c.dx << " " << c.kind << " " << c.state;
        EXPECT_EQ(mine.X, 100) << "the mine never moves";
    }
}

// Once lit, Red falls by 4 each frame even after the lighter is gone. On the 63rd burning frame
// the mine cancels itself and places five kind 11, pattern 145 bullets, four draws each. The draws
// give an angle and a radius of 40 plus a scaled draw around the mine, then velocities against the
// mine's Vx 1.5 and Vy 3.
TEST(BulletPattern144, BurnsFor63FramesThenBurstsIntoFiveGreenBulletsFlyingBack) {
    ResetWorld();
    TagRandomTable();
    Bullet& mine = PlaceBullet(0, 144, 100, 428, 1.5, 3);
    mine.Kind = 18;
    mine.Red = 255;
    mine.Angle = 1.2;
    Bullet& lighter = PlaceBullet(1, 25, 150, 428);
    lighter.Kind = 9;
    RunBulletFrames();
    ASSERT_EQ(mine.Red, 254);
    lighter.State = 0;  // lit, it burns down even with the bullet gone
    RunBulletFrames(62);
    EXPECT_EQ(mine.Red, 254 - 4 * 62);
    EXPECT_EQ(UsedBulletSlots().size(), 1u);
    RunBulletFrames();  // the 63rd burning call: 2
    EXPECT_EQ(mine.State, 3) << "cancelled";
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 6u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Bullet& g = Bullets[slots[i + 1]];
        int draw = 4 * i + 1;
        double a = 0.001 * TaggedReal(draw, 6283);
        double r = 0.1 * TaggedReal(draw + 1, 200) + 40;
        EXPECT_EQ(g.Kind, 11);
        EXPECT_EQ(g.State, 2);
        EXPECT_EQ(g.Red, 0);
        EXPECT_EQ(g.Green, 255);
        EXPECT_EQ(g.Blue, 0);
        EXPECT_EQ(g.Pattern, 145);
        EXPECT_EQ(g.IntArg[0], 0);
        EXPECT_EQ(g.IntArg[1], 60);
        EXPECT_DOUBLE_EQ(g.X, 100 + r * std::cos(a));
        EXPECT_DOUBLE_EQ(g.Y, 428 + r * std::sin(a));
        EXPECT_DOUBLE_EQ(g.Vx, -1.5 * (0.0012 * TaggedReal(draw + 2, 400) + 0.2));
        EXPECT_DOUBLE_EQ(g.Vy, -3 * (0.0012 * TaggedReal(draw + 3, 400) + 0.2));
        EXPECT_EQ(g.Angle, 1.2);
    }
    EXPECT_EQ(RandomIndex, 20);
}

// Placed off the side at x 480 with Age 599, the mine is kept. The next frame, at Age 600, frees
// it.
TEST(BulletPattern144, AnArmedMineOffTheSidesIsFreedFromAge600) {
    ResetWorld();
    Bullet& mine = PlaceBullet(0, 144, 480, 428);
    mine.Red = 255;
    mine.Age = 599;
    RunBulletFrames();
    EXPECT_EQ(mine.State, 1);
    RunBulletFrames();
    EXPECT_EQ(mine.State, 0);
}
