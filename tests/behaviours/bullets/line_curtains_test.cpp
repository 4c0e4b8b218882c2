#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/effects.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "support/behaviour_fixture.h"
#include "support/fake_kit.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

// A controller in slot 2000 (invisible, harmless, as the script installs them) at (x, y),
// colour (0, 255, 255), in the mode, its chain from `first`, n = `n`.
Bullet& Controller(int mode, int first, int n, double x, double y) {
    Bullet& c = PlaceBullet(2000, 171, x, y);
    c.BlendMode = 1;
    c.BlendParam = 0;
    c.CancelProof = 1;
    c.NoCollision = 1;
    c.Red = 0;
    c.Green = 255;
    c.Blue = 255;
    c.IntArg[0] = mode;
    c.IntArg[1] = first;
    c.IntArg[5] = n;
    c.IntArg[9] = static_cast<int>(x);
    return c;
}

// Controller frames only: the chain bullets it lays stay where they were written.
void RunController(int frames) {
    for (int i = 0; i < frames; ++i) {
        BulletPattern171(2000);
        Bullets[2000].Age += 1;
    }
}

}  // namespace

TEST(BulletPattern171, AVerticalWaitingChainLaysOneBulletAFrameDownItsLine) {
    StartAtRank(4, 192, 400);
    Bullet& c = Controller(1, 100, 83, 30, -16);
    c.IntArg[2] = -1;
    RunController(40);
    EXPECT_TRUE(UsedBulletSlots() == std::vector<int>{2000}) << "nothing laid before Age 40";
    EXPECT_EQ(Effects[0].State, 1) << "the start effect at Age 0";
    EXPECT_EQ(Effects[0].Type, 10);
    RunController(84);  // Ages 40..123
    for (int k = 0; k <= 83; ++k) {
        const Bullet& b = Bullets[100 + k];
        SCOPED_TRACE(k);
        EXPECT_EQ(b.State, 1);
        EXPECT_EQ(b.Kind, 21);
        EXPECT_EQ(b.Pattern, 172);
        EXPECT_EQ(b.NoCollision, 1);
        EXPECT_EQ(b.CancelProof, 1);
        EXPECT_EQ(b.BlendMode, 0);
        EXPECT_EQ(b.BlendParam, 255);
        EXPECT_EQ(b.Green, 255);
        EXPECT_EQ(b.IntArg[0], -1);
        EXPECT_EQ(b.IntArg[1], 0);
        EXPECT_EQ(b.X, 30);
        EXPECT_NEAR(b.Y, -16 + 4.8 * (k + 1), 1e-9);
    }
    EXPECT_EQ(Bullets[184].State, 0);
    EXPECT_NEAR(c.Y, -16 + 403.2, 1e-9);
    EXPECT_EQ(SoundRequest[SoundBullet], 1);
    RunController(273 - 124);
    EXPECT_EQ(c.IntArg[0], 1);
    RunController(1);
    EXPECT_EQ(c.IntArg[0], 0) << "the pass ends at Age n + 190";
}

TEST(BulletPattern171, TheOffsetRulesOfTheVerticalChain) {
    // (rule, the offset of the member laid at Age a)
    struct Case {
        int rule;
        double (*offset)(int a, double y);
    };
    const Case cases[] = {
        {0, [](int, double) { return 0.0; }},
        {9, [](int, double) { return 0.0; }},
        {2, [](int a, double) { return std::cos(a * 0.098) * 90; }},
        {3, [](int a, double) { return std::cos(a * 0.2) * 30; }},
        {4, [](int a, double) { return -std::fabs(std::sin(a * 0.1)) * 40; }},
        {-2, [](int a, double) { return std::sin(a * 0.14 + 0.1) * 80; }},
        {-3, [](int a, double) { return -std::cos(a * 0.2) * 30; }},
        {-4, [](int a, double) { return std::fabs(std::cos(a * 0.1)) * 40; }},
    };
    for (const Case& k : cases) {
        StartAtRank(4, 192, 400);
        Bullet& c = Controller(1, 100, 10, 100, 0);
        c.IntArg[3] = k.rule;
        RunController(51);
        for (int a = 40; a <= 50; ++a) {
            EXPECT_NEAR(Bullets[100 + a - 40].X, 100 + k.offset(a, 0), 1e-9) << k.rule << " " << a;
        }
    }
    // 1: +5.2 for each member whose line point lies in 200..280; -1: -1.1 each member.
    StartAtRank(4, 192, 400);
    Bullet& c = Controller(1, 100, 83, 100, 0);
    c.IntArg[3] = 1;
    RunController(124);
    EXPECT_EQ(Bullets[100 + 40].X, 100) << "y 196.8";
    EXPECT_NEAR(Bullets[100 + 41].X, 105.2, 1e-9) << "y 201.6";
    EXPECT_NEAR(Bullets[100 + 57].X, 100 + 17 * 5.2, 1e-9) << "y 278.4";
    EXPECT_NEAR(Bullets[100 + 83].X, 100 + 17 * 5.2, 1e-9);
    StartAtRank(4, 192, 400);
    Controller(1, 100, 3, 100, 0).IntArg[3] = -1;
    RunController(44);
    EXPECT_NEAR(Bullets[103].X, 100 - 4 * 1.1, 1e-9);
}

