// Whole runs of Stage 3 through the main loop's passes, with the real scripts and enemy and
// bullet behaviours: practice runs at Ranks 0..3 (with the three characters, so each of the
// boss's last cards is played) with Matchless on, and a normal run that goes on to Stage 4.
// The player is scripted: Shot taps through the conversations, Shot held on the roads
// (under the large enemies of road section A's kill-skips), and in each boss attack either
// Shot held under the boss or nothing at all, alternating from attack to attack.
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

constexpr int MaxPasses = 40000;

struct AttackRecord {
    int part, phase;
    int kind;  // 1 ordinary, 2 spell card
    int card;
    int seconds;
    int beginFrame;
    int beginPass, endPass;
    bool shotAt;
    int hpLeft;
    int secondsLeft;
};

struct PartEnd {
    int part, phase, frame;
};

struct RunRecord {
    std::vector<PartEnd> ends;
    std::vector<AttackRecord> attacks;
    std::vector<int> skipResumes;  // the frame each road-A call saw right after a jump
    int titleFrame = -1;           // the road-A frame whose call showed the title card
    std::vector<std::uint64_t> hashes;
    int passes = 0;
};

const Enemy* FindLive(int pattern) {
    for (const Enemy& e : Enemies)
        if (e.State == 1 && e.Pattern == pattern) return &e;
    return nullptr;
}

void SteerUnder(const Enemy* target, fakekit::InputFrame& in) {
    if (!target) return;
    if (target->X < Player.X - 3) in.keys.insert(KeyLeft);
    if (target->X > Player.X + 3) in.keys.insert(KeyRight);
}

class Stage3Run : public ::testing::Test {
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
            const Enemy* large = FindLive(66);
            SteerUnder(large ? large : FindLive(67), in);
        } else if (BossState.PhaseKind != 0 && ShootsAttack(attackIndex)) {
            in.keys.insert(KeyZ);
            SteerUnder(BossEnemy(), in);
        }
        return in;
    }

    static RunRecord Play(int practice, bool keepInvincible, bool hashEveryPass = false) {
        RunRecord run;
        PracticeMode = practice;
        Config[0] = 1;
        Stage = 3;
        GameState = 99;
        fakekit::QueueInput(fakekit::InputFrame{});
        EXPECT_EQ(RunPass(), 0);
        if (Stage != 3) {
            // A normal run starts at Stage 0: it arrives at Stage 3 as Stage 2's clear leaves
            // it, at part 0 with the next call seeing frame 1.
            Stage = 3;
            LoadStageBackground(3);
        }
        bool jumpSeen = false;
        for (int pass = 1; pass <= MaxPasses; ++pass) {
            if (PlayState != 0 || Stage != 3) break;
            if (keepInvincible) Player.Invincible = 2;
            int part = StagePart, phase = BossPhase, seen = StageFrame;
            int kind = BossState.PhaseKind;
            int attackIndex = static_cast<int>(run.attacks.size()) - (kind != 0 ? 1 : 0);
            fakekit::QueueInput(InputFor(pass, attackIndex));
            EXPECT_EQ(RunPass(), 0);
            fakekit::ClearDraws();
            if (hashEveryPass) run.hashes.push_back(HashPlayState());
            run.passes = pass;

            if (part == 0 && seen == 420) run.titleFrame = seen;
            if (jumpSeen) {
                run.skipResumes.push_back(seen);
                jumpSeen = false;
            }
            if (part == 0 && StagePart == 0 && StageFrame > seen + 1) jumpSeen = true;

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
        RunRecord run = Play(1, false);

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
        EXPECT_EQ(run.titleFrame, 420);

        // Both large enemies of road A leave their windows early (shot down or gone by
        // themselves): the calls after the jumps see 5901 and 8801.
        EXPECT_EQ(run.skipResumes, (std::vector<int>{5901, 8801}));

        ASSERT_EQ(run.attacks.size(), std::size(ExpectedAttacks));
        for (size_t i = 0; i < run.attacks.size(); ++i) {
            const AttackRecord& r = run.attacks[i];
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
    Rank = 3;
    PlayerCharacter = 1;
    RunRecord first = Play(1, false, true);
    SetUp();
    Rank = 3;
    PlayerCharacter = 1;
    RunRecord second = Play(1, false, true);
    ASSERT_GT(first.passes, 15000);
    ASSERT_EQ(first.hashes.size(), second.hashes.size());
    for (size_t i = 0; i < first.hashes.size(); ++i)
        ASSERT_EQ(first.hashes[i], second.hashes[i]) << "pass " << i + 1;
}

TEST_F(Stage3Run, ANormalRunGoesOnToStageFour) {
    testsupport::ScopedWorkingDir dir;
    Rank = 2;
    PlayerCharacter = 2;
    RunRecord run = Play(0, true);
    EXPECT_EQ(PlayState, 0);
    ASSERT_EQ(Stage, 4);
    EXPECT_EQ(StagePart, 0);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 1) << "Stage 4's first call sees frame 1";
    ASSERT_FALSE(run.ends.empty());
    EXPECT_EQ(run.ends.back().part, 3);
    EXPECT_EQ(run.ends.back().phase, 10);
    EXPECT_EQ(run.ends.back().frame, 200);
    EXPECT_EQ(ClearFlags[2][2][0][3], 2);
}

}  // namespace
