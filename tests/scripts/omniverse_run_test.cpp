// Whole Omniverse battles through the main loop's passes with the real script and enemy and
// bullet behaviours, opponents 0 to 6, from the start of the run at Rank 5: the card that is
// played; with the player protected, a capture (the fixture beats the boss) fading out to the
// title, and a card left to time out opening the end menu 170 frames after the card's end;
// unprotected and standing still, a hit ending the run at once; and the same run twice
// giving the same state. Opponent 6's cards are survival cards: lived through they are
// captured when their time runs out, and a bomb (which the fixture gives and fires) loses
// them.
#include <gtest/gtest.h>

#include "core/collision.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "support/stage_run.h"
#include "support/temp_dir.h"

namespace {

constexpr int BeatenAtCardFrame = 300;

// Bomb: protected, and one bomb given and fired at the card's frame 300.
enum class Ending { Capture, TimeOut, Hit, Bomb };
constexpr int BombAtCardFrame = 300;

struct BattleRecord : testsupport::OmniverseBattle {
    int mostFamiliars = 0;       // summoned enemies live at once during the card
    int familiarsAfterEnd = -1;  // summoned enemies live once the card has ended
};

// The shared stage-run fixture: its world reset, key bindings and battle of the challenge.
class OmniverseRun : public testsupport::StageRunTest {
protected:

