// The Extra boss's first survival cards (phase 16): portals and curtains (character 0), the
// rings (character 1) and the line curtains with the swinging streams (character 2).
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
#include "scripts/scripts.h"
#include "support/behaviour_fixture.h"
#include "support/extra_boss_cards.h"
#include "support/fake_kit.h"
#include "support/world.h"

using behaviourtest::TaggedReal;

namespace {

// Fixture whose helpers drive or read the shared globals that the boss script writes: Bullets,
// Effects and the pattern arguments. Each test sets those up before a CallAt and reads them after.
class ExtraSurvivalCards : public ExtraBossCardTest {
protected:
    // The Extra boss fight in phase 16 at Rank 4 with a tagged random table, the boss at
    // (192, 80), the player at (192, 400).
    static Enemy& Begin(int character, int phase = 16) {
        // Returns the boss enemy from BeginExtraPhase. The phase defaults to 16, so each test here
        // plays the first survival card of the chosen character.
        return BeginExtraPhase(phase, character, 192, 80);
    }
    static void CallFrom(int first, int last) {
        // Both ends are inclusive, so CallFrom(62, 80) runs 19 frames. Tests use it where the
        // script keeps a countdown or counter that a single jump of frame would skip.
        for (int t = first; t <= last; ++t) CallAt(t);
    }
    static int LiveEffects(int type) {
        int n = 0;
        // Counts only live effects (State nonzero) of one type. The comparison adds 0 or 1 per
        // effect.
        for (const Effect& e : Effects) n += e.State != 0 && e.Type == type;
        return n;
    }
    static void FillBulletPool() {
        // Marks every slot as used with pattern 25, so the script finds no free slot, and counts
        // of patterns 167 to 169 stay unaffected.
        for (Bullet& b : Bullets) {
            b.State = 1;
            b.Pattern = 25;
        }
    }
};

// Checks what a survival card sets at its begin frame: phase kind 2, its number and seconds, and a
// boss with no hit points. The boss is read through BossState.BossSlot, so the card must already
// have begun.
void ExpectSurvivalCard(int number, int seconds) {
    EXPECT_EQ(BossState.PhaseKind, 2);
    EXPECT_EQ(BossState.SpellNumber, number);
    EXPECT_EQ(BossState.PhaseSeconds, seconds);
    const Enemy& boss = Enemies[BossState.BossSlot];
    EXPECT_EQ(boss.Hp, 0) << "a survival card: only the timer ends it";
    EXPECT_EQ(boss.HpMax, 0);
}

}  // namespace

// ---- card 143 ----------------------------------------------------------------------------

TEST_F(ExtraSurvivalCards, Card143OpensAPortalThenHidesTheBossAndBeginsAtFrame300) {
    // CallAt(1) gives the boss pattern 17 with (192, 150) in RealArg[0..1]. At 150 the first
    // portal appears at that same point, with 80 in RealArg[0].
    Enemy& boss = Begin(0);
    CallAt(1);
    EXPECT_EQ(boss.Pattern, 17);
    EXPECT_EQ(boss.RealArg[0], 192);
    EXPECT_EQ(boss.RealArg[1], 150);
    EXPECT_EQ(boss.RealArg[2], 20);
    EXPECT_EQ(boss.RealArg[3], 20);
    CallAt(150);
    std::vector<int> portals = SlotsWithPattern(168);
    ASSERT_EQ(portals.size(), 1u);
    const Bullet& p = Bullets[portals[0]];
    // SlotsWithPattern returns slot indices, so this checks that the portal was placed at slot
    // 2000 or above, not in the first free slot.
    EXPECT_GE(portals[0], 2000) << "the third block";
    EXPECT_EQ(p.Kind, 29);
    EXPECT_EQ(p.State, 2);
    EXPECT_EQ(p.IntArg[0], 0);
    EXPECT_EQ(p.IntArg[1], 0) << "the first portal frees itself instead of warping";
    EXPECT_EQ(p.RealArg[0], 80);
    EXPECT_EQ(p.X, 192);
    EXPECT_EQ(p.Y, 150);
    EXPECT_EQ(p.NoCollision, 1);
    EXPECT_EQ(p.CancelProof, 1);
    EXPECT_EQ(boss.Pose, 3);
    // The boss is moved off (192, 150). Frame 210 must then copy her actual position into
    // PatternArgReal[0..1], not the point she was sent to.
    boss.X = 190;
    boss.Y = 148;
    CallAt(210);
    EXPECT_EQ(BossState.BossCircleState, 4);
    EXPECT_EQ(PatternArgReal[0], 190);
    EXPECT_EQ(PatternArgReal[1], 148);
    EXPECT_EQ(PatternArgReal[2], 200);
    EXPECT_EQ(boss.Pattern, 0);
    // Both coordinates at 90000 put the boss far outside the field while the card runs, and her
    // pattern is cleared.
    EXPECT_EQ(boss.X, 90000);
    EXPECT_EQ(boss.Y, 90000);
    // 299 is one frame before the card's begin frame of 300, so the phase kind must not be 2 yet.
    CallAt(299);
    EXPECT_NE(BossState.PhaseKind, 2);
    CallAt(300);
    ExpectSurvivalCard(143, 100);
    CallAt(380);
    EXPECT_EQ(LiveEffects(10), 3);
}

