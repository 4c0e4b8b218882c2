// The Extra boss's first three card phases (2, 4 and 6) played through the main loop's
// passes with every character and the player protected as under Matchless: each card shot
// down until its hit points are gone, and each left alone until its time runs out.
#include <gtest/gtest.h>

#include "core/enemies.h"
#include "core/game_state.h"
#include "core/loop/main_loop.h"
#include "core/player.h"
#include "scripts/stage6_boss.h"
#include "support/fake_kit.h"
#include "support/stage_run.h"
#include "support/temp_dir.h"

namespace {

using testsupport::StageRunRecord;

class ExtraFirstCardsRun : public testsupport::StageRunTest {
protected:
    // A practice run of the Extra stage entered straight at the boss part's phase, the boss
    // at her place above the field; it stops once the phase lastPhase has ended.
    static testsupport::StageRunOptions Options(int phase, int passes, int lastPhase) {
        testsupport::StageRunOptions o = testsupport::ExtraBossPhaseRun(phase, passes);
        o.stopWhen = [lastPhase] { return BossPhase > lastPhase; };
        return o;
    }
    static void Prepare(int character) {
        Rank = 4;
        PlayerCharacter = character;
    }
};

}  // namespace

TEST_F(ExtraFirstCardsRun, EachCardIsShotDownOrTimesOutAsPlayed) {
    // The player shoots at the run's first attack and leaves the second alone: a run entered
    // at the card shoots it down; one entered at the ordinary attack before it shoots that
    // down and leaves the card to its time-out.
    testsupport::ScopedWorkingDir dir;
    for (int phase : {2, 4, 6}) {
        for (int character = 0; character < 3; ++character) {
            const ExtraCard& card = *ExtraCardOf(phase, character);
            int end = card.BeginFrame + card.Seconds * 60 - 1;  // the begin frame counts
            for (int attack : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "card " << card.Number << (attack == 0 ? ", shot at" : ", left alone"));
                SetUp();
                Prepare(character);
                StageRunRecord run = PlayStage(Options(phase - attack, 6000 * (attack + 1), phase));
                ASSERT_GT(run.attacks.size(), static_cast<size_t>(attack));
                const testsupport::StageAttack& a = run.attacks[attack];
                EXPECT_EQ(a.card, card.Number);
                EXPECT_EQ(a.phase, phase);
                EXPECT_EQ(a.beginFrame, card.BeginFrame);
                ExpectEndedAsPlayed(a);
                ASSERT_GT(run.ends.size(), static_cast<size_t>(attack));
                EXPECT_EQ(run.ends[attack].phase, phase);
                if (attack == 1) {
                    EXPECT_EQ(run.ends[attack].frame, end) << "it ends when its time runs out";
                    EXPECT_EQ(a.secondsLeft, -1);
                } else {
                    EXPECT_LT(run.ends[attack].frame, end) << "shot down before its time";
                    EXPECT_LT(a.hpLeft, 1);
                }
            }
        }
    }
}

TEST_F(ExtraFirstCardsRun, TheSameRunTwiceGivesTheSameWorldEveryPass) {
    testsupport::ScopedWorkingDir dir;
    struct Case {
        int phase, character, passes;
    };
    for (Case c : {Case{2, 0, 1000}, Case{4, 1, 1000}, Case{6, 2, 1000}}) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase);
        SetUp();
        ExpectSameRunTwice([c] { Prepare(c.character); }, Options(c.phase, c.passes, c.phase), c.passes - 1);
    }
}
