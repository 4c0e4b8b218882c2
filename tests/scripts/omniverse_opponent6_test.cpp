// Omniverse opponent 6's three survival cards, one call of the script at a time: the lines
// and circles of card 161 with the bullets born at their crossings, the familiars, corner
// shots and sweeping ring of card 162, and the three orbs of card 163.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/player.h"
#include "core/random.h"
#include "core/save_data.h"
#include "platform/kit.h"
#include "scripts/scripts.h"
#include "support/fake_kit.h"
#include "support/omniverse_cards.h"
#include "support/world.h"

namespace {

// Hit points the script gives every familiar and gunner; the tests expect it in both Hp and HpMax.
constexpr int Unbreakable = 1410065407;

// The helpers are static and read the global bullet, effect and enemy pools directly, so their
// results reflect whatever the preceding CallAt calls left behind.
class OmniverseOpponent6 : public OmniverseCardTest {
protected:

    // The entrance played through and the card's set-up made (frame 0); the tagged random
    // table from then on (the n-th draw reads entry n).
    static Enemy& Begin(int character) {
        // The character picks the card: 0 gives 161, 1 gives 162 and 2 gives 163, as the tests
        // below check through BossState.SpellNumber.
        BeginOpponentCard(6, character, 100);
        // Dereferenced without a check, so every test assumes the set-up has placed a boss.
        return *BossEnemy();
    }
    // Both ends are inclusive and frames run in order. Many checks depend on the state built up
    // frame by frame, so skipping frames changes what a later CallAt sees.
    static void CallFrames(int first, int last) {
        for (int t = first; t <= last; ++t) CallAt(t);
    }
    // Collected in pool order, so indexes such as born[0] follow slot order, not the order of any
    // other list.
    static std::vector<Bullet*> Live() {
        std::vector<Bullet*> live;
        for (Bullet& b : Bullets)
            if (b.State != 0) live.push_back(&b);
        return live;
    }
    static std::vector<Bullet*> LiveOn(int pattern) {
        std::vector<Bullet*> live;
        for (Bullet* b : Live())
            if (b->Pattern == pattern) live.push_back(b);
        return live;
    }
    // Resetting every slot to a value-initialised Bullet lets the next call's bullets be counted
    // alone.
    static void ClearBullets() {
        for (Bullet& b : Bullets) b = Bullet{};
    }
    // Only effects with a nonzero State and the given Type are returned, in pool order.
    static std::vector<const Effect*> LiveEffects(int type) {
        std::vector<const Effect*> found;
        for (const Effect& e : Effects)
            if (e.State != 0 && e.Type == type) found.push_back(&e);
        return found;
    }
    static void ClearEffects() {
        for (Effect& e : Effects) e = Effect{};
    }
    // Only State exactly 1 counts, so records with any other nonzero State are left out.
    static std::vector<Enemy*> Familiars(int pattern) {
        std::vector<Enemy*> found;
        for (Enemy& e : Enemies)
            if (e.State == 1 && e.Pattern == pattern) found.push_back(&e);
        return found;
    }
    // The value a draw returns when it reads table entry `draw`: entry / 10000 × (m + 1). Since
    // the tagged table holds n at entry n, Tagged(n, m) is the n-th draw. For example, Tagged(1,
    // 6283) = 1 / 10000 × 6284 = 0.6284.
    static double Tagged(int draw, double m) { return draw / 10000.0 * (m + 1); }
    // Converted to int so it compares directly with Effect::Value and with the colour of a
    // recorded draw.
    static int White() { return static_cast<int>(ColorFromRgb(255, 255, 255)); }
    static int Blue() { return static_cast<int>(ColorFromRgb(0, 0, 255)); }

