// Whole runs of Stage 2 through the main loop's passes, with the real scripts and enemy and
// bullet behaviours: practice runs at Ranks 0..3 with Matchless on, the same run twice, and a
// normal run continued at Stage 2 that goes on to Stage 3. The player is scripted: Shot taps
// through the conversations, Shot held on the roads (under the large enemies), and in each
// boss attack either Shot held under the boss until its hit points are gone or nothing at
// all until the time runs out, alternating from attack to attack and from Rank to Rank.
#include <gtest/gtest.h>

#include <vector>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/loop/run.h"
#include "core/save_data.h"
#include "support/stage_run.h"
#include "support/temp_dir.h"

namespace {

using testsupport::StageAttack;
using testsupport::StagePartEnd;
using testsupport::StagePass;
using testsupport::StageRunRecord;

constexpr int MaxPasses = 40000;

// The large enemies of the roads (Kind 5), which the player stays under.
const Enemy* FindLarge() {
    for (const Enemy& e : Enemies)
        if (e.State == 1 && e.Kind == 5) return &e;
    return nullptr;
}

int CountPattern(int pattern) {
    int n = 0;
    for (const Bullet& b : Bullets) n += b.State != 0 && b.Pattern == pattern;
    return n;
}

// The column card's ring bullets (kind 12 on the band burster) on the field.
int CountRingBullets() {
    int n = 0;
    for (const Bullet& b : Bullets) n += b.State != 0 && b.Pattern == 50 && b.Kind == 12;
    return n;
}

// What the boss's way in and two of her cards showed.
struct BossWatch {
    int latticeBullets = -1;      // cancel-proof lattice bullets after the lattice card's frame 61
    std::vector<int> ringFrames;  // frames of the column card that made its rings
    double bossXAtFrame80 = 0;    // where the boss stopped on its way in
};

class Stage2Run : public testsupport::StageRunTest {
protected:
    // From the start of Stage 2 until the run reaches Stage 3, a menu opens or the passes run
    // out. A practice starts from the menu's start; a normal run is continued at Stage 2.
    static testsupport::StageRunOptions Options(int practice, bool keepInvincible) {
        testsupport::StageRunOptions o;
        o.stage = 2;
        o.practice = practice;
        o.keepInvincible = keepInvincible;
        o.maxPasses = MaxPasses;
        o.roadTarget = FindLarge;
        if (practice == 0) {
            o.enter = [] {
                StartGame(1);
                GameState = 100;
            };
        }
        return o;
    }

