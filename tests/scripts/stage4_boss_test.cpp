// Stage 4's mid-boss and boss scripts: the fades, the cards' numbers and hit points, the
// figure attack's rings, the air-bubble interludes (closing in, waiting for the player,
// the warning, the frozen bubbles), the last card's stages and the hand-over to Stage 5.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "frontend/conversation.h"
#include "platform/kit.h"
#include "presentation/background.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "support/behaviour_fixture.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace {

using behaviourtest::UsedBulletSlots;

class Stage4BossTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        Stage = 4;
        StagePart = 3;
        Player.X = 192;
        Player.Y = 400;
    }
    void TearDown() override { ResetWorld(); }

    // Script calls of frames first..last, each followed by the bullet and zone runner; stops
    // early when the phase changes.
    static int RunFrames(void (*script)(), int first, int last) {
        int phase = BossPhase;
        for (int t = first; t <= last; ++t) {
            StageFrame = t;
            script();
            if (BossPhase != phase) return t;
            UpdateBullets();
        }
        return -1;
    }
    static Enemy* Boss() {
        Enemy* boss = EnemyAt(SpawnBoss(5));
        boss->X = 192;
        boss->Y = 90;
        return boss;
    }
    // What the next RandReal(n) returns.
    static double NextReal(double n) {
        int i = RandomIndex + 1;
        if (i >= RandomTableSize) i = 0;
        return behaviourtest::TaggedReal(RandomTable[i], n);
    }
    // A bullet's kind, state (1, or 2 appearing), colour and behaviour.
    static void ExpectLook(const Bullet& b, int kind, int state, const int (&colour)[3], int pattern) {
        EXPECT_EQ(b.Kind, kind);
        EXPECT_EQ(b.State, state) << (state == 2 ? "appearing" : "");
        EXPECT_EQ(b.Red, colour[0]);
        EXPECT_EQ(b.Green, colour[1]);
        EXPECT_EQ(b.Blue, colour[2]);
        EXPECT_EQ(b.Pattern, pattern);
    }
    static const Effect* LastEffect(int type) {
        const Effect* last = nullptr;
        for (const Effect& e : Effects)
            if (e.State != 0 && e.Type == type) last = &e;
        return last;
    }
    static void ExpectZone(const Zone& z, double x, double y, double target, double red, double green,
                           double blue, int pattern) {
        EXPECT_EQ(z.State, 1);
        EXPECT_DOUBLE_EQ(z.X, x);
        EXPECT_DOUBLE_EQ(z.Y, y);
        EXPECT_EQ(z.TargetRadius, target);
        EXPECT_EQ(z.Red, red);
        EXPECT_EQ(z.Green, green);
        EXPECT_EQ(z.Blue, blue);
        EXPECT_EQ(z.Pattern, pattern);
        EXPECT_EQ(z.PlayerInside, 0);
        EXPECT_EQ(z.Phase, 0);
    }
    static void ExpectTint(double red, double green, double blue) {
        EXPECT_EQ(SpellBackgroundTint[0], red);
        EXPECT_EQ(SpellBackgroundTint[1], green);
        EXPECT_EQ(SpellBackgroundTint[2], blue);
    }
};

// ---- the mid-boss ---------------------------------------------------------------------------

TEST_F(Stage4BossTest, TheMidBossFadesInOnTheCentreAndTalksAtFrame200) {
    StagePart = 1;
    RunFrames(Stage4MidBoss, 1, 200);
    Enemy* boss = BossEnemy();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Kind, 15);
    EXPECT_EQ(boss->Pattern, 85);
    EXPECT_EQ(BossState.BossAlpha, 200);
    EXPECT_EQ(Conversation.Id, 9);
}

// The card is 67 + Rank with 16000 / 18000 hit points whatever HpMultiplier holds.
TEST_F(Stage4BossTest, TheMidBossCardByRankIsNotMultiplied) {
    const int hp[4] = {16000, 18000, 18000, 18000};
    for (int rank = 0; rank < 4; ++rank) {
        SetUp();
        StagePart = 1;
        Rank = rank;
        HpMultiplier = 2;
        Enemy* boss = Boss();
        BossPhase = 2;
        RunFrames(Stage4MidBoss, 41, 41);
        EXPECT_EQ(BossState.SpellNumber, 67 + rank);
        EXPECT_EQ(boss->Hp, hp[rank]);
        EXPECT_STREQ(BossState.SpellCardName, SpellCardNameOf(67 + rank));
        EXPECT_EQ(boss->Pattern, 86);
        EXPECT_EQ(PatternArgInt[0], rank == 3 ? 3 : 1);
        EXPECT_DOUBLE_EQ(PatternArgReal[1], TwoPi / PatternArgInt[0]);
    }
    EXPECT_STREQ(SpellCardNameOf(67), SpellCardNameOf(68));
    EXPECT_STREQ(SpellCardNameOf(69), SpellCardNameOf(70));
    EXPECT_STRNE(SpellCardNameOf(67), SpellCardNameOf(69));
}