    static BattleRecord Play(int opponent, int character, Ending ending) {
        BattleRecord run;
        testsupport::OmniverseBattleOptions o;
        o.opponent = opponent;
        o.character = character;
        o.protect = ending != Ending::Hit;
        if (ending == Ending::Bomb) o.bombAtCardFrame = BombAtCardFrame;
        o.onPass = [&run, ending](int, int phase) {
            if (ending == Ending::Capture && BossPhase == 1 && StageFrame == BeatenAtCardFrame) {
                // Beaten between two passes: the next call of the script sees frame 0 of the
                // ending, one frame later than after a kill inside a pass.
                Enemy* boss = BossEnemy();
                EXPECT_NE(boss, nullptr);
                if (boss) {
                    boss->Hp = 0;
                    KillEnemy(BossState.BossSlot);
                }
            }
            int familiars = 0;
            for (const Enemy& e : Enemies) familiars += e.State == 1 && e.Kind >= 100;
            if (BossPhase == 1 && familiars > run.mostFamiliars) run.mostFamiliars = familiars;
            if (phase == 1 && BossPhase >= 2 && run.familiarsAfterEnd < 0) {
                run.familiarsAfterEnd = familiars;
            }
        };
        static_cast<testsupport::OmniverseBattle&>(run) = PlayOmniverseBattle(o);
        return run;
    }
};

struct Opponent {
    int opponent, character, card;
};
constexpr Opponent Opponents[] = {
    {0, 0, 153}, {1, 1, 154}, {2, 2, 155}, {3, 0, 156}, {4, 1, 157}, {5, 0, 158}, {5, 1, 159}, {5, 2, 160},
};

TEST_F(OmniverseRun, ACaptureFadesOutAndReturnsToTheTitleTheSameWayTwice) {
    testsupport::ScopedWorkingDir dir;
    for (const Opponent& o : Opponents) {
        SCOPED_TRACE(testing::Message() << "opponent " << o.opponent << ", character " << o.character);
        SetUp();
        BattleRecord run = Play(o.opponent, o.character, Ending::Capture);
        EXPECT_EQ(run.card, o.card);
        EXPECT_EQ(run.cardSeconds, 60);
        EXPECT_TRUE(run.captured);
        EXPECT_EQ(run.cardEndPass - run.cardBeginPass, BeatenAtCardFrame - 1);
        EXPECT_EQ(run.fadePass - run.cardEndPass, 256 + 1);
        EXPECT_EQ(run.titlePass - run.cardEndPass, 511 + 1);
        EXPECT_EQ(run.menuPass, -1);
        SetUp();
        BattleRecord again = Play(o.opponent, o.character, Ending::Capture);
        EXPECT_EQ(again.finalHash, run.finalHash);
    }
}

TEST_F(OmniverseRun, ACardLeftToTimeOutOpensTheEndMenu170FramesAfterItsEnd) {
    testsupport::ScopedWorkingDir dir;
    for (const Opponent& o : Opponents) {
        SCOPED_TRACE(testing::Message() << "opponent " << o.opponent << ", character " << o.character);
        SetUp();
        BattleRecord run = Play(o.opponent, o.character, Ending::TimeOut);
        EXPECT_EQ(run.card, o.card);
        EXPECT_FALSE(run.captured);
        EXPECT_EQ(run.cardEndPass - run.cardBeginPass, 60 * 60 - 1) << "the whole card";
        EXPECT_EQ(PlayState, 6);
        EXPECT_EQ(run.menuPass - run.cardEndPass, 170);
        EXPECT_EQ(run.phaseAtMenu, 3);
        EXPECT_EQ(run.titlePass, -1);
        EXPECT_EQ(BossEnemy() == nullptr || BossEnemy()->State == 0, true) << "the boss has left";
    }
}

TEST_F(OmniverseRun, UnprotectedAHitEndsTheRunAtOnce) {
    testsupport::ScopedWorkingDir dir;
    for (const Opponent& o : Opponents) {
        SCOPED_TRACE(testing::Message() << "opponent " << o.opponent << ", character " << o.character);
        SetUp();
        BattleRecord run = Play(o.opponent, o.character, Ending::Hit);
        EXPECT_EQ(PlayState, 5) << "the run-lost menu";
        EXPECT_EQ(run.phaseAtMenu, 1) << "during the card";
        EXPECT_EQ(run.cardEndPass, -1);
        EXPECT_EQ(BossState.MissedInPhase, 1);
    }
}

struct SurvivalCard {
    int character, card, seconds;
    bool summons;  // familiars come during the card
};
constexpr SurvivalCard Opponent6Cards[] = {{0, 161, 90, false}, {1, 162, 60, true}, {2, 163, 60, false}};

TEST_F(OmniverseRun, Opponent6LivedThroughIsCapturedAtItsTimeTheSameWayTwice) {
    testsupport::ScopedWorkingDir dir;
    for (const SurvivalCard& c : Opponent6Cards) {
        SCOPED_TRACE(testing::Message() << "character " << c.character);
        SetUp();
        BattleRecord run = Play(6, c.character, Ending::TimeOut);
        EXPECT_EQ(run.card, c.card);
        EXPECT_EQ(run.cardSeconds, c.seconds);
        EXPECT_TRUE(run.captured) << "no miss and no bomb";
        EXPECT_EQ(run.cardEndPass - run.cardBeginPass, c.seconds * 60 - 1) << "the whole card";
        // The time runs out inside a pass: the next call of the script sees frame 1 of the
        // ending.
        EXPECT_EQ(run.fadePass - run.cardEndPass, 256);
        EXPECT_EQ(run.titlePass - run.cardEndPass, 511);
        EXPECT_EQ(run.menuPass, -1);
        EXPECT_EQ(run.mostFamiliars > 0, c.summons);
        EXPECT_EQ(run.familiarsAfterEnd, 0) << "the card's end takes every familiar with it";
        SetUp();
        BattleRecord again = Play(6, c.character, Ending::TimeOut);
        EXPECT_EQ(again.finalHash, run.finalHash);
    }
}

TEST_F(OmniverseRun, Opponent6WithABombUsedTimesOutUncapturedAndOpensTheEndMenu) {
    testsupport::ScopedWorkingDir dir;
    for (const SurvivalCard& c : Opponent6Cards) {
        SCOPED_TRACE(testing::Message() << "character " << c.character);
        SetUp();
        BattleRecord run = Play(6, c.character, Ending::Bomb);
        EXPECT_EQ(run.card, c.card);
        EXPECT_FALSE(run.captured);
        EXPECT_EQ(run.cardEndPass - run.cardBeginPass, c.seconds * 60 - 1);
        EXPECT_EQ(PlayState, 6);
        EXPECT_EQ(run.menuPass - run.cardEndPass, 170);
        EXPECT_EQ(run.phaseAtMenu, 3);
        EXPECT_EQ(run.titlePass, -1);
    }
}

}  // namespace
