// The Extra boss's survival cards (phases 16 and 17), the interlude after them (phase 18)
// and the cards of phase 20, each played through the main loop's passes from the start of
// its phase to its end, with every character and the player protected as under Matchless.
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

class ExtraSurvivalRun : public testsupport::StageRunTest {
protected:
    // A practice run of the Extra stage entered straight at the boss part's phase, the boss
    // at her place above the field; the run stops a few passes after the phase's own end.
    static testsupport::StageRunOptions Options(int phase, int passes) {
        testsupport::StageRunOptions o = testsupport::ExtraBossPhaseRun(phase, passes);
        return o;
    }
    static void Prepare(int character) {
        Rank = 4;
        PlayerCharacter = character;
    }
};

// The phase's card, by character.
const ExtraCard& CardOf(int phase, int character) { return *ExtraCardOf(phase, character); }

}  // namespace

TEST_F(ExtraSurvivalRun, EachSurvivalCardRunsToItsTimeOut) {
    testsupport::ScopedWorkingDir dir;
    for (int phase : {16, 17}) {
        for (int character = 0; character < 3; ++character) {
            SCOPED_TRACE(testing::Message() << "phase " << phase << ", character " << character);
            const ExtraCard& card = CardOf(phase, character);
            int end = card.BeginFrame + card.Seconds * 60 - 1;  // the begin frame counts
            SetUp();
            Prepare(character);
            StageRunRecord run = PlayStage(Options(phase, end + 2));
            ASSERT_FALSE(run.ends.empty());
            EXPECT_EQ(run.ends[0].part, 3);
            EXPECT_EQ(run.ends[0].phase, phase);
            EXPECT_EQ(run.ends[0].frame, end) << "it ends when its time runs out";
            ASSERT_FALSE(run.attacks.empty());
            const testsupport::StageAttack& a = run.attacks[0];
            EXPECT_EQ(a.card, card.Number);
            EXPECT_EQ(a.beginFrame, card.BeginFrame);
            EXPECT_EQ(a.secondsLeft, -1);
            EXPECT_EQ(a.endPass - a.beginPass + 1, card.Seconds * 60);
            EXPECT_EQ(BossPhase, phase + 1);
        }
    }
}

TEST_F(ExtraSurvivalRun, TheInterludeHandsOverAtFrame180) {
    testsupport::ScopedWorkingDir dir;
    for (int character = 0; character < 3; ++character) {
        SetUp();
        Prepare(character);
        StageRunRecord run = PlayStage(Options(18, 181));
        ASSERT_FALSE(run.ends.empty());
        EXPECT_EQ(run.ends[0].phase, 18);
        EXPECT_EQ(run.ends[0].frame, 180);
        const Enemy* boss = BossEnemy();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->Y, 224) << "back on the field";
    }
}

TEST_F(ExtraSurvivalRun, EachPhase20CardEndsAsPlayed) {
    testsupport::ScopedWorkingDir dir;
    for (int character = 0; character < 3; ++character) {
        SCOPED_TRACE(testing::Message() << "character " << character);
        const ExtraCard& card = CardOf(20, character);
        SetUp();
        Prepare(character);
        StageRunRecord run = PlayStage(Options(20, card.BeginFrame + card.Seconds * 60 + 2));
        ASSERT_FALSE(run.attacks.empty());
        const testsupport::StageAttack& a = run.attacks[0];
        EXPECT_EQ(a.card, card.Number);
        EXPECT_EQ(a.phase, 20);
        ExpectEndedAsPlayed(a);
        ASSERT_FALSE(run.ends.empty());
        EXPECT_EQ(run.ends[0].phase, 20) << "the first phase to end is the card's own";
    }
}

TEST_F(ExtraSurvivalRun, TheSameRunTwiceGivesTheSameWorldEveryPass) {
    testsupport::ScopedWorkingDir dir;
    struct Case {
        int phase, character, passes;
    };
    for (Case c : {Case{16, 2, 2200}, Case{17, 0, 1600}, Case{20, 1, 1600}}) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase);
        SetUp();
        ExpectSameRunTwice([c] { Prepare(c.character); }, Options(c.phase, c.passes), c.passes - 1);
    }
}
