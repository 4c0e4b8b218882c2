// The Extra boss's ordinary attacks: the first volleys of each against their numbers, the
// spins, sides and links of the orb chains, the grey wall and the clock.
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
#include "scripts/scripts.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using behaviourtest::TaggedReal;
using behaviourtest::TagRandomTable;

namespace {

// Each test starts from a reset world at Stage 6 part 3, Rank 4, with the boss at (192, 80) and
// the player straight below it at (192, 400). TagRandomTable is called first, and expected values
// are then built with TaggedReal from draw indices.
class Stage6NonSpells : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        Stage = 6;
        StagePart = 3;
        Rank = 4;
        TagRandomTable();
        // The tests read the boss back as Enemies[0], so in a reset world this spawn has to land
        // in slot 0.
        Enemy& boss = Enemies[SpawnBoss(7)];
        boss.X = 192;
        boss.Y = 80;
        Player.X = 192;
        Player.Y = 400;
    }
    void TearDown() override { ResetWorld(); }

    // Frames need not follow one another: each call runs only the branch that Stage6Boss picks for
    // that phase and frame.
    static void CallAt(int phase, int t) {
        BossPhase = phase;
        StageFrame = t;
        Stage6Boss();
    }
    // Collects live bullets of one pattern in slots [from, to), in slot order. The tests index the
    // results, so that order matters. Slots 0–999 hold the orbs, 1000–1999 the satellites and
    // 2000–2999 the links.
    static std::vector<Bullet*> Live(int from, int to, int pattern) {
        std::vector<Bullet*> out;
        for (int i = from; i < to; ++i)
            if (Bullets[i].State != 0 && Bullets[i].Pattern == pattern) out.push_back(&Bullets[i]);
        return out;
    }
    // Pointer difference into Bullets gives the slot number, which is the form the chains use in
    // IntArg to refer to one another.
    static int SlotOf(const Bullet* b) { return static_cast<int>(b - Bullets); }
    // Live bullets of the slots that are not satellites, in slot order.
    static std::vector<Bullet*> Loose(int from, int to) {
        std::vector<Bullet*> out;
        for (int i = from; i < to; ++i)
            if (Bullets[i].State != 0 && Bullets[i].Pattern != 118) out.push_back(&Bullets[i]);
        return out;
    }
};

}  // namespace

TEST_F(Stage6NonSpells, Phase1OpensAtFrame81AndFiresItsFirstChainAtFrame120) {
    CallAt(1, 1);
    const Enemy& boss = Enemies[0];
    EXPECT_EQ(boss.Pattern, 14);
    CallAt(1, 81);
    EXPECT_EQ(boss.Pattern, 17);
    EXPECT_DOUBLE_EQ(boss.RealArg[2], 40);
    EXPECT_EQ(BossState.PhaseKind, 1);
    EXPECT_EQ(BossState.PhaseSeconds, 40);
    EXPECT_EQ(boss.Hp, 17000);
    EXPECT_EQ(boss.Pose, 3);
    EXPECT_EQ(PatternArgInt[0], -1);  // RandInt(1) of draw 1 is 0
    CallAt(1, 119);
    EXPECT_TRUE(Live(0, 1000, 117).empty());
    CallAt(1, 120);  // one unconditional stirring draw, then the volley's angle
    // Draw 3, because draw 1 picked the side at frame 81 and draw 2 is the stirring draw. The
    // 0.001 scale turns the tagged value into radians.
    double a = TaggedReal(3, 6283) * 0.001;
    auto orbs = Live(0, 1000, 117);
    ASSERT_EQ(orbs.size(), 2u);
    // The two orbs head for 192 - 172 and 192 + 172, one on each side of the boss's X.
    const double targets[2] = {20, 364};
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(orbs[k]->Kind, 18);
        EXPECT_EQ(orbs[k]->BlendMode, 2);
        EXPECT_EQ(orbs[k]->Blue, 255);
        EXPECT_DOUBLE_EQ(orbs[k]->X, 192);
        EXPECT_DOUBLE_EQ(orbs[k]->Angle, a);
        EXPECT_DOUBLE_EQ(orbs[k]->Vy, 1.5);
        EXPECT_DOUBLE_EQ(orbs[k]->RealArg[0], targets[k]);
        EXPECT_DOUBLE_EQ(orbs[k]->RealArg[1], -0.033);
        EXPECT_DOUBLE_EQ(orbs[k]->RealArg[9], 528);
        EXPECT_EQ(orbs[k]->CancelProof, 1);
    }
    auto satellites = Live(1000, 2000, 118);
    // Eight satellites per orb, placed alternately, so even entries ring orb 0 and odd entries
    // ring orb 1.
    ASSERT_EQ(satellites.size(), 16u);
    for (int s = 0; s < 8; ++s) {
        const Bullet* sat = satellites[2 * s];
        EXPECT_EQ(sat->IntArg[0], SlotOf(orbs[0]));
        EXPECT_EQ(sat->IntArg[1], s);
        EXPECT_DOUBLE_EQ(sat->RealArg[0], s * Pi / 4);
        // Satellite s sits 50 out from the orb at the volley angle plus s quarter-halves of Pi; Pi
        // / 4 steps give 8 around a full turn.
        EXPECT_DOUBLE_EQ(sat->X, 192 + 50 * std::cos(a + s * Pi / 4));
        EXPECT_EQ(satellites[2 * s + 1]->IntArg[0], SlotOf(orbs[1]));
    }
    auto links = Live(2000, 3000, 119);
    ASSERT_EQ(links.size(), 18u);
    // Link 0 joins the first satellite of each orb.
    EXPECT_EQ(links[0]->IntArg[0], SlotOf(satellites[0]));
    EXPECT_EQ(links[0]->IntArg[1], SlotOf(satellites[1]));
    EXPECT_DOUBLE_EQ(links[0]->RealArg[0], 0.1);
    // Link 9 starts from satellite 8; unlike the links checked earlier, it is parked at X -500 and
    // is not cancel-proof.
    EXPECT_EQ(links[9]->IntArg[0], SlotOf(satellites[8]));
    EXPECT_DOUBLE_EQ(links[9]->X, -500);
    EXPECT_EQ(links[9]->CancelProof, 0);
    // The side was -1 after frame 81 and is 1 after the volley, so firing flipped it.
    EXPECT_EQ(PatternArgInt[0], 1);
}

