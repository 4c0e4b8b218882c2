// The final boss from her character card to the end of the main game, phase by phase: the
// ring and cube bullets that found no slot (no other bullet is moved for them), the
// tumbling cube's corners and edges, the closing zone that waits for the player, the air
// gauge of the last card before and after its frame 280, with and without a bomb, and the
// time rule that sends the card to its last stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/player.h"
#include "scripts/scripts.h"
#include "support/final_boss_fixture.h"

namespace {

class Stage5BossFinaleTest : public FinalBossTest {
protected:
    // Zone 0 as the closing zone leaves it: closed to the gauge's starting 120 round the
    // player and following the player.
    static void ClosedZone() {
        Zones[0] = Zone{};
        Zones[0].State = 1;
        Zones[0].X = Player.X;
        Zones[0].Y = Player.Y;
        Zones[0].Radius = 120;
        Zones[0].TargetRadius = 120;
        Zones[0].Phase = 1;
        Zones[0].Pattern = 106;
    }

    static int LiveBullets() {
        int n = 0;
        for (const Bullet& b : Bullets) n += b.State != 0;
        return n;
    }

    struct Where {
        double x, y;
        int blendParam;
    };
    static std::vector<Where> Places() {
        std::vector<Where> places;
        for (const Bullet& b : Bullets) places.push_back({b.X, b.Y, b.BlendParam});
        return places;
    }
    // Every live bullet but the figure's own stands where it stood, as bright as it was.
    static void ExpectOthersUnmoved(const std::vector<Where>& before, const std::vector<int>& own) {
        for (int i = 0; i < BulletPoolSize; ++i) {
            if (Bullets[i].State == 0 || std::find(own.begin(), own.end(), i) != own.end()) continue;
            SCOPED_TRACE(i);
            EXPECT_EQ(Bullets[i].X, before[i].x);
            EXPECT_EQ(Bullets[i].Y, before[i].y);
            EXPECT_EQ(Bullets[i].BlendParam, before[i].blendParam);
        }
    }
};

// The ring's twelve bullets are remembered in words 3..14, which the earlier attacks left
// holding small numbers (intervals, counts, toggles) that name bullets of the field. With
// room for five, the seven that were not made are left out of the turning, and no bullet
// they would have named is moved.
TEST_F(Stage5BossFinaleTest, RingBulletsNotMadeMoveNoOtherBullet) {
    Rank = 0;
    PlayerCharacter = 0;
    FillPoolLeaving(500, 5);
    for (int k = 0; k < 12; ++k) PatternArgInt[3 + k] = 10 + k;
    std::vector<Where> before = Places();
    CallAt(9, 160);
    for (int t = 200; t <= 230; ++t) CallAt(9, t);
    std::vector<int> ring;
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        if (k < 5) {
            EXPECT_EQ(PatternArgInt[3 + k], 500 + k);
            EXPECT_EQ(Bullets[500 + k].Pattern, 102);
            ring.push_back(500 + k);
        } else {
            EXPECT_EQ(PatternArgInt[3 + k], -1);
        }
    }
    ExpectOthersUnmoved(before, ring);
    // The five that were made turn on the ring about (192, boss Y).
    for (int slot : ring) {
        double r = std::hypot(Bullets[slot].X - 192, Bullets[slot].Y - boss->Y);
        EXPECT_LE(r, PatternArgReal[3] + 1e-9);
    }
}

