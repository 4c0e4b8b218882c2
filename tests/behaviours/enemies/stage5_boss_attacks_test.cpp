/*
 * Checks stage 5 patterns. Bosses 109 and 110 charge with an effect and throw sprinkler bullets
 * over a cycle of PatternArgInt[3] frames. 112 bounces and changes Kind with Age; 113 and 114 drop
 * markers; 116 and 117 orbit; 138 descends and shoots. Tests set e.Age between single frames to
 * jump to each step of a cycle without running the frames in between. LiveEffects and
 * ExpectSprinkler hold the checks shared by the boss tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/items.h"
#include "core/player.h"
#include "core/random.h"
#include "platform/kit.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

constexpr double PlayerX = 150;
constexpr double PlayerY = 400;

void Start(int rank) { StartAtRank(rank, PlayerX, PlayerY); }

double AimFrom(double x, double y) { return std::atan2(PlayerY - y, PlayerX - x); }

// Collects every effect whose State is non-zero, so a test can count charge effects and read their
// Type and Value.
std::vector<const Effect*> LiveEffects() {
    std::vector<const Effect*> live;
    for (const Effect& f : Effects) {
        if (f.State != 0) live.push_back(&f);
    }
    return live;
}

// Turns an RGB triple into the packed int that a charge effect stores in Value, using
// ColorFromRgb.
int Packed(int r, int g, int b) { return static_cast<int>(ColorFromRgb(r, g, b)); }

// side is 1 or -1. Side 1 is blue and side -1 is red, and side is kept in IntArg[0]. The heading
// is the aim at the player minus side × 1.9, RealArg[2] is side × 0.03, and the sprinkler starts
// on the given position.
void ExpectSprinkler(const Bullet& b, int side, double x, double y) {
    EXPECT_EQ(b.Kind, 18);
    EXPECT_EQ(b.State, 1);
    EXPECT_EQ(b.BlendMode, 2);
    EXPECT_EQ(b.Red, side == 1 ? 0 : 255);
    EXPECT_EQ(b.Blue, side == 1 ? 255 : 0);
    EXPECT_EQ(b.IntArg[0], side);
    EXPECT_DOUBLE_EQ(b.RealArg[0], AimFrom(x, y) - side * 1.9);
    EXPECT_EQ(b.RealArg[1], 4);
    EXPECT_DOUBLE_EQ(b.RealArg[2], side * 0.03);
    EXPECT_EQ(b.Pattern, 93);
    EXPECT_EQ(b.CancelProof, 1);
    EXPECT_EQ(b.X, x);
    EXPECT_EQ(b.Y, y);
}

}  // namespace

TEST(EnemyPattern109, ChargesAtAge40ThrowsOneSprinklerAt80AndAlternatesTheSideEachCycle) {
    Start(0);
    PatternArgInt[3] = 220;
    Enemy& e = PlaceEnemy(0, 109, 192, 80, 40);
    e.RealArg[0] = 192;
    e.RealArg[1] = 80;
    // IntArg[0] holds the side to throw next, starting at 1.
    e.IntArg[0] = 1;
    RunEnemyFrames();
    EXPECT_EQ(e.Pose, 3);
    std::vector<const Effect*> effects = LiveEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->Type, 12);
    // The Age-40 charge is a single Type 12 effect in pure blue, matching side 1.
    EXPECT_EQ(effects[0]->Value, Packed(0, 0, 255));
    e.Age = 80;
    RunEnemyFrames();
    EXPECT_EQ(e.Pose, 0);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 1u);
    ExpectSprinkler(Bullets[slots[0]], 1, 192, 80);
    e.Age = 160;  // 60 before the end: a new point
    RunEnemyFrames();
    // The new point is 177 plus draw 1 over 30 in x, and 70 plus draw 2 over 20 in y.
    EXPECT_DOUBLE_EQ(e.RealArg[0], 177 + TaggedReal(1, 30));
    EXPECT_DOUBLE_EQ(e.RealArg[1], 70 + TaggedReal(2, 20));
    // Age 220 is the cycle length, so Age restarts and the side flips to -1. The next throw, at
    // Age 80, is therefore red.
    e.Age = 220;
    RunEnemyFrames();
    EXPECT_EQ(e.Age, 1);  // restarted, then counted
    EXPECT_EQ(e.IntArg[0], -1);
    e.Age = 80;
    RunEnemyFrames();
    slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 2u);
    // The second throw is checked at e.X, e.Y instead of (192, 80), because the boss may have
    // moved since the new point was set.
    ExpectSprinkler(Bullets[slots[1]], -1, e.X, e.Y);
}

TEST(EnemyPattern110, ChargesBlueThenRedAndThrowsBothSprinklersEveryCycle) {
    Start(3);
    // 110 uses a cycle of 190 and charges twice. Age 20 sets Pose 3. Age 40 adds a second effect
    // without touching the pose, which presetting Pose to 7 makes visible.
    PatternArgInt[3] = 190;
    Enemy& e = PlaceEnemy(0, 110, 192, 80, 20);
    e.RealArg[0] = 192;
    e.RealArg[1] = 80;
    e.IntArg[0] = 1;
    RunEnemyFrames();
    EXPECT_EQ(e.Pose, 3);
    e.Age = 40;
    e.Pose = 7;
    RunEnemyFrames();
    EXPECT_EQ(e.Pose, 7);  // no pose change on the red charge
    std::vector<const Effect*> effects = LiveEffects();
    ASSERT_EQ(effects.size(), 2u);
    e.Age = 80;
    RunEnemyFrames();
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 2u);
    // Both sides are thrown on the same frame, blue first. After the cycle ends IntArg[0] stays 1.
    ExpectSprinkler(Bullets[slots[0]], 1, 192, 80);
    ExpectSprinkler(Bullets[slots[1]], -1, 192, 80);
    e.Age = 190;
    RunEnemyFrames();
    EXPECT_EQ(e.IntArg[0], 1);
    EXPECT_EQ(e.Age, 1);
}

TEST(EnemyPattern112, BouncesChangesColourWithAgeAndFiresOnlyAsKind105) {
    Start(1);
    Enemy& e = PlaceEnemy(0, 112, 19, 100, 59);
    e.Kind = 101;
    e.Vx = -1;
    e.Vy = 2;
    e.IntArg[0] = 90;
    // From x 19, a step of -1 reaches 18 and Vx flips to 1, while Vy is left alone.
    RunEnemyFrames();
    EXPECT_EQ(e.X, 18);
    EXPECT_EQ(e.Vx, 1);  // bounced
    EXPECT_EQ(e.Vy, 2);
    RunEnemyFrames();  // Age 60
    EXPECT_EQ(e.Kind, 103);
    const int ages[4] = {120, 180, 240, 300};
    const int kinds[4] = {102, 104, 100, 105};
    // Kind changes every 60 Ages: 103 at Age 60, then 102, 104, 100 and 105 at Ages 120 to 300.
    for (int k = 0; k < 4; ++k) {
        e.Age = ages[k];
        RunEnemyFrames();
        EXPECT_EQ(e.Kind, kinds[k]);
    }
    EXPECT_TRUE(UsedBulletSlots().empty());  // 300 is no multiple of 90
    // Kind 105 from the start at Age 1000 fires at 1020, 1080 ... with an interval of 60.
    for (int rank : {1, 2}) {
        Start(rank);
        // Only one real field of the three-bullet fan changes between Ranks 1 and 2, 2.5 against
        // 2.7. The aim is taken from (100, 100).
        Enemy& f = PlaceEnemy(0, 112, 100, 100, 1019);
        f.Kind = 105;
        f.IntArg[0] = 60;
        RunEnemyFrames();
        EXPECT_TRUE(UsedBulletSlots().empty());
        RunEnemyFrames();
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), 3u);
        ExpectFanAt(slots, 0, {12, 0, 230, 20, 255, 0, 255, 3, 2.0943951023932,
                               rank == 1 ? 2.5 : 2.7, AimFrom(100, 100), true, 0, 100, 100});
        EXPECT_EQ(f.Kind, 105);
    }
}

TEST(MarkerDroppers, DropAMarkerEveryIntervalCarryingTheirLineAndLeaveTheField) {
    struct Case {
        int pattern;
        double x, y, dx, dy;
        int markerPattern;
        double goneX, goneY;
    } cases[] = {{113, 10, 100, 0, 2, 99, 10, 476.5}, {114, 414, 10, -2, 0, 100, -28.5, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        Start(3);
        Enemy& e = PlaceEnemy(0, c.pattern, c.x, c.y, 25);
        // Age 25 with an interval of 25 drops one marker on the first frame, and the next 24
        // frames drop none. RealArg[0..2] are copied onto the marker.
        e.IntArg[0] = 25;
        e.RealArg[0] = 224;
        e.RealArg[1] = 70;
        e.RealArg[2] = 250;
        RunEnemyFrames();
        EXPECT_EQ(e.X, c.x + c.dx);
        EXPECT_EQ(e.Y, c.y + c.dy);
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), 1u);
        const Bullet& b = Bullets[slots[0]];
        // Markers sit in the first bullet group and are in State 2.
        EXPECT_LT(slots[0], BulletGroupSize);
        EXPECT_EQ(b.Kind, 0);
        EXPECT_EQ(b.State, 2);
        EXPECT_EQ(b.Blue, 255);
        EXPECT_EQ(b.Green, 64);
        // Each marker is offset from the dropper by 16 minus a draw over 32: draw 1 for x and draw
        // 2 for y.
        EXPECT_DOUBLE_EQ(b.X, e.X + 16 - TaggedReal(1, 32));
        EXPECT_DOUBLE_EQ(b.Y, e.Y + 16 - TaggedReal(2, 32));
        EXPECT_EQ(b.Pattern, c.markerPattern);
        EXPECT_EQ(b.RealArg[0], 224);
        EXPECT_EQ(b.RealArg[1], 70);
        EXPECT_EQ(b.RealArg[2], 250);
        RunEnemyFrames(24);
        EXPECT_EQ(UsedBulletSlots().size(), 1u);
        // Placing 113 at y 476.5 going down, or 114 at x -28.5 going left, gets it freed on the
        // next frame.
        e.X = c.goneX;
        e.Y = c.goneY;
        RunEnemyFrames();
        EXPECT_EQ(e.State, 0);
    }
}

TEST(OrbitingFamiliars, TurnOnceAboutTheCentreAtTheirRadiusAndVanishWithoutFanOrItems) {
    struct Case {
        int pattern;
        double direction;
        double radius;
        int life;
    } cases[] = {{116, 1, 40, 336}, {117, -1, 140, 504}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        Start(2);
        Stage = 5;
        // Each familiar starts straight above (192, 160) at its radius, with bearing -π/2.
        Enemy& e = PlaceEnemy(0, c.pattern, 192, 160 - c.radius);
        e.Kind = 2;
        // Kind 2 and Drops 3 are set so the final check shows that expiry leaves no items.
        e.Drops = 3;
        e.RealArg[0] = -HalfPi;
        e.RealArg[1] = c.radius;
        e.IntArg[0] = c.life;
        RunEnemyFrames();
        EXPECT_NEAR(e.X, 192, 1e-9);
        EXPECT_NEAR(e.Y, 160 - c.radius, 1e-9);
        // A quarter of its life is a quarter turn: 84 frames bring 116 to the right of the centre
        // and 126 bring 117 to the left, so its whole life makes one full turn.
        RunEnemyFrames(c.life / 4);  // a quarter turn on
        EXPECT_NEAR(e.X, 192 + c.direction * c.radius, 1e-6);
        EXPECT_NEAR(e.Y, 160, 1e-6);
        RunEnemyFrames(c.life - c.life / 4 - 1);  // Age is now life
        EXPECT_EQ(e.State, 1);
        // The frame after Age reaches life frees it, with no bullets fired and every item slot
        // still empty.
        RunEnemyFrames();
        EXPECT_EQ(e.State, 0);
        EXPECT_TRUE(UsedBulletSlots().empty());
        for (const Item& item : Items) EXPECT_EQ(item.State, 0);
    }
}

TEST(EnemyPattern138, DescendsAndFiresOneAdditiveShotWhenAge80Is10) {
    Start(1);
    // Starts at Age 9 and y 20, descending by 2 per frame.
    Enemy& e = PlaceEnemy(0, 138, 40, 20, 9);
    e.RealArg[0] = 2;
    RunEnemyFrames();
    EXPECT_EQ(e.Y, 22);
    EXPECT_TRUE(UsedBulletSlots().empty());
    RunEnemyFrames();  // Age 10
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 1u);
    // The shot is aimed from (40, 24), where it stands after the Age-10 move, so it moves before
    // it fires.
    ExpectFanAt(slots, 0, {2, 0, 255, 0, 255, 2, 255, 1, 0, 2.6, AimFrom(40, 24), true, 0, 40, 24});
    // 90 leaves remainder 10 when divided by 80, so a second shot follows.
    e.Age = 90;
    RunEnemyFrames();
    EXPECT_EQ(UsedBulletSlots().size(), 2u);
    // 487 plus the step of 2 takes it to 489, which frees it.
    e.Y = 487;
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
}