TEST(BulletPattern171, RandomOffsetsTakeOneDrawPerMemberAndAFasterStep) {
    for (int rule : {5, -5}) {
        StartAtRank(4, 192, 400);
        Controller(1, 100, 2, 100, 0).IntArg[3] = rule;
        RunController(43);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(Bullets[100 + k].X, 100 + TaggedReal(k + 1, 1600) * 0.1 - 80, 1e-9);
            EXPECT_NEAR(Bullets[100 + k].Y, 7.2 * (k + 1), 1e-9);
        }
        EXPECT_EQ(RandomIndex, 3);
    }
}

TEST(BulletPattern171, TheGuideLinesGrowTwelveAFrameAndStopAtTheField) {
    StartAtRank(4, 192, 400);
    Bullet& v = Controller(1, 100, 83, 30, -16);
    RunController(37);
    EXPECT_EQ(v.IntArg[8], 444);
    RunController(1);
    EXPECT_EQ(v.IntArg[8], 456);
    fakekit::ClearDraws();
    RunController(5);
    EXPECT_EQ(v.IntArg[8], 456);
    auto lines = fakekit::DrawsOf("DrawLineShape");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].args, (std::vector<double>{62, 16, 62, 456 + 16, 1}));
    EXPECT_EQ(lines[0].colour, 0x00FFFFu);
    // Horizontal from the left edge (IntArg[3] > 0) or the right one, stopping at 384.
    Bullet& h = Controller(3, 100, 83, -16, 100);
    h.IntArg[3] = -6;
    h.IntArg[9] = 100;
    fakekit::ClearDraws();
    RunController(40);
    EXPECT_EQ(h.IntArg[8], 384);
    lines = fakekit::DrawsOf("DrawLineShape");
    EXPECT_EQ(lines[1].args, (std::vector<double>{416, 116, 416 - 12, 116, 1}));
}

TEST(BulletPattern171, AHorizontalChainWithRuleMinus6RunsDownTheSlotsMovingLeft) {
    StartAtRank(4, 192, 400);
    Bullet& c = Controller(3, 100, 83, 400, 100);
    c.IntArg[2] = 1;
    c.IntArg[3] = -6;
    c.IntArg[9] = 100;
    RunController(124);
    for (int k = 0; k <= 83; ++k) {
        const Bullet& b = Bullets[100 + 83 - k];
        SCOPED_TRACE(k);
        int a = 40 + k;
        EXPECT_EQ(b.Pattern, 174);
        EXPECT_EQ(b.Kind, 21);
        EXPECT_EQ(b.IntArg[0], 1);
        EXPECT_EQ(b.X, 400 - 5 * (k + 1));
        EXPECT_EQ(b.Y, 100 + (a % 11 - 5) * 3);
    }
    EXPECT_EQ(c.IntArg[0], 0) << "modes 3 and 4 end after their last member";
}

