// The Extra boss's first three card phases (2, 4 and 6), a card for each character: the
// opening frames of each card and its first volleys, against a tagged random table.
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
#include "platform/kit.h"
#include "scripts/scripts.h"
#include "support/behaviour_fixture.h"
#include "support/extra_boss_cards.h"
#include "support/fake_kit.h"
#include "support/world.h"

using behaviourtest::TaggedReal;

namespace {

// Every helper is static and works on the global pools (Bullets, Effects, RandomIndex, the
// PatternArg arrays), so each test sets up a phase with Begin and then drives it one frame at a
// time with CallAt, reading the shared state in between.
class ExtraFirstCards : public ExtraBossCardTest {
protected:
    // The fight at the phase with the character; the boss at (192, 80), the player at
    // (192, 400), hit points doubled so that the cards that take them flat show it.
    static Enemy& Begin(int phase, int character) {
        // The multiplier is set only after the fight is begun. The tests read the hit points once
        // the card begins at its own frame, so the doubled multiplier is already in place by then.
        Enemy& boss = BeginExtraPhase(phase, character, 192, 80);
        HpMultiplier = 2;
        return boss;
    }
    // The draw the next RandReal / RandInt takes.
    static int NextDraw() { return RandomIndex + 1; }
    // Counts every slot whose State is nonzero across the whole bullet pool, so bullets in State 1
    // and State 2 both count.
    static int LiveBullets() {
        int n = 0;
        // The comparison gives a bool, which adds 1 for a live slot and 0 for a free one.
        for (const Bullet& b : Bullets) n += b.State != 0;
        return n;
    }
    // The live effects of the type, in slot order.
    static std::vector<const Effect*> EffectsOf(int type) {
        // Holds pointers into the global Effects array. Callers read them straight away, before
        // any other frame runs.
        std::vector<const Effect*> found;
        for (const Effect& e : Effects) {
            if (e.State != 0 && e.Type == type) found.push_back(&e);
        }
        return found;
    }
    // Needs exactly one live effect of the type. That is why the tests call ClearEffects before a
    // frame: an earlier charge still alive would make the count 2. Value holds the colour as
    // packed by ColorFromRgb.
    static void ExpectEffect(int type, int red, int green, int blue, double x, double y) {
        std::vector<const Effect*> found = EffectsOf(type);
        // A failed ASSERT here returns only from this helper. The calling test goes on, but with
        // this check already marked as failed.
        ASSERT_EQ(found.size(), 1u) << "effect type " << type;
        EXPECT_EQ(found[0]->Value, static_cast<int>(ColorFromRgb(red, green, blue)));
        EXPECT_DOUBLE_EQ(found[0]->X, x);
        EXPECT_DOUBLE_EQ(found[0]->Y, y);
    }
    // Only State is zeroed. The other fields of a cleared effect stay as they were and are ignored
    // because the slot counts as free.
    static void ClearEffects() {
        for (Effect& e : Effects) e.State = 0;
    }
    // Checks the bullet's three colour channels one by one, so a failure names the channel that
    // differs.
    static void ExpectColour(const Bullet& b, int red, int green, int blue) {
        EXPECT_EQ(b.Red, red);
        EXPECT_EQ(b.Green, green);
        EXPECT_EQ(b.Blue, blue);
    }
    // Every slot of the group (1..3) taken but the first `free` of them.
    static void FillGroup(int group, int free) {
        // For example, group 3 with free 3 marks slots from 2·BulletGroupSize + 3 up to
        // 3·BulletGroupSize − 1. The first three slots of the group are left open, and the whole
        // group is full when free is 0.
        for (int i = (group - 1) * BulletGroupSize + free; i < group * BulletGroupSize; ++i) {
            Bullets[i].State = 1;
            // Pattern 25 is none of the patterns the tests count with SlotsWithPattern (128 to
            // 143). The filler therefore never shows in those counts, but it still takes up the
            // slot.
            Bullets[i].Pattern = 25;
        }
    }
};

}  // namespace

// Each case checks three things: frame 1 starts her move (pattern 17 toward x, y with equal
// divisors); the frame before the begin frame is still no card; the begin frame opens the spell
// card with its number, seconds and hit points.
TEST_F(ExtraFirstCards, EachCardMovesHerAtFrame1AndBeginsAtItsFrameWithItsHitPoints) {
    struct Case {
        int phase, character;
        double x, y, divisor;
        int begin, number, seconds, hp;  // hp as begun, with the multiplier at 2
    };
    // For example, the first case is card 125 for character 0. It moves her toward (192, 90) with
    // divisor 30 and begins at frame 150, lasting 57 seconds with 40000 hit points.
    for (Case c : {Case{2, 0, 192, 90, 30, 150, 125, 57, 40000}, Case{2, 1, 192, 150, 30, 150, 126, 61, 27000},
                   Case{2, 2, 192, 224, 40, 150, 127, 70, 14000}, Case{4, 0, 192, 120, 30, 150, 128, 60, 46000},
                   Case{4, 1, 192, 80, 30, 150, 129, 60, 34000}, Case{4, 2, 192, 120, 30, 160, 130, 60, 40000},
                   Case{6, 0, 344, 80, 30, 150, 131, 60, 40000}, Case{6, 1, 192, 80, 30, 150, 132, 60, 32000},
                   Case{6, 2, 192, 110, 30, 150, 133, 60, 48000}}) {
        SCOPED_TRACE(c.number);
        Enemy& boss = Begin(c.phase, c.character);
        // The frames are called sparsely here, jumping from 1 straight to the frame before the
        // begin frame.
        CallAt(1);
        EXPECT_EQ(boss.Pattern, 17);
        EXPECT_EQ(boss.RealArg[0], c.x);
        EXPECT_EQ(boss.RealArg[1], c.y);
        // Both divisor arguments are expected to be the same value.
        EXPECT_EQ(boss.RealArg[2], c.divisor);
        EXPECT_EQ(boss.RealArg[3], c.divisor);
        // This frame proves the card has not begun a frame early.
        CallAt(c.begin - 1);
        EXPECT_EQ(BossState.PhaseKind, 0);
        CallAt(c.begin);
        EXPECT_EQ(BossState.PhaseKind, 2) << "a spell card";
        EXPECT_EQ(BossState.SpellNumber, c.number);
        EXPECT_EQ(BossState.PhaseSeconds, c.seconds);
        EXPECT_EQ(boss.Hp, c.hp);
        // Opening the card lays no bullets; the volleys come only at later frames.
        EXPECT_EQ(LiveBullets(), 0) << "nothing is fired before the card";
    }
}

// ---- card 125 ----