TEST_F(Stage6NonSpells, Phase1RetargetsFirstAtFrame419YDrawFirst) {
    // The player is moved off centre before the attack opens.
    Player.X = 300;
    CallAt(1, 81);
    int draws = RandomIndex;
    CallAt(1, 419);
    const Enemy& boss = Enemies[0];
    // After the draws counted at frame 81, one draw comes first. Y then takes draw + 2 (scaled by
    // 0.1, plus 70) before X takes draw + 3 (offset by -30 around 254).
    EXPECT_DOUBLE_EQ(boss.RealArg[1], TaggedReal(draws + 2, 500) * 0.1 + 70);
    EXPECT_DOUBLE_EQ(boss.RealArg[0], 254 + TaggedReal(draws + 3, 60) - 30);
}

TEST_F(Stage6NonSpells, Phase3SpinsFollowItsCounterAndOrbBTurnsAQuarter) {
    CallAt(3, 40);
    EXPECT_EQ(BossState.PhaseKind, 1);
    EXPECT_EQ(Enemies[0].Hp, 16000);
    // Presetting the counter to 3 makes the volleys at 80, 250, 420 and 590 spin +, -, -, +.
    PatternArgInt[1] = 3;
    const double spins[4] = {0.033, -0.033, -0.033, 0.033};
    for (int v = 0; v < 4; ++v) {
        // Clearing every slot between volleys means each Live call sees only the new volley.
        EraseBullets(100);
        for (Bullet& b : Bullets) b.State = 0;
        int side = PatternArgInt[0];
        // The volley's angle is the next draw after whatever earlier calls used.
        int draw = RandomIndex + 1;
        CallAt(3, 80 + 170 * v);
        auto orbs = Live(0, 1000, 117);
        ASSERT_EQ(orbs.size(), 2u);
        double a = TaggedReal(draw, 6283) * 0.001;
        EXPECT_DOUBLE_EQ(orbs[0]->RealArg[1], spins[v]) << v;
        // Orb B starts a quarter turn from orb A, turned the way the side points.
        EXPECT_DOUBLE_EQ(orbs[1]->Angle, a + side * Pi / 2) << v;
        // Phase 3 chains carry 14 links, against 18 in phase 1.
        EXPECT_EQ(Live(2000, 3000, 119).size(), 14u);
    }
}

TEST_F(Stage6NonSpells, Phase5SidePicksWhichOrbIsLargeAndCarriesTheWideRing) {
    CallAt(5, 40);
    for (int side : {1, -1}) {
        for (Bullet& b : Bullets) b.State = 0;
        // Forcing each side in turn checks both layouts from the same frame.
        PatternArgInt[0] = side;
        CallAt(5, 80);
        auto orbs = Live(0, 1000, 117);
        ASSERT_EQ(orbs.size(), 2u);
        const Bullet* small = side == 1 ? orbs[0] : orbs[1];
        const Bullet* large = side == 1 ? orbs[1] : orbs[0];
        EXPECT_EQ(small->Kind, 18);
        EXPECT_EQ(large->Kind, 26);
        EXPECT_DOUBLE_EQ(small->RealArg[0], side == 1 ? 20 : 364);
        // The large orb takes the other edge, pulled 20 further in: 344 against 364, or 40 against
        // 20.
        EXPECT_DOUBLE_EQ(large->RealArg[0], side == 1 ? 344 : 40);
        EXPECT_DOUBLE_EQ(large->RealArg[9], 568);
        for (const Bullet* s : Live(1000, 2000, 118)) {
            bool onLarge = s->IntArg[0] == SlotOf(large);
            // Satellites ring the large orb at 90 and the small one at 50.
            EXPECT_DOUBLE_EQ(s->RealArg[1], onLarge ? 90 : 50);
        }
        EXPECT_EQ(Live(2000, 3000, 119).size(), 16u);
    }
}