TEST_F(Stage4BossTest, TheMidBossFadesAwayAndHandsOverToRoadB) {
    StagePart = 1;
    Boss();
    BossState.BossAlpha = 255;
    BossPhase = 3;
    RunFrames(Stage4MidBoss, 1, 128);
    EXPECT_EQ(BossState.BossAlpha, 1);
    RunFrames(Stage4MidBoss, 129, 160);
    EXPECT_EQ(BossState.BossPresent, 0);
    RunFrames(Stage4MidBoss, 161, 220);
    EXPECT_EQ(StagePart, 2);
    EXPECT_EQ(StageFrame, 0);
}

// ---- the figure attacks ---------------------------------------------------------------------

// Row A: twelve cancel-proof satellites at frame 120; the first ring at 120 at Rank 1 (a
// multiple of 40), at 144 at Rank 0; from Rank 1 one more bullet at the boss.
TEST_F(Stage4BossTest, TheFirstFiguresSatellitesAndRingsByRank) {
    for (int rank : {0, 1}) {
        SetUp();
        Rank = rank;
        Enemy* boss = Boss();
        BossPhase = 1;
        RunFrames(Stage4Boss, 120, 120);
        int satellites = 0, rings = 0, singles = 0;
        for (const Bullet& b : Bullets) {
            if (b.State == 0) continue;
            if (b.Pattern == 73) {
                ++satellites;
                EXPECT_EQ(b.CancelProof, 1);
            }
            if (b.Pattern == 74) (b.Kind == 0 ? rings : singles) += 1;
        }
        EXPECT_EQ(satellites, 12);
        EXPECT_EQ(rings, rank == 1 ? 7 : 0);
        EXPECT_EQ(singles, rank == 1 ? 1 : 0);
        EXPECT_DOUBLE_EQ(PatternArgReal[1], 1.6);
        double aim = std::atan2(Player.Y - boss->Y, Player.X - boss->X);
        EXPECT_DOUBLE_EQ(PatternArgReal[2], -Pi + (0 - -Pi) / 40);
        EXPECT_DOUBLE_EQ(PatternArgReal[0], aim - Pi);
        if (rank == 0) {
            RunFrames(Stage4Boss, 121, 144);
            rings = 0;
            for (const Bullet& b : Bullets) rings += b.State != 0 && b.Pattern == 74;
            EXPECT_EQ(rings, 6);
        }
    }
}