TEST_F(ExtraFirstCards, Card125ChangesColourBlueRedYellowGreenAndAimsHerAboveTheCentre) {
    // Card 125 is phase 2 for character 0.
    Enemy& boss = Begin(2, 0);
    // The colour index is left at 3 here, so the first change at 250 wraps it round to 0, which is
    // blue.
    CallAt(150);
    EXPECT_EQ(PatternArgInt[1], 3);
    struct Step {
        int frame;
        int index, red, green, blue;
    };
    // The changes come 420 frames apart. The index runs 0, 1, 2, 3 and is back to 0 at 1930.
    for (Step s : {Step{250, 0, 0, 0, 255}, Step{670, 1, 255, 0, 0}, Step{1090, 2, 255, 255, 0},
                   Step{1510, 3, 0, 255, 0}, Step{1930, 0, 0, 0, 255}}) {
        SCOPED_TRACE(s.frame);
        ClearEffects();
        // Pose is reset first, so that the later check of 3 shows this frame set it.
        boss.Pose = 0;
        // This frame takes exactly one draw: afterwards RandomIndex equals this value.
        int draw = NextDraw();
        CallAt(s.frame);
        EXPECT_EQ(PatternArgInt[0], 250);
        EXPECT_EQ(PatternArgInt[1], s.index);
        EXPECT_EQ(PatternArgInt[2], s.red);
        EXPECT_EQ(PatternArgInt[3], s.green);
        EXPECT_EQ(PatternArgInt[4], s.blue);
        ExpectEffect(12, s.red, s.green, s.blue, boss.X, boss.Y);
        // The aim angle comes from the single draw. Her target then lies on a circle of radius 150
        // about (192, 224).
        double a = TaggedReal(draw, 1200) * 0.001 - 2.1707963267949;
        // The same drawn angle also starts both running points, [0] and [1].
        EXPECT_DOUBLE_EQ(PatternArgReal[0], a);
        EXPECT_DOUBLE_EQ(PatternArgReal[1], a);
        EXPECT_DOUBLE_EQ(boss.RealArg[0], 192 + 150 * std::cos(a));
        EXPECT_DOUBLE_EQ(boss.RealArg[1], 224 + 150 * std::sin(a));
        EXPECT_EQ(boss.Pose, 3);
        EXPECT_EQ(RandomIndex, draw);
        EXPECT_EQ(LiveBullets(), 0);
    }
}

// Card 125's bullets are laid at frame 290, after the colour change at 250.
TEST_F(ExtraFirstCards, Card125LaysTwoDriftingBulletsAboutTheTwoRunningPoints) {
    Begin(2, 0);
    CallAt(150);
    CallAt(250);
    // The running points are both set to the drawn angle at 250, so both bullets of this pair are
    // laid about the same spot.
    double p = PatternArgReal[0];
    int draw = NextDraw();
    CallAt(290);
    std::vector<int> slots = SlotsWithPattern(128);
    ASSERT_EQ(slots.size(), 2u);
    for (int j = 0; j < 2; ++j) {
        SCOPED_TRACE(j);
        const Bullet& b = Bullets[slots[j]];
        // Each bullet takes three draws in a row, so the second bullet starts at draw + 3.
        int d = draw + 3 * j;  // place angle, distance, heading
        double a = TaggedReal(d, 6283) * 0.001;
        double r = TaggedReal(d + 1, 1300) * 0.1;
        double c = TaggedReal(d + 2, 6283) * 0.001;
        EXPECT_EQ(b.Kind, 4);
        EXPECT_EQ(b.State, 2);
        ExpectColour(b, 0, 0, 255);
        EXPECT_EQ(b.BlendMode, 0);
        // The spot lies 220 from (192, 224) at the point's angle. The bullet is placed a drawn
        // distance r from that spot, at the drawn angle a.
        EXPECT_DOUBLE_EQ(b.X, 192 + 220 * std::cos(p) + r * std::cos(a));
        EXPECT_DOUBLE_EQ(b.Y, 224 + 220 * std::sin(p) + r * std::sin(a));
        EXPECT_DOUBLE_EQ(b.Vx, std::cos(c));
        EXPECT_DOUBLE_EQ(b.Vy, std::sin(c));
        EXPECT_EQ(b.RealArg[0], 0);
    }
    // After laying, the two points step apart by the same amount in opposite directions.
    EXPECT_DOUBLE_EQ(PatternArgReal[0], p + 0.0349065850398867);
    EXPECT_DOUBLE_EQ(PatternArgReal[1], p - 0.0349065850398867);
    // PatternArgInt[0] keeps the frame of the last laying.
    EXPECT_EQ(PatternArgInt[0], 290);
    CallAt(520);  // T 100, in 51..289 but not 60: nothing
    EXPECT_EQ(SlotsWithPattern(128).size(), 2u);
}

// The test sets the random table by hand so that the first drawn point falls off the field and has
// to be drawn again.
TEST_F(ExtraFirstCards, Card125DrawsAPointAgainUntilItLiesOnTheField) {
    Begin(2, 0);
    CallAt(150);
    CallAt(250);
    PatternArgReal[0] = 0;  // the first point at (412, 224), beyond the right edge
    // NextDraw is RandomIndex + 1, so the next draw reads RandomTable[1].
    RandomIndex = 0;
    // First try: angle 0, distance 130 (further right); second: angle about pi.
    RandomTable[1] = 0;
    // The first try uses entries 1 and 2 and is rejected. The second try, on entries 3 and 4, is
    // kept.
    RandomTable[2] = 9999;
    RandomTable[3] = 5000;
    RandomTable[4] = 9999;
    CallAt(300);
    std::vector<int> slots = SlotsWithPattern(128);
    ASSERT_EQ(slots.size(), 2u);
    const Bullet& b = Bullets[slots[0]];
    // The test turns a table entry into a value as entry / 10000 × (range + 1). Here the angle is
    // 0.5 × 6284 × 0.001 ≈ 3.142 and the distance is 0.9999 × 1301 × 0.1 ≈ 130.1, so x ≈ 412 −
    // 130.1 ≈ 281.9, which is on the field.
    double a = 5000 / 10000.0 * 6284 * 0.001;
    double r = 9999 / 10000.0 * 1301 * 0.1;
    EXPECT_DOUBLE_EQ(b.X, 412 + r * std::cos(a));
    // Two tries of two draws each come before the heading, which makes the heading draw the fifth.
    EXPECT_DOUBLE_EQ(b.Vx, std::cos(TaggedReal(5, 6283) * 0.001)) << "its heading is the fifth draw";
}