TEST_F(ExtraSurvivalCards, Card143RainsOnOddFramesTakingItsDrawsOnlyForAPlacedBullet) {
    Begin(0);
    // Reproduces the 200 that frame 210 writes, because this test jumps straight to 421.
    PatternArgReal[2] = 200;
    CallAt(421);
    std::vector<int> rain = SlotsWithPattern(167);
    ASSERT_EQ(rain.size(), 1u);
    const Bullet& b = Bullets[rain[0]];
    EXPECT_EQ(b.Kind, 0);
    EXPECT_EQ(b.Red, 255);
    EXPECT_EQ(b.Green, 127);
    EXPECT_EQ(b.IntArg[0], 0);
    // The tags 1, 2 and 3 fix the order of the three draws: Vx first, then Vy, then X. The
    // RandomIndex of 3 checked below confirms that no other draw is taken.
    EXPECT_DOUBLE_EQ(b.Vx, TaggedReal(1, 200) * 0.001 - 0.1);
    EXPECT_DOUBLE_EQ(b.Vy, TaggedReal(2, 500) * 0.001 + 2.0);
    EXPECT_DOUBLE_EQ(b.X, TaggedReal(3, 4240) * 0.1 - 20);
    EXPECT_EQ(b.Y, -8);
    CallAt(422);
    EXPECT_EQ(SlotsWithPattern(167).size(), 1u) << "none on even frames";
    // The three draws all come from frame 421, and the even frame 422 took none.
    EXPECT_EQ(RandomIndex, 3);
    // Frame 423 is odd but finds a full pool. It must place nothing and leave the index at 3.
    FillBulletPool();
    CallAt(423);
    EXPECT_EQ(RandomIndex, 3) << "a full pool: no bullet, no draws";
}

TEST_F(ExtraSurvivalCards, Card143PortalPointFollowsThePlayerAndLaterPortalsWarp) {
    Begin(0);
    PatternArgReal[0] = 100;
    PatternArgReal[1] = 300;
    PatternArgReal[2] = 200;
    Player.X = 300;
    CallAt(422);
    // Each call moves the point 1/200 of the way to its target. X goes from 100 toward the
    // player's 300, giving 101. Y goes from 300 toward 100, giving 299. PatternArgReal[2] eases a
    // fiftieth toward 1: 200 - 3.98 = 196.02.
    EXPECT_DOUBLE_EQ(PatternArgReal[0], 100 + (300 - 100) / 200.0);
    EXPECT_DOUBLE_EQ(PatternArgReal[1], 300 + (100 - 300) / 200.0);
    EXPECT_DOUBLE_EQ(PatternArgReal[2], 200 + (1 - 200) / 50.0);
    // These are the radii of the six later portals, one every 200 frames from 600 to 1600. Each
    // must warp (IntArg[1] is 1), unlike the first.
    const double radii[] = {80, 100, 120, 140, 160, 250};
    for (int i = 0; i < 6; ++i) {
        // The previous portal is freed by hand, so each round finds exactly one live portal.
        for (int slot : SlotsWithPattern(168)) Bullets[slot].State = 0;
        CallAt(600 + 200 * i);
        std::vector<int> portals = SlotsWithPattern(168);
        ASSERT_EQ(portals.size(), 1u) << i;
        EXPECT_EQ(Bullets[portals[0]].IntArg[1], 1);
        EXPECT_EQ(Bullets[portals[0]].RealArg[0], radii[i]);
    }
    CallAt(1999);
    // By 1999 the two curtain positions start at -60 and 444.
    EXPECT_EQ(PatternArgReal[10], -60);
    EXPECT_EQ(PatternArgReal[11], 444);
    for (int slot : SlotsWithPattern(168)) EXPECT_EQ(Bullets[slot].State, 3) << "erased, cancel-proof too";
}