TEST(BulletPattern171, VerticalLeadersAllStartTogetherAndMakeBothPartnersHarmful) {
    StartAtRank(4, 192, 400);
    // Two waiting chains at 100.. and 200.. (harmless), then the leaders at 300...
    for (int k = 0; k <= 3; ++k) {
        Bullet& p1 = PlaceBullet(100 + k, 172, 0, 50 + 10 * k);
        p1.NoCollision = 1;
        p1.RealArg[0] = k;
        Bullet& p2 = PlaceBullet(200 + k, 172, 0, 0);
        p2.NoCollision = 1;
        p2.RealArg[0] = 10 * k;
    }
    Bullet& c = Controller(2, 300, 3, 80, -16);
    c.IntArg[3] = 100;
    c.IntArg[4] = 200;
    RunController(150);
    EXPECT_EQ(Effects[0].State, 0) << "mode 2 shows its effect at Age 150";
    RunController(1);
    EXPECT_EQ(Effects[0].State, 1);
    RunController(39);
    EXPECT_EQ(Bullets[300].State, 0);
    RunController(4);  // Ages 190..193
    for (int k = 0; k <= 3; ++k) {
        const Bullet& l = Bullets[300 + k];
        SCOPED_TRACE(k);
        EXPECT_EQ(l.Pattern, 173);
        EXPECT_EQ(l.Kind, 9);
        EXPECT_EQ(l.BlendMode, 2);
        EXPECT_EQ(l.Age, 190 + k - 290) << "all reach Age 0 when the controller is 290";
        EXPECT_EQ(l.IntArg[1], 100 + k);
        EXPECT_EQ(l.IntArg[2], 200 + k);
        EXPECT_EQ(l.X, k + 10 * k + 80);
        EXPECT_EQ(l.Y, 50 + 10 * k);
        EXPECT_EQ(Bullets[100 + k].NoCollision, 0);
        EXPECT_EQ(Bullets[200 + k].NoCollision, 0);
    }
    EXPECT_EQ(c.IntArg[0], 0) << "ended at Age n + 190";
}

TEST(BulletPattern171, HorizontalLeadersAlternateInBlocksOfFourContinuingTheCount) {
    StartAtRank(4, 192, 400);
    for (int k = 0; k <= 9; ++k) {
        Bullet& p1 = PlaceBullet(100 + k, 174, 10 * k, 0);
        p1.NoCollision = 1;
        p1.RealArg[0] = 1;
        Bullet& p2 = PlaceBullet(200 + k, 174, 0, 0);
        p2.NoCollision = 1;
        p2.RealArg[0] = 2;
    }
    Bullet& c = Controller(4, 300, 9, -16, 100);
    c.IntArg[3] = 100;
    c.IntArg[4] = 200;
    c.IntArg[6] = 1;
    c.IntArg[7] = 2;  // left over from the previous pass
    RunController(50);
    const int expected[10] = {1, 1, -1, -1, -1, -1, 1, 1, 1, 1};
    for (int k = 0; k <= 9; ++k) {
        const Bullet& l = Bullets[300 + k];
        SCOPED_TRACE(k);
        EXPECT_EQ(l.Pattern, 175);
        EXPECT_EQ(l.IntArg[0], expected[k]);
        EXPECT_EQ(l.X, 10 * k);
        EXPECT_EQ(l.Y, 1 + 2 + 100);
        EXPECT_EQ(Bullets[100 + k].NoCollision, 0);
        EXPECT_EQ(Bullets[200 + k].NoCollision, 1) << "only the partner it moves";
    }
    EXPECT_EQ(c.IntArg[7], 12);
}

TEST(BulletPattern171, AWaveChainLaysSwayingBulletsWhileItsPhaseTurns) {
    for (int drift : {0, 1, 2}) {
        StartAtRank(4, 192, 400);
        Bullet& c = Controller(5, 100, 2, 150, 0);
        c.IntArg[2] = drift;
        RunController(43);
        for (int k = 0; k < 3; ++k) {
            const Bullet& b = Bullets[100 + k];
            EXPECT_EQ(b.Pattern, 176);
            EXPECT_EQ(b.Kind, 0);
            EXPECT_EQ(b.NoCollision, 0);
            EXPECT_NEAR(b.RealArg[0], 0.3 * k, 1e-12);
            EXPECT_EQ(b.RealArg[2], 150);
            EXPECT_EQ(b.RealArg[3], 300);
            EXPECT_EQ(b.RealArg[4], drift == 1 ? 0.008 : drift == 0 ? -0.0098 : 0.0085);
            EXPECT_EQ(b.X, 150);
            EXPECT_NEAR(b.Y, 4.8 * (k + 1), 1e-9);
        }
        RunController(300);
        EXPECT_EQ(c.IntArg[0], 5) << "a wave chain never ends by itself";
    }
}