// Within card 125, T is the frame modulo 420: 860 % 420 = 20 and 900 % 420 = 60. The colour at
// this point is red, set at 670.
TEST_F(ExtraFirstCards, Card125ShowsTheInverseColourAt20AndSendsTheCentreBurstAt60) {
    Enemy& boss = Begin(2, 0);
    CallAt(150);
    CallAt(250);  // blue
    CallAt(670);  // red
    ClearEffects();
    CallAt(860);  // T 20: a pair and the inverse charge
    // The inverse of red (255, 0, 0) is (0, 255, 255).
    ExpectEffect(12, 0, 255, 255, boss.X, boss.Y);
    EXPECT_EQ(SlotsWithPattern(128).size(), 2u);
    // She is moved first, which shows that the burst starts from her X as it stands at T 60.
    boss.X = 150;
    CallAt(900);  // T 60
    std::vector<int> burst = SlotsWithPattern(129);
    ASSERT_EQ(burst.size(), 1u);
    const Bullet& b = Bullets[burst[0]];
    EXPECT_EQ(b.Kind, 18);
    EXPECT_EQ(b.State, 1);
    ExpectColour(b, 0, 255, 255);
    EXPECT_EQ(b.BlendMode, 2);
    EXPECT_EQ(b.X, 150);
    EXPECT_EQ(b.Y, boss.Y);
    // The burst is marked CancelProof, like the other card bullets these tests check.
    EXPECT_EQ(b.CancelProof, 1);
}

// ---- card 126 ----

TEST_F(ExtraFirstCards, Card126SetsUpItsHexagonWithAnUnusedDrawAndLaysCornersEdgesAndCentre) {
    // Card 126 is phase 2 for character 1.
    Enemy& boss = Begin(2, 1);
    int draw = NextDraw();
    CallAt(150);
    // The hexagon's starting spin is the draw less a quarter turn.
    double angle = TaggedReal(draw, 6283) * 0.001 - HalfPi;
    EXPECT_EQ(PatternArgReal[0], 192);
    EXPECT_EQ(PatternArgReal[1], 150);
    EXPECT_DOUBLE_EQ(PatternArgReal[2], angle);
    EXPECT_EQ(PatternArgReal[3], 0);
    EXPECT_EQ(PatternArgReal[4], 80);
    EXPECT_EQ(PatternArgReal[5], 192);
    EXPECT_EQ(PatternArgReal[6], 150);
    // Two draws are taken at 150. The second (draw + 1) appears in none of the values checked; the
    // centre's spin at 280 reads draw + 2.
    EXPECT_EQ(RandomIndex, draw + 1) << "the spin draw is taken";
    CallAt(240);
    ExpectEffect(10, 0, 127, 255, 192, 150);
    EXPECT_EQ(boss.Pose, 3);
    ClearEffects();
    // At 280 the whole figure is laid in one frame: six corners, four beads on each edge, and the
    // centre.
    CallAt(280);
    std::vector<int> corners = SlotsWithPattern(130);
    ASSERT_EQ(corners.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const Bullet& c = Bullets[corners[k]];
        // PatternArgInt[0..5] record the corner slots in corner order. Later frames find each
        // corner through these.
        EXPECT_EQ(PatternArgInt[k], corners[k]);
        EXPECT_GE(corners[k], 2000) << "the fourth block";
        EXPECT_EQ(c.Kind, 1);
        ExpectColour(c, 0, 127, 255);
        EXPECT_EQ(c.IntArg[0], k);
        // Corner k lies 80 from (192, 150) at the spin angle plus k·π/3.
        EXPECT_DOUBLE_EQ(c.RealArg[0], k * Pi / 3);
        EXPECT_EQ(c.RealArg[1], 80);
        EXPECT_DOUBLE_EQ(c.X, 192 + 80 * std::cos(angle + k * Pi / 3));
        EXPECT_DOUBLE_EQ(c.Y, 150 + 80 * std::sin(angle + k * Pi / 3));
        EXPECT_EQ(c.CancelProof, 1);
    }
    std::vector<int> beads = SlotsWithPattern(131);
    ASSERT_EQ(beads.size(), 24u);
    for (int n = 0; n < 24; ++n) {
        const Bullet& b = Bullets[beads[n]];
        // Bead n sits on edge e = n / 4, at m fifths of the way from its corner to the next one.
        // For example, n = 9 gives e = 2, m = 2 and next = 3.
        int e = n / 4, m = n % 4 + 1, next = (e + 1) % 6;
        SCOPED_TRACE(n);
        EXPECT_GE(beads[n], 1000);
        EXPECT_LT(beads[n], 2000);
        EXPECT_EQ(b.IntArg[0], e);
        EXPECT_EQ(b.IntArg[1], next);
        EXPECT_EQ(b.IntArg[2], m);
        const Bullet& a = Bullets[corners[e]];
        const Bullet& c = Bullets[corners[next]];
        // A small tolerance is allowed because the expected point is worked out by interpolating
        // the corners, not by the code's own formula.
        EXPECT_NEAR(b.X, a.X + (c.X - a.X) * m / 5, 1e-12);
        EXPECT_NEAR(b.Y, a.Y + (c.Y - a.Y) * m / 5, 1e-12);
        EXPECT_EQ(b.CancelProof, 1);
    }
    std::vector<int> centre = SlotsWithPattern(133);
    ASSERT_EQ(centre.size(), 1u);
    const Bullet& c = Bullets[centre[0]];
    // The centre bullet's colour differs from the colour of the effect shown with it.
    ExpectColour(c, 64, 255, 64);
    EXPECT_EQ(c.X, 192);
    EXPECT_EQ(c.Y, 150);
    EXPECT_DOUBLE_EQ(c.RealArg[0], TaggedReal(draw + 2, 6283) * 0.001);
    ExpectEffect(14, 64, 64, 255, boss.X, boss.Y);
}

