// Stage 0's boss: the opening conversation, the two ordinary attacks with their bursts and
// moves, the two cards by Rank, the closing and the hand-over to Stage 1.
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
#include "frontend/conversation.h"
#include "platform/kit.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "support/world.h"

namespace {

// Fixture that drives Stage0Boss one frame at a time against the global world. Every test starts
// and ends with ResetWorld, and the helpers below set the phase and frame, place the boss and read
// the bullet pool.
class Boss : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        // StagePart is set only here, after the reset. Tests that call ResetWorld again inside
        // their loops do not set it again themselves.
        StagePart = 3;
    }
    void TearDown() override { ResetWorld(); }

    // Both BossPhase and StageFrame are set before every call, because Stage0Boss changes them
    // itself. The phase starts move StageFrame ahead and the closing resets both, so a previous
    // call's values must not carry over.
    static void CallAt(int phase, int t) {
        BossPhase = phase;
        StageFrame = t;
        Stage0Boss();
    }
    // The boss as the opening conversation leaves her, standing at (x, y).
    static Enemy& Present(double x = 192, double y = 80) {
        // Her movement target (RealArg 0 and 1) is set apart from her X and Y, so tests can tell
        // where she stands from where she is heading.
        int slot = SpawnBoss(0);
        Enemy& boss = Enemies[slot];
        boss.Pattern = 14;
        boss.X = x;
        boss.Y = y;
        boss.RealArg[0] = 192;
        boss.RealArg[1] = 80;
        return boss;
    }
    // Collects the live bullets of the slot range in ascending slot order. Several tests rely on
    // this order, such as a red bullet coming before its green partner.
    static std::vector<const Bullet*> Live(int from = 0, int to = BulletPoolSize) {
        std::vector<const Bullet*> live;
        for (int i = from; i < to; ++i)
            if (Bullets[i].State != 0) live.push_back(&Bullets[i]);
        return live;
    }
    // Only State is cleared and the other fields keep their values. The pair test uses this to see
    // whether slot 500 was written.
    static void ClearBullets() {
        for (Bullet& b : Bullets) b.State = 0;
    }
};

// Frame 1 of phase 0 must start conversation 0 and stay in phase 0.
TEST_F(Boss, OpensWithConversationZero) {
    CallAt(0, 1);
    EXPECT_EQ(Conversation.Id, 0);
    EXPECT_NE(ConversationLine, 0);
    EXPECT_EQ(BossPhase, 0);
}

// ---- phase 1 ----

TEST_F(Boss, FirstAttackBeginsAndJumpsAheadByRank) {
    // The jump is the StageFrame that frame 33 of phase 1 leaves behind. Each case resets the
    // world because boss, effects and pattern arguments are shared globals.
    const struct {
        int rank, jump;
    } cases[] = {{0, 229}, {1, 179}, {2, 79}, {3, 51}};
    for (const auto& c : cases) {
        ResetWorld();
        Rank = c.rank;
        HpMultiplier = 2;
        Enemy& boss = Present(180, 75);
        // Frame 1 starts the magic circle, and frame 12 puts a type 12 effect at her own position
        // (180, 75) and sets pose 3.
        CallAt(1, 1);
        EXPECT_EQ(BossState.BossCircleState, 1);
        CallAt(1, 12);
        EXPECT_EQ(Effects[0].Type, 12);
        EXPECT_EQ(Effects[0].X, 180);
        EXPECT_EQ(Effects[0].Y, 75);
        EXPECT_EQ(boss.Pose, 3);
        // Set to 1 beforehand so the phase start can be seen clearing the move toggle back to 0.
        PatternArgInt[0] = 1;
        CallAt(1, 33);
        EXPECT_EQ(BossState.PhaseKind, 1);
        EXPECT_EQ(BossState.PhaseSeconds, 30);
        EXPECT_EQ(boss.Hp, 22000);
        EXPECT_EQ(StageFrame, c.jump);
        EXPECT_EQ(PatternArgInt[0], 0);
        EXPECT_EQ(boss.Pattern, 14);
        EXPECT_EQ(boss.Age, 40);
        EXPECT_EQ(boss.Pose, 0);
        EXPECT_TRUE(Live().empty());
    }
}

