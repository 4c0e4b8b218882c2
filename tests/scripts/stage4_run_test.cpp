// Whole runs of Stage 4 through the main loop's passes, with the real scripts and enemy and
// bullet behaviours: practice runs at Ranks 0..3 with Matchless on, and a normal run that
// goes on to Stage 5. The scripted player of the stage-run fixture; in the boss fight it
// keeps to the air: from each interlude's laying on it stands in the largest bubble (as
// near under the boss as the bubble allows), except in the first interlude, where it stays
// outside until frame 430, so the warning comes at 400.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/loop/main_loop.h"
#include "core/player.h"
#include "frontend/conversation.h"
#include "presentation/background.h"
#include "support/stage_guides.h"
#include "support/stage_run.h"
#include "support/temp_dir.h"

namespace {

using testsupport::FindLiveEnemy;
using testsupport::StageAttack;
using testsupport::StagePass;
using testsupport::StageRunRecord;

constexpr int MaxPasses = 60000;

const Enemy* FindRoadTarget() {
    for (int pattern : {79, 84}) {
        if (const Enemy* e = FindLiveEnemy(pattern)) return e;
    }
    return nullptr;
}

struct Warning {
    int phase, frame, id;
};

struct BubbleWatch {
    std::vector<Warning> warnings;
    std::vector<int> shelfSlots;  // the live zones of the shelf card's grid, when laid
};

class Stage4Run : public testsupport::StageRunTest {
protected:
    static testsupport::StageRunOptions Options(int practice, BubbleWatch* watch) {
        testsupport::StageRunOptions o;
        o.stage = 4;
        o.practice = practice;
        o.maxPasses = MaxPasses;
        o.roadTarget = FindRoadTarget;
        o.onPass = [watch, talking = false](const StagePass& p) mutable {
            testsupport::KeepToTheAir();
            if (!watch) return;
            bool warning = ConversationLine != 0 && Conversation.Id >= 20 && Conversation.Id <= 23;
            if (warning && !talking) watch->warnings.push_back({p.phase, p.seen, Conversation.Id});
            talking = warning;
            if (p.stage == 4 && p.part == 3 && p.phase == 8 && p.seen == 60) {
                for (int slot = 0; slot < ZonePoolSize; ++slot)
                    if (Zones[slot].State == 1 && Zones[slot].Pattern == 83) watch->shelfSlots.push_back(slot);
            }
        };
        return o;
    }
};

struct ExpectedEnd {
    int part, phase, frame;  // -1: the frame depends on the run; -2: by Rank (below)
};
constexpr ExpectedEnd ExpectedEnds[] = {
    {0, 0, 9500},                                                  // road A
    {1, 0, -1},   {1, 1, -1},  {1, 2, -1},  {1, 3, 220},           // the mid-boss
    {2, 0, 3750},                                                  // road B
    {3, 0, -1},                                                    // the opening conversation
    {3, 1, -1},   {3, 2, 430}, {3, 3, -1},                         // attack, interlude 1, card 1
    {3, 4, -1},   {3, 5, -2},  {3, 6, -1},                         // attack, interlude 2, card 2
    {3, 7, -1},   {3, 8, -2},  {3, 9, -1},                         // attack, interlude 3, card 3
    {3, 10, 310}, {3, 11, -1},                                     // interlude 4, card 4
    {3, 12, -1},                                                   // the closing conversation
};
// The earliest frames of interludes 2 and 3 with the player inside from the laying frame on.
constexpr int SecondInterludeEnd[4] = {187, 186, 189, 190};
constexpr int ThirdInterludeEnd[4] = {189, 189, 190, 190};

struct ExpectedAttack {
    int part, phase, kind, cardBase;  // cardBase -1: no card
    int seconds[4];
    int beginFrame;
};
constexpr ExpectedAttack ExpectedAttacks[] = {
    {1, 1, 1, -1, {30, 30, 30, 30}, 81},  {1, 2, 2, 67, {48, 48, 48, 48}, 41},
    {3, 1, 1, -1, {40, 40, 40, 40}, 81},  {3, 3, 2, 71, {50, 50, 50, 50}, 1},
    {3, 4, 1, -1, {40, 40, 40, 40}, 101}, {3, 6, 2, 75, {50, 50, 50, 53}, 1},
    {3, 7, 1, -1, {50, 50, 50, 50}, 101}, {3, 9, 2, 79, {49, 49, 49, 49}, 1},
    {3, 11, 2, 83, {60, 44, 57, 60}, 1},
};

TEST_F(Stage4Run, PracticeRunsAtEveryRankThroughTheBubbleFight) {
    testsupport::ScopedWorkingDir dir;
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(testing::Message() << "Rank " << rank);
        SetUp();
        Rank = rank;
        PlayerCharacter = rank % 3;
        BubbleWatch watch;
        StageRunRecord run = PlayStage(Options(1, &watch));

        ASSERT_EQ(run.ends.size(), std::size(ExpectedEnds));
        for (size_t i = 0; i < run.ends.size(); ++i) {
            const ExpectedEnd& x = ExpectedEnds[i];
            EXPECT_EQ(run.ends[i].part, x.part) << i;
            EXPECT_EQ(run.ends[i].phase, x.phase) << i;
            int frame = x.frame;
            if (frame == -2) frame = x.phase == 5 ? SecondInterludeEnd[rank] : ThirdInterludeEnd[rank];
            if (frame >= 0) { EXPECT_EQ(run.ends[i].frame, frame) << i; }
        }
        // The practice ends with the stage-clear banner, in the last phase.
        EXPECT_EQ(PlayState, 4);
        EXPECT_EQ(StagePart, 3);
        EXPECT_EQ(BossPhase, 13);

        ASSERT_EQ(watch.warnings.size(), 1u);
        EXPECT_EQ(watch.warnings[0].phase, 2);
        EXPECT_EQ(watch.warnings[0].frame, 400);
        EXPECT_EQ(watch.warnings[0].id, 20);
        EXPECT_EQ(watch.shelfSlots, (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15}));

