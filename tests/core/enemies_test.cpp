/*
 * Checks the enemy pool through its public calls. SpawnEnemy and SpawnBoss claim the first free
 * slot, RunStage ages each live enemy and updates its facing and animation frame, and the field
 * queries count only live enemies strictly inside the field. Each test starts from ResetWorld so
 * that the shared globals (Enemies, BossState, Stage, StagePart, BossPhase, EnemySerialCounter)
 * hold known values, then writes those globals directly before the call under test. Case tables
 * reset the world for each case and stream the case values into every failure message.
 */
#include <gtest/gtest.h>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "support/world.h"

// Slot 0 is taken, so slot 1 is expected. Slot 1 is pre-filled with stale values to show which
// fields SpawnEnemy resets (State, Age, Kind, HP 60, Drops 1, Serial, Intangible) and which it
// leaves as they were.
TEST(SpawnEnemy, SetsUpTheFirstFreeSlot) {
    ResetWorld();
    Enemies[0].State = 1;
    Enemies[1].Pattern = 33;
    Enemies[1].X = 12;
    Enemies[1].IntArg[3] = 4;
    Enemies[1].Intangible = 1;
    // The counter's value becomes the new enemy's Serial and is then advanced by one: 17 in gives
    // Serial 17 and a counter of 18.
    EnemySerialCounter = 17;
    ASSERT_EQ(SpawnEnemy(), 1);
    const Enemy& e = Enemies[1];
    EXPECT_EQ(e.State, 1);
    EXPECT_EQ(e.Age, 0);
    EXPECT_EQ(e.Kind, 0);
    EXPECT_EQ(e.HpMax, 60);
    EXPECT_EQ(e.Hp, 60);
    EXPECT_EQ(e.Drops, 1);
    EXPECT_EQ(e.Serial, 17);
    EXPECT_EQ(e.Intangible, 0);
    // The rest keeps the slot's previous values.
    EXPECT_EQ(e.Pattern, 33);
    EXPECT_EQ(e.X, 12);
    EXPECT_EQ(e.IntArg[3], 4);
    EXPECT_EQ(EnemySerialCounter, 18);
}

// A counter of 999 is handed out as is and then wraps to 0 instead of reaching 1000, the serial
// the boss test expects. With every slot busy SpawnEnemy returns -1 and leaves the counter alone,
// so a failed spawn uses up no serial.
TEST(SpawnEnemy, SerialWrapsAfter999AndAFullPoolGivesMinusOne) {
    ResetWorld();
    EnemySerialCounter = 999;
    ASSERT_EQ(SpawnEnemy(), 0);
    EXPECT_EQ(Enemies[0].Serial, 999);
    EXPECT_EQ(EnemySerialCounter, 0);
    for (Enemy& e : Enemies) e.State = 1;
    EXPECT_EQ(SpawnEnemy(), -1);
    EXPECT_EQ(EnemySerialCounter, 0);
}

// SpawnBoss takes the first free slot like SpawnEnemy, but gives it Kind 13 here, Serial 1000,
// Intangible 1 and Pose 0. It also sets up the fight: present, its slot, marker on, alpha 255 and
// the index passed in. It clears PhaseKind and BossDamageMode, which are pre-set to 2 to prove the
// reset.
TEST(SpawnBoss, MakesTheBossAndItsFight) {
    ResetWorld();
    Enemies[0].State = 1;
    Stage = 2;
    StagePart = 3;
    BossState.PhaseKind = 2;
    BossState.BossDamageMode = 2;
    ASSERT_EQ(SpawnBoss(3), 1);
    const Enemy& e = Enemies[1];
    EXPECT_EQ(e.State, 1);
    EXPECT_EQ(e.Kind, 13);
    EXPECT_EQ(e.Age, 0);
    EXPECT_EQ(e.Serial, 1000);
    EXPECT_EQ(e.Intangible, 1);
    EXPECT_EQ(e.Pose, 0);
    EXPECT_EQ(BossState.BossPresent, 1);
    EXPECT_EQ(BossState.BossSlot, 1);
    EXPECT_EQ(BossState.BossMarkerOn, 1);
    EXPECT_EQ(BossState.BossAlpha, 255);
    EXPECT_EQ(BossState.PhaseKind, 0);
    EXPECT_EQ(BossState.BossDamageMode, 0);
    EXPECT_EQ(BossState.BossIndex, 3);
    EXPECT_EQ(BossState.SpellsLeft, 2);
    EXPECT_EQ(EnemySerialCounter, 0);  // bosses take no ordinary serial
}