TEST_F(ExtraSurvivalCards, Card143CurtainsSweepAcrossAndWrapBy504) {
    Begin(0);
    PatternArgReal[2] = 50;
    // These start values sit next to the wrap. 443 + 1.95 passes the bound, so 504 is taken off.
    // -58 - 2.37 passes the other bound, so 504 is added.
    PatternArgReal[10] = 443;
    PatternArgReal[11] = -58;
    CallAt(2001);
    std::vector<int> curtain = SlotsWithPattern(167);
    // Frame 2001 places one bullet at each curtain position, the one at PatternArgReal[10] first.
    // The positions step after that.
    ASSERT_EQ(curtain.size(), 2u);
    EXPECT_EQ(Bullets[curtain[0]].X, 443);
    EXPECT_EQ(Bullets[curtain[0]].Vy, 1.4);
    EXPECT_EQ(Bullets[curtain[0]].Green, 200);
    EXPECT_EQ(Bullets[curtain[0]].Kind, 16);
    EXPECT_EQ(Bullets[curtain[0]].Angle, HalfPi);
    EXPECT_EQ(Bullets[curtain[1]].X, -58);
    EXPECT_EQ(Bullets[curtain[1]].Vy, 1.9);
    EXPECT_EQ(Bullets[curtain[1]].Red, 230);
    EXPECT_DOUBLE_EQ(PatternArgReal[10], 443 + 1.95 - 504);
    EXPECT_DOUBLE_EQ(PatternArgReal[11], -58 - 2.37 + 504);
    CallAt(2002);
    // 2001 fires and 2002 does not. The count stays 2 because no bullet was freed in between.
    EXPECT_EQ(SlotsWithPattern(167).size(), 2u) << "every third frame";
    CallAt(3861);
    EXPECT_EQ(SlotsWithPattern(167).size(), 2u) << "none after 3860";
    // By 3999 PatternArgInt[0], the colour toggle that the rings after 4000 read, is back at 0.
    CallAt(3999);
    EXPECT_EQ(PatternArgInt[0], 0);
}

TEST_F(ExtraSurvivalCards, Card143RingsCloseInFromOutsideTheFieldInAlternateColours) {
    Begin(0);
    PatternArgInt[0] = 0;
    CallAt(4000);
    // From 120 at 4000, PatternArgReal[2] eases a twentieth toward 1: 120 - 5.95 = 114.05.
    EXPECT_EQ(PatternArgReal[2], 120.0 + (1 - 120.0) / 20);
    CallAt(4090);
    EXPECT_EQ(LiveEffects(10), 4);
    // The ring's angle is the next draw after whatever 4090 took, so the index is read here rather
    // than fixed.
    int draw = RandomIndex + 1;
    CallAt(4130);
    std::vector<int> ring = SlotsWithPattern(169);
    ASSERT_EQ(ring.size(), 80u);
    // Each of the 80 bullets starts 310 from (192, 224) on the side opposite its heading, so the
    // ring closes in on that point. The heading steps by 2π/80.
    double a = TaggedReal(draw, 6283) * 0.001;
    for (int k = 0; k < 80; ++k) {
        const Bullet& b = Bullets[ring[k]];
        SCOPED_TRACE(k);
        EXPECT_EQ(b.Blue, 255);
        EXPECT_EQ(b.Red, 0);
        EXPECT_NEAR(b.Angle, a, 1e-9);
        EXPECT_NEAR(b.X, 192 + 310 * std::cos(a + Pi), 1e-9);
        EXPECT_NEAR(b.Y, 224 + 310 * std::sin(a + Pi), 1e-9);
        EXPECT_NEAR(b.Vx, 1.1 * std::cos(a), 1e-12);
        a += TwoPi / 80;
    }
    // The toggle flips after each ring: blue (Red 0) at 4130, then Red 255 at 4380.
    EXPECT_EQ(PatternArgInt[0], 1);
    CallAt(4380);
    EXPECT_EQ(Bullets[SlotsWithPattern(169).back()].Red, 255) << "yellow next";
}

TEST_F(ExtraSurvivalCards, Card143EndsWithFourRingsAndSixLongSpokes) {
    Begin(0);
    CallAt(5760);
    std::vector<int> all = SlotsWithPattern(169);
    // Four rings of 110 bullets plus six spokes of 76. The slot order puts every ring bullet
    // first, so index 440 is the first spoke bullet.
    EXPECT_EQ(all.size(), 4u * 110 + 76u * 6);
    // The first spoke bullet (m = 4) points right and starts 350 to the left of the centre.
    const Bullet& spoke = Bullets[all[440]];
    EXPECT_EQ(spoke.Angle, 0);
    EXPECT_NEAR(spoke.X, 192 - 350, 1e-9);
    EXPECT_NEAR(spoke.Vx, 1.415, 1e-12);
    EXPECT_EQ(spoke.Red, 255);
    EXPECT_EQ(spoke.Blue, 255);
}

