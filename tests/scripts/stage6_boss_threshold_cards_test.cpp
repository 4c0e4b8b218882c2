// The Extra boss's cards of phase 20: the node rings (character 0), the crossing with its
// wall layers (character 1) and the wheels with trails (character 2), each changing as her
// hit points pass two thresholds.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/items.h"
#include "core/player.h"
#include "core/random.h"
#include "scripts/scripts.h"
#include "support/behaviour_fixture.h"
#include "support/extra_boss_cards.h"
#include "support/world.h"

using behaviourtest::TaggedReal;

namespace {

// Fixture for phase 20; Begin starts the phase for one character with the boss at (192, 224), the
// base that the expected ring and wall positions below are computed from.
class ExtraThresholdCards : public ExtraBossCardTest {
protected:
    static Enemy& Begin(int character) {
        return BeginExtraPhase(20, character, 192, 224);
    }
    // Counts bullets in states 1 and 2 only; the erase test compares this count before and after a
    // threshold, so free slots and any other state are left out.
    static int LiveBullets() {
        int n = 0;
        for (const Bullet& b : Bullets) n += b.State == 1 || b.State == 2;
        return n;
    }
};

}  // namespace

// The three characters share the 61-item burst at frame 100 and the move at frame 130, and differ
// only in move target, spell number and hit points.
TEST_F(ExtraThresholdCards, EveryCardOpensWithSixtyOneItemsAndAMoveByCharacter) {
    struct Case {
        int character;
        double x, y;
    };
    // Draw 4 (after the three ring angles) is the side draw: tagged, RandInt(1) gives 0.
    for (Case c : {Case{0, 192, 90}, Case{1, 364, 120}, Case{2, 192, 140}}) {
        Enemy& boss = Begin(c.character);
        // With her X at 400 the first item is expected at X 384 while its Y stays at her 224, so
        // the burst is kept inside the field on that side.
        boss.X = 400;  // items start at the edge
        CallAt(100);
        int items = 0;
        for (const Item& item : Items) items += item.State != 0;
        EXPECT_EQ(items, 61);
        const Item& first = Items[0];
        EXPECT_EQ(first.X, 384);
        EXPECT_EQ(first.Y, 224);
        EXPECT_EQ(first.FallSpeed, -3);
        EXPECT_EQ(first.Kind, 0);
        // Items 0 and 40 take their angles from draws 1 and 3 with speeds 2.4 and 3.6, so all
        // three ring angles are drawn before the items; item 60 is of kind 1 and has no sideways
        // speed.
        double a0 = TaggedReal(1, 6283) * 0.001;
        EXPECT_DOUBLE_EQ(first.Vx, 2.4 * std::cos(a0));
        EXPECT_DOUBLE_EQ(Items[40].Vx, 3.6 * std::cos(TaggedReal(3, 6283) * 0.001));
        EXPECT_EQ(Items[60].Kind, 1);
        EXPECT_EQ(Items[60].Vx, 0);
        CallAt(130);
        // Exactly four draws by frame 130: the three ring angles and the side draw.
        EXPECT_EQ(RandomIndex, 4);
        EXPECT_EQ(boss.Pattern, 17);
        EXPECT_EQ(boss.RealArg[0], c.x);
        EXPECT_EQ(boss.RealArg[1], c.y);
        EXPECT_EQ(boss.RealArg[2], 16);
        CallAt(200);
        EXPECT_EQ(BossState.SpellNumber, 149 + c.character);
        EXPECT_EQ(BossState.PhaseSeconds, 90);
        // Expected hit points, indexed by character.
        const int hp[3] = {27000, 33000, 35000};
        EXPECT_EQ(boss.Hp, hp[c.character]);
    }
}

// Ninety items are live beforehand, so only ten of the 61 fit; the total of 100 shows the burst
// stops at a full pool instead of failing.
TEST_F(ExtraThresholdCards, TheItemBurstStopsWhenTheItemPoolIsFull) {
    Begin(0);
    for (int i = 0; i < 90; ++i) Items[i].State = 1;
    CallAt(100);
    int items = 0;
    for (const Item& item : Items) items += item.State != 0;
    EXPECT_EQ(items, 100);
    EXPECT_EQ(RandomIndex, 3) << "every ring angle is still drawn";
}

