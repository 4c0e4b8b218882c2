// Stage 3's mid-boss and boss: the character colours, the rise and the sinking of the
// mid-boss, the boss's ordinary attacks and cards with their emitters and shared values,
// the pause, the closing and the hand-over to Stage 4.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "frontend/conversation.h"
#include "platform/kit.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace {

// Holds the expected red, green and blue of a bullet or of a row in PatternArgInt.
struct Colour {
    int red, green, blue;
};

// Colours A, B and C by character.
constexpr Colour ColoursA[3] = {{255, 64, 64}, {64, 64, 255}, {64, 255, 64}};
// Each row is ColoursA shifted by character: ColoursB[c] equals ColoursA[(c+1)%3], and ColoursC[c]
// equals ColoursA[(c+2)%3].
constexpr Colour ColoursB[3] = {{64, 64, 255}, {64, 255, 64}, {255, 64, 64}};
constexpr Colour ColoursC[3] = {{64, 255, 64}, {255, 64, 64}, {64, 64, 255}};

// Picks one of four values by rank, so rank must be in 0..3.
template <typename T>
T ByRank(int rank, T a, T b, T c, T d) {
    const T values[4] = {a, b, c, d};
    return values[rank];
}

// The fixture starts in Stage 3's boss part (StagePart 3); the mid-boss tests set StagePart 1
// themselves.
class Stage3BossTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        Stage = 3;
        StagePart = 3;
    }
    void TearDown() override { ResetWorld(); }

    // Sets the phase and frame, then runs the boss script once; MidAt does the same for the
    // mid-boss script. Nothing else runs between calls.
    static void CallAt(int phase, int t) {
        BossPhase = phase;
        StageFrame = t;
        Stage3Boss();
    }
    static void MidAt(int phase, int t) {
        BossPhase = phase;
        StageFrame = t;
        Stage3MidBoss();
    }
    // Spawns the boss through SpawnBoss(4) and places it at (x,y); the returned slot indexes
    // Enemies directly.
    static Enemy& Present(double x = 192, double y = 100) {
        Enemy& boss = Enemies[SpawnBoss(4)];
        boss.X = x;
        boss.Y = y;
        return boss;
    }
    // Collects bullets with a non-zero State in slots [from,to). The card tests look at slots
    // 0–999 for emitters, 1000–1999 for the ring and 2000–2999 for the turrets.
    static std::vector<Bullet*> Live(int from = 0, int to = BulletPoolSize) {
        std::vector<Bullet*> live;
        for (int i = from; i < to; ++i)
            if (Bullets[i].State != 0) live.push_back(&Bullets[i]);
        return live;
    }
    static std::vector<Effect*> EffectsOfType(int type) {
        std::vector<Effect*> out;
        for (Effect& e : Effects)
            if (e.State != 0 && e.Type == type) out.push_back(&e);
        return out;
    }
    static void ExpectColour(const Bullet& b, const Colour& c) {
        EXPECT_EQ(b.Red, c.red);
        EXPECT_EQ(b.Green, c.green);
        EXPECT_EQ(b.Blue, c.blue);
    }
    // Lists the fields every card emitter shares: kind 22, blend mode 0 with parameter 255,
    // CancelProof set, and IntArg[8] and IntArg[9] at 0.
    static void ExpectEmitter(const Bullet& b) {
        EXPECT_EQ(b.Kind, 22);
        EXPECT_EQ(b.BlendMode, 0);
        EXPECT_EQ(b.BlendParam, 255);
        EXPECT_EQ(b.CancelProof, 1);
        EXPECT_EQ(b.IntArg[8], 0);
        EXPECT_EQ(b.IntArg[9], 0);
    }
};

// On frame 1 of phase 0, both the mid-boss script and the boss script write colours A, B and C
// into PatternArgInt[0..2], PatternArgInt[10..12] and PatternArgInt[20..22]. For character 0, the
// slots PatternArgInt[0..2] hold 255, 64, 64.
TEST_F(Stage3BossTest, TheCharacterColoursAreWrittenByBothPartsOnTheirFirstFrame) {
    for (int character = 0; character < 3; ++character) {
        for (int part : {1, 3}) {
            SCOPED_TRACE(testing::Message() << character << " in part " << part);
            SetUp();
            PlayerCharacter = character;
            if (part == 1) MidAt(0, 1);
            else CallAt(0, 1);
            const Colour* rows[3] = {&ColoursA[character], &ColoursB[character], &ColoursC[character]};
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(PatternArgInt[10 * k], rows[k]->red);
                EXPECT_EQ(PatternArgInt[10 * k + 1], rows[k]->green);
                EXPECT_EQ(PatternArgInt[10 * k + 2], rows[k]->blue);
            }
        }
    }
}