TEST_F(Stage6NonSpells, Phase7MakesTwoOrbsAtFrame80LinkedByTwoLadders) {
    CallAt(7, 40);
    EXPECT_EQ(BossState.PhaseSeconds, 40);
    int side = PatternArgInt[0];
    CallAt(7, 80);
    auto orbs = Live(0, 1000, 120);
    ASSERT_EQ(orbs.size(), 2u);
    // The two orbs enter 150 apart in height on opposite sides, the first on the side's own edge.
    EXPECT_DOUBLE_EQ(orbs[0]->Y, -80);
    EXPECT_DOUBLE_EQ(orbs[0]->X, side == 1 ? 20 : 364);
    EXPECT_DOUBLE_EQ(orbs[1]->Y, -230);
    EXPECT_DOUBLE_EQ(orbs[1]->X, side == 1 ? 364 : 20);
    EXPECT_DOUBLE_EQ(orbs[0]->RealArg[9], 678);
    auto sats = Live(1000, 2000, 118);
    ASSERT_EQ(sats.size(), 16u);
    auto links = Live(2000, 3000, 119);
    ASSERT_EQ(links.size(), 16u);
    // Links 0–7 form the first ladder from satellite 0 to satellite 8; link 8 starts the second
    // ladder, from satellite 4 to satellite 12.
    EXPECT_EQ(links[0]->IntArg[0], SlotOf(sats[0]));
    EXPECT_EQ(links[0]->IntArg[1], SlotOf(sats[8]));
    EXPECT_EQ(links[8]->IntArg[0], SlotOf(sats[4]));
    EXPECT_EQ(links[8]->IntArg[1], SlotOf(sats[12]));
    // Satellites 8 and 12 are kept in PatternArgInt[1] and [2] for later calls to link to.
    EXPECT_EQ(PatternArgInt[1], SlotOf(sats[8]));
    EXPECT_EQ(PatternArgInt[2], SlotOf(sats[12]));
    EXPECT_EQ(PatternArgInt[0], side);  // flipped twice
}

TEST_F(Stage6NonSpells, Phase7LinksNothingToASatelliteThatWasNotPlaced) {
    CallAt(7, 40);
    // -1 and 7000 both lie outside the satellite block 1000–1999.
    PatternArgInt[1] = -1;
    PatternArgInt[2] = 7000;
    CallAt(7, 180);
    // With no valid stored satellite, no link is made, yet the 8 new satellites are still placed.
    EXPECT_TRUE(Live(2000, 3000, 119).empty());
    EXPECT_EQ(Live(1000, 2000, 118).size(), 8u);
}

TEST_F(Stage6NonSpells, Phase10ChainsHave16SatellitesAndFiveRowsOfSixLinks) {
    CallAt(10, 40);
    EXPECT_EQ(Enemies[0].Hp, 17000);
    CallAt(10, 80);
    EXPECT_EQ(Live(1000, 2000, 118).size(), 32u);
    // 30 links: five rows of six between the two 16-satellite chains.
    EXPECT_EQ(Live(2000, 3000, 119).size(), 30u);
    EXPECT_DOUBLE_EQ(Live(0, 1000, 117)[0]->Vy, 1.6);
    CallAt(10, 240);
    // Frame 240 adds a second pair, giving 4 orbs.
    EXPECT_EQ(Live(0, 1000, 117).size(), 4u);
}

TEST_F(Stage6NonSpells, Phase12DropsWideRingedOrbsFromAlternatingSides) {
    CallAt(12, 40);
    EXPECT_EQ(BossState.PhaseSeconds, 60);
    EXPECT_EQ(Enemies[0].Hp, 12000);
    int side = PatternArgInt[0];
    double base = PatternArgReal[0];
    CallAt(12, 80);
    auto orbs = Live(0, 1000, 121);
    ASSERT_EQ(orbs.size(), 1u);
    EXPECT_EQ(orbs[0]->Kind, 26);
    // The orb drops 90 to the side's side of the boss's X, 150 above the field.
    EXPECT_DOUBLE_EQ(orbs[0]->X, 192 + 90 * side);
    EXPECT_DOUBLE_EQ(orbs[0]->Y, -150);
    EXPECT_DOUBLE_EQ(orbs[0]->Angle, side * base + Pi / 16);
    EXPECT_EQ(orbs[0]->IntArg[0], side);
    auto sats = Live(1000, 2000, 118);
    ASSERT_EQ(sats.size(), 24u);
    // Satellite 2 rides out at 130, and satellite 3 sits at 3 Pi / 4.
    EXPECT_DOUBLE_EQ(sats[2]->RealArg[1], 130);
    EXPECT_DOUBLE_EQ(sats[3]->RealArg[0], Pi / 4 + Pi / 2);
    // Each drop advances the base angle by 0.021 and flips the side.
    EXPECT_DOUBLE_EQ(PatternArgReal[0], base + 0.021);
    EXPECT_EQ(PatternArgInt[0], -side);
}