// The cube's corners are remembered in words 0..7 and copied into its edges. With room for
// three corners, the five missing ones leave their words at -1: neither the turning nor the
// edges laid on frame 201 (with room made for twenty of them) reach another bullet.
TEST_F(Stage5BossFinaleTest, CubeCornersNotMadeMoveNoOtherBullet) {
    Rank = 0;
    PlayerCharacter = 1;
    FillPoolLeaving(700, 3);
    for (int k = 0; k < 8; ++k) PatternArgInt[k] = 20 + k;
    std::vector<Where> before = Places();
    CallAt(9, 160);
    CallAt(9, 200);
    for (int slot = 800; slot < 820; ++slot) Bullets[slot] = Bullet{};
    for (int t = 201; t <= 230; ++t) {
        CallAt(9, t);
        UpdateBullets();
    }
    auto corner = [](int k) { return k < 3 ? 700 + k : -1; };
    std::vector<int> own = {700, 701, 702};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(PatternArgInt[k], corner(k)) << k;
    // m = trunc(4 + 166 / 150) = 5 at Rank 0: four bullets on each of the first five edges,
    // (0, 1), (0, 2), (0, 4), (1, 3) and (1, 5), each naming its corners or -1.
    const int edges[5][2] = {{0, 1}, {0, 2}, {0, 4}, {1, 3}, {1, 5}};
    for (int e = 0; e < 5; ++e) {
        for (int j = 0; j < 4; ++j) {
            const Bullet& b = Bullets[800 + 4 * e + j];
            SCOPED_TRACE(testing::Message() << "edge " << e << ", bullet " << j);
            EXPECT_EQ(b.Pattern, 103);
            EXPECT_EQ(b.IntArg[0], corner(edges[e][0]));
            EXPECT_EQ(b.IntArg[1], corner(edges[e][1]));
            own.push_back(800 + 4 * e + j);
        }
    }
    ExpectOthersUnmoved(before, own);
}

TEST_F(Stage5BossFinaleTest, TheCubeCardHasEightCornersAndEdgesOfFourToEightBulletsByRank) {
    // Edge bullets j = 1 .. m - 1 on each of the 12 edges, m the eased size truncated:
    // trunc(4 + (170 - 4) / 150) = 5 at Rank 0, trunc(8 + 162 / 150) = 9 at Rank 3.
    struct Case {
        int rank, edges;
    } cases[] = {{0, 12 * 4}, {1, 12 * 5}, {2, 12 * 7}, {3, 12 * 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        SetUp();
        Rank = c.rank;
        PlayerCharacter = 1;
        HpMultiplier = 3;
        CallAt(9, 70);
        EXPECT_EQ(BossState.SpellNumber, 110 + c.rank);
        EXPECT_EQ(BossState.PhaseKind, 2);
        EXPECT_EQ(boss->Hp, 23000);  // not multiplied
        CallAt(9, 160);
        EXPECT_EQ(boss->X, 192);
        EXPECT_EQ(boss->Y, 224);
        CallAt(9, 200);
        EXPECT_EQ(CountBullets(25), 8);
        EXPECT_EQ(CountBullets(103), 0);
        CallAt(9, 201);
        EXPECT_EQ(CountBullets(25), 8);
        EXPECT_EQ(CountBullets(103), c.edges);
    }
}

TEST_F(Stage5BossFinaleTest, TheClosingZoneEndsOnlyOnceClosedWithThePlayerInside) {
    Rank = 1;
    Player.X = 10;
    Player.Y = 10;
    CallAt(10, 60);
    EXPECT_EQ(boss->Pattern, 90);
    EXPECT_EQ(boss->RealArg[0], 192);
    EXPECT_EQ(boss->RealArg[1], 160);
    EXPECT_EQ(boss->RealArg[2], 210);
    EXPECT_EQ(Zones[0].State, 0);  // no zone before frame 160
    CallAt(10, 160);
    const Zone& z = Zones[0];
    EXPECT_EQ(z.State, 1);
    EXPECT_EQ(z.X, 192);
    EXPECT_EQ(z.Y, 330);
    EXPECT_EQ(z.Radius, 800);
    EXPECT_EQ(z.TargetRadius, 120);
    EXPECT_EQ(z.Pattern, 106);
    Zones[0].Radius = 120.9;
    CallAt(10, 161);
    EXPECT_EQ(BossPhase, 10);  // closed, but the player is outside
    Player.X = 192;
    Player.Y = 330;
    Zones[0].Radius = 121.1;
    CallAt(10, 162);
    EXPECT_EQ(BossPhase, 10);  // inside, not yet within 1 of 120
    Zones[0].Radius = 120.9;
    CallAt(10, 163);
    EXPECT_EQ(BossPhase, 11);
    EXPECT_EQ(StageFrame, 0);
    EXPECT_EQ(z.Phase, 1);
    EXPECT_EQ(z.Radius, 120);
}

TEST_F(Stage5BossFinaleTest, TheGaugeFallsByPointOneFourAFrameUntilFrame280ThenByItsStageRate) {
    struct Case {
        bool bombing;
        double before, after;  // a frame's drop before frame 280, and on it in stage 0
    } cases[] = {{false, 0.02 + 0.12, 0.02 + 0.006}, {true, 0.12, 0.006}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bombing);
        SetUp();
        Rank = 0;
        HpMultiplier = 2;
        ClosedZone();
        Player.BombFrames = c.bombing ? 100 : 0;
        for (int t = 1; t < 280; ++t) CallAt(11, t);
        EXPECT_EQ(BossState.SpellNumber, 118);
        EXPECT_EQ(boss->HpMax, 26000);  // not multiplied
        EXPECT_EQ(BossState.PhaseSeconds, 180);
        EXPECT_NEAR(Zones[0].TargetRadius, 120 - 279 * c.before, 1e-9);
        CallAt(11, 280);
        EXPECT_NEAR(Zones[0].TargetRadius, 120 - 279 * c.before - c.after, 1e-9);
        EXPECT_EQ(PatternArgInt[0], 0);
        // A bomb makes the boss immune and hides her marker from frame 280 on.
        EXPECT_EQ(BossState.BossDamageMode, c.bombing ? 1 : 0);
        EXPECT_EQ(BossState.BossMarkerOn, c.bombing ? 0 : 1);
    }
}