// ---- the mid-boss ----

TEST_F(Stage3BossTest, TheMidBossRisesFromBelowFadingInAndStartsItsAttackAt230) {
    // The mid-boss spawns below the field at (192,488) as kind 14 with pattern 17, aiming for
    // (192,80), with its alpha at 0. Frames 2 to 230 follow; frame 230 leaves alpha at 228 and
    // moves to phase 1 with StageFrame reset to 0.
    StagePart = 1;
    MidAt(0, 1);
    Enemy* boss = BossEnemy();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Kind, 14);
    EXPECT_EQ(boss->Pattern, 17);
    EXPECT_EQ(boss->X, 192);
    EXPECT_EQ(boss->Y, 488);
    EXPECT_EQ(boss->RealArg[0], 192);
    EXPECT_EQ(boss->RealArg[1], 80);
    EXPECT_EQ(BossState.BossAlpha, 0);
    for (int t = 2; t <= 230; ++t) MidAt(0, t);
    EXPECT_NEAR(boss->RealArg[2], 8.8, 1e-9);
    EXPECT_NEAR(boss->RealArg[3], 8.8, 1e-9);
    EXPECT_EQ(BossState.BossAlpha, 228);
    EXPECT_EQ(BossPhase, 1);
    EXPECT_EQ(StageFrame, 0);
    EXPECT_EQ(BossState.BossCircleState != 0, true) << "the circle from frame 190";
}

// Every slot is marked with pattern 60 beforehand, so any slot the spawn wrote over would show a
// different pattern.
TEST_F(Stage3BossTest, AFullPoolAtTheMidBossesSpawnWritesNoSlot) {
    StagePart = 1;
    for (Enemy& e : Enemies) {
        e.State = 1;
        e.Pattern = 60;
    }
    MidAt(0, 1);
    for (const Enemy& e : Enemies) EXPECT_EQ(e.Pattern, 60);
}

