/*
 * Tests how a bomb starts and runs, using the playtest harness. Each test begins a run with
 * StartRun. It then either steps whole frames with Frame, or sets input with Hold and calls
 * StartBomb or UpdateBomb directly. Afterwards it checks the shared Player, BossState, Shake and
 * Brightness globals. The Bombs table holds one row per code, where the tens digit is the
 * character and the units digit is the weapon. Each row gives the bomb's duration, the
 * invincibility left after it, the speed factor while it runs and whether it shakes the screen.
 * Because all state is global, every loop iteration restarts the run before checking.
 */
#include <gtest/gtest.h>

#include "core/effects.h"
#include "core/enemies.h"
#include "core/random.h"
#include "player_play.h"

namespace {

using namespace playtest;

// One expected bomb per code. duration plus extraInvincible is the invincibility set at the start,
// and extraInvincible alone is what remains when the bomb ends.
struct BombRow {
    int code, duration, extraInvincible;
    double speedFactor;  // 1.0: unchanged
    bool shakes;
};

// Nine codes cover characters 0 to 2 with weapons 0 to 2. For example, code 11 runs 280 frames,
// keeps 60 extra invincible frames, cuts speed to a tenth and shakes.
const BombRow Bombs[] = {
    {0, 320, 20, 1.0, false},  {1, 280, 20, 1.0, false},  {2, 280, 20, 1.0, false},
    {10, 280, 20, 1.0, false}, {11, 280, 60, 0.1, true},  {12, 300, 60, 0.3, true},
    {20, 360, 60, 0.3, true},  {21, 340, 20, 1.0, false}, {22, 340, 20, 1.0, false},
};

double BaseSpeed(int character) { return character == 1 ? 5.0 : 4.5; }

class BombStart : public testing::Test {
protected:
    // Splits a code into character and weapon, so 21 gives character 2 and weapon 1. It then runs
    // one frame with no keys, so the key is not down on the frame before the next press.
    void Use(int code) {
        StartRun(code / 10, code % 10);
        Frame({});
    }
};

TEST_F(BombStart, EveryCodeStartsWithItsDurationInvincibilitySpeedAndShake) {
    for (const BombRow& b : Bombs) {
        SCOPED_TRACE(testing::Message() << "code " << b.code);
        Use(b.code);
        // Cleared so that the check below shows StartBomb itself marks the phase as bombed.
        BossState.BombUsedInPhase = 0;
        StartBomb();
        // A run starts with 2 bombs, so one start leaves 1.
        EXPECT_EQ(Player.Bombs, 1);
        EXPECT_EQ(Player.BombFrames, b.duration);
        // Invincibility covers the bomb plus the extra. For code 0 that is 320 + 20 = 340.
        EXPECT_EQ(Player.Invincible, b.duration + b.extraInvincible);
        // The name starts at x -384, y 128, the point TheNameSlidesInDropsAndLeaves moves it from.
        EXPECT_DOUBLE_EQ(Player.BombNameX, -384.0);
        EXPECT_DOUBLE_EQ(Player.BombNameY, 128.0);
        EXPECT_EQ(BossState.BombUsedInPhase, 1);
        EXPECT_DOUBLE_EQ(Player.Speed, BaseSpeed(b.code / 10) * b.speedFactor);
        EXPECT_DOUBLE_EQ(Player.SlowSpeed, 2.0 * b.speedFactor);
        EXPECT_EQ(Shake.Active, b.shakes ? 1 : 0);
        if (b.shakes) {
            EXPECT_EQ(Shake.Amplitude, 4);
            EXPECT_EQ(Shake.FramesLeft, b.duration);
        }
    }
}

TEST_F(BombStart, TheBombLastsItsDurationThenEndsWithFullBrightnessAndSpeed) {
    for (const BombRow& b : Bombs) {
        SCOPED_TRACE(testing::Message() << "code " << b.code);
        Use(b.code);
        // The press frame counts as bomb frame 1, so after duration - 1 empty frames BombFrames
        // must still be 1, never 0.
        Frame({Bomb});  // frame 1 of the bomb
        for (int k = 2; k <= b.duration; ++k) {
            Frame({});
            ASSERT_NE(Player.BombFrames, 0) << "frame " << k;
        }
        EXPECT_EQ(Player.BombFrames, 1);
        EXPECT_DOUBLE_EQ(Player.Speed, BaseSpeed(b.code / 10) * b.speedFactor);
        // One frame more ends the bomb: brightness returns to 255, speed returns to BaseSpeed and
        // invincibility drops to the extra part, which is 20 for code 0.
        Frame({});
        EXPECT_EQ(Player.BombFrames, 0);
        EXPECT_EQ(Brightness, 255);
        EXPECT_DOUBLE_EQ(Player.Speed, BaseSpeed(b.code / 10));
        EXPECT_EQ(Player.Invincible, b.extraInvincible);  // the invincibility outlasts it
    }
}

TEST_F(BombStart, OnlyAFreshPressInAQuietMomentStartsABomb) {
    // Each case sets the stock, player state, state frames, a running bomb, a conversation line
    // and how many frames the key was held, then calls UpdateBomb once. In state 2 the cut is at
    // StateFrames 40, which starts a bomb, against 39, which does not.
    const struct {
        const char* what;
        int bombs, state, stateFrames, running, conversation, heldFrames;
        bool starts;
    } cases[] = {
        {"normal", 2, 0, 100, 0, 0, 1, true},
        {"hit", 2, 1, 3, 0, 0, 1, true},
        {"late in a respawn", 2, 2, 40, 0, 0, 1, true},
        {"early in a respawn", 2, 2, 39, 0, 0, 1, false},
        {"no stock", 0, 0, 100, 0, 0, 1, false},
        {"a bomb runs", 2, 0, 100, 50, 0, 1, false},
        {"a conversation runs", 2, 0, 100, 0, 4, 1, false},
        {"held, not pressed", 2, 0, 100, 0, 0, 2, false},
        {"not pressed", 2, 0, 100, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Use(0);
        // One Hold makes a fresh press. Two Holds mean the key was already down on the previous
        // frame, which must not start a bomb.
        for (int i = 0; i < c.heldFrames; ++i) Hold({Bomb});
        // With no held frames there is still one input frame, so the key reads as up rather than
        // as left over.
        if (c.heldFrames == 0) Hold({});
        Player.Bombs = c.bombs;
        Player.State = c.state;
        Player.StateFrames = c.stateFrames;
        Player.BombFrames = c.running;
        // Invincible is set together with BombFrames, matching what a real running bomb leaves.
        Player.Invincible = c.running;
        ConversationLine = c.conversation;
        UpdateBomb();
        EXPECT_EQ(Player.Bombs, c.starts ? c.bombs - 1 : c.bombs);
        if (c.starts) {
            // A start from state 1 returns the player to state 0, and code 0 lasts 320 frames.
            EXPECT_EQ(Player.BombFrames, 320);
            EXPECT_EQ(Player.State, 0);
        }
    }
}

TEST_F(BombStart, ABadBombBindingNeverStartsABomb) {
    Use(0);
    // Binding 16 is expected never to read as the bomb key. KeyBinding is global, so the defaults
    // are copied back afterwards for the tests that follow.
    KeyBinding[InputBomb] = 16;
    Frame({Bomb});
    EXPECT_EQ(Player.Bombs, 2);
    EXPECT_EQ(Player.BombFrames, 0);
    std::memcpy(KeyBinding, DefaultKeyBinding, sizeof KeyBinding);
}

TEST_F(BombStart, AWeaponCodeWithoutABombStartsNothing) {
    // Weapons 3 and -1 lie outside the 0 to 2 that the Bombs table covers. With either one,
    // neither a press nor a direct StartBomb spends a bomb, and the hit from HitPlayer stands.
    for (int weapon : {3, -1}) {
        StartRun(0, 0);
        Weapon = weapon;
        HitPlayer();
        Frame({Bomb});
        EXPECT_EQ(Player.Bombs, 2) << weapon;
        EXPECT_EQ(Player.BombFrames, 0);
        EXPECT_EQ(Player.Invincible, 0);
        EXPECT_EQ(Player.State, 1);  // not saved
        StartBomb();
        EXPECT_EQ(Player.Bombs, 2);
    }
    // Bombs are not locked for the rest of the run.
    Weapon = 0;
    // Clearing the hit and sending an empty frame makes the next press fresh.
    Player.State = 0;
    Frame({});
    Frame({Bomb});
    EXPECT_EQ(Player.Bombs, 1);
    EXPECT_EQ(Player.BombFrames, 320);
}

TEST_F(BombStart, ASecondPressDuringABombDoesNothing) {
    Use(0);
    Frame({Bomb});
    Frame({});
    Frame({Bomb});
    EXPECT_EQ(Player.Bombs, 1);
    // Two frames since the press gives 320 - 2 = 318, so the second press neither restarted the
    // bomb nor spent a stock.
    EXPECT_EQ(Player.BombFrames, 318);
}

TEST_F(BombStart, ABombOnTheFrameAfterAHitSavesTheLife) {
    Use(0);
    Player.StateFrames = 50;
    // A bomb on the frame right after HitPlayer cancels the hit: the state returns to 0, both
    // lives are kept and one stock is spent. Thirty more frames still cost no life.
    HitPlayer();
    BossState.BombUsedInPhase = 0;
    Frame({Bomb});
    EXPECT_EQ(Player.State, 0);
    EXPECT_EQ(Player.StateFrames, 1);  // the frame count runs on
    EXPECT_EQ(Player.Lives, 2);
    EXPECT_EQ(Player.Bombs, 1);
    EXPECT_EQ(BossState.BombUsedInPhase, 1);
    for (int i = 0; i < 30; ++i) Frame({});
    EXPECT_EQ(Player.Lives, 2);
}

// A hit at the collision step of frame N; the bomb key first pressed in frame N + j.
TEST_F(BombStart, TheDeathBombWindowOfEachCharacter) {
    // lastFrame is the largest j that still saves: 17 for character 0 and 9 for characters 1 and
    // 2. j = lastFrame + 1 must fail, leaving state 2, one life fewer and the stock untouched.
    const struct {
        int character, lastFrame, duration;
    } cases[] = {{0, 17, 320}, {1, 9, 280}, {2, 9, 360}};
    for (const auto& c : cases) {
        for (int j = 1; j <= c.lastFrame + 1; ++j) {
            SCOPED_TRACE(testing::Message() << "character " << c.character << " bomb in frame N+" << j);
            StartRun(c.character, 0);
            // An empty frame first, so the bomb press in frame N + j is a fresh one.
            Frame({});
            HitPlayer();
            for (int k = 1; k < j; ++k) Frame({});
            Frame({Bomb});
            bool saved = j <= c.lastFrame;
            EXPECT_EQ(Player.Lives, saved ? 2 : 1);
            EXPECT_EQ(Player.State, saved ? 0 : 2);
            EXPECT_EQ(Player.Bombs, saved ? 1 : 2);
            EXPECT_EQ(Player.BombFrames, saved ? c.duration : 0);
        }
    }
}

TEST_F(BombStart, BrightnessDarkensAndReturnsOverThirtyTwoFrames) {
    const struct {
        int frames, brightness;
    } cases[] = {{320, 255}, {300, 135}, {289, 69}, {288, 69}, {100, 69}, {32, 69}, {31, 69},
                 {16, 159}, {1, 249}};
    for (const auto& c : cases) {
        Use(0);
        StartBomb();
        // No keys, so UpdateBomb sees no new press that could restart the bomb.
        Hold({});
        Player.BombFrames = c.frames;
        UpdateBomb();
        EXPECT_EQ(Brightness, c.brightness) << c.frames;
    }
}

TEST_F(BombStart, TheNameSlidesInDropsAndLeaves) {
    Use(0);
    StartBomb();
    Hold({});
    UpdateBomb();
    // X moves a twelfth of the way toward 1: -384 + (1 - -384) / 12. Once X is set near its goal,
    // Y moves a twelfth of the way toward 429, and at 428 it holds.
    EXPECT_DOUBLE_EQ(Player.BombNameX, -384 + 385.0 / 12);
    EXPECT_DOUBLE_EQ(Player.BombNameY, 128.0);

    Player.BombNameX = 0.5;
    UpdateBomb();
    EXPECT_DOUBLE_EQ(Player.BombNameX, 0.5);
    EXPECT_DOUBLE_EQ(Player.BombNameY, 128 + 301.0 / 12);

    Player.BombNameY = 428;
    UpdateBomb();
    EXPECT_DOUBLE_EQ(Player.BombNameY, 428.0);
    EXPECT_DOUBLE_EQ(Player.BombNameX, 0.5);

    Player.BombFrames = 29;
    UpdateBomb();
    // At BombFrames 29 the name heads back, moving a twentieth of the way toward -384 per update.
    EXPECT_DOUBLE_EQ(Player.BombNameX, 0.5 + (-384 - 0.5) / 20);
}

TEST_F(BombStart, ABombStillRunningAfterAPhasesOpeningSecondsSpoilsIt) {
    Use(0);
    StartBomb();
    Hold({});
    // 30 - 27 = 3 seconds elapsed equals the 3 grace seconds, so the phase is not marked. At 26
    // left, 4 seconds elapsed exceed the grace, and the still running bomb marks the phase.
    BossState.PhaseSeconds = 30;
    BossState.PhaseGraceSeconds = 3;
    BossState.PhaseSecondsLeft = 27;  // 3 seconds in: still the opening
    BossState.BombUsedInPhase = 0;
    UpdateBomb();
    EXPECT_EQ(BossState.BombUsedInPhase, 0);
    BossState.PhaseSecondsLeft = 26;
    UpdateBomb();
    EXPECT_EQ(BossState.BombUsedInPhase, 1);
}

TEST_F(BombStart, EachWeaponHasItsOwnBombName) {
    // Expects nine distinct, non-empty names, each shorter than BombName's array so there is room
    // for the terminator.
    std::set<std::string> names;
    for (const BombRow& b : Bombs) {
        StartRun(b.code / 10, b.code % 10);
        std::string name = Player.BombName;
        EXPECT_FALSE(name.empty()) << b.code;
        EXPECT_LT(name.size(), sizeof Player.BombName);
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 9u);
}

}  // namespace
