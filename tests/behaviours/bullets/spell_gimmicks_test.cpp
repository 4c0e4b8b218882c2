/*
 * Exercises bullet patterns through the shared world of the behaviour fixture: 046 and 047 walk a
 * path laid in PatternArgReal, 168 is a portal that captures bullets of patterns 167 and 169,
 * hides them, warps and lets them out, and 071 flies relative to the scene centre. Every test
 * starts with ResetWorld, then writes the shared argument words, places bullets in chosen slots
 * and runs whole frames. Slot order matters: a lower slot is called before a higher one in the
 * same frame, and the runner adds one to each bullet's Age after its call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/bullets.h"
#include "presentation/background.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

// Ten control points: x 10k + 5, y 40k - 60 (k = 0..9).
void LayPath() {
    // Words 10..19 hold the x of each point and 20..29 its y; point 3, for instance, is (35, 60).
    for (int k = 0; k < 10; ++k) {
        PatternArgReal[10 + k] = 10 * k + 5;
        PatternArgReal[20 + k] = 40 * k - 60;
    }
}

// These repeat the formula of LayPath, so the two must change together or every expected X and Y
// drifts.
double Px(int k) { return 10 * k + 5; }
double Py(int k) { return 40 * k - 60; }

}  // namespace

TEST(PathWalkers, StepAlongTheirPointsFiveFramesASegment) {
    // 046 walks points 0..6; 047 takes 0..3 and then cuts to 7, 8, 9.
    const int full[7] = {0, 1, 2, 3, 4, 5, 6};
    const int shortcut[7] = {0, 1, 2, 3, 7, 8, 9};
    struct Case {
        int pattern;
        const int* points;
    } cases[] = {{46, full}, {47, shortcut}};
    for (const Case& c : cases) {
        for (double offset : {0.0, 0.333, 0.666}) {
            SCOPED_TRACE(testing::Message() << c.pattern << " offset " << offset);
            ResetWorld();
            LayPath();
            // Placed at (-999, -999) so any X and Y seen afterwards can only come from the path.
            Bullet& b = PlaceBullet(7, c.pattern, -999, -999);
            b.RealArg[0] = offset;
            // Each segment lasts five frames and RealArg[0] shifts the fraction within it: for 047
            // at age 22 with offset 0.333, k is 4 and f is 2.333, so the walk is between points 7
            // and 8 and X should be 75 + 2 x 2.333 = 79.666. Age 28 gives k = 5, the last pair the
            // seven-entry tables hold.
            for (int age = 0; age <= 28; ++age) {
                RunBulletFrames();
                int k = age / 5;
                double f = age % 5 + offset;
                int p0 = c.points[k], p1 = c.points[k + 1];
                EXPECT_DOUBLE_EQ(b.X, Px(p0) + (Px(p1) - Px(p0)) / 5 * f) << age;
                EXPECT_DOUBLE_EQ(b.Y, Py(p0) + (Py(p1) - Py(p0)) / 5 * f) << age;
                EXPECT_DOUBLE_EQ(b.Angle, std::atan2(Py(p1) - Py(p0), Px(p1) - Px(p0))) << age;
                EXPECT_EQ(b.State, 1) << age;
            }
            RunBulletFrames();  // Age 29: placed, then gone
            EXPECT_EQ(b.State, 0);
        }
    }
}

TEST(PathWalkers, SitOnThePointsThemselvesAtWholeSegments) {
    ResetWorld();
    LayPath();
    Bullet& b = PlaceBullet(7, 46, 0, 0);
    // Six frames cover ages 0..5; at age 5 the fraction is zero, so X and Y equal point 1 exactly,
    // and twenty more frames bring them to point 5.
    RunBulletFrames(6);  // Age 5
    EXPECT_DOUBLE_EQ(b.X, Px(1));
    EXPECT_DOUBLE_EQ(b.Y, Py(1));
    RunBulletFrames(20);  // Age 25
    EXPECT_DOUBLE_EQ(b.X, Px(5));
    EXPECT_DOUBLE_EQ(b.Y, Py(5));
}

TEST(PathWalkers, AnAgeOutsideThePathNeverReadsPastItsPoints) {
    for (int pattern : {46, 47}) {
        ResetWorld();
        LayPath();
        Bullet& waiting = PlaceBullet(7, pattern, 50, 60);
        // A negative Age is a wait: the bullet stays live and unmoved. Age 30 is past the last
        // segment, so that bullet is freed, also unmoved.
        waiting.Age = -3;
        RunBulletFrames();
        EXPECT_EQ(waiting.State, 1);
        EXPECT_EQ(waiting.X, 50);
        Bullet& late = PlaceBullet(8, pattern, 50, 60);
        late.Age = 30;
        RunBulletFrames();
        EXPECT_EQ(late.State, 0);
        EXPECT_EQ(late.X, 50);
    }
}

// ---- capture and warp: the portal 168 and the bullets 167, 169 it swallows -----------------

namespace {

// A portal of radius r at (x, y) in the slot, in warp mode `mode`.
Bullet& PlacePortal(int slot, double x, double y, double r, int mode) {
    // The portal test of passed-over bullets shows 168 skipping other kind-29 bullets, so every
    // portal gets this kind; the radius goes in RealArg[0] and the warp mode in IntArg[1].
    Bullet& p = PlaceBullet(slot, 168, x, y);
    p.Kind = 29;
    p.RealArg[0] = r;
    p.IntArg[1] = mode;
    p.NoCollision = 1;
    p.CancelProof = 1;
    return p;
}

}  // namespace

TEST(BulletPattern168, SwallowsWithinARadiusShrinkingFromRealArg0ToAThirtieth) {
    // (portal Age, distance, swallowed): R = (60 - Age) x 90 / 30.
    struct Case {
        int age;
        double distance;
        bool swallowed;
    };
    // Worked radii: at Age 30 R is 90, so 90 is caught and 90.01 is not; at 45 R is 45; at 59 R is
    // 3. At Age 29 nothing is caught even at distance 10.
    for (Case k : {Case{29, 10, false}, Case{30, 90, true}, Case{30, 90.01, false}, Case{45, 45, true},
                   Case{45, 45.5, false}, Case{59, 3, true}, Case{59, 3.1, false}}) {
        ResetWorld();
        Bullet& p = PlacePortal(10, 192, 150, 90, 2);
        p.Age = k.age;
        Bullet& b = PlaceBullet(20, 167, 192 + k.distance, 150);
        RunBulletFrames();
        EXPECT_EQ(b.IntArg[0] == 1, k.swallowed) << k.age << " " << k.distance;
    }
}

TEST(BulletPattern168, SwallowedBulletsRememberThePortalAndTheirOffset) {
    ResetWorld();
    Bullet& p = PlacePortal(10, 192, 150, 90, 2);
    p.Age = 40;
    // Slot 5 runs before the portal in slot 10, so the bullet first steps from (172, 180) to (173,
    // 182); the stored offset is (173 - 192, 182 - 150) = (-19, 32), with IntArg[1] naming portal
    // slot 10 and IntArg[2] its Age 40.
    Bullet& b = PlaceBullet(5, 169, 172, 180, 1, 2);
    b.Age = 77;
    b.BlendParam = 255;
    RunBulletFrames();
    EXPECT_EQ(b.IntArg[0], 1);
    EXPECT_EQ(b.IntArg[1], 10);
    EXPECT_EQ(b.IntArg[2], 40);
    EXPECT_EQ(b.RealArg[0], -19);
    EXPECT_EQ(b.RealArg[1], 32);
    EXPECT_EQ(b.NoCollision, 1);
    EXPECT_EQ(b.CancelProof, 1);
    EXPECT_EQ(b.BlendMode, 1);
    EXPECT_EQ(b.Age, 0) << "swallowed after its own call this frame: the runner does not count it again";
    EXPECT_EQ(b.X, 173) << "a lower slot had moved already";
}

TEST(BulletPattern168, PassesOverPortalsBulletsNotFlyingAndBulletsNotLive) {
    ResetWorld();
    Bullet& p = PlacePortal(10, 192, 150, 90, 2);
    p.Age = 30;
    // Each of these fails one condition: another kind-29 portal, a bullet whose IntArg[0] is
    // already 3, one in State 2, and a free one.
    Bullet& other = PlacePortal(20, 200, 150, 10, 2);  // kind 29
    Bullet& fading = PlaceBullet(21, 167, 190, 150);
    fading.IntArg[0] = 3;
    Bullet& appearing = PlaceBullet(22, 167, 190, 150);
    appearing.State = 2;
    Bullet& free = PlaceBullet(23, 167, 190, 150);
    free.State = 0;
    RunBulletFrames();
    EXPECT_EQ(other.IntArg[0], 0);
    EXPECT_EQ(fading.IntArg[0], 3);
    EXPECT_EQ(appearing.IntArg[0], 0);
    EXPECT_EQ(free.IntArg[0], 0);
}

TEST(BulletPattern168, WarpsAndLetsEveryBulletOutAtThePortalAgeItWasSwallowedAt) {
    ResetWorld();
    PatternArgReal[0] = 300;
    PatternArgReal[1] = 400;
    Bullet& p = PlacePortal(10, 192, 150, 90, 2);
    p.Age = 30;
    // early sits 10 right of the portal and late 50 above it, so after the warp to (300, 400) they
    // come out at (310, 400) and (300, 350).
    Bullet& early = PlaceBullet(20, 167, 202, 150, 0, 2);
    early.BlendParam = 255;
    Bullet& late = PlaceBullet(21, 167, 192, 100, 0, 0);
    late.BlendParam = 255;
    RunBulletFrames();
    EXPECT_EQ(early.IntArg[0], 1);
    EXPECT_EQ(early.IntArg[2], 30);
    EXPECT_EQ(late.IntArg[2], 30);
    // Fading out, 25 a frame (from a higher slot it already ran in the frame it was
    // swallowed in); hidden on its Age 10.
    EXPECT_EQ(early.BlendParam, 230);
    // Ten more frames bring early to IntArg[0] 2, parked at (9000, 9000) with BlendParam 0.
    RunBulletFrames(10);
    EXPECT_EQ(early.IntArg[0], 2);
    EXPECT_EQ(early.X, 9000);
    EXPECT_EQ(early.Y, 9000);
    EXPECT_EQ(early.BlendParam, 0);
    // The portal captures to its Age 59, waits to Age 39 of its next state, then warps.
    RunBulletFrames(18);
    EXPECT_EQ(p.IntArg[0], 0);
    RunBulletFrames();
    EXPECT_EQ(p.IntArg[0], 1);
    EXPECT_EQ(p.Age, 1);
    // 38 frames bring the new state to Age 39; the next call warps the portal to the values of
    // shared words 0 and 1.
    RunBulletFrames(38);
    EXPECT_EQ(p.IntArg[0], 1);
    RunBulletFrames();
    EXPECT_EQ(p.IntArg[0], 2);
    EXPECT_EQ(p.X, 300);
    EXPECT_EQ(p.Y, 400);
    // Out again when the releasing portal is 30 frames old, at its new place.
    RunBulletFrames(28);
    EXPECT_EQ(early.IntArg[0], 2);
    RunBulletFrames();
    EXPECT_EQ(early.IntArg[0], 3);
    EXPECT_EQ(early.X, 310);
    EXPECT_EQ(early.Y, 400);
    EXPECT_EQ(late.X, 300);
    EXPECT_EQ(late.Y, 350);
    // Ten frames after release IntArg[0] is back to 0 with the flags and blend values restored.
    RunBulletFrames(10);
    EXPECT_EQ(early.IntArg[0], 0);
    EXPECT_EQ(early.NoCollision, 0);
    EXPECT_EQ(early.CancelProof, 0);
    EXPECT_EQ(early.BlendMode, 0);
    EXPECT_EQ(early.BlendParam, 255);
    RunBulletFrames();
    EXPECT_EQ(early.Y, 402) << "it flies on with its old velocity";
    // The portal lasts to Age 59 of its last state: State 1 after 18 frames, 0 after the next.
    RunBulletFrames(18);
    EXPECT_EQ(p.State, 1);
    RunBulletFrames();
    EXPECT_EQ(p.State, 0) << "gone at Age 59 of its last state";
}

TEST(BulletPattern168, WarpModesMoveItOrFreeIt) {
    struct Case {
        int mode;
        int state;
        double x, y;
    };
    // Mode 0 frees the portal where it stands, 1 moves only X to PatternArgReal[0], 2 moves to
    // both words, and 7 stays put; every mode still advances IntArg[0] to 2.
    for (Case k : {Case{0, 0, 192, 150}, Case{1, 1, 300, 150}, Case{2, 1, 300, 400}, Case{7, 1, 192, 150}}) {
        ResetWorld();
        PatternArgReal[0] = 300;
        PatternArgReal[1] = 400;
        Bullet& p = PlacePortal(10, 192, 150, 90, k.mode);
        p.IntArg[0] = 1;
        p.Age = 39;
        RunBulletFrames();
        EXPECT_EQ(p.State, k.state) << k.mode;
        EXPECT_EQ(p.X, k.x) << k.mode;
        EXPECT_EQ(p.Y, k.y) << k.mode;
        EXPECT_EQ(p.IntArg[0], 2);
    }
}

TEST(BulletPattern167, AHiddenBulletWhosePortalIsGoneOrOutsideThePoolStaysHidden) {
    // Slot 10 is never placed, and -1 and BulletPoolSize lie outside the pool; in all three the
    // hidden bullet keeps IntArg[0] 2 and X 9000 for 100 frames.
    for (int portal : {10, -1, BulletPoolSize}) {
        ResetWorld();
        Bullet& b = PlaceBullet(20, 167, 9000, 9000);
        b.IntArg[0] = 2;
        b.IntArg[1] = portal;
        b.IntArg[2] = 5;
        RunBulletFrames(100);
        EXPECT_EQ(b.IntArg[0], 2) << portal;
        EXPECT_EQ(b.X, 9000);
    }
}

TEST(BulletPattern167, FallsAndIsGoneBelow456While169UsesADirectionBoxOf16) {
    ResetWorld();
    // fall steps 2 a frame in Y: 456 keeps it, 458 ends it; fly steps 10 in X: 400 keeps it, 410
    // ends it.
    Bullet& fall = PlaceBullet(10, 167, -100, 454, 0, 2);
    Bullet& fly = PlaceBullet(11, 169, 390, 100, 10, -1);
    RunBulletFrames();
    EXPECT_EQ(fall.State, 1) << "456 exactly stays; x is never tested";
    EXPECT_EQ(fly.State, 1);
    RunBulletFrames();
    EXPECT_EQ(fall.State, 0);
    EXPECT_EQ(fly.State, 0) << "410 is beyond 384 + 16";
}

// 071 flies straight by its drift from a point a hundredth of the way from the scene centre
// toward the field centre, so the whole flight shifts with the centre; gone outside the box
// with margin 80.
TEST(BulletPattern071, FliesFromAPointThatMovesWithTheSceneCentre) {
    // Worked: on Age 0 the start is the scene centre (92, 324) plus a hundredth of the way to
    // (192, 224), that is (93, 323); at Age 40 with the scene centre at x 192 the x shift
    // vanishes, giving 40 x -2 + 192 = 112 and 30 + 323 = 353.
    ResetWorld();
    SceneCentreX = 92;
    SceneCentreY = 324;
    Bullet& b = PlaceBullet(4, 71, 0, 0);
    b.RealArg[0] = -2.0;
    b.RealArg[1] = 0.75;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 92 + 100 * 0.01);
    EXPECT_DOUBLE_EQ(b.Y, 324 - 100 * 0.01);
    b.Age = 40;
    SceneCentreX = 192;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 40 * -2.0 + 192);
    EXPECT_DOUBLE_EQ(b.Y, 40 * 0.75 + 324 - 1);
    b.Age = 137;  // x = -274 + 192 = -82: outside the margin of 80
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
}
