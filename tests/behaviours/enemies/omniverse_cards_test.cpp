/*
 * Checks the timed actions of boss patterns 139 and 141 and familiar patterns 142 and 143. Each
 * test sets the rank and player position with StartAtRank and places the enemy at an age, or sets
 * StageFrame, so that a scheduled action falls on the next frame. It runs that frame and inspects
 * the effect added, the bullets spawned and the enemy's own arguments. Where a value comes from
 * the random table, RandomIndex is set first and the expected value is recomputed with TaggedReal
 * from the draws that follow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/effects.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "platform/kit.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

// Scans the whole effect table, so with several live effects it returns the one in the highest
// slot, or null if none is live.
const Effect* LastEffect() {
    const Effect* last = nullptr;
    for (const Effect& e : Effects)
        if (e.State != 0) last = &e;
    return last;
}

// Returns the matches in slot order, which the tests rely on to tell the left emitter from the
// right.
std::vector<Bullet*> LiveOn(int pattern) {
    std::vector<Bullet*> found;
    for (Bullet& b : Bullets)
        if (b.State != 0 && b.Pattern == pattern) found.push_back(&b);
    return found;
}

}  // namespace

// ---- opponent 0 ----

TEST(EnemyPattern139, TheChargeAt260RaisesTheSharedTrailShortening) {
    // At age 260 the charge adds a type 12 effect in green and sets Pose to 3. It also moves
    // PatternArgInt[0] from 6 to 12 and fires no bullet.
    StartAtRank(5, 192, 400);
    PatternArgInt[0] = 6;
    Enemy& boss = PlaceEnemy(0, 139, 192, 150, 260);
    RunEnemyFrames();
    const Effect* charge = LastEffect();
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(charge->Type, 12);
    EXPECT_EQ(charge->Value, static_cast<int>(ColorFromRgb(0, 255, 0)));
    EXPECT_EQ(boss.Pose, 3);
    EXPECT_EQ(PatternArgInt[0], 12);
    EXPECT_TRUE(UsedBulletSlots().empty());
}

// At ages 600, 620 and so on up to 680, two emitter bullets on pattern 194 appear 40 above the
// boss. Their destination X spreads outward by draw·0.1 from each step's left and right columns,
// their Y is 10 + draw·0.1, and each aims from its destination toward the step's X at 448.
TEST(EnemyPattern139, FivePairsOfDashingEmittersSpreadOutwardWithTheirDraws) {
    struct Step {
        int t;
        double left, leftAim, right, rightAim, speed;
    } steps[] = {{0, 172, 192, 212, 192, 2.0}, {20, 132, 162, 252, 222, 1.5}, {40, 92, 122, 292, 262, 1.0},
                 {60, 52, 72, 332, 312, 0.5},  {80, 12, 12, 372, 372, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.t);
        StartAtRank(5, 192, 400);
        RandomIndex = 40;
        Enemy& boss = PlaceEnemy(0, 139, 190, 150, 600 + s.t);
        boss.Pose = 3;
        boss.RealArg[0] = 0.3;
        boss.IntArg[0] = 7;
        RunEnemyFrames();
        std::vector<Bullet*> emitters = LiveOn(194);
        ASSERT_EQ(emitters.size(), 2u);
        for (int side = 0; side < 2; ++side) {
            const Bullet& e = *emitters[side];
            int d = 41 + 4 * side;  // the first draw reads the entry after the cursor
            double x = side == 0 ? s.left - TaggedReal(d, 100) * 0.1 : s.right + TaggedReal(d, 100) * 0.1;
            double y = 10 + TaggedReal(d + 1, 100) * 0.1;
            double aimX = side == 0 ? s.leftAim : s.rightAim;
            EXPECT_EQ(e.Kind, 2);
            EXPECT_EQ(e.Green, 255);
            EXPECT_EQ(e.BlendMode, 2);
            EXPECT_EQ(e.State, 2);
            EXPECT_EQ(e.CancelProof, 1);
            EXPECT_EQ(e.X, 190);
            EXPECT_EQ(e.Y, 110);
            EXPECT_DOUBLE_EQ(e.RealArg[0], x);
            EXPECT_DOUBLE_EQ(e.RealArg[1], y);
            EXPECT_EQ(e.RealArg[2], s.speed);
            EXPECT_DOUBLE_EQ(e.RealArg[3], std::atan2(448 - y, aimX - x));
            // The two integer arguments come from the emitter's third and fourth draws.
            EXPECT_EQ(e.IntArg[0], static_cast<int>((d + 2) / 10000.0 * 4));
            EXPECT_EQ(e.IntArg[1], static_cast<int>((d + 3) / 10000.0 * 5));
        }
        // Four draws per emitter, 40 to 48.
        EXPECT_EQ(RandomIndex, 48);
        // Only the first step resets Pose to 0. Only the last clears RealArg[0] and sets IntArg[0]
        // to 255.
        EXPECT_EQ(boss.Pose, s.t == 0 ? 0 : 3);
        EXPECT_EQ(boss.RealArg[0], s.t == 80 ? 0 : 0.3);
        EXPECT_EQ(boss.IntArg[0], s.t == 80 ? 255 : 7);
    }
}

// Age 441 is 141 frames into the attack and a multiple of 3. The boss fires a 3-bullet fan at the
// player and a 10-bullet fan opposite it, then widens RealArg[0] by 0.01 and lowers IntArg[0] by
// 8.
TEST(EnemyPattern139, BladeFansEveryThirdFrameOf140To239WidenAndLoseTheirGreen) {
    StartAtRank(5, 192, 400);
    Enemy& boss = PlaceEnemy(0, 139, 192, 150, 300 + 141);  // 441 % 3 == 0
    boss.RealArg[0] = 0.1;
    boss.IntArg[0] = 255;
    RunEnemyFrames();
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 13u);
    double aim = std::atan2(400.0 - 150, 0.0);
    size_t next = ExpectFanAt(slots, 0, {11, 0, 255, 255, 0, 0, 255, 3, 0.1, 7.0, aim, true, 0, 192, 150});
    ExpectFanAt(slots, next, {11, 0, 255, 0, 0, 0, 255, 10, 0.5, 7.0, aim + Pi, true, 0, 192, 150});
    EXPECT_DOUBLE_EQ(boss.RealArg[0], 0.11);
    EXPECT_EQ(boss.IntArg[0], 247);
    RunEnemyFrames(2);  // 442, 443: no fans
    EXPECT_EQ(UsedBulletSlots().size(), 13u);
    boss.State = 0;
    // The first boss is freed so that only the second, at 240 frames in, can fire, and it adds
    // nothing.
    PlaceEnemy(1, 139, 192, 150, 300 + 240);  // 540 % 3 == 0 but past 239
    RunEnemyFrames();
    EXPECT_EQ(UsedBulletSlots().size(), 13u);
}

// ---- opponent 2 ----

TEST(EnemyPattern141, FollowsItsTargetAndRetargetsAtThePlayerKeptInsideEvery250Frames) {
    struct Case {
        double playerX;
        double target;  // NAN: a drawn one
        double sign;
    } cases[] = {{200, 200, 0}, {50, NAN, 1}, {350, NAN, -1}, {80, 80, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerX);
        StartAtRank(5, c.playerX, 400);
        RandomIndex = 30;
        Enemy& boss = PlaceEnemy(0, 141, 100, 100, 249);
        boss.RealArg[0] = 192;
        RunEnemyFrames();
        EXPECT_DOUBLE_EQ(boss.X, 100 + (192 - 100) / 20.0);
        double expected = std::isnan(c.target) ? (c.sign > 0 ? 80 : 304) + c.sign * TaggedReal(31, 200) * 0.1
                                               : c.target;
        EXPECT_DOUBLE_EQ(boss.RealArg[0], expected);
        EXPECT_EQ(RandomIndex, std::isnan(c.target) ? 31 : 30);
    }
}

// Each 600-frame cycle is indexed by IntArg[0]. At +60 it adds a charge effect in the cycle's
// colour, and cycles 5 and 6 share magenta. At +100 it sends fountains 50 above the boss: 6 in
// cycle 0, 3 in cycles 1 and 2, and 2 later. Their speed comes from RealArg[1], which then rises
// by 0.15, and IntArg[0] counts up.
TEST(EnemyPattern141, EachCycleChargesInItsColourAndSendsItsFountains) {
    const Rgb colours[7] = {{0, 0, 255}, {0, 255, 255}, {0, 255, 0}, {255, 255, 0},
                            {255, 0, 0}, {255, 0, 255}, {255, 0, 255}};
    for (int cycle = 0; cycle < 7; ++cycle) {
        SCOPED_TRACE(cycle);
        StartAtRank(5, 192, 400);
        Enemy& boss = PlaceEnemy(0, 141, 192, 100, 600 * cycle + 60);
        boss.RealArg[0] = 192;
        boss.RealArg[1] = 1.2;
        boss.IntArg[0] = cycle;
        RunEnemyFrames();
        const Effect* charge = LastEffect();
        ASSERT_NE(charge, nullptr);
        EXPECT_EQ(charge->Type, 12);
        const Rgb& c = colours[cycle];
        EXPECT_EQ(charge->Value, static_cast<int>(ColorFromRgb(c.red, c.green, c.blue)));
        boss.Age = 600 * cycle + 100;
        RunEnemyFrames();
        std::vector<Bullet*> fountains = LiveOn(197);
        size_t expected = cycle == 0 ? 6 : (cycle <= 2 ? 3 : 2);
        ASSERT_EQ(fountains.size(), expected);
        const double highX[3] = {192, 80, 304}, twoX[2] = {142, 242};
        for (size_t k = 0; k < fountains.size(); ++k) {
            const Bullet& f = *fountains[k];
            EXPECT_EQ(f.Kind, 2);
            EXPECT_EQ(f.Red, c.red);
            EXPECT_EQ(f.Green, c.green);
            EXPECT_EQ(f.Blue, c.blue);
            EXPECT_EQ(f.X, 192);
            EXPECT_EQ(f.Y, 50);
            EXPECT_EQ(f.RealArg[2], 1.2);
            EXPECT_EQ(f.CancelProof, 1);
            if (k < 3 && cycle <= 2) { EXPECT_EQ(f.RealArg[0], highX[k]); }
            if (cycle > 2) { EXPECT_EQ(f.RealArg[0], twoX[k]); }
            if (k >= 3) { EXPECT_EQ(f.RealArg[1], k == 3 ? 400 : 340); }
        }
        EXPECT_DOUBLE_EQ(boss.RealArg[1], 1.35);
        EXPECT_EQ(boss.IntArg[0], cycle + 1);
    }
}

// ---- opponent 6's familiars ----

namespace {

// Places a familiar in slot 1 with the given colour kind, velocity and age, with HP and HpMax both
// set large.
Enemy& PlaceFamiliar(int pattern, int kind, double x, double y, double vx, double vy, int age) {
    Enemy& e = PlaceEnemy(1, pattern, x, y, age);
    e.Kind = kind;
    e.Hp = e.HpMax = 1410065407;
    e.Vx = vx;
    e.Vy = vy;
    return e;
}

}  // namespace

// The familiar moves by its velocity first, then reverses any component whose new coordinate
// crossed an edge. A new coordinate of exactly 10 is still inside.
TEST(EnemyPattern142, MovesAndTurnsBackOffTheEdgesTestedOnTheNewPlace) {
    struct Case {
        double x, y, vx, vy;
        double vxAfter, vyAfter;
    } cases[] = {
        {11, 200, -1.5, 0.5, 1.5, 0.5},     // past the left edge
        {373, 437, 2, 2, -2, -2},           // past the right and the bottom
        {200, 11, 0.5, -1.25, 0.5, 1.25},   // past the top
        {11, 11, -1, -1, -1, -1},           // exactly 10: still inside
        {200, 200, 1.2, -2.21, 1.2, -2.21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        StartAtRank(5, 192, 400);
        // Frame 300 is not one of the colour-change frames.
        StageFrame = 300;
        Enemy& e = PlaceFamiliar(142, 101, c.x, c.y, c.vx, c.vy, 7);
        RunEnemyFrames();
        EXPECT_EQ(e.X, c.x + c.vx);
        EXPECT_EQ(e.Y, c.y + c.vy);
        EXPECT_EQ(e.Vx, c.vxAfter);
        EXPECT_EQ(e.Vy, c.vyAfter);
        EXPECT_EQ(e.Kind, 101);
        EXPECT_TRUE(UsedBulletSlots().empty()) << "blue never fires";
    }
}

// At stage frames 500, 1000, 1500, 2000 and 2500, every live familiar takes the same new kind,
// including the one placed without PlaceFamiliar. Frames 501 and 3000 leave kind 101.
TEST(EnemyPattern142, AllFamiliarsChangeColourTogetherOnTheCardsFrames) {
    struct Case {
        int frame, kind;
    } cases[] = {{500, 103}, {1000, 102}, {1500, 104}, {2000, 100}, {2500, 105}, {501, 101}, {3000, 101}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        StartAtRank(5, 192, 400);
        StageFrame = c.frame;
        Enemy& a = PlaceFamiliar(142, 101, 100, 100, 1, 1, 1);
        Enemy& b = PlaceEnemy(2, 142, 300, 300, 77);
        b.Kind = 101;
        RunEnemyFrames();
        EXPECT_EQ(a.Kind, c.kind);
        EXPECT_EQ(b.Kind, c.kind);
    }
}

TEST(EnemyPattern142, EachColourLeavesItsStillBulletsOnItsAges) {
    struct Case {
        int kind, age;
        bool fires;
        int bulletKind;
        Rgb colour;
        int blend, life;
    } cases[] = {
        {100, 240, true, 1, {255, 0, 0}, 0, 180},   {100, 126, true, 1, {255, 0, 0}, 0, 180},
        {100, 123, false, 0, {}, 0, 0},             {101, 0, false, 0, {}, 0, 0},
        {102, 153, true, 4, {0, 255, 0}, 0, 120},   {102, 157, false, 0, {}, 0, 0},
        {102, 25, false, 0, {}, 0, 0},              {103, 12, true, 4, {0, 255, 255}, 0, 120},
        {103, 15, false, 0, {}, 0, 0},              {104, 160, true, 0, {255, 255, 0}, 0, 180},
        {104, 40, false, 0, {}, 0, 0},              {105, 300, true, 2, {255, 0, 255}, 2, 16},
        {105, 75, false, 0, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", age " << c.age);
        StartAtRank(5, 192, 400);
        StageFrame = 700;
        // The familiar moves by (1, −1) before firing, so a bullet appears at (101, 99).
        PlaceFamiliar(142, c.kind, 100, 100, 1, -1, c.age);
        RunEnemyFrames();
        std::vector<int> used = UsedBulletSlots();
        ASSERT_EQ(used.size(), c.fires ? 1u : 0u);
        if (!c.fires) continue;
        const Bullet& b = Bullets[used[0]];
        // A fired bullet is on pattern 202, with IntArg[0] holding its life.
        EXPECT_EQ(b.State, 2) << "appearing";
        EXPECT_EQ(b.Kind, c.bulletKind);
        EXPECT_EQ(b.Red, c.colour.red);
        EXPECT_EQ(b.Green, c.colour.green);
        EXPECT_EQ(b.Blue, c.colour.blue);
        EXPECT_EQ(b.BlendMode, c.blend);
        EXPECT_EQ(b.Pattern, 202);
        EXPECT_EQ(b.IntArg[0], c.life);
        EXPECT_EQ(b.X, 101) << "at the familiar after its move";
        EXPECT_EQ(b.Y, 99);
    }
}

// Age 85 gives 85 mod 45 = 40. After moving by its velocity, the familiar fires a black 5-bullet
// fan at the player and a 5-bullet ring at an angle from draw 21, the only draw it takes.
TEST(EnemyPattern143, DriftsAndWhenAge45Is40FiresABlackAimedFanAndARandomRing) {
    StartAtRank(5, 192, 400);
    RandomIndex = 20;
    Enemy& e = PlaceFamiliar(143, 102, 100, 100, std::cos(0.5), std::sin(0.5), 85);
    RunEnemyFrames();
    double x = 100 + std::cos(0.5), y = 100 + std::sin(0.5);
    EXPECT_EQ(e.X, x);
    EXPECT_EQ(e.Y, y);
    std::vector<int> used = UsedBulletSlots();
    ASSERT_EQ(used.size(), 10u);
    double aim = std::atan2(400 - y, 192 - x);
    size_t next = ExpectFanAt(used, 0, {11, 2, 0, 0, 0, 0, 255, 5, 1.25663706143592, 4.0, aim, true, 0, x, y});
    ExpectFanAt(used, next,
                {10, 3, 0, 0, 0, 0, 255, 5, 1.25663706143592, 2.9, TaggedReal(21, 6283) * 0.001, true, 0, x, y});
    EXPECT_EQ(RandomIndex, 21);
    // The bullet table is cleared so that any later volley would show.
    for (Bullet& b : Bullets) b = Bullet{};
    // The next age with remainder 40 is 130, one past this run.
    RunEnemyFrames(44);  // Ages 86..129: no volley
    EXPECT_TRUE(UsedBulletSlots().empty());
    EXPECT_EQ(e.State, 1) << "it never leaves by itself";
}
