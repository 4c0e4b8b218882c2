/*
 * Tests bullet pattern 170, a field of rings and gates. The controller bullet in slot 0 keeps a
 * display state per ring in IntArg[0..5] and each ring's growing radius in RealArg. The bullet in
 * slot 1 keeps six gate angles in degrees in RealArg, with a shown flag per gate in IntArg. Slots
 * from 100 up to the bound in PatternArgInt[0] hold riders (Kind 2) and free flyers (Kind 1). Ring
 * k sits at radius 80 + 40k and gate k spans radii 40 + 40k to 80 + 40k; drawing shifts field
 * points by (32, 16).
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_math.h"
#include "core/random.h"
#include "platform/kit.h"
#include "support/behaviour_fixture.h"
#include "support/fake_kit.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

// Colours in 0xRRGGBB form: magenta for a growing or highlighted ring and for a caught flyer, cyan
// for a full ring and for gates.
const KitColor Magenta = 0xFF00FF;
const KitColor Cyan = 0x00FFFF;

// The controller on bullet 0 at the field centre, every ring and gate off, the ring bullets'
// centre the same point, no ring bullets yet.
void StartRings() {
    ResetWorld();
    fakekit::Reset();
    PlaceBullet(0, 170, 192, 224);
    PlaceBullet(1, 25, 0, 0);
    // The point riders circle about. It matches the controller's position, so Distance below
    // measures the radius a bullet rides at.
    PatternArgReal[0] = 192;
    PatternArgReal[1] = 224;
    // The last slot scanned for ring bullets; 99 lies below the first ring slot 100, so nothing is
    // scanned yet.
    PatternArgInt[0] = 99;
}

// A ring bullet in the slot, riding ring `ring` at `degrees`.
Bullet& Rider(int slot, int ring, double degrees, double speed) {
    Bullet& b = PlaceBullet(slot, 25, 0, 0);
    // Kind 2 is a rider. IntArg[0] is its ring and IntArg[1] its destination; making them equal
    // means no passage is pending. RealArg[0] is its angle in degrees and RealArg[1] its speed.
    b.Kind = 2;
    b.IntArg[0] = ring;
    b.IntArg[1] = ring;
    b.IntArg[3] = 1;
    b.RealArg[0] = degrees;
    b.RealArg[1] = speed;
    // Raises the scan bound so it covers this slot; it never lowers it.
    if (PatternArgInt[0] < slot) PatternArgInt[0] = slot;
    return b;
}

double Distance(const Bullet& b) { return std::hypot(b.X - 192, b.Y - 224); }

}  // namespace

TEST(BulletPattern170, ARingGrowsAPixelAFrameMagentaUntilFullThenCyan) {
    StartRings();
    Bullet& rings = Bullets[0];
    rings.IntArg[2] = 1;  // ring 2: full radius 160
    for (int frame = 1; frame <= 160; ++frame) {
        fakekit::ClearDraws();
        RunBulletFrames();
        auto circles = fakekit::DrawsOf("DrawCircleShape");
        ASSERT_EQ(circles.size(), 2u);
        EXPECT_EQ(circles[0].colour, Magenta) << frame;
        // The first circle is the ring about the field centre shifted to (224, 240). Its radius
        // grows from 1 by one pixel per frame and stops at 160.
        EXPECT_EQ(circles[0].args, (std::vector<double>{224, 240, double(frame)}));
        EXPECT_EQ(circles[0].fill, 0) << "an outline";
        // A second circle one pixel larger gives each ring a two-pixel outline.
        EXPECT_EQ(circles[1].args[2], frame + 1);
    }
    EXPECT_EQ(rings.RealArg[2], 160);
    fakekit::ClearDraws();
    RunBulletFrames();
    auto circles = fakekit::DrawsOf("DrawCircleShape");
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].colour, Cyan);
    EXPECT_EQ(circles[0].args[2], 160);
    EXPECT_EQ(rings.RealArg[2], 160);
    // Highlighted: three magenta circles r, r + 1, r - 1; hidden or unknown: none.
    rings.IntArg[2] = 2;
    // 7 is not a known ring state, so ring 3 draws nothing and only ring 2's three circles remain.
    rings.IntArg[3] = 7;
    fakekit::ClearDraws();
    RunBulletFrames();
    circles = fakekit::DrawsOf("DrawCircleShape");
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[2].args[2], 159);
    EXPECT_EQ(circles[2].colour, Magenta);
}

TEST(BulletPattern170, GatesTurnAtTheirOwnRatesAndWrapIntoTheCircle) {
    StartRings();
    Bullet& gates = Bullets[1];
    const double step[6] = {0.0, -0.5, 0.46, -0.42, 0.38, -0.55};
    for (int k = 0; k < 6; ++k) {
        gates.IntArg[k] = 1;
        gates.RealArg[k] = 270;
    }
    // Gate 1 at 0.2 turning -0.5 drops below 0 and gets 360 added; gate 4 at 359.8 turning +0.38
    // passes 360 and loses it.
    gates.RealArg[1] = 0.2;
    gates.RealArg[4] = 359.8;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(gates.RealArg[0], 270);
    EXPECT_DOUBLE_EQ(gates.RealArg[1], 0.2 - 0.5 + 360);
    EXPECT_DOUBLE_EQ(gates.RealArg[2], 270 + step[2]);
    EXPECT_DOUBLE_EQ(gates.RealArg[4], 359.8 + 0.38 - 360);
    // Each shown gate is drawn before and after its turn: a cyan segment from 40 + 40k to
    // 80 + 40k.
    auto lines = fakekit::DrawsOf("DrawLineShape");
    // Six shown gates, each drawn twice.
    ASSERT_EQ(lines.size(), 12u);
    double a = DegToRad(270 + step[2]);
    EXPECT_EQ(lines[5].colour, Cyan);
    // Gate 2 after its turn runs from radius 120 to 160. Each coordinate is truncated to int
    // before the (32, 16) offset is added, and the last argument is 1.
    EXPECT_EQ(lines[5].args, (std::vector<double>{double(int(192 + std::cos(a) * 120) + 32),
                                                  double(int(224 + std::sin(a) * 120) + 16),
                                                  double(int(192 + std::cos(a) * 160) + 32),
                                                  double(int(224 + std::sin(a) * 160) + 16), 1}));
    // A hidden gate neither draws nor turns.
    gates.IntArg[3] = 0;
    fakekit::ClearDraws();
    RunBulletFrames();
    EXPECT_EQ(fakekit::DrawsOf("DrawLineShape").size(), 10u);
    // Gate 3 keeps the angle from its one turn in the first frame.
    EXPECT_DOUBLE_EQ(gates.RealArg[3], 270 - 0.42);
}

TEST(BulletPattern170, ARiderEntersAGateWithinTwoDegreesWithoutWrappingRound) {
    // (gate 3 angle, rider angle after its step, enters)
    struct Case {
        double gate, rider;
        bool enters;
    };
    // The rider must come within 2 degrees of the gate, 2 itself included (98 against 100). The
    // angles are compared by plain difference, so 0.5 and 359.5 count as 359 apart, not 1.
    for (Case k : {Case{101.5, 100, true}, Case{102.5, 100, false}, Case{98, 100, true},
                   Case{0.5, 359.5, false}}) {
        StartRings();
        Bullets[1].RealArg[3] = k.gate;  // hidden: it stays put
        Bullets[1].RealArg[2] = 200;     // the inner gate well away
        // With speed 50 it reaches k.rider in one frame. On ring 2 it sits at radius 160, where
        // gate 3 begins.
        Bullet& b = Rider(100, 2, k.rider - 0.5, 50);
        // No cool-down, so a gate may take it at once.
        b.IntArg[4] = 0;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.RealArg[0], k.rider);
        EXPECT_NEAR(Distance(b), 160, 1e-9);
        EXPECT_EQ(b.IntArg[2] == 1, k.enters) << k.gate << " " << k.rider;
        if (k.enters) {
            EXPECT_EQ(b.IntArg[1], 3);
        }
    }
}

TEST(BulletPattern170, APassageShows29PositionsThenTheBulletRidesTheNextRing) {
    StartRings();
    Bullets[1].RealArg[3] = 40;
    Bullet& b = Rider(100, 2, 40, 0);
    b.IntArg[2] = 1;
    b.IntArg[1] = 3;
    for (int n = 1; n <= 29; ++n) {
        RunBulletFrames();
        // An outward passage moves 1.5 pixels a frame from 160; after 29 frames it is at 203.5,
        // already past ring 3's 200.
        EXPECT_NEAR(Distance(b), 160 + 1.5 * n, 1e-9) << n;
    }
    EXPECT_EQ(b.IntArg[0], 3);
    EXPECT_EQ(b.IntArg[2], 0);
    EXPECT_EQ(b.IntArg[3], 1);
    // Arrival sets the ring to 3, ends the passage and starts a 30-frame cool-down.
    EXPECT_EQ(b.IntArg[4], 30);
    RunBulletFrames();
    // The next frame puts it back on ring 3 at radius exactly 200.
    EXPECT_NEAR(Distance(b), 200, 1e-9);
    // Inward: along its own ring's gate, shrinking.
    Bullet& in = Rider(101, 4, 0, 0);
    // Going from ring 4 to ring 3 uses gate 4, so the rider's angle snaps to that gate's 90
    // degrees and its radius shrinks from 240.
    Bullets[1].RealArg[4] = 90;
    in.IntArg[1] = 3;
    in.IntArg[2] = 1;
    RunBulletFrames();
    EXPECT_EQ(in.RealArg[0], 90);
    EXPECT_NEAR(Distance(in), 240 - 1.5, 1e-9);
}

TEST(BulletPattern170, AfterAnOutwardPassageTheInnerGateTakesItOnlyOnceTheCoolDownIsOver) {
    StartRings();
    Bullets[1].RealArg[3] = 50;  // the inner gate of ring 3, where it stands
    Bullets[1].RealArg[4] = 200;
    Bullet& b = Rider(100, 3, 50, 0);
    b.IntArg[3] = 1;
    // The cool-down an outward passage leaves. Gate 3 is ring 3's inner gate, and without the
    // cool-down it would take the rider straight back.
    b.IntArg[4] = 30;
    // Thirty frames count IntArg[4] from 30 down to 0 with no passage.
    RunBulletFrames(30);
    EXPECT_EQ(b.IntArg[2], 0) << "only onward for 30 frames";
    EXPECT_EQ(b.IntArg[4], 0);
    RunBulletFrames();
    EXPECT_EQ(b.IntArg[2], 1);
    EXPECT_EQ(b.IntArg[1], 2);
}

TEST(BulletPattern170, TheFirstBulletsLeaveTheCentreAlongGate0AndArriveOnRing0) {
    StartRings();
    Bullets[1].RealArg[0] = 270;
    // Ring -1 is the centre. A pending passage toward ring 0 sends the bullet out along gate 0.
    Bullet& b = Rider(100, -1, 0, 60);
    b.IntArg[1] = 0;
    b.IntArg[2] = 1;
    RunBulletFrames();
    // Gate 0 starts at radius 40 and points straight up (270 degrees), so X stays 192.
    EXPECT_NEAR(Distance(b), 40 + 1.5, 1e-9);
    EXPECT_NEAR(b.X, 192, 1e-9);
    // The 29th frame reaches 40 + 43.5 = 83.5, past ring 0 at 80, so the bullet arrives.
    RunBulletFrames(28);
    EXPECT_EQ(b.IntArg[0], 0);
    RunBulletFrames();
    EXPECT_NEAR(Distance(b), 80, 1e-9);
}

TEST(BulletPattern170, AFreeFlyerIsCaughtByItsRingTurnsMagentaAndEndsEveryHighlight) {
    StartRings();
    Bullet& rings = Bullets[0];
    rings.IntArg[0] = 2;
    // Rings 0 and 4 are highlighted so the test can check that the catch resets every ring's state
    // to 1.
    rings.IntArg[4] = 2;
    // A flyer moving right 2 pixels a frame, bound for ring 3 at radius 200.
    Bullet& b = PlaceBullet(100, 25, 192, 224, 2, 0);
    b.Kind = 1;
    b.IntArg[0] = -1;
    b.IntArg[1] = 3;
    b.Red = 127;
    PatternArgInt[0] = 100;
    RunBulletFrames(99);
    EXPECT_EQ(b.IntArg[0], -1) << "198 pixels out";
    RunBulletFrames();
    EXPECT_EQ(b.IntArg[0], 3);
    EXPECT_EQ(b.X, 392) << "not moved onto the ring in the frame it is caught";
    EXPECT_EQ(b.Red, 255);
    EXPECT_EQ(b.Green, 0);
    EXPECT_EQ(b.Blue, 255);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(rings.IntArg[k], 1) << k;
}

TEST(BulletPattern170, TheSlotBoundStopsAtThePoolAndRingNumbersOutsideTheRingsAreLeftAlone) {
    StartRings();
    // A bound far past the pool; the scan still stops at the pool's last slot.
    PatternArgInt[0] = 1 << 30;
    Bullet& last = Rider(BulletPoolSize - 1, 1, 10, 100);
    PatternArgInt[0] = 1 << 30;
    // Rings 6 and -3 lie outside the rings, and passage state 5 toward destination 9 is not a
    // known state; none of these bullets moves.
    Bullet& lost = Rider(200, 6, 10, 100);
    Bullet& below = Rider(201, -3, 10, 100);
    Bullet& passing = Rider(202, 2, 10, 100);
    passing.IntArg[2] = 5;
    passing.IntArg[1] = 9;
    // A flyer moving down 5 a frame toward ring 6, which does not exist.
    Bullet& flyer = PlaceBullet(203, 25, 192, 224, 0, 5);
    flyer.Kind = 1;
    flyer.IntArg[0] = -1;
    flyer.IntArg[1] = 6;
    RunBulletFrames(100);
    // Ring 1 sits at radius 120.
    EXPECT_NEAR(Distance(last), 120, 1e-9) << "the last slot of the pool still rides";
    EXPECT_EQ(lost.X, 0);
    EXPECT_EQ(below.X, 0);
    EXPECT_EQ(passing.X, 0);
    EXPECT_EQ(passing.IntArg[2], 5);
    EXPECT_EQ(flyer.Y, 724) << "it flies on and is never caught";
    EXPECT_EQ(flyer.IntArg[0], -1);
}

TEST(BulletPattern170, BelowSlot100ThereAreNoRingBullets) {
    StartRings();
    Bullet& b = Rider(100, 1, 10, 100);
    // The bound drops below 100 after Rider raised it, so slot 100 is not scanned.
    PatternArgInt[0] = 50;
    RunBulletFrames();
    EXPECT_EQ(b.X, 0);
}
