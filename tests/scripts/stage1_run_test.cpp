// Whole runs of Stage 1 through the main loop's passes, with the real scripts and enemy and
// bullet behaviours: practice runs at Ranks 0..3 with Matchless on, the same run twice, and a
// normal run that plays Stage 0 and Stage 1 and goes on to Stage 2. The player is scripted:
// Shot taps through the conversations, Shot held on the roads (under the large fairies), and
// in each boss attack either Shot held under the boss until its hit points are gone or
// nothing at all until the time runs out, alternating from attack to attack and from Rank to
// Rank.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/assets.h"
#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/loop/main_loop.h"
#include "core/player.h"
#include "core/save_data.h"
#include "platform/kit.h"
#include "presentation/background.h"
#include "support/fake_kit.h"
#include "support/temp_dir.h"
#include "support/world.h"
#include "support/world_hash.h"

namespace {

constexpr int MaxPasses = 60000;
// The large fairies of the roads, which the player stays under.
constexpr int LargePatterns[] = {28, 33, 34, 35, 21};

struct AttackRecord {
    int stage, part, phase;
    int kind;         // 1 ordinary, 2 spell card
    int card;         // SpellNumber when it began
    int seconds;
    int beginFrame;   // the frame its script call saw when it began
    int beginPass, endPass;
    bool shotAt;
    int hpLeft;       // the boss's hit points when it ended
    int secondsLeft;  // PhaseSecondsLeft when it ended (-1: the time ran out)
};

struct PartEnd {
    int stage, part, phase, frame;  // what the script saw in its last call of the part or phase
};

struct RunRecord {
    std::vector<PartEnd> ends;
    std::vector<AttackRecord> attacks;
    std::vector<std::uint64_t> hashes;
    int passes = 0;
    int backgroundStepAtBoss = -1;  // BackgroundState[0] after the boss part's first call
    int firstFrameOfStage2 = -1;    // the frame Stage 2's first script call saw
};

const Enemy* FindLarge() {
    for (const Enemy& e : Enemies) {
        if (e.State != 1) continue;
        for (int p : LargePatterns)
            if (e.Pattern == p) return &e;
    }
    return nullptr;
}

void SteerUnder(const Enemy* target, fakekit::InputFrame& in) {
    if (!target) return;
    if (target->X < Player.X - 3) in.keys.insert(KeyLeft);
    if (target->X > Player.X + 3) in.keys.insert(KeyRight);
}

class Stage1Run : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        InitDefaults();
        for (int i = 0; i < InputCount; ++i) KeyBinding[i] = DefaultKeyBinding[i];
    }
    void TearDown() override { ResetWorld(); }

    static bool ShootsAttack(int index) { return (index + Rank) % 2 == 0; }

    static fakekit::InputFrame InputFor(int pass, int attackIndex) {
        fakekit::InputFrame in;
        if (ConversationLine != 0) {
            if (pass % 2 == 0) in.keys.insert(KeyZ);
            return in;
        }
        if (StagePart == 0 || StagePart == 2) {
            in.keys.insert(KeyZ);
            SteerUnder(FindLarge(), in);
        } else if (BossState.PhaseKind != 0 && ShootsAttack(attackIndex)) {
            in.keys.insert(KeyZ);
            SteerUnder(BossEnemy(), in);
        }
        return in;
    }

    // From the start of the run until it reaches lastStage + 1, a menu opens or the passes
    // run out.
    static RunRecord Play(int startStage, int practice, bool keepInvincible, int lastStage,
                          bool hashEveryPass = false) {
        RunRecord run;
        PracticeMode = practice;
        Config[0] = 1;
        Stage = startStage;
        GameState = 99;
        fakekit::QueueInput(fakekit::InputFrame{});
        EXPECT_EQ(RunPass(), 0);
        for (int pass = 1; pass <= MaxPasses; ++pass) {
            if (PlayState != 0 || Stage > lastStage) break;
            if (keepInvincible) Player.Invincible = 2;
            int stage = Stage, part = StagePart, phase = BossPhase, seen = StageFrame;
            int kind = BossState.PhaseKind;
            int attackIndex = static_cast<int>(run.attacks.size()) - (kind != 0 ? 1 : 0);
            fakekit::QueueInput(InputFor(pass, attackIndex));
            EXPECT_EQ(RunPass(), 0);
            fakekit::ClearDraws();
            if (hashEveryPass) run.hashes.push_back(HashPlayState());
            run.passes = pass;
            if (stage == 1 && part == 3 && phase == 0 && seen == 1) run.backgroundStepAtBoss = BackgroundState[0];
            if (stage == 2 && run.firstFrameOfStage2 < 0) run.firstFrameOfStage2 = seen;

            if (kind == 0 && BossState.PhaseKind != 0) {
                AttackRecord a{};
                a.stage = Stage;
                a.part = StagePart;
                a.phase = BossPhase;
                a.kind = BossState.PhaseKind;
                a.card = BossState.SpellNumber;
                a.seconds = BossState.PhaseSeconds;
                a.beginFrame = seen;
                a.beginPass = pass;
                a.shotAt = ShootsAttack(static_cast<int>(run.attacks.size()));
                run.attacks.push_back(a);
            }
            if (stage != Stage || part != StagePart || phase != BossPhase) {
                run.ends.push_back({stage, part, phase, seen});
                if (kind != 0 && !run.attacks.empty()) {
                    AttackRecord& a = run.attacks.back();
                    const Enemy* boss = BossEnemy();
                    a.endPass = pass;
                    a.hpLeft = boss ? boss->Hp : 0;
                    a.secondsLeft = BossState.PhaseSecondsLeft;
                }
            }
        }
        return run;
    }
};

