// Whole runs of Stage 3 through the main loop's passes, with the real scripts and enemy and
// bullet behaviours: practice runs at Ranks 0..3 (with the three characters, so each of the
// boss's last cards is played) with Matchless on, and a normal run that goes on to Stage 4.
// The player is scripted: Shot taps through the conversations, Shot held on the roads
// (under the large enemies of road section A's kill-skips), and in each boss attack either
// Shot held under the boss or nothing at all, alternating from attack to attack.
#include <gtest/gtest.h>

#include <vector>

#include "core/enemies.h"
#include "core/game_state.h"
#include "core/loop/main_loop.h"
#include "core/save_data.h"
#include "presentation/background.h"
#include "support/stage_run.h"
#include "support/temp_dir.h"

namespace {

using testsupport::FindLiveEnemy;
using testsupport::StageAttack;
using testsupport::StagePass;
using testsupport::StageRunRecord;

constexpr int MaxPasses = 40000;

// The large enemies of road section A's kill-skips, which the player stays under.
const Enemy* FindLarge() {
    const Enemy* large = FindLiveEnemy(66);
    return large ? large : FindLiveEnemy(67);
}

struct RoadWatch {
    std::vector<int> skipResumes;  // the frame each road-A call saw right after a jump
    int titleFrame = -1;           // the road-A frame whose call showed the title card
};

class Stage3Run : public testsupport::StageRunTest {
protected:
    static testsupport::StageRunOptions Options(int practice, bool keepInvincible) {
        testsupport::StageRunOptions o;
        o.stage = 3;
        o.practice = practice;
        o.keepInvincible = keepInvincible;
        o.maxPasses = MaxPasses;
        o.roadTarget = FindLarge;
        o.enter = [] {
            GameState = 99;
            fakekit::QueueInput(fakekit::InputFrame{});
            EXPECT_EQ(RunPass(), 0);
            if (Stage != 3) {
                // A normal run starts at Stage 0: it arrives at Stage 3 as Stage 2's clear
                // leaves it, at part 0 with the next call seeing frame 1.
                Stage = 3;
                LoadStageBackground(3);
            }
        };
        return o;
    }

