// The Extra boss's phase-11 cards of the first and third characters (the labyrinth, card
// 137, and the arrows, card 139), each played through the main loop's passes from the start
// of its phase, with the player protected as under Matchless: once left alone to its time-out
// and once shot at until her hit points are gone.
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

constexpr int Phase = 11;

bool ShootsAlways(int) { return true; }
bool ShootsNever(int) { return false; }

class ExtraPhase11Run : public testsupport::StageRunTest {
protected:
    // A practice run of the Extra stage entered straight at phase 11 of the boss part, the
    // boss at her place above the field.
    static testsupport::StageRunOptions Options(bool shoot, int passes) {
        testsupport::StageRunOptions o = testsupport::ExtraBossPhaseRun(Phase, passes);
        o.shoots = shoot ? ShootsAlways : ShootsNever;
        // Stop once the card's phase has handed over.
        o.stopWhen = [] { return BossPhase != Phase; };
        return o;
    }
    static void Prepare(int character) {
        Rank = 4;
        PlayerCharacter = character;
    }
};

}  // namespace

TEST_F(ExtraPhase11Run, EachCardEndsByItsTimeOutWhenLeftAloneAndByItsHitPointsWhenShot) {
    testsupport::ScopedWorkingDir dir;
    for (int character : {0, 2}) {
        const ExtraCard& card = *ExtraCardOf(Phase, character);
        int timeOut = card.BeginFrame + card.Seconds * 60 - 1;  // the begin frame counts
        for (bool shoot : {false, true}) {
            SCOPED_TRACE(testing::Message() << "character " << character << (shoot ? ", shot at" : ", left alone"));
            SetUp();
            Prepare(character);
            StageRunRecord run = PlayStage(Options(shoot, timeOut + 2));
            ASSERT_EQ(run.attacks.size(), 1u);
            const testsupport::StageAttack& a = run.attacks[0];
            EXPECT_EQ(a.card, card.Number);
            EXPECT_EQ(a.phase, Phase);
            EXPECT_EQ(a.beginFrame, card.BeginFrame);
            EXPECT_EQ(a.shotAt, shoot);
            ExpectEndedAsPlayed(a);
            ASSERT_EQ(run.ends.size(), 1u);
            EXPECT_EQ(run.ends[0].phase, Phase);
            if (!shoot) { EXPECT_EQ(run.ends[0].frame, timeOut) << "it ends when its time runs out"; }
            if (shoot) { EXPECT_LT(run.ends[0].frame, timeOut); }
            EXPECT_EQ(BossPhase, Phase + 1);
            EXPECT_EQ(StageFrame, 1) << "the next phase's first call sees frame 1";
        }
    }
}

// Shot at, each card runs past its first volleys (the labyrinth past her return and her fans
// from frame 1200) to its last hit point.
TEST_F(ExtraPhase11Run, TheSameRunTwiceGivesTheSameWorldEveryPass) {
    testsupport::ScopedWorkingDir dir;
    struct Case {
        int character, minPasses;
    };
    for (Case c : {Case{0, 1300}, Case{2, 700}}) {
        SCOPED_TRACE(testing::Message() << "character " << c.character);
        SetUp();
        ExpectSameRunTwice([c] { Prepare(c.character); }, Options(true, 6000), c.minPasses);
    }
}
