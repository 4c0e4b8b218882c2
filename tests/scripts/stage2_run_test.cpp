// Whole runs of Stage 2 through the main loop's passes, with the real scripts and enemy and
// bullet behaviours: practice runs at Ranks 0..3 with Matchless on, the same run twice, and a
// normal run continued at Stage 2 that goes on to Stage 3. The player is scripted: Shot taps
// through the conversations, Shot held on the roads (under the large enemies), and in each
// boss attack either Shot held under the boss until its hit points are gone or nothing at
// all until the time runs out, alternating from attack to attack and from Rank to Rank.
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
#include "core/loop/run.h"
#include "support/fake_kit.h"
#include "support/temp_dir.h"
#include "support/world.h"
#include "support/world_hash.h"

namespace {

constexpr int MaxPasses = 40000;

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
    int latticeBullets = -1;      // cancel-proof lattice bullets after the lattice card's frame 61
    std::vector<int> ringFrames;  // frames of the column card that made its rings
    double bossXAtFrame80 = 0;    // where the boss stopped on its way in
};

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

void SteerUnder(const Enemy* target, fakekit::InputFrame& in) {
    if (!target) return;
    if (target->X < Player.X - 3) in.keys.insert(KeyLeft);
    if (target->X > Player.X + 3) in.keys.insert(KeyRight);
}

class Stage2Run : public ::testing::Test {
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

    // From the start of Stage 2 until the run reaches Stage 3, a menu opens or the passes run
    // out. A practice starts from the menu's start; a normal run is continued at Stage 2.
    static RunRecord Play(int practice, bool keepInvincible, bool hashEveryPass = false) {
        RunRecord run;
        PracticeMode = practice;
        Config[0] = 1;
        Stage = 2;
        if (practice != 0) {
            GameState = 99;
            fakekit::QueueInput(fakekit::InputFrame{});
            EXPECT_EQ(RunPass(), 0);
        } else {
            StartGame(1);
            GameState = 100;
        }
        const int lastStage = 2;
        for (int pass = 1; pass <= MaxPasses; ++pass) {
            if (PlayState != 0 || Stage > lastStage) break;
            if (keepInvincible) Player.Invincible = 2;
            int stage = Stage, part = StagePart, phase = BossPhase, seen = StageFrame;
            int kind = BossState.PhaseKind;
            int attackIndex = static_cast<int>(run.attacks.size()) - (kind != 0 ? 1 : 0);
            int ringBullets = CountRingBullets();
            fakekit::QueueInput(InputFor(pass, attackIndex));
            EXPECT_EQ(RunPass(), 0);
            fakekit::ClearDraws();
            if (hashEveryPass) run.hashes.push_back(HashPlayState());
            run.passes = pass;
            if (part == 3 && phase == 0 && seen == 80) {
                const Enemy* boss = BossEnemy();
                run.bossXAtFrame80 = boss ? boss->X : 0;
            }
            if (part == 3 && phase == 5 && seen == 61) run.latticeBullets = CountPattern(48);
            if (part == 3 && phase == 7 && BossPhase == 7 && CountRingBullets() > ringBullets) {
                run.ringFrames.push_back(seen);
            }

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

// Stage 2's part and phase ends in order, with the frame each script saw in its last call;
// -1 where the frame depends on the run (conversations, attacks).
constexpr PartEnd ExpectedEnds[] = {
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
        RunRecord run = Play(1, false);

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
        EXPECT_DOUBLE_EQ(run.bossXAtFrame80, x);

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
            EXPECT_EQ(r.seconds, x.seconds);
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
        // The lattice card lays its 420 bullets on one frame (when it is still running then).
        if (run.latticeBullets >= 0) {
            EXPECT_EQ(run.latticeBullets, 420);
        }
        // The column card's rings: the first at the first frame above T + 40 with
        // StageFrame % T == 40 after the one-time effect, then every T frames.
        const int periods[4] = {160, 100, 80, 65};
        const int firstRings[4] = {360, 240, 200, 170};
        if (!run.ringFrames.empty()) {
            EXPECT_EQ(run.ringFrames[0], firstRings[rank]);
            for (size_t k = 1; k < run.ringFrames.size(); ++k) {
                EXPECT_EQ(run.ringFrames[k] - run.ringFrames[k - 1], periods[rank]) << k;
            }
        }
    }
}

TEST_F(Stage2Run, TheSameRunTwiceGoesTheSameWay) {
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

TEST_F(Stage2Run, ANormalRunGoesOnToStageThree) {
    testsupport::ScopedWorkingDir dir;
    Rank = 1;
    RunRecord run = Play(0, true);  // the player cannot be hit, so the run is never lost
    EXPECT_EQ(PlayState, 0);
    ASSERT_EQ(Stage, 3);
    EXPECT_EQ(StagePart, 0);
    EXPECT_EQ(BossPhase, 0);
    // The first call of Stage 3's road section sees frame 1.
    EXPECT_EQ(StageFrame, 1);
    ASSERT_FALSE(run.ends.empty());
    const PartEnd& last = run.ends.back();
    EXPECT_EQ(last.stage, 2);
    EXPECT_EQ(last.part, 3);
    EXPECT_EQ(last.phase, 9);
    EXPECT_EQ(last.frame, 200);
}

}  // namespace
