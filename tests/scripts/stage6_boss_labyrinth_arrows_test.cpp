// The Extra boss's phase-11 cards of the first and third characters: the labyrinth of
// drifting rows whose solid colour flips every 100 frames (card 137), and the three arrows
// turned toward the player with the stream of drifting bullets (card 139).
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
#include "core/sound.h"
#include "platform/kit.h"
#include "scripts/scripts.h"
#include "support/behaviour_fixture.h"
#include "support/extra_boss_cards.h"
#include "support/world.h"

using behaviourtest::ExpectedFan;
using behaviourtest::TaggedReal;

namespace {

class ExtraPhase11Cards : public ExtraBossCardTest {
protected:
    // Phase 11 of the Extra boss at Rank 4 with a tagged random table, the boss at
    // (192, 120), the player at (192, 400).
    static Enemy& Begin(int character) {
        return BeginExtraPhase(11, character, 192, 120);
    }
    // The live effects of the type, in slot order.
    static std::vector<const Effect*> EffectsOf(int type) {
        std::vector<const Effect*> found;
        for (const Effect& e : Effects) {
            if (e.State != 0 && e.Type == type) found.push_back(&e);
        }
        return found;
    }
    static void FillGroup(int group) {
        for (int i = (group - 1) * BulletGroupSize; i < group * BulletGroupSize; ++i) {
            Bullets[i].State = 1;
            Bullets[i].Pattern = 25;
        }
    }
};

int Colour(int red, int green, int blue) { return static_cast<int>(ColorFromRgb(red, green, blue)); }

void ExpectCharge(const Effect* e, int red, int green, int blue, double x, double y) {
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Value, Colour(red, green, blue));
    EXPECT_EQ(e->X, x);
    EXPECT_EQ(e->Y, y);
}

}  // namespace

// ---- card 137 ----------------------------------------------------------------------------

TEST_F(ExtraPhase11Cards, Card137ChargesTwiceDrawsTheSolidColourAndLeavesTheFieldAsItBegins) {
    Enemy& boss = Begin(0);
    RandomTable[1] = 5000;  // RandInt(1) of the first draw: 1
    CallAt(1);
    EXPECT_EQ(boss.Pattern, 17);
    EXPECT_EQ(boss.RealArg[0], 192);
    EXPECT_EQ(boss.RealArg[1], 120);
    EXPECT_EQ(boss.RealArg[2], 30);
    EXPECT_EQ(boss.RealArg[3], 30);
    CallAt(80);
    ASSERT_EQ(EffectsOf(12).size(), 1u);
    ExpectCharge(EffectsOf(12)[0], 0, 0, 255, 192, 120);
    EXPECT_EQ(boss.Pose, 3);
    boss.Pose = 0;
    boss.X = 180;
    CallAt(110);
    ASSERT_EQ(EffectsOf(12).size(), 2u);
    ExpectCharge(EffectsOf(12)[1], 0, 255, 0, 180, 120);
    EXPECT_EQ(boss.Pose, 0) << "the second charge does not cast";
    EXPECT_EQ(PatternArgInt[3], 1);
    EXPECT_EQ(PatternArgReal[0], -HalfPi);
    EXPECT_EQ(RandomIndex, 1);
    CallAt(150);
    EXPECT_EQ(BossState.SpellNumber, 137);
    EXPECT_EQ(boss.Pattern, 17);
    EXPECT_EQ(boss.RealArg[0], -230);
    EXPECT_EQ(boss.RealArg[1], 0);
    EXPECT_EQ(boss.RealArg[2], 60);
    EXPECT_EQ(boss.RealArg[3], 30);
    // Nothing more until frame 280: no bullets, no draws, no flips.
    for (int t = 151; t < 280; ++t) CallAt(t);
    EXPECT_TRUE(behaviourtest::UsedBulletSlots().empty());
    EXPECT_EQ(RandomIndex, 1);
    EXPECT_EQ(PatternArgInt[3], 1);
}