    // A born bullet: kind 4, white, opaque, appearing, aimed at the player at 1.5.
    static void ExpectCrossingBullet(const Bullet& b, double x, double y) {
        EXPECT_EQ(b.Kind, 4);
        EXPECT_EQ(b.Red, 255);
        EXPECT_EQ(b.Green, 255);
        EXPECT_EQ(b.Blue, 255);
        EXPECT_EQ(b.BlendMode, 0);
        // State 2 is the appearing state named in the comment above, as distinct from a plain live
        // bullet.
        EXPECT_EQ(b.State, 2);
        EXPECT_NEAR(b.X, x, 1e-9);
        EXPECT_NEAR(b.Y, y, 1e-9);
        EXPECT_DOUBLE_EQ(b.Speed, 1.5);
        // The heading is taken from the bullet's own birth point, not from the boss, so each
        // crossing aims separately.
        EXPECT_NEAR(b.Angle, std::atan2(Player.Y - y, Player.X - x), 1e-9);
    }
};

// ---- card 161 ----

TEST_F(OmniverseOpponent6, Card161StartsWithEveryLineOffAndTheBossLeavesTheField) {
    Enemy& boss = Begin(0);
    for (int k = 1; k <= 15; ++k) Enemies[k].IntArg[0] = 1;  // left over: a retry
    // PatternArgInt[0] holds the number of lines, and frame 0 resets it to 15 whatever it held
    // before.
    PatternArgInt[0] = 3;
    CallAt(0);
    EXPECT_EQ(BossState.SpellNumber, 161);
    EXPECT_EQ(BossState.PhaseSeconds, 90);
    EXPECT_EQ(boss.HpMax, 0) << "a survival card";
    EXPECT_EQ(PatternArgInt[0], 15);
    for (int k = 1; k <= 15; ++k) {
        EXPECT_EQ(Enemies[k].IntArg[0], 0) << k;
        EXPECT_EQ(Enemies[k].State, 0) << k;
    }
    // Placed by hand so the position of frame 60's charge effect can be checked against a known
    // point.
    boss.X = 150;
    boss.Y = 70;
    CallAt(60);
    std::vector<const Effect*> charge = LiveEffects(12);
    ASSERT_EQ(charge.size(), 1u);
    EXPECT_EQ(charge[0]->Value, White());
    EXPECT_EQ(charge[0]->X, 150);
    // Frame 110 only sets the target (RealArg[1] at -200); by frame 200 the boss itself has
    // reached x -200.
    CallAt(110);
    EXPECT_EQ(boss.RealArg[1], -200);
    CallAt(200);
    EXPECT_EQ(boss.X, -200);
    EXPECT_EQ(boss.RealArg[0], -200);
    EXPECT_TRUE(Live().empty());
    // No random draw is made through the entrance, set-up, charge and exit.
    EXPECT_EQ(RandomIndex, 0);
}

TEST_F(OmniverseOpponent6, Card161TheFirstTwoLinesDriftAndCrossAtFrame260) {
    Begin(0);
    Player.X = 300;
    Player.Y = 400;
    CallFrames(160, 259);
    // With only one line on there is no pair to cross, so no bullet exists yet.
    EXPECT_TRUE(Live().empty()) << "one line crosses nothing";
    const Enemy& line1 = Enemies[1];
    EXPECT_EQ(line1.IntArg[0], 1);
    EXPECT_EQ(line1.IntArg[1], 0);
    EXPECT_NEAR(line1.RealArg[1], 100 * 1.3, 1e-9);
    fakekit::ClearDraws();
    CallAt(260);
    const Enemy& line2 = Enemies[2];
    EXPECT_NEAR(line1.RealArg[1], 131.3, 1e-9) << "101 drifts";
    EXPECT_EQ(line2.IntArg[1], 1);
    EXPECT_NEAR(line2.RealArg[0], 1.2, 1e-12) << "its first drift";
    EXPECT_EQ(line2.RealArg[2], 448);
    std::vector<Bullet*> born = Live();
    ASSERT_EQ(born.size(), 1u);
    ExpectCrossingBullet(*born[0], line2.RealArg[0], line1.RealArg[1]);
    std::vector<fakekit::Draw> lines = fakekit::DrawsOf("DrawLineShape");
    ASSERT_EQ(lines.size(), 2u);
    // Screen coordinates are truncated and then offset by (32, 16): y 131.3 becomes 131 + 16, and
    // the span 0..384 becomes 32..416.
    EXPECT_EQ(lines[0].args, (std::vector<double>{32, 131 + 16, 384 + 32, 131 + 16, 1}));
    EXPECT_EQ(lines[1].args, (std::vector<double>{1 + 32, 16, 1 + 32, 448 + 16, 1}));
    EXPECT_EQ(static_cast<int>(lines[0].colour), White());
    EXPECT_EQ(RandomIndex, 0);
}

// Frame 1300 is called directly, so only the four hand-laid lines are on. Their velocities
// RealArg[3] and RealArg[4] stay zero, so none of them moves.
TEST_F(OmniverseOpponent6, Card161CrossingsOfStraightLinesAndCirclesInsideTheFieldOnly) {
    Begin(0);
    // Lines laid by hand, standing still: a horizontal at y 200, a vertical at x 150, a circle
    // of 100 about (100, 100) that the horizontal touches, and a circle low outside the field.
    struct Line {
        int k, type;
        double x, y, size;
    } lines[] = {{1, 0, 0, 200, 384}, {2, 1, 150, 0, 448}, {13, 2, 100, 100, 100}, {14, 2, 62, 578, 130}};
    for (const Line& l : lines) {
        Enemy& e = Enemies[l.k];
        e.IntArg[0] = 1;
        e.IntArg[1] = l.type;
        e.RealArg[0] = l.x;
        e.RealArg[1] = l.y;
        e.RealArg[2] = l.size;
    }
    fakekit::ClearDraws();
    CallAt(1300);
    std::vector<Bullet*> born = Live();
    ASSERT_EQ(born.size(), 5u);
    // The vertical at x 150 lies 50 from circle 13's centre, so its crossings are 100 ± √(100² −
    // 50²) = 100 ± 86.6.
    double h = 100 * std::sin(std::acos(0.5));
    ExpectCrossingBullet(*born[0], 150, 200);                            // lines 1 and 2
    // A tangent still counts as two crossings, so two bullets land on the same point (100, 200).
    ExpectCrossingBullet(*born[1], 100, 200);                            // 1 touches 13: twice
    ExpectCrossingBullet(*born[2], 100, 200);
    ExpectCrossingBullet(*born[3], 150, 100 + h);                        // 2 and 13
    ExpectCrossingBullet(*born[4], 150, 100 - h);
    // Both circles are drawn, including the one mostly outside the field; only bullet birth is
    // limited to the field.
    std::vector<fakekit::Draw> circles = fakekit::DrawsOf("DrawCircleShape");
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].args, (std::vector<double>{132, 116, 100}));
    EXPECT_EQ(circles[0].fill, 0);
    EXPECT_EQ(circles[1].args, (std::vector<double>{94, 594, 130}));
}