TEST_F(ExtraThresholdCards, Card149LaysAWideRingAboutThePlayerAndPartnerNodesAboutTheBoss) {
    Enemy& boss = Begin(0);
    CallAt(200);
    // The index after frame 200 names the first draw of the ring call at 340: that draw gives the
    // wide ring's start angle and the next one the node ring's.
    int draw = RandomIndex + 1;
    CallAt(340);
    EXPECT_EQ(PatternArgInt[0], 100);
    EXPECT_EQ(PatternArgInt[2], 1);
    std::vector<int> wide = SlotsWithPattern(183);
    std::vector<int> nodes = SlotsWithPattern(182);
    ASSERT_EQ(wide.size(), 16u);
    ASSERT_EQ(nodes.size(), 16u);
    double a = TaggedReal(draw, 6283) * 0.001;
    double b = TaggedReal(draw + 1, 6283) * 0.001;
    // Slots pair by order: the k-th node's IntArg[0] names the k-th wide-ring bullet, and odd
    // nodes carry IntArg[2] 60 (k = 1: 60, k = 2: 0).
    for (int k = 0; k < 16; ++k) {
        const Bullet& w = Bullets[wide[k]];
        const Bullet& n = Bullets[nodes[k]];
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(w.RealArg[0], k * Pi / 8 + a);
        EXPECT_EQ(w.RealArg[1], 600);
        EXPECT_DOUBLE_EQ(w.X, 192 + 600 * std::cos(w.RealArg[0]));
        EXPECT_EQ(w.CancelProof, 1);
        EXPECT_EQ(n.IntArg[0], wide[k]) << "its partner";
        EXPECT_EQ(n.IntArg[2], (k % 2) * 60);
        EXPECT_DOUBLE_EQ(n.RealArg[0], k * Pi / 8 + b);
        EXPECT_DOUBLE_EQ(n.Y, 224 + 50 * std::sin(n.RealArg[0]));
        EXPECT_EQ(n.Red, 255);
    }
    // PatternArgInt[1] records her hit points at the ring call; the erase test relies on this
    // record to detect a threshold crossing.
    EXPECT_EQ(PatternArgInt[1], boss.Hp);
    // Both centres drift toward her.
    boss.X = 292;
    // With her 100 to the right, one call moves one centre by a hundredth of the gap (1) and the
    // other by a 150th (about 0.667).
    CallAt(341);
    EXPECT_DOUBLE_EQ(PatternArgReal[0], 192 + 100 / 100.0);
    EXPECT_DOUBLE_EQ(PatternArgReal[2], 192 + 100 / 150.0);
}

TEST_F(ExtraThresholdCards, Card149ErasesOnceAtEachThresholdSparingItsRings) {
    Enemy& boss = Begin(0);
    CallAt(200);
    CallAt(340);
    CallAt(350);  // two aimed fans
    int rings = static_cast<int>(SlotsWithPattern(183).size() + SlotsWithPattern(182).size());
    EXPECT_EQ(LiveBullets(), rings + 32);
    // 18000 is below the first threshold, so the next call cancels both fans while the
    // cancel-proof rings stay.
    boss.Hp = 18000;
    CallAt(351);
    EXPECT_EQ(LiveBullets(), rings) << "the fans are cancelled, the cancel-proof rings stay";
    EXPECT_EQ(PatternArgInt[2], 1);
    CallAt(400);
    // 17000 lies in the same band as 18000, so no erase happens and the count is back up by the
    // next two fans fired at 400.
    boss.Hp = 17000;
    CallAt(401);
    EXPECT_EQ(LiveBullets(), rings + 32) << "no second erase for the same threshold";
    // Straight past both thresholds: one erase only.
    Begin(0);
    CallAt(200);
    CallAt(340);
    CallAt(350);
    int before = LiveBullets();
    // A drop from full to 5000 crosses both thresholds in one call; the count falls once and the
    // record jumps straight to 5000.
    Enemies[BossState.BossSlot].Hp = 5000;
    CallAt(351);
    EXPECT_LT(LiveBullets(), before);
    EXPECT_EQ(PatternArgInt[1], 5000);
}