// Each side's rows: 25 bullets a row just above the field, two more below it in column g1 and
// two more above it in column g2, from four draws (offset, speed, g1, g2).
TEST_F(ExtraPhase11Cards, Card137LaysBlueRowsFromTheLeftAndGreenRowsFromTheRight) {
    struct Case {
        int frame;
        int table[4];  // the entries of draws 1..4
        int g1, g2;
    } cases[] = {
        {280, {5000, 2500, 4100, 8100}, 10, 20},  // blue, frame 280 = 40 mod 240
        {400, {1234, 9000, 100, 9999}, 0, 24},    // green, 160 mod 240
        {520, {0, 0, 5000, 5000}, 12, 12},        // blue again; one column takes all four
        {640, {9999, 1, 2100, 2100}, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        Begin(0);
        for (int k = 0; k < 4; ++k) RandomTable[1 + k] = c.table[k];
        ClearSoundRequests();
        CallAt(c.frame);
        EXPECT_EQ(RandomIndex, 4);
        bool green = c.frame % 240 == 160;
        double off = c.table[0] / 10000.0 * 801 * 0.01;
        double vx = c.table[1] / 10000.0 * 401 * 0.001 + 1.2;
        struct Spot {
            double x, y;
        };
        std::vector<Spot> spots;
        for (int i = 0; i < 25; ++i) {
            double x = green ? 384 + off - 16 * i : 16 * i - off;
            spots.push_back({x, -8});
            if (i == c.g1) {
                spots.push_back({x, 8});
                spots.push_back({x, 24});
            }
            if (i == c.g2) {
                spots.push_back({x, -24});
                spots.push_back({x, -40});
            }
        }
        std::vector<int> slots = behaviourtest::UsedBulletSlots();
        ASSERT_EQ(slots.size(), spots.size());
        ASSERT_EQ(slots.size(), 29u);
        for (size_t k = 0; k < slots.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "row bullet " << k);
            const Bullet& b = Bullets[slots[k]];
            EXPECT_LT(slots[k], 1000) << "the first block";
            EXPECT_EQ(b.State, 2);
            EXPECT_EQ(b.Kind, 21);
            EXPECT_EQ(b.Red, 0);
            EXPECT_EQ(b.Green, green ? 255 : 0);
            EXPECT_EQ(b.Blue, green ? 0 : 255);
            EXPECT_DOUBLE_EQ(b.X, spots[k].x);
            EXPECT_EQ(b.Y, spots[k].y);
            EXPECT_DOUBLE_EQ(b.Vx, green ? -vx : vx);
            EXPECT_EQ(b.Vy, 0.4);
            EXPECT_EQ(b.Pattern, green ? 153 : 152);
            EXPECT_EQ(b.CancelProof, 1);
            EXPECT_EQ(b.IntArg[0], green ? 1 : 0);
        }
        EXPECT_EQ(SoundRequest[SoundBullet], 1);
    }
}

TEST_F(ExtraPhase11Cards, Card137RowsComeOnlyAtTheirFramesAndAFullBlockSkipsThemButNotTheDraws) {
    Begin(0);
    for (int t : {160, 270, 281, 300, 360, 399, 401, 460}) CallAt(t);
    EXPECT_TRUE(behaviourtest::UsedBulletSlots().empty());
    EXPECT_EQ(RandomIndex, 0);
    FillGroup(1);
    CallAt(760);  // 40 mod 240
    EXPECT_EQ(RandomIndex, 4);
    EXPECT_EQ(SlotsWithPattern(152).size(), 0u);
    EXPECT_EQ(Bullets[1000].State, 0) << "no row bullet outside its block";
}

TEST_F(ExtraPhase11Cards, Card137FlipsTheSolidColourEveryHundredFramesFrom300) {
    Begin(0);
    PatternArgInt[3] = 0;
    struct Step {
        int frame;
        int solid;
        bool sound;
    } steps[] = {{200, 0, false}, {299, 0, false}, {300, 1, true}, {301, 1, false},
                 {400, 0, true},  {450, 0, false}, {500, 1, true}, {1200, 0, true}};
    for (const Step& s : steps) {
        ClearSoundRequests();
        CallAt(s.frame);
        EXPECT_EQ(PatternArgInt[3], s.solid) << s.frame;
        EXPECT_EQ(SoundRequest[SoundSwitch], s.sound ? 1 : 0) << s.frame;
    }
}