// Each corner's turn comes at 320 + 40·v: corner 0 at 320 and corner 5 at 520.
TEST_F(ExtraFirstCards, Card126SendsBouncingBulletsFromEachCornerInTurnThenASpinningStream) {
    Begin(2, 1);
    CallAt(150);
    CallAt(280);
    std::vector<int> corners = SlotsWithPattern(130);
    ASSERT_EQ(corners.size(), 6u);
    double angle = PatternArgReal[2];
    for (int v : {0, 5}) {
        SCOPED_TRACE(v);
        int t = 320 + 40 * v;
        CallAt(t);
        EXPECT_EQ(PatternArgInt[6], t);
        std::vector<int> shots = SlotsWithPattern(132);
        ASSERT_FALSE(shots.empty());
        const Bullet& b = Bullets[shots.back()];
        EXPECT_EQ(b.Kind, 9);
        EXPECT_EQ(b.State, 1);
        ExpectColour(b, 255, 0, 0);
        // The shot starts on its corner's current position and heads outward at speed 4 along that
        // corner's angle.
        EXPECT_EQ(b.X, Bullets[corners[v]].X);
        EXPECT_EQ(b.Y, Bullets[corners[v]].Y);
        EXPECT_DOUBLE_EQ(b.RealArg[0], 4 * std::cos(v * Pi / 3 + angle));
        EXPECT_DOUBLE_EQ(b.RealArg[1], 4 * std::sin(v * Pi / 3 + angle));
        EXPECT_EQ(b.IntArg[0], 9);
    }
    // Frame 322 is called after 520. It is not a shooting frame, so the count stays at the two
    // shots from 320 and 520.
    CallAt(322);
    EXPECT_EQ(SlotsWithPattern(132).size(), 2u) << "only every fourth frame";
    // The centre eases toward its target by a thirtieth.
    PatternArgReal[5] = 222;
    CallAt(330);
    EXPECT_DOUBLE_EQ(PatternArgReal[0], 193);
    // The stream: the spin starts from 0 at 620 and eases toward 0.05.
    PatternArgReal[3] = 0.3;
    // At 620 the spin speed restarts from 0 and moves a fortieth of the way toward 0.05, which
    // gives 0.00125. The angle itself has not turned yet.
    CallAt(620);
    EXPECT_EQ(PatternArgReal[2], angle);
    EXPECT_DOUBLE_EQ(PatternArgReal[3], 0.05 / 40);
    CallAt(642);  // 642 % 40 = 2, a multiple of 3
    // The spin is added once, at 642.
    double spun = angle + 0.05 / 40;
    EXPECT_DOUBLE_EQ(PatternArgReal[2], spun);
    const Bullet& s = Bullets[SlotsWithPattern(132).back()];
    ExpectColour(s, 200, 0, 250);
    // The stream uses the first block of slots, whereas the corner shots above came from other
    // blocks.
    EXPECT_LT(SlotsWithPattern(132).back(), 1000) << "the first block";
    EXPECT_DOUBLE_EQ(s.RealArg[0], 2 * std::cos(spun));
    EXPECT_DOUBLE_EQ(s.RealArg[1], 2 * std::sin(spun));
    EXPECT_EQ(s.IntArg[0], 4);
    EXPECT_EQ(s.X, Bullets[corners[0]].X);
    int before = static_cast<int>(SlotsWithPattern(132).size());
    CallAt(681);  // 681 % 40 = 1, a multiple of 3, but the spin slows from 861 only
    EXPECT_EQ(static_cast<int>(SlotsWithPattern(132).size()), before + 1);
    CallAt(900);  // 900 % 40 = 20: no bullet
    EXPECT_EQ(static_cast<int>(SlotsWithPattern(132).size()), before + 1);
}

// Card 126's cycle is 940 frames long: the centre's new target is drawn at cycle frame 100, and
// her own target at cycle frame 200.
TEST_F(ExtraFirstCards, Card126DriftsAndRetargetsOnItsCycle) {
    Enemy& boss = Begin(2, 1);
    CallAt(1);
    CallAt(150);
    int draw = NextDraw();
    CallAt(1040);  // 1040 % 940 = 100
    // The centre target x is 112 plus up to 160, and its y is 110 plus up to 80.
    EXPECT_DOUBLE_EQ(PatternArgReal[5], TaggedReal(draw, 1600) * 0.1 + 112);
    EXPECT_DOUBLE_EQ(PatternArgReal[6], TaggedReal(draw + 1, 800) * 0.1 + 110);
    CallAt(1140);  // 200
    // Her target takes the next two draws, after the centre's two.
    EXPECT_DOUBLE_EQ(boss.RealArg[0], TaggedReal(draw + 2, 1200) * 0.1 + 132);
    EXPECT_DOUBLE_EQ(boss.RealArg[1], TaggedReal(draw + 3, 400) * 0.1 + 130);
    EXPECT_EQ(boss.RealArg[2], 30) << "her divisors are kept";
}

// The test leaves the corner slots in PatternArgInt pointing at a live bullet from elsewhere, so
// it can check that corners without a slot do not reuse that stale slot number.
TEST_F(ExtraFirstCards, Card126CornersThatFoundNoSlotCountAsGoneEvenOverStaleSlots) {
    Begin(2, 1);
    CallAt(150);
    // A live bullet with the filler pattern sits at slot 5, at x 77.
    behaviourtest::PlaceBullet(5, 25, 77, 77);
    for (int k = 0; k < 6; ++k) PatternArgInt[k] = 5;  // an older card's slot, live now
    FillGroup(3, 3);  // room for three corners, none for the centre
    CallAt(280);
    std::vector<int> corners = SlotsWithPattern(130);
    ASSERT_EQ(corners.size(), 3u);
    // Corners that found no slot are recorded as −1, which overwrites the stale 5. Only corners 0
    // to 2 got real slots.
    EXPECT_EQ(PatternArgInt[3], -1);
    EXPECT_EQ(PatternArgInt[4], -1);
    EXPECT_EQ(PatternArgInt[5], -1);
    // Only the edges 0-1 and 1-2 have both ends.
    std::vector<int> beads = SlotsWithPattern(131);
    ASSERT_EQ(beads.size(), 8u);
    // Four beads on each of the two whole edges make eight, and the last of them belongs to edge
    // 1.
    EXPECT_EQ(Bullets[beads[7]].IntArg[0], 1);
    EXPECT_TRUE(SlotsWithPattern(133).empty());
    CallAt(440);  // corner 3's turn: nothing
    EXPECT_TRUE(SlotsWithPattern(132).empty());
    EXPECT_EQ(Bullets[5].X, 77) << "the stale slot's bullet is left alone";
    // Frame 400 is 320 + 40 × 2, corner 2's turn, and that corner exists.
    CallAt(400);  // corner 2's
    EXPECT_EQ(SlotsWithPattern(132).size(), 1u);
}

// ---- card 127 ----