// HpMultiplier is 2, yet the mid-boss attack at frame 61 keeps 12000 hit points, while the boss's
// attacks double theirs. The values per Rank go into IntArg[0..2].
TEST_F(Stage3BossTest, TheMidBossAttackByRankWithoutTheHpFactor) {
    struct Case {
        int rank;
        int burst, first, second;
    } cases[] = {{0, 59, 5, 3}, {1, 69, 5, 2}, {2, 74, 4, 2}, {3, 79, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        SetUp();
        StagePart = 1;
        Rank = c.rank;
        HpMultiplier = 2;
        MidAt(0, 1);
        Enemy& boss = *BossEnemy();
        BossState.BossAlpha = 228;
        for (int t = 1; t <= 61; ++t) MidAt(1, t);
        EXPECT_EQ(boss.Pattern, 68);
        EXPECT_EQ(boss.IntArg[0], c.burst);
        EXPECT_EQ(boss.IntArg[1], c.first);
        EXPECT_EQ(boss.IntArg[2], c.second);
        EXPECT_EQ(boss.Hp, 12000);
        EXPECT_EQ(BossState.PhaseSeconds, 40);
        EXPECT_EQ(BossState.PhaseKind, 1);
        EXPECT_EQ(PatternArgInt[3], 0);
        // The alpha starts at 228 and is capped at 255 by frame 61.
        EXPECT_EQ(BossState.BossAlpha, 255) << "228 plus one a frame, held at 255";
    }
}

// Phase 2 restarts pattern 17 with RealArg[1] at 0 and alpha at 255. By frame 159, RealArg[1] is
// 158·6.5 = 1027 and alpha is 97. At frame 160 the boss is removed, and at frame 220 the stage
// moves to part 2.
TEST_F(Stage3BossTest, TheMidBossSinksAwayAndTheRoadFollowsAt220) {
    StagePart = 1;
    Enemy& boss = Present(192, 80);
    MidAt(2, 1);
    EXPECT_EQ(boss.Pattern, 17);
    EXPECT_EQ(boss.RealArg[1], 0);
    EXPECT_EQ(BossState.BossAlpha, 255);
    for (int t = 2; t <= 159; ++t) MidAt(2, t);
    EXPECT_DOUBLE_EQ(boss.RealArg[1], 158 * 6.5);
    EXPECT_EQ(BossState.BossAlpha, 255 - 158);
    MidAt(2, 160);
    EXPECT_EQ(boss.State, 0) << "removed quietly";
    for (int t = 161; t <= 219; ++t) MidAt(2, t);
    EXPECT_EQ(StagePart, 1);
    MidAt(2, 220);
    EXPECT_EQ(StagePart, 2);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
}

// ---- the boss's ordinary attacks ----

TEST_F(Stage3BossTest, TheOrdinaryAttacksBeginAtFrame101WithTheirValuesByRank) {
    struct Case {
        int phase, pattern, hp;
    } cases[] = {{1, 74, 12000}, {3, 75, 9000}, {5, 76, 8000}};
    for (int rank = 0; rank < 4; ++rank) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "Rank " << rank << " phase " << c.phase);
            SetUp();
            Rank = rank;
            HpMultiplier = 2;
            Enemy& boss = Present(150, 90);
            PatternArgInt[3] = 1;
            // PatternArgInt[3] is preset to 1, so the test can check that the attack's start
            // clears it to 0 on frame 101.
            for (int t = 1; t <= 101; ++t) CallAt(c.phase, t);
            EXPECT_EQ(boss.Pattern, c.pattern);
            EXPECT_EQ(boss.Hp, c.hp * 2);
            EXPECT_EQ(BossState.PhaseKind, 1);
            EXPECT_EQ(BossState.PhaseSeconds, 40);
            EXPECT_EQ(PatternArgInt[3], 0);
            if (c.phase == 1) {
                EXPECT_EQ(boss.IntArg[0], ByRank<int>(rank, 90, 80, 70, 60));
                EXPECT_EQ(boss.RealArg[2], ByRank<double>(rank, 16, 12, 15, 13));
                EXPECT_EQ(BossState.BossAlpha, 255);
            } else if (c.phase == 3) {
                EXPECT_EQ(boss.X, 192);
                EXPECT_EQ(boss.Y, 100);
                EXPECT_EQ(boss.RealArg[2], ByRank<double>(rank, 1.7, 2.6, 2.9, 3.2));
                EXPECT_EQ(boss.RealArg[3], ByRank<double>(rank, 1.2, 1.6, 1.7, 1.8));
                EXPECT_EQ(boss.IntArg[0], ByRank<int>(rank, 5, 4, 3, 3));
                EXPECT_EQ(boss.IntArg[1], ByRank<int>(rank, 9, 7, 5, 4));
                EXPECT_EQ(boss.IntArg[2], ByRank<int>(rank, 7, 4, 3, 3));
            } else {
                int arms = ByRank<int>(rank, 2, 4, 5, 6);
                double f = ByRank<double>(rank, 0.6, 0.7, 0.8, 0.85);
                EXPECT_EQ(boss.X, 192);
                EXPECT_EQ(boss.Y, 224);
                EXPECT_DOUBLE_EQ(boss.RealArg[1], 3.1415926535898);
                EXPECT_EQ(boss.IntArg[0], ByRank<int>(rank, 15, 14, 13, 12));
                EXPECT_EQ(boss.IntArg[1], arms);
                // The angle step is shared among arms+1 directions: at Rank 0, two arms give 2π/3
                // ≈ 2.094.
                EXPECT_DOUBLE_EQ(boss.RealArg[2], 6.2831853071796 / (arms + 1));
                EXPECT_DOUBLE_EQ(boss.RealArg[3], 0.23);
                EXPECT_DOUBLE_EQ(boss.RealArg[4], -0.21);
                // The factor f scales both shared steering values; at Rank 3, 0.012·0.85 = 0.0102.
                EXPECT_DOUBLE_EQ(PatternArgReal[0], 0.012 * f);
                EXPECT_DOUBLE_EQ(PatternArgReal[1], -0.0138 * f);
                EXPECT_DOUBLE_EQ(PatternArgReal[2], 0.8 * ByRank<double>(rank, 0.7, 0.8, 0.9, 1.0));
            }
        }
    }
}