// The second and third figures (rows B and C): the move at frame 1 (divisor 60), the charge
// and the ordinary attack at 101 (multiplied), the boss's swing from 140 and the figure from
// 140: twelve satellites about the heading, which starts half a turn off the aim and eases
// onto it by 1/40 a frame, and on every multiple of the Rank's period one draw and a ring of
// the Rank's count 96 from the boss, with from Rank 1 one more bullet at the boss.
TEST_F(Stage4BossTest, TheSecondAndThirdFiguresByRank) {
    struct FigureAttack {
        int phase;
        double toX, toY;
        int charge[3];
        int seconds, hp;
        int bossPattern;
        double startOffset, speed;
        int period[4], count[4], firstRing[4];
        int satellite[3], ring[3];
    };
    const FigureAttack attacks[] = {
        {4, 192 + 160 * std::cos(1.5 - 1.5707963267949), 180 + 160 * std::sin(1.5 - 1.5707963267949), {0, 255, 0},
         40, 8000, 91, 3.1415926535898, 1.5, {32, 28, 24, 24}, {6, 8, 10, 12}, {160, 140, 144, 144}, {0, 255, 0},
         {0, 128, 0}},
        {7, 192 + 160 * std::cos(-1.5707963267949), 224 + 160 * std::sin(-1.5707963267949), {0, 0, 255}, 50, 6500,
         92, -3.1415926535898, 1.6, {70, 50, 40, 30}, {6, 8, 9, 10}, {140, 150, 160, 150}, {0, 0, 255},
         {0, 0, 128}},
    };
    const double spots[12][2] = {{49.4, 0.8}, {49.4, -0.8}, {54.6, 0.45}, {54.6, -0.45}, {65.0, 0.2}, {65.0, -0.2},
                                 {-52, 0},    {-26, 0},     {0, 0},       {26, 0},       {52, 0},     {78, 0}};
    EXPECT_NEAR(attacks[0].toX, 351.599, 0.001);
    EXPECT_NEAR(attacks[0].toY, 168.682, 0.001);
    EXPECT_NEAR(attacks[1].toX, 192, 1e-9);
    EXPECT_NEAR(attacks[1].toY, 64, 1e-9);
    for (const FigureAttack& row : attacks) {
        for (int rank = 0; rank < 4; ++rank) {
            SCOPED_TRACE(testing::Message() << "phase " << row.phase << " Rank " << rank);
            SetUp();
            Rank = rank;
            HpMultiplier = 2;
            Enemy* boss = Boss();
            boss->Pattern = 0;
            BossPhase = row.phase;
            RunFrames(Stage4Boss, 1, 1);
            EXPECT_EQ(boss->Pattern, 90);
            EXPECT_EQ(boss->RealArg[0], row.toX);
            EXPECT_EQ(boss->RealArg[1], row.toY);
            EXPECT_EQ(boss->RealArg[2], 60);
            EXPECT_EQ(RunFrames(Stage4Boss, 2, 101), -1);
            const Effect* charge = LastEffect(12);
            ASSERT_NE(charge, nullptr);
            EXPECT_EQ(charge->Value, static_cast<int>(ColorFromRgb(row.charge[0], row.charge[1], row.charge[2])));
            EXPECT_EQ(charge->X, 192);
            EXPECT_EQ(charge->Y, 90);
            EXPECT_EQ(boss->Pose, 3);
            EXPECT_EQ(BossState.PhaseKind, 1);
            EXPECT_EQ(BossState.PhaseSeconds, row.seconds);
            EXPECT_EQ(boss->Hp, row.hp * 2);
            EXPECT_EQ(RunFrames(Stage4Boss, 102, 139), -1);
            EXPECT_TRUE(UsedBulletSlots().empty()) << "nothing before the set-up frame";
            EXPECT_EQ(RandomIndex, 0);

            const double aim = std::atan2(400.0 - 90, 192.0 - 192);
            const int period = row.period[rank], count = row.count[rank];
            double offset = row.startOffset;
            int firstRing = -1;
            for (int t = 140; t <= 300; ++t) {
                std::vector<int> before = UsedBulletSlots();
                int draws = RandomIndex;
                double a = NextReal(6283) * 0.001;
                StageFrame = t;
                Stage4Boss();
                std::vector<int> made;
                for (int slot : UsedBulletSlots())
                    if (!std::binary_search(before.begin(), before.end(), slot)) made.push_back(slot);
                if (t == 140) {
                    EXPECT_EQ(boss->Pattern, row.bossPattern);
                    if (row.phase == 4) {
                        EXPECT_EQ(boss->RealArg[0], 0);
                    } else {
                        EXPECT_EQ(boss->Age, 1);
                        EXPECT_EQ(boss->RealArg[0], -1.5707963267949);
                        EXPECT_EQ(boss->RealArg[1], -1.5707963267949);
                    }
                    EXPECT_EQ(boss->IntArg[0], period);
                    EXPECT_EQ(boss->IntArg[1], count);
                    EXPECT_EQ(PatternArgReal[1], row.speed);
                    ASSERT_GE(made.size(), 12u);
                    for (int i = 0; i < 12; ++i) {
                        SCOPED_TRACE(testing::Message() << "satellite " << i);
                        const Bullet& b = Bullets[made[i]];
                        EXPECT_LT(made[i], BulletGroupSize) << "group 1";
                        ExpectLook(b, 11, 1, row.satellite, 73);
                        EXPECT_EQ(b.BlendMode, 0);
                        EXPECT_EQ(b.CancelProof, 1);
                        EXPECT_EQ(b.RealArg[0], spots[i][0]);
                        EXPECT_EQ(b.RealArg[1], spots[i][1]);
                        EXPECT_DOUBLE_EQ(b.X, 192 + spots[i][0] * std::cos(aim + row.startOffset + spots[i][1]));
                        EXPECT_DOUBLE_EQ(b.Y, 90 + spots[i][0] * std::sin(aim + row.startOffset + spots[i][1]));
                    }
                    made.erase(made.begin(), made.begin() + 12);
                }
                EXPECT_EQ(PatternArgReal[0], aim + offset) << "frame " << t;
                offset += (0 - offset) / 40;
                EXPECT_EQ(PatternArgReal[2], offset) << "frame " << t;
                bool ring = t % period == 0;
                if (ring && firstRing < 0) firstRing = t;
                EXPECT_EQ(RandomIndex - draws, ring ? 1 : 0) << "frame " << t;
                // In slot order: the single bullet (group 2, from Rank 1), then the ring (group 3).
                const int singles = rank >= 1 ? 1 : 0;
                ASSERT_EQ(made.size(), ring ? static_cast<size_t>(singles + count) : 0u) << "frame " << t;
                if (ring) {
                    if (singles) {
                        const Bullet& b = Bullets[made[0]];
                        EXPECT_GE(made[0], BulletGroupSize);
                        EXPECT_LT(made[0], 2 * BulletGroupSize);
                        ExpectLook(b, 1, 2, row.satellite, 74);
                        EXPECT_EQ(b.X, 192);
                        EXPECT_EQ(b.Y, 90);
                    }
                    for (int k = 0; k < count; ++k) {
                        SCOPED_TRACE(testing::Message() << "frame " << t << " ring bullet " << k);
                        const Bullet& b = Bullets[made[singles + k]];
                        double h = 6.2831853071796 / count * k + a;
                        EXPECT_GE(made[singles + k], 2 * BulletGroupSize);
                        ExpectLook(b, 0, 2, row.ring, 74);
                        EXPECT_EQ(b.BlendMode, 0);
                        EXPECT_DOUBLE_EQ(b.X, 192 + 96 * std::cos(h));
                        EXPECT_DOUBLE_EQ(b.Y, 90 + 96 * std::sin(h));
                    }
                }
                if (HasFailure()) return;
                UpdateBullets();
            }
            EXPECT_EQ(firstRing, row.firstRing[rank]);
        }
    }
}