TEST_F(Boss, FirstAttackBurstRows) {
    Rank = 0;  // cycle 250
    Enemy& boss = Present(150, 100);
    // With the index at 0, the first draw reads RandomTable[1].
    RandomIndex = 0;
    RandomTable[1] = 5000;  // heading 250 + RandInt(40) = 270: straight up
    CallAt(1, 250);         // c = 0
    EXPECT_EQ(PatternArgInt[1], 270);
    // Only the first frame of a burst draws a heading, so exactly one draw is taken at c = 0.
    EXPECT_EQ(RandomIndex, 1);
    std::vector<const Bullet*> live = Live();
    ASSERT_EQ(live.size(), 1u);
    const Bullet& first = *live[0];
    EXPECT_EQ(first.Kind, 10);
    EXPECT_EQ(first.Green, 255);
    EXPECT_EQ(first.Blue, 10);
    EXPECT_EQ(first.State, 2);
    EXPECT_EQ(first.X, 150);
    EXPECT_EQ(first.Y, 100);
    EXPECT_EQ(first.Angle, DegToRad(270));
    // Speed is 1.5 plus the frame within the burst. It is 1.5 at c = 0, 4.5 at c = 3 (Age 3) and
    // 8.5 at c = 21 (Age 7).
    EXPECT_EQ(first.Vx, 1.5 * std::cos(DegToRad(270)));
    EXPECT_EQ(first.Vy, 1.5 * std::sin(DegToRad(270)));
    EXPECT_EQ(first.IntArg[0], 0);
    EXPECT_EQ(first.Age, 0);
    EXPECT_EQ(first.Pattern, 17);
    // PatternArgInt[2] follows the frame within the cycle: 0 here, 3 at c = 3.
    EXPECT_EQ(PatternArgInt[2], 0);

    // c = 3: four bullets side by side across the heading, 50 apart.
    ClearBullets();
    CallAt(1, 253);
    live = Live();
    ASSERT_EQ(live.size(), 4u);
    // r is the heading turned back by 90 degrees, so the (1.5 - k) x 50 offsets lay the row across
    // the path. With heading 270, r is 180 and the four x values are 75, 125, 175 and 225 at y
    // 100.
    double r = DegToRad(270 - 90);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(live[k]->X, 150 + std::cos(r) * (1.5 - k) * 50);
        EXPECT_EQ(live[k]->Y, 100 + std::sin(r) * (1.5 - k) * 50);
        EXPECT_EQ(live[k]->Age, 3);
        EXPECT_EQ(live[k]->Vx, 4.5 * std::cos(DegToRad(270)));
    }
    EXPECT_EQ(PatternArgInt[2], 3);

    // Between the bursts nothing; the second burst turns the other way (IntArg 1).
    ClearBullets();
    // c = 8 lies in the gap between the first burst (c 0 to 7) and the second (c 14 to 21).
    CallAt(1, 258);
    EXPECT_TRUE(Live().empty());
    RandomTable[2] = 0;  // heading 250
    CallAt(1, 264);      // c = 14
    EXPECT_EQ(PatternArgInt[1], 250);
    live = Live();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0]->IntArg[0], 1);
    EXPECT_EQ(live[0]->Age, 0);
    EXPECT_EQ(live[0]->Angle, DegToRad(250));
    ClearBullets();
    CallAt(1, 271);  // c = 21: the last frame of the second burst
    live = Live();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0]->Age, 7);
    // Age 7 gives speed 1.5 + 7 = 8.5 along the new heading 250.
    EXPECT_EQ(live[0]->Vx, 8.5 * std::cos(DegToRad(250)));
    (void)boss;
}

// At Rank 1 the cycle is 200, so frames 400 + c and 414 + c fall on c and 14 + c of the cycle that
// begins at 400. Each frame's row is counted alone after clearing the pool.
TEST_F(Boss, RowSizesOfABurst) {
    Rank = 1;  // cycle 200
    Present();
    // A row grows by one bullet per frame up to four and shrinks back, the same in both bursts.
    const int sizes[8] = {1, 2, 3, 4, 4, 3, 2, 1};
    for (int c = 0; c < 8; ++c) {
        ClearBullets();
        CallAt(1, 400 + c);
        EXPECT_EQ(Live().size(), static_cast<size_t>(sizes[c])) << c;
        ClearBullets();
        CallAt(1, 414 + c);
        EXPECT_EQ(Live().size(), static_cast<size_t>(sizes[c])) << 14 + c;
    }
}

TEST_F(Boss, FirstAttackMovesEverySecondCycle) {
    const struct {
        int rank, period, moveAt;
    } cases[] = {{0, 250, 148}, {1, 200, 112}, {2, 100, 26}, {3, 80, 8}};
    for (const auto& c : cases) {
        ResetWorld();
        Rank = c.rank;
        Enemy& boss = Present(100, 80);
        Player.X = 300;  // clamped to 264: the boss is left of it
        RandomIndex = 0;
        RandomTable[1] = 5000;
        RandomTable[2] = 5000;
        // Age 33 shows which of the two frames resets it.
        boss.Age = 33;
        CallAt(1, c.period + c.moveAt);
        EXPECT_EQ(PatternArgInt[0], 1);
        EXPECT_EQ(boss.Age, 33);
        // The first of the two frames only flips the toggle; it moves nothing and takes no draw.
        EXPECT_EQ(RandomIndex, 0);
        CallAt(1, 2 * c.period + c.moveAt);
        EXPECT_EQ(PatternArgInt[0], 0);
        EXPECT_EQ(boss.Age, 0);
        // Draws of 5000 take half of each range. That gives x = 100 + 40.5 - 20 = 120.5, toward
        // the clamped player on her right, and y = 110 + 35.5 = 145.5.
        EXPECT_EQ(boss.RealArg[0], 100 + 0.5 * 81 - 20);
        EXPECT_EQ(boss.RealArg[1], 110 + 0.5 * 71);
        EXPECT_EQ(RandomIndex, 2);
    }
}