TEST_F(ExtraThresholdCards, Card150CrossesTheFieldAndLaysWallLayersByBand) {
    Enemy& boss = Begin(1);
    CallAt(200);
    // Card 150 clears her move pattern and starts the hit-point record at 90000, above every
    // threshold.
    EXPECT_EQ(boss.Pattern, 0);
    EXPECT_EQ(PatternArgInt[1], 90000);
    boss.X = 192;
    CallAt(300);
    int draw = RandomIndex + 1;
    CallAt(340);
    // The crossing aims at 364 less a tenth of the draw and steps a 220th of the gap each frame;
    // from X 192 that step is positive.
    double tx = 364 - TaggedReal(draw, 200) * 0.1;
    EXPECT_DOUBLE_EQ(PatternArgReal[0], (tx - 192) / 220);
    EXPECT_DOUBLE_EQ(PatternArgReal[1], TaggedReal(draw + 1, 600) * 0.1 + 90);
    // (hit points, frame, band, angle base, angle range)
    struct Case {
        int hp, frame, band;
        double base, range;
    };
    // Each case sets her hit points, clears old wall layers and expects exactly one new layer:
    // 30000 gives band 0, 20000 band 1, 9000 band 2, whose angle base differs between 432 and 456.
    for (Case c : {Case{30000, 396, 0, -1.8707963267949002, 600}, Case{20000, 408, 1, 1.3207963267949, 500},
                   Case{9000, 432, 2, -1.8707963267949002, 600}, Case{9000, 456, 2, 1.2707963267949, 600}}) {
        boss.Hp = c.hp;
        PatternArgInt[1] = c.hp;
        for (int slot : SlotsWithPattern(185)) Bullets[slot].State = 0;
        double x = boss.X + PatternArgReal[0];
        int first = RandomIndex + 1;
        CallAt(c.frame);
        std::vector<int> layer = SlotsWithPattern(185);
        ASSERT_EQ(layer.size(), 1u) << c.frame;
        const Bullet& b = Bullets[layer[0]];
        EXPECT_EQ(b.IntArg[1], c.band);
        // Angle is the first draw over the case's range in thousandths plus the base; the turn is
        // the next draw over 280 in ten-thousandths less 0.014.
        EXPECT_DOUBLE_EQ(b.RealArg[0], TaggedReal(first, c.range) * 0.001 + c.base);
        EXPECT_DOUBLE_EQ(b.RealArg[1], TaggedReal(first + 1, 280) * 0.0001 - 0.014);
        EXPECT_DOUBLE_EQ(b.X, x);
        EXPECT_EQ(b.Blue, 255);
        EXPECT_EQ(b.CancelProof, 1);
    }
    boss.Hp = 30000;
    PatternArgInt[1] = 30000;
    for (int slot : SlotsWithPattern(185)) Bullets[slot].State = 0;
    CallAt(397);
    // Above 22000 a layer fired at 396 means none at 397.
    EXPECT_TRUE(SlotsWithPattern(185).empty()) << "above 22000 only every 22 frames";
}

// At exactly 192 she heads right; at 193 she heads left, so 192 itself counts with the left half.
TEST_F(ExtraThresholdCards, Card150SendsTheBossToTheRightFromExactly192) {
    Enemy& boss = Begin(1);
    CallAt(200);
    boss.X = 192;
    CallAt(340);
    EXPECT_GT(PatternArgReal[0], 0);
    boss.X = 193;
    CallAt(640);
    EXPECT_LT(PatternArgReal[0], 0);
}