// ---- the interludes ---------------------------------------------------------------------------

// A player waiting at (192, 284) passes interlude 1 at frame 187 at Ranks 0 and 1 (size 128)
// and 188 at Ranks 2 and 3 (size 96), without a warning; the card's tint is set and the
// bubble frozen at its size, following the player.
TEST_F(Stage4BossTest, TheFirstInterludeLetsAWaitingPlayerThroughOnceTheBubbleHasClosedIn) {
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        SetUp();
        Rank = rank;
        Boss();
        BossPhase = 2;
        Player.Y = 284;
        int passed = RunFrames(Stage4Boss, 1, 600);
        EXPECT_EQ(passed, rank < 2 ? 187 : 188);
        EXPECT_EQ(BossPhase, 3);
        EXPECT_EQ(StageFrame, 0);
        EXPECT_EQ(BossState.BossDamageMode, 2);
        EXPECT_EQ(ConversationLine, 0) << "no warning";
        const Zone& z = Zones[0];
        EXPECT_EQ(z.Phase, 1);
        EXPECT_EQ(z.Pattern, 75);
        EXPECT_DOUBLE_EQ(z.Radius, rank < 2 ? 128 : 96);
        EXPECT_DOUBLE_EQ(SpellBackgroundTint[1], 0.4);
    }
}

// Outside until frame 400: warning 20; entering at 430 ends the interlude in that call. One
// entering at 120 is held until the bubble has closed in.
TEST_F(Stage4BossTest, ASlowPlayerIsWarnedAtFrame400AndLetThroughOnEntering) {
    Boss();
    BossPhase = 2;
    Player.X = 20;
    Player.Y = 440;
    EXPECT_EQ(RunFrames(Stage4Boss, 1, 399), -1);
    EXPECT_EQ(ConversationLine, 0);
    EXPECT_EQ(RunFrames(Stage4Boss, 400, 400), -1);
    EXPECT_EQ(Conversation.Id, 20);
    EXPECT_EQ(RunFrames(Stage4Boss, 401, 429), -1);
    Player.X = Zones[0].X;
    Player.Y = Zones[0].Y;
    EXPECT_EQ(RunFrames(Stage4Boss, 430, 430), 430);

    SetUp();
    Boss();
    BossPhase = 2;
    Player.Y = 284;
    EXPECT_EQ(RunFrames(Stage4Boss, 1, 186), -1) << "inside from the start, but not let through";
}

// Interlude 3 lays the grid: three bubbles on even rows, four on odd, slot 4r + c, with
// their heights; all sixteen slots are frozen when the card starts.
TEST_F(Stage4BossTest, TheThirdInterludeLaysTheGridOfShelves) {
    Rank = 3;
    Boss();
    BossPhase = 8;
    RunFrames(Stage4Boss, 1, 60);
    const int laid[16] = {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1};
    for (int slot = 0; slot < 16; ++slot) {
        EXPECT_EQ(Zones[slot].State, laid[slot]) << slot;
        if (!laid[slot]) continue;
        int r = slot / 4, c = slot % 4;
        EXPECT_DOUBLE_EQ(Zones[slot].X, r % 2 == 0 ? 96 + 96 * c : 48 + 96 * c) << slot;
        EXPECT_DOUBLE_EQ(Zones[slot].RealArg[0], 64 + 82 * r);
        EXPECT_DOUBLE_EQ(Zones[slot].TargetRadius, 52);
        EXPECT_EQ(Zones[slot].Pattern, 83);
        EXPECT_DOUBLE_EQ(Zones[slot].Blue, r % 2 == 0 ? 0.5 : 1.0);
    }
    Player.X = 96;
    Player.Y = 64;
    EXPECT_EQ(RunFrames(Stage4Boss, 61, 400), 190);
    for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(Zones[slot].Phase, 1) << slot;
}

