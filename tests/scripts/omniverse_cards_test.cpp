// The Omniverse cards the script plays itself: opponent 1's mirrored stream, opponent 3's
// orbs and aimed streams, opponent 4's phasing walls and opponent 5's three cards.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/items.h"
#include "core/player.h"
#include "core/random.h"
#include "core/save_data.h"
#include "core/weapons.h"
#include "platform/kit.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "support/omniverse_cards.h"
#include "support/world.h"

namespace {

// Fixture for the cards the script plays itself. Each test starts from a card's set-up through
// Begin, then drives frames with CallAt and inspects the bullet pool.
class OmniverseCards : public OmniverseCardTest {
protected:

    // The opponent's entrance played through, the card's set-up made (frame 0); the tagged
    // random table from then on (RandomTable[i] = i).
    static Enemy& Begin(int opponent, int character) {
        // From here RandomTable[i] = i, so a draw taken with the cursor at n reads n + 1, and the
        // expected values below can be computed from cursor positions.
        BeginOpponentCard(opponent, character);
        return *BossEnemy();
    }
    static std::vector<Bullet*> Live() {
        // Bullets are collected in pool order, so indexes into the result follow the order the
        // script spawned them in, as long as the pool had no gaps before them.
        std::vector<Bullet*> live;
        for (Bullet& b : Bullets)
            if (b.State != 0) live.push_back(&b);
        return live;
    }
    static void ClearBullets() {
        // Resetting every slot to a default Bullet keeps a long loop of frames from filling the
        // pool and changing where later bullets land.
        for (Bullet& b : Bullets) b = Bullet{};
    }
    // Value of a ranged draw on the tagged table. For example, draw 101 with m 1200 gives 101 /
    // 10000 * 1201 = 12.1301.
    static double Tagged(int draw, double m) { return draw / 10000.0 * (m + 1); }
};

// Not a fixture test, so the world is reset by hand. PatternArgInt[0] holds the leg, and
// PatternArgInt[1..3] hold red, green and blue.
TEST(ColourCycle, RunsRedYellowGreenCyanBlueMagenta51FramesALeg) {
    ResetWorld();
    StartColourCycle();
    // The first step after the start already brings red to 255, so each later leg is checked after
    // exactly 51 steps; 255 / 51 = 5 a step.
    StepColourCycle();
    EXPECT_EQ(PatternArgInt[0], 0);
    EXPECT_EQ(PatternArgInt[1], 255);
    EXPECT_EQ(PatternArgInt[2], 0);
    EXPECT_EQ(PatternArgInt[3], 0);
    struct Leg {
        int red, green, blue;
    } legs[] = {{255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}, {255, 0, 255}, {255, 0, 0}};
    for (int leg = 0; leg < 6; ++leg) {
        for (int k = 0; k < 51; ++k) StepColourCycle();
        SCOPED_TRACE(leg);
        EXPECT_EQ(PatternArgInt[0], (leg + 1) % 6);
        EXPECT_EQ(PatternArgInt[1], legs[leg].red);
        EXPECT_EQ(PatternArgInt[2], legs[leg].green);
        EXPECT_EQ(PatternArgInt[3], legs[leg].blue);
    }
    // Leg numbers run 0 to 5, and 9 is outside them.
    PatternArgInt[0] = 9;
    StepColourCycle();
    EXPECT_EQ(PatternArgInt[1], 255) << "a state outside the cycle steps nothing";
}

// ---- opponent 1 ----

TEST_F(OmniverseCards, TheMirroredStreamsFirstPairAndItsWindows) {
    Enemy& boss = Begin(1, 0);
    // By frame 60 the lifetime base is 150 and the window is 55.
    CallAt(60);
    EXPECT_EQ(PatternArgReal[4], 150);
    EXPECT_EQ(PatternArgInt[4], 55);
    // At frame 100, 100 % 80 = 20. The upper bullet is unlimited because 20 <= 55, and the lower
    // one gets a lifetime because 20 < 80 - 55 = 25.
    CallAt(100);
    EXPECT_EQ(boss.Pattern, 140);
    EXPECT_EQ(boss.RealArg[0], 0);
    std::vector<Bullet*> pair = Live();
    ASSERT_EQ(pair.size(), 2u);
    const Bullet& upper = *pair[0];
    const Bullet& lower = *pair[1];
    for (const Bullet* b : pair) {
        EXPECT_EQ(b->Kind, 0);
        EXPECT_EQ(b->BlendMode, 0);
        EXPECT_EQ(b->State, 1);
        EXPECT_EQ(b->Pattern, 196);
        EXPECT_EQ(b->Red, 255) << "the first step of the cycle brings red";
        EXPECT_EQ(b->Blue, 0);
    }
    // Both bullets start on a sine across the field, 192 plus 192 times the sine of their phase:
    // +0.5 for the upper one and -0.5 for the lower one, which mirrors it.
    EXPECT_DOUBLE_EQ(upper.X, 192 + 192 * std::sin(0.5));
    EXPECT_EQ(upper.Y, -20);
    EXPECT_EQ(upper.RealArg[0], 0.5);
    EXPECT_EQ(upper.RealArg[1], 0) << "100 % 80 = 20 <= 55: unlimited";
    EXPECT_EQ(upper.IntArg[0], 1);
    EXPECT_DOUBLE_EQ(lower.X, 192 + 192 * std::sin(-0.5));
    EXPECT_EQ(lower.Y, 468);
    EXPECT_EQ(lower.RealArg[0], -0.5);
    EXPECT_EQ(lower.RealArg[1], 150) << "20 < 80 - 55: a lifetime";
    EXPECT_EQ(lower.IntArg[0], -1);
    // Each pair advances the phase by 0.016 and the lifetime base by 0.02.
    EXPECT_DOUBLE_EQ(PatternArgReal[0], 0.5 + 0.016);
    EXPECT_DOUBLE_EQ(PatternArgReal[4], 150.02);
    CallAt(101);
    EXPECT_EQ(Live().size(), 2u);
    // At 140 (140 % 80 = 60): the upper one has a lifetime, the lower one none.
    PatternArgReal[4] = 151;
    CallAt(140);
    std::vector<Bullet*> later = Live();
    ASSERT_EQ(later.size(), 4u);
    EXPECT_EQ(later[2]->RealArg[1], 151);
    EXPECT_EQ(later[3]->RealArg[1], 0);
    // The window widens from 55 to 60 exactly at frame 1700.
    CallAt(1699);
    EXPECT_EQ(PatternArgInt[4], 55);
    CallAt(1700);
    EXPECT_EQ(PatternArgInt[4], 60);
}

// ---- opponent 3 ----

TEST_F(OmniverseCards, SixOrbsAtFrame140) {
    Begin(3, 0);
    CallAt(140);
    std::vector<Bullet*> orbs = Live();
    ASSERT_EQ(orbs.size(), 6u);
    struct Orb {
        int green, blue, red;
        int pattern;
        double reach, shape;
        int direction;
    } expected[] = {{255, 0, 0, 199, 40, 0.0465, 1},  {255, 0, 0, 199, 115, 0.031, -1},
                    {0, 255, 0, 200, 190, 1.85, 1},   {0, 255, 0, 200, 265, 0.9, -1},
                    {0, 0, 255, 201, 280, 0, -1},     {0, 0, 255, 201, 355, 0, 1}};
    // The orbs come in colour pairs, green then blue then red. Each pair shares a pattern and
    // turns in opposite directions.
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const Bullet& b = *orbs[k];
        EXPECT_EQ(b.Kind, 18);
        // Pool indexes below 1000 are group 1 and indexes from 2000 are group 3, as the messages
        // here state.
        EXPECT_LT(&b - Bullets, 1000) << "group 1";
        EXPECT_EQ(b.Green, expected[k].green);
        EXPECT_EQ(b.Blue, expected[k].blue);
        EXPECT_EQ(b.Red, expected[k].red);
        EXPECT_EQ(b.BlendMode, 2);
        EXPECT_EQ(b.State, 2);
        EXPECT_EQ(b.CancelProof, 1);
        EXPECT_EQ(b.Pattern, expected[k].pattern);
        EXPECT_EQ(b.Angle, HalfPi);
        EXPECT_EQ(b.RealArg[0], HalfPi);
        EXPECT_EQ(b.RealArg[1], 0);
        EXPECT_EQ(b.RealArg[3], expected[k].reach);
        EXPECT_EQ(b.RealArg[4], expected[k].shape);
        EXPECT_EQ(b.IntArg[0], expected[k].direction);
        EXPECT_NEAR(b.X, 192, 1e-9);
        EXPECT_EQ(b.Y, 50);
    }
}