TEST_F(OmniverseOpponent6, Card161ACountOfLinesBeyondThePoolIsKeptInsideIt) {
    Begin(0);
    PatternArgInt[0] = 1000000;
    CallAt(1300);  // no crash, no line outside the pool
    PatternArgInt[0] = -5;
    CallAt(1301);
    EXPECT_TRUE(Live().empty());
}

TEST_F(OmniverseOpponent6, Card161SecondHalfTheCrossHeldByTheBossGivesABulletAtItEveryFrame) {
    Enemy& boss = Begin(0);
    CallFrames(160, 2399);
    ClearBullets();
    CallAt(2400);
    // Frame 2400 moves the boss off the field at (-100, -100) and sets its target to (192, 192).
    EXPECT_EQ(boss.X, -100);
    EXPECT_EQ(boss.Y, -100);
    EXPECT_EQ(boss.RealArg[0], 192);
    EXPECT_EQ(boss.RealArg[1], 192);
    for (int k = 3; k <= 15; ++k) EXPECT_EQ(Enemies[k].IntArg[0], 0) << k;
    EXPECT_TRUE(Live().empty()) << "the crossing lies outside the field with the boss";
    struct Case {
        double x, y;
        bool born;
    } cases[] = {{150, 120, true}, {384, 448, true}, {-1, 100, false}, {200, 449, false}};
    int t = 2401;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        ClearBullets();
        boss.X = c.x;
        boss.Y = c.y;
        CallAt(t++);
        EXPECT_EQ(Enemies[1].RealArg[1], c.y);
        EXPECT_EQ(Enemies[2].RealArg[0], c.x);
        std::vector<Bullet*> born = Live();
        ASSERT_EQ(born.size(), c.born ? 1u : 0u);
        if (c.born) ExpectCrossingBullet(*born[0], c.x, c.y);
    }
}

// PatternArgInt[1] is the interval and PatternArgInt[2] counts down to the next burst. Each burst
// shortens the interval by 2 and makes one random draw.
TEST_F(OmniverseOpponent6, Card161RingBurstsFromFrame2540ComeTwoFramesSoonerEachTime) {
    Enemy& boss = Begin(0);
    CallFrames(160, 2499);
    boss.X = -50;  // outside: no crossing bullets
    boss.Y = 100;
    CallFrames(2500, 2539);
    EXPECT_EQ(PatternArgInt[1], 120);
    EXPECT_EQ(PatternArgInt[2], 1);
    ClearBullets();
    CallAt(2540);
    EXPECT_EQ(RandomIndex, 1);
    EXPECT_EQ(PatternArgInt[1], 118);
    EXPECT_EQ(PatternArgInt[2], 118);
    std::vector<Bullet*> rings = Live();
    // Two rings of ten: the first ten bullets at speed 2.6, the next ten at 1.7.
    ASSERT_EQ(rings.size(), 20u);
    // The draw is 0.001 × Tagged(1, 6283) = 0.0006284 radians.
    double a = 0.001 * Tagged(1, 6283);
    double aim = std::atan2(Player.Y - 100, Player.X + 50);
    for (int i = 0; i < 20; ++i) {
        const Bullet& b = *rings[i];
        EXPECT_EQ(b.Kind, 2);
        EXPECT_EQ(b.BlendMode, 2);
        EXPECT_EQ(b.Red + b.Green + b.Blue, 3 * 255);
        EXPECT_DOUBLE_EQ(b.Speed, i < 10 ? 2.6 : 1.7);
        EXPECT_EQ(b.X, -50);
    }
    // The first ring's centre bullet (of ten, odd counts lean): its heading turns by the draw.
    double first = aim + a - 5 * Pi / 5 + Pi / 10;
    // The second ring is turned a further π/10, half of the π/5 spacing between bullets in a ring
    // of ten.
    double second = aim + a + Pi / 10 - 5 * Pi / 5 + Pi / 10;
    EXPECT_NEAR(std::remainder(rings[0]->Angle - first, 2 * Pi), 0, 1e-9);
    EXPECT_NEAR(std::remainder(rings[10]->Angle - second, 2 * Pi), 0, 1e-9);
    CallFrames(2541, 2657);
    EXPECT_EQ(RandomIndex, 1);
    CallAt(2658);
    // 2540 + 118 = 2658, and the next interval, 116, gives 2774.
    EXPECT_EQ(RandomIndex, 2) << "118 frames later";
    CallFrames(2659, 2773);
    EXPECT_EQ(RandomIndex, 2);
    CallAt(2774);
    EXPECT_EQ(RandomIndex, 3) << "116 frames later";
}