// Interlude 2 by Rank: the boss eases (divisor 210) to the start of the Rank's card-2 path;
// at frame 60 the one bubble of the Rank is laid (radius 800, with the bubble sound and the
// boss casting), in its place, size, colour and behaviour (at Rank 2 208 below the boss's
// target); a player waiting in it is let through once it has closed in, at the Rank's
// frame, and the card starts with the Rank's tint and the bubble frozen at its size.
TEST_F(Stage4BossTest, TheSecondInterludesBubbleByRank) {
    const double rolling = 56.0 / 24 * -1.5707963267949;
    const struct {
        double toX, toY;
        double x, y, size, red, green, blue;
        int pattern;
        double tint[3];
        int passes;
    } ranks[4] = {
        {192, 100, 192, 284, 128, 0.6, 1.0, 0.6, 75, {0.2, 0.8, 0.2}, 187},
        {192, 44, 192, 224, 176, 1.0, 1.0, 0.3, 80, {0.3, 0.3, 0.0}, 186},
        {192 + 56 * std::cos(-1.5707963267949) + 32 * std::cos(rolling),
         112 + 56 * std::sin(-1.5707963267949) + 32 * std::sin(rolling), 0, 0, 64, 1.0, 0.6, 0.6, 82,
         {1.0, 0.5, 0.5}, 189},
        {192, 100, 192, 284, 48, 0.6, 0.6, 1.0, 75, {0.4, 0.4, 0.8}, 190},
    };
    EXPECT_NEAR(ranks[2].toX, 164.287, 0.001);
    EXPECT_NEAR(ranks[2].toY, 72.000, 0.001);
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(testing::Message() << "Rank " << rank);
        SetUp();
        Rank = rank;
        const auto& row = ranks[rank];
        double x = rank == 2 ? row.toX : row.x, y = rank == 2 ? row.toY + 208 : row.y;
        Enemy* boss = Boss();
        BossPhase = 5;
        Player.X = x;
        Player.Y = y;
        EXPECT_EQ(RunFrames(Stage4Boss, 1, 59), -1);
        EXPECT_EQ(BossState.BossDamageMode, 2);
        EXPECT_EQ(boss->Pattern, 90);
        EXPECT_EQ(boss->RealArg[0], row.toX);
        EXPECT_EQ(boss->RealArg[1], row.toY);
        EXPECT_EQ(boss->RealArg[2], 210);
        EXPECT_EQ(Zones[0].State, 0);
        SoundRequest[SoundBubble] = 0;
        StageFrame = 60;
        Stage4Boss();
        ExpectZone(Zones[0], x, y, row.size, row.red, row.green, row.blue, row.pattern);
        EXPECT_EQ(Zones[0].Radius, 800);
        EXPECT_EQ(SoundRequest[SoundBubble], 1);
        EXPECT_EQ(boss->Pose, 3);
        for (int slot = 1; slot < ZonePoolSize; ++slot) EXPECT_EQ(Zones[slot].State, 0) << slot;
        UpdateBullets();
        EXPECT_EQ(RunFrames(Stage4Boss, 61, 600), row.passes);
        EXPECT_EQ(BossPhase, 6);
        EXPECT_EQ(StageFrame, 0);
        EXPECT_EQ(ConversationLine, 0) << "no warning";
        ExpectTint(row.tint[0], row.tint[1], row.tint[2]);
        EXPECT_EQ(Zones[0].Phase, 1);
        EXPECT_EQ(Zones[0].Radius, row.size);
        EXPECT_EQ(Zones[0].Pattern, row.pattern);
    }
}

// Interlude 4: nothing is tested before frame 180 (a bubble of the last card, still live
// and holding the player, lets nobody through), the move at 60 (to the centre, divisor
// 280), and at 180 the ring of eight white bubbles of size 48 at 150 about the centre from
// straight up, clockwise, with one bubble sound; a player in one is let through at 310, the
// card starting with a blue tint and all eight frozen.
TEST_F(Stage4BossTest, TheFourthInterludesRingOfEight) {
    Enemy* boss = Boss();
    boss->Pattern = 0;
    BossPhase = 10;
    Zone& stale = Zones[0];
    stale.State = 1;
    stale.Pattern = 80;
    stale.Phase = 1;
    stale.X = Player.X;
    stale.Y = Player.Y;
    stale.Radius = stale.TargetRadius = 30;
    EXPECT_EQ(RunFrames(Stage4Boss, 1, 59), -1);
    EXPECT_EQ(BossState.BossDamageMode, 2);
    EXPECT_EQ(boss->Pattern, 0) << "no move before frame 60";
    EXPECT_EQ(RunFrames(Stage4Boss, 60, 60), -1);
    EXPECT_EQ(boss->Pattern, 90);
    EXPECT_EQ(boss->RealArg[0], 192);
    EXPECT_EQ(boss->RealArg[1], 224);
    EXPECT_EQ(boss->RealArg[2], 280);
    EXPECT_EQ(RunFrames(Stage4Boss, 61, 179), -1);
    SoundRequest[SoundBubble] = 0;
    StageFrame = 180;
    Stage4Boss();
    EXPECT_EQ(BossPhase, 10);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(testing::Message() << "bubble " << i);
        double a = i * 3.1415926535898 / 4 - 1.5707963267949;
        ExpectZone(Zones[i], 192 + 150 * std::cos(a), 224 + 150 * std::sin(a), 48, 1.0, 1.0, 1.0, 80);
        EXPECT_DOUBLE_EQ(Zones[i].RealArg[0], a);
        EXPECT_EQ(Zones[i].Radius, 800);
    }
    EXPECT_NEAR(Zones[0].X, 192, 1e-9);
    EXPECT_NEAR(Zones[0].Y, 74, 1e-9);
    EXPECT_NEAR(Zones[2].X, 342, 1e-9);
    EXPECT_NEAR(Zones[2].Y, 224, 1e-9);
    EXPECT_EQ(SoundRequest[SoundBubble], 1);
    EXPECT_EQ(boss->Pose, 3);
    UpdateBullets();
    Player.X = 342;
    Player.Y = 224;
    EXPECT_EQ(RunFrames(Stage4Boss, 181, 600), 310);
    EXPECT_EQ(BossPhase, 11);
    ExpectTint(0.0, 0.0, 1.0);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Zones[i].Phase, 1) << i;
        EXPECT_EQ(Zones[i].Radius, 48) << i;
    }
}

