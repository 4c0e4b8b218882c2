// The last Omniverse opponent's battles through the main loop's passes with the real script
// and enemy and bullet behaviours, for each character from the start of the run at Rank 5:
// with the player protected (never hit, its air kept up), the survival card lasting out its
// time captures it (the fade-out and the title follow), and a bomb during it leaves it
// uncaptured (the end menu 170 frames after the card's end); the same run twice gives the
// same state.
#include <gtest/gtest.h>

#include "core/enemies.h"
#include "core/game_state.h"
#include "support/stage_run.h"
#include "support/temp_dir.h"

namespace {

constexpr int BombAtCardFrame = 300;

struct LastBattle : testsupport::OmniverseBattle {
    int secondBodies = 0;  // passes that saw a second body of the boss (character 1)
};

class LastOpponentRun : public testsupport::StageRunTest {
protected:
    // Protected: never hit, and the air the black rings drain kept up.
    static LastBattle Play(int character, bool bomb) {
        LastBattle run;
        testsupport::OmniverseBattleOptions o;
        o.opponent = 7;
        o.character = character;
        o.keepAir = true;
        if (bomb) o.bombAtCardFrame = BombAtCardFrame;
        o.onPass = [&run](int, int) {
            if (BossPhase != 1) return;
            for (int i = 1; i < EnemyPoolSize; ++i) {
                if (Enemies[i].State == 1 && Enemies[i].Kind == 17) {
                    ++run.secondBodies;
                    break;
                }
            }
        };
        static_cast<testsupport::OmniverseBattle&>(run) = PlayOmniverseBattle(o);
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
        EXPECT_EQ(run.cardSeconds, c.seconds);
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