// From frame 2600, warning effects mark the player, and line records become circles whose radius
// RealArg[2] grows by 1 each frame up to the reach in RealArg[5].
TEST_F(OmniverseOpponent6, Card161CirclesAboutThePlayerGrowToTheirReachAndTheBossChasesThePlayer) {
    Enemy& boss = Begin(0);
    CallFrames(160, 2599);
    ClearEffects();
    Player.X = 100.7;
    Player.Y = 300.2;
    // The warning at frame 2600 keeps the player's unrounded position; only screen drawing
    // truncates.
    CallAt(2600);
    std::vector<const Effect*> warn = LiveEffects(13);
    ASSERT_EQ(warn.size(), 1u);
    EXPECT_EQ(warn[0]->X, 100.7);
    EXPECT_EQ(warn[0]->Y, 300.2);
    CallFrames(2601, 2639);
    fakekit::ClearDraws();
    CallAt(2640);
    const Enemy& c = Enemies[3];
    EXPECT_EQ(c.IntArg[1], 2);
    EXPECT_EQ(c.RealArg[5], 300);
    EXPECT_EQ(c.RealArg[2], 1) << "born at 0, grown once in its first frame";
    std::vector<fakekit::Draw> circles = fakekit::DrawsOf("DrawCircleShape");
    ASSERT_EQ(circles.size(), 1u);
    // 100.7 truncates to 100 and 300.2 to 300, then the field offset gives (132, 316). The radius
    // is 1 after its first growth.
    EXPECT_EQ(circles[0].args, (std::vector<double>{132, 316, 1}));
    Player.X = 200;
    Player.Y = 250;
    CallFrames(2641, 2840);
    EXPECT_EQ(c.RealArg[0], 200) << "it follows the player";
    // Grown once in each of frames 2640 to 2840, which is 201 frames.
    EXPECT_EQ(c.RealArg[2], 201);
    EXPECT_EQ(boss.RealArg[0], 200) << "frame 2840: the boss glides toward the player";
    EXPECT_EQ(boss.RealArg[1], 250);
    CallFrames(2841, 3140);
    // With its reach at 300, growth stops at frame 2939, so the radius stays at 300 through frame
    // 3140.
    EXPECT_EQ(c.RealArg[2], 300) << "grown to its reach and no further";
    CallFrames(3141, 4240);
    EXPECT_EQ(Enemies[6].RealArg[5], 150);
    EXPECT_EQ(Enemies[7].RealArg[5], 100);
    CallFrames(4241, 4340);
    // By frame 4340 the boss's target is back at (192, 224).
    EXPECT_EQ(boss.RealArg[0], 192);
    EXPECT_EQ(boss.RealArg[1], 224);
}

// The first half's schedule, row by row: each listed frame switches its line on at its
// start with its velocity, and the line has drifted once by the end of that frame's call; no
// line comes on at any other frame. Horizontal lines span x 0..384, vertical ones y 0..448.
TEST_F(OmniverseOpponent6, Card161FirstHalfSwitchesEachLineOnAtItsScheduledFrame) {
    // H, V and C take the values 0, 1 and 2, the same codes as the line type in IntArg[1].
    enum { H, V, C };
    struct Row {
        int frame, line, type;
        double x, y, size;  // the left or top end, or the circle's centre; length or radius
        double vx, vy;
    };
    // Rows must be sorted by frame. The loop advances `next` only past rows equal to the current
    // frame, so an out-of-order row would never be consumed and the final count check would fail.
    const Row schedule[] = {
        {160, 1, H, 0, 0, 384, 0, 1.3},     {260, 2, V, 0, 0, 448, 1.2, 0},
        {360, 3, H, 0, 0, 384, 0, 1.0},     {460, 4, V, 384, 0, 448, -0.8, 0},
        {560, 5, H, 0, 448, 384, 0, -0.43}, {660, 6, V, 384, 0, 448, -0.33, 0},
        {750, 7, H, 0, 0, 384, 0, 1.3},     {840, 8, V, 0, 0, 448, 1.1, 0},
        {930, 9, H, 0, 0, 384, 0, 1.6},     {1020, 10, H, 0, 0, 384, 0, 1.0},
        {1150, 11, V, 384, 0, 448, -0.48, 0}, {1170, 12, V, 0, 0, 448, 1.2, 0},
        {1600, 13, C, 302, -96, 96, 0, 0.87}, {1600, 14, C, 62, 578, 130, 0, -0.95},
        {1630, 15, V, 0, 0, 448, 1.85, 0},  {1700, 1, H, 0, 0, 384, 0, 2.0},
        {1770, 2, V, 0, 0, 448, 2.1, 0},    {1850, 3, H, 0, 0, 384, 0, 1.4},
    };
    Begin(0);
    bool on[16] = {};
    size_t next = 0;
    for (int t = 1; t <= 2399; ++t) {
        // Only State is cleared, which is enough to free every bullet slot before the next frame.
        for (Bullet& b : Bullets) b.State = 0;  // the crossings' bullets are not looked at here
        fakekit::ClearDraws();
        CallAt(t);
        std::vector<const Row*> due;
        for (; next < std::size(schedule) && schedule[next].frame == t; ++next) {
            due.push_back(&schedule[next]);
            on[schedule[next].line] = true;
        }
        int count = 0;
        for (int k = 1; k <= 15; ++k) {
            // ASSERT stops at the first frame where a line is on or off too early, instead of
            // reporting the same fault every frame after it.
            ASSERT_EQ(Enemies[k].IntArg[0], on[k] ? 1 : 0) << "line " << k << " at frame " << t;
            count += on[k];
        }
        std::vector<fakekit::Draw> straight = fakekit::DrawsOf("DrawLineShape");
        std::vector<fakekit::Draw> circles = fakekit::DrawsOf("DrawCircleShape");
        // Every line that is on is drawn exactly once per frame, either as a straight line or as a
        // circle.
        ASSERT_EQ(straight.size() + circles.size(), static_cast<size_t>(count)) << "frame " << t;
        for (const Row* r : due) {
            SCOPED_TRACE(testing::Message() << "frame " << t << ", line " << r->line);
            const Enemy& l = Enemies[r->line];
            // Line records keep State 0: the script uses enemy records 1 to 15 as storage without
            // making them live enemies.
            EXPECT_EQ(l.State, 0) << "a free record";
            EXPECT_EQ(l.IntArg[1], r->type);
            double x = r->x + r->vx, y = r->y + r->vy;  // drifted once
            EXPECT_NEAR(l.RealArg[0], x, 1e-12);
            EXPECT_NEAR(l.RealArg[1], y, 1e-12);
            EXPECT_EQ(l.RealArg[2], r->size);
            EXPECT_EQ(l.RealArg[3], r->vx);
            EXPECT_EQ(l.RealArg[4], r->vy);
            // Drawn in white on screen pixels: truncated, then moved by the field's offset.
            int sx = static_cast<int>(x) + 32, sy = static_cast<int>(y) + 16;
            fakekit::Draw expected;
            if (r->type == C) {
                expected.args = {static_cast<double>(sx), static_cast<double>(sy), r->size};
            } else if (r->type == H) {
                expected.args = {static_cast<double>(sx), static_cast<double>(sy),
                                 static_cast<double>(static_cast<int>(x + r->size) + 32),
                                 static_cast<double>(sy), 1};
            } else {
                expected.args = {static_cast<double>(sx), static_cast<double>(sy),
                                 static_cast<double>(sx),
                                 static_cast<double>(static_cast<int>(y + r->size) + 16), 1};
            }
            // Circles are searched among circle draws and straight lines among line draws, since
            // the argument lists differ in length.
            const std::vector<fakekit::Draw>& drawn = r->type == C ? circles : straight;
            bool found = false;
            for (const fakekit::Draw& d : drawn) {
                if (d.args == expected.args && static_cast<int>(d.colour) == White() && d.fill == 0) found = true;
            }
            EXPECT_TRUE(found) << "the line drawn where it lies";
        }
    }
    // Every row was consumed, so no scheduled frame was skipped.
    EXPECT_EQ(next, std::size(schedule));
    EXPECT_EQ(RandomIndex, 0) << "the first half draws nothing";
}