// ---- the first card ----

TEST_F(Stage3BossTest, TheFirstCardsSweepersByRankAndCharacter) {
    // Frame 1 of phase 2 sends the boss toward (192,70) with pattern 14. Frame 21 lays two
    // emitters, at opposite corners for Ranks 0–1 and side by side on top for Ranks 2–3. Frame 61
    // declares card 43+rank for 50 seconds, and by frame 130 two type-10 effects mark the
    // emitters' places.
    struct Case {
        int rank, character;
        double x1, y1, x2, y2;
        int state1, state2;
        double angle1, angle2, turn2;
    } cases[] = {
        {0, 1, 102, 44, 282, 404, -1, -2, 0, 3.1415926535898, 0.07},
        {1, 0, 102, 44, 282, 404, -1, -2, 0, 3.1415926535898, 0.07},
        {2, 2, 172, 44, 212, 44, -1, -1, 3.1415926535898, 0, -0.07},
        {3, 0, 172, 44, 212, 44, -1, -1, 3.1415926535898, 0, -0.07},
    };
    // The modes equal (c+1)%3 and (c+2)%3, the same shifts that pick ColoursB and ColoursC.
    const int modes1[3] = {1, 2, 0};
    const int modes2[3] = {2, 0, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Rank " << c.rank << " character " << c.character);
        SetUp();
        Rank = c.rank;
        PlayerCharacter = c.character;
        // Running phase 0's first frame puts the shared colour rows in place before the emitters'
        // colours are compared with them.
        CallAt(0, 1);
        Enemy& boss = Present();
        CallAt(2, 1);
        EXPECT_EQ(boss.Pattern, 14);
        EXPECT_EQ(boss.RealArg[0], 192);
        EXPECT_EQ(boss.RealArg[1], 70);
        CallAt(2, 21);
        EXPECT_EQ(boss.Pattern, 77);
        EXPECT_EQ(boss.Pose, 3);
        std::vector<Bullet*> e = Live(0, 1000);
        ASSERT_EQ(e.size(), 2u);
        for (Bullet* b : e) ExpectEmitter(*b);
        ExpectColour(*e[0], ColoursB[c.character]);
        ExpectColour(*e[1], ColoursC[c.character]);
        EXPECT_EQ(e[0]->Pattern, 55);
        EXPECT_EQ(e[0]->IntArg[0], modes1[c.character]);
        EXPECT_EQ(e[1]->IntArg[0], modes2[c.character]);
        EXPECT_EQ(e[0]->IntArg[1], 0);
        EXPECT_EQ(e[1]->IntArg[1], 1);
        EXPECT_EQ(e[0]->IntArg[2], c.state1);
        EXPECT_EQ(e[1]->IntArg[2], c.state2);
        EXPECT_EQ(e[0]->X, c.x1);
        EXPECT_EQ(e[0]->Y, c.y1);
        EXPECT_EQ(e[1]->X, c.x2);
        EXPECT_EQ(e[1]->Y, c.y2);
        EXPECT_EQ(e[1]->RealArg[2], c.y2);
        EXPECT_DOUBLE_EQ(e[0]->RealArg[0], c.angle1);
        EXPECT_DOUBLE_EQ(e[1]->RealArg[0], c.angle2);
        EXPECT_DOUBLE_EQ(e[0]->RealArg[3], -0.07);
        EXPECT_DOUBLE_EQ(e[1]->RealArg[3], c.turn2);
        EXPECT_EQ(PatternArgInt[3], ByRank<int>(c.rank, 9, 6, 4, 3));
        EXPECT_DOUBLE_EQ(PatternArgReal[0], -1.5707963267949);
        EXPECT_EQ(PatternArgReal[1], 0);
        EXPECT_EQ(PatternArgReal[2], ByRank<double>(c.rank, 1.6, 2.0, 2.5, 2.8));
        EXPECT_EQ(PatternArgReal[3], ByRank<double>(c.rank, 0.35, 0.35, 0.56, 0.56));
        CallAt(2, 61);
        EXPECT_EQ(BossState.PhaseKind, 2);
        EXPECT_EQ(BossState.SpellNumber, 43 + c.rank);
        EXPECT_STREQ(BossState.SpellCardName, SpellCardNameOf(43 + c.rank));
        EXPECT_EQ(BossState.PhaseSeconds, 50);
        CallAt(2, 130);
        std::vector<Effect*> marks = EffectsOfType(10);
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_EQ(marks[0]->X, c.x1);
        EXPECT_EQ(marks[1]->Y, c.y2);
    }
}