TEST_F(OmniverseCards, FromFrame500EveryTwoHundredFramesA30BulletStreamSnakesAtThePlayer) {
    Enemy& boss = Begin(3, 0);
    boss.X = 192;
    boss.Y = 50;
    Player.X = 292;
    Player.Y = 150;
    // Frame 340 is before the first stream, so it spawns nothing and takes no draw.
    CallAt(340);
    EXPECT_TRUE(Live().empty()) << "not before 500";
    EXPECT_EQ(RandomIndex, 0);
    CallAt(540);
    std::vector<Bullet*> stream = Live();
    ASSERT_EQ(stream.size(), 1u);
    // The first draw of RandInt(1) is 0: the phase starts at pi, then steps by 0.1.
    double aim = std::atan2(100.0, 100.0);
    const Bullet& b = *stream[0];
    EXPECT_EQ(b.Kind, 15);
    EXPECT_GE(&b - Bullets, 2000) << "group 3";
    EXPECT_EQ(b.Red, 64);
    EXPECT_EQ(b.Green, 64);
    EXPECT_EQ(b.Blue, 0);
    EXPECT_EQ(b.State, 1);
    EXPECT_EQ(b.Pattern, 212);
    EXPECT_DOUBLE_EQ(b.RealArg[0], Pi + 0.1);
    EXPECT_DOUBLE_EQ(b.RealArg[1], aim);
    EXPECT_EQ(b.RealArg[2], 0.3);
    EXPECT_EQ(b.RealArg[3], 2.0);
    EXPECT_EQ(b.Speed, 6.0);
    EXPECT_DOUBLE_EQ(b.Angle, aim);
    EXPECT_EQ(b.X, 192);
    // By frame 580 the stream holds 30 bullets, yet the cursor stays at 1. Only the phase draw is
    // taken, once for the whole stream.
    for (int t = 541; t <= 580; ++t) CallAt(t);
    EXPECT_EQ(Live().size(), 30u);
    EXPECT_EQ(RandomIndex, 1);
}