// ---- card 144 ----------------------------------------------------------------------------

TEST_F(ExtraSurvivalCards, Card144DrawsItsOpeningRaysAndFiresTwelveFans) {
    Enemy& boss = Begin(1);
    CallAt(1);
    // Frame 1 clears PatternArgReal[10]. By 60, PatternArgReal[11] is 7, the length of each ray
    // drawn.
    EXPECT_EQ(PatternArgReal[10], 0);
    // Draws recorded before 60 are dropped, so only that frame's 11 line draws are counted.
    fakekit::ClearDraws();
    CallAt(60);
    EXPECT_EQ(PatternArgReal[11], 7);
    auto rays = fakekit::DrawsOf("DrawLineShape");
    ASSERT_EQ(rays.size(), 11u);
    // The first ray runs from (224, 166) straight up by PatternArgReal[11], that is 7.
    EXPECT_EQ(rays[0].args, (std::vector<double>{224, 166, 224, 166 - 7, 1}));
    EXPECT_EQ(rays[0].colour, 65535u);
    CallAt(110);
    ExpectSurvivalCard(144, 80);
    CallAt(200);
    EXPECT_EQ(boss.Pose, 3);
    CallAt(240);
    // The fire at 240 fills 132 slots, twelve fans of 11. ExpectFanAt checks the fans that begin
    // at slots 0 and 121. Those two rows differ only in their first value and in 4.8 against 2.8.
    std::vector<int> fan = behaviourtest::UsedBulletSlots();
    ASSERT_EQ(fan.size(), 132u);
    behaviourtest::ExpectFanAt(fan, 0, {2, 0, 0, 255, 255, 2, 255, 11, TwoPi / 11, 4.8, -HalfPi, true, 0, 192, 150});
    behaviourtest::ExpectFanAt(fan, 121, {1, 0, 0, 255, 255, 2, 255, 11, TwoPi / 11, 2.8, -HalfPi, true, 0, 192, 150});
    CallAt(245);
    // By 245 the boss is off the field and her pattern is cleared.
    EXPECT_EQ(boss.X, 90000);
    EXPECT_EQ(boss.Pattern, 0);
}

TEST_F(ExtraSurvivalCards, Card144InstallsTheRingsAndAddsItsRidersSlotBySlot) {
    Begin(1);
    CallAt(350);
    // The centre (192, 224) that the flyer test measures band distances from is stored by 350.
    EXPECT_EQ(PatternArgReal[0], 192);
    EXPECT_EQ(PatternArgReal[1], 224);
    CallAt(390);
    // The rings object takes slot 0. PatternArgInt[0] becomes the index of the last rider slot
    // used: it is 99 just before the first rider goes into slot 100.
    const Bullet& rings = Bullets[0];
    EXPECT_EQ(rings.State, 2);
    EXPECT_EQ(rings.Kind, 30);
    EXPECT_EQ(rings.Pattern, 170);
    EXPECT_EQ(rings.BlendMode, 2);
    EXPECT_EQ(rings.Green, 127);
    EXPECT_EQ(rings.X, 192);
    EXPECT_EQ(PatternArgInt[0], 0);
    CallAt(410);
    // By 410 all six bands are in state 1. The band holding the player later turns 2.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(rings.IntArg[k], 1);
    CallAt(720);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Bullets[1].RealArg[k], 270);
    CallAt(760);
    EXPECT_EQ(PatternArgInt[0], 99);
    // These are the speeds of eight riders, added one per 50 frames from 800. Each goes into the
    // next slot from 100 on.
    const double speeds[] = {60, -60, 53, -53, 49, -42, 42, -35};
    for (int i = 0; i < 8; ++i) {
        CallAt(800 + 50 * i);
        const Bullet& b = Bullets[100 + i];
        EXPECT_EQ(b.State, 1);
        EXPECT_EQ(b.Kind, 2);
        EXPECT_EQ(b.Pattern, 25);
        EXPECT_EQ(b.IntArg[0], -1);
        EXPECT_EQ(b.IntArg[1], 0);
        EXPECT_EQ(b.IntArg[2], 1);
        EXPECT_EQ(b.RealArg[1], speeds[i]);
        EXPECT_EQ(b.Green, 200);
    }
    CallFrom(1600, 1899);
    // From 1600 to 1899, one rider is added every 6 frames from 1644 to 1896. That makes (1896 -
    // 1644) / 6 + 1 = 43 riders, taking slots 108 to 150.
    EXPECT_EQ(PatternArgInt[0], 107 + 43) << "red riders at 1644 .. 1896";
    EXPECT_EQ(Bullets[108].Red, 255);
    EXPECT_EQ(Bullets[108].RealArg[1], -100);
    CallFrom(2100, 2399);
    // The same 43 are added from 2100 to 2399, taking slots 151 to 193. The first of them, 151, is
    // blue with speed 120.
    EXPECT_EQ(PatternArgInt[0], 107 + 86);
    EXPECT_EQ(Bullets[151].Blue, 255);
    EXPECT_EQ(Bullets[151].RealArg[1], 120);
}

