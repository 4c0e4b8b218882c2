// Whole runs of Stage 0 through the main loop's passes, with the real scripts and enemy and
// bullet behaviours: practice runs at Ranks 0..3 with Matchless on, and a normal run that
// goes on to Stage 1. The player is scripted: Shot taps through the conversations, Shot
// held on the road (under the large enemy of road section B), and in each boss attack
// either Shot held under the boss until its hit points are gone or nothing at all until the
// time runs out, alternating from attack to attack and from Rank to Rank.
#include <gtest/gtest.h>

#include <vector>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/save_data.h"
#include "support/stage_run.h"
#include "support/temp_dir.h"

namespace {

using testsupport::StageAttack;
using testsupport::StagePass;
using testsupport::StageRunRecord;

constexpr int MaxPasses = 30000;
constexpr int LargeEnemyPattern = 21;

const Enemy* FindLarge() { return testsupport::FindLiveEnemy(LargeEnemyPattern); }

int CountNewOfPattern(int pattern) {
    int n = 0;
    for (const Enemy& e : Enemies) n += e.State == 1 && e.Pattern == pattern && e.Age == 1;
    return n;
}

// What road A's rows, road B's large enemy and the boss's first jump showed.
struct RoadRecord {
    int madeAt500 = 0, madeAt560 = 0;
    int largeEnemyHp = 1;     // its hit points when its slot became free
    int skipFrom = -1;        // the frame of the call that jumped
    int frameAfterSkip = -1;  // the frame of the call after it
    int frameAfterFirstJump = -1;
};

class Stage0Run : public testsupport::StageRunTest {
protected:
    // From the start of the run until it leaves Stage 0 or its practice ends.
    static StageRunRecord Play(int practice, bool keepInvincible, RoadRecord* road = nullptr) {
        int largeSlot = -1;
        auto watch = [&](const StagePass& p) {
            RoadRecord& r = *road;
            int part = p.part, seen = p.seen;
            if (part == 0 && seen == 500) r.madeAt500 = CountNewOfPattern(2);
            if (part == 0 && seen == 560) r.madeAt560 = CountNewOfPattern(2);
            if (part == 2 && seen == 1200) largeSlot = PatternArgInt[1];
            if (part == 2 && largeSlot >= 0 && Enemies[largeSlot].State == 0) {
                r.largeEnemyHp = Enemies[largeSlot].Hp;
                largeSlot = -1;
            }
            if (part == 2 && seen >= 1200 && seen <= 2300 && StageFrame == 2401) r.skipFrom = seen;
            else if (part == 2 && r.skipFrom >= 0 && r.frameAfterSkip < 0) r.frameAfterSkip = seen;
            if (part == 3 && p.phase == 1 && seen == 33) r.frameAfterFirstJump = StageFrame;
        };
        testsupport::StageRunOptions o;
        o.stage = 0;
        o.practice = practice;
        o.keepInvincible = keepInvincible;
        o.maxPasses = MaxPasses;
        o.roadTarget = FindLarge;
        if (road) o.onPass = watch;
        return PlayStage(o);
    }
};

// The part and phase ends in order, with the frame each script saw in its last call; -1
// where the frame depends on the run (conversations, attacks).
struct ExpectedEnd {
    int part, phase, frame;
};
constexpr ExpectedEnd ExpectedEnds[] = {
    {0, 0, 3300},                                          // road A at its end frame
    {1, 0, 60},   {1, 1, -1}, {1, 2, -1}, {1, 3, 128},     // the mid-boss
    {2, 0, 2600},                                          // road B
    {3, 0, -1},   {3, 1, -1}, {3, 2, -1}, {3, 3, -1},      // the boss: talk, four attacks,
    {3, 4, -1},   {3, 5, -1},                              // talk
};

TEST_F(Stage0Run, PracticeRunsAtEveryRank) {
    testsupport::ScopedWorkingDir dir;
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(testing::Message() << "Rank " << rank);
        SetUp();
        Rank = rank;
        RoadRecord road;
        StageRunRecord run = Play(1, false, &road);

        // The parts and phases in order, each ended in the frame its Part gives.
        ASSERT_EQ(run.ends.size(), std::size(ExpectedEnds));
        for (size_t i = 0; i < run.ends.size(); ++i) {
            EXPECT_EQ(run.ends[i].part, ExpectedEnds[i].part) << i;
            EXPECT_EQ(run.ends[i].phase, ExpectedEnds[i].phase) << i;
            if (ExpectedEnds[i].frame >= 0) {
                EXPECT_EQ(run.ends[i].frame, ExpectedEnds[i].frame) << i;
            }
        }
        // The practice ends with the stage-clear banner, in the last phase.
        EXPECT_EQ(PlayState, 4);
        EXPECT_EQ(StagePart, 3);
        EXPECT_EQ(BossPhase, 6);
        EXPECT_GT(Player.ClearBonus, 0);

        // Road A's rows of five.
        EXPECT_EQ(road.madeAt500, 5);
        EXPECT_EQ(road.madeAt560, 5);
        // Road B: the large enemy is shot down, the next call jumps and the one after it
        // sees 2401.
        EXPECT_LE(road.largeEnemyHp, 0);
        EXPECT_GE(road.skipFrom, 1200);
        EXPECT_LE(road.skipFrom, 2300);
        EXPECT_EQ(road.frameAfterSkip, 2401);

        // Six attacks: two of the mid-boss, four of the boss.
        ASSERT_EQ(run.attacks.size(), 6u);
        const StageAttack* a = run.attacks.data();
        EXPECT_EQ(a[0].part, 1);
        EXPECT_EQ(a[0].phase, 1);
        EXPECT_EQ(a[0].kind, 1);
        EXPECT_EQ(a[0].seconds, 30);
        EXPECT_EQ(a[0].beginFrame, 1);
        // The mid-boss's card only at Ranks 2 and 3, as cards 1 and 2.
        EXPECT_EQ(a[1].phase, 2);
        if (rank < 2) {
            EXPECT_EQ(a[1].kind, 1);
            EXPECT_EQ(a[1].seconds, 32);
            EXPECT_EQ(a[1].beginFrame, 80);
        } else {
            EXPECT_EQ(a[1].kind, 2);
            EXPECT_EQ(a[1].card, rank - 1);
            EXPECT_EQ(a[1].seconds, 40);
            EXPECT_EQ(a[1].beginFrame, 8);
        }
        const struct {
            int phase, kind, seconds, beginFrame;
        } boss[] = {{1, 1, 30, 33}, {2, 2, 40, 32}, {3, 1, 30, 100}, {4, 2, 41, 32}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(a[2 + i].part, 3);
            EXPECT_EQ(a[2 + i].phase, boss[i].phase);
            EXPECT_EQ(a[2 + i].kind, boss[i].kind);
            EXPECT_EQ(a[2 + i].seconds, boss[i].seconds);
            EXPECT_EQ(a[2 + i].beginFrame, boss[i].beginFrame);
        }
        EXPECT_EQ(a[3].card, 3 + rank);
        EXPECT_EQ(a[5].card, 7 + rank);
        // The first attack of the boss jumps ahead at frame 33.
        const int jumps[4] = {229, 179, 79, 51};
        EXPECT_EQ(road.frameAfterFirstJump, jumps[rank] + 1);

        // Either way the next phase follows.
        for (const StageAttack& r : run.attacks) {
            SCOPED_TRACE(testing::Message() << "part " << r.part << " phase " << r.phase);
            ExpectEndedAsPlayed(r);
        }
    }
}

TEST_F(Stage0Run, TheSameRunTwiceGoesTheSameWay) {
    testsupport::ScopedWorkingDir dir;
    testsupport::StageRunOptions o;
    o.stage = 0;
    o.maxPasses = MaxPasses;
    o.roadTarget = FindLarge;
    ExpectSameRunTwice([] { Rank = 3; }, o, 10000);
}

TEST_F(Stage0Run, ANormalRunGoesOnToStageOne) {
    testsupport::ScopedWorkingDir dir;
    Rank = 1;
    StageRunRecord run = Play(0, true);  // the player cannot be hit, so the run is never lost
    ExpectHandedOverTo(1);
    if (HasFatalFailure()) return;
    ASSERT_FALSE(run.ends.empty());
    EXPECT_EQ(run.ends.back().part, 3);
    EXPECT_EQ(run.ends.back().phase, 6);
    EXPECT_EQ(run.ends.back().frame, 200);
    // The clear was recorded for this Rank, character, weapon and stage (no continue).
    EXPECT_EQ(ClearFlags[1][0][0][0], 2);
}

}  // namespace