// ---- card 162 ----

TEST_F(OmniverseOpponent6, Card162EachSummonMakesTwoBouncingFamiliarsFromTheEffectsTemplate) {
    // Card 162 also sets the starting heading of the familiar fan, PatternArgReal[0].
    Enemy& boss = Begin(1);
    EXPECT_EQ(BossState.SpellNumber, 162);
    EXPECT_EQ(BossState.PhaseSeconds, 60);
    EXPECT_EQ(PatternArgReal[0], -1.4707963267949);
    CallAt(60);
    std::vector<const Effect*> charge = LiveEffects(10);
    ASSERT_EQ(charge.size(), 1u);
    EXPECT_EQ(charge[0]->Value, Blue());
    EXPECT_EQ(charge[0]->X, 192);
    EXPECT_EQ(charge[0]->Y, 224);
    CallAt(100);
    // Draw 1 places y and draw 2 places x, each within 0..20.1 of (182, 214). Under the tagged
    // table, y = 214 + 0.1 × 0.0201.
    double y = 214 + 0.1 * Tagged(1, 200), x = 182 + 0.1 * Tagged(2, 200);
    std::vector<const Effect*> summon = LiveEffects(14);
    ASSERT_EQ(summon.size(), 1u);
    EXPECT_EQ(summon[0]->X, x);
    EXPECT_EQ(summon[0]->Y, y);
    std::vector<Enemy*> familiars = Familiars(142);
    ASSERT_EQ(familiars.size(), 2u);
    double a = -1.4707963267949;
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        const Enemy& f = *familiars[n];
        // Each familiar takes two draws: its speed (draws 3 and 5) and then the turn that follows
        // it (draws 4 and 6).
        double s = 1.2 + 0.01 * Tagged(3 + 2 * n, 100);
        EXPECT_EQ(f.Kind, 101);
        EXPECT_EQ(f.Hp, Unbreakable);
        EXPECT_EQ(f.HpMax, Unbreakable);
        EXPECT_EQ(f.X, x);
        EXPECT_EQ(f.Y, y);
        EXPECT_DOUBLE_EQ(f.Vx, s * std::cos(a));
        EXPECT_DOUBLE_EQ(f.Vy, s * std::sin(a));
        // The heading turns 0.4 plus a small drawn amount after each familiar and is kept in
        // PatternArgReal[0], so the next summon carries on from it.
        a += 0.4 + 0.001 * Tagged(4 + 2 * n, 100);
    }
    EXPECT_DOUBLE_EQ(PatternArgReal[0], a);
    // Six draws per summon: two for the position and two for each of the two familiars.
    EXPECT_EQ(RandomIndex, 6);
    CallFrames(101, 320);
    // Summons every 20 frames from 100 through 320 make twelve, each with two familiars.
    EXPECT_EQ(Familiars(142).size(), 24u) << "twelve summons, 100 to 320";
    CallFrames(321, 399);
    EXPECT_EQ(Familiars(142).size(), 24u);
    EXPECT_EQ(boss.RealArg[1], -200);
    EXPECT_EQ(boss.X, -200);
}

