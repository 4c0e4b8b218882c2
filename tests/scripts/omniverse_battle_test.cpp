// The Omniverse battle's frame: the draws stirred by held keys, the entrances of the eight
// opponents, each card's set-up in the call after the entrance, and the two endings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/menu_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "support/world.h"

namespace {

class OmniverseBattle : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        Stage = 7;
        Rank = 5;
        // Every input on a pad slot of its own, none held.
        for (int i = 0; i < InputCount; ++i) KeyBinding[i] = i;
    }
    void TearDown() override { ResetWorld(); }

    static void CallAt(int phase, int frame) {
        BossPhase = phase;
        StageFrame = frame;
        OmniverseBossBattle();
    }
    // The entrance's frames 1..last, each call seeing the frame the runner would give it.
    static void RunEntrance(int last) {
        BossPhase = 0;
        for (int t = 1; t <= last && BossPhase == 0; ++t) {
            StageFrame = t;
            OmniverseBossBattle();
        }
    }
};

TEST_F(OmniverseBattle, HeldKeysStirTheRandomCursorAndNothingElseDoes) {
    StagePart = 0;
    // Opponent 0's entrance takes no draw of its own on these frames.
    CallAt(0, 5);
    EXPECT_EQ(RandomIndex, 0) << "no key held: no draw";
    struct Case {
        int input;
        int draws;
    } cases[] = {{InputLeft, 7}, {InputRight, 1}, {InputUp, 3}, {InputDown, 10}, {InputSlow, 5},
                 {InputShot, 6}, {InputBomb, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        RandomIndex = 0;
        PadFrames[c.input] = 1;
        CallAt(0, 5);
        EXPECT_EQ(RandomIndex, c.draws);
        PadFrames[c.input] = 0;
    }
    // Down and Shot together: 16 a frame, in the endings too.
    PadFrames[InputDown] = 3;
    PadFrames[InputShot] = 1;
    RandomIndex = 0;
    CallAt(3, 5);
    EXPECT_EQ(RandomIndex, 16);
}

struct EntranceCase {
    int opponent, character;
    int track;
    double x, y;
    int pattern;
    double targetX, targetY;  // NAN: not written
    int circleFrame;          // 0: none
    int lastFrame;
};

TEST_F(OmniverseBattle, EachOpponentEntersAndBeginsItsCardInTheNextCall) {
    const EntranceCase cases[] = {
        {0, 0, 2, 192, -30, 14, 192, 150, 10, 60},   {1, 1, 4, 192, -30, 14, 192, 50, 10, 60},
        {2, 2, 5, 192, -30, 14, 192, 100, 10, 60},   {3, 0, 6, 192, -30, 14, 192, 50, 10, 60},
        {4, 1, 8, 192, -30, 14, 192, 80, 10, 60},    {5, 0, 10, 192, -30, 14, 192, 224, 140, 190},
        {5, 1, 10, 192, -30, 14, 192, 120, 140, 190}, {5, 2, 10, 192, -30, 14, 192, 54, 10, 60},
        {6, 0, 12, 192, -30, 14, 192, 80, 10, 60},   {6, 2, 12, 192, 478, 14, 192, 368, 10, 60},
        {7, 0, 14, 192, -30, 14, 192, 80, 10, 60},   {7, 1, 14, 999999, -999999, 0, NAN, NAN, 0, 60},
        {7, 2, 14, 192, -30, 14, 192, 224, 10, 60},
    };
    const int cards[8] = {153, 154, 155, 156, 157, 158, 161, 164};
    const int seconds[8] = {60, 60, 60, 60, 60, 60, 0, 0};
    const int hps[8] = {6000, 36000, 37000, 14000, 10000, 0, 0, 0};
    const int opponent5[3][2] = {{60, 28000}, {60, 600}, {60, 20000}};
    for (const EntranceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "opponent " << c.opponent << ", character " << c.character);
        SetUp();
        StagePart = c.opponent;
        PlayerCharacter = c.character;
        CallAt(0, 1);
        EXPECT_EQ(CurrentBgm, c.track);
        Enemy* boss = BossEnemy();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(BossState.BossSlot, 0) << "the first enemy of the run";
        EXPECT_EQ(boss->Kind, 10 + c.opponent);
        EXPECT_EQ(boss->X, c.x);
        EXPECT_EQ(boss->Y, c.y);
        EXPECT_EQ(boss->Pattern, c.pattern);
        if (!std::isnan(c.targetX)) {
            EXPECT_EQ(boss->RealArg[0], c.targetX);
            EXPECT_EQ(boss->RealArg[1], c.targetY);
        } else {
            EXPECT_EQ(boss->RealArg[0], 0);
            EXPECT_EQ(boss->RealArg[1], 0);
        }
        for (int t = 2; t <= c.lastFrame; ++t) {
            int circleBefore = BossState.BossCircleState;
            CallAt(0, t);
            if (t == c.circleFrame) { EXPECT_EQ(circleBefore, 0) << "the circle starts at " << t; }
            bool circle = c.circleFrame != 0 && t >= c.circleFrame;
            EXPECT_EQ(BossState.BossCircleState, circle ? 1 : 0) << t;
            if (t < c.lastFrame) {
                EXPECT_EQ(BossPhase, 0) << t;
            }
        }
        EXPECT_EQ(BossPhase, 1);
        EXPECT_EQ(StageFrame, -1);
        // The runner's count brings the next call to frame 0: the card's set-up.
        CallAt(1, 0);
        EXPECT_EQ(BossState.PhaseKind, 2);
        int card = c.opponent <= 4 ? cards[c.opponent] : cards[c.opponent] + c.character;
        EXPECT_EQ(BossState.SpellNumber, card);
        EXPECT_STREQ(BossState.SpellCardName, SpellCardNameOf(card));
        EXPECT_NE(std::string(BossState.SpellCardName), "");
        int secs = seconds[c.opponent], hp = hps[c.opponent];
        if (c.opponent == 5) {
            secs = opponent5[c.character][0];
            hp = opponent5[c.character][1];
        }
        if (c.opponent >= 6) secs = c.character == 0 ? 90 : 60;
        EXPECT_EQ(BossState.PhaseSeconds, secs);
        EXPECT_EQ(boss->Hp, hp);
    }
}