// ---- opponent 4 ----

TEST_F(OmniverseCards, ThePhasingWallsCycleTheirSolidColourAndShowTheBossInOneStepOfFour) {
    Begin(4, 0);
    std::vector<int> straight, slanted, shown, hidden;
    // Each frame's draw count identifies which volleys fired: 3 for a straight volley, 2 for a
    // slanted one, and 5 when both fire together, as at frame 160.
    for (int t = 1; t <= 1100; ++t) {
        int before = RandomIndex;
        int alpha = BossState.BossAlpha;
        CallAt(t);
        int draws = RandomIndex - before;
        if (draws == 3 || draws == 5) straight.push_back(t);
        if (draws == 2 || draws == 5) slanted.push_back(t);
        if (alpha == 0 && BossState.BossAlpha == 255) shown.push_back(t);
        if (alpha == 255 && BossState.BossAlpha == 0) hidden.push_back(t);
        // Bullets are cleared each frame so that the pool's fill never alters what later frames
        // spawn.
        ClearBullets();
    }
    // Straight volleys come 65 frames apart until 615 and 63 apart after it. Slanted ones come 120
    // apart until 640 and 118 after it.
    EXPECT_EQ(straight, (std::vector<int>{160, 225, 290, 355, 420, 485, 550, 615, 678, 741, 804, 867, 930,
                                          993, 1056}));
    EXPECT_EQ(slanted, (std::vector<int>{160, 280, 400, 520, 640, 758, 876, 994}));
    // The boss is shown at 480 and 960 and hidden again 120 frames later, one step of each 480.
    EXPECT_EQ(shown, (std::vector<int>{480, 960}));
    EXPECT_EQ(hidden, (std::vector<int>{600, 1080}));
    EXPECT_EQ(BossState.BossDamageMode, 1);
}