TEST_F(ExtraPhase11Cards, Card137RowsOfTheSolidColourAreSolidFromTheirFirstMove) {
    Enemy& boss = Begin(0);
    boss.X = -230;
    PatternArgInt[3] = 0;  // blue is solid
    CallAt(280);           // blue rows
    CallAt(400);           // flips to green, then green rows
    ASSERT_EQ(PatternArgInt[3], 1);
    behaviourtest::RunBulletFrames(BulletAppearLength(21) + 1);
    std::vector<int> blue = SlotsWithPattern(152), green = SlotsWithPattern(153);
    ASSERT_EQ(blue.size(), 29u);
    ASSERT_EQ(green.size(), 29u);
    for (int s : blue) EXPECT_EQ(Bullets[s].NoCollision, 1);
    for (int s : green) EXPECT_EQ(Bullets[s].NoCollision, 0);
}

TEST_F(ExtraPhase11Cards, Card137BossComesBackChargesRedAndFiresTurningFansEverySixFrames) {
    Enemy& boss = Begin(0);
    PatternArgReal[0] = -HalfPi;
    boss.RealArg[1] = 0;
    CallAt(900);
    EXPECT_EQ(boss.RealArg[0], 212);
    EXPECT_EQ(boss.RealArg[1], 90);
    EXPECT_EQ(boss.RealArg[2], 100);
    EXPECT_EQ(boss.RealArg[3], 30);
    boss.X = 200;
    boss.Y = 95;
    CallAt(1160);
    ASSERT_EQ(EffectsOf(12).size(), 1u);
    ExpectCharge(EffectsOf(12)[0], 255, 0, 0, 200, 95);
    EXPECT_EQ(boss.RealArg[0], 192);
    EXPECT_EQ(boss.RealArg[1], 90) << "only the x of her target changes";
    EXPECT_EQ(boss.Pose, 3);
    for (int t = 1161; t < 1200; ++t) CallAt(t);
    EXPECT_TRUE(behaviourtest::UsedBulletSlots().empty()) << "no fans before frame 1200";
    double a = -HalfPi;
    for (int t = 1200; t <= 1206; ++t) {
        SCOPED_TRACE(testing::Message() << "frame " << t);
        CallAt(t);
        std::vector<int> slots = behaviourtest::UsedBulletSlots();
        if (t % 6 != 0) {
            EXPECT_TRUE(slots.empty());
            continue;
        }
        ASSERT_EQ(slots.size(), 4u);
        ExpectedFan first{12, 2, 255, 0, 0, 0, 255, 2, Pi, 1.5, a, true, 0, 200, 45};
        ExpectedFan second{12, 2, 255, 0, 0, 0, 255, 2, Pi, 1.7, -1.3 * a, true, 0, 200, 45};
        size_t next = behaviourtest::ExpectFanAt(slots, 0, first);
        behaviourtest::ExpectFanAt(slots, next, second);
        a += 0.18;
        EXPECT_DOUBLE_EQ(PatternArgReal[0], a);
        for (int s : slots) Bullets[s].State = 0;
    }
}

// ---- card 139 ----------------------------------------------------------------------------

namespace {

struct ArrowPoint {
    double distance, offset;
};
constexpr ArrowPoint Arrow[10] = {{72.8, 0.54}, {72.8, -0.54}, {80.6, 0.315}, {80.6, -0.315},
                                  {91, 0.14},   {91, -0.14},   {26, 0},       {52, 0},
                                  {78, 0},      {104, 0}};

// The ten bullets of an arrow, in spawn order, about the boss at (x, y) turned by turn.
void ExpectArrow(const std::vector<int>& slots, int red, int green, int blue, double direction,
                 double turn, double x, double y) {
    ASSERT_EQ(slots.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(testing::Message() << "arrow bullet " << k);
        const Bullet& b = Bullets[slots[k]];
        EXPECT_LT(slots[k], 1000);
        EXPECT_EQ(b.State, 1) << "an arrow does not fade in";
        EXPECT_EQ(b.Kind, 11);
        EXPECT_EQ(b.Red, red);
        EXPECT_EQ(b.Green, green);
        EXPECT_EQ(b.Blue, blue);
        EXPECT_EQ(b.RealArg[0], Arrow[k].distance);
        EXPECT_EQ(b.RealArg[1], Arrow[k].offset);
        EXPECT_DOUBLE_EQ(b.RealArg[2], direction);
        double a = turn + direction + Arrow[k].offset;
        EXPECT_DOUBLE_EQ(b.X, x + Arrow[k].distance * std::cos(a));
        EXPECT_DOUBLE_EQ(b.Y, y + Arrow[k].distance * std::sin(a));
        EXPECT_EQ(b.CancelProof, 1);
    }
}

}  // namespace

