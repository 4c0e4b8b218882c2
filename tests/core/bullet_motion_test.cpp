/*
 * Checks how SetBulletMotion turns a motion code into a bullet's Pattern, Age, CancelProof and
 * argument fields. It reads PatternArgInt, PatternArgReal, Rank, StageFrame and the random table
 * along the way. The fixture seeds every pattern argument with a value that shows its index and
 * puts slot 17 in flight at Age 5 with heading 1.25. Any field a code leaves alone therefore stays
 * recognisable, and unknown codes must change nothing.
 */
#include <gtest/gtest.h>

#include "core/bullets.h"
#include "core/game_state.h"
#include "core/random.h"
#include "support/world.h"

namespace {

constexpr int Slot = 17;

class BulletMotion : public ::testing::Test {
protected:
    // Int argument i is 100 + i and real argument i is 0.5 + i, so a 103 in a bullet field shows
    // that it came from PatternArgInt[3].
    void SetUp() override {
        ResetWorld();
        for (int i = 0; i < PatternArgCount; ++i) {
            PatternArgInt[i] = 100 + i;
            PatternArgReal[i] = 0.5 + i;
        }
        Bullet& b = Bullets[Slot];
        b.State = 1;
        b.Pattern = 77;
        b.Age = 5;
        b.Angle = 1.25;
        b.Vx = 1;
        b.Vy = 1;
    }
    Bullet& B() { return Bullets[Slot]; }
};

}  // namespace

TEST_F(BulletMotion, SystematicCodesPickTheQuadrantOfTheVelocity) {
    struct Case {
        double vx, vy;
        int quadrant;
    };
    // A zero component counts as non-negative.
    const Case cases[] = {{-1, -1, 0}, {-1, 1, 1}, {1, -1, 2}, {1, 1, 3}, {0, 0, 3},
                          {-1, 0, 1}, {0, -1, 2}, {-0.0, -0.0, 3}};
    for (int code : {0, 1, 2, 53}) {
        // Codes 0 and 1 use the pattern blocks that start at 0 and at 4; codes 2 and 53 share the
        // block that starts at 8.
        int base = code == 0 ? 0 : code == 1 ? 4 : 8;
        // Quadrant 0 is vx < 0 and vy < 0, 1 is only vx < 0, 2 is only vy < 0, and 3 is neither;
        // because -0.0 < 0 is false, {-0.0, -0.0} lands in 3.
        for (Case c : cases) {
            B().Vx = c.vx;
            B().Vy = c.vy;
            SetBulletMotion(Slot, code);
            EXPECT_EQ(B().Pattern, base + c.quadrant) << code << " " << c.vx << "," << c.vy;
            EXPECT_EQ(B().Age, 5);
        }
    }
}

TEST_F(BulletMotion, SystematicCodesCopyTheirArguments) {
    SetBulletMotion(Slot, 1);
    EXPECT_EQ(B().RealArg[0], PatternArgReal[0]);
    EXPECT_EQ(B().RealArg[1], PatternArgReal[1]);
    SetBulletMotion(Slot, 2);
    EXPECT_EQ(B().IntArg[0], 100);
    EXPECT_EQ(B().IntArg[1], 101);
    SetBulletMotion(Slot, 53);
    // Code 53 copies from PatternArgInt[3] and [4], not from the first two arguments.
    EXPECT_EQ(B().IntArg[0], 103);
    EXPECT_EQ(B().IntArg[1], 104);
}

TEST_F(BulletMotion, CodesWithTheirFieldsAndAges) {
    struct Case {
        int code;
        int pattern;
        int age;  // -1000: unchanged
        int cancelProof;
    };
    const int unchanged = -1000;
    const Case cases[] = {
        {15, 15, 100, 0},        {16, 16, 100, 0},        {19, 19, unchanged, 1},
        {24, 24, 100, 0},        {29, 29, -200, 0},       {30, 30, -300, 0},
        {34, 34, unchanged, 1},  {36, 36, -303, 0},       {51, 51, unchanged, 0},
        {60, 60, unchanged, 0},  {62, 62, unchanged, 0},  {70, 70, 100, 0},
        {96, 96, unchanged, 0},  {115, 115, unchanged, 0},
    };
    for (Case c : cases) {
        // SetUp is run again for each row, so Age starts at 5 and ResetWorld clears CancelProof.
        SetUp();
        SetBulletMotion(Slot, c.code);
        EXPECT_EQ(B().Pattern, c.pattern) << c.code;
        EXPECT_EQ(B().Age, c.age == unchanged ? 5 : c.age) << c.code;
        EXPECT_EQ(B().CancelProof, c.cancelProof) << c.code;
    }
}