        ASSERT_EQ(run.attacks.size(), std::size(ExpectedAttacks));
        for (size_t i = 0; i < run.attacks.size(); ++i) {
            const StageAttack& r = run.attacks[i];
            const ExpectedAttack& x = ExpectedAttacks[i];
            SCOPED_TRACE(testing::Message() << "part " << r.part << " phase " << r.phase);
            EXPECT_EQ(r.part, x.part);
            EXPECT_EQ(r.phase, x.phase);
            EXPECT_EQ(r.kind, x.kind);
            EXPECT_EQ(r.seconds, x.seconds[rank]);
            EXPECT_EQ(r.beginFrame, x.beginFrame);
            if (x.cardBase >= 0) { EXPECT_EQ(r.card, x.cardBase + rank); }
            int passes = r.endPass - r.beginPass + 1;
            if (r.secondsLeft == -1) {
                EXPECT_EQ(passes, r.seconds * 60) << "only the time ends it";
            } else {
                EXPECT_LT(r.hpLeft, 1);
            }
            if (!r.shotAt && !(x.phase == 11 && rank > 0)) { EXPECT_EQ(r.secondsLeft, -1); }
        }
    }
}

TEST_F(Stage4Run, TheSameRunTwiceGoesTheSameWay) {
    testsupport::ScopedWorkingDir dir;
    auto prepare = [] {
        Rank = 2;
        PlayerCharacter = 0;
    };
    ExpectSameRunTwice(prepare, Options(1, nullptr), 20000);
}

TEST_F(Stage4Run, ANormalRunGoesOnToStageFive) {
    testsupport::ScopedWorkingDir dir;
    Rank = 1;
    PlayerCharacter = 1;
    testsupport::StageRunOptions o = Options(0, nullptr);
    o.keepInvincible = true;
    o.enter = [] {
        GameState = 99;
        fakekit::QueueInput(fakekit::InputFrame{});
        EXPECT_EQ(RunPass(), 0);
        Stage = 4;
        LoadStageBackground(4);
    };
    StageRunRecord run = PlayStage(o);
    ExpectHandedOverTo(5);
    if (HasFatalFailure()) return;
    ASSERT_FALSE(run.ends.empty());
    EXPECT_EQ(run.ends.back().part, 3);
    EXPECT_EQ(run.ends.back().phase, 13);
    EXPECT_EQ(run.ends.back().frame, 200);
}

}  // namespace