TEST_F(Boss, FirstAttackMoveStaysInsideTheField) {
    Rank = 0;
    Enemy& boss = Present(30, 80);
    Player.X = 0;  // clamped to 120: the boss is left of it
    // Presetting the toggle to 1 makes frame 398 (c = 148 of the cycle at Rank 0) a moving frame.
    PatternArgInt[0] = 1;
    RandomIndex = 0;
    RandomTable[1] = 0;     // 30 + 0 - 20 = 10: too far left
    RandomTable[2] = 5000;  // 60 + 15.5
    RandomTable[3] = 0;
    CallAt(1, 398);
    // When the first x draw lands outside the field, a second draw picks x from a band on that
    // side and the y draw comes third. Here x = 60 + 0.5 x 31 = 75.5, and the zero y draw gives
    // 110.
    EXPECT_EQ(boss.RealArg[0], 60 + 0.5 * 31);
    EXPECT_EQ(boss.RealArg[1], 110);
    EXPECT_EQ(RandomIndex, 3);

    boss.X = 380;
    Player.X = 500;  // clamped to 264: the boss is right of it
    PatternArgInt[0] = 1;
    RandomIndex = 0;
    RandomTable[1] = 0;     // 380 - 0 + 20 = 400: too far right
    RandomTable[2] = 9999;  // 324 - 30.997
    CallAt(1, 398);
    // On the right side the band gives 324 - 0.9999 x 31 = 293.0031.
    EXPECT_EQ(boss.RealArg[0], 324 - 0.9999 * 31);
    EXPECT_EQ(RandomIndex, 3);
}

// ---- phase 2: the rain card ----

TEST_F(Boss, RainCardSetUp) {
    // For each Rank, the card start must store the column countdown start, the interval between
    // new columns and the fall speed.
    const struct {
        int rank, countdown, every;
        double fall;
    } cases[] = {{0, 21, 40, 2.0}, {1, 21, 30, 2.0}, {2, 33, 19, 2.5}, {3, 33, 16, 2.5}};
    for (const auto& c : cases) {
        ResetWorld();
        Rank = c.rank;
        HpMultiplier = 2;
        Enemy& boss = Present();
        // Nonzero values are set beforehand so the card start can be seen clearing IntArg[0] and
        // the column counters in slots 10 to 19.
        boss.IntArg[0] = 5;
        for (int k = 10; k < 20; ++k) PatternArgInt[k] = 99;
        CallAt(2, 32);
        EXPECT_EQ(BossState.PhaseKind, 2);
        EXPECT_EQ(BossState.PhaseSeconds, 40);
        // Spell numbers run from 3 to 6 with Rank.
        EXPECT_EQ(BossState.SpellNumber, 3 + c.rank);
        EXPECT_STREQ(BossState.SpellCardName, SpellCardNameOf(3 + c.rank));
        EXPECT_EQ(boss.Hp, 19000);
        EXPECT_EQ(boss.Age, 0);
        EXPECT_EQ(boss.IntArg[0], 0);
        EXPECT_EQ(boss.RealArg[0], 192);
        EXPECT_EQ(boss.RealArg[1], 90);
        EXPECT_EQ(boss.Pattern, 22);
        // PatternArgInt[4] is the column cursor and starts at slot 10. Slots 5, 6 and 7 and real
        // slot 4 hold the countdown start, the interval, 8 and the fall speed.
        EXPECT_EQ(PatternArgInt[4], 10);
        EXPECT_EQ(PatternArgInt[5], c.countdown);
        EXPECT_EQ(PatternArgInt[6], c.every);
        EXPECT_EQ(PatternArgInt[7], 8);
        EXPECT_EQ(PatternArgReal[4], c.fall);
        for (int k = 10; k < 20; ++k) EXPECT_EQ(PatternArgInt[k], 0);
        // By frame 80 the target has moved to (24, 60).
        CallAt(2, 80);
        EXPECT_EQ(boss.RealArg[0], 24);
        EXPECT_EQ(boss.RealArg[1], 60);
    }
    // Ranks 0 and 1 share a name, Ranks 2 and 3 another.
    EXPECT_STREQ(SpellCardNameOf(3), SpellCardNameOf(4));
    EXPECT_STREQ(SpellCardNameOf(5), SpellCardNameOf(6));
}

TEST_F(Boss, RainColumnsDropThreeOrFiveBullets) {
    const struct {
        int rank, drops;
    } cases[] = {{0, 3}, {1, 3}, {2, 5}, {3, 5}};
    for (const auto& c : cases) {
        ResetWorld();
        Rank = c.rank;
        Present();
        CallAt(2, 32);
        // The first column starts at the first multiple of the interval from frame 138 on
        // and counts down from its start value, once in its first frame already.
        int every = PatternArgInt[6];
        int countdown = PatternArgInt[5];
        // start is the first multiple of the interval at or after frame 138. That is 160 at Rank 0
        // (interval 40) and 152 at Rank 2 (interval 19).
        int start = (138 + every - 1) / every * every;
        RandomIndex = 0;
        // Distinct draws of 400, 800 and so on give each column its own x, so matching on X below
        // picks only the first column's drops.
        for (int k = 1; k < 20; ++k) RandomTable[k] = 400 * k;  // every column its own x
        double x = -1;
        std::vector<int> dropFrames;
        // Runs every frame from 138 until the first column's countdown has run out.
        for (int t = 138; t <= start + countdown; ++t) {
            StageFrame = t;
            Stage0Boss();
            if (t == start) {
                EXPECT_EQ(PatternArgInt[4], 11);
                x = PatternArgReal[10];
            }
            for (const Bullet& b : Bullets) {
                if (b.State == 0 || b.Kind != 9 || b.X != x || b.Age != 0) continue;
                dropFrames.push_back(t);
                EXPECT_EQ(b.Y, 4);
                EXPECT_EQ(b.Vy, PatternArgReal[4]);
                EXPECT_EQ(b.Pattern, 18);
                EXPECT_EQ(b.BlendMode, 2);
                EXPECT_EQ(b.Blue, 255);
            }
            for (Bullet& b : Bullets) b.Age = 1;  // the frame's new ones are told by Age 0
        }
        ASSERT_EQ(static_cast<int>(dropFrames.size()), c.drops) << c.rank;
        // Drops fall when the countdown is a multiple of 8. At Rank 0 it starts at 21, is 20 at
        // frame 160 and drops at 164, 172 and 180. At Rank 2 it starts at 33, is 32 at frame 152
        // and drops at 152, 160, 168, 176 and 184.
        int first = start + (countdown - 1) % 8;
        for (int i = 0; i < c.drops; ++i) EXPECT_EQ(dropFrames[i], first + 8 * i) << c.rank;
        EXPECT_EQ(PatternArgInt[10], 0);  // the column is idle again
    }
}

