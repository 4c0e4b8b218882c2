// Whole runs of the Extra stage's road and mid-boss through the main loop's passes, with the
// real scripts and enemy and bullet behaviours, started as the Extra Start item starts them
// (Rank 4, Stage 6, no practice), with Matchless on and the player kept from harm. The run
// stops when the boss part begins. The player is scripted: Shot held on the roads under the
// guardians, the turret, the thrower and the gate enemies; in the mid-boss's cards Shot held
// under her, or nothing at all, alternating from card to card.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "core/enemies.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "support/stage_run.h"
#include "support/temp_dir.h"

namespace {

using testsupport::FindLiveEnemy;
using testsupport::StageAttack;
using testsupport::StagePass;
using testsupport::StageRunRecord;

// Whom the player stays under on the roads: the first of these alive.
const Enemy* FindTarget() {
    for (int pattern : {118, 123, 125, 133, 134}) {
        if (const Enemy* e = FindLiveEnemy(pattern)) return e;
    }
    return nullptr;
}

struct RoadWatch {
    std::vector<int> jumpResumes;  // road A: the frame each call saw right after a jump
    int titleFrame = -1;
    int bossPartFrame = -1;        // the frame the boss part's first call sees
};

class Stage6Run : public testsupport::StageRunTest {
protected:
    static testsupport::StageRunOptions Options() {
        testsupport::StageRunOptions o;
        o.stage = 6;
        o.practice = 0;
        o.keepInvincible = true;
        o.maxPasses = 40000;
        o.roadTarget = FindTarget;
        o.stopWhen = [] { return StagePart == 3; };
        return o;
    }

    static StageRunRecord Play(RoadWatch* watch) {
        testsupport::StageRunOptions o = Options();
        o.onPass = [watch, jumpSeen = false](const StagePass& p) mutable {
            if (p.part == 0 && p.seen == 2070) watch->titleFrame = p.seen;
            if (jumpSeen) {
                watch->jumpResumes.push_back(p.seen);
                jumpSeen = false;
            }
            if (p.part == 0 && StagePart == 0 && StageFrame > p.seen + 1) jumpSeen = true;
            if (StagePart == 3 && watch->bossPartFrame < 0) watch->bossPartFrame = StageFrame;
        };
        return PlayStage(o);
    }
};

TEST_F(Stage6Run, FromTheExtraStartToTheBossPart) {
    testsupport::ScopedWorkingDir dir;
    Rank = 4;
    PlayerCharacter = 1;
    RoadWatch watch;
    StageRunRecord run = Play(&watch);

    EXPECT_EQ(Stage, 6);
    EXPECT_EQ(StagePart, 3);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(watch.bossPartFrame, 1) << "the boss part's first call sees frame 1";
    EXPECT_EQ(CurrentBgm, 13) << "the road's music plays on";

    // Parts and phases: road A to 8100, the entrance to 60, three cards, the exit to 64,
    // road B to 7300.
    struct End {
        int part, phase, frame;  // -1: the frame depends on the run
    } ends[] = {{0, 0, 8100}, {1, 0, 60}, {1, 1, -1}, {1, 2, -1}, {1, 3, -1}, {1, 4, 64}, {2, 0, 7300}};
    ASSERT_EQ(run.ends.size(), std::size(ends));
    for (size_t i = 0; i < run.ends.size(); ++i) {
        EXPECT_EQ(run.ends[i].stage, 6) << i;
        EXPECT_EQ(run.ends[i].part, ends[i].part) << i;
        EXPECT_EQ(run.ends[i].phase, ends[i].phase) << i;
        if (ends[i].frame >= 0) { EXPECT_EQ(run.ends[i].frame, ends[i].frame) << i; }
    }

    // Road A: the gate opens early (the centre guardian shot down, or all three fallen by
    // themselves at 1530), then the fixed jumps: 2700 to 3000, 4400 to 4600, and 100 frames
    // after each arc group.
    ASSERT_EQ(watch.jumpResumes.size(), 7u);
    EXPECT_EQ(watch.jumpResumes[0], 2001);
    EXPECT_EQ(std::vector<int>(watch.jumpResumes.begin() + 1, watch.jumpResumes.end()),
              (std::vector<int>{3001, 4601, 5301, 5801, 6301, 6801}));
    EXPECT_EQ(watch.titleFrame, 2070);

    // The mid-boss's three cards in order, each begun on its frame.
    struct Card {
        int phase, card, beginFrame;
    } cards[] = {{1, 122, 100}, {2, 123, 200}, {3, 124, 200}};
    ASSERT_EQ(run.attacks.size(), std::size(cards));
    for (size_t i = 0; i < run.attacks.size(); ++i) {
        const StageAttack& a = run.attacks[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(a.part, 1);
        EXPECT_EQ(a.phase, cards[i].phase);
        EXPECT_EQ(a.kind, 2);
        EXPECT_EQ(a.card, cards[i].card);
        EXPECT_EQ(a.seconds, 60);
        EXPECT_EQ(a.beginFrame, cards[i].beginFrame);
        ExpectEndedAsPlayed(a);
    }
}

TEST_F(Stage6Run, TheSameRunTwiceGoesTheSameWay) {
    testsupport::ScopedWorkingDir dir;
    auto prepare = [] {
        Rank = 4;
        PlayerCharacter = 2;
    };
    testsupport::StageRunOptions o = Options();
    o.hashEveryPass = true;
    ExpectSameRunTwice(prepare, o, 10000);
}

}  // namespace