TEST_F(ExtraPhase11Cards, Card139LaysThreeArrowsAfterThreeChargesTheGreenOnePointingAtThePlayer) {
    Enemy& boss = Begin(2);
    CallAt(1);
    EXPECT_EQ(boss.Pattern, 17);
    EXPECT_EQ(boss.RealArg[0], 192);
    EXPECT_EQ(boss.RealArg[1], 120);
    CallAt(80);
    EXPECT_EQ(BossState.SpellNumber, 139);
    CallAt(180);
    ASSERT_EQ(EffectsOf(12).size(), 1u);
    ExpectCharge(EffectsOf(12)[0], 0, 0, 255, 192, 120);
    EXPECT_EQ(boss.Pose, 3);
    Player.X = 292;
    Player.Y = 220;  // down and to the right: the turn is pi/4
    CallAt(220);
    double turn = std::atan2(100.0, 100.0);
    EXPECT_DOUBLE_EQ(PatternArgReal[0], turn);
    EXPECT_EQ(PatternArgReal[1], 1.6);
    EXPECT_EQ(PatternArgReal[2], 3.9415926535898);
    EXPECT_EQ(PatternArgReal[3], 296);
    EXPECT_EQ(PatternArgInt[0], -1);
    ExpectArrow(SlotsWithPattern(156), 0, 0, 255, -2 * Pi / 3, turn, 192, 120);
    for (int s : SlotsWithPattern(156)) Bullets[s].Pattern = 25;  // set aside
    boss.Pose = 0;
    CallAt(230);
    ASSERT_EQ(EffectsOf(12).size(), 2u);
    ExpectCharge(EffectsOf(12)[1], 0, 255, 0, 192, 120);
    EXPECT_EQ(boss.Pose, 0);
    CallAt(270);
    ExpectArrow(SlotsWithPattern(156), 0, 255, 0, 0, turn, 192, 120);
    // The green shaft lies on the line from her to the player.
    const Bullet& tip = Bullets[SlotsWithPattern(156)[9]];
    EXPECT_NEAR((tip.X - 192) * 100 - (tip.Y - 120) * 100, 0, 1e-9);
    for (int s : SlotsWithPattern(156)) Bullets[s].Pattern = 25;
    CallAt(280);
    ASSERT_EQ(EffectsOf(12).size(), 3u);
    ExpectCharge(EffectsOf(12)[2], 255, 0, 0, 192, 120);
    CallAt(320);
    ExpectArrow(SlotsWithPattern(156), 255, 0, 0, 2 * Pi / 3, turn, 192, 120);
    EXPECT_EQ(RandomIndex, 0) << "the arrows take no draws";
}

TEST_F(ExtraPhase11Cards, Card139TurnsTheArrowsTowardThePlayerInEveryCallFrom220) {
    Enemy& boss = Begin(2);
    PatternArgReal[0] = 7;
    Player.X = 100;
    Player.Y = 300;
    CallAt(219);
    EXPECT_EQ(PatternArgReal[0], 7);
    CallAt(221);
    EXPECT_DOUBLE_EQ(PatternArgReal[0], std::atan2(300.0 - 120, 100.0 - 192));
    boss.X = 250;
    boss.Y = 380;
    Player.X = 250;
    Player.Y = 30;
    CallAt(5001);
    EXPECT_EQ(PatternArgReal[0], std::atan2(-350.0, 0.0)) << "straight up";
}