// SpellsLeft comes from Stage and StagePart and, in stage 6, from BossPhase as well. 6/3 gives 9
// at phase 0 but 0 at phase 4, while 6/1 gives 2 at both phase 0 and phase 5. Part 1 of stages 0,
// 1, 3 and 5 gives 0, and so does stage 7 with parts 0 and 6.
TEST(SpawnBoss, SpellsLeftByStageAndPart) {
    struct Case {
        int stage, part, phase, spells;
    };
    const Case cases[] = {
        {0, 1, 0, 0}, {0, 3, 0, 1}, {1, 1, 0, 0}, {1, 3, 0, 2}, {2, 3, 0, 2}, {3, 1, 0, 0},
        {3, 3, 0, 3}, {4, 3, 0, 3}, {5, 1, 0, 0}, {5, 2, 0, 4}, {5, 3, 0, 4}, {6, 1, 0, 2},
        {6, 1, 5, 2}, {6, 3, 0, 9}, {6, 3, 4, 0}, {7, 0, 0, 0}, {7, 6, 0, 0},
    };
    for (Case c : cases) {
        ResetWorld();
        Stage = c.stage;
        StagePart = c.part;
        BossPhase = c.phase;
        SpawnBoss(0);
        EXPECT_EQ(BossState.SpellsLeft, c.spells) << c.stage << "/" << c.part << "/" << c.phase;
    }
}

// With no free slot SpawnBoss returns -1 and does not touch BossState, so the old slot 7 and the
// absent flag survive. BossEnemy() still returns non-null here, so a non-null result does not by
// itself mean that a boss is present.
TEST(SpawnBoss, AFullPoolLeavesTheFightAsItWas) {
    ResetWorld();
    for (Enemy& e : Enemies) e.State = 1;
    BossState.BossSlot = 7;
    BossState.BossPresent = 0;
    EXPECT_EQ(SpawnBoss(2), -1);
    EXPECT_EQ(BossState.BossSlot, 7);
    EXPECT_EQ(BossState.BossPresent, 0);
    EXPECT_NE(BossEnemy(), nullptr);
}

// StartBossCircle sets state 1, spin 16 with factor 1, and zeroes both angles, the size and the
// multi flag. Size and multi are pre-set to non-zero values so that their reset shows.
TEST(StartBossCircle, StartValues) {
    ResetWorld();
    BossState.BossCircleMulti = 1;
    BossState.BossCircleSize = 9;
    StartBossCircle();
    EXPECT_EQ(BossState.BossCircleState, 1);
    EXPECT_EQ(BossState.BossCircleSpin, 16.0);
    EXPECT_EQ(BossState.BossCircleSpinFactor, 1.0);
    EXPECT_EQ(BossState.BossCircleAngle, 0);
    EXPECT_EQ(BossState.BossCircleAngle2, 0);
    EXPECT_EQ(BossState.BossCircleSize, 0);
    EXPECT_EQ(BossState.BossCircleMulti, 0);
}

// The bounds are strict on all four sides: x must be above 0 and below 384, y above 0 and below
// 448. So (0,100), (384,100), (100,448) and (100,0) are off the field, while (383.5, 447.5) is on
// it.
TEST(EnemyField, StrictBoundsAndCount) {
    ResetWorld();
    struct Case {
        double x, y;
        int on;
    };
    const Case cases[] = {{1, 1, 1}, {0, 100, 0}, {384, 100, 0}, {100, 448, 0}, {100, 0, 0},
                          {383.5, 447.5, 1}};
    int expected = 0;
    for (int i = 0; i < 6; ++i) {
        Enemies[i].State = 1;
        Enemies[i].X = cases[i].x;
        Enemies[i].Y = cases[i].y;
        EXPECT_EQ(IsEnemyOnField(i), cases[i].on) << i;
        expected += cases[i].on;
    }
    Enemies[10].X = 100;  // free: not counted
    Enemies[10].Y = 100;
    EXPECT_EQ(CountEnemiesOnField(), expected);
    // Indices -1 and 80 are out of range: the field check answers 0 and EnemyAt gives null instead
    // of reading outside the pool.
    EXPECT_EQ(IsEnemyOnField(-1), 0);
    EXPECT_EQ(IsEnemyOnField(80), 0);
    EXPECT_EQ(EnemyAt(80), nullptr);
}

