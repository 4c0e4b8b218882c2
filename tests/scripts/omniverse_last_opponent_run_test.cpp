// The last Omniverse opponent's battles through the main loop's passes with the real script
// and enemy and bullet behaviours, for each character from the start of the run at Rank 5:
// with the player protected (never hit, its air kept up), the survival card lasting out its time captures it (the
// fade-out and the title follow), and a bomb during it leaves it uncaptured (the end menu 170
// frames after the card's end); the same run twice gives the same state.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/enemies.h"
#include "core/game_state.h"
#include "core/loop/main_loop.h"
#include "core/menu_state.h"
#include "core/player.h"
#include "core/save_data.h"
#include "platform/kit.h"
#include "support/fake_kit.h"
#include "support/stage_run.h"
#include "support/temp_dir.h"
#include "support/world_hash.h"

namespace {

constexpr int MaxPasses = 7000;
constexpr int BombAtCardFrame = 300;

struct LastBattle {
    int card = -1, seconds = 0;
    int cardBeginPass = -1, cardEndPass = -1;
    int fadePass = -1, titlePass = -1, menuPass = -1;
    int phaseAtMenu = -1;
    bool captured = false;
    int secondBodies = 0;  // passes that saw a second body of the boss (character 1)
    std::uint64_t finalHash = 0;
};

class LastOpponentRun : public testsupport::StageRunTest {
protected:
    static LastBattle Play(int character, bool bomb) {
        LastBattle run;
        Config[0] = 1;
        Rank = 5;
        Stage = 7;
        StageCursor = 7;
        PlayerCharacter = character;
        PracticeMode = 0;
        GameState = 99;
        fakekit::QueueInput(fakekit::InputFrame{});
        EXPECT_EQ(RunPass(), 0);
        EXPECT_EQ(StagePart, 7);
        for (int pass = 1; pass <= MaxPasses; ++pass) {
            // Protected: never hit, and the air the black rings drain kept up.
            Player.Invincible = 2;
            if (Player.Oxygen < 100) Player.Oxygen = 200;
            fakekit::InputFrame in;
            if (bomb && BossPhase == 1 && StageFrame == BombAtCardFrame) {
                Player.Bombs = 1;
                in.keys.insert(KeyX);
            }
            int phase = BossPhase, kind = BossState.PhaseKind;
            fakekit::QueueInput(in);
            EXPECT_EQ(RunPass(), 0);
            fakekit::ClearDraws();
            if (run.cardBeginPass < 0 && kind == 0 && BossState.PhaseKind == 2) {
                run.card = BossState.SpellNumber;
                run.seconds = BossState.PhaseSeconds;
                run.cardBeginPass = pass;
            }
            if (BossPhase == 1) {
                for (int i = 1; i < EnemyPoolSize; ++i) {
                    if (Enemies[i].State == 1 && Enemies[i].Kind == 17) {
                        ++run.secondBodies;
                        break;
                    }
                }
            }
            if (phase == 1 && BossPhase >= 2 && run.cardEndPass < 0) {
                run.cardEndPass = pass;
                run.captured = BossState.SpellCaptured == 1;
            }
            if (FadeOut != 0 && run.fadePass < 0) run.fadePass = pass;
            if (GameState == 10) {
                run.titlePass = pass;
                break;
            }
            if (PlayState != 0) {
                run.menuPass = pass;
                run.phaseAtMenu = BossPhase;
                break;
            }
        }
        run.finalHash = HashPlayState();
        return run;
    }
};

struct Card {
    int character, card, seconds;
};
constexpr Card Cards[] = {{0, 164, 90}, {1, 165, 60}, {2, 166, 60}};

TEST_F(LastOpponentRun, LastingOutTheCardCapturesItAndReturnsToTheTitleTheSameWayTwice) {
    testsupport::ScopedWorkingDir dir;
    for (const Card& c : Cards) {
        SCOPED_TRACE(c.character);
        SetUp();
        LastBattle run = Play(c.character, false);
        EXPECT_EQ(run.card, c.card);
        EXPECT_EQ(run.seconds, c.seconds);
        EXPECT_EQ(run.cardEndPass - run.cardBeginPass, c.seconds * 60 - 1) << "the whole card";
        EXPECT_TRUE(run.captured);
        EXPECT_EQ(run.fadePass - run.cardEndPass, 256);
        EXPECT_EQ(run.titlePass - run.cardEndPass, 511);
        EXPECT_EQ(run.menuPass, -1);
        if (c.character == 1) {
            EXPECT_GT(run.secondBodies, 0);
        }
        SetUp();
        LastBattle again = Play(c.character, false);
        EXPECT_EQ(again.finalHash, run.finalHash);
    }
}

TEST_F(LastOpponentRun, ABombDuringTheCardLeavesItUncapturedAndOpensTheEndMenu) {
    testsupport::ScopedWorkingDir dir;
    for (const Card& c : Cards) {
        SCOPED_TRACE(c.character);
        SetUp();
        LastBattle run = Play(c.character, true);
        EXPECT_EQ(run.card, c.card);
        EXPECT_EQ(run.cardEndPass - run.cardBeginPass, c.seconds * 60 - 1);
        EXPECT_FALSE(run.captured);
        EXPECT_EQ(PlayState, 6);
        EXPECT_EQ(run.menuPass - run.cardEndPass, 170);
        EXPECT_EQ(run.phaseAtMenu, 3);
        EXPECT_EQ(run.titlePass, -1);
        // The boss has left; a second body is only parked (removed after a capture alone).
        for (const Enemy& e : Enemies) {
            if (e.State != 1 || e.Kind != 17) continue;
            EXPECT_EQ(c.character, 1);
            EXPECT_EQ(e.Pattern, 0);
            EXPECT_EQ(e.Intangible, 1);
        }
    }
}

}  // namespace