TEST_F(ExtraFirstCards, Card127FollowsThePlayerWithALagAndFiresAboutThePointAndItsMirror) {
    // Card 127 is phase 2 for character 2.
    Enemy& boss = Begin(2, 2);
    CallAt(150);
    CallAt(250);
    ExpectEffect(10, 255, 255, 255, 192, 224);
    EXPECT_EQ(PatternArgInt[0], 60);
    EXPECT_EQ(boss.Pose, 3);
    ClearEffects();
    int draw = NextDraw();
    CallAt(290);  // 290 % 4 = 2: the mirrored one
    ExpectEffect(14, 255, 255, 255, boss.X, boss.Y);
    // The lead point moves a twentieth of the way toward the player: 224 + 176 / 20 = 232.8. The
    // firing point then moves a fortieth of the way toward the lead: 224 + 8.8 / 40 = 224.22.
    double leadY = 224 + (400 - 224) / 20.0;
    EXPECT_DOUBLE_EQ(PatternArgReal[2], 192);
    EXPECT_DOUBLE_EQ(PatternArgReal[3], leadY);
    EXPECT_DOUBLE_EQ(PatternArgReal[0], 192);
    EXPECT_DOUBLE_EQ(PatternArgReal[1], 224 + (leadY - 224) / 40);
    struct Shot {
        int frame;
        bool mirrored;
    };
    // The shot at 290 (290 % 4 = 2) is mirrored, and the one at 292 is not.
    for (Shot s : {Shot{290, true}, Shot{292, false}}) {
        SCOPED_TRACE(s.frame);
        if (s.frame != 290) {
            draw = NextDraw();
            CallAt(s.frame);
        }
        // The 292 shot adds to the bullet from 290, so the count there is 2.
        std::vector<int> slots = behaviourtest::UsedBulletSlots();
        ASSERT_EQ(slots.size(), s.mirrored ? 1u : 2u);
        const Bullet& b = Bullets[slots.back()];
        double a = TaggedReal(draw, 6283) * 0.001;
        double heading = TaggedReal(draw + 1, 6283) * 0.001;
        double r = TaggedReal(draw + 2, 600) * 0.1;
        // The integer draws are worked out from the draw's own index, as the tagged table gives
        // it.
        int c = static_cast<int>((draw + 3) / 10000.0 * 98);
        // The ramp length falls between 120 and 200.
        int ramp = static_cast<int>((draw + 4) / 10000.0 * 81) + 120;
        // The mirror point is the firing point reflected through (192, 224), as 384 − x and 448 −
        // y.
        double cx = s.mirrored ? 384 - PatternArgReal[0] : PatternArgReal[0];
        double cy = s.mirrored ? 448 - PatternArgReal[1] : PatternArgReal[1];
        // Each bullet takes five draws: place angle, heading, distance, colour shade and ramp.
        EXPECT_EQ(RandomIndex, draw + 4);
        EXPECT_EQ(b.Kind, 0);
        EXPECT_EQ(b.State, 2);
        if (s.mirrored) {
            // The mirrored bullet raises the blue channel by 60 over the other two, while the
            // plain one raises the red channel.
            ExpectColour(b, c + 97, c + 97, c + 157);
        } else {
            ExpectColour(b, c + 157, c + 97, c + 97);
        }
        EXPECT_DOUBLE_EQ(b.X, cx + r * std::cos(a));
        EXPECT_DOUBLE_EQ(b.Y, cy + r * std::sin(a));
        EXPECT_DOUBLE_EQ(b.Speed, 2.0);
        EXPECT_DOUBLE_EQ(b.Angle, heading);
        // The bullet's pattern is 8 plus the quadrant of its heading.
        EXPECT_EQ(b.Pattern, 8 + behaviourtest::QuadrantOf(heading, 2));
        EXPECT_EQ(b.IntArg[0], 60) << "still until 60";
        EXPECT_EQ(b.IntArg[1], ramp) << "full speed by 120..199";
        EXPECT_EQ(PatternArgInt[1], ramp);
    }
    // Frame 291 is odd, so it lays nothing.
    CallAt(291);
    EXPECT_EQ(behaviourtest::UsedBulletSlots().size(), 2u);
}

// Card 127's target is changed on its 300-frame cycle; this test moves the player first, to x 300.
TEST_F(ExtraFirstCards, Card127RetargetsNearThePlayerEvery300Frames) {
    Enemy& boss = Begin(2, 2);
    CallAt(150);
    CallAt(250);
    Player.X = 300;
    int draw = NextDraw();
    CallAt(569);  // 569 % 300 = 269, and odd: no bullet
    EXPECT_DOUBLE_EQ(boss.RealArg[1], TaggedReal(draw, 500) * 0.1 + 100);
    // The target y takes the first draw and x takes the second. Exactly two draws are taken, both
    // on this frame.
    EXPECT_DOUBLE_EQ(boss.RealArg[0], 254 + TaggedReal(draw + 1, 60) - 30);
    EXPECT_EQ(RandomIndex, draw + 1);
}

// ---- card 128 ----

TEST_F(ExtraFirstCards, Card128OpensARingAtEachCornerInTurnUnfoldingOneBulletAFrame) {
    // Card 128 is phase 4 for character 0.
    Enemy& boss = Begin(4, 0);
    CallAt(150);
    // The turn sign starts at 1 and flips once a cycle.
    EXPECT_EQ(PatternArgInt[1], 1);
    struct Corner {
        int chargeFrame;
        double x0, xs, y0, ys;  // centre = (x0 + xs draw, y0 + ys draw)
        int group;
    };
    // The corners come in the order top-left, top-right, bottom-right, bottom-left. Each centre is
    // drawn within 20 of its corner, toward the field. The top rings use group 2 and the bottom
    // rings use group 3.
    for (Corner c : {Corner{250, 40, 1, 40, 1, 2}, Corner{350, 344, -1, 40, 1, 2},
                     Corner{450, 344, -1, 408, -1, 3}, Corner{550, 40, 1, 408, -1, 3}}) {
        SCOPED_TRACE(c.chargeFrame);
        ClearEffects();
        int draw = NextDraw();
        CallAt(c.chargeFrame);
        EXPECT_EQ(PatternArgInt[0], c.chargeFrame);
        double x = c.x0 + c.xs * TaggedReal(draw, 200) * 0.1;
        double y = c.y0 + c.ys * TaggedReal(draw + 1, 200) * 0.1;
        EXPECT_DOUBLE_EQ(PatternArgReal[0], x);
        EXPECT_DOUBLE_EQ(PatternArgReal[1], y);
        ExpectEffect(10, 255, 0, 0, x, y);
        EXPECT_EQ(PatternArgInt[1], -1) << "flipped once a cycle, at 250";
        // All bullets are cleared first, so that the ring found afterwards belongs to this corner
        // alone.
        for (Bullet& b : Bullets) b.State = 0;
        int ringDraw = NextDraw();
        // Each corner's ring comes 40 frames after its charge.
        CallAt(c.chargeFrame + 40);
        std::vector<int> ring = SlotsWithPattern(134);
        ASSERT_EQ(ring.size(), 32u);
        double a0 = TaggedReal(ringDraw, 6283) * 0.001;
        for (int i = 0; i < 32; ++i) {
            const Bullet& b = Bullets[ring[i]];
            SCOPED_TRACE(i);
            EXPECT_GE(ring[i], (c.group - 1) * 1000);
            EXPECT_LT(ring[i], c.group * 1000);
            EXPECT_EQ(b.Kind, 1);
            EXPECT_EQ(b.State, 1);
            ExpectColour(b, 255, 0, 0);
            EXPECT_EQ(b.X, x);
            EXPECT_EQ(b.Y, y);
            // The 32 bullets step by π/16 times the turn sign, which goes once round the circle.
            double angle = a0 + i * Pi / 16 * -1;
            EXPECT_DOUBLE_EQ(b.Vx, 20 * std::cos(angle));
            EXPECT_DOUBLE_EQ(b.Vy, 20 * std::sin(angle));
            EXPECT_EQ(b.IntArg[0], 32);
            EXPECT_EQ(b.IntArg[1], i);
        }
    }
    (void)boss;
}