TEST_F(Stage5BossFinaleTest, TwentyNineSecondsLeftInStagesZeroToTwoSendTheCardToStageFour) {
    struct Case {
        int stage, secondsLeft, next;
    } cases[] = {{0, 29, 4}, {2, 29, 4}, {2, 30, 2}, {3, 29, 3}, {3, 5, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", " << c.secondsLeft << " s");
        SetUp();
        Rank = 0;
        ClosedZone();
        CallAt(11, 1);
        boss->Hp = 26000;  // above every stage's limit
        PatternArgInt[0] = c.stage;
        PatternArgInt[1] = 0;
        BossState.PhaseSecondsLeft = c.secondsLeft;
        Enemy* small = EnemyAt(SpawnEnemy());
        ASSERT_NE(small, nullptr);
        small->Kind = 2;
        small->Hp = 80;
        small->Drops = 1;
        small->X = 192;
        small->Y = 80;
        int bullets = LiveBullets();
        CallAt(11, 281);  // frame % 42 == 29: no summons
        EXPECT_EQ(PatternArgInt[0], c.next);
        bool jumped = c.next == 4;
        EXPECT_EQ(PatternArgInt[1], jumped ? 40 : 0);
        // Sent away without its fan or items.
        EXPECT_EQ(small->State, jumped ? 0 : 1);
        EXPECT_EQ(LiveBullets(), bullets);
    }
}

TEST_F(Stage5BossFinaleTest, StageFourPausesFortyFramesThenFiresNineWayFansEvery120Frames) {
    Rank = 0;
    ClosedZone();
    CallAt(11, 1);
    PatternArgInt[0] = 4;
    PatternArgInt[1] = 40;
    BossState.PhaseSecondsLeft = 20;
    for (int t = 320; t < 360; ++t) CallAt(11, t);  // the pause, which holds the summons back
    EXPECT_EQ(PatternArgInt[1], 0);
    int others = 0;
    for (const Enemy& e : Enemies) others += e.State != 0 && &e != boss;
    EXPECT_EQ(others, 0);  // frames 336 and 350 summon nothing while it lasts
    int before = LiveBullets();
    struct Fan {
        int frame, red, green, blue;
    } fans[] = {{360, 0, 0, 255}, {480, 0, 255, 0}, {600, 255, 0, 0}};
    for (const Fan& f : fans) {
        SCOPED_TRACE(f.frame);
        CallAt(11, f.frame);
        int made = 0;
        for (const Bullet& b : Bullets) {
            if (b.State == 0 || b.Kind != 11 || b.Red != f.red || b.Green != f.green || b.Blue != f.blue)
                continue;
            made += 1;
        }
        EXPECT_EQ(made, 9);
        EXPECT_EQ(LiveBullets(), before + 9);
        before = LiveBullets();
        CallAt(11, f.frame + 1);  // frame % 42 is neither 0, 14 nor 28 at these frames + 1
        EXPECT_EQ(LiveBullets(), before);
    }
}

}  // namespace
