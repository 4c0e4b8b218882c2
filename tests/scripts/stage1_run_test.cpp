// Whole runs of Stage 1 through the main loop's passes, with the real scripts and enemy and
// bullet behaviours: practice runs at Ranks 0..3 with Matchless on, the same run twice, and a
// normal run that plays Stage 0 and Stage 1 and goes on to Stage 2. The player is scripted:
// Shot taps through the conversations, Shot held on the roads (under the large fairies), and
// in each boss attack either Shot held under the boss until its hit points are gone or
// nothing at all until the time runs out, alternating from attack to attack and from Rank to
// Rank.
#include <gtest/gtest.h>

#include <vector>

#include "core/enemies.h"
#include "core/game_state.h"
#include "core/save_data.h"
#include "presentation/background.h"
#include "support/stage_run.h"
#include "support/temp_dir.h"

namespace {

using testsupport::StageAttack;
using testsupport::StagePartEnd;
using testsupport::StagePass;
using testsupport::StageRunRecord;

constexpr int MaxPasses = 60000;
// The large fairies of the roads, which the player stays under.
constexpr int LargePatterns[] = {28, 33, 34, 35, 21};

const Enemy* FindLarge() {
    for (const Enemy& e : Enemies) {
        if (e.State != 1) continue;
        for (int p : LargePatterns)
            if (e.Pattern == p) return &e;
    }
    return nullptr;
}

struct StageWatch {
    int backgroundStepAtBoss = -1;  // BackgroundState[0] after the boss part's first call
};

class Stage1Run : public testsupport::StageRunTest {
protected:
    static testsupport::StageRunOptions Options(int startStage, int practice, bool keepInvincible) {
        testsupport::StageRunOptions o;
        o.stage = startStage;
        o.practice = practice;
        o.keepInvincible = keepInvincible;
        o.lastStage = 1;
        o.maxPasses = MaxPasses;
        o.roadTarget = FindLarge;
        return o;
    }

    // From the start of the run until it reaches Stage 2, a menu opens or the passes run out.
    static StageRunRecord Play(int startStage, int practice, bool keepInvincible,
                               StageWatch* watch = nullptr) {
        testsupport::StageRunOptions o = Options(startStage, practice, keepInvincible);
        if (watch) {
            o.onPass = [watch](const StagePass& p) {
                if (p.stage == 1 && p.part == 3 && p.phase == 0 && p.seen == 1)
                    watch->backgroundStepAtBoss = BackgroundState[0];
            };
        }
        return PlayStage(o);
    }
};

// Stage 1's part and phase ends in order, with the frame each script saw in its last call;
// -1 where the frame depends on the run (conversations, attacks).
constexpr StagePartEnd ExpectedEnds[] = {
    {1, 0, 0, 1300},                                                  // road A
    {1, 1, 0, 60},   {1, 1, 1, -1}, {1, 1, 2, -1}, {1, 1, 3, 128},    // the mid-boss
    {1, 2, 0, 2240},                                                  // road B
    {1, 3, 0, -1},   {1, 3, 1, -1}, {1, 3, 2, -1}, {1, 3, 3, -1},     // the boss: talk and
    {1, 3, 4, -1},   {1, 3, 5, -1}, {1, 3, 6, -1},                    // five attacks, talk
};

struct ExpectedAttack {
    int part, phase, kind, cardBase;  // cardBase -1: no card
    int seconds[4];                   // by Rank
    int beginFrame;
};
constexpr ExpectedAttack ExpectedAttacks[] = {
    {1, 1, 1, -1, {30, 30, 30, 30}, 1},   {1, 2, 2, 11, {40, 40, 40, 40}, 32},
    {3, 1, 1, -1, {30, 30, 30, 30}, 50},  {3, 2, 2, 15, {40, 40, 40, 40}, 60},
    {3, 3, 1, -1, {30, 30, 30, 30}, 160}, {3, 4, 2, 19, {40, 40, 48, 48}, 60},
    {3, 5, 2, 23, {40, 40, 40, 40}, 200},
};

TEST_F(Stage1Run, PracticeRunsAtEveryRank) {
    testsupport::ScopedWorkingDir dir;
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(testing::Message() << "Rank " << rank);
        SetUp();
        Rank = rank;
        StageWatch watch;
        StageRunRecord run = Play(1, 1, false, &watch);

        ASSERT_EQ(run.ends.size(), std::size(ExpectedEnds));
        for (size_t i = 0; i < run.ends.size(); ++i) {
            EXPECT_EQ(run.ends[i].stage, 1) << i;
            EXPECT_EQ(run.ends[i].part, ExpectedEnds[i].part) << i;
            EXPECT_EQ(run.ends[i].phase, ExpectedEnds[i].phase) << i;
            if (ExpectedEnds[i].frame >= 0) {
                EXPECT_EQ(run.ends[i].frame, ExpectedEnds[i].frame) << i;
            }
        }
        // The practice ends with the stage-clear banner, in the last phase.
        EXPECT_EQ(PlayState, 4);
        EXPECT_EQ(StagePart, 3);
        EXPECT_EQ(BossPhase, 7);
        // The boss's opening restarts the background's movie cycle at its cross-fade.
        EXPECT_EQ(watch.backgroundStepAtBoss, 1);

        ASSERT_EQ(run.attacks.size(), std::size(ExpectedAttacks));
        for (size_t i = 0; i < run.attacks.size(); ++i) {
            const StageAttack& r = run.attacks[i];
            const ExpectedAttack& x = ExpectedAttacks[i];
            SCOPED_TRACE(testing::Message() << "part " << r.part << " phase " << r.phase);
            EXPECT_EQ(r.part, x.part);
            EXPECT_EQ(r.phase, x.phase);
            EXPECT_EQ(r.kind, x.kind);
            if (x.cardBase > 0) {
                EXPECT_EQ(r.card, x.cardBase + rank);
            }
            EXPECT_EQ(r.seconds, x.seconds[rank]);
            EXPECT_EQ(r.beginFrame, x.beginFrame);
            // Either way the next phase follows.
            ExpectEndedAsPlayed(r);
        }
    }
}

TEST_F(Stage1Run, TheSameRunTwiceGoesTheSameWay) {
    testsupport::ScopedWorkingDir dir;
    ExpectSameRunTwice([] { Rank = 3; }, Options(1, 1, false), 8000);
}

TEST_F(Stage1Run, ANormalRunGoesOnToStageTwo) {
    testsupport::ScopedWorkingDir dir;
    Rank = 2;
    StageRunRecord run = Play(0, 0, true);  // the player cannot be hit, so the run is never lost
    ExpectHandedOverTo(2);
    if (HasFatalFailure()) return;
    ASSERT_FALSE(run.ends.empty());
    const StagePartEnd& last = run.ends.back();
    EXPECT_EQ(last.stage, 1);
    EXPECT_EQ(last.part, 3);
    EXPECT_EQ(last.phase, 7);
    EXPECT_EQ(last.frame, 200);
    // Stage 1 followed Stage 0 from its frame 1, and its clear was recorded for this Rank.
    bool enteredStage1 = false;
    for (const StagePartEnd& e : run.ends) enteredStage1 |= e.stage == 0 && e.part == 3 && e.frame == 200;
    EXPECT_TRUE(enteredStage1);
    EXPECT_EQ(ClearFlags[2][0][0][1], 2);
}

}  // namespace
