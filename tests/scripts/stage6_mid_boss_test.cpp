// The Extra stage's mid-boss: the entrance, the three cards with their orbs, the water line,
// the wander, the rain of changing colour, and the exit into road section B.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "platform/kit.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using behaviourtest::TaggedReal;

namespace {

// Each test starts from a reset world with a tagged random table, on stage 6 part 1 at rank 4,
// with the player at (192, 400); the world is reset again afterwards.
class Stage6MidBossTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        behaviourtest::TagRandomTable();
        Stage = 6;
        StagePart = 1;
        Rank = 4;
        Player.X = 192;
        Player.Y = 400;
    }
    void TearDown() override { ResetWorld(); }

    // Sets the phase and frame counter and then runs the script once, so a test can play any
    // single frame without the frames before it.
    static void CallAt(int phase, int t) {
        BossPhase = phase;
        StageFrame = t;
        Stage6MidBoss();
    }

    // The boss as the entrance leaves it.
    static Enemy& EnterBoss() {
        // Frame 1 of phase 0 lays the boss; the reference is to whatever slot BossState.BossSlot
        // names after that call.
        CallAt(0, 1);
        return Enemies[BossState.BossSlot];
    }

    // Returns live slots only, in index order, so a freed bullet of the same kind is not counted.
    static std::vector<int> LiveBulletsOfKind(int kind) {
        std::vector<int> slots;
        for (int i = 0; i < BulletPoolSize; ++i)
            if (Bullets[i].State != 0 && Bullets[i].Kind == kind) slots.push_back(i);
        return slots;
    }
};

}  // namespace

TEST_F(Stage6MidBossTest, EntersFromAboveAndAdvancesAtFrame60) {
    Enemy& boss = EnterBoss();
    EXPECT_EQ(boss.State, 1);
    EXPECT_EQ(boss.Kind, 16);
    EXPECT_EQ(boss.Pattern, 14);
    EXPECT_EQ(boss.X, 192);
    EXPECT_EQ(boss.Y, -30);
    EXPECT_EQ(boss.RealArg[0], 192);
    EXPECT_EQ(boss.RealArg[1], 140);
    CallAt(0, 10);
    EXPECT_NE(BossState.BossCircleState, 0);
    // Frame 60 of the entrance advances to phase 1 and resets StageFrame to 0, which the script
    // does itself.
    CallAt(0, 60);
    EXPECT_EQ(BossPhase, 1);
    EXPECT_EQ(StageFrame, 0);
}

TEST_F(Stage6MidBossTest, TheFirstCardItsBlueOrbAndTheSinkingWaterLine) {
    Enemy& boss = EnterBoss();
    CallAt(1, 1);
    EXPECT_EQ(boss.Pattern, 17);
    EXPECT_EQ(boss.RealArg[0], 192);
    EXPECT_EQ(boss.RealArg[1], 90);
    EXPECT_EQ(boss.RealArg[2], 40);
    EXPECT_EQ(boss.RealArg[3], 40);
    CallAt(1, 100);
    EXPECT_EQ(BossState.SpellNumber, 122);
    EXPECT_EQ(BossState.PhaseSeconds, 60);
    EXPECT_EQ(boss.Hp, 27000);
    EXPECT_EQ(std::string(BossState.SpellCardName), SpellCardNameOf(122));
    CallAt(1, 160);
    EXPECT_EQ(boss.Pose, 3);
    bool blueFlash = false;
    for (const Effect& fx : Effects) {
        if (fx.State != 0 && fx.Type == 10 && fx.X == 192 && fx.Y == 90 &&
            fx.Value == static_cast<int>(ColorFromRgb(0, 0, 255)))
            blueFlash = true;
    }
    EXPECT_TRUE(blueFlash);
    // The boss is moved off her target so frame 200 shows what it snaps back (y to 90) and what it
    // keeps (x at 180, where the orb is laid).
    boss.X = 180;
    boss.Y = 95;
    // With the index at 0, exactly one draw happens at frame 200, so the orb's side comes from
    // entry 1 of the tagged table.
    RandomIndex = 0;
    CallAt(1, 200);
    EXPECT_EQ(boss.Y, 90);
    EXPECT_EQ(boss.Pose, 0);
    // PatternArgReal[0] starts at 328 and drops 0.06 each frame: 327.94 after frame 200, and 328 -
    // 0.06 * 299 after frames 201 to 498.
    EXPECT_DOUBLE_EQ(PatternArgReal[0], 328 - 0.06);
    std::vector<int> orbs = LiveBulletsOfKind(18);
    ASSERT_EQ(orbs.size(), 1u);
    const Bullet& orb = Bullets[orbs[0]];
    EXPECT_EQ(orb.Pattern, 109);
    EXPECT_EQ(orb.CancelProof, 1);
    EXPECT_EQ(orb.Blue, 255);
    EXPECT_EQ(orb.BlendMode, 2);
    EXPECT_EQ(orb.X, 180);
    EXPECT_EQ(orb.Y, 90);
    EXPECT_EQ(orb.Speed, 0);
    EXPECT_EQ(orb.IntArg[0], 0) << "RandInt(1) of draw 1 on the tagged table";
    EXPECT_EQ(orb.RealArg[0], 0) << "toward the right wall";
    EXPECT_EQ(orb.RealArg[1], 0.1);
    EXPECT_EQ(RandomIndex, 1);
    for (int t = 201; t <= 498; ++t) CallAt(1, t);
    EXPECT_EQ(RandomIndex, 1) << "no new target before frame 499";
    EXPECT_NEAR(PatternArgReal[0], 328 - 0.06 * 299, 1e-9);
}

