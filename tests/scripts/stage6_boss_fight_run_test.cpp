// The Extra boss's whole fight played through the main loop's passes, as the stage runs play
// every stage: from the start of her part, through the opening talk, every attack and
// interlude and the closing talk, to the return to the title, with each character. The
// player cannot be hit (as under Matchless); Shot taps through the talks; each attack is
// either shot at under her until her hit points are gone or left alone to its time-out,
// alternating; in the zone interludes the player stands in the zone the interlude waits for,
// once it is open.
#include <gtest/gtest.h>

#include <vector>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/loop/main_loop.h"
#include "core/player.h"
#include "platform/kit.h"
#include "scripts/stage6_boss.h"
#include "support/fake_kit.h"
#include "support/stage_run.h"
#include "support/temp_dir.h"

namespace {

using testsupport::StageRunRecord;

// The zone whose closing round the player ends a zone interlude: zone 0 in phase 8; in phase
// 13 zone 1, 15 or 23 by character.
const Zone* AwaitedZone(int phase) {
    if (phase == 8) return &Zones[0];
    if (phase == 13) return &Zones[PlayerCharacter == 0 ? 1 : PlayerCharacter == 1 ? 15 : 23];
    return nullptr;
}

// What the run leaves behind besides its record: the frame on which it left play.
int TitleFrame = -1;

class ExtraBossFight : public testsupport::StageRunTest {
protected:
    // A normal Extra run at its Rank, put into the boss's part as the second road leaves it:
    // the part's first call sees frame 1. The run stops once the game has left play.
    static testsupport::StageRunOptions Options() {
        testsupport::StageRunOptions o;
        o.stage = 6;
        o.practice = 0;
        o.keepInvincible = true;
        o.maxPasses = 200000;
        o.enter = [] {
            GameState = 99;
            fakekit::QueueInput(fakekit::InputFrame{});
            EXPECT_EQ(RunPass(), 0);
            StagePart = 3;
            BossPhase = 0;
            StageFrame = 1;
        };
        o.onPass = [](const testsupport::StagePass& pass) {
            if (const Zone* z = AwaitedZone(BossPhase); z && z->State == 1) {
                Player.X = z->X;
                Player.Y = z->Y;
            }
            if (GameState != 100 && TitleFrame < 0) TitleFrame = pass.seen;
        };
        // The fight hands over to the title: the run stops there.
        o.stopWhen = [] { return GameState != 100; };
        return o;
    }
};

// The attack phases in order, and the first character's card in each card phase (0: an
// ordinary attack).
constexpr int AttackPhases[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15, 16, 17, 19, 20, 22};
constexpr int FirstCards[26] = {0, 0, 125, 0, 128, 0, 131, 0, 0, 134, 0, 137, 0, 0, 140,
                                0, 143, 146, 0, 0, 149, 0, 152, 0, 0, 0};

}  // namespace

TEST_F(ExtraBossFight, EachCharacterPlaysTheWholeFightToTheTitle) {
    testsupport::ScopedWorkingDir dir;
    for (int character = 0; character < 3; ++character) {
        SCOPED_TRACE(testing::Message() << "character " << character);
        SetUp();
        Rank = 4;
        PlayerCharacter = character;
        TitleFrame = -1;
        StageRunRecord run = PlayStage(Options());
        EXPECT_EQ(GameState, 10) << "back at the title";
        EXPECT_EQ(TitleFrame, 511) << "511 frames into the last phase";
        ASSERT_EQ(run.ends.size(), 25u);
        for (int p = 0; p < 25; ++p) {
            EXPECT_EQ(run.ends[p].stage, 6);
            EXPECT_EQ(run.ends[p].part, 3);
            EXPECT_EQ(run.ends[p].phase, p);
        }
        ASSERT_EQ(run.attacks.size(), std::size(AttackPhases));
        for (size_t i = 0; i < run.attacks.size(); ++i) {
            const testsupport::StageAttack& a = run.attacks[i];
            int p = AttackPhases[i];
            SCOPED_TRACE(testing::Message() << "phase " << p);
            EXPECT_EQ(a.phase, p);
            EXPECT_EQ(a.kind, FirstCards[p] != 0 ? 2 : 1);
            if (FirstCards[p] != 0) { EXPECT_EQ(a.card, p == 22 ? 152 : FirstCards[p] + character); }
            // The survival cards end only by their time, and so do the cards of phase 9, in
            // which she cannot be hit; the last card's three figures are not all under the
            // player's shots.
            bool byTime = p == 9 || p == 16 || p == 17;
            if (byTime) {
                EXPECT_EQ(a.secondsLeft, -1);
            } else if (p != 22) {
                ExpectEndedAsPlayed(a);
            }
        }
    }
}