// RunStage adds one to Age and sets Facing to 1 when X fell since FacingPrevX, 2 when it rose and
// 0 when it stayed the same, then copies X into FacingPrevX. Worked case: age 9 moving right
// becomes age 10, floor(1.0) mod 2 = 1, plus 2 for moving gives 3. Ages still negative after the
// frame give a base frame of 0, as in -30 to -29 and -5 to -4.
TEST(RunStage, EnemiesAgeAndFaceTheirSidewaysMove) {
    ResetWorld();
    struct Case {
        double prevX, x;
        int age;  // before the frame
        int facing, anim;
    };
    // AnimFrame = floor(Age x 0.1) mod 2 (+2 when moving), from the Age after the frame.
    const Case cases[] = {
        {50, 50, 0, 0, 0},  {50, 49, 0, 1, 2},  {50, 51, 0, 2, 2},   {50, 50, 9, 0, 1},
        {50, 50, 19, 0, 0}, {50, 51, 9, 2, 3},  {50, 50, -30, 0, 0}, {50, 49, -5, 1, 2},
        {50, 50, -1, 0, 0},
    };
    for (Case c : cases) {
        ResetWorld();
        Enemy& e = Enemies[4];
        e.State = 1;
        e.Kind = 2;
        e.FacingPrevX = c.prevX;
        e.X = c.x;
        e.Age = c.age;
        RunStage();
        EXPECT_EQ(e.Age, c.age + 1);
        EXPECT_EQ(e.Facing, c.facing) << c.prevX << "->" << c.x << " age " << c.age;
        EXPECT_EQ(e.AnimFrame, c.anim) << c.prevX << "->" << c.x << " age " << c.age;
        EXPECT_EQ(e.FacingPrevX, c.x);
    }
}

// Kind 12 keeps its Facing and FacingPrevX although X moved from 20 to 10, yet it still ages. Kind
// 103 gets Facing 1 for the same leftward move.
TEST(RunStage, BossesKeepTheirFacingAndFamiliarsGetOne) {
    ResetWorld();
    Enemies[0].State = 1;
    Enemies[0].Kind = 12;
    Enemies[0].X = 10;
    Enemies[0].FacingPrevX = 20;
    Enemies[0].Facing = 0;
    Enemies[1].State = 1;
    Enemies[1].Kind = 103;
    Enemies[1].X = 10;
    Enemies[1].FacingPrevX = 20;
    RunStage();
    EXPECT_EQ(Enemies[0].Facing, 0);
    EXPECT_EQ(Enemies[0].FacingPrevX, 20);
    EXPECT_EQ(Enemies[0].Age, 1);
    EXPECT_EQ(Enemies[1].Facing, 1);
}

// Pattern indices below 0 or past the table (151 and above here) run no pattern function, but Age
// still advances.
TEST(RunStage, APatternOutsideTheTableRunsNothingButTheEnemyStillAges) {
    for (int pattern : {-1, 151, 5000}) {
        ResetWorld();
        Enemies[2].State = 1;
        Enemies[2].Pattern = pattern;
        RunStage();
        EXPECT_EQ(Enemies[2].Age, 1);
    }
}

TEST(RunStage, EveryStageAndPartRunsWithoutAScriptOutsideTheTable) {
    // Stages 0..7 and parts outside 0..3: nothing reads past the script table.
    for (int stage : {-1, 0, 3, 6, 7, 8}) {
        for (int part : {-1, 0, 3, 4, 7}) {
            ResetWorld();
            Stage = stage;
            StagePart = part;
            RunStage();
            // Only a normal return and an unchanged Stage are checked: RunStage must not rewrite
            // Stage for any of these inputs.
            EXPECT_EQ(Stage, stage);
        }
    }
}

// Each index below EnemyPatternCount must hold a function, so any in-range Pattern resolves to
// code.
TEST(EnemyTable, HasEveryEntry) {
    for (int i = 0; i < EnemyPatternCount; ++i) EXPECT_NE(EnemyPatternTable[i], nullptr) << i;
}