// Without room in a pool, no familiar is made, yet all six draws are still taken and the heading
// still turns twice, so later draws stay in step.
TEST_F(OmniverseOpponent6, Card162AFullEffectOrEnemyPoolMakesNoFamiliarButTheHeadingAdvances) {
    for (bool fullEffects : {true, false}) {
        SCOPED_TRACE(fullEffects ? "effects full" : "enemies full");
        Begin(1);
        if (fullEffects) {
            for (Effect& e : Effects) {
                e.State = 1;
                e.Type = 99;
            }
        } else {
            // Free records are filled with Pattern 0, so they cannot be mistaken for familiars of
            // pattern 142.
            for (Enemy& e : Enemies) {
                if (e.State == 0) {
                    e.State = 1;
                    e.Pattern = 0;
                }
            }
        }
        int enemiesBefore = 0;
        for (const Enemy& e : Enemies) enemiesBefore += e.State != 0;
        CallAt(120);
        int enemiesAfter = 0;
        for (const Enemy& e : Enemies) enemiesAfter += e.State != 0;
        EXPECT_EQ(enemiesAfter, enemiesBefore);
        EXPECT_EQ(RandomIndex, 6);
        EXPECT_DOUBLE_EQ(PatternArgReal[0], -1.4707963267949 + 0.4 + 0.001 * Tagged(4, 100) + 0.4 +
                                                0.001 * Tagged(6, 100));
    }
}

// Frames are called out of order and without the frames between them, so each case checks only
// what that single frame does on its own.
TEST_F(OmniverseOpponent6, Card162CornersWarnThenShootAtThePlayerFrom400To2600) {
    Begin(1);
    struct Point {
        double x, y;
    } corners[4] = {{8, 8}, {8, 440}, {376, 8}, {376, 440}};
    struct Case {
        int frame;
        int effects, shots;
    } cases[] = {{400, 4, 0}, {440, 0, 4}, {2560, 4, 0}, {2420, 0, 4}, {220, 0, 0}, {2740, 0, 0}, {2780, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        ClearBullets();
        ClearEffects();
        CallAt(c.frame);
        std::vector<const Effect*> marks = LiveEffects(10);
        ASSERT_EQ(static_cast<int>(marks.size()), c.effects);
        for (int i = 0; i < c.effects; ++i) {
            EXPECT_EQ(marks[i]->X, corners[i].x);
            EXPECT_EQ(marks[i]->Y, corners[i].y);
            EXPECT_EQ(marks[i]->Value, Blue());
        }
        std::vector<Bullet*> shots;
        for (Bullet* b : Live())
            if (b->Kind == 2 && b->Blue == 255 && b->Red == 0) shots.push_back(b);
        ASSERT_EQ(static_cast<int>(shots.size()), c.shots);
        for (int i = 0; i < c.shots; ++i) {
            const Bullet& b = *shots[i];
            EXPECT_EQ(b.X, corners[i].x);
            EXPECT_EQ(b.Y, corners[i].y);
            EXPECT_EQ(b.BlendMode, 2);
            EXPECT_DOUBLE_EQ(b.Speed, 2.0);
            EXPECT_DOUBLE_EQ(b.Angle, std::atan2(Player.Y - corners[i].y, Player.X - corners[i].x));
        }
    }
}

// Frame 2400 brings the boss back at x 192 with its target at (192, 80). The test sets y to 80
// itself, so the ring's centre is known.
TEST_F(OmniverseOpponent6, Card162TheBossReturnsAndItsRingSweepsTheFamiliarsAway) {
    Enemy& boss = Begin(1);
    CallFrames(1, 2399);
    CallAt(2400);
    EXPECT_EQ(boss.X, 192);
    EXPECT_EQ(boss.RealArg[0], 192);
    EXPECT_EQ(boss.RealArg[1], 80);
    boss.Y = 80;
    ClearBullets();
    int before = RandomIndex;
    CallAt(2600);
    EXPECT_EQ(RandomIndex, before + 1);
    std::vector<Bullet*> ring = LiveOn(213);
    ASSERT_EQ(ring.size(), 60u);
    // A single draw sets the ring's starting angle.
    double a = 0.001 * Tagged(before + 1, 6283);
    for (int n = 0; n < 60; ++n) {
        SCOPED_TRACE(n);
        const Bullet& b = *ring[n];
        // The slot index, taken as a pointer difference, must lie in the first BulletGroupSize
        // slots.
        EXPECT_GE(&b - Bullets, 0);
        EXPECT_LT(&b - Bullets, BulletGroupSize) << "group 1";
        EXPECT_EQ(b.Kind, 2);
        EXPECT_EQ(b.Red + b.Green + b.Blue, 0) << "black";
        EXPECT_EQ(b.CancelProof, 1);
        EXPECT_EQ(b.X, 192);
        EXPECT_EQ(b.Y, 80);
        // 60 × 0.10471975511966 = 2π, so the 60 bullets close a full turn. The x and y speeds
        // differ, so the ring widens as an ellipse.
        EXPECT_NEAR(b.Vx, 0.35 * std::cos(a + n * 0.10471975511966), 1e-12);
        EXPECT_NEAR(b.Vy, 0.29 * std::sin(a + n * 0.10471975511966), 1e-12);
    }
}

// Frame 2600 is called directly, so the ring starts from the boss placed at (192, 80).
TEST_F(OmniverseOpponent6, Card162TheWideningRingDestroysTheFamiliarsItMeetsAndSparesTheBoss) {
    Enemy& boss = Begin(1);
    boss.X = 192;
    boss.Y = 80;
    CallAt(2600);
    struct Case {
        double x, y;
        bool dies;
    } cases[] = {{192 + 40, 80, true}, {192, 80 + 20, true}, {300, 400, false}};
    std::vector<Enemy*> familiars;
    for (const Case& c : cases) {
        // Spawned after the ring, as kind 101 like the real familiars, and held still so that only
        // the ring's growth decides whether each is reached.
        Enemy* e = EnemyAt(SpawnEnemy());
        ASSERT_NE(e, nullptr);
        e->Kind = 101;
        e->Hp = e->HpMax = Unbreakable;
        e->Pattern = 0;  // held still
        e->X = c.x;
        e->Y = c.y;
        familiars.push_back(e);
    }
    // Only bullets are updated, so nothing but the ring acts on the familiars during these 30
    // frames.
    for (int frame = 0; frame < 30; ++frame) UpdateBullets();
    for (size_t i = 0; i < familiars.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(familiars[i]->State, cases[i].dies ? 0 : 1);
    }
    EXPECT_EQ(boss.State, 1) << "the ring never touches the boss's slot";
}

// RandomIndex is set to 500 so the frame's draws read entries 501 and 502, and entry 501 is
// overwritten to pick a known choice.
TEST_F(OmniverseOpponent6, Card162FromFrame2700EveryFiftyFramesFiveGunnersSpreadFromTheBoss) {
    Enemy& boss = Begin(1);
    boss.X = 192;
    boss.Y = 80;
    PatternArgReal[0] = 0.25;
    RandomIndex = 500;
    RandomTable[501] = 4001;  // RandInt(4) gives 2
    CallAt(2700);
    std::vector<const Effect*> summon = LiveEffects(14);
    ASSERT_EQ(summon.size(), 1u);
    EXPECT_EQ(summon[0]->EnemyKind, 102);
    std::vector<Enemy*> gunners = Familiars(143);
    ASSERT_EQ(gunners.size(), 5u);
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n);
        const Enemy& g = *gunners[n];
        EXPECT_EQ(g.Kind, 102);
        EXPECT_EQ(g.Hp, Unbreakable);
        EXPECT_EQ(g.X, 192);
        EXPECT_EQ(g.Y, 80);
        // The five gunners move at speed 1 along headings 2π/5 (1.2566…) apart, starting from the
        // stored heading.
        EXPECT_NEAR(g.Vx, std::cos(0.25 + n * 1.2566370614359201), 1e-12);
        EXPECT_NEAR(g.Vy, std::sin(0.25 + n * 1.2566370614359201), 1e-12);
    }
    // After the fan, the stored heading turns by 0.4 plus 0.001 × Tagged(502, 100) = 0.0050702.
    EXPECT_DOUBLE_EQ(PatternArgReal[0], 0.25 + 0.4 + 0.001 * Tagged(502, 100));
    EXPECT_EQ(RandomIndex, 502);
    CallAt(2725);
    CallAt(2750);
    // Frame 2725 adds none; 2700 and 2750 make five each, so gunners come every 50 frames.
    EXPECT_EQ(Familiars(143).size(), 10u);
}

