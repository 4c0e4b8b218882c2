// The main game from the start of a normal run to the ending, through the main loop's
// passes with the real scripts and enemy and bullet behaviours: Stage 0 to Stage 5, each
// stage handing over to the next, then the final boss's fade and the switch to the ending.
// The scripted player of the stage-run fixture, kept from being hit by the fixture (the
// game's Matchless option holds only in practice), stays under each road's large enemies and
// stands where the fights that wait for it need it.
#include <gtest/gtest.h>

#include <vector>

#include "core/enemies.h"
#include "core/game_state.h"
#include "core/menu_state.h"
#include "core/player.h"
#include "core/save_data.h"
#include "frontend/ending.h"
#include "support/stage_guides.h"
#include "support/stage_run.h"
#include "support/temp_dir.h"

namespace {

using testsupport::StageRunRecord;

// Whom the player stays under on each stage's roads: a behaviour of its large enemies.
constexpr int RoadTargets[6][5] = {
    {21, -1, -1, -1, -1}, {28, 33, 34, 35, 21}, {-1, -1, -1, -1, -1},
    {66, 67, -1, -1, -1}, {79, 84, -1, -1, -1}, {99, -1, -1, -1, -1},
};

const Enemy* FindRoadTarget() {
    if (Stage == 2) {
        // Stage 2's large enemies share no behaviour: they are the ones of Kind 5.
        for (const Enemy& e : Enemies)
            if (e.State == 1 && e.Kind == 5) return &e;
        return nullptr;
    }
    if (Stage < 0 || Stage > 5) return nullptr;
    for (int pattern : RoadTargets[Stage]) {
        if (pattern < 0) break;
        if (const Enemy* e = testsupport::FindLiveEnemy(pattern)) return e;
    }
    return nullptr;
}

class WholeGameRun : public testsupport::StageRunTest {};

TEST_F(WholeGameRun, ANormalRunFromStageZeroReachesTheGoodEnding) {
    testsupport::ScopedWorkingDir dir;
    Rank = 1;
    PlayerCharacter = 1;
    testsupport::StageRunOptions o;
    o.stage = 0;
    o.practice = 0;
    o.keepInvincible = true;
    o.lastStage = 5;
    o.maxPasses = 200000;
    o.roadTarget = FindRoadTarget;
    o.stopWhen = [] { return GameState != 100; };
    o.onPass = [](const testsupport::StagePass&) {
        testsupport::KeepToTheAir();
        testsupport::StepIntoClosingCircle();
    };
    StageRunRecord run = PlayStage(o);

    // Every stage played to its boss part's end, in order.
    std::vector<int> lastPartOf(6, -1);
    int stageBefore = 0;
    for (const auto& end : run.ends) {
        ASSERT_GE(end.stage, stageBefore) << "the stages in order";
        ASSERT_LE(end.stage, 5);
        stageBefore = end.stage;
        lastPartOf[end.stage] = end.part;
    }
    for (int stage = 0; stage < 6; ++stage) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(lastPartOf[stage], 3);
        // Cleared without a continue at this Rank, character and weapon.
        EXPECT_EQ(ClearFlags[1][1][0][stage], 2);
    }
    EXPECT_EQ(Player.ContinuesUsed, 0);

    // The final boss's exit ends at its frame 196; the last phase switched to the ending in
    // the pass whose call saw frame 511.
    ASSERT_FALSE(run.ends.empty());
    EXPECT_EQ(run.ends.back().stage, 5);
    EXPECT_EQ(run.ends.back().phase, 12);
    EXPECT_EQ(run.ends.back().frame, 196);
    EXPECT_EQ(Stage, 5);
    EXPECT_EQ(BossPhase, 13);
    EXPECT_EQ(StageFrame, 512);

    // The ending as the ending screen expects it: character 1's good ending on picture 0.
    EXPECT_EQ(GameState, 101);
    EXPECT_EQ(EndingBlock.EndingNumber, 2);
    EXPECT_EQ(EndingBlock.EndingPicture, 0);
    EXPECT_EQ(EndingBlock.EndingTimer, 0);
    EXPECT_EQ(EndingBlock.EndingLine, 0);
    // FadeOut set to 300 (no fade), then stepped once by the play screen drawn in that pass.
    EXPECT_EQ(FadeOut, 301);
    for (const char* row : EndingBlock.EndingText) EXPECT_EQ(row[0], '\0');
}

}  // namespace