// The new x is the player's, held to 130..254, plus the offset (draw - 30) taken whole: with
// the x draw reading entry 12, adding the draw first and then taking 30 would end one bit
// away at each of these bases.
TEST_F(Stage6MidBossTest, TheWanderPicksAPointOverThePlayersSide) {
    struct Case {
        int phase, t;
        double playerX, baseX;
    } cases[] = {{1, 499, 20, 130}, {1, 799, 370, 254}, {2, 599, 200, 200}, {2, 899, 100, 130}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        // Every case starts from a fresh world, so draws and the boss's fields from one case never
        // reach the next.
        SetUp();
        Enemy& boss = EnterBoss();
        Player.X = c.playerX;
        RandomIndex = 0;
        // The y target is drawn first and the x offset second, so two draws are used in all; the
        // player's x is then held to 130..254, giving 130 for 20, 254 for 370, and 200 unchanged.
        RandomTable[2] = 12;
        CallAt(c.phase, c.t);
        EXPECT_DOUBLE_EQ(boss.RealArg[1], 70 + 0.1 * TaggedReal(1, 500));
        double offset = TaggedReal(12, 60) - 30;  // RandReal(60) - 30 on entry 12
        EXPECT_EQ(boss.RealArg[0], c.baseX + offset);
        EXPECT_EQ(RandomIndex, 2);
    }
    SetUp();
    EnterBoss();
    RandomIndex = 0;
    // Frame 299 of phase 2 and frame 199 of phase 1 both fall before the wander's first frame, so
    // neither may draw.
    CallAt(2, 299);
    CallAt(1, 199);
    EXPECT_EQ(RandomIndex, 0) << "not before the wander begins";
}