// The warnings of interludes 2 and 4 come once, at their own frame, to a player outside
// every bubble: 21 at 400, 23 at 500 (and not at 400).
TEST_F(Stage4BossTest, TheSecondAndFourthInterludesWarnAtTheirOwnFrames) {
    const struct {
        int phase, warnFrame, warning;
    } interludes[] = {{5, 400, 21}, {10, 500, 23}};
    for (const auto& in : interludes) {
        SCOPED_TRACE(in.phase);
        SetUp();
        Boss();
        BossPhase = in.phase;
        Player.X = 10;
        Player.Y = 440;
        EXPECT_EQ(RunFrames(Stage4Boss, 1, in.warnFrame - 1), -1);
        EXPECT_EQ(ConversationLine, 0);
        EXPECT_EQ(RunFrames(Stage4Boss, in.warnFrame, in.warnFrame), -1);
        EXPECT_NE(ConversationLine, 0);
        EXPECT_EQ(Conversation.Id, in.warning);
    }
}

// ---- the last card ----------------------------------------------------------------------------

// Rank 0: 14000 or less switches the ring to stage 1 (green) at the end of the call, 7000 or
// less to stage 2 (red) only in a call made in stage 1.
TEST_F(Stage4BossTest, TheLastCardAtRank0SwitchesStageByTheBossesHitPoints) {
    Enemy* boss = Boss();
    BossPhase = 11;
    RunFrames(Stage4Boss, 1, 181);
    EXPECT_EQ(boss->Hp, 20000);
    EXPECT_EQ(BossState.SpellNumber, 83);
    EXPECT_EQ(Zones[10].State, 1);
    EXPECT_EQ(PatternArgInt[0], 0);
    boss->Hp = 6000;
    RunFrames(Stage4Boss, 182, 182);
    EXPECT_EQ(PatternArgInt[0], 1);
    EXPECT_DOUBLE_EQ(SpellBackgroundTint[1], 1);
    RunFrames(Stage4Boss, 183, 183);
    EXPECT_EQ(PatternArgInt[0], 2);
    EXPECT_DOUBLE_EQ(SpellBackgroundTint[0], 1);
    EXPECT_DOUBLE_EQ(SpellBackgroundTint[1], 0);
}

// Ranks 1..3: a survival card; the boss stands out of reach from frame 360 and the centre
// bubble is gone.
TEST_F(Stage4BossTest, TheLastCardAtRanks1To3IsASurvivalCard) {
    Rank = 2;
    Enemy* boss = Boss();
    BossPhase = 11;
    RunFrames(Stage4Boss, 1, 360);
    EXPECT_EQ(boss->HpMax, 0);
    EXPECT_EQ(BossState.PhaseSeconds, 57);
    EXPECT_DOUBLE_EQ(boss->X, 90000);
    EXPECT_EQ(Zones[10].State, 0);
    EXPECT_DOUBLE_EQ(PatternArgReal[2], 4 * Pi);
}

// The last card at Ranks 1..3: its time, the limits of the ring's angle in each stage (in
// half turns) with the top of its step, and stage 2's shrinking of the ring and its bubbles.
struct RingStageRank {
    int seconds;
    double turns0, top0, turns1, top1, turns2, top2, bubbleShrink, ringShrink, top3;
};
constexpr RingStageRank RingStageRanks[4] = {
    {},  // Rank 0 plays the breathing ring
    {44, 2, 0.031, 2, 0.031, 4, 0.029, 0.021, 0.14, 0.025},
    {57, 4, 0.034, 4, 0.034, 8, 0.032, 0.015, 0.08, 0.027},
    {60, 4, 0.037, 4, 0.041, 8, 0.036, 0.024, 0.11, 0.031},
};

// The card at Ranks 1..3 as its rules lay it out, one frame at a time: the boss's rise with
// the centre bubble (101..360), then the ring's stages, each running its angle to its limit
// with a step growing by 0.0003 up to its top and braking (step x the factor, the factor
// - 0.0008) in the last quarter turn, and the boss's return in the last stage.
struct RingStages {
    const RingStageRank& row;
    int stage = -1;
    double p[11] = {};
    double bossX = 192, bossY = 90, sway = 0, swayWidth = 0;
    int alpha = 255;
    double angle[8], ringX[8], ringY[8], ringRadius[8];
    int centreState = 0;
    double centreX = 0, centreY = 0, centreTarget = 0;
    double tint[3] = {0, 0, 1};
    bool sound = false;
    int stageStart[4] = {}, braking[3] = {};