TEST_F(Boss, RainColumnsWrapFromNineteenToTen) {
    Rank = 0;
    Present();
    CallAt(2, 32);
    PatternArgInt[4] = 19;
    RandomIndex = 0;
    // A draw of 2500 gives x = 0.1 x (0.25 x 3841), about 96.0.
    RandomTable[1] = 2500;
    // Frame 160 is a multiple of the Rank 0 interval 40, so the column under the cursor, slot 19,
    // is filled.
    CallAt(2, 160);
    EXPECT_EQ(PatternArgInt[19], 20);  // 21, counted down once in the same frame
    EXPECT_EQ(PatternArgReal[19], 0.1 * (0.25 * 3841));
    // After filling slot 19 the cursor wraps back to 10.
    EXPECT_EQ(PatternArgInt[4], 10);
    // A value from outside 10..19 takes no column and starts again at 10.
    PatternArgInt[4] = 3;
    // Slot 3 is zeroed so any write to it would show.
    PatternArgInt[3] = 0;
    // Frame 200 is again a multiple of 40, so a column would be filled if the cursor were valid.
    CallAt(2, 200);
    EXPECT_EQ(PatternArgInt[3], 0);
    EXPECT_EQ(PatternArgInt[4], 10);
}

TEST_F(Boss, RainCardCrossingCycle) {
    Rank = 0;  // cycle 350
    Enemy& boss = Present(100, 80);
    CallAt(2, 32);
    boss.Age = 12;
    // The crossing cycle counts q from frame 138. Its first frame resets Age and sets the target
    // (24, 60).
    CallAt(2, 138);
    EXPECT_EQ(boss.Age, 0);
    EXPECT_EQ(boss.RealArg[0], 24);
    EXPECT_EQ(boss.RealArg[1], 60);

    // q = 16: six emitters from beyond her wall (she is on the left).
    ClearBullets();
    CallAt(2, 154);
    std::vector<const Bullet*> live = Live();
    ASSERT_EQ(live.size(), 6u);
    // PatternArgInt[2] is 78, and emitter i gets IntArg[3] = i x 78 / 6, giving 0, 13, 26, 39, 52
    // and 65.
    EXPECT_EQ(PatternArgInt[2], 78);
    for (int i = 0; i < 6; ++i) {
        const Bullet& e = *live[i];
        EXPECT_EQ(e.Kind, 11);
        EXPECT_EQ(e.Red, 187);
        EXPECT_EQ(e.X, -16);
        EXPECT_EQ(e.Y, 92);
        EXPECT_EQ(e.Vx, 2.1);
        EXPECT_EQ(e.Pattern, 19);
        EXPECT_EQ(e.CancelProof, 1);
        // Emitter i carries IntArg[0] 5i and IntArg[1] 5i + 1.
        EXPECT_EQ(e.IntArg[0], 5 * i);
        EXPECT_EQ(e.IntArg[1], 5 * i + 1);
        EXPECT_EQ(e.IntArg[3], i * 78 / 6);
    }

    // q = 48: she jumps to her wall and drifts across.
    CallAt(2, 186);
    // At q = 48 she is placed at X 24 and drifts at 2.1 per frame, the emitters' own speed.
    EXPECT_EQ(boss.IntArg[0], 1);
    EXPECT_EQ(boss.X, 24);
    EXPECT_EQ(boss.RealArg[2], 2.1);
    // She is placed just short of 360, so frame 346 (q = 208) shows the drift ending with X set to
    // exactly 360.
    boss.X = 359.5;
    CallAt(2, 346);  // q = 208
    EXPECT_EQ(boss.RealArg[2], 0);
    EXPECT_EQ(boss.X, 360);

    // Next cycle she starts from the right.
    ClearBullets();
    // In the second cycle the sides swap: emitters start at X 400 moving left, and she starts at
    // 360 with drift -2.1.
    CallAt(2, 138 + 350 + 16);
    EXPECT_EQ(Live()[0]->X, 400);
    EXPECT_EQ(Live()[0]->Vx, 2.1 * std::cos(Pi));
    CallAt(2, 138 + 350 + 48);
    EXPECT_EQ(boss.X, 360);
    EXPECT_EQ(boss.RealArg[2], -2.1);
    // No horizontal line at Rank 0.
    ClearBullets();
    // q = 6 is the frame where Ranks 2 and 3 place their horizontal line.
    CallAt(2, 138 + 6);
    EXPECT_TRUE(Live().empty());
}

