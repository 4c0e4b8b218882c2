// Whole runs of Stage 0 through the main loop's passes, with the real scripts and enemy and
// bullet behaviours: practice runs at Ranks 0..3 with Matchless on, and a normal run that
// goes on to Stage 1. The player is scripted: Shot taps through the conversations, Shot
// held on the road (under the large enemy of road section B), and in each boss attack
// either Shot held under the boss until its hit points are gone or nothing at all until the
// time runs out, alternating from attack to attack and from Rank to Rank.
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
#include "support/fake_kit.h"
#include "support/temp_dir.h"
#include "support/world.h"
#include "support/world_hash.h"

namespace {

constexpr int MaxPasses = 30000;
constexpr int LargeEnemyPattern = 21;

// One attack phase as the run went through it.
struct AttackRecord {
    int part, phase;
    int kind;          // 1 ordinary, 2 spell card
    int card;          // SpellNumber when it began
    int seconds;
    int beginFrame;    // the frame its script call saw when it began
    int beginPass, endPass;
    bool shotAt;       // the player fired at the boss in it
    int hpLeft;        // the boss's hit points when it ended
    int secondsLeft;   // PhaseSecondsLeft when it ended (-1: the time ran out)
};

struct PartEnd {
    int part, phase, frame;  // what the script saw in its last call of the part or phase
};

struct RunRecord {
    std::vector<PartEnd> ends;
    std::vector<AttackRecord> attacks;
    int madeAt500 = 0, madeAt560 = 0;
    int largeEnemyHp = 1;     // its hit points when its slot became free
    int skipFrom = -1;        // the frame of the call that jumped
    int frameAfterSkip = -1;  // the frame of the call after it
    int frameAfterFirstJump = -1;
    std::vector<std::uint64_t> hashes;
    int passes = 0;
};

const Enemy* FindLive(int pattern) {
    for (const Enemy& e : Enemies)
        if (e.State == 1 && e.Pattern == pattern) return &e;
    return nullptr;
}

int CountNewOfPattern(int pattern) {
    int n = 0;
    for (const Enemy& e : Enemies) n += e.State == 1 && e.Pattern == pattern && e.Age == 1;
    return n;
}

void SteerUnder(const Enemy* target, fakekit::InputFrame& in) {
    if (!target) return;
    if (target->X < Player.X - 3) in.keys.insert(KeyLeft);
    if (target->X > Player.X + 3) in.keys.insert(KeyRight);
}

class Stage0Run : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        InitDefaults();  // bullet radii and the rest of the start-up state
        for (int i = 0; i < InputCount; ++i) KeyBinding[i] = DefaultKeyBinding[i];
    }
    void TearDown() override { ResetWorld(); }

    // Which attacks the player shoots at: every other one, starting with the first at even
    // Ranks and with the second at odd Ranks.
    static bool ShootsAttack(int index) { return (index + Rank) % 2 == 0; }

    // The inputs of one pass.
    static fakekit::InputFrame InputFor(int pass, int attackIndex) {
        fakekit::InputFrame in;
        if (ConversationLine != 0) {
            if (pass % 2 == 0) in.keys.insert(KeyZ);  // a new press every other pass
            return in;
        }
        if (StagePart == 0 || StagePart == 2) {
            in.keys.insert(KeyZ);
            SteerUnder(FindLive(LargeEnemyPattern), in);
        } else if (BossState.PhaseKind != 0 && ShootsAttack(attackIndex)) {
            in.keys.insert(KeyZ);
            SteerUnder(BossEnemy(), in);
        }
        return in;
    }

    // From the start of the run until it leaves Stage 0 or its practice ends.
    static RunRecord Play(int practice, bool keepInvincible, bool hashEveryPass = false) {
        RunRecord run;
        PracticeMode = practice;
        Config[0] = 1;
        Stage = 0;
        GameState = 99;
        fakekit::QueueInput(fakekit::InputFrame{});
        EXPECT_EQ(RunPass(), 0);
        int largeSlot = -1;
        for (int pass = 1; pass <= MaxPasses; ++pass) {
            if (PlayState != 0 || Stage != 0) break;
            if (keepInvincible) Player.Invincible = 2;
            int part = StagePart, phase = BossPhase, seen = StageFrame;
            int kind = BossState.PhaseKind;
            int attackIndex = static_cast<int>(run.attacks.size()) - (kind != 0 ? 1 : 0);
            fakekit::QueueInput(InputFor(pass, attackIndex));
            EXPECT_EQ(RunPass(), 0);
            fakekit::ClearDraws();
            if (hashEveryPass) run.hashes.push_back(HashPlayState());
            run.passes = pass;

            if (part == 0 && seen == 500) run.madeAt500 = CountNewOfPattern(2);
            if (part == 0 && seen == 560) run.madeAt560 = CountNewOfPattern(2);
            if (part == 2 && seen == 1200) largeSlot = PatternArgInt[1];
            if (part == 2 && largeSlot >= 0 && Enemies[largeSlot].State == 0) {
                run.largeEnemyHp = Enemies[largeSlot].Hp;
                largeSlot = -1;
            }
            if (part == 2 && seen >= 1200 && seen <= 2300 && StageFrame == 2401) run.skipFrom = seen;
            else if (part == 2 && run.skipFrom >= 0 && run.frameAfterSkip < 0) run.frameAfterSkip = seen;
            if (part == 3 && phase == 1 && seen == 33) run.frameAfterFirstJump = StageFrame;

            if (kind == 0 && BossState.PhaseKind != 0) {
                AttackRecord a{};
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
            if (part != StagePart || phase != BossPhase) {
                run.ends.push_back({part, phase, seen});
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
        RunRecord run = Play(1, false);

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
        EXPECT_EQ(run.madeAt500, 5);
        EXPECT_EQ(run.madeAt560, 5);
        // Road B: the large enemy is shot down, the next call jumps and the one after it
        // sees 2401.
        EXPECT_LE(run.largeEnemyHp, 0);
        EXPECT_GE(run.skipFrom, 1200);
        EXPECT_LE(run.skipFrom, 2300);
        EXPECT_EQ(run.frameAfterSkip, 2401);

        // Six attacks: two of the mid-boss, four of the boss.
        ASSERT_EQ(run.attacks.size(), 6u);
        const AttackRecord* a = run.attacks.data();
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
        EXPECT_EQ(run.frameAfterFirstJump, jumps[rank] + 1);

        // Shot at: over when the hit points are gone; left alone: over when the time runs
        // out, in the pass that completes its seconds. Either way the next phase follows.
        for (const AttackRecord& r : run.attacks) {
            SCOPED_TRACE(testing::Message() << "part " << r.part << " phase " << r.phase);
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

TEST_F(Stage0Run, TheSameRunTwiceGoesTheSameWay) {
    testsupport::ScopedWorkingDir dir;
    Rank = 3;
    RunRecord first = Play(1, false, true);
    SetUp();
    Rank = 3;
    RunRecord second = Play(1, false, true);
    ASSERT_GT(first.passes, 10000);
    ASSERT_EQ(first.hashes.size(), second.hashes.size());
    for (size_t i = 0; i < first.hashes.size(); ++i)
        ASSERT_EQ(first.hashes[i], second.hashes[i]) << "pass " << i + 1;
}

TEST_F(Stage0Run, ANormalRunGoesOnToStageOne) {
    testsupport::ScopedWorkingDir dir;
    Rank = 1;
    RunRecord run = Play(0, true);  // the player cannot be hit, so the run is never lost
    EXPECT_EQ(PlayState, 0);
    ASSERT_EQ(Stage, 1);
    EXPECT_EQ(StagePart, 0);
    EXPECT_EQ(BossPhase, 0);
    // The first call of Stage 1's road section sees frame 1.
    EXPECT_EQ(StageFrame, 1);
    ASSERT_FALSE(run.ends.empty());
    EXPECT_EQ(run.ends.back().part, 3);
    EXPECT_EQ(run.ends.back().phase, 6);
    EXPECT_EQ(run.ends.back().frame, 200);
    // The clear was recorded for this Rank, character, weapon and stage (no continue).
    EXPECT_EQ(ClearFlags[1][0][0][0], 2);
}

}  // namespace