TEST_F(ExtraSurvivalCards, Card144HighlightsThePlayersBandAndSendsThreeFlyersToIt) {
    // (player distance from the centre, band)
    struct Case {
        double distance;
        int band;
    };
    // The cases put band edges at 80 and 240, with each edge belonging to the inner band: 80 is
    // band 0 and 80.5 is band 1, while 240 is band 4 and 240.5 is band 5.
    for (Case c : {Case{80, 0}, Case{80.5, 1}, Case{200, 3}, Case{240, 4}, Case{240.5, 5}}) {
        Begin(1);
        Player.X = 192;
        Player.Y = 224 + c.distance;
        // 150 stands for the last rider slot used, so the three flyers must go into slots 151 to
        // 153 and leave the counter at 153.
        PatternArgInt[0] = 150;
        CallAt(3000);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(Bullets[0].IntArg[k], k == c.band ? 2 : 1) << c.distance;
        CallAt(3040);
        for (int j = 0; j < 3; ++j) {
            const Bullet& b = Bullets[151 + j];
            SCOPED_TRACE(testing::Message() << c.distance << " " << j);
            // The three flyers are 120 degrees apart, the first at HalfPi, at speed 2. RealArg[0]
            // keeps the same angle in degrees.
            double a = HalfPi + j * TwoPi / 3;
            EXPECT_EQ(b.Kind, 1);
            EXPECT_EQ(b.State, 2);
            EXPECT_EQ(b.IntArg[0], -1);
            EXPECT_EQ(b.IntArg[1], c.band);
            EXPECT_EQ(b.IntArg[2], 0);
            EXPECT_EQ(b.RealArg[1], -80) << "150 is even";
            EXPECT_NEAR(b.RealArg[0], RadToDeg(a), 1e-9);
            EXPECT_NEAR(b.Vx, 2 * std::cos(a), 1e-12);
        }
        EXPECT_EQ(PatternArgInt[0], 153);
    }
}

TEST_F(ExtraSurvivalCards, Card144StopsAddingRidersAtTheEndOfThePool) {
    Begin(1);
    // The counter is set two before the end, so exactly one free slot remains: the pool's last.
    PatternArgInt[0] = BulletPoolSize - 2;
    Bullets[BulletPoolSize - 1].State = 0;
    CallAt(3040);
    EXPECT_EQ(PatternArgInt[0], BulletPoolSize - 1);
    EXPECT_EQ(Bullets[BulletPoolSize - 1].Pattern, 25) << "the last slot is still used";
    // The next addition at 3240 finds no slot past the end, so the counter must not move beyond
    // BulletPoolSize - 1.
    CallAt(3240);
    EXPECT_EQ(PatternArgInt[0], BulletPoolSize - 1) << "no slot past the pool is counted or written";
}

// ---- card 145 ----------------------------------------------------------------------------

TEST_F(ExtraSurvivalCards, Card145TremblesEverWiderWhileTheCircleRises) {
    Enemy& boss = Begin(2);
    CallAt(1);
    CallAt(60);
    // At 60 the circle state turns 4 and a countdown of 20 starts in PatternArgInt[1].
    EXPECT_EQ(BossState.BossCircleState, 4);
    EXPECT_EQ(PatternArgInt[1], 20);
    CallAt(61);
    // At 61 the boss stands one right of 192. PatternArgReal[1] eases from 150 toward -250 by
    // 1/400 per frame.
    EXPECT_EQ(boss.X, 193);
    EXPECT_EQ(boss.Pose, 3);
    EXPECT_DOUBLE_EQ(PatternArgReal[1], 150 + (-250 - 150) / 400.0);
    CallFrom(62, 80);  // the countdown of 20 runs out at 80
    // When the countdown runs out it restarts one shorter, at 19. The sign in PatternArgInt[0]
    // turns to -1 and PatternArgReal[2] rises to 2, so at 81 the boss stands 2 left of 192.
    EXPECT_EQ(PatternArgInt[0], -1);
    EXPECT_EQ(PatternArgInt[1], 19);
    EXPECT_EQ(PatternArgInt[2], 19);
    EXPECT_DOUBLE_EQ(PatternArgReal[2], 2);
    EXPECT_DOUBLE_EQ(PatternArgReal[3], 1.15);
    CallAt(81);
    EXPECT_EQ(boss.X, 190);
    CallAt(300);
    EXPECT_EQ(boss.X, 90000);
}