TEST_F(Boss, HorizontalLinesAtRanksTwoAndThree) {
    const struct {
        int rank;
        double bossX, playerY, lineY, x;
    } cases[] = {
        {2, 100, 300, 300 - 128 + 0.5 * 41 - 20, 16},
        {3, 300, 100, 100 + 64 + 0.5 * 41 - 20, 368},
    };
    // At Rank 2, with the player at Y 300, the line sits at 300 - 128 + 20.5 - 20 = 172.5 and X 16
    // while she stands at 100. At Rank 3, with the player at Y 100, it sits at 164.5 and X 368
    // while she stands at 300.
    for (const auto& c : cases) {
        ResetWorld();
        Rank = c.rank;
        Present(c.bossX, 80);
        CallAt(2, 32);
        Player.Y = c.playerY;
        RandomIndex = 0;
        RandomTable[1] = 5000;  // at Rank 3 a rain column takes the first draw
        RandomTable[2] = 5000;
        ClearBullets();
        CallAt(2, 144);  // q = 6
        std::vector<const Bullet*> line;
        // Only kind 11 bullets are taken. At Rank 3, frame 144 is a multiple of the interval 16,
        // so a rain column starts and its kind 9 drop may be live too.
        for (const Bullet* b : Live())
            if (b->Kind == 11) line.push_back(b);
        ASSERT_EQ(line.size(), 13u);
        for (int i = 0; i < 13; ++i) {
            const Bullet& b = *line[i];
            EXPECT_EQ(b.Kind, 11);
            EXPECT_EQ(b.Green, 255);
            EXPECT_EQ(b.X, c.x);
            EXPECT_EQ(b.Y, c.lineY);
            EXPECT_EQ(b.Speed, 1.12);
            // Line bullet i carries IntArg[0] 6i and IntArg[1] 6i + 1.
            EXPECT_EQ(b.IntArg[0], 6 * i);
            EXPECT_EQ(b.IntArg[1], 6 * i + 1);
        }
    }
}

// ---- phase 3 ----

TEST_F(Boss, SecondAttackBeginsWhereSheStands) {
    const struct {
        int rank, jump;
    } cases[] = {{0, 234}, {1, 194}, {2, 126}, {3, 103}};
    for (const auto& c : cases) {
        ResetWorld();
        Rank = c.rank;
        Enemy& boss = Present(50, 200);
        // Frame 1 keeps pattern 14 and sends her toward (192, 140).
        CallAt(3, 1);
        EXPECT_EQ(boss.Pattern, 14);
        EXPECT_EQ(boss.RealArg[0], 192);
        EXPECT_EQ(boss.RealArg[1], 140);
        // Frame 60 marks that target with a type 12 effect.
        CallAt(3, 60);
        EXPECT_EQ(Effects[0].Type, 12);
        EXPECT_EQ(Effects[0].X, 192);
        EXPECT_EQ(Effects[0].Y, 140);
        // She is moved off the target before frame 100, so the test can see the phase start take
        // her current spot as the new target.
        boss.X = 185;
        boss.Y = 135;
        CallAt(3, 100);
        EXPECT_EQ(BossState.PhaseKind, 1);
        EXPECT_EQ(boss.Hp, 11000);
        EXPECT_EQ(StageFrame, c.jump);
        EXPECT_EQ(PatternArgInt[4], 0);
        // PatternArgInt[3] starts at -30, the first heading offset.
        EXPECT_EQ(PatternArgInt[3], -30);
        EXPECT_EQ(boss.Age, 40);
        EXPECT_EQ(boss.RealArg[0], 185);
        EXPECT_EQ(boss.RealArg[1], 135);
        EXPECT_EQ(boss.Pose, 0);
        EXPECT_TRUE(Live().empty());
    }
}

TEST_F(Boss, SecondAttackAimsAwayFromThePlayerWithAStepOffset) {
    const struct {
        int rank, period;
        double f;
        int offsets[4];
    } cases[] = {
        {0, 195, 1.0, {-30, 30, -30, 30}},
        {1, 155, 0.7, {-30, 30, -30, 30}},
        {2, 87, 1.1, {-30, 0, 30, -30}},
        {3, 64, 1.0, {-30, 0, 30, -30}},
    };
    for (const auto& c : cases) {
        ResetWorld();
        Rank = c.rank;
        Present(192, 100);
        // Preset to the value the phase start gives it.
        PatternArgInt[3] = -30;
        Player.X = 192;
        Player.Y = 400;  // straight below: away is 270 degrees
        for (int n = 0; n < 4; ++n) {
            ClearBullets();
            // Frames 40 + period x (n + 2) are c = 0 of consecutive cycles counted from frame 40.
            // Four cycles show how the offset steps.
            CallAt(3, 40 + c.period * (n + 2));  // c = 0
            double away = RadToDeg(std::atan2(300.0, 0.0)) + 180;
            // The heading is f times the away angle plus the offset. With the player straight
            // below, away is 90 + 180 = 270, so Rank 1's first heading is 0.7 x 270 - 30 = 159.
            // Ranks 0 and 1 alternate -30 and 30; Ranks 2 and 3 step through -30, 0 and 30, then
            // wrap.
            EXPECT_EQ(PatternArgReal[0], c.f * away + c.offsets[n]) << c.rank << " " << n;
            std::vector<const Bullet*> live = Live();
            ASSERT_EQ(live.size(), 1u);
            // First-burst bullets carry IntArg[0] 2 and their heading in RealArg[2].
            EXPECT_EQ(live[0]->IntArg[0], 2);
            EXPECT_EQ(live[0]->RealArg[2], PatternArgReal[0]);
            EXPECT_EQ(live[0]->Angle, DegToRad(PatternArgReal[0]));
        }
    }
}