TEST_F(OmniverseBattle, ARetryKeepsTheMusicThatIsPlaying) {
    StagePart = 3;
    Player.ContinuesUsed = 1;
    CallAt(0, 1);
    EXPECT_EQ(CurrentBgm, -1);
    ASSERT_NE(BossEnemy(), nullptr);
}

TEST_F(OmniverseBattle, TheCardSetUpsOfOpponentsZeroToFour) {
    struct Case {
        int opponent;
        int pattern;  // the boss's behaviour after the set-up (14: still the entrance's)
        int grace;
        int alpha, damageMode;
    } cases[] = {{0, 139, 2, 255, 0}, {1, 14, 5, 255, 0}, {2, 141, 2, 255, 0}, {3, 14, 6, 255, 0},
                 {4, 14, 2, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opponent);
        SetUp();
        StagePart = c.opponent;
        RunEntrance(60);
        PatternArgInt[0] = 99;
        Enemy* boss = BossEnemy();
        ASSERT_NE(boss, nullptr);
        boss->Pose = 3;
        CallAt(1, 0);
        EXPECT_EQ(boss->Pattern, c.pattern);
        EXPECT_EQ(BossState.PhaseGraceSeconds, c.grace);
        EXPECT_EQ(BossState.BossAlpha, c.alpha);
        EXPECT_EQ(BossState.BossDamageMode, c.damageMode);
        if (c.opponent == 0) {
            EXPECT_EQ(boss->Pose, 0);
            EXPECT_EQ(boss->Age, 260);
            EXPECT_EQ(PatternArgInt[0], 0);
        }
        if (c.opponent == 2) {
            EXPECT_EQ(boss->RealArg[0], 192);
            EXPECT_EQ(boss->RealArg[1], 1.2);
            EXPECT_EQ(boss->IntArg[0], 0);
        }
        if (c.opponent == 4) {
            EXPECT_EQ(PatternArgInt[0], 0);
            EXPECT_EQ(PatternArgInt[1], 65);
            EXPECT_EQ(PatternArgInt[2], 1);
            EXPECT_EQ(PatternArgInt[3], 120);
            EXPECT_EQ(PatternArgInt[4], 1);
        }
    }
}

// ---- the endings ----