TEST_F(OmniverseCards, TheWallsOfOneVolley) {
    Begin(4, 0);
    for (int t = 1; t < 160; ++t) CallAt(t);
    // Moving the cursor to 100 makes the volley's five draws read entries 101 to 105.
    RandomIndex = 100;
    CallAt(160);
    int blue = 0, green = 0, red = 0, magenta = 0;
    for (const Bullet* b : Live()) {
        EXPECT_EQ(b->Kind, 21);
        EXPECT_EQ(b->BlendMode, 0);
        EXPECT_EQ(b->State, 1);
        if (b->Pattern == 203) {
            ++blue;
            EXPECT_EQ(b->X, 394);
            EXPECT_EQ(b->Vx, -1);
        }
        if (b->Pattern == 204) {
            ++green;
            EXPECT_EQ(b->Y, -10);
            EXPECT_EQ(b->Vy, 1);
        }
        if (b->Pattern == 205) {
            ++red;
            EXPECT_EQ(b->X, -10);
        }
        if (b->Pattern == 206) {
            ++magenta;
            EXPECT_EQ(b->Vy, -0.8);
        }
    }
    // Counts the grid points from a start to an end with a given step, both ends included. Blue
    // starts at 0.01 * 12.1301 - 8 = -7.878699, and floor(463.878699 / 12) + 1 = 39 walls.
    auto steps = [](double from, double to, double step) { return static_cast<int>(std::floor((to - from) / step)) + 1; };
    EXPECT_EQ(blue, steps(0.01 * Tagged(101, 1200) - 8, 456, 12));
    EXPECT_EQ(green, steps(0.01 * Tagged(102, 1200) - 8, 392, 12));
    EXPECT_EQ(red, steps(0.01 * Tagged(103, 1200) - 8, 456, 12));
    // Magenta is two rows: one starts from a drawn offset, and the other ends short by a drawn
    // offset.
    EXPECT_EQ(magenta, steps(0.01 * Tagged(104, 1000) - 8, 392, 10) +
                           steps(-8, 392 - 0.01 * Tagged(105, 1000), 10));
    EXPECT_EQ(RandomIndex, 105);
}

// ---- opponent 5 ----