// Card 128's charge and spiral are timed from the start of its cycle at 650.
TEST_F(ExtraFirstCards, Card128ChargesThenSendsATickingSpiralAwayFromThePlayerAndMovesOn) {
    Enemy& boss = Begin(4, 0);
    CallAt(150);
    CallAt(250);
    CallAt(650);  // T 50
    ExpectEffect(12, 255, 0, 255, boss.X, boss.Y);
    EXPECT_EQ(boss.Pose, 3);
    // The player is moved to (292, 400) so that the spiral's direction shows it is aimed opposite
    // the line from her (192, 80) to the player.
    Player.X = 292;
    CallAt(690);  // T 90
    std::vector<int> spiral = SlotsWithPattern(134);
    ASSERT_EQ(spiral.size(), 48u);
    double base = std::atan2(400 - 80.0, 292 - 192.0) - Pi;
    for (int i : {0, 1, 47}) {
        const Bullet& b = Bullets[spiral[i]];
        SCOPED_TRACE(i);
        EXPECT_EQ(b.Kind, 2);
        ExpectColour(b, 255, 0, 255);
        EXPECT_EQ(b.BlendMode, 2);
        EXPECT_EQ(b.X, 192);
        EXPECT_EQ(b.Y, 80);
        // The 48 bullets are π/24 apart, which makes a full turn.
        double angle = base - i * Pi / 24 * -1;
        EXPECT_DOUBLE_EQ(b.Vx, 65 * std::cos(angle));
        EXPECT_DOUBLE_EQ(b.Vy, 65 * std::sin(angle));
        EXPECT_EQ(b.IntArg[0], 96);
        // IntArg[1] rises by 2 for each bullet, so the spiral's bullets tick off in turn.
        EXPECT_EQ(b.IntArg[1], 2 * i);
    }
    int draw = NextDraw();
    CallAt(750);  // T 150
    // The move comes 60 frames after the spiral.
    EXPECT_DOUBLE_EQ(boss.RealArg[0], TaggedReal(draw, 260) + 62);
    EXPECT_DOUBLE_EQ(boss.RealArg[1], TaggedReal(draw + 1, 400) * 0.1 + 120);
    CallAt(850);  // the next cycle turns the other way
    // The sign that was −1 in this cycle is back to 1 in the next.
    EXPECT_EQ(PatternArgInt[1], 1);
}

// ---- card 129 ----

TEST_F(ExtraFirstCards, Card129LaysATurningCircle80FromThePlayerOnEvenFrames) {
    // Card 129 is phase 4 for character 1.
    Enemy& boss = Begin(4, 1);
    CallAt(150);
    CallAt(250);
    // The charge shows at the player's spot.
    ExpectEffect(13, 0, 0, 255, 192, 400);
    EXPECT_EQ(PatternArgReal[0], -2.0943951023932);
    EXPECT_EQ(boss.Pose, 3);
    // Moving the player puts the circle's centre at (150, 350).
    Player.X = 150;
    Player.Y = 350;
    struct Frame {
        int f;
        int keeps;  // IntArg[2]: 1 on multiples of 8
    };
    double angle = -2.0943951023932;
    for (Frame fr : {Frame{290, 0}, Frame{292, 0}, Frame{296, 1}}) {
        SCOPED_TRACE(fr.f);
        // Frame 294 is called so that its turn counts. By 296 the angle has moved three steps of
        // 0.09.
        if (fr.f == 296) {
            CallAt(294);
            angle += 0.09;
        }
        CallAt(fr.f);
        // The newest bullet is taken from the highest slot found.
        const Bullet& b = Bullets[SlotsWithPattern(135).back()];
        EXPECT_EQ(b.Kind, 12);
        EXPECT_EQ(b.State, 2);
        ExpectColour(b, 0, 0, 255);
        EXPECT_LT(SlotsWithPattern(135).back(), 1000);
        EXPECT_DOUBLE_EQ(b.Vx, 5 * std::cos(angle));
        EXPECT_DOUBLE_EQ(b.Vy, 5 * std::sin(angle));
        EXPECT_DOUBLE_EQ(b.X, 150 + 80 * std::cos(angle));
        EXPECT_DOUBLE_EQ(b.Y, 350 + 80 * std::sin(angle));
        // Her facing angle is checked within a small tolerance rather than exactly.
        EXPECT_NEAR(b.Angle, angle, 1e-12) << "facing out";
        EXPECT_DOUBLE_EQ(b.RealArg[0], -20 * std::cos(angle));
        EXPECT_DOUBLE_EQ(b.RealArg[1], -20 * std::sin(angle));
        EXPECT_EQ(b.IntArg[0], 30);
        EXPECT_EQ(b.IntArg[1], 0);
        EXPECT_EQ(b.IntArg[2], fr.keeps);
        angle += 0.09;
        EXPECT_DOUBLE_EQ(PatternArgReal[0], angle);
    }
    CallAt(297);
    // There are four bullets, from frames 290, 292, 294 and 296.
    EXPECT_EQ(SlotsWithPattern(135).size(), 4u) << "odd frames lay nothing";
}

// This test fills every slot card 129 could use and checks that the laying steps still turn.
TEST_F(ExtraFirstCards, Card129TurnsOnWhenThePoolIsFullAndRetargetsAt80Of200) {
    Enemy& boss = Begin(4, 1);
    CallAt(150);
    CallAt(250);
    // Card 129 lays in group 1 (slots below 1000 above), and this fills the group completely.
    FillGroup(1, 0);
    CallAt(290);
    EXPECT_TRUE(SlotsWithPattern(135).empty());
    // The angle still turns by 0.09 even though nothing could be laid.
    EXPECT_DOUBLE_EQ(PatternArgReal[0], -2.0943951023932 + 0.09);
    int draw = NextDraw();
    // 480 % 200 = 80, which is the retarget point of the 200-frame cycle.
    CallAt(480);
    EXPECT_DOUBLE_EQ(boss.RealArg[0], TaggedReal(draw, 280) + 52);
    EXPECT_DOUBLE_EQ(boss.RealArg[1], TaggedReal(draw + 1, 300) * 0.1 + 80);
}

// ---- card 130 ----

