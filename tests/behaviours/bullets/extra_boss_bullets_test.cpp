// The bullet behaviours of the Extra boss's fight: the orbs and their satellites and links,
// the clock's turning parts, the board cells, the companions' roaming ring, the turning
// ring bullets and the black ball left by a fallen figure.
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "support/behaviour_fixture.h"
#include "support/fake_kit.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

// Each test starts at rank 4. Later tests read the player's place back as (192, 400). ResetWorld
// afterwards keeps pools and shared arguments from leaking into the next test.
class ExtraBossBullets : public ::testing::Test {
protected:
    void SetUp() override { StartAtRank(4, 192, 400); }
    void TearDown() override { ResetWorld(); }
};

}  // namespace

// Pattern 117 first eases its Y a fifteenth of the way to RealArg[0]. From Age 61 it eases its X
// instead, and from Age 121 it falls by 1.5 a frame until it is below RealArg[9]. On the first
// frame that gives Y = 200 + (20 - 200) / 15 = 188.
TEST_F(ExtraBossBullets, OrbEasesUpThenAcrossThenFallsUntilItsLine) {
    Bullet& orb = PlaceBullet(3, 117, 100, 200, 0, 1.5);
    orb.RealArg[0] = 20;
    orb.RealArg[1] = 0.1;
    orb.RealArg[9] = 203;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(orb.Angle, 0.1);
    EXPECT_DOUBLE_EQ(orb.Y, 200 + (20 - 200) / 15.0);
    EXPECT_DOUBLE_EQ(orb.X, 100);
    // Jumping Age to 61 skips the first phase. Y is reset so that an unchanged Y shows the
    // vertical ease has stopped.
    orb.Age = 61;
    orb.Y = 200;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(orb.X, 100 + (20 - 100) / 15.0);
    EXPECT_DOUBLE_EQ(orb.Y, 200);
    orb.Age = 121;
    // Two falls of 1.5 from 200 land exactly on the line at 203, which keeps the orb; the next
    // step to 204.5 frees it.
    RunBulletFrames(2);
    EXPECT_DOUBLE_EQ(orb.Y, 203);
    EXPECT_EQ(orb.State, 1);  // 203 is not below the line
    RunBulletFrames();
    EXPECT_EQ(orb.State, 0);
}

// Pattern 118 takes its parent's Angle plus RealArg[0] and sits RealArg[1] out along that angle
// from the parent named by IntArg[0]. Here that is 0.5 + Pi / 4, at 50 from (100, 100).
TEST_F(ExtraBossBullets, SatelliteKeepsItsPlaceOnTheTurningOrbAndOutlivesItBy50Frames) {
    Bullet& orb = PlaceBullet(1, 0, 100, 100);
    orb.Angle = 0.5;
    Bullet& s = PlaceBullet(4, 118, 0, 0);
    s.IntArg[0] = 1;
    s.RealArg[0] = Pi / 4;
    s.RealArg[1] = 50;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(s.Angle, 0.5 + Pi / 4);
    EXPECT_DOUBLE_EQ(s.X, 100 + 50 * std::cos(0.5 + Pi / 4));
    EXPECT_DOUBLE_EQ(s.Y, 100 + 50 * std::sin(0.5 + Pi / 4));
    // With the parent freed and Age set to 30, the satellite lasts only until its Age reaches 50.
    orb.State = 0;
    s.Age = 30;
    RunBulletFrames(20);
    EXPECT_EQ(s.State, 1);  // Ages 30..49 still circle the last place
    RunBulletFrames();
    EXPECT_EQ(s.State, 0);
}

// Slots -1 and BulletPoolSize are never read as a parent. The satellite keeps its own place
// through Ages 0..49 and is freed on the 51st frame, as happens with a freed parent.
TEST_F(ExtraBossBullets, SatelliteOfAParentSlotOutsideThePoolCountsItGone) {
    for (int parent : {-1, BulletPoolSize}) {
        Bullet& s = PlaceBullet(4, 118, 30, 40);
        s.IntArg[0] = parent;
        s.RealArg[1] = 50;
        RunBulletFrames(50);
        EXPECT_EQ(s.State, 1) << parent;
        EXPECT_DOUBLE_EQ(s.X, 30);
        EXPECT_DOUBLE_EQ(s.Y, 40);
        RunBulletFrames();
        EXPECT_EQ(s.State, 0) << parent;
    }
}