    static StageRunRecord Play(int practice, bool keepInvincible, RoadWatch* watch = nullptr) {
        testsupport::StageRunOptions o = Options(practice, keepInvincible);
        if (watch) {
            o.onPass = [watch, jumpSeen = false](const StagePass& p) mutable {
                if (p.part == 0 && p.seen == 420) watch->titleFrame = p.seen;
                if (jumpSeen) {
                    watch->skipResumes.push_back(p.seen);
                    jumpSeen = false;
                }
                if (p.part == 0 && StagePart == 0 && StageFrame > p.seen + 1) jumpSeen = true;
            };
        }
        return PlayStage(o);
    }
};

struct ExpectedEnd {
    int part, phase, frame;  // -1: the frame depends on the run
};
constexpr ExpectedEnd ExpectedEnds[] = {
    {0, 0, 9040},                                       // road A
    {1, 0, 230},  {1, 1, -1}, {1, 2, 220},              // the mid-boss rises, fights, sinks
    {2, 0, 3540},                                       // road B
    {3, 0, -1},                                         // the opening conversation
    {3, 1, -1},   {3, 2, -1}, {3, 3, -1}, {3, 4, -1},   // three attacks and three cards
    {3, 5, -1},   {3, 6, -1},
    {3, 7, 180},                                        // the pause
    {3, 8, -1},                                         // the last card
    {3, 9, -1},                                         // the closing conversation
};

struct ExpectedAttack {
    int part, phase, kind, seconds, beginFrame, cardBase;  // cardBase -1: no card
};
constexpr ExpectedAttack ExpectedAttacks[] = {
    {1, 1, 1, 40, 61, -1},  {3, 1, 1, 40, 101, -1}, {3, 2, 2, 50, 61, 43},  {3, 3, 1, 40, 101, -1},
    {3, 4, 2, 50, 121, 47}, {3, 5, 1, 40, 101, -1}, {3, 6, 2, 50, 121, 51}, {3, 8, 2, 60, 81, 55},
};

TEST_F(Stage3Run, PracticeRunsAtEveryRankWithEachCharactersLastCard) {
    testsupport::ScopedWorkingDir dir;
    for (int rank = 0; rank < 4; ++rank) {
        int character = rank % 3;
        SCOPED_TRACE(testing::Message() << "Rank " << rank << ", character " << character);
        SetUp();
        Rank = rank;
        PlayerCharacter = character;
        RoadWatch watch;
        StageRunRecord run = Play(1, false, &watch);

        ASSERT_EQ(run.ends.size(), std::size(ExpectedEnds));
        for (size_t i = 0; i < run.ends.size(); ++i) {
            EXPECT_EQ(run.ends[i].part, ExpectedEnds[i].part) << i;
            EXPECT_EQ(run.ends[i].phase, ExpectedEnds[i].phase) << i;
            if (ExpectedEnds[i].frame >= 0) { EXPECT_EQ(run.ends[i].frame, ExpectedEnds[i].frame) << i; }
        }
        // The practice ends with the stage-clear banner, in the last phase.
        EXPECT_EQ(PlayState, 4);
        EXPECT_EQ(StagePart, 3);
        EXPECT_EQ(BossPhase, 10);
        EXPECT_EQ(watch.titleFrame, 420);

        // Both large enemies of road A leave their windows early (shot down or gone by
        // themselves): the calls after the jumps see 5901 and 8801.
        EXPECT_EQ(watch.skipResumes, (std::vector<int>{5901, 8801}));

        ASSERT_EQ(run.attacks.size(), std::size(ExpectedAttacks));
        for (size_t i = 0; i < run.attacks.size(); ++i) {
            const StageAttack& r = run.attacks[i];
            const ExpectedAttack& x = ExpectedAttacks[i];
            SCOPED_TRACE(testing::Message() << "part " << r.part << " phase " << r.phase);
            EXPECT_EQ(r.part, x.part);
            EXPECT_EQ(r.phase, x.phase);
            EXPECT_EQ(r.kind, x.kind);
            EXPECT_EQ(r.seconds, x.seconds);
            EXPECT_EQ(r.beginFrame, x.beginFrame);
            if (x.cardBase >= 0) {
                int base = x.phase == 8 ? 55 + 4 * character : x.cardBase;
                EXPECT_EQ(r.card, base + rank);
            }
            int passes = r.endPass - r.beginPass + 1;
            if (r.secondsLeft == -1) {
                EXPECT_GT(r.hpLeft, 0);
                EXPECT_EQ(passes, r.seconds * 60);
            } else {
                EXPECT_LT(r.hpLeft, 1);
                EXPECT_LT(passes, r.seconds * 60);
            }
            if (!r.shotAt) { EXPECT_EQ(r.secondsLeft, -1) << "left alone, only the time ends it"; }
        }
    }
}

TEST_F(Stage3Run, TheSameRunTwiceGoesTheSameWay) {
    testsupport::ScopedWorkingDir dir;
    auto prepare = [] {
        Rank = 3;
        PlayerCharacter = 1;
    };
    ExpectSameRunTwice(prepare, Options(1, false), 15000);
}

TEST_F(Stage3Run, ANormalRunGoesOnToStageFour) {
    testsupport::ScopedWorkingDir dir;
    Rank = 2;
    PlayerCharacter = 2;
    StageRunRecord run = Play(0, true);
    ExpectHandedOverTo(4);
    if (HasFatalFailure()) return;
    ASSERT_FALSE(run.ends.empty());
    EXPECT_EQ(run.ends.back().part, 3);
    EXPECT_EQ(run.ends.back().phase, 10);
    EXPECT_EQ(run.ends.back().frame, 200);
    EXPECT_EQ(ClearFlags[2][2][0][3], 2);
}

}  // namespace