TEST_F(ExtraFirstCards, Card130ClimbsInRowsOfTwentyFromBothSidesUpTo425) {
    // Card 130 is phase 4 for character 2 and begins at frame 160, as listed in its case.
    Enemy& boss = Begin(4, 2);
    CallAt(160);
    int draw = NextDraw();
    CallAt(260);
    EXPECT_EQ(PatternArgReal[1], -75);
    EXPECT_DOUBLE_EQ(PatternArgReal[2], TaggedReal(draw, 360) * 0.1);
    EXPECT_EQ(PatternArgReal[3], 0);
    // The row's starting x falls between −2 and 6.
    EXPECT_DOUBLE_EQ(PatternArgReal[4], TaggedReal(draw + 1, 80) * 0.1 - 2);
    EXPECT_EQ(boss.Pose, 3);
    draw = NextDraw();
    CallAt(290);  // T 20: a row from the left
    // Within card 130, T is the frame modulo 270: 290 % 270 = 20.
    EXPECT_EQ(PatternArgInt[0], 20);
    // The base climbs by 125 on each row: −75, then 50, then 175, and so on.
    EXPECT_EQ(PatternArgReal[1], 50);
    double offset = TaggedReal(draw, 300) * 0.1;
    double wave = TaggedReal(draw + 1, 100) * 0.01;
    double rowX = TaggedReal(draw + 2, 80) * 0.1 - 2;
    EXPECT_DOUBLE_EQ(PatternArgReal[2], offset);
    EXPECT_DOUBLE_EQ(PatternArgReal[3], wave);
    EXPECT_DOUBLE_EQ(PatternArgReal[4], rowX);
    ExpectEffect(10, 255, 127, 0, 30, 50 + offset);
    // T 60 to 79 lays one bullet per frame, making a row of 20.
    for (int t = 60; t <= 79; ++t) CallAt(270 + t);
    std::vector<int> row = SlotsWithPattern(134);
    ASSERT_EQ(row.size(), 20u);
    for (int i : {0, 19}) {
        const Bullet& b = Bullets[row[i]];
        double phase = wave + 0.5 * i;
        SCOPED_TRACE(i);
        EXPECT_EQ(b.Kind, 1);
        EXPECT_EQ(b.State, 1);
        ExpectColour(b, 255, 127, 0);
        // The bullets in a row are spaced 20 apart from the row's x.
        EXPECT_DOUBLE_EQ(b.X, rowX + i * 20);
        EXPECT_DOUBLE_EQ(b.Y, 50 + offset + 4 * std::sin(phase));
        EXPECT_EQ(b.Vx, 0);
        EXPECT_DOUBLE_EQ(b.Vy, 2 * std::sin(phase) - 50);
        EXPECT_EQ(b.IntArg[0], 50);
        EXPECT_EQ(b.IntArg[1], 49);
    }
    // The wave advances 0.5 for each bullet laid.
    EXPECT_DOUBLE_EQ(PatternArgReal[3], wave + 0.5 * 20);
    ClearEffects();
    CallAt(425);  // T 155: from the right
    EXPECT_EQ(PatternArgReal[1], 175);
    // The right-side charge sits at x 354, the mirror of the left side's 30 about 192.
    ExpectEffect(10, 0, 255, 127, 354, 175 + PatternArgReal[2]);
    CallAt(465);  // T 195
    const Bullet& r = Bullets[SlotsWithPattern(134).back()];
    ExpectColour(r, 0, 255, 127);
    // A right-side row is mirrored, as 384 − x.
    EXPECT_DOUBLE_EQ(r.X, 384 - PatternArgReal[4]);
    // The base climbs no further than 425.
    const double bases[] = {300, 425, 425, 425};
    int n = 0;
    // These frames are 135 apart, one row each. The base reaches 425 at 695 and stays there.
    for (int f : {560, 695, 830, 965}) {
        CallAt(f);
        EXPECT_EQ(PatternArgReal[1], bases[n++]) << f;
    }
    draw = NextDraw();
    // Frame 829 is called after 965. At T 19 her target is moved.
    CallAt(829);  // T 19
    EXPECT_DOUBLE_EQ(boss.RealArg[0], TaggedReal(draw, 100) + 142);
    EXPECT_DOUBLE_EQ(boss.RealArg[1], TaggedReal(draw + 1, 400) * 0.1 + 100);
}

// ---- card 131 ----

TEST_F(ExtraFirstCards, Card131LeavesItsCageToOneEmitterAndStaysPut) {
    // Card 131 is phase 6 for character 0.
    Enemy& boss = Begin(6, 0);
    CallAt(150);
    CallAt(210);
    ExpectEffect(12, 255, 0, 0, boss.X, boss.Y);
    EXPECT_EQ(PatternArgReal[0], 0.02);
    EXPECT_EQ(boss.Pose, 3);
    // She is moved first, which shows that the emitter is placed at her current X.
    boss.X = 300;
    CallAt(250);
    std::vector<int> slots = behaviourtest::UsedBulletSlots();
    ASSERT_EQ(slots.size(), 1u);
    const Bullet& b = Bullets[slots[0]];
    EXPECT_LT(slots[0], 1000);
    EXPECT_EQ(b.Kind, 26);
    EXPECT_EQ(b.State, 2);
    ExpectColour(b, 255, 0, 0);
    EXPECT_EQ(b.BlendMode, 2);
    EXPECT_EQ(b.X, 300);
    EXPECT_EQ(b.Y, 80);
    EXPECT_EQ(b.Pattern, 140);
    EXPECT_EQ(b.CancelProof, 1);
    // Her own pattern is cleared, so she no longer moves.
    EXPECT_EQ(boss.Pattern, 0);
}

// ---- card 132 ----

TEST_F(ExtraFirstCards, Card132DrawsItsTurningEllipseAndSendsARunnerEvery250Frames) {
    // Card 132 is phase 6 for character 1.
    Enemy& boss = Begin(6, 1);
    CallAt(150);
    CallAt(210);
    ExpectEffect(12, 0, 0, 255, boss.X, boss.Y);
    EXPECT_EQ(PatternArgInt[1], -1) << "RandInt(1) x 2 - 1 with a draw of 0";
    EXPECT_DOUBLE_EQ(PatternArgReal[2], -Pi / 4);
    // The recorded draws are cleared, so only the points drawn at frame 250 are counted.
    fakekit::ClearDraws();
    CallAt(250);
    // One called frame turns the ellipse by −0.0075.
    double turn = -Pi / 4 - 0.0075;
    // The ellipse's centre lies 180 from her along the turned angle.
    double cx = 192 + 180 * std::cos(turn), cy = 80 + 180 * std::sin(turn);
    EXPECT_EQ(PatternArgInt[0], 0);
    EXPECT_EQ(PatternArgReal[0], 280);
    EXPECT_EQ(PatternArgReal[1], 190);
    EXPECT_DOUBLE_EQ(PatternArgReal[2], turn);
    EXPECT_DOUBLE_EQ(PatternArgReal[3], cx);
    EXPECT_DOUBLE_EQ(PatternArgReal[4], cy);
    std::vector<fakekit::Draw> points = fakekit::DrawsOf("DrawPoint");
    ASSERT_EQ(points.size(), 4189u);
    // The point drawn on screen is the field position shifted by 32 and 16, truncated to an int.
    EXPECT_EQ(points[0].args[0], static_cast<int>(280 * std::cos(turn) + cx + 32));
    EXPECT_EQ(points[0].args[1], static_cast<int>(280 * std::sin(turn) + cy + 16));
    EXPECT_EQ(points[0].colour, ColorFromRgb(255, 255, 255));
    std::vector<int> runners = SlotsWithPattern(142);
    ASSERT_EQ(runners.size(), 1u);
    const Bullet& r = Bullets[runners[0]];
    EXPECT_EQ(r.Kind, 26);
    EXPECT_EQ(r.State, 2);
    ExpectColour(r, 0, 0, 255);
    EXPECT_EQ(r.RealArg[0], Pi);
    EXPECT_DOUBLE_EQ(r.RealArg[1], -0.06);
    // The runner starts at the far end of the ellipse, 280 from the centre on the side opposite
    // the first drawn point.
    EXPECT_DOUBLE_EQ(r.X, cx - 280 * std::cos(turn));
    EXPECT_DOUBLE_EQ(r.Y, cy - 280 * std::sin(turn));
    EXPECT_EQ(r.CancelProof, 1);
    EXPECT_EQ(PatternArgInt[1], 1) << "the next one spins the other way";
    CallAt(251);
    EXPECT_EQ(SlotsWithPattern(142).size(), 1u);
    // With group 1 full, the runner at 500 cannot be placed, yet the sign still flips.
    FillGroup(1, 0);
    CallAt(500);
    EXPECT_EQ(PatternArgInt[1], -1) << "flipped, placed or not";
}