// Pattern 119 sits RealArg[0] of the way from end IntArg[0] to end IntArg[1], so 0.25 of the way
// from (0, 0) to (100, 50) is (25, 12.5). One live end keeps it placed. An end slot outside the
// pool stops the placing and counts as a gone end.
TEST_F(ExtraBossBullets, LinkSitsItsFractionAlongAndGoesWhenBothEndsAreGone) {
    struct Case {
        int a, c;
        int aState, cState;
        bool placed, freedAt50;
    } cases[] = {
        {1, 2, 1, 1, true, false},
        {1, 2, 0, 1, true, false},
        {1, 2, 0, 0, true, true},
        {-1, 2, 1, 1, false, false},
        {-1, 3000, 1, 1, false, true},
    };
    for (const Case& k : cases) {
        // Resetting before each case keeps bullets and shared state from the previous case out of
        // this one.
        ResetWorld();
        Bullet& a = PlaceBullet(1, 0, 0, 0);
        Bullet& c = PlaceBullet(2, 0, 100, 50);
        a.State = k.aState;
        c.State = k.cState;
        // Starting at (-500, -500) lets a link that was never placed show itself by staying there.
        Bullet& link = PlaceBullet(6, 119, -500, -500);
        link.IntArg[0] = k.a;
        link.IntArg[1] = k.c;
        link.RealArg[0] = 0.25;
        // Age 50 makes the check that frees a link with both ends gone run on this frame.
        link.Age = 50;
        RunBulletFrames();
        EXPECT_EQ(link.State, k.freedAt50 ? 0 : 1) << k.a << " " << k.c << " " << k.aState;
        if (k.freedAt50) continue;
        EXPECT_DOUBLE_EQ(link.X, k.placed ? 25 : -500);
        EXPECT_DOUBLE_EQ(link.Y, k.placed ? 12.5 : -500);
    }
}

// Pattern 127 is set from its parent IntArg[0] and from RealArg[0]. A parent at (100, 100) with 3
// gives (175, 64). With parent -1 the bead neither moves nor is freed over 100 frames.
TEST_F(ExtraBossBullets, HandBeadRidesItsParentAndStaysPutWithoutOne) {
    PlaceBullet(1, 0, 100, 100);
    Bullet& bead = PlaceBullet(7, 127, -500, -500);
    bead.IntArg[0] = 1;
    bead.RealArg[0] = 3;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(bead.X, 175);
    EXPECT_DOUBLE_EQ(bead.Y, 64);
    bead.IntArg[0] = -1;
    RunBulletFrames(100);
    EXPECT_DOUBLE_EQ(bead.X, 175);
    EXPECT_EQ(bead.State, 1);
}

// Both orbs take their angle from the shared PatternArgReal[0]. Orb 120 is freed on its first step
// because 100 + 1.5 passes its line at 101. Orb 121, with IntArg[0] of -1, takes the negated angle
// plus a fixed offset and moves down by 1.2.
TEST_F(ExtraBossBullets, FallingOrbsTakeTheSharedAngle) {
    PatternArgReal[0] = 1.2;
    Bullet& a = PlaceBullet(1, 120, 20, 100, 0, 1.5);
    a.RealArg[9] = 101;
    Bullet& b = PlaceBullet(2, 121, 300, 100, 0, 1.2);
    b.IntArg[0] = -1;
    b.RealArg[9] = 598;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(a.Angle, 1.2);
    EXPECT_EQ(a.State, 0);  // 101.5 is below its line
    EXPECT_DOUBLE_EQ(b.Angle, -1.2 + 0.1963495408493625);
    EXPECT_DOUBLE_EQ(b.Y, 101.2);
}

// Pattern 122 adds RealArg[0] times the spin RealArg[2] to its Angle before the spin grows by
// 0.01. So the first frame turns by 0 and the second by 0.45 * 0.01. X eases a thirtieth of the
// way toward Player.X + RealArg[1] = 107, while Y stays.
TEST_F(ExtraBossBullets, GreyOrbSpinsUpAndFollowsThePlayersX) {
    Player.X = 200;
    Bullet& orb = PlaceBullet(1, 122, 50, 90);
    orb.RealArg[0] = 0.45;
    orb.RealArg[1] = -93;
    orb.Angle = -Pi / 2;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(orb.Angle, -Pi / 2);  // the spin starts from 0
    EXPECT_DOUBLE_EQ(orb.RealArg[2], 0.01);
    EXPECT_DOUBLE_EQ(orb.X, 50 + (107 - 50) / 30.0);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(orb.Angle, -Pi / 2 + 0.45 * 0.01);
    EXPECT_DOUBLE_EQ(orb.Y, 90);
}