TEST_F(BulletMotion, CurvingCodesKeepTheHeadingAndTheirRates) {
    SetBulletMotion(Slot, 15);
    EXPECT_EQ(B().RealArg[0], 0.5);

    SetUp();
    SetBulletMotion(Slot, 16);
    EXPECT_EQ(B().RealArg[0], 0.5);
    EXPECT_EQ(B().RealArg[1], 1.25);

    SetUp();
    // Code 24 picks its fourth rate by Rank, which here goes through SelectByRankReal with Rank 2.
    Rank = 2;
    SetBulletMotion(Slot, 24);
    EXPECT_EQ(B().RealArg[0], 1.25);
    EXPECT_EQ(B().RealArg[1], 0);
    EXPECT_EQ(B().RealArg[2], 0.14);
    EXPECT_EQ(B().RealArg[3], SelectByRankReal(0.91, 0.915, 0.93, 0.94, 0, 0));

    SetUp();
    SetBulletMotion(Slot, 29);
    EXPECT_EQ(B().RealArg[0], 1.25);
    EXPECT_EQ(B().RealArg[1], 0);
    EXPECT_EQ(B().RealArg[2], 0.05);
    EXPECT_EQ(B().IntArg[0], 100);

    SetUp();
    SetBulletMotion(Slot, 30);
    // Code 30 scales PatternArgInt[2], which is 102, by 0.03.
    EXPECT_EQ(B().RealArg[2], 102 * 0.03);
    EXPECT_EQ(B().IntArg[0], 100);

    SetUp();
    SetBulletMotion(Slot, 34);
    EXPECT_EQ(B().RealArg[0], 1.25);
    EXPECT_EQ(B().RealArg[1], 0);

    SetUp();
    SetBulletMotion(Slot, 36);
    EXPECT_EQ(B().RealArg[0], 1.25);
    EXPECT_EQ(B().RealArg[2], 0.1);
    EXPECT_EQ(B().IntArg[0], 202);

    SetUp();
    SetBulletMotion(Slot, 70);
    EXPECT_EQ(B().RealArg[0], 0.5);
    EXPECT_EQ(B().RealArg[1], 1.25);
}

TEST_F(BulletMotion, OtherCodesCopyTheirArguments) {
    SetBulletMotion(Slot, 19);
    EXPECT_EQ(B().IntArg[0], 100);
    EXPECT_EQ(B().IntArg[1], 101);
    // Code 19 copies int arguments 0, 1 and 3 and leaves IntArg[2] at 0.
    EXPECT_EQ(B().IntArg[2], 0);
    EXPECT_EQ(B().IntArg[3], 103);

    SetUp();
    SetBulletMotion(Slot, 96);
    EXPECT_EQ(B().IntArg[0], 100);
    EXPECT_EQ(B().IntArg[1], 101);
    EXPECT_EQ(B().RealArg[0], 2.0);

    SetUp();
    // The 9 preset here shows that code 115 actively clears RealArg[0].
    B().RealArg[0] = 9;
    SetBulletMotion(Slot, 115);
    EXPECT_EQ(B().RealArg[0], 0);
}

TEST_F(BulletMotion, AnUnknownCodeLeavesTheBulletAlone) {
    for (int code : {-1, 3, 14, 52, 61, 116, 1000}) {
        SetBulletMotion(Slot, code);
        EXPECT_EQ(B().Pattern, 77) << code;
        EXPECT_EQ(B().Age, 5);
    }
    // None of these codes draws a random number.
    EXPECT_EQ(RandomIndex, 0);
}

TEST_F(BulletMotion, Code50DrawsOneSideStepPerBullet) {
    // RandInt(2) = (int)(entry / 10000 x 3): entries 0, 4000, 9999 give 0, 1, 2.
    RandomTable[1] = 0;
    RandomTable[2] = 4000;
    RandomTable[3] = 9999;
    // The three draws read table entries 1, 2 and 3 in turn and map 0, 1 and 2 to side steps of
    // -30, 0 and 30.
    for (int expected : {-30, 0, 30}) {
        SetBulletMotion(Slot, 50);
        EXPECT_EQ(B().Pattern, 50);
        EXPECT_EQ(B().IntArg[0], expected);
    }
    EXPECT_EQ(RandomIndex, 3);
}

TEST_F(BulletMotion, Code63DrawsAnOffsetExceptOnFrame121) {
    RandomTable[1] = 5000;  // RandReal(3141) = 0.5 x 3142 = 1571
    StageFrame = 120;
    SetBulletMotion(Slot, 63);
    EXPECT_EQ(B().Pattern, 63);
    EXPECT_DOUBLE_EQ(B().RealArg[0], 1571 * 0.001);
    EXPECT_EQ(RandomIndex, 1);
    // On frame 121 the offset is 0 and no entry is drawn, so RandomIndex stays at 1.
    StageFrame = 121;
    SetBulletMotion(Slot, 63);
    EXPECT_EQ(B().RealArg[0], 0);
    EXPECT_EQ(RandomIndex, 1);
}