TEST_F(ExtraSurvivalCards, Card145InstallsSixInvisibleControllersAndStartsTheFirstPass) {
    Begin(2);
    CallAt(350);
    ExpectSurvivalCard(145, 100);
    EXPECT_EQ(PatternArgInt[0], -1);
    EXPECT_EQ(PatternArgInt[1], 0);
    // PatternArgInt[3] and [4] keep the first two draws, truncated to whole numbers.
    EXPECT_EQ(PatternArgInt[3], static_cast<int>(TaggedReal(1, 6283) * 0.001));
    EXPECT_EQ(PatternArgInt[4], static_cast<int>(TaggedReal(2, 6283) * 0.001));
    // These are the values each controller must hold in IntArg[3] and IntArg[4]. The first three
    // hold 0 in both.
    const int partners[6][2] = {{0, 0}, {0, 0}, {0, 0}, {200, 400}, {400, 0}, {0, 200}};
    for (int k = 0; k < 6; ++k) {
        const Bullet& c = Bullets[2000 + k];
        SCOPED_TRACE(k);
        EXPECT_EQ(c.State, 1);
        EXPECT_EQ(c.Pattern, 171);
        EXPECT_EQ(c.BlendMode, 1);
        EXPECT_EQ(c.BlendParam, 0);
        EXPECT_EQ(c.NoCollision, 1);
        EXPECT_EQ(c.CancelProof, 1);
        EXPECT_EQ(c.IntArg[0], 0);
        // The six controllers fill slots 2000 to 2005, with IntArg[1] stepping by 200.
        EXPECT_EQ(c.IntArg[1], 200 * k);
        EXPECT_EQ(c.IntArg[3], partners[k][0]);
        EXPECT_EQ(c.IntArg[4], partners[k][1]);
    }
    CallAt(360);
    // Three controllers (2000, 2002, 2004) start at 360, and PatternArgInt[1] counts the pass.
    // PatternArgReal[2] holds 2004's 192, so each start overwrites the point of the one before it.
    EXPECT_EQ(Bullets[2000].IntArg[0], 1);
    EXPECT_EQ(Bullets[2000].X, 30);
    EXPECT_EQ(Bullets[2000].IntArg[9], 30);
    EXPECT_EQ(Bullets[2000].IntArg[5], 100);
    EXPECT_EQ(Bullets[2000].IntArg[2], -1);
    EXPECT_EQ(Bullets[2002].X, 354);
    EXPECT_EQ(Bullets[2002].IntArg[2], 1);
    EXPECT_EQ(Bullets[2004].IntArg[0], 2);
    EXPECT_EQ(Bullets[2004].IntArg[9], 192);
    EXPECT_EQ(PatternArgInt[1], 1);
    EXPECT_EQ(PatternArgReal[2], 192) << "the last point written";
}

TEST_F(ExtraSurvivalCards, Card145SinglePassesCountTheirRulesOnFrom6To9) {
    Begin(2);
    CallAt(350);
    // Six timed passes run 480 frames apart, from 360 to 2760, and the count reaches 6.
    for (int t = 360; t <= 2760; t += 480) CallAt(t);
    EXPECT_EQ(PatternArgInt[1], 6);
    EXPECT_EQ(Bullets[2000].IntArg[5], 67) << "the last pass is shorter";
    CallAt(3300);
    const Bullet& g = Bullets[2000];
    EXPECT_EQ(g.IntArg[0], 3);
    EXPECT_EQ(g.IntArg[2], -1);
    EXPECT_EQ(g.IntArg[3], 6);
    EXPECT_EQ(g.IntArg[5], 83);
    EXPECT_EQ(g.IntArg[9], 100);
    // At 3300 the single passes begin. The first puts 2000 in mode 3 at (-16, 100) with the rule
    // count 6.
    EXPECT_EQ(g.X, -16);
    int draw = RandomIndex + 1;
    CallAt(3600);
    EXPECT_EQ(Bullets[2005].IntArg[0], 4);
    EXPECT_EQ(Bullets[2005].IntArg[6], -6);
    // Mode 4's IntArg[7] is the next draw, computed as draw / 10000 × 8 and truncated.
    EXPECT_EQ(Bullets[2005].IntArg[7], static_cast<int>(draw / 10000.0 * 8));
    EXPECT_EQ(PatternArgInt[1], 7);
    // Eight more passes bring the count to 9. It rises once at each pass that ends a round: 3600,
    // 4000 and 4400.
    for (int t : {3700, 3800, 3900, 4000, 4100, 4200, 4300, 4400}) CallAt(t);
    EXPECT_EQ(PatternArgInt[1], 9);
    EXPECT_EQ(Bullets[2002].RealArg[0], 40);
}