TEST_F(Boss, SecondAttackSecondBurstAndMoves) {
    Rank = 2;  // cycle 87, moves at 26
    Enemy& boss = Present(100, 100);
    RandomIndex = 0;
    RandomTable[1] = 5000;
    // c = 14 starts the second burst with a random heading of 250 + 0.5 x 41 = 270.5 from a 5000
    // draw. Its bullets carry IntArg[0] 1.
    CallAt(3, 40 + 87 + 14);  // c = 14
    EXPECT_EQ(PatternArgReal[0], 250 + 0.5 * 41);
    std::vector<const Bullet*> live = Live();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0]->IntArg[0], 1);

    RandomIndex = 0;
    RandomTable[1] = 5000;
    RandomTable[2] = 0;
    // c = 26 of the first cycle only flips the move toggle and takes no draw.
    CallAt(3, 40 + 87 + 26);
    EXPECT_EQ(PatternArgInt[4], 1);
    EXPECT_EQ(RandomIndex, 0);
    boss.Age = 9;
    // A cycle later the toggle flips back and Age resets. The draws 5000 and 0 give x = 142 + 0.5
    // x 101 = 192.5 and y = 110.
    CallAt(3, 40 + 2 * 87 + 26);
    EXPECT_EQ(PatternArgInt[4], 0);
    EXPECT_EQ(boss.Age, 0);
    EXPECT_EQ(boss.RealArg[0], 142 + 0.5 * 101);
    EXPECT_EQ(boss.RealArg[1], 110);
    EXPECT_EQ(RandomIndex, 2);
}

// ---- phase 4: the tide card ----

TEST_F(Boss, TideCardSetUpByRank) {
    const struct {
        // secondWave is the frame stored in PatternArgInt[0] on phase frame 1. chargeAge is stored
        // in PatternArgInt[1] when the card starts.
        int rank, secondWave, hp, pattern, chargeAge;
    } cases[] = {
        {0, 502, 25000, 23, 660}, {1, 452, 19500, 23, 660},
        {2, 268, 19500, 23, 380}, {3, 208, 24000, 14, 380},
    };
    for (const auto& c : cases) {
        ResetWorld();
        Rank = c.rank;
        HpMultiplier = 2;  // not applied to this card
        Enemy& boss = Present();
        CallAt(4, 1);
        EXPECT_EQ(PatternArgInt[0], c.secondWave);
        // Frame 32 starts the card: 41 seconds, with spell numbers 7 to 10 by Rank.
        CallAt(4, 32);
        EXPECT_EQ(BossState.PhaseKind, 2);
        EXPECT_EQ(BossState.PhaseSeconds, 41);
        EXPECT_EQ(BossState.SpellNumber, 7 + c.rank);
        EXPECT_STREQ(BossState.SpellCardName, SpellCardNameOf(7 + c.rank));
        EXPECT_EQ(boss.Hp, c.hp);
        EXPECT_EQ(boss.Age, 0);
        EXPECT_EQ(boss.RealArg[0], 192);
        EXPECT_EQ(boss.RealArg[1], 60);
        EXPECT_EQ(boss.Pattern, c.pattern);
        EXPECT_EQ(PatternArgInt[1], c.chargeAge);
    }
}

TEST_F(Boss, RankZeroWallsSwayInPlace) {
    Rank = 0;
    Present();
    // First wave: red on frames ending in 10 (130, 150 ...), green on multiples of 20.
    CallAt(4, 130);
    // A type 10 marker holds its colour in Value and sits where its bullet appears 40 frames
    // later.
    EXPECT_EQ(Effects[0].Type, 10);
    EXPECT_EQ(Effects[0].Value, static_cast<int>(ColorFromRgb(255, 0, 0)));
    EXPECT_EQ(Effects[0].X, 384);
    EXPECT_EQ(Effects[0].Y, 0);
    CallAt(4, 140);
    EXPECT_EQ(Effects[1].Value, static_cast<int>(ColorFromRgb(0, 255, 0)));
    EXPECT_EQ(Effects[1].X, 0);
    EXPECT_EQ(Effects[1].Y, 10 * 3.4);

    // Bullets follow their markers by 40 frames: red at 170 from the 130 marker, green at 180 from
    // the 140 marker.
    CallAt(4, 170);
    std::vector<const Bullet*> live = Live();
    ASSERT_EQ(live.size(), 1u);
    const Bullet& red = *live[0];
    EXPECT_EQ(red.Kind, 2);
    EXPECT_EQ(red.Red, 255);
    EXPECT_EQ(red.Green, 0);
    EXPECT_EQ(red.BlendMode, 2);
    EXPECT_EQ(red.RealArg[0], 0);
    // Both X values fit RealArg[1] + 92 x cos(RealArg[0]): red gives 292 + 92 = 384 and green
    // gives 92 - 92 = 0.
    EXPECT_EQ(red.RealArg[1], 292);
    EXPECT_EQ(red.RealArg[2], Pi / 240);
    EXPECT_EQ(red.X, 384);
    EXPECT_EQ(red.Y, 0);
    EXPECT_EQ(red.CancelProof, 1);
    EXPECT_EQ(red.Pattern, 160);
    ClearBullets();
    CallAt(4, 180);
    live = Live();
    ASSERT_EQ(live.size(), 1u);
    const Bullet& green = *live[0];
    EXPECT_EQ(green.Green, 255);
    EXPECT_EQ(green.RealArg[0], Pi);
    EXPECT_EQ(green.RealArg[1], 92);
    EXPECT_EQ(green.X, 92 * std::cos(Pi) + 92);
    EXPECT_NEAR(green.X, 0, 1e-9);
    // Within a wave Y grows by 3.4 per frame from frame 170, so frame 180 gives 34.
    EXPECT_EQ(green.Y, 10 * 3.4);
    ClearBullets();
    CallAt(4, 300);  // the last of the first wave
    // Frame 300 places the wave's last bullet at Y (300 - 170) x 3.4 = 442. Frame 320 adds
    // nothing, so that bullet is the only one live.
    CallAt(4, 320);  // between the waves
    ASSERT_EQ(Live().size(), 1u);
    EXPECT_EQ(Live()[0]->Y, 130 * 3.4);

    // The second wave exchanges the frames of the colours.
    for (Effect& e : Effects) e.State = 0;
    // Frame 370 restarts the rows at Y 0, now with green on the frames red had before.
    CallAt(4, 370);
    EXPECT_EQ(Effects[0].Value, static_cast<int>(ColorFromRgb(0, 255, 0)));
    EXPECT_EQ(Effects[0].Y, 0);
    ClearBullets();
    CallAt(4, 410);
    live = Live();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0]->Green, 255);
    EXPECT_EQ(live[0]->Y, 0);
    ClearBullets();
    CallAt(4, 420);
    live = Live();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0]->Red, 255);
    EXPECT_EQ(live[0]->Y, 10 * 3.4);
    ClearBullets();
    // Frame 560 places no bullet.
    CallAt(4, 560);
    EXPECT_TRUE(Live().empty());
}