// At Rank 0 with character 1, the first emitter takes ColoursB[1], which is green, at (102,44).
TEST_F(Stage3BossTest, WithCharacterOneTheFirstEmitterIsGreenAtRankZero) {
    PlayerCharacter = 1;
    CallAt(0, 1);
    Present();
    CallAt(2, 21);
    std::vector<Bullet*> e = Live(0, 1000);
    ASSERT_EQ(e.size(), 2u);
    ExpectColour(*e[0], {64, 255, 64});
    EXPECT_EQ(e[0]->X, 102);
    EXPECT_EQ(e[0]->Y, 44);
}

// ---- the second card ----

TEST_F(Stage3BossTest, TheSecondCardsDriftersStartWithTheVelocitiesOfTheirModes) {
    // The velocity pairs rotate with the character: the second drifter of character c moves like
    // the first drifter of character c+1. For example, (5.51,0) is the second drifter for
    // character 0 and the first for character 1.
    struct Case {
        int character;
        double vx1, vy1, vx2, vy2;
    } cases[] = {{0, 3.5, 2.7, 5.51, 0}, {1, 5.51, 0, -4.05, -1.7}, {2, -4.05, -1.7, 3.5, 2.7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        SetUp();
        PlayerCharacter = c.character;
        CallAt(0, 1);
        Enemy& boss = Present(150, 150);
        // At frame 81 of phase 4 the boss is placed at (192,224) with pattern 0, and the drifters
        // start at X 282 and X 102 on its row.
        CallAt(4, 81);
        EXPECT_EQ(boss.Pattern, 0);
        EXPECT_EQ(boss.X, 192);
        EXPECT_EQ(boss.Y, 224);
        EXPECT_EQ(boss.Pose, 3);
        std::vector<Bullet*> e = Live(0, 1000);
        ASSERT_EQ(e.size(), 2u);
        EXPECT_EQ(e[0]->Pattern, 57);
        EXPECT_EQ(e[0]->X, 282);
        EXPECT_EQ(e[1]->X, 102);
        EXPECT_EQ(e[0]->Y, 224);
        EXPECT_DOUBLE_EQ(e[0]->Vx, c.vx1);
        EXPECT_DOUBLE_EQ(e[0]->Vy, c.vy1);
        EXPECT_DOUBLE_EQ(e[1]->Vx, c.vx2);
        EXPECT_DOUBLE_EQ(e[1]->Vy, c.vy2);
        EXPECT_EQ(e[0]->IntArg[1], 0);
        EXPECT_EQ(e[1]->IntArg[1], 1);
        ExpectColour(*e[0], ColoursB[c.character]);
        ExpectColour(*e[1], ColoursC[c.character]);
    }
}

// On frame 81, PatternArgReal[0] = a4·(sin θ + a6) with θ = 0, and PatternArgReal[1] uses θ+π with
// a5. At Rank 0 that gives -0.0038·1.2 = -0.00456.
TEST_F(Stage3BossTest, TheSecondCardSteersTheCirclingSpeedsEveryFrameAndLaysItsRing) {
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        SetUp();
        Rank = rank;
        CallAt(0, 1);
        Present();
        CallAt(4, 81);
        double a4 = ByRank<double>(rank, -0.0038, -0.0055, 0.004, 0.0045);
        double a5 = ByRank<double>(rank, -0.0038, -0.0055, -0.004, -0.0045);
        double a6 = ByRank<double>(rank, 1.2, 1.4, 2.3, 2.5);
        EXPECT_EQ(PatternArgInt[3], ByRank<int>(rank, 18, 15, 10, 9));
        EXPECT_DOUBLE_EQ(PatternArgReal[0], a4 * (std::sin(0.0) + a6));
        EXPECT_DOUBLE_EQ(PatternArgReal[1], a5 * (std::sin(3.1415926535898) + a6));
        EXPECT_DOUBLE_EQ(PatternArgReal[2], 0.011);
        // Both angles are stored already advanced by 0.011, and frame 82 steers with them.
        EXPECT_DOUBLE_EQ(PatternArgReal[3], 3.1415926535898 + 0.011);
        CallAt(4, 82);
        EXPECT_DOUBLE_EQ(PatternArgReal[0], a4 * (std::sin(0.011) + a6));
        CallAt(4, 121);
        EXPECT_EQ(BossState.SpellNumber, 47 + rank);
        EXPECT_EQ(BossState.PhaseSeconds, 50);
        // Frame 121 declares card 47+rank and lays eight cancel-proof bullets at radius 48 around
        // (192,224), every π/4. For i = 2, the bullet sits at (192,272) with RealArg[0] = π/2.
        std::vector<Bullet*> ring = Live(1000, 2000);
        ASSERT_EQ(ring.size(), 8u);
        for (int i = 0; i < 8; ++i) {
            const Bullet& b = *ring[i];
            double x = 192 + 48 * std::cos(i * 0.78539816339745);
            double y = 224 + 48 * std::sin(i * 0.78539816339745);
            EXPECT_EQ(b.Kind, 2);
            EXPECT_EQ(b.BlendMode, 2);
            EXPECT_EQ(b.Pattern, 58);
            EXPECT_DOUBLE_EQ(b.X, x);
            EXPECT_DOUBLE_EQ(b.Y, y);
            EXPECT_DOUBLE_EQ(b.RealArg[0], std::atan2(y - 224, x - 192));
            EXPECT_NEAR(b.RealArg[1], 48, 1e-9);
            EXPECT_DOUBLE_EQ(b.RealArg[2], 3.1415926535898);
            EXPECT_EQ(b.IntArg[1], i % 2 == 0 ? -1 : -2);
            EXPECT_EQ(b.CancelProof, 1);
            EXPECT_EQ(b.Age, -99999);
            // The ring alternates IntArg[1] of -1 and -2 together with the character-0 rows B and
            // C.
            ExpectColour(b, i % 2 == 0 ? ColoursB[0] : ColoursC[0]);
        }
    }
}