class OmniverseEnding : public OmniverseBattle {
protected:
    void SetUp() override {
        OmniverseBattle::SetUp();
        StagePart = 1;
        RunEntrance(60);
        CallAt(1, 0);
        boss = BossEnemy();
        ASSERT_NE(boss, nullptr);
    }
    Enemy* boss = nullptr;
};

TEST_F(OmniverseEnding, ACaptureSendsTheBossOffFadesOutAndReturnsToTheTitle) {
    EndBossPhase(0);  // beaten without a miss or a bomb
    ASSERT_EQ(BossState.SpellCaptured, 1);
    ASSERT_EQ(BossPhase, 2);
    BossState.BossAlpha = 0;
    BossState.BossDamageMode = 1;
    GameState = 100;
    CallAt(2, 1);
    EXPECT_EQ(BossPhase, 2);
    EXPECT_EQ(BossState.BossAlpha, 255);
    EXPECT_EQ(BossState.BossDamageMode, 0);
    CallAt(2, 31);
    EXPECT_EQ(boss->State, 1);
    CallAt(2, 32);
    EXPECT_EQ(boss->State, 0) << "the boss leaves with its explosion";
    EXPECT_EQ(BossState.BossPresent, 0);
    CallAt(2, 255);
    EXPECT_EQ(FadeOut, 0);
    CallAt(2, 256);
    EXPECT_EQ(FadeOut, 1);
    CallAt(2, 510);
    EXPECT_EQ(GameState, 100);
    CallAt(2, 511);
    EXPECT_EQ(GameState, 10);
    EXPECT_EQ(PlayState, 0);
}

TEST_F(OmniverseEnding, ACardEndedWithoutCaptureOpensTheEndMenu170FramesAfterItsEnd) {
    EndBossPhase(1);  // the time ran out on a card with hit points
    ASSERT_EQ(BossState.SpellCaptured, 0);
    CallAt(2, 1);
    EXPECT_EQ(BossPhase, 3);
    EXPECT_EQ(BossState.BossAlpha, 255);
    for (int t = 2; t <= 169; ++t) {
        CallAt(3, t);
        ASSERT_EQ(PlayState, 0) << t;
        if (t == 31) { EXPECT_EQ(boss->Pattern, 0); }
        if (t == 32) { EXPECT_EQ(boss->Pattern, 17); }
        if (t == 139) { EXPECT_EQ(boss->State, 1); }
        if (t == 140) { EXPECT_EQ(boss->State, 0) << "removed without an effect"; }
    }
    MenuSubState = 4;
    MenuTimer = 9;
    PauseCursor = 2;
    CallAt(3, 170);
    EXPECT_EQ(PlayState, 6);
    EXPECT_EQ(MenuSubState, 0);
    EXPECT_EQ(MenuTimer, 0);
    EXPECT_EQ(PauseCursor, 0);
    EXPECT_EQ(GameState, 0) << "no return to the title";
}

TEST_F(OmniverseEnding, TheBossFliesOutAwayFromTheFieldByWhereItStands) {
    // RandomTable[i] = i: a draw with the cursor at n reads entry n + 1, n + 1 / 10000 (m + 1).
    for (int i = 0; i < RandomTableSize; ++i) RandomTable[i] = i;
    struct Case {
        double x, y, playerX;
        double exitX, exitY;  // NAN: the one that takes a draw
    } cases[] = {
        // Near the centre: sideways, away from the player's side.
        {192, 224, 100, 544, NAN},
        {192, 224, 300, -160, NAN},
        // Near the left or right edge: out that side, up or down by where it is.
        {50, 100, 192, -160, NAN},
        {350, 400, 192, 544, NAN},
        // Otherwise out of the top or the bottom.
        {150, 100, 192, NAN, -160},
        {150, 400, 192, NAN, 608},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        boss->State = 1;
        boss->X = c.x;
        boss->Y = c.y;
        Player.X = c.playerX;
        RandomIndex = 500;
        CallAt(3, 32);
        EXPECT_EQ(boss->Pattern, 17);
        // The first draw reads entry 501; the two divisors take 502 and 503.
        double d0 = 501 / 10000.0;
        if (c.y > 214 && c.y < 234 && c.x > 182 && c.x < 202) {
            EXPECT_EQ(boss->RealArg[0], c.exitX);
            EXPECT_DOUBLE_EQ(boss->RealArg[1], c.y - 60 + 0.1 * (d0 * 1201));
        } else if (c.x < 96 || c.x > 288) {
            EXPECT_EQ(boss->RealArg[0], c.exitX);
            double off = 0.1 * (d0 * 501);
            EXPECT_DOUBLE_EQ(boss->RealArg[1], c.y > 324 ? c.y + off : c.y - off);
        } else {
            EXPECT_DOUBLE_EQ(boss->RealArg[0], c.x - 60 + 0.1 * (d0 * 1201));
            EXPECT_EQ(boss->RealArg[1], c.exitY);
        }
        EXPECT_DOUBLE_EQ(boss->RealArg[2], 30 + 0.1 * (502 / 10000.0 * 101));
        EXPECT_DOUBLE_EQ(boss->RealArg[3], 30 + 0.1 * (503 / 10000.0 * 101));
        EXPECT_EQ(RandomIndex, 503);
    }
}

