// The Extra boss's whole fight through the main loop's passes, from a start at Stage 6 part
// 3, with the real scripts and behaviours, once with each character: the player cannot be
// hit; Shot taps through the talks; each attack is left to run a few seconds and then its
// timer is wound to its last frame, so that it ends by its time-out; the three figures of
// the last card are brought down one after another; the game returns to the title.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/assets.h"
#include "core/bullets.h"
#include "core/collision.h"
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
constexpr int AttackPasses = 240;     // passes an attack runs before its timer is wound on
constexpr int FiguresDownFrom = 300;  // last-card frame of the first figure's fall
constexpr int FigureGap = 60;

struct PhaseEnd {
    int phase, frame;
};

struct Attack {
    int phase, kind, card, seconds, beginFrame;
};

struct FightRecord {
    std::vector<PhaseEnd> ends;
    std::vector<Attack> attacks;
    int figuresAtCard = 0;     // live kind-17 enemies when the last card began
    int picturesAtCard = 0;    // live companion pictures then
    int blackBalls = 0;        // balls left by the first two fallen figures
    int fallenFigures = 0;
    int passes = 0;
    int titleFrame = 0;  // the frame of the last phase that left play
    int gameState = 0;
    std::uint64_t hash = 0;
};

int LiveOf(int kindOrPattern, bool enemy) {
    int n = 0;
    if (enemy) {
        for (const Enemy& e : Enemies) n += e.State == 1 && e.Kind == kindOrPattern;
    } else {
        for (const Bullet& b : Bullets) n += b.State != 0 && b.Pattern == kindOrPattern;
    }
    return n;
}

// The zone whose closing round the player ends a zone interlude: zone 0 in phase 8; in phase
// 13 zone 1, 15 or 23 by character.
const Zone* AwaitedZone(int phase) {
    if (phase == 8) return &Zones[0];
    if (phase == 13) return &Zones[PlayerCharacter == 0 ? 1 : PlayerCharacter == 1 ? 15 : 23];
    return nullptr;
}

class Stage6BossRun : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        InitDefaults();
        for (int i = 0; i < InputCount; ++i) KeyBinding[i] = DefaultKeyBinding[i];
    }
    void TearDown() override { ResetWorld(); }

    // A normal Extra run at Rank 4, put straight into the boss's part after its first pass.
    static FightRecord Fight(int character) {
        FightRecord run;
        Rank = 4;
        PlayerCharacter = character;
        Config[0] = 1;
        Stage = 6;
        GameState = 99;
        fakekit::QueueInput(fakekit::InputFrame{});
        EXPECT_EQ(RunPass(), 0);
        // As the road's end leaves it: the part's first call sees frame 1.
        StagePart = 3;
        BossPhase = 0;
        StageFrame = 1;
        int attackPasses = 0;
        for (int pass = 1; pass <= MaxPasses && GameState == 100; ++pass) {
            Player.Invincible = 2;
            int phase = BossPhase, seen = StageFrame, kind = BossState.PhaseKind;
            fakekit::InputFrame in;
            if (ConversationLine != 0 && pass % 2 == 0) in.keys.insert(KeyZ);
            if (kind != 0 && ++attackPasses == AttackPasses && phase != 22) {
                BossState.PhaseSecondsLeft = 0;
                BossState.PhaseSecondFrames = 59;
            }
            if (phase == 22 && kind != 0) {
                int k = (seen - FiguresDownFrom) / FigureGap;
                if (seen >= FiguresDownFrom && (seen - FiguresDownFrom) % FigureGap == 0 &&
                    k < 3) {
                    Enemy* e = EnemyAt(PatternArgInt[2 + k]);
                    if (e && e->State == 1) {
                        e->Hp = 0;
                        KillEnemy(PatternArgInt[2 + k]);
                        ++run.fallenFigures;
                        if (k == 1) run.blackBalls = LiveOf(191, false);
                    }
                }
            }
            // In the zone interludes the player steps into the centre of the zone the
            // interlude waits for, once it is open.
            if (const Zone* z = AwaitedZone(phase); z && z->State == 1) {
                Player.X = z->X;
                Player.Y = z->Y;
            }
            fakekit::QueueInput(in);
            EXPECT_EQ(RunPass(), 0);
            fakekit::ClearDraws();
            run.passes = pass;
            if (kind == 0 && BossState.PhaseKind != 0) {
                run.attacks.push_back({BossPhase, BossState.PhaseKind, BossState.SpellNumber,
                                       BossState.PhaseSeconds, seen});
                attackPasses = 0;
                if (BossPhase == 22) {
                    run.figuresAtCard = LiveOf(17, true);
                    run.picturesAtCard = LiveOf(189, false);
                }
            }
            if (phase != BossPhase) run.ends.push_back({phase, seen});
            if (GameState != 100) run.titleFrame = seen;
        }
        run.gameState = GameState;
        run.hash = HashPlayState();
        return run;
    }
};