// Through StageFrame 330 no part turns. After that, every step is scaled by PatternArgReal[4]: the
// dial steps by [0], the hour part by [1], and the back and fore parts by -0.636 and 0.636 times
// the hour part's step. The hour part is placed 210 from (192, 224) at its RealArg[0] before that
// angle steps by [3], scaled the same way.
TEST_F(ExtraBossBullets, ClockPartsStandStillToFrame330ThenTurnWithTheCommonSpeed) {
    PatternArgReal[0] = 0.0045;
    PatternArgReal[1] = -0.0495;
    PatternArgReal[3] = -0.009;
    PatternArgReal[4] = 0.5;
    PatternArgReal[10] = 210;
    Bullet& dial = PlaceBullet(1, 123, 192, 224);
    Bullet& hour = PlaceBullet(2, 124, 192, 14);
    hour.RealArg[0] = -Pi / 2;
    Bullet& back = PlaceBullet(3, 125, 192, 224);
    Bullet& fore = PlaceBullet(4, 126, 100, 100);
    StageFrame = 330;
    RunBulletFrames();
    for (const Bullet* b : {&dial, &hour, &back, &fore}) EXPECT_EQ(b->Angle, 0);
    EXPECT_DOUBLE_EQ(hour.RealArg[0], -Pi / 2);
    StageFrame = 331;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(dial.Angle, 0.0045 * 0.5);
    EXPECT_DOUBLE_EQ(hour.Angle, -0.0495 * 0.5);
    EXPECT_DOUBLE_EQ(hour.X, 192 + 210 * std::cos(-Pi / 2));
    EXPECT_DOUBLE_EQ(hour.Y, 224 + 210 * std::sin(-Pi / 2));
    EXPECT_DOUBLE_EQ(hour.RealArg[0], -Pi / 2 + -0.009 * 0.5);
    EXPECT_DOUBLE_EQ(back.Angle, -0.636 * -0.0495 * 0.5);
    EXPECT_DOUBLE_EQ(fore.Angle, 0.636 * -0.0495 * 0.5);
}

// A cell's Y follows Bullets[1000].RealArg[9], so column 5 row 0 lands at (264, 14) and row 3
// lands 144 lower, at -10 + 24 + 144. A hidden disc is parked 3000 to the left, at 264 - 3000.
TEST_F(ExtraBossBullets, BoardCellsShowTheirDiscOrParkOffTheField) {
    Bullets[1000].RealArg[9] = -10;
    struct Case {
        int state;
        bool blackShown, whiteShown;
    } cases[] = {{-1, true, false}, {0, false, false}, {1, false, true}};
    for (const Case& c : cases) {
        Bullet& cell = PlaceBullet(5, 154, 0, 0);
        cell.IntArg[0] = 5;
        cell.IntArg[1] = 0;
        // IntArg[9] of -1 shows the cell's own disc, 1 shows the cover's and 0 parks both. The
        // cover, 200 slots above its cell, is given no state of its own.
        cell.IntArg[9] = c.state;
        Bullet& cover = PlaceBullet(205, 155, 0, 0);
        cover.IntArg[0] = 5;
        cover.IntArg[1] = 0;
        Bullet& lower = PlaceBullet(37, 154, 0, 0);  // column 7, row 3
        lower.IntArg[0] = 7;
        lower.IntArg[1] = 3;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(cell.X, c.blackShown ? 264 : 240 - 2976) << c.state;
        EXPECT_DOUBLE_EQ(cell.Y, 14);
        EXPECT_DOUBLE_EQ(cover.X, c.whiteShown ? 264 : 240 - 2976) << c.state;
        EXPECT_DOUBLE_EQ(cover.Y, 14);
        EXPECT_DOUBLE_EQ(lower.Y, -10 + 24 + 144);
    }
}

// Pattern 189 eases a twentieth of the way to (RealArg[0], RealArg[1]) and draws no circle on this
// frame. Worked through: (272 - 232) / 20 = 2 and (224 - 478) / 20 = -12.7.
TEST_F(ExtraBossBullets, CompanionPictureSettlesThenHuntsThePlayerAndRepaintsItsRing) {
    Bullet& ring = PlaceBullet(1, 189, 232, 478);
    ring.RealArg[0] = 272;
    ring.RealArg[1] = 224;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(ring.X, 232 + 40 / 20.0);
    EXPECT_DOUBLE_EQ(ring.Y, 478 - 254 / 20.0);
    EXPECT_TRUE(fakekit::DrawsOf("DrawCircleShape").empty());

    ring.X = 100;
    ring.Y = 100;
    ring.RealArg[0] = 100;  // standing on its target: the ring does not move
    ring.RealArg[1] = 100;
    ring.IntArg[0] = 1;
    ring.IntArg[1] = 1;
    // At Age 189 with both IntArg flags set, Kind 1 bullets within 50 inclusive become Kind 4 with
    // BlendMode 0. Bullets 50.5 away, or of another Kind, are left alone.
    ring.Age = 189;
    Bullet& edge = PlaceBullet(10, 0, 150, 100);  // exactly 50 away
    edge.Kind = 1;
    edge.BlendMode = 2;
    Bullet& outside = PlaceBullet(11, 0, 100, 150.5);
    outside.Kind = 1;
    Bullet& other = PlaceBullet(12, 0, 100, 100);
    other.Kind = 0;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(ring.X, 100);
    EXPECT_EQ(edge.Kind, 4);
    EXPECT_EQ(edge.BlendMode, 0);
    EXPECT_EQ(outside.Kind, 1);
    EXPECT_EQ(other.Kind, 0);
    RunBulletFrames();  // Age 190: the player's place becomes the target
    // From Age 190 the target is the player's place and the ease is an eightieth, so (192 - 100) /
    // 80.
    EXPECT_DOUBLE_EQ(ring.RealArg[0], 192);
    EXPECT_DOUBLE_EQ(ring.RealArg[1], 400);
    EXPECT_DOUBLE_EQ(ring.X, 100 + 92 / 80.0);
    auto circles = fakekit::DrawsOf("DrawCircleShape");
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].args[2], 50);
    EXPECT_EQ(circles[0].colour, ColorFromRgb(238, 238, 238));
}