TEST(BulletPattern171, ChainAndPartnerSlotsOutsideThePoolCountAsGone) {
    StartAtRank(4, 192, 400);
    // A chain that runs off the end of the pool writes only the slots that exist.
    Controller(1, BulletPoolSize - 5, 83, 30, -16);
    RunController(124);
    for (int s = BulletPoolSize - 5; s < BulletPoolSize; ++s) EXPECT_EQ(Bullets[s].Pattern, 172) << s;
    // Descending with more than 84 members: the ones below slot 0 are not written.
    StartAtRank(4, 192, 400);
    Bullet& d = Controller(3, 0, 90, 400, 100);
    d.IntArg[3] = -6;
    RunController(131);
    EXPECT_EQ(Bullets[0].Pattern, 174);
    // A leader whose partner lies outside the pool is not laid; its other partner stays
    // harmless.
    StartAtRank(4, 192, 400);
    PlaceBullet(100, 172, 0, 0).NoCollision = 1;
    PlaceBullet(101, 172, 0, 0).NoCollision = 1;
    PlaceBullet(200, 172, 0, 0).NoCollision = 1;
    Bullet& c = Controller(2, 300, 1, 80, -16);
    c.IntArg[3] = 100;
    c.IntArg[4] = BulletPoolSize - 1;  // the second member's partner is beyond the pool
    RunController(192);
    EXPECT_EQ(Bullets[300].State, 1);
    EXPECT_EQ(Bullets[301].State, 0);
    EXPECT_EQ(Bullets[101].NoCollision, 1);
    for (int partner : {-1, -50}) {
        StartAtRank(4, 192, 400);
        Bullet& h = Controller(4, 300, 0, -16, 100);
        h.IntArg[3] = partner;
        h.IntArg[4] = 200;
        h.IntArg[6] = 1;
        RunController(41);
        EXPECT_EQ(Bullets[300].State, 0);
        EXPECT_EQ(h.IntArg[7], 1) << "the direction count runs on";
    }
}

TEST(BulletPattern171, AnIdleControllerDoesNothing) {
    for (int mode : {0, 6, -1}) {
        StartAtRank(4, 192, 400);
        Controller(mode, 100, 83, 30, -16);
        RunController(200);
        EXPECT_TRUE(fakekit::DrawsOf("DrawLineShape").empty());
        EXPECT_TRUE(UsedBulletSlots() == std::vector<int>{2000});
    }
}

namespace {

// A slot's earlier occupant, so that a chain member shows which fields it was written and
// which it kept.
void PlaceOldOccupant(int slot) {
    Bullet& b = PlaceBullet(slot, 25, 7, 7, 3.25, 9.5);
    b.Age = 50;
    b.AnimFrame = 3;
    b.GrazeCooldown = 4;
    b.Kind = 5;
    b.BlendMode = 2;
    b.BlendParam = 90;
    b.Scale = 2;
    b.IntArg[1] = 7;
    b.IntArg[6] = 66;
}

// The fields every chain member of the controller is written with.
void ExpectWrittenMember(const Bullet& b, int kind, int blendMode) {
    EXPECT_EQ(b.State, 1);
    EXPECT_EQ(b.AnimFrame, 0);
    EXPECT_EQ(b.GrazeCooldown, 0);
    EXPECT_EQ(b.Kind, kind);
    EXPECT_EQ(b.BlendMode, blendMode);
    EXPECT_EQ(b.BlendParam, 255);
    EXPECT_EQ(b.CancelProof, 1);
    EXPECT_EQ(b.Scale, 1.0);
    EXPECT_EQ(b.Red, 0);
    EXPECT_EQ(b.Green, 255);
    EXPECT_EQ(b.Blue, 255);
    EXPECT_EQ(b.IntArg[6], 66) << "a field the chain does not write";
}

}  // namespace