// The frame each phase ends on where the flow fixes it (-1: the talk, the core or the time
// decides).
// Phase 8: the zone opens at 60 from 800 toward 32 by a twentieth a frame and holds the
// player (at its centre) in the first call after 768 (19/20)^n < 1, n = 130.
constexpr int FixedEnds[26] = {-1, -1, -1, -1, -1, -1, -1, -1, 190, -1, -1, -1, -1,
                               -1, -1, -1, -1, -1, 180, -1, -1, -1, -1, 196, -1, -1};
// Phase 13 by character: zone 1 from 800 toward 80 laid at 60 (720 (19/20)^n < 1 at
// n = 129); zone 15 toward 20 laid at 210 (780: n = 130); zone 23 toward 30 laid at 198
// (770: n = 130).
constexpr int SecondInterludeEnds[3] = {60 + 129, 210 + 130, 198 + 130};
// Where each attack begins, by phase and character.
constexpr int BeginFrames[26][3] = {
    {}, {81, 81, 81}, {150, 150, 150}, {40, 40, 40}, {150, 150, 160}, {40, 40, 40},
    {150, 150, 150}, {40, 40, 40}, {}, {1, 1, 1}, {40, 40, 40}, {150, 240, 80},
    {40, 40, 40}, {}, {1, 1, 1}, {40, 40, 40}, {300, 110, 350}, {200, 200, 200}, {},
    {40, 40, 40}, {200, 200, 200}, {}, {100, 100, 100}, {}, {}, {}};
constexpr int AttackPhases[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15, 16, 17, 19, 20, 22};
constexpr int FirstCards[26] = {0, 0, 125, 0, 128, 0, 131, 0, 0, 134, 0, 137, 0, 0, 140,
                                0, 143, 146, 0, 0, 149, 0, 152, 0, 0, 0};

}  // namespace

TEST_F(Stage6BossRun, WholeFightWithEachCharacterEndsAtTheTitle) {
    testsupport::ScopedWorkingDir dir;
    for (int character = 0; character < 3; ++character) {
        SCOPED_TRACE(testing::Message() << "character " << character);
        SetUp();
        FightRecord run = Fight(character);
        EXPECT_EQ(run.gameState, 10);
        ASSERT_EQ(run.ends.size(), 25u);
        for (int p = 0; p < 25; ++p) {
            EXPECT_EQ(run.ends[p].phase, p);
            if (FixedEnds[p] >= 0) { EXPECT_EQ(run.ends[p].frame, FixedEnds[p]) << p; }
        }
        EXPECT_EQ(run.ends[13].frame, SecondInterludeEnds[character]);
        ASSERT_EQ(run.attacks.size(), std::size(AttackPhases));
        for (size_t i = 0; i < run.attacks.size(); ++i) {
            const Attack& a = run.attacks[i];
            int p = AttackPhases[i];
            EXPECT_EQ(a.phase, p);
            EXPECT_EQ(a.beginFrame, BeginFrames[p][character]) << p;
            EXPECT_EQ(a.kind, FirstCards[p] != 0 ? 2 : 1) << p;
            if (FirstCards[p] != 0) {
                int card = p == 22 ? 152 : FirstCards[p] + character;
                EXPECT_EQ(a.card, card) << p;
            }
        }
        // The scene brought three figures and two pictures; the card ended on the third fall.
        EXPECT_EQ(run.figuresAtCard, 3);
        EXPECT_EQ(run.picturesAtCard, 2);
        EXPECT_EQ(run.fallenFigures, 3);
        EXPECT_EQ(run.blackBalls, 2);
        EXPECT_EQ(run.ends[22].frame, FiguresDownFrom + 2 * FigureGap);
        // The return to the title comes 511 frames into the last phase.
        EXPECT_EQ(run.titleFrame, 511);
    }
}

TEST_F(Stage6BossRun, SameFightTwiceGivesTheSameState) {
    testsupport::ScopedWorkingDir dir;
    FightRecord first = Fight(1);
    SetUp();
    FightRecord second = Fight(1);
    EXPECT_EQ(first.passes, second.passes);
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_EQ(second.gameState, 10);
}