// The single passes after the six timed ones, row by row: each listed frame restarts its
// generator from its point in its mode with the rule count c (6 at first, one more after
// each pass that ends a round), takes its draws in the order given, and leaves every field
// it does not list as it was; no generator changes at any other frame of 3201..4400.
TEST_F(ExtraSurvivalCards, Card145SinglePassesFollowTheirTimetable) {
    // Names the four ways a pass sets its remaining fields. They are applied below to the expected
    // copy.
    enum Extra { Plain, DrawnPhase, DrawnOrderAndOffset, Offset40 };
    struct Pass {
        int frame, slot;
        double x, y;
        int mode;
        int direction;  // mode 3: IntArg[2]
        int ruleSign;   // IntArg[3] (mode 3) or IntArg[6] (mode 4) = ruleSign x c
        Extra extra;
        bool countsOn;  // then PatternArgInt[1] += 1
    };
    const Pass passes[] = {
        {3300, 2000, -16, 100, 3, -1, 1, Plain, false},
        {3500, 2001, 400, 348, 3, 1, -1, Plain, false},
        {3600, 2005, 400, 224, 4, 0, -1, Plain, true},
        {3700, 2002, -16, 100, 3, -1, 1, DrawnPhase, false},
        {3800, 2003, -16, 224, 4, 0, 1, Plain, false},
        {3900, 2000, 400, 348, 3, 1, -1, DrawnPhase, false},
        {4000, 2004, 400, 224, 4, 0, -1, Plain, true},
        {4100, 2001, -16, 100, 3, -1, 1, DrawnOrderAndOffset, false},
        {4200, 2005, -16, 224, 4, 0, 1, Plain, false},
        {4300, 2002, 400, 348, 3, 1, -1, Offset40, false},
        {4400, 2003, 400, 224, 4, 0, -1, Plain, true},
    };
    Begin(2);
    // Every frame is played, so the state at 3200 matches a real run.
    CallFrom(350, 3200);
    ASSERT_EQ(PatternArgInt[1], 6) << "after the six timed passes";
    // Marks in the fields a pass may leave alone, and a table whose draws differ.
    for (int k = 0; k < 6; ++k) {
        Bullet& g = Bullets[2000 + k];
        g.IntArg[2] = 33;
        g.IntArg[3] = 44;
        g.IntArg[6] = 55;
        g.IntArg[7] = 66;
        g.IntArg[8] = 99;
        g.RealArg[0] = 7.5;
        g.RealArg[1] = 8.5;
        g.Age = 77;
    }
    // The refill gives neighbouring entries different values, so a draw taken out of order yields
    // a wrong number.
    for (int i = 0; i < RandomTableSize; ++i) RandomTable[i] = (i * 3571 + 917) % 10000;
    // cursor mirrors RandomIndex, and nextEntry advances it with wraparound. The predicted values
    // hold only if the script takes its draws in the same order as the code below.
    int cursor = RandomIndex;
    auto nextEntry = [&cursor] {
        cursor = (cursor + 1) % RandomTableSize;
        return RandomTable[cursor];
    };
    auto drawInt = [&](int n) { return behaviourtest::TaggedInt(nextEntry(), n); };
    auto drawReal = [&](double n) { return TaggedReal(nextEntry(), n); };
    int c = 6;
    int played = 0;
    for (int f = 3201; f <= 4400; ++f) {
        // want starts as a copy of the six controllers before the frame. Only a pass frame edits
        // it.
        Bullet want[6];
        for (int k = 0; k < 6; ++k) want[k] = Bullets[2000 + k];
        double pointX = PatternArgReal[2], pointY = PatternArgReal[3];
        int length = PatternArgInt[2];
        CallAt(f);
        const Pass* pass = nullptr;
        for (const Pass& p : passes) {
            if (p.frame == f) pass = &p;
        }
        SCOPED_TRACE(testing::Message() << "F" << f << (pass ? " (a pass)" : ""));
        if (pass) {
            ++played;
            // Each pass sets the mode, length 83, IntArg[8] 0 and Age 0, places the controller and
            // copies y into IntArg[9].
            Bullet& g = want[pass->slot - 2000];
            g.IntArg[0] = pass->mode;
            g.IntArg[5] = 83;
            g.IntArg[8] = 0;
            g.IntArg[9] = static_cast<int>(pass->y);
            g.X = pass->x;
            g.Y = pass->y;
            g.Age = 0;
            if (pass->mode == 3) {
                g.IntArg[2] = pass->direction;
                g.IntArg[3] = pass->ruleSign * c;
            } else {
                g.IntArg[6] = pass->ruleSign * c;
                g.IntArg[7] = drawInt(7);
            }
            if (pass->extra == DrawnPhase) g.RealArg[1] = drawReal(6283) * 0.001;
            if (pass->extra == DrawnOrderAndOffset) {
                g.IntArg[6] = drawInt(1);
                g.RealArg[0] = drawInt(6) * 5 - 15;
                g.RealArg[1] = 0;
            }
            if (pass->extra == Offset40) g.RealArg[0] = 40;
            // c rises after the pass is built, so the pass that ends a round still uses the old
            // count.
            if (pass->countsOn) ++c;
            pointX = pass->x;
            pointY = pass->y;
            length = 83;
        }
        ASSERT_EQ(PatternArgInt[1], c);
        ASSERT_EQ(PatternArgInt[2], length);
        ASSERT_EQ(PatternArgReal[2], pointX) << "the point written";
        ASSERT_EQ(PatternArgReal[3], pointY);
        // This is checked on every frame, pass or not, so a stray draw between passes fails here.
        ASSERT_EQ(RandomIndex, cursor) << "the draws taken";
        for (int k = 0; k < 6; ++k) {
            const Bullet& got = Bullets[2000 + k];
            const Bullet& w = want[k];
            SCOPED_TRACE(testing::Message() << "generator " << 2000 + k);
            EXPECT_EQ(got.State, 1);
            EXPECT_EQ(got.Pattern, 171);
            EXPECT_EQ(got.Age, w.Age);
            EXPECT_EQ(got.X, w.X);
            EXPECT_EQ(got.Y, w.Y);
            for (int i = 0; i < 10; ++i) {
                EXPECT_EQ(got.IntArg[i], w.IntArg[i]) << "IntArg " << i;
                EXPECT_DOUBLE_EQ(got.RealArg[i], w.RealArg[i]) << "RealArg " << i;
            }
        }
        // Stops at the first failing frame, so one mismatch is not reported again for every later
        // frame.
        if (HasFailure()) return;
    }
    // All 11 rows were met, and the count went from 6 to 9.
    EXPECT_EQ(played, 11);
    EXPECT_EQ(c, 9);
}