TEST_F(Boss, RanksOneAndTwoCloseInWithLinkedPairs) {
    const struct {
        int rank;
        int firstRows[8];
        int firstCount;
        double speed, amplitude;
    } cases[] = {
        {1, {0, 2, 4, 6, 8, 10, 12}, 7, 1.5, 190},
        {2, {0, 1, 2, 3, 4, 5, 6, 7}, 8, 2.5, 210},
    };
    for (const auto& c : cases) {
        ResetWorld();
        Rank = c.rank;
        Present();
        CallAt(4, 1);
        // Frame 88 places two type 10 markers for each first-wave row, 40 frames before the pairs
        // at 128.
        CallAt(4, 88);
        int markers = 0;
        for (const Effect& e : Effects) markers += e.State == 1 && e.Type == 10;
        EXPECT_EQ(markers, 2 * c.firstCount);
        CallAt(4, 128);
        std::vector<const Bullet*> live = Live();
        ASSERT_EQ(static_cast<int>(live.size()), 2 * c.firstCount);
        // Row i puts a red bullet at X -32 moving right and a green one at X 416 moving left, both
        // at Y 34i. Rank 1's first wave takes the even rows 0 to 12; Rank 2's takes rows 0 to 7.
        for (int n = 0; n < c.firstCount; ++n) {
            int i = c.firstRows[n];
            const Bullet& red = *live[2 * n];
            const Bullet& green = *live[2 * n + 1];
            EXPECT_EQ(red.Red, 255);
            EXPECT_EQ(red.X, -32);
            EXPECT_EQ(red.Y, 34 * i);
            EXPECT_EQ(red.Vx, c.speed);
            EXPECT_EQ(red.CancelProof, 1);
            EXPECT_EQ(red.Pattern, 25);
            EXPECT_EQ(green.Green, 255);
            EXPECT_EQ(green.X, 416);
            EXPECT_EQ(green.Y, 34 * i);
            EXPECT_EQ(green.Vx, -c.speed);
            // The green bullet holds its red partner's slot index, which is why the pairs are read
            // in the order Live returns.
            EXPECT_EQ(green.IntArg[0], static_cast<int>(&red - Bullets));
            EXPECT_EQ(green.RealArg[0], c.speed);
            EXPECT_EQ(green.IntArg[1], 0);
            EXPECT_EQ(green.RealArg[1], 0);
            EXPECT_EQ(green.RealArg[2], c.amplitude);
            EXPECT_EQ(green.RealArg[3], 0.2);
            // Rank 1 uses one step for every row. Rank 2 uses 1.0 on even rows and -0.8 on odd
            // ones.
            double step = c.rank == 1 ? -0.5625 : (i % 2 != 0 ? -0.8 : 1.0);
            EXPECT_EQ(green.RealArg[7], step);
            EXPECT_EQ(green.Pattern, 21);
        }
        // The other rows at the second wave's frames.
        ClearBullets();
        // The second wave's markers come 40 frames before the frame in PatternArgInt[0], and its
        // pairs come at that frame. The fourteen rows split 7 and 7 at Rank 1, and 8 and 6 at Rank
        // 2.
        CallAt(4, PatternArgInt[0] - 40);
        CallAt(4, PatternArgInt[0]);
        EXPECT_EQ(static_cast<int>(Live().size()), 2 * (14 - c.firstCount));
    }
}