    explicit RingStages(const RingStageRank& r) : row(r) {
        for (int i = 0; i < 8; ++i) {
            angle[i] = i * 3.1415926535898 / 4 - 1.5707963267949;
            ringX[i] = 192 + 150 * std::cos(angle[i]);
            ringY[i] = 224 + 150 * std::sin(angle[i]);
            ringRadius[i] = 48;
        }
    }
    void LayCentre() {
        centreState = 1;
        centreX = bossX;
        centreY = bossY;
        centreTarget = 64;
    }
    void Next(int t, int s, double turns, double top) {
        stage = s;
        stageStart[s] = t;
        p[0] = p[1] = 0;
        p[2] = turns * 3.1415926535898;
        p[3] = top;
        p[10] = 0.99;
    }
    void Brake() {
        p[1] *= p[10];
        p[10] -= 0.0008;
        ++braking[stage];
    }
    void Step(int t, double dist) {
        const double quarter = 1.5707963267949;
        sound = false;
        if (t == 61) {
            bossX = 192;
            bossY = 224;
            sway = 0;
            swayWidth = 30;
            LayCentre();
            sound = true;
        }
        if (t >= 101 && t <= 360) {
            bossX = std::sin(sway) * swayWidth + 192;
            bossY -= 2.4;
            sway += 0.05;
            swayWidth += 0.05;
            centreX = bossX;
            centreY = bossY;
        }
        if (t == 360) {
            bossX = 90000;
            centreState = 0;
            Next(t, 0, row.turns0, row.top0);
        }
        if (t < 361) return;
        switch (stage) {
        case 0:
        case 1: {
            const int was = stage;  // a stage places the ring its own way in its last call too
            p[0] += p[1];
            if (p[1] < p[3]) p[1] += 0.0003;
            if (p[0] >= p[2]) {
                if (was == 0) {
                    Next(t, 1, row.turns1, row.top1);
                } else {
                    Next(t, 2, row.turns2, row.top2);
                    p[4] = 150;
                    p[5] = 48;
                    p[6] = row.bubbleShrink;
                    p[7] = row.ringShrink;
                    tint[0] = 0, tint[1] = 1, tint[2] = 0;
                    sound = true;
                }
            } else if (p[0] >= p[2] - quarter) {
                Brake();
            }
            for (int i = 0; i < 8; ++i) {
                if (was == 0) {
                    ringY[i] = std::sin(angle[i] + p[0]) * 150 + 224;
                } else {
                    ringX[i] = std::cos(angle[i] + p[0]) * 150 + 192;
                }
            }
            break;
        }
        case 2:
            p[0] -= p[1];
            if (p[1] < p[3]) p[1] += 0.0003;
            p[4] -= p[7];
            p[5] -= p[6];
            if (p[0] <= -p[2]) {
                stage = 3;
                stageStart[3] = t;
                p[0] = p[1] = 0;
                p[3] = row.top3;
                tint[0] = 1, tint[1] = 0, tint[2] = 0;
                sound = true;
                bossX = 192;
                bossY = 224;
                alpha = 0;
                LayCentre();
            } else if (p[0] <= -p[2] + quarter) {
                Brake();
            }
            for (int i = 0; i < 8; ++i) {
                ringX[i] = std::cos(p[0] / 2 + angle[i]) * p[4] + 192;
                ringY[i] = std::sin(angle[i] + p[0]) * p[4] + 224;
                ringRadius[i] = p[5];
            }
            break;
        case 3:
            p[0] += p[1];
            if (p[1] < p[3]) {
                p[1] += 0.0003;
            } else {
                if (p[4] < 150) p[4] += 0.11;
                if (p[5] < 48) p[5] += 0.025;
            }
            for (int i = 0; i < 8; ++i) {
                ringX[i] = std::cos(angle[i] + p[0]) * p[4] + 192;
                ringY[i] = std::sin(angle[i] + p[0]) * p[4] + 224;
                ringRadius[i] = p[5];
            }
            centreTarget = dist / 150 * 64;
            if (alpha <= 254) alpha += 1;
            break;
        }
    }
};