// ---- card 163 ----

TEST_F(OmniverseOpponent6, Card163TheBlueOrbShuttlesFromTheBossOnADrawnSide) {
    struct Case {
        int entry;  // what the side's draw reads
        int side;
        double heading;
    } cases[] = {{1, 0, 0}, {6001, 1, Pi}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        Enemy& boss = Begin(2);
        EXPECT_EQ(BossState.SpellNumber, 163);
        EXPECT_EQ(BossState.PhaseSeconds, 60);
        boss.X = 192;
        boss.Y = 368;
        CallAt(60);
        std::vector<const Effect*> charge = LiveEffects(12);
        ASSERT_EQ(charge.size(), 1u);
        EXPECT_EQ(charge[0]->Value, Blue());
        // Reset so that the side's draw at frame 100 reads entry 1.
        RandomIndex = 0;
        RandomTable[1] = c.entry;
        CallAt(100);
        std::vector<Bullet*> orbs = LiveOn(214);
        ASSERT_EQ(orbs.size(), 1u);
        const Bullet& o = *orbs[0];
        EXPECT_EQ(o.Kind, 18);
        EXPECT_EQ(o.Blue, 255);
        EXPECT_EQ(o.Red + o.Green, 0);
        EXPECT_EQ(o.BlendMode, 2);
        EXPECT_EQ(o.CancelProof, 1);
        EXPECT_EQ(o.X, 192);
        EXPECT_EQ(o.Y, 368);
        EXPECT_EQ(o.Speed, 0);
        EXPECT_EQ(o.IntArg[0], c.side);
        EXPECT_EQ(o.RealArg[0], c.heading);
        EXPECT_EQ(o.RealArg[1], 0);
        EXPECT_EQ(RandomIndex, 1);
        EXPECT_EQ(boss.Pose, 0);
        EXPECT_EQ(PatternArgReal[0], 192);
        // The orb's frame sets the shared factor to 0.05 and the launch speed to 0, and both are
        // updated once on that same frame.
        EXPECT_DOUBLE_EQ(PatternArgReal[1], 0.05 * 0.998);
        EXPECT_DOUBLE_EQ(PatternArgReal[2], 0.0085);
        CallAt(110);
        // After launching, the boss leaves downward, with its target y at 648.
        EXPECT_EQ(boss.RealArg[1], 648);
    }
}