TEST_F(ExtraThresholdCards, Card151OpensWheelsWithATrailEverySixthFromTheSeed) {
    Enemy& boss = Begin(2);
    CallAt(200);
    EXPECT_EQ(PatternArgInt[0], 0);
    // The 61 calls cover T 0 to 60, and the wheel is checked after the last of them.
    for (int t = 300; t <= 360; ++t) CallAt(t);  // T 0..60
    // The latest draw picks s; every sixth bullet from j = s carries a trail.
    int s = static_cast<int>(TaggedReal(RandomIndex, 5));
    std::vector<int> wheel = SlotsWithPattern(187);
    ASSERT_EQ(wheel.size(), 32u);
    for (int j = 0; j < 32; ++j) {
        const Bullet& b = Bullets[wheel[j]];
        SCOPED_TRACE(j);
        EXPECT_EQ(b.Blue, 255);
        EXPECT_EQ(b.RealArg[1], 2.6179938779915);
        // RealArg[3] rises by 12 per bullet from 16, reaching 388 at j = 31.
        EXPECT_EQ(b.RealArg[3], 12 * j + 16);
        EXPECT_EQ(b.RealArg[4], 30);
        EXPECT_EQ(b.IntArg[0], j % 6 == s ? 1 : 0);
        EXPECT_EQ(b.X, 192);
        EXPECT_EQ(b.Y, 140);
    }
    EXPECT_EQ(PatternArgInt[0], 61);
    EXPECT_EQ(boss.Pattern, 0);
}

TEST_F(ExtraThresholdCards, Card151EnteringTheNextBandRestartsTAndChargesInThatCall) {
    Enemy& boss = Begin(2);
    CallAt(200);
    for (int t = 300; t <= 422; ++t) CallAt(t);
    // T has reached 123; dropping to 20000 restarts T, and the same call runs T 0, which adds the
    // two charge effects and clears the wheels, leaving T at 1.
    EXPECT_EQ(PatternArgInt[0], 123);
    boss.Hp = 20000;
    int effects = 0;
    for (const Effect& e : Effects) effects += e.State != 0;
    CallAt(423);
    int after = 0;
    for (const Effect& e : Effects) after += e.State != 0;
    EXPECT_EQ(after, effects + 2) << "the new band's T 0 charges";
    EXPECT_EQ(PatternArgInt[0], 1);
    EXPECT_TRUE(SlotsWithPattern(187).empty()) << "the field was cleared";
    for (int t = 424; t <= 483; ++t) CallAt(t);  // T 60 of the second band
    std::vector<int> wheel = SlotsWithPattern(187);
    ASSERT_EQ(wheel.size(), 32u);
    // The second band's wheel turns at a different angle and RealArg[4] is 60 instead of 30.
    EXPECT_EQ(Bullets[wheel[0]].RealArg[1], 3.6651914291881003);
    EXPECT_EQ(Bullets[wheel[0]].RealArg[4], 60);
}

TEST_F(ExtraThresholdCards, Card151LastBandSplitsItsWheelAndAddsFans) {
    Enemy& boss = Begin(2);
    CallAt(200);
    CallAt(300);
    boss.Hp = 14000;
    CallAt(301);  // T back to 0: ten aimed fans of 5 and the downward ring of 19
    int fans = 0;
    for (const Bullet& b : Bullets) fans += b.State != 0 && b.Kind == 16;
    // Ten fans of 5 plus the ring of 19 gives 69 bullets of kind 16.
    EXPECT_EQ(fans, 10 * 5 + 19);
    for (int t = 302; t <= 361; ++t) CallAt(t);
    std::vector<int> wheel = SlotsWithPattern(187);
    ASSERT_EQ(wheel.size(), 32u);
    for (int j = 0; j < 32; ++j) {
        const Bullet& b = Bullets[wheel[j]];
        // Bullets with j % 4 of 0 or 1 are blue and turn by pi; 2 and 3 have no blue and turn by
        // -pi, so j = 5 is blue and j = 6 is not.
        bool blue = j % 4 <= 1;
        EXPECT_EQ(b.Blue, blue ? 255 : 0) << j;
        EXPECT_EQ(b.RealArg[1], blue ? Pi : -Pi) << j;
        EXPECT_EQ(b.RealArg[3], 12 * j + 16) << j;
        EXPECT_EQ(b.RealArg[4], 40);
    }
}