TEST_F(OmniverseCards, Opponent5SafeZoneClosesInDuringTheEntrance) {
    struct Case {
        int character;
        int pattern;
        double y, target;
        int phaseAtCard;
    } cases[] = {{0, 80, 224, 176, 1}, {1, 208, 384, 32, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        // The entrance is driven by hand here, because Begin would already have played it through
        // and the zone must be seen mid-entrance at frame 60.
        ResetWorld();
        Stage = 7;
        Rank = 5;
        StagePart = 5;
        PlayerCharacter = c.character;
        BossPhase = 0;
        for (int t = 1; t <= 60; ++t) {
            StageFrame = t;
            OmniverseBossBattle();
        }
        // At frame 60 the zone still has radius 800. By frame 190 it has closed to its target.
        const Zone& z = Zones[0];
        EXPECT_EQ(z.State, 1);
        EXPECT_EQ(z.Pattern, c.pattern);
        EXPECT_EQ(z.X, 192);
        EXPECT_EQ(z.Y, c.y);
        EXPECT_EQ(z.Radius, 800);
        EXPECT_EQ(z.TargetRadius, c.target);
        EXPECT_EQ(z.Phase, 0);
        EXPECT_EQ(BossEnemy()->Pose, 3);
        for (int t = 61; t <= 190; ++t) {
            StageFrame = t;
            OmniverseBossBattle();
        }
        EXPECT_EQ(BossPhase, 1);
        EXPECT_EQ(z.Radius, c.target);
        EXPECT_EQ(z.Phase, c.phaseAtCard);
    }
}

TEST_F(OmniverseCards, Card158RingBulletsComeEveryFiveFramesAlternatingWhatTheyDoAtTheCentre) {
    Begin(5, 0);
    Player.X = 292;
    Player.Y = 224;
    // The player sits level with the centre at 224 and 100 to its right.
    CallAt(100);
    std::vector<Bullet*> first = Live();
    ASSERT_EQ(first.size(), 2u) << "a red one and (100 % 25 == 0) a magenta one";
    const Bullet& red = *first[0];
    EXPECT_EQ(red.Red, 255);
    EXPECT_EQ(red.Blue, 0);
    EXPECT_EQ(red.Pattern, 207);
    EXPECT_EQ(red.CancelProof, 1);
    EXPECT_NEAR(red.X, 192, 1e-9);
    // 48 = 224 + 176 * sin(-HalfPi), the top of the red ring.
    EXPECT_DOUBLE_EQ(red.Y, 48);
    EXPECT_EQ(red.RealArg[0], -HalfPi);
    EXPECT_EQ(red.RealArg[1], 176);
    EXPECT_EQ(red.RealArg[2], 0);
    EXPECT_EQ(red.IntArg[1], 0);
    const Bullet& magenta = *first[1];
    EXPECT_EQ(magenta.Blue, 255);
    EXPECT_EQ(magenta.RealArg[0], 0) << "toward the player, straight right of the centre";
    EXPECT_EQ(magenta.RealArg[1], 170);
    // 362 = 192 + 170: radius 170 at angle 0, toward the player.
    EXPECT_EQ(magenta.X, 362);
    EXPECT_EQ(magenta.IntArg[1], 2);
    // Each ring bullet turns the ring angle back by 0.04 and advances the spin by 0.025.
    EXPECT_DOUBLE_EQ(PatternArgReal[0], -HalfPi - 0.04);
    EXPECT_DOUBLE_EQ(PatternArgReal[1], 0.025);
    for (int t = 101; t <= 105; ++t) CallAt(t);
    std::vector<Bullet*> now = Live();
    ASSERT_EQ(now.size(), 3u);
    const Bullet& next = *now[2];
    EXPECT_EQ(next.IntArg[1], 1);
    EXPECT_DOUBLE_EQ(next.RealArg[0], -HalfPi - 0.4587989505128286);
    // The next ring bullet comes at 105, five frames on, and carries five frames of spin: 5 *
    // 0.025.
    EXPECT_DOUBLE_EQ(next.RealArg[2], 5 * 0.025);
}

TEST_F(OmniverseCards, Card159ItemsTakenAreAnsweredByAimedFansInTheNextFrame) {
    Enemy& boss = Begin(5, 1);
    EXPECT_EQ(BossState.PhaseGraceSeconds, 4);
    CallAt(100);
    EXPECT_EQ(Zones[0].Phase, 1);
    int items = 0;
    for (const Item& item : Items) {
        if (item.State == 0) continue;
        ++items;
        EXPECT_EQ(item.SubKind, 3);
        EXPECT_EQ(item.FallSpeed, 1.5);
        // The 25 items stand in five columns 10 apart from X 172, so this maps X 172 to 212 onto
        // columns 0 to 4.
        int column = static_cast<int>(item.X - 172) / 10;
        const int kinds[5] = {3, 0, 4, 0, 3};
        EXPECT_EQ(item.Kind, kinds[column]);
    }
    EXPECT_EQ(items, 25);
    boss.X = 192;
    boss.Y = 100;
    boss.RealArg[1] = 416;
    // Both item counters are set to 3, so frame 161 answers with three fans of 4 small bullets and
    // three fans of 3 large ones, 21 in all.
    PatternArgInt[1] = 3;
    PatternArgInt[3] = 3;
    CallAt(161);
    std::vector<Bullet*> fans = Live();
    ASSERT_EQ(fans.size(), 3u * 4 + 3u * 3);
    const double small[3] = {2.0, 2.3, 2.6}, large[3] = {1.7, 2.4, 3.1};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(std::hypot(fans[4 * k]->Vx, fans[4 * k]->Vy), small[k], 1e-9);
        EXPECT_EQ(fans[4 * k]->Kind, 10);
        EXPECT_NEAR(std::hypot(fans[12 + 3 * k]->Vx, fans[12 + 3 * k]->Vy), large[k], 1e-9);
        EXPECT_EQ(fans[12 + 3 * k]->Kind, 11);
    }
    EXPECT_DOUBLE_EQ(boss.RealArg[1], 416 - 2.1);
    // Firing resets both counters and pulls RealArg[1] in by 2.1.
    EXPECT_EQ(PatternArgInt[1], 0);
    EXPECT_EQ(PatternArgInt[3], 0);
}