// Mode 3 along the line y 100 by every offset rule: 6, 7 and 8 step right from the left edge
// and lay the chain up the slots, -6, -7 and -8 step left from the right edge and lay it down
// them; any other rule steps down 4.8 instead, keeps the offset, and lays up the slots when
// it is above 0. The phases of 7 and -7 are read while the chain is laid.
TEST(BulletPattern171, TheOffsetRulesOfTheHorizontalChain) {
    struct Rule {
        int rule;
        double dx, dy;  // the controller's step per member
        int draws;      // random draws per member
        // The offset laid at Age a; `draw` is the number of the member's draw, `p3`, `p4`
        // the phases then in PatternArgInt[3], [4].
        double (*offset)(int a, int draw, int p3, int p4);
    };
    const Rule rules[] = {
        {6, 5, 0, 0, [](int, int, int, int) { return 0.0; }},
        {7, 5, 0, 0, [](int a, int, int p3, int) { return std::sin(a * 0.18 - p3) * 95; }},
        {8, 5, 0, 1, [](int, int d, int, int) { return TaggedReal(d, 1000) * 0.1 - 50; }},
        {-6, -5, 0, 0, [](int a, int, int, int) { return (a % 11 - 5) * 3.0; }},
        {-7, -5, 0, 0, [](int a, int, int, int p4) { return std::sin(a * 0.242 + p4) * 70; }},
        {-8, -5, 0, 1, [](int, int d, int, int) { return TaggedReal(d, 1200) * 0.1 - 60; }},
        {0, 0, 4.8, 0, [](int, int, int, int) { return 7.5; }},
        {9, 0, 4.8, 0, [](int, int, int, int) { return 7.5; }},
        {-9, 0, 4.8, 0, [](int, int, int, int) { return 7.5; }},
        {5, 0, 4.8, 0, [](int, int, int, int) { return 7.5; }},
    };
    for (const Rule& r : rules) {
        SCOPED_TRACE(testing::Message() << "rule " << r.rule);
        StartAtRank(4, 192, 400);
        bool fromLeft = r.rule > 0;
        double x0 = fromLeft ? -16 : 400;
        Bullet& c = Controller(3, 100, 83, x0, 100);
        c.IntArg[2] = fromLeft ? -1 : 1;
        c.IntArg[3] = r.rule;
        c.IntArg[9] = 100;
        c.RealArg[0] = 7.5;  // what the fallback keeps
        for (int s = 100; s <= 183; ++s) PlaceOldOccupant(s);
        PatternArgInt[3] = 2;
        PatternArgInt[4] = 5;
        fakekit::ClearDraws();
        RunController(82);  // Ages 0..81
        PatternArgInt[3] = 4;
        PatternArgInt[4] = 1;
        RunController(42);  // Ages 82..123
        for (int k = 0; k <= 83; ++k) {
            int a = 40 + k;
            int slot = fromLeft ? 100 + k : 183 - k;
            const Bullet& b = Bullets[slot];
            SCOPED_TRACE(testing::Message() << "member " << k << " in slot " << slot);
            double offset = r.offset(a, r.draws * (k + 1), a < 82 ? 2 : 4, a < 82 ? 5 : 1);
            ExpectWrittenMember(b, 21, 0);
            EXPECT_EQ(b.Age, 0);
            EXPECT_EQ(b.NoCollision, 1);
            EXPECT_EQ(b.Pattern, 174);
            EXPECT_EQ(b.IntArg[0], fromLeft ? -1 : 1);
            EXPECT_EQ(b.IntArg[1], 0);
            EXPECT_NEAR(b.RealArg[0], offset, 1e-9);
            EXPECT_NEAR(b.X, x0 + r.dx * (k + 1), 1e-9);
            EXPECT_NEAR(b.Y, 100 + r.dy * (k + 1) + offset, 1e-9);
            EXPECT_EQ(b.Vy, 0);
            EXPECT_EQ(b.Vx, 3.25) << "Vx is the vertical chain's, not this one's";
        }
        EXPECT_EQ(RandomIndex, 84 * r.draws);
        EXPECT_EQ(c.IntArg[0], 0) << "the pass ends with its last member";
        // The guide line grows from the edge the rule names, 12 a frame, to the far edge.
        std::vector<fakekit::Draw> lines = fakekit::DrawsOf("DrawLineShape");
        ASSERT_EQ(lines.size(), 124u);
        double edge = fromLeft ? 32 : 416, way = fromLeft ? 1 : -1;
        EXPECT_EQ(lines[0].args, (std::vector<double>{edge, 116, edge, 116, 1}));
        EXPECT_EQ(lines[1].args, (std::vector<double>{edge, 116, edge + way * 12, 116, 1}));
        EXPECT_EQ(lines[123].args, (std::vector<double>{edge, 116, edge + way * 384, 116, 1}));
        EXPECT_EQ(lines[0].colour, 0x00FFFFu);
    }
}