// Stage 1's part and phase ends in order, with the frame each script saw in its last call;
// -1 where the frame depends on the run (conversations, attacks).
constexpr PartEnd ExpectedEnds[] = {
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
        RunRecord run = Play(1, 1, false, 1);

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
        EXPECT_EQ(run.backgroundStepAtBoss, 1);

        ASSERT_EQ(run.attacks.size(), std::size(ExpectedAttacks));
        for (size_t i = 0; i < run.attacks.size(); ++i) {
            const AttackRecord& r = run.attacks[i];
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
            // Shot at: over when the hit points are gone; left alone: over when the time
            // runs out, in the pass that completes its seconds. Either way the next phase
            // follows.
            int passes = r.endPass - r.beginPass + 1;
            if (r.shotAt) {
                EXPECT_LT(r.hpLeft, 1);
                EXPECT_GE(r.secondsLeft, 0);
                EXPECT_LT(passes, r.seconds * 60);
            } else {
                EXPECT_GT(r.hpLeft, 0);
                EXPECT_EQ(r.secondsLeft, -1);
                EXPECT_EQ(passes, r.seconds * 60);
            }
        }
    }
}

TEST_F(Stage1Run, TheSameRunTwiceGoesTheSameWay) {
    testsupport::ScopedWorkingDir dir;
    Rank = 3;
    RunRecord first = Play(1, 1, false, 1, true);
    SetUp();
    Rank = 3;
    RunRecord second = Play(1, 1, false, 1, true);
    ASSERT_GT(first.passes, 8000);
    ASSERT_EQ(first.hashes.size(), second.hashes.size());
    for (size_t i = 0; i < first.hashes.size(); ++i)
        ASSERT_EQ(first.hashes[i], second.hashes[i]) << "pass " << i + 1;
}

TEST_F(Stage1Run, ANormalRunGoesOnToStageTwo) {
    testsupport::ScopedWorkingDir dir;
    Rank = 2;
    RunRecord run = Play(0, 0, true, 1);  // the player cannot be hit, so the run is never lost
    EXPECT_EQ(PlayState, 0);
    ASSERT_EQ(Stage, 2);
    EXPECT_EQ(StagePart, 0);
    EXPECT_EQ(BossPhase, 0);
    // The first call of Stage 2's road section sees frame 1.
    EXPECT_EQ(StageFrame, 1);
    ASSERT_FALSE(run.ends.empty());
    const PartEnd& last = run.ends.back();
    EXPECT_EQ(last.stage, 1);
    EXPECT_EQ(last.part, 3);
    EXPECT_EQ(last.phase, 7);
    EXPECT_EQ(last.frame, 200);
    // Stage 1 followed Stage 0 from its frame 1, and its clear was recorded for this Rank.
    bool enteredStage1 = false;
    for (const PartEnd& e : run.ends) enteredStage1 |= e.stage == 0 && e.part == 3 && e.frame == 200;
    EXPECT_TRUE(enteredStage1);
    EXPECT_EQ(ClearFlags[2][0][0][1], 2);
}

}  // namespace
