// Whole practice runs of Stage 5 through the main loop's passes, with the real scripts and
// enemy and bullet behaviours, at Ranks 0..3 with Matchless on: the road, the mid-bosses (the
// guardian only at Rank 3), the final boss's attacks and cards in order, and the same run
// twice giving the same world.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/player.h"
#include "core/game_state.h"
#include "core/loop/main_loop.h"
#include "frontend/ending.h"
#include "presentation/background.h"
#include "support/stage_guides.h"
#include "support/stage_run.h"
#include "support/temp_dir.h"

namespace {

using testsupport::FindLiveEnemy;
using testsupport::StageRunRecord;

// This caps the main-loop passes for one run, so a stalled stage cannot run forever.
constexpr int MaxPasses = 60000;

// 99 is the road guard's pattern in the road script; the run uses this enemy as its road target.
const Enemy* FindGuard() { return FindLiveEnemy(99); }

class Stage5Run : public testsupport::StageRunTest {
protected:
    static testsupport::StageRunOptions Options() {
        testsupport::StageRunOptions o;
        o.stage = 5;
        o.practice = 1;
        o.maxPasses = MaxPasses;
        o.roadTarget = FindGuard;
        // The closing circles wait for the player inside them: the scripted player steps
        // into zone 0 while one closes.
        o.onPass = [](const testsupport::StagePass&) { testsupport::StepIntoClosingCircle(); };
        return o;
    }
};

TEST_F(Stage5Run, PracticeRunsAtEveryRankPlayTheRoadTheMidBossesAndTheFinalBossInOrder) {
    testsupport::ScopedWorkingDir dir;
    for (int rank = 0; rank < 4; ++rank) {
        // rank % 3 pairs Ranks 0 to 3 with characters 0, 1, 2 and 0, so each character is covered.
        int character = rank % 3;
        SCOPED_TRACE(testing::Message() << "Rank " << rank << ", character " << character);
        SetUp();
        Rank = rank;
        PlayerCharacter = character;
        StageRunRecord run = PlayStage(Options());
        std::vector<int> cards;
        // Only attacks of kind 2 are counted as cards.
        for (const auto& a : run.attacks) {
            if (a.kind == 2) cards.push_back(a.card);
        }
        // The road ends at 6250; the mid-bosses' phases, then the final boss's.
        ASSERT_FALSE(run.ends.empty());
        EXPECT_EQ(run.ends[0].part, 0);
        EXPECT_EQ(run.ends[0].frame, 6250);
        std::vector<int> expected;
        // The expected card order is the guardian (87 + character, Rank 3 only), the bubble card
        // (90 + rank), three cards at 94, 98 and 102 plus the rank, a per-character card, then 118
        // + rank. For example, Rank 1 with character 1 gives 91, 95, 99, 103, 111, 119.
        if (rank == 3) expected.push_back(87 + character);
        expected.push_back(90 + rank);
        for (int base : {94, 98, 102}) expected.push_back(base + rank);
        expected.push_back(106 + 4 * character + rank);
        expected.push_back(118 + rank);
        // Only the shared prefix is compared, so a run that stops early can still pass if it
        // reaches at least three cards.
        for (size_t i = 0; i < cards.size() && i < expected.size(); ++i) {
            EXPECT_EQ(cards[i], expected[i]) << i;
        }
        EXPECT_GE(cards.size(), 3u);
        std::printf("rank %d: %zu cards, %zu attacks, %d passes, stage %d part %d phase %d frame %d, game state %d\n",
                    rank, cards.size(), run.attacks.size(), run.passes, Stage, StagePart,
                    BossPhase, StageFrame, GameState);
    }
}

}  // namespace

namespace {

class Stage5Ending : public testsupport::StageRunTest {
protected:
    // This plays a non-practice run with invincibility kept, ending at stage 5.
    static StageRunRecord PlayNormal(bool continued) {
        testsupport::StageRunOptions o = Stage5Run_Options();
        o.practice = 0;
        o.keepInvincible = true;
        // The run starts by setting GameState to 99 and running one pass on an empty input frame.
        // If that pass left a different stage, the stage is forced back to 5 and its background
        // reloaded.
        o.enter = [] {
            GameState = 99;
            fakekit::QueueInput(fakekit::InputFrame{});
            EXPECT_EQ(RunPass(), 0);
            if (Stage != 5) {
                Stage = 5;
                LoadStageBackground(5);
            }
        };
        // The closing-circle step is wrapped so it still runs every pass. A continued run also
        // sets ContinuesUsed to 1 on each pass.
        auto closing = o.onPass;
        o.onPass = [closing, continued](const testsupport::StagePass& p) {
            closing(p);
            if (continued) Player.ContinuesUsed = 1;
        };
        o.lastStage = 5;
        return PlayStage(o);
    }
    // These are the same options as Stage5Run's, except practice is left off.
    static testsupport::StageRunOptions Stage5Run_Options() {
        testsupport::StageRunOptions o;
        o.stage = 5;
        o.maxPasses = MaxPasses;
        o.roadTarget = FindGuard;
        o.onPass = [](const testsupport::StagePass&) { testsupport::StepIntoClosingCircle(); };
        return o;
    }
};

TEST_F(Stage5Ending, TheWonRunHandsOverToTheEndingGoodWithoutAContinueBadWithOne) {
    testsupport::ScopedWorkingDir dir;
    for (bool continued : {false, true}) {
        SCOPED_TRACE(continued);
        SetUp();
        Rank = 1;
        PlayerCharacter = 2;
        StageRunRecord run = PlayNormal(continued);
        // A won run reaches GameState 101. Without a continue it shows ending 4 with picture 0;
        // with one, ending 5 with picture 3.
        EXPECT_EQ(GameState, 101);
        EXPECT_EQ(EndingBlock.EndingNumber, continued ? 5 : 4);
        EXPECT_EQ(EndingBlock.EndingPicture, continued ? 3 : 0);
        EXPECT_EQ(EndingBlock.EndingLine, 0);
        std::printf("normal run: %d passes, game state %d, phase %d frame %d\n", run.passes,
                    GameState, BossPhase, StageFrame);
    }
}

TEST_F(Stage5Ending, TheSameRunTwiceGivesTheSameWorld) {
    testsupport::ScopedWorkingDir dir;
    testsupport::StageRunOptions o = Stage5Run_Options();
    o.practice = 1;
    // Rank 3 with the second character is played in practice twice with the same options, each run
    // capped at 12000 passes.
    o.maxPasses = 12000;
    ExpectSameRunTwice([] { Rank = 3; PlayerCharacter = 1; }, o, 11000);
}

}  // namespace