TEST_F(Stage6NonSpells, Phase15FiresOnlyWhileTheGreyOrbsAreCloseEnough) {
    CallAt(15, 40);
    EXPECT_EQ(Enemies[0].Hp, 18000);
    CallAt(15, 80);
    // The two grey orbs are found through the slots the script stored.
    Bullet& a = Bullets[PatternArgInt[0]];
    Bullet& b = Bullets[PatternArgInt[1]];
    EXPECT_EQ(a.Pattern, 122);
    EXPECT_DOUBLE_EQ(b.RealArg[1], 93);
    EXPECT_DOUBLE_EQ(PatternArgReal[0], 3.0);
    EXPECT_EQ(Live(1000, 2000, 118).size(), 18u);
    int before = static_cast<int>(Loose(1000, 3000).size());
    a.X = 100;
    // At 188 apart nothing fires; at 187 the attack fires, so 187 is the widest gap that still
    // fires.
    b.X = 288;  // 188 apart
    CallAt(15, 90);
    EXPECT_EQ(static_cast<int>(Loose(1000, 3000).size()), before);
    b.X = 287;  // 187 apart
    int draw = RandomIndex + 1;
    CallAt(15, 90);  // streams of 5 and 9 frames: two pairs
    auto fans = Loose(1000, 3000);
    ASSERT_EQ(static_cast<int>(fans.size()), before + 4);
    const Bullet* first = fans[before];
    // 193.5 is the midpoint of 100 and 287.
    EXPECT_DOUBLE_EQ(first->X, 193.5);
    EXPECT_DOUBLE_EQ(first->Y, 90 - 8 + TaggedReal(draw + 2, 160) * 0.1);
    EXPECT_EQ(first->Blue, static_cast<int>((draw + 3) / 10000.0 * 256));
}

TEST_F(Stage6NonSpells, Phase19WindsItsClockAndRunsItBackwardsLate) {
    // A stale cursor value is set so the phase start can be seen resetting it to 0.
    BulletCursor[1] = 500;
    CallAt(19, 40);
    EXPECT_EQ(BulletCursor[1], 0);
    EXPECT_EQ(BossState.PhaseSeconds, 70);
    EXPECT_EQ(Enemies[0].Hp, 23000);
    // Works out to -0.009 - 0.0135 × 3 = -0.0495.
    EXPECT_DOUBLE_EQ(PatternArgReal[1], -0.009 - (0.0045 + 0.009) * 18 / 6);
    CallAt(19, 80);
    EXPECT_EQ(Loose(2000, 3000).size(), 16u);
    CallAt(19, 210);
    EXPECT_EQ(Live(1000, 2000, 118).size(), 54u);
    CallAt(19, 300);
    EXPECT_EQ(Live(0, 1000, 124).size(), 3u);
    // The beads (pattern 127) hang off the stored satellite in PatternArgInt[3], whose radius is
    // 50.
    EXPECT_EQ(Live(2000, 3000, 127).size(), 22u);
    const Bullet& bead = *Live(2000, 3000, 127)[0];
    EXPECT_EQ(bead.IntArg[0], PatternArgInt[3]);
    EXPECT_DOUBLE_EQ(Bullets[PatternArgInt[3]].RealArg[1], 50);
    EXPECT_NEAR(Bullets[PatternArgInt[4]].RealArg[0], 3 * TwoPi / 6, 1e-12);
    CallAt(19, 330);
    // The clock rate is still 0 at frame 330 and takes its first 0.004 at 331.
    EXPECT_DOUBLE_EQ(PatternArgReal[4], 0);
    CallAt(19, 331);
    EXPECT_DOUBLE_EQ(PatternArgReal[4], 0.004);
    // Set to 1: frame 999 leaves it unchanged, while frame 1600 lowers it by 0.01.
    PatternArgReal[4] = 1;
    CallAt(19, 999);
    EXPECT_DOUBLE_EQ(PatternArgReal[4], 1);
    CallAt(19, 1600);
    EXPECT_DOUBLE_EQ(PatternArgReal[4], 0.99);
}