// Ranks 1..3: the survival card played to its end beside the rules, every frame: the rise,
// the boss out of reach from 360, the stages (stretching up and down, sideways, a shrinking
// figure eight, then turning and growing back) with their limits, steps and braking, the
// tints and bubble sounds of stages 2 and 3, and the boss's return to the centre at alpha 0,
// fading in.
TEST_F(Stage4BossTest, TheLastCardAtRanks1To3RunsItsRingStagesAndBringsTheBossBack) {
    for (int rank = 1; rank <= 3; ++rank) {
        SCOPED_TRACE(testing::Message() << "Rank " << rank);
        SetUp();
        Rank = rank;
        Player.X = 100;
        Player.Y = 300;
        const double dist = std::sqrt(92.0 * 92 + 76.0 * 76);
        const RingStageRank& row = RingStageRanks[rank];
        RingStages rules(row);
        Enemy* boss = Boss();
        BossState.BossAlpha = 255;
        BossPhase = 11;
        for (int i = 0; i < 8; ++i) {
            Zone& z = Zones[i];
            z.State = 1;
            z.Pattern = 80;
            z.Phase = 1;
            z.RealArg[0] = rules.angle[i];
            z.X = rules.ringX[i];
            z.Y = rules.ringY[i];
            z.Radius = z.TargetRadius = 48;
            z.Red = z.Green = z.Blue = 1.0;
        }
        SpellBackgroundTint[0] = 0;
        SpellBackgroundTint[1] = 0;
        SpellBackgroundTint[2] = 1;
        const int last = row.seconds * 60;
        for (int t = 1; t <= last; ++t) {
            SoundRequest[SoundBubble] = 0;
            StageFrame = t;
            Stage4Boss();
            rules.Step(t, dist);
            if (t == 1) {
                EXPECT_EQ(BossState.PhaseKind, 2);
                EXPECT_EQ(BossState.PhaseSeconds, row.seconds);
                EXPECT_EQ(BossState.SpellNumber, 83 + rank);
                EXPECT_EQ(boss->HpMax, 0) << "a survival card";
                EXPECT_EQ(boss->Pattern, 0);
            }
            SCOPED_TRACE(testing::Message() << "frame " << t << " stage " << rules.stage);
            if (t >= 360) {
                EXPECT_EQ(PatternArgInt[0], rules.stage);
                for (int k : {0, 1, 2, 3, 10}) EXPECT_EQ(PatternArgReal[k], rules.p[k]) << k;
            }
            if (rules.stage >= 2) {
                for (int k : {4, 5, 6, 7}) EXPECT_EQ(PatternArgReal[k], rules.p[k]) << k;
            }
            EXPECT_EQ(boss->X, rules.bossX);
            EXPECT_EQ(boss->Y, rules.bossY);
            if (t >= 61 && t <= 360) {
                EXPECT_EQ(boss->RealArg[0], rules.sway);
                EXPECT_EQ(boss->RealArg[1], rules.swayWidth);
            }
            EXPECT_EQ(BossState.BossAlpha, rules.alpha);
            EXPECT_EQ(Zones[10].State, rules.centreState);
            if (rules.centreState) {
                EXPECT_EQ(Zones[10].X, rules.centreX);
                EXPECT_EQ(Zones[10].Y, rules.centreY);
                EXPECT_EQ(Zones[10].TargetRadius, rules.centreTarget);
            }
            for (int i = 0; i < 8; ++i) {
                EXPECT_EQ(Zones[i].X, rules.ringX[i]) << "bubble " << i;
                EXPECT_EQ(Zones[i].Y, rules.ringY[i]) << "bubble " << i;
                EXPECT_EQ(Zones[i].Radius, rules.ringRadius[i]) << "bubble " << i;
            }
            ExpectTint(rules.tint[0], rules.tint[1], rules.tint[2]);
            EXPECT_EQ(SoundRequest[SoundBubble], rules.sound ? 1 : 0);
            if (t == rules.stageStart[3]) {
                EXPECT_EQ(boss->Pose, 4);
                EXPECT_EQ(BossState.SpellCircleX, 192);
                EXPECT_EQ(BossState.SpellCircleY, -70);
                EXPECT_EQ(Zones[10].Radius, 0);
                EXPECT_EQ(Zones[10].Pattern, 80);
            }
            if (HasFailure()) return;
        }
        // Every stage is reached in order within the card's time, each of the first three
        // braking before its limit, and the boss is back at the centre.
        EXPECT_EQ(rules.stageStart[0], 360);
        EXPECT_GT(rules.stageStart[1], rules.stageStart[0]);
        EXPECT_GT(rules.stageStart[2], rules.stageStart[1]);
        EXPECT_GT(rules.stageStart[3], rules.stageStart[2]);
        for (int s = 0; s < 3; ++s) EXPECT_GT(rules.braking[s], 0) << "stage " << s;
        EXPECT_EQ(boss->X, 192);
        EXPECT_EQ(boss->Y, 224);
    }
}

// ---- the end of the stage ---------------------------------------------------------------------

TEST_F(Stage4BossTest, Frame200OfTheLastPhaseBeginsStage5) {
    testsupport::ScopedWorkingDir dir;  // the clear is saved
    BossPhase = 13;
    RunFrames(Stage4Boss, 1, 199);
    EXPECT_EQ(Stage, 4);
    RunFrames(Stage4Boss, 200, 200);
    EXPECT_EQ(Stage, 5);
    EXPECT_EQ(StagePart, 0);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
}

}  // namespace