// Each orb is announced 40 frames ahead by a type-12 effect at the boss in its colour, and
// nothing else: her pose, its tick and frame stay as they were; the orb's own frame puts her
// back to pose 0.
TEST_F(OmniverseOpponent6, Card163EachOrbIsAnnouncedByTheEffectAloneAndItsFrameEndsThePose) {
    struct Case {
        int charge;
        int red, green, blue;
        int orb;  // the orb's frame
        int pattern;
    } cases[] = {
        {60, 0, 0, 255, 100, 214},
        {1660, 255, 0, 0, 1700, 216},
        {2960, 0, 255, 0, 3000, 218},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.charge);
        Enemy& boss = Begin(2);
        CallFrames(1, c.charge - 1);
        boss.X = 150;
        boss.Y = 120;
        // Pose, tick and frame are preset to values the charge must leave alone, so any change
        // would show.
        boss.Pose = 1;
        boss.PoseTick = 7;
        boss.PoseFrame = 2;
        ClearEffects();
        size_t bullets = Live().size();
        int draws = RandomIndex;
        CallAt(c.charge);
        std::vector<const Effect*> charge = LiveEffects(12);
        ASSERT_EQ(charge.size(), 1u);
        EXPECT_EQ(charge[0]->Value, static_cast<int>(ColorFromRgb(c.red, c.green, c.blue)));
        EXPECT_EQ(charge[0]->X, 150);
        EXPECT_EQ(charge[0]->Y, 120);
        int effects = 0;
        for (const Effect& e : Effects) effects += e.State != 0;
        EXPECT_EQ(effects, 1) << "no other effect";
        EXPECT_EQ(Live().size(), bullets) << "no bullet";
        EXPECT_EQ(RandomIndex, draws) << "no draw";
        EXPECT_EQ(boss.Pose, 1) << "the pose is left as it was";
        EXPECT_EQ(boss.PoseTick, 7);
        EXPECT_EQ(boss.PoseFrame, 2);
        CallFrames(c.charge + 1, c.orb - 1);
        EXPECT_EQ(boss.Pose, 1);
        CallAt(c.orb);
        EXPECT_EQ(LiveOn(c.pattern).size(), 1u);
        EXPECT_EQ(boss.Pose, 0) << "the orb's frame sets her pose back";
    }
}

// From frame 100 through 1499 the launch speed gains 0.0085 per frame and the factor is multiplied
// by 0.998 per frame, both 1400 times.
TEST_F(OmniverseOpponent6, Card163TheSharedLaunchSpeedGrowsUntil1500AndTheFactorShrinks) {
    Begin(2);
    CallFrames(1, 1499);
    EXPECT_NEAR(PatternArgReal[2], 1400 * 0.0085, 1e-9);
    EXPECT_NEAR(PatternArgReal[1], 0.05 * std::pow(0.998, 1400), 1e-12);
    CallAt(1500);
    // Frame 1500 restarts the factor at 0.045, multiplies it once, and zeroes the speed, which
    // then stays at zero.
    EXPECT_DOUBLE_EQ(PatternArgReal[1], 0.045 * 0.998);
    EXPECT_EQ(PatternArgReal[2], 0);
    CallFrames(1501, 1600);
    EXPECT_EQ(PatternArgReal[2], 0) << "no longer growing";
}

// Frame 1600 parks the boss above the field at (192, -200) with its target at (192, 80), and the
// spell circle goes with it.
TEST_F(OmniverseOpponent6, Card163TheRedEmitterFromAboveAndTheGreenCreeperFromTheFarSide) {
    Enemy& boss = Begin(2);
    CallFrames(1, 1599);
    CallAt(1600);
    EXPECT_EQ(boss.X, 192);
    EXPECT_EQ(boss.Y, -200);
    EXPECT_EQ(boss.RealArg[0], 192);
    EXPECT_EQ(boss.RealArg[1], 80);
    EXPECT_EQ(BossState.SpellCircleX, 192);
    EXPECT_EQ(BossState.SpellCircleY, -200);
    boss.Y = 80;
    CallFrames(1601, 1700);
    EXPECT_EQ(boss.Pose, 0);
    std::vector<Bullet*> red = LiveOn(216);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0]->Red, 255);
    EXPECT_EQ(red[0]->Kind, 18);
    EXPECT_EQ(red[0]->CancelProof, 1);
    // The red orb takes 15, the boss's target point (192, 80), 0.4 and 90 as its arguments.
    EXPECT_EQ(red[0]->RealArg[0], 15.0);
    EXPECT_EQ(red[0]->RealArg[1], 192);
    EXPECT_EQ(red[0]->RealArg[2], 80);
    EXPECT_EQ(red[0]->RealArg[3], 0.4);
    EXPECT_EQ(red[0]->IntArg[0], 90);
    CallAt(1710);
    EXPECT_EQ(boss.RealArg[1], -200);

    struct Case {
        double playerX;
        double x, target;
    } cases[] = {{250, -200, 30}, {192, -200, 30}, {191.5, 584, 354}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerX);
        Player.X = c.playerX;
        CallAt(2900);
        EXPECT_EQ(boss.X, c.x);
        EXPECT_EQ(boss.Y, 192);
        EXPECT_EQ(boss.RealArg[0], c.target);
        EXPECT_EQ(boss.RealArg[1], 192);
        EXPECT_EQ(BossState.SpellCircleX, c.x);
        EXPECT_EQ(BossState.SpellCircleY, 192);
    }
    // The boss is placed at its target as if it had arrived, so the green orb is born at (30,
    // 192).
    boss.X = 30;
    CallFrames(2901, 3000);
    std::vector<Bullet*> green = LiveOn(218);
    ASSERT_EQ(green.size(), 1u);
    EXPECT_EQ(green[0]->Green, 255);
    EXPECT_EQ(green[0]->Red + green[0]->Blue, 0);
    EXPECT_EQ(green[0]->X, 30);
    EXPECT_EQ(green[0]->Y, 192);
    EXPECT_EQ(green[0]->CancelProof, 1);
    EXPECT_EQ(boss.Pose, 0);
}

}  // namespace