// Pattern 190 steps RealArg[1] along heading RealArg[0], so 30 frames of 2 at heading 0 give X
// 160. Only over Ages 30 to 59 does the heading gain RealArg[2] and the speed lose 2%, as in 2 *
// 0.98 = 1.96.
TEST_F(ExtraBossBullets, TurningRingBulletTurnsAndSlowsOnlyOverAges30To59) {
    Bullet& b = PlaceBullet(1, 190, 100, 100);
    b.RealArg[0] = 0;
    b.RealArg[1] = 2;
    b.RealArg[2] = 0.1;
    RunBulletFrames(30);
    EXPECT_DOUBLE_EQ(b.X, 160);
    EXPECT_DOUBLE_EQ(b.RealArg[0], 0);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.RealArg[0], 0.1);
    EXPECT_DOUBLE_EQ(b.RealArg[1], 1.96);
    b.Age = 60;
    double heading = b.RealArg[0];
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.RealArg[0], heading);
    // Set to X 400.5, it is freed on the next frame.
    b.X = 400.5;
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
}

// Pattern 191 eases a hundredth of the way to (RealArg[5], RealArg[6]), giving (200 - 100) / 100 =
// 1 and (300 - 100) / 100 = 2. It also eases RealArg[4] a two-hundredth of the way toward 40 and
// counts IntArg[0] up, all without a random draw.
TEST_F(ExtraBossBullets, BlackBallChasesNearThePlayerAndSendsRingsOfSixteen) {
    Bullet& ball = PlaceBullet(1500, 191, 100, 100);
    ball.IntArg[0] = 0;
    ball.IntArg[1] = 180;
    ball.IntArg[2] = 1;
    ball.RealArg[4] = 100;
    ball.RealArg[5] = 200;
    ball.RealArg[6] = 300;
    ball.Age = 1;
    ball.CancelProof = 1;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(ball.X, 101);
    EXPECT_DOUBLE_EQ(ball.Y, 102);
    EXPECT_DOUBLE_EQ(ball.RealArg[4], 100 + (40 - 100) / 200.0);
    EXPECT_EQ(ball.IntArg[0], 1);
    EXPECT_EQ(RandomIndex, 0);

    // When the count IntArg[0] reaches the limit IntArg[1], the count restarts at 0. The limit
    // becomes 180 plus a draw scaled by 61 / 10000, a new target is drawn about the player's
    // place, and a ring is fired.
    ball.IntArg[0] = 180;
    ball.Age = 180;
    RunBulletFrames();
    EXPECT_EQ(ball.IntArg[0], 0);
    EXPECT_EQ(ball.IntArg[1], static_cast<int>(1 / 10000.0 * 61) + 180);
    double a = 0.001 * TaggedReal(2, 6283), r = 0.1 * TaggedReal(3, 500);
    EXPECT_DOUBLE_EQ(ball.RealArg[5], 192 + r * std::cos(a));
    EXPECT_DOUBLE_EQ(ball.RealArg[6], 400 + r * std::sin(a));
    double ring = 0.001 * TaggedReal(4, 6283);
    int made = 0;
    // Slots are scanned in order, so the made-th live one has the drawn base heading plus made *
    // Pi / 8. Every one has speed 1.3 and a turn of 0.024, with the sign alternating, and
    // IntArg[2] flips once per bullet.
    for (int slot = 2000; slot < 3000; ++slot) {
        const Bullet& c = Bullets[slot];
        if (c.State == 0) continue;
        EXPECT_EQ(c.Kind, 20);
        EXPECT_EQ(c.Pattern, 190);
        EXPECT_DOUBLE_EQ(c.RealArg[0], ring + made * Pi / 8);
        EXPECT_DOUBLE_EQ(c.RealArg[1], 1.3);
        EXPECT_DOUBLE_EQ(c.RealArg[2], made % 2 == 0 ? 0.024 : -0.024);
        ++made;
    }
    EXPECT_EQ(made, 16);
    EXPECT_EQ(ball.IntArg[2], 1);  // sixteen flips
}