// From frame 340, every other frame: the source steps 0.08 round the field centre at 296,
// clamped to the field, and the next drifting bullet leaves it, in runs of four blue, four
// green, four red, each turned by its arrow's direction.
TEST_F(ExtraPhase11Cards, Card139StreamsDriftingBulletsInRunsOfFourFromAClampedSource) {
    Begin(2);
    Player.X = 292;
    Player.Y = 220;
    CallAt(220);
    for (int s : SlotsWithPattern(156)) Bullets[s].State = 0;
    struct Shade {
        int red, green, blue;
        double direction;
    };
    const Shade shades[3] = {{0, 0, 128, -2 * Pi / 3}, {0, 128, 0, 0}, {128, 0, 0, 2 * Pi / 3}};
    double angle = 3.9415926535898;
    int made = 0;
    for (int t = 340; t <= 366; ++t) {
        SCOPED_TRACE(testing::Message() << "frame " << t);
        CallAt(t);
        std::vector<int> slots = SlotsWithPattern(157);
        if (t % 2 != 0) {
            EXPECT_EQ(static_cast<int>(slots.size()), made) << "only on even frames";
            continue;
        }
        ASSERT_EQ(static_cast<int>(slots.size()), made + 1);
        angle += 0.08;
        double x = 192 + 296 * std::cos(angle), y = 224 + 296 * std::sin(angle);
        x = x < 0 ? 0 : (x > 384 ? 384 : x);
        y = y < 0 ? 0 : (y > 448 ? 448 : y);
        const Shade& shade = shades[(made / 4) % 3];
        const Bullet& b = Bullets[slots.back()];
        EXPECT_GE(slots.back(), 2000) << "the third block";
        EXPECT_EQ(b.State, 2);
        EXPECT_EQ(b.Kind, 0);
        EXPECT_EQ(b.Red, shade.red);
        EXPECT_EQ(b.Green, shade.green);
        EXPECT_EQ(b.Blue, shade.blue);
        EXPECT_DOUBLE_EQ(b.RealArg[0], shade.direction);
        EXPECT_DOUBLE_EQ(b.X, x);
        EXPECT_DOUBLE_EQ(b.Y, y);
        ++made;
        EXPECT_EQ(PatternArgInt[0], made % 12 == 0 ? -1 : (made - 1) % 12) << "the counter";
    }
    EXPECT_EQ(made, 14);
    // The source starts above the top left of the field: the first ones sit at y 0.
    EXPECT_EQ(Bullets[SlotsWithPattern(157)[0]].Y, 0);
    EXPECT_DOUBLE_EQ(PatternArgReal[2], 3.9415926535898 + 14 * 0.08);
    EXPECT_EQ(RandomIndex, 0);
}

TEST_F(ExtraPhase11Cards, Card139DriftingBulletsThatFindNoSlotAreSkippedButTheCounterRunsOn) {
    Begin(2);
    CallAt(220);
    FillGroup(3);
    for (int t = 340; t <= 346; t += 2) CallAt(t);
    EXPECT_EQ(PatternArgInt[0], 3);
    EXPECT_DOUBLE_EQ(PatternArgReal[2], 3.9415926535898 + 4 * 0.08);
    EXPECT_TRUE(SlotsWithPattern(157).empty());
    for (int i = 2000; i < 3000; ++i) Bullets[i].State = 0;
    CallAt(348);
    std::vector<int> slots = SlotsWithPattern(157);
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(Bullets[slots[0]].Green, 128) << "the fifth of the cycle is green";
}