// Mode 4 with IntArg[6] 0 or below lays its leaders from the chain's last slot down to its
// first, each paired by slot with the members of the two waiting chains at the same place.
TEST(BulletPattern171, HorizontalLeadersInDescendingOrderRunDownTheSlots) {
    for (int order : {0, -3}) {
        SCOPED_TRACE(order);
        StartAtRank(4, 192, 400);
        for (int k = 0; k <= 83; ++k) {
            Bullet& p1 = PlaceBullet(200 + k, 174, 10 + 4 * k, 0);
            p1.NoCollision = 1;
            p1.RealArg[0] = 0.5 * k;
            Bullet& p2 = PlaceBullet(400 + k, 174, 0, 0);
            p2.NoCollision = 1;
            p2.RealArg[0] = 1000 + k;
            PlaceOldOccupant(600 + k);
            Bullets[600 + k].NoCollision = 1;
        }
        Bullet& c = Controller(4, 600, 83, 400, 224);
        c.IntArg[3] = 200;
        c.IntArg[4] = 400;
        c.IntArg[6] = order;
        c.IntArg[7] = 5;  // left by the controller's previous pass
        c.IntArg[9] = 224;
        fakekit::ClearDraws();
        RunController(41);  // Ages 0..40
        EXPECT_EQ(Bullets[683].Pattern, 175) << "the first leader takes the last slot";
        EXPECT_EQ(Bullets[682].Pattern, 25);
        EXPECT_EQ(Bullets[283].NoCollision, 0);
        EXPECT_EQ(Bullets[282].NoCollision, 1);
        RunController(83);  // Ages 41..123
        for (int k = 0; k <= 83; ++k) {
            int slot = 683 - k, p1 = 283 - k, p2 = 483 - k;
            const Bullet& l = Bullets[slot];
            SCOPED_TRACE(testing::Message() << "leader " << k << " in slot " << slot);
            ExpectWrittenMember(l, 9, 2);
            EXPECT_EQ(l.Age, 40 + k - 140) << "all reach Age 0 when the controller is 140";
            EXPECT_EQ(l.Pattern, 175);
            EXPECT_EQ(l.IntArg[0], (5 + k) % 8 <= 3 ? 1 : -1);
            EXPECT_EQ(l.IntArg[1], p1);
            EXPECT_EQ(l.IntArg[2], p2);
            EXPECT_EQ(l.X, 10 + 4 * (83 - k)) << "its first partner's x";
            EXPECT_EQ(l.Y, 0.5 * (83 - k) + 1000 + (83 - k) + 224);
            EXPECT_EQ(l.Vy, 0);
            EXPECT_EQ(l.NoCollision, 1) << "a leader's NoCollision is not written";
            EXPECT_EQ(Bullets[p1].NoCollision, 0) << "the partner it moves turns harmful";
            EXPECT_EQ(Bullets[p2].NoCollision, 1);
        }
        EXPECT_EQ(c.IntArg[7], 5 + 84);
        EXPECT_EQ(c.IntArg[0], 0);
        // Its first partner slot lies above 0, so its guide line starts at the left edge.
        std::vector<fakekit::Draw> lines = fakekit::DrawsOf("DrawLineShape");
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1].args, (std::vector<double>{32, 240, 44, 240, 1}));
        EXPECT_EQ(Effects[0].X, 400) << "the start effect at the controller";
        EXPECT_EQ(Effects[0].Y, 224);
    }
}