// The boss-index-7 opponent may leave a second body's slot in PatternArgInt[0]; the ending
// reads it only when it is a slot of the pool other than the boss's own.
TEST_F(OmniverseBattle, TheSecondBodyIsTakenOnlyFromAnotherSlotOfThePool) {
    StagePart = 7;
    PlayerCharacter = 1;
    RunEntrance(60);
    CallAt(1, 0);
    Enemy* boss = BossEnemy();
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(boss->Kind, 17);
    for (int slot : {0, -1, EnemyPoolSize, 1000000}) {
        SCOPED_TRACE(slot);
        PatternArgInt[0] = slot;
        boss->State = 1;
        boss->Pattern = 5;
        boss->Hp = 77;
        BossState.SpellCaptured = 1;
        CallAt(2, 1);
        EXPECT_EQ(boss->Pattern, 5) << "the boss is not taken for its second body";
        CallAt(2, 32);
        EXPECT_EQ(boss->Hp, 77);
    }
    // A real second body is parked at once and removed at frame 32 with a black burst.
    Enemy& body = Enemies[5];
    body.State = 1;
    body.Pattern = 9;
    body.Hp = 50;
    body.Drops = 3;
    body.X = 100;
    body.Y = 120;
    PatternArgInt[0] = 5;
    boss->State = 1;
    CallAt(2, 1);
    EXPECT_EQ(body.Pattern, 0);
    EXPECT_EQ(body.Intangible, 1);
    CallAt(2, 32);
    EXPECT_EQ(body.State, 0);
    EXPECT_EQ(body.Hp, 0);
    EXPECT_EQ(body.Drops, 0);
}

}  // namespace

namespace {

// Before the entrance brings the boss (or after it has gone) its slot is free: the cards and
// the endings write nothing into that record.
TEST_F(OmniverseBattle, AFreeBossSlotIsNoBossForTheCardsAndTheEndings) {
    struct Case {
        int opponent, character;
    } cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {5, 1}, {5, 2}, {6, 0}, {6, 1}, {6, 2}};
    const int frames[] = {0, 60, 100, 110, 160, 200, 260, 1600, 1700, 2400, 2600, 2700, 2900, 3000};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "opponent " << c.opponent << ", character " << c.character);
        SetUp();
        StagePart = c.opponent;
        PlayerCharacter = c.character;
        ASSERT_EQ(BossState.BossSlot, 0);
        ASSERT_EQ(Enemies[0].State, 0);
        EXPECT_EQ(LiveBossEnemy(), nullptr);
        for (int t : frames) {
            bool summons = c.opponent == 6 && c.character == 1 && ((t >= 100 && t <= 320) || t >= 2700);
            if (!summons) CallAt(1, t);  // (a familiar summoned would take the free slot itself)
        }
        for (int t : {1, 32, 140}) CallAt(3, t);
        const Enemy& slot0 = Enemies[0];
        EXPECT_EQ(slot0.State, 0);
        EXPECT_EQ(slot0.Pattern, 0);
        EXPECT_EQ(slot0.Age, 0);
        EXPECT_EQ(slot0.Pose, 0);
        EXPECT_EQ(slot0.X, 0);
        EXPECT_EQ(slot0.Y, 0);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(slot0.RealArg[k], 0) << k;
    }
}

}  // namespace