    static StageRunRecord Play(int practice, bool keepInvincible, BossWatch* watch = nullptr) {
        testsupport::StageRunOptions o = Options(practice, keepInvincible);
        if (watch) {
            // The ring bullets on the field after the pass before (as the pass began).
            int rings = CountRingBullets();
            o.onPass = [watch, rings](const StagePass& p) mutable {
                if (p.part == 3 && p.phase == 0 && p.seen == 80) {
                    const Enemy* boss = BossEnemy();
                    watch->bossXAtFrame80 = boss ? boss->X : 0;
                }
                if (p.part == 3 && p.phase == 5 && p.seen == 61) watch->latticeBullets = CountPattern(48);
                int now = CountRingBullets();
                if (p.part == 3 && p.phase == 7 && BossPhase == 7 && now > rings) {
                    watch->ringFrames.push_back(p.seen);
                }
                rings = now;
            };
        }
        return PlayStage(o);
    }
};

// Stage 2's part and phase ends in order, with the frame each script saw in its last call;
// -1 where the frame depends on the run (conversations, attacks).
constexpr StagePartEnd ExpectedEnds[] = {
    {2, 0, 0, 3800},                                                                  // road A
    {2, 1, 0, -1},   {2, 1, 1, 40},  {2, 1, 2, -1}, {2, 1, 3, -1}, {2, 1, 4, 64},     // the mid-boss
    {2, 2, 0, 2440},                                                                  // road B
    {2, 3, 0, 130},  {2, 3, 1, -1},  {2, 3, 2, -1}, {2, 3, 3, -1}, {2, 3, 4, -1},     // the boss:
    {2, 3, 5, -1},   {2, 3, 6, -1},  {2, 3, 7, -1}, {2, 3, 8, -1},                    // six attacks
};

struct ExpectedAttack {
    int part, phase, kind, cardBase;  // cardBase -1: no card
    int seconds;
    int beginFrame;
};
constexpr ExpectedAttack ExpectedAttacks[] = {
    {1, 2, 1, -1, 30, 1},  {1, 3, 2, 27, 40, 140}, {3, 1, 1, -1, 30, 10}, {3, 3, 2, 31, 40, 51},
    {3, 4, 1, -1, 30, 51}, {3, 5, 2, 35, 50, 51},  {3, 6, 1, -1, 30, 51}, {3, 7, 2, 39, 50, 101},
};

TEST_F(Stage2Run, PracticeRunsAtEveryRank) {
    testsupport::ScopedWorkingDir dir;
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(testing::Message() << "Rank " << rank);
        SetUp();
        Rank = rank;
        BossWatch watch;
        StageRunRecord run = Play(1, false, &watch);

        ASSERT_EQ(run.ends.size(), std::size(ExpectedEnds));
        for (size_t i = 0; i < run.ends.size(); ++i) {
            EXPECT_EQ(run.ends[i].stage, 2) << i;
            EXPECT_EQ(run.ends[i].part, ExpectedEnds[i].part) << i;
            EXPECT_EQ(run.ends[i].phase, ExpectedEnds[i].phase) << i;
            if (ExpectedEnds[i].frame >= 0) {
                EXPECT_EQ(run.ends[i].frame, ExpectedEnds[i].frame) << i;
            }
        }
        // The practice ends with the stage-clear banner, in the last phase.
        EXPECT_EQ(PlayState, 4);
        EXPECT_EQ(StagePart, 3);
        EXPECT_EQ(BossPhase, 9);
        // The boss flew in by 2.775 a frame for 79 frames.
        double x = 414;
        for (int i = 0; i < 79; ++i) x += -2.775;
        EXPECT_DOUBLE_EQ(watch.bossXAtFrame80, x);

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
            EXPECT_EQ(r.seconds, x.seconds);
            EXPECT_EQ(r.beginFrame, x.beginFrame);
            // Either way the next phase follows.
            ExpectEndedAsPlayed(r);
        }
        // The lattice card lays its 420 bullets on one frame (when it is still running then).
        if (watch.latticeBullets >= 0) {
            EXPECT_EQ(watch.latticeBullets, 420);
        }
        // The column card's rings: the first at the first frame above T + 40 with
        // StageFrame % T == 40 after the one-time effect, then every T frames.
        const int periods[4] = {160, 100, 80, 65};
        const int firstRings[4] = {360, 240, 200, 170};
        if (!watch.ringFrames.empty()) {
            EXPECT_EQ(watch.ringFrames[0], firstRings[rank]);
            for (size_t k = 1; k < watch.ringFrames.size(); ++k) {
                EXPECT_EQ(watch.ringFrames[k] - watch.ringFrames[k - 1], periods[rank]) << k;
            }
        }
    }
}

TEST_F(Stage2Run, TheSameRunTwiceGoesTheSameWay) {
    testsupport::ScopedWorkingDir dir;
    ExpectSameRunTwice([] { Rank = 3; }, Options(1, false), 10000);
}

TEST_F(Stage2Run, ANormalRunGoesOnToStageThree) {
    testsupport::ScopedWorkingDir dir;
    Rank = 1;
    StageRunRecord run = Play(0, true);  // the player cannot be hit, so the run is never lost
    ExpectHandedOverTo(3);
    if (HasFatalFailure()) return;
    ASSERT_FALSE(run.ends.empty());
    const StagePartEnd& last = run.ends.back();
    EXPECT_EQ(last.stage, 2);
    EXPECT_EQ(last.part, 3);
    EXPECT_EQ(last.phase, 9);
    EXPECT_EQ(last.frame, 200);
}

}  // namespace