// ---- the third card ----

TEST_F(Stage3BossTest, TheThirdCardsTurretsAndItsSettlingValue) {
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        SetUp();
        Rank = rank;
        PlayerCharacter = 2;
        CallAt(0, 1);
        Enemy& boss = Present();
        CallAt(6, 1);
        EXPECT_EQ(PatternArgInt[3], ByRank<int>(rank, 7, 6, 5, 4));
        EXPECT_EQ(PatternArgReal[1], ByRank<double>(rank, 1.0, 1.1, 1.2, 1.3));
        CallAt(6, 81);
        EXPECT_EQ(boss.Pattern, 78);
        EXPECT_EQ(boss.X, 192);
        EXPECT_EQ(boss.Y, 60);
        std::vector<Bullet*> t = Live(2000, 3000);
        ASSERT_EQ(t.size(), 2u);
        int pattern = rank < 2 ? 59 : 61;
        EXPECT_EQ(t[0]->Pattern, pattern);
        EXPECT_EQ(t[1]->Pattern, pattern);
        EXPECT_EQ(t[0]->IntArg[0], 0);
        EXPECT_EQ(t[1]->IntArg[0], 1);
        EXPECT_EQ(t[0]->Age, 94);
        EXPECT_EQ(t[1]->Age, rank < 2 ? 189 : 188);
        EXPECT_EQ(t[0]->RealArg[2], 92);
        EXPECT_EQ(t[1]->X, 292);
        EXPECT_EQ(t[1]->RealArg[1], 100);
        CallAt(6, 121);
        EXPECT_EQ(BossState.SpellNumber, 51 + rank);
        EXPECT_EQ(boss.Hp, 16000);
        CallAt(6, 169);
        EXPECT_EQ(PatternArgReal[0], 1.0);
        CallAt(6, 170);
        double target = rank < 2 ? 0.3 : 3.0;
        // PatternArgReal[0] holds 1.0 through frame 169, then on frame 170 moves one sixtieth of
        // the way toward its target. At Rank 0, that gives 1 + (0.3−1)/60 ≈ 0.98833.
        EXPECT_DOUBLE_EQ(PatternArgReal[0], 1.0 + (target - 1.0) / 60);
    }
}