TEST_F(Stage6MidBossTest, TheSecondCardRestartsTheStoppedOrbAndSendsTheRedEater) {
    Enemy& boss = EnterBoss();
    Bullet& stale = behaviourtest::PlaceBullet(3, 25, 50, 50);  // a freed slot keeps its fields
    stale.Kind = 18;
    stale.State = 0;
    Bullet& parked = behaviourtest::PlaceBullet(7, 25, 364, 200);
    parked.Kind = 18;
    parked.CancelProof = 1;
    Bullet& second = behaviourtest::PlaceBullet(8, 25, 20, 200);
    second.Kind = 18;
    // Only the first live kind-18 bullet is restarted: slot 3 is freed and slot 8 comes after slot
    // 7, so both keep pattern 25.
    CallAt(2, 200);
    EXPECT_EQ(BossState.SpellNumber, 123);
    EXPECT_EQ(boss.Hp, 8000);
    EXPECT_EQ(boss.RealArg[1], 110);
    CallAt(2, 260);
    EXPECT_EQ(boss.Pose, 3);
    // The boss is placed at (200, 110) before frame 300, so the red eater's X shows that it starts
    // at her position.
    boss.X = 200;
    boss.Y = 110;
    CallAt(2, 300);
    EXPECT_EQ(parked.Pattern, 111);
    EXPECT_EQ(parked.RealArg[1], 0.1);
    EXPECT_EQ(second.Pattern, 25) << "only the first";
    EXPECT_EQ(stale.Pattern, 25);
    EXPECT_EQ(PatternArgReal[0], 140);
    EXPECT_EQ(boss.Pose, 0);
    int eater = -1;
    for (int i = 0; i < BulletPoolSize; ++i)
        if (Bullets[i].State != 0 && Bullets[i].Pattern == 112) eater = i;
    ASSERT_GE(eater, 0);
    EXPECT_EQ(Bullets[eater].Kind, 18);
    EXPECT_EQ(Bullets[eater].Red, 255);
    EXPECT_EQ(Bullets[eater].CancelProof, 1);
    EXPECT_EQ(Bullets[eater].X, 200);
    EXPECT_EQ(Bullets[eater].RealArg[0], 0);
}

TEST_F(Stage6MidBossTest, TheThirdCardsRainRunsThroughTheColours) {
    Enemy& boss = EnterBoss();
    CallAt(3, 200);
    EXPECT_EQ(BossState.SpellNumber, 124);
    EXPECT_EQ(boss.Hp, 21000);
    EXPECT_EQ(boss.Pose, 3);
    CallAt(3, 260);
    EXPECT_EQ(boss.Pose, 0);
    std::vector<int> drops = LiveBulletsOfKind(4);
    ASSERT_EQ(drops.size(), 1u);
    const Bullet& first = Bullets[drops[0]];
    EXPECT_EQ(first.Red, 255);
    EXPECT_EQ(first.Green, 0);
    EXPECT_EQ(first.Blue, 0);
    // The kind-4 drops go to slots 1000..1999, while the kind-2 drop checked below lies under
    // 1000.
    EXPECT_GE(drops[0], 1000);
    EXPECT_LT(drops[0], 2000);
    EXPECT_DOUBLE_EQ(first.X, 192 + 192 * std::cos(HalfPi));
    EXPECT_EQ(first.Y, -8);
    EXPECT_DOUBLE_EQ(first.Speed, 2.5);
    EXPECT_DOUBLE_EQ(first.Angle, HalfPi);
    EXPECT_TRUE(LiveBulletsOfKind(2).empty());
    // Twelve frames after 260: the angle grows 0.12 a frame, the speed follows 2.5 + 0.5 sin(0.033
    // t) doubled, and green climbs 5 a frame.
    for (int t = 261; t <= 272; ++t) CallAt(3, t);
    std::vector<int> big = LiveBulletsOfKind(2);
    ASSERT_EQ(big.size(), 1u) << "the first kind-2 drop at 272";
    const Bullet& b = Bullets[big[0]];
    double s = 2.5 + 0.5 * std::sin(0.033 * 12);
    EXPECT_NEAR(b.Speed, 2 * s, 1e-12);
    EXPECT_NEAR(b.X, 192 + 192 * std::cos(HalfPi + 0.12 * 12), 1e-9);
    EXPECT_EQ(b.Y, -35);
    EXPECT_EQ(b.BlendMode, 2);
    EXPECT_LT(big[0], 1000);
    EXPECT_EQ(b.Green, 12 * 5) << "twelve steps into the yellow leg";
    // Frames 260 through 272 are 13 frames, each adding 0.188 to PatternArgReal[2].
    EXPECT_NEAR(PatternArgReal[2], 13 * 0.188, 1e-12);
}

TEST_F(Stage6MidBossTest, SheExplodesAtFrame32AndRoadBBeginsAt64) {
    Enemy& boss = EnterBoss();
    // The boss stays alive through frame 31 of phase 4 and is gone at 32; frame 64 switches to
    // part 2 and resets the phase and frame counters.
    CallAt(4, 31);
    EXPECT_EQ(boss.State, 1);
    CallAt(4, 32);
    EXPECT_EQ(boss.State, 0);
    CallAt(4, 64);
    EXPECT_EQ(StagePart, 2);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
}