// ---- card 133 ----

TEST_F(ExtraFirstCards, Card133DropsMinesEveryTenFramesWithLongerDelays) {
    // Card 133 is phase 6 for character 2.
    Enemy& boss = Begin(6, 2);
    int draw = NextDraw();
    CallAt(150);
    EXPECT_EQ(PatternArgInt[3], -1);
    // Frame 150 sets the sign to −1 without taking a draw.
    EXPECT_EQ(RandomIndex, draw);
    CallAt(210);
    ExpectEffect(12, 255, 255, 0, boss.X, boss.Y);
    // At 210 the sign becomes 1.
    EXPECT_EQ(PatternArgInt[3], 1);
    EXPECT_EQ(boss.Pose, 3);
    struct Streak {
        int t, delay;
    };
    // These two cases are mines dropped at 250 and 400, with delays of 85 and 160.
    for (Streak s : {Streak{250, 85}, Streak{400, 160}}) {
        SCOPED_TRACE(s.t);
        draw = NextDraw();
        CallAt(s.t);
        EXPECT_EQ(PatternArgInt[2], s.t);
        const Bullet& b = Bullets[SlotsWithPattern(143).back()];
        // Each mine takes three draws in order: x from −20 up to about 404, y from 0 to 60, then
        // its heading.
        double x = TaggedReal(draw, 4240) * 0.1 - 20;
        double y = TaggedReal(draw + 1, 600) * 0.1;
        double h = TaggedReal(draw + 2, 60) * 0.01 + 1.2707963267949;
        EXPECT_EQ(b.Kind, 18);
        EXPECT_EQ(b.State, 2);
        ExpectColour(b, 255, 255, 0);
        EXPECT_EQ(b.IntArg[0], 0);
        EXPECT_EQ(b.IntArg[1], s.delay);
        EXPECT_DOUBLE_EQ(b.RealArg[0], x);
        EXPECT_DOUBLE_EQ(b.RealArg[1], y);
        EXPECT_DOUBLE_EQ(b.RealArg[2], h);
        // The mine starts at its drawn spot, which is also kept in RealArg.
        EXPECT_EQ(b.X, x);
        EXPECT_EQ(b.Y, y);
        EXPECT_DOUBLE_EQ(b.Vx, 4.8 * std::cos(h));
        EXPECT_DOUBLE_EQ(b.Vy, 4.8 * std::sin(h));
        EXPECT_EQ(b.Angle, h);
        EXPECT_EQ(b.CancelProof, 1);
    }
    // 255 is not a multiple of ten, so no mine is dropped.
    CallAt(255);
    EXPECT_EQ(SlotsWithPattern(143).size(), 2u);
    draw = NextDraw();
    CallAt(760);  // T 160
    EXPECT_DOUBLE_EQ(boss.RealArg[0], TaggedReal(draw, 260) + 62);
    EXPECT_DOUBLE_EQ(boss.RealArg[1], TaggedReal(draw + 1, 400) * 0.1 + 90);
}

// Card 133's spiral bursts begin with a charge at 460 and are first laid at 500.
TEST_F(ExtraFirstCards, Card133LaysSpiralBurstsThatAllLeaveTogetherAt550) {
    Enemy& boss = Begin(6, 2);
    CallAt(150);
    CallAt(210);  // the turn sign becomes +1
    ClearEffects();
    CallAt(460);
    ExpectEffect(12, 0, 255, 255, boss.X, boss.Y);
    int draw = NextDraw();
    // At 500 five bullets are laid on ellipses whose axes grow with k, turned by the drawn angle
    // p.
    CallAt(500);
    double t0 = TaggedReal(draw, 6283) * 0.001;
    double p = TaggedReal(draw + 1, 6283) * 0.001;
    std::vector<int> slots = behaviourtest::UsedBulletSlots();
    ASSERT_EQ(slots.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const Bullet& b = Bullets[slots[k]];
        double a = 25 + 30 * k, bb = 15 + 18 * k, t = t0 + 0.08 * k;
        double x = 192 + a * std::cos(p) * std::cos(t) - bb * std::sin(p) * std::sin(t);
        double y = 80 + a * std::cos(p) * std::sin(t) + bb * std::sin(p) * std::cos(t);
        double d = std::hypot(x - 192, y - 80);
        double dir = std::atan2(y - 80, x - 192) - 0.9;
        EXPECT_EQ(b.Kind, 9);
        EXPECT_EQ(b.State, 2);
        ExpectColour(b, 0, 255, 255);
        EXPECT_EQ(b.BlendMode, 2);
        EXPECT_NEAR(b.X, x, 1e-9);
        EXPECT_NEAR(b.Y, y, 1e-9);
        // A bullet's speed grows with its distance from her: 1.8 plus 0.03 per unit.
        EXPECT_NEAR(b.Vx, (1.8 + 0.03 * d) * std::cos(dir), 1e-9);
        EXPECT_NEAR(b.Vy, (1.8 + 0.03 * d) * std::sin(dir), 1e-9);
        // An age of −50 at 500 means the bullets reach age 0 at 550.
        EXPECT_EQ(b.Age, -50);
        EXPECT_EQ(b.IntArg[0], 0);
        EXPECT_EQ(b.IntArg[1], 60);
        // Only the first of the five bullets is marked CancelProof.
        EXPECT_EQ(b.CancelProof, k == 0 ? 1 : 0);
        EXPECT_EQ(b.Pattern, 8 + behaviourtest::QuadrantOf(dir, 1));
    }
    // The turn p advances by a fixed step with each burst.
    EXPECT_DOUBLE_EQ(PatternArgReal[1], p + 0.251327412287184);
    CallAt(501);
    EXPECT_EQ(behaviourtest::UsedBulletSlots().size(), 5u) << "even frames only";
    CallAt(548);
    // The burst laid at 548 gets age −2, so it also reaches 0 at 550, together with the earlier
    // bursts.
    EXPECT_EQ(Bullets[behaviourtest::UsedBulletSlots().back()].Age, -2);
    // The later bursts reuse the angles drawn at 500 and take no new draws.
    EXPECT_EQ(RandomIndex, draw + 1) << "the angles are drawn once, at 500";
}