// From frame 600, every 400 frames at F mod 400 = 200, she takes a new target: x from draw 1,
// y from draw 2 in the top band (60 + draw) when her Y is above 224, else in the bottom band
// (388 - draw); 224 itself is not above it.
TEST_F(ExtraPhase11Cards, Card139SwingsTheBossBetweenTopAndBottomFromFrame600) {
    struct Case {
        int frame;
        double bossY;
        bool moves;
        double y;  // the target y from draw 2
    } cases[] = {
        {200, 120, false, 0},
        {599, 120, false, 0},
        {600, 120, true, 388 - TaggedReal(2, 40)},
        {800, 120, false, 0},
        {1000, 300, true, TaggedReal(2, 40) + 60},
        {1400, 223.9, true, 388 - TaggedReal(2, 40)},
        {1800, 224, true, 388 - TaggedReal(2, 40)},
        {2200, 224.001, true, TaggedReal(2, 40) + 60},
        {2600, 440, true, TaggedReal(2, 40) + 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        Enemy& boss = Begin(2);
        boss.Y = c.bossY;
        boss.RealArg[0] = boss.RealArg[1] = -1;
        boss.RealArg[2] = boss.RealArg[3] = -1;
        CallAt(c.frame);
        if (!c.moves) {
            EXPECT_EQ(boss.RealArg[0], -1);
            EXPECT_EQ(RandomIndex, 0);
            continue;
        }
        EXPECT_EQ(RandomIndex, 2);
        EXPECT_DOUBLE_EQ(boss.RealArg[0], TaggedReal(1, 100) + 142);
        EXPECT_DOUBLE_EQ(boss.RealArg[1], c.y);
        EXPECT_EQ(boss.RealArg[2], 170);
        EXPECT_EQ(boss.RealArg[3], 170);
    }
}

// Played from frame 600 with her moves (divisors 170 both ways), starting at y 120: each leg
// of 400 frames takes her nine tenths of the way to the target (1 - (169/170)^400), so from
// the top she ends a leg inside the bottom band and is sent back to the top band next, and so
// on: bottom, top, bottom, top.
TEST_F(ExtraPhase11Cards, Card139PlayedFromFrame600TakesTheBossToTheBottomBandAndBack) {
    Enemy& boss = Begin(2);
    // Where frame 1 sent her (Pattern 17 to (192, 120), divisors 30); she is there already.
    boss.Pattern = 17;
    boss.RealArg[0] = 192;
    boss.RealArg[1] = 120;
    boss.RealArg[2] = boss.RealArg[3] = 30;
    const double keep = std::pow(169.0 / 170.0, 400);
    double x = 192, y = 120;
    for (int leg = 0; leg < 4; ++leg) {
        int frame = 600 + 400 * leg;
        SCOPED_TRACE(testing::Message() << "leg from frame " << frame);
        bool toTop = y > 224;
        double targetX = TaggedReal(2 * leg + 1, 100) + 142;
        double targetY = toTop ? TaggedReal(2 * leg + 2, 40) + 60 : 388 - TaggedReal(2 * leg + 2, 40);
        EXPECT_EQ(toTop, leg % 2 == 1);
        for (int t = frame; t < frame + 400; ++t) {
            CallAt(t);
            behaviourtest::RunEnemyFrames();
        }
        EXPECT_EQ(RandomIndex, 2 * leg + 2) << "two draws a retarget, none between";
        EXPECT_DOUBLE_EQ(boss.RealArg[0], targetX);
        EXPECT_DOUBLE_EQ(boss.RealArg[1], targetY);
        x = targetX + (x - targetX) * keep;
        y = targetY + (y - targetY) * keep;
        EXPECT_NEAR(boss.X, x, 1e-6);
        EXPECT_NEAR(boss.Y, y, 1e-6);
        if (toTop) {
            EXPECT_GE(boss.Y, 60);
            EXPECT_LE(boss.Y, 101) << "she reaches the top band";
        } else {
            EXPECT_GE(boss.Y, 347);
            EXPECT_LE(boss.Y, 388) << "she reaches the bottom band";
        }
    }
}

// Without a boss record (no boss slot) nothing is placed about her, and the rest goes on.
TEST_F(ExtraPhase11Cards, BothCardsGoOnWithoutTheBoss) {
    for (int character : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "character " << character);
        Begin(character);
        BossState.BossSlot = -1;
        for (int t = 1; t <= 1300; ++t) CallAt(t);
        int fans = 0;
        for (int i = BulletGroupSize; i < 2 * BulletGroupSize; ++i) fans += Bullets[i].State != 0;
        EXPECT_EQ(fans, 0);
        EXPECT_TRUE(SlotsWithPattern(156).empty());
        EXPECT_EQ(SlotsWithPattern(character == 0 ? 152 : 157).empty(), false);
    }
}