TEST_F(ExtraSurvivalCards, Card145EndsWithTwoSwingingStreamsAndTheRowBetweenThem) {
    Begin(2);
    int draw = RandomIndex + 1;
    CallAt(4800);
    // 4800 takes three draws. The third gives the phase stored in both PatternArgReal[3] and [4].
    EXPECT_EQ(RandomIndex, draw + 2);
    EXPECT_DOUBLE_EQ(PatternArgReal[3], TaggedReal(draw + 2, 6283) * 0.001);
    EXPECT_EQ(PatternArgReal[4], PatternArgReal[3]);
    EXPECT_EQ(PatternArgReal[10], 1.9);
    double phase = PatternArgReal[3];
    CallAt(4900);
    std::vector<int> red = SlotsWithPattern(192);
    std::vector<int> between = SlotsWithPattern(193);
    ASSERT_EQ(red.size(), 2u);
    ASSERT_EQ(between.size(), 1u);
    const Bullet& a = Bullets[red[0]];
    const Bullet& b = Bullets[red[1]];
    const Bullet& c = Bullets[between[0]];
    EXPECT_EQ(a.Red, 255);
    // Both streams swing with the same phase, 80 either way: one about x 64, the other about x
    // 320.
    EXPECT_DOUBLE_EQ(a.X, 64 + 80 * std::sin(phase));
    EXPECT_EQ(b.Blue, 255);
    EXPECT_DOUBLE_EQ(b.X, 320 + 80 * std::sin(phase));
    EXPECT_EQ(c.IntArg[0], red[0]);
    EXPECT_EQ(c.IntArg[1], red[1]);
    // The row between sits at x -999999 and keeps the two stream slots in IntArg[0] and [1].
    // PatternArgInt[1] counts these rows.
    EXPECT_EQ(c.X, -999999);
    EXPECT_EQ(PatternArgInt[1], 0);
    CallAt(4901);
    EXPECT_EQ(SlotsWithPattern(192).size(), 2u) << "even frames only";
    CallAt(5000);  // 5000 % 180 = 140: the row between closes the gap
    EXPECT_EQ(PatternArgInt[1], 1);
}