TEST_F(Boss, APairWithoutItsFirstBulletIsLeftOut) {
    Rank = 1;
    Present();
    CallAt(4, 1);
    // Every slot from 0 to 999 is taken before frame 128.
    for (int i = 0; i < 1000; ++i) Bullets[i].State = 1;  // group 1 is full
    CallAt(4, 128);
    // With no free slot below 1000, no pair spills into the slots from 1000 on.
    for (int i = 1000; i < BulletPoolSize; ++i) EXPECT_EQ(Bullets[i].State, 0);
    // One slot: the red one is placed, its green partner is missing and moves nothing.
    Bullets[500].State = 0;
    Bullets[500].X = 0;
    // The same frame runs again with only slot 500 free.
    CallAt(4, 128);
    EXPECT_EQ(Bullets[500].State, 1);
    EXPECT_EQ(Bullets[500].X, -32);
}

TEST_F(Boss, RankThreeSprays) {
    Rank = 3;
    Enemy& boss = Present(200, 70);
    Player.X = 150;
    Player.Y = 400;
    // Frame 130 puts a type 10 marker at her X.
    CallAt(4, 130);
    EXPECT_EQ(Effects[0].Type, 10);
    EXPECT_EQ(Effects[0].X, 200);
    RandomIndex = 0;
    RandomTable[1] = 5000;  // a = 0.001 x 3141.5
    RandomTable[2] = 2500;  // (15.25 + 0.1) x 0.01
    CallAt(4, 172);
    std::vector<const Bullet*> live = Live();
    ASSERT_EQ(live.size(), 1u);
    const Bullet& b = *live[0];
    // a = 0.001 x 3142 = 3.142 radians, so cos(a) is close to -1 and the spray heads left.
    double a = 0.001 * (0.5 * 6284);
    EXPECT_EQ(b.Kind, 10);
    EXPECT_EQ(b.Green, 200);
    EXPECT_EQ(b.State, 2);
    // The spray takes a slot between 1000 and 1999.
    EXPECT_GE(&b - Bullets, 1000);
    EXPECT_LT(&b - Bullets, 2000);
    EXPECT_EQ(b.RealArg[0], a);
    EXPECT_EQ(b.RealArg[1], 1.0);
    EXPECT_EQ(b.X, 200 + 16 * std::cos(a));
    EXPECT_EQ(b.Y, 70 + 16 * std::sin(a));
    EXPECT_EQ(b.Vx, std::cos(a));
    // The spray starts 16 from her along a, and its vertical speed is scaled by (0.25 x 61 + 0.1)
    // x 0.01 = 0.1535.
    EXPECT_EQ(b.Vy, std::sin(a) * (0.25 * 61 + 0.1) * 0.01);
    EXPECT_EQ(b.Angle, std::atan2(b.Vy, b.Vx));
    EXPECT_EQ(b.Pattern, 161);
    EXPECT_EQ(RandomIndex, 2);

    ClearBullets();
    // Neither frame places a spray: 173 is not a multiple of 4, and 168 comes before 170.
    CallAt(4, 173);
    CallAt(4, 168);  // before frame 170
    EXPECT_TRUE(Live().empty());
    CallAt(4, 290);
    // Frame 290 places a type 13 effect.
    EXPECT_EQ(Effects[1].Type, 13);
    CallAt(4, 327);  // 327 % 5 == 2 but before 330
    EXPECT_TRUE(Live().empty());
    CallAt(4, 332);
    live = Live();
    ASSERT_EQ(live.size(), 2u);  // 332 is also a multiple of 4
    // The red bullet is second in slot order and lies 64 from the player at (150, 400).
    const Bullet& red = *live[1];
    EXPECT_EQ(red.Red, 200);
    EXPECT_EQ(red.Pattern, 162);
    EXPECT_NEAR(std::hypot(red.X - 150, red.Y - 400), 64, 1e-9);

    ClearBullets();
    CallAt(4, 400);
    EXPECT_EQ(Effects[2].Type, 10);
    EXPECT_EQ(Effects[2].X, 200);
    // Frame 440 adds a kind 2 shot from her position (200, 70) at speed 3.4, aimed at the player:
    // atan2(330, -50).
    CallAt(4, 440);
    live = Live(0, 1000);  // the aimed shot; the frame's spray goes to group 2
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0]->Kind, 2);
    EXPECT_EQ(live[0]->Speed, 3.4);
    EXPECT_EQ(live[0]->X, 200);
    EXPECT_EQ(live[0]->Y, 70);
    EXPECT_EQ(live[0]->Angle, std::atan2(400.0 - 70, 150.0 - 200));
    (void)boss;
}

// ---- phases 5 and 6 ----

TEST_F(Boss, ClosingAndTheNextStage) {
    PracticeMode = 1;
    Enemy& boss = Present();
    Items[3].State = 1;
    Items[3].Mode = 0;
    // Frame 32 of phase 5 removes the boss, moves Items[3] from mode 0 to 1 and adds a type 1
    // effect.
    CallAt(5, 32);
    EXPECT_EQ(boss.State, 0);
    EXPECT_EQ(Items[3].Mode, 1);
    EXPECT_EQ(Effects[0].Type, 1);
    // Frame 196 starts conversation 1.
    CallAt(5, 196);
    EXPECT_EQ(Conversation.Id, 1);
    EXPECT_NE(ConversationLine, 0);

    // The conversation line is cleared before phase 6 runs.
    ConversationLine = 0;
    CallAt(6, 1);
    // Frame 1 of phase 6 sets the clear banner timer to 180.
    EXPECT_EQ(Player.ClearBannerTimer, 180);
    // Frame 200 hands over to Stage 1, with StagePart, BossPhase and StageFrame back at 0.
    CallAt(6, 200);
    EXPECT_EQ(Stage, 1);
    EXPECT_EQ(StagePart, 0);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
}

}  // namespace