// ---- the cards' hit points ----

// The three cards multiply their hit points by HpMultiplier (the last card does not, see its
// own tests): 12000, 24000 and 16000 times it, at every Rank, on the frame each card begins.
TEST_F(Stage3BossTest, TheThreeCardsMultiplyTheirHitPointsByHpMultiplier) {
    const struct {
        int phase, beginFrame, hp, spellBase;
    } cards[] = {{2, 61, 12000, 43}, {4, 121, 24000, 47}, {6, 121, 16000, 51}};
    for (int multiplier : {2, 3}) {
        for (int rank = 0; rank < 4; ++rank) {
            for (const auto& card : cards) {
                SCOPED_TRACE(testing::Message() << "x" << multiplier << " Rank " << rank << " phase " << card.phase);
                SetUp();
                Rank = rank;
                HpMultiplier = multiplier;
                Enemy& boss = Present();
                // Every frame before the card's own frame is run, so the check also covers that no
                // card begins early.
                for (int t = 1; t < card.beginFrame; ++t) CallAt(card.phase, t);
                EXPECT_EQ(BossState.PhaseKind, 0) << "not before its frame";
                CallAt(card.phase, card.beginFrame);
                EXPECT_EQ(BossState.PhaseKind, 2);
                EXPECT_EQ(BossState.SpellNumber, card.spellBase + rank);
                EXPECT_EQ(BossState.PhaseSeconds, 50);
                EXPECT_EQ(boss.Hp, card.hp * multiplier);
                EXPECT_EQ(boss.HpMax, card.hp * multiplier);
            }
        }
    }
}

// ---- the pause, the closing and Stage 4 ----

TEST_F(Stage3BossTest, APauseOf180FramesBeforeTheLastCard) {
    // Frames 1 to 179 of phase 7 stay in phase 7. Frame 180 moves to phase 8 and resets
    // StageFrame.
    Present();
    for (int t = 1; t < 180; ++t) {
        CallAt(7, t);
        ASSERT_EQ(BossPhase, 7);
    }
    CallAt(7, 180);
    EXPECT_EQ(BossPhase, 8);
    EXPECT_EQ(StageFrame, 0);
}

// Frame 32 of phase 9 removes the boss, and frame 196 opens a conversation. The test zeroes
// ConversationLine itself before phase 10, whose first frame grants a clear bonus and whose frame
// 200 hands over to Stage 4 with everything reset.
TEST_F(Stage3BossTest, TheClosingAndTheHandOverToStageFour) {
    testsupport::ScopedWorkingDir dir;  // the clear is saved
    Enemy& boss = Present();
    CallAt(9, 32);
    EXPECT_EQ(boss.State, 0);
    CallAt(9, 196);
    EXPECT_NE(ConversationLine, 0);
    ConversationLine = 0;
    CallAt(10, 1);
    EXPECT_GT(Player.ClearBonus, 0);
    CallAt(10, 200);
    EXPECT_EQ(Stage, 4);
    EXPECT_EQ(StagePart, 0);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
}

// Among cards 43–54, Ranks 0 and 1 share a name, Ranks 2 and 3 share another, and the two names
// differ. Among cards 55–66, only Ranks 0 and 1 share a name. No name from 43 to 66 is empty.
TEST_F(Stage3BossTest, TheCardNamesShareTheirTextsAsTheCardsSay) {
    for (int base : {43, 47, 51}) {
        EXPECT_STREQ(SpellCardNameOf(base), SpellCardNameOf(base + 1));
        EXPECT_STREQ(SpellCardNameOf(base + 2), SpellCardNameOf(base + 3));
        EXPECT_STRNE(SpellCardNameOf(base), SpellCardNameOf(base + 2));
    }
    for (int base : {55, 59, 63}) {
        EXPECT_STREQ(SpellCardNameOf(base), SpellCardNameOf(base + 1));
        EXPECT_STRNE(SpellCardNameOf(base + 1), SpellCardNameOf(base + 2));
        EXPECT_STRNE(SpellCardNameOf(base + 2), SpellCardNameOf(base + 3));
    }
    for (int n = 43; n <= 66; ++n) EXPECT_STRNE(SpellCardNameOf(n), "") << n;
}

}  // namespace