TEST_F(OmniverseCards, Card159TheBossComesInAwayFromTheOptionsOrByADraw) {
    struct Case {
        int weapon;
        double optionsFrom, optionsTo;  // the four options spread evenly over this span
        int draws;
        double x, target;
    } cases[] = {
        {0, 100, 160, 0, 584, 354},   // all left of the centre: in from the right
        {0, 220, 280, 0, -200, 30},   // all right: in from the left
        {0, 162, 222, 1, 584, 354},   // even about 192: a draw (0 - 1 < 0)
        {1, 220, 280, 1, 584, 354},   // weapon 1: always a draw
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weapon << " " << c.optionsFrom);
        Enemy& boss = Begin(5, 1);
        Weapon = c.weapon;
        for (int i = 0; i < OptionPoolSize; ++i)
            Options[i].X = c.optionsFrom + (c.optionsTo - c.optionsFrom) * i / (OptionPoolSize - 1);
        int before = RandomIndex;
        // Frame 260 is set directly with BossPhase 1 to run the single call in which the boss
        // picks its side.
        StageFrame = 260;
        BossPhase = 1;
        OmniverseBossBattle();
        EXPECT_EQ(RandomIndex - before, c.draws);
        // Entering from the right starts at 584 with target 354. From the left it starts at -200
        // with target 30.
        EXPECT_EQ(boss.X, c.x);
        EXPECT_EQ(boss.RealArg[0], c.target);
        EXPECT_EQ(boss.Y, 416);
        EXPECT_EQ(BossState.SpellCircleX, c.x);
        EXPECT_EQ(BossState.SpellCircleY, 416);
    }
}

TEST_F(OmniverseCards, Card160ArrowheadsAndThreeSnakesWhoseHeadsFire72FramesApart) {
    Enemy& boss = Begin(5, 2);
    // RealArg[1] is 224 - 170 = 54, the top of the circle.
    EXPECT_EQ(boss.RealArg[1], 224 + 170 * std::sin(-HalfPi));
    boss.X = 192;
    boss.Y = 54;
    Player.X = 192;
    Player.Y = 400;
    CallAt(100);
    std::vector<Bullet*> arrows = Live();
    ASSERT_EQ(arrows.size(), 30u);
    // The player is straight below the boss, 400 - 54 = 346, so the aim is atan2(346, 0) = HalfPi.
    double aim = std::atan2(346.0, 0.0);
    EXPECT_DOUBLE_EQ(PatternArgReal[0], aim);
    const Bullet& tip = *arrows[0];
    EXPECT_EQ(tip.Pattern, 156);
    EXPECT_EQ(tip.Kind, 11);
    EXPECT_DOUBLE_EQ(tip.X, 192 + 72.8 * std::cos(aim - 2.0943951023932 + 0.54));
    EXPECT_EQ(arrows[29]->RealArg[0], 104);
    EXPECT_EQ(arrows[29]->RealArg[2], 2.0943951023932);
    ClearBullets();
    // Snakes spawn at 170, 220 and 270. Their heads fire 0, 72 and 144 frames on, and each body
    // bullet is born later by lag times its place.
    const int fireAt[3] = {0, 72, 144}, lag[3] = {1, 2, 7};
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        CallAt(170 + 50 * s);
        std::vector<Bullet*> snake = Live();
        ASSERT_EQ(snake.size(), 50u);
        EXPECT_EQ(snake[0]->Pattern, 209);
        EXPECT_EQ(snake[0]->IntArg[0], fireAt[s]);
        EXPECT_EQ(snake[0]->RealArg[0], Pi) << "a small draw of RandInt(1) is 0";
        for (int k = 1; k < 50; ++k) {
            EXPECT_EQ(snake[k]->Pattern, 210);
            // Each body bullet follows the one spawned before it by pool index.
            EXPECT_EQ(snake[k]->IntArg[0], snake[k - 1] - Bullets);
            EXPECT_EQ(snake[k]->Age, -lag[s] * k);
        }
        // PatternArgInt[0] keeps the tail's index after the snake is made.
        EXPECT_EQ(PatternArgInt[0], snake[49] - Bullets);
        ClearBullets();
    }
}

// A snake whose leader found no slot follows nothing outside the pool.
TEST_F(OmniverseCards, Card160ASnakeMadeIntoAFullPoolLeavesNoLinkPointingOutside) {
    Begin(5, 2);
    // Every slot except 5 is occupied, so only the head can spawn.
    for (int i = 0; i < BulletPoolSize; ++i) {
        Bullets[i] = Bullet{};
        if (i != 5) Bullets[i].State = 1;
    }
    CallAt(170);
    EXPECT_EQ(Bullets[5].Pattern, 209) << "the head took the one free slot";
    EXPECT_EQ(PatternArgInt[0], -1) << "the last spawn failed";
    // The snake still takes its one draw.
    EXPECT_EQ(RandomIndex, 1);
}

}  // namespace
