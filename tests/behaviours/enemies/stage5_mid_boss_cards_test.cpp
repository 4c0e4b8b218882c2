/*
 * Checks enemy patterns 106, 107 and 108, where the boss is shown or hidden depending on where the
 * player stands relative to her bullets or to her. Each case starts hidden through StartHidden,
 * places the enemy and steps it with RunEnemyFrames. It then reads the bullet pool, the shared
 * PatternArgInt and PatternArgReal slots, the sound requests and BossState. Visibility is always
 * judged on BossAlpha and BossDamageMode together, so a pattern that flips only one of them fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/player.h"
#include "core/random.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

// Shown means alpha 255 with damage mode 0, hidden means alpha 0 with damage mode 1; the two are
// checked as one pair.
void ExpectVisible(bool visible) {
    EXPECT_EQ(BossState.BossAlpha, visible ? 255 : 0);
    EXPECT_EQ(BossState.BossDamageMode, visible ? 0 : 1);
}

// Forces the hidden pair after the rank set-up, so any shown result in a test can only come from
// the pattern's own frame.
void StartHidden(int rank, double px, double py) {
    StartAtRank(rank, px, py);
    BossState.BossAlpha = 0;
    BossState.BossDamageMode = 1;
}

}  // namespace

TEST(EnemyPattern106, RowsOfTwelveDropsWrapAcrossTheFieldWithTheFirstMarked) {
    StartHidden(3, 192, 400);
    StageFrame = 1;
    Enemy& e = PlaceEnemy(0, 106, 0, 100);
    RunEnemyFrames();
    EXPECT_EQ(e.X, 192);
    // The first frame stores 0.00002 in the enemy's RealArg[1].
    EXPECT_DOUBLE_EQ(e.RealArg[1], 0.00002);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 12u);
    // Each drop is 33 to the right of the one before, and past 390 the position drops by 400: 390
    // + 33 = 423 lands on 23. Reds step down and back up around the row.
    const double xs[12] = {192, 225, 258, 291, 324, 357, 390, 23, 56, 89, 122, 155};
    const int reds[12] = {255, 255, 255, 255, 128, 0, 0, 0, 0, 0, 128, 255};
    for (int i = 0; i < 12; ++i) {
        const Bullet& b = Bullets[slots[i]];
        EXPECT_EQ(b.Kind, 21);
        EXPECT_EQ(b.State, 1);
        EXPECT_EQ(b.Pattern, 90);
        EXPECT_DOUBLE_EQ(b.X, xs[i]);
        EXPECT_EQ(b.Y, -8);
        EXPECT_DOUBLE_EQ(b.RealArg[0], 1.9);
        // Only the first drop of a row is marked in IntArg[0].
        EXPECT_EQ(b.IntArg[0], i == 0 ? 1 : 0);
        EXPECT_EQ(b.Red, reds[i]);
    }
    // Five more frames add nothing and the sixth lays the second row, so rows are six frames
    // apart.
    RunEnemyFrames(5);
    EXPECT_EQ(UsedBulletSlots().size(), 12u);
    RunEnemyFrames();
    EXPECT_EQ(UsedBulletSlots().size(), 24u);
    ExpectVisible(false);  // the phase's own start is kept until the first switch
}

TEST(EnemyPattern106, ShowsWhileTheMarkedDropsAreHarmfulAndOneTouchesThePlayer) {
    StartHidden(3, 100, 300);
    Enemy& e = PlaceEnemy(0, 106, 0, 100, 1);
    // A marked drop 28.5 straight above the player, in the touching range the switch frame tests.
    Bullet& marked = PlaceBullet(5, 25, 100, 300 - 28.5);
    marked.IntArg[0] = 1;
    // Stage frame 30 turns the harmful row to 1 and requests the switch sound once.
    StageFrame = 30;  // the switch: harmful row 1
    RunEnemyFrames();
    EXPECT_EQ(PatternArgInt[3], 1);
    EXPECT_EQ(SoundRequest[SoundSwitch], 1);
    ExpectVisible(true);  // 28.5 < 28 + 1
    // At 29.5 the drop is just past the 28 + 1 range, so the boss hides again.
    marked.Y = 300 - 29.5;
    StageFrame = 31;
    RunEnemyFrames();
    ExpectVisible(false);
    marked.Y = 300;
    // Stage frame 60 sets the harmful row back to 0, and then even a drop on the player leaves her
    // hidden.
    StageFrame = 60;  // back to 0: hidden whatever touches
    RunEnemyFrames();
    EXPECT_EQ(PatternArgInt[3], 0);
    ExpectVisible(false);
    (void)e;
}

TEST(EnemyPattern107, LaysARedAndABlueLineEvery140FramesAndShowsFromAge240NearThePlayersX) {
    StartHidden(3, 192, 400);
    // The offset starts at -6 and the first frame raises it by one to -5.
    PatternArgReal[1] = -6;
    Enemy& e = PlaceEnemy(0, 107, 192, 70);
    RunEnemyFrames();
    EXPECT_EQ(PatternArgInt[0], 1);
    EXPECT_EQ(PatternArgReal[1], -5);
    // Where the blue line starts and where the red line starts come from the first and second
    // draws.
    double blue0 = 400 - TaggedReal(1, 1600) / 100;
    double red0 = TaggedReal(2, 1600) / 100 - 16;
    // Each line is one bullet every 12 px, so the counts are the number of 12 px steps plus one.
    // For example, with blue0 at 392, (392 + 16) / 12 = 34, giving 35 blue bullets.
    int blues = static_cast<int>(std::floor((blue0 + 16) / 12)) + 1;
    int reds = static_cast<int>(std::floor((400 - red0) / 12)) + 1;
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), static_cast<size_t>(blues + reds));
    const Bullet& firstBlue = Bullets[slots[0]];
    EXPECT_EQ(firstBlue.Blue, 255);
    EXPECT_EQ(firstBlue.IntArg[0], 1);
    EXPECT_EQ(firstBlue.IntArg[1], -1);
    EXPECT_EQ(firstBlue.Pattern, 91);
    EXPECT_DOUBLE_EQ(firstBlue.RealArg[2], blue0);
    // The x of a blue bullet is its IntArg[1] of -1 times the current offset of -5, plus its base
    // in RealArg[2].
    EXPECT_DOUBLE_EQ(firstBlue.X, -1 * -5 + blue0);
    EXPECT_DOUBLE_EQ(firstBlue.Y, -58);  // PatternArgReal[0] is 0 with the player below her
    const Bullet& firstRed = Bullets[slots[blues]];
    EXPECT_EQ(firstRed.Red, 255);
    EXPECT_EQ(firstRed.IntArg[0], 0);
    EXPECT_DOUBLE_EQ(firstRed.RealArg[2], red0);
    ExpectVisible(false);  // before Age 240
    // The offset runs -6..5.
    PatternArgReal[1] = 5;
    // At Age 240 the offset of 5 wraps to -6, and the boss can show from this Age on.
    e.Age = 240;
    RunEnemyFrames();
    EXPECT_EQ(PatternArgReal[1], -6);
    ExpectVisible(true);
    Player.X = e.X - 30;  // 30 / 384 x 50 = 3.9
    RunEnemyFrames();
    ExpectVisible(true);
    // At 30 px from her x she still shows and at 35 px she hides.
    Player.X = e.X - 35;
    RunEnemyFrames();
    ExpectVisible(false);
}

TEST(EnemyPattern108, TurnsFasterWhileSlowIsHeldAndShowsOnlyOppositeThePlayerUnwrapped) {
    StartHidden(3, 192, 400);
    // Binds the slow input to pad 6. PadFrames[6] of 0 means it is not held, and 4 means it is
    // held.
    KeyBinding[InputSlow] = 6;
    PadFrames[6] = 0;
    PatternArgReal[0] = 3.6415926535898;
    PatternArgReal[1] = 0;
    PatternArgReal[2] = 3.0;
    PatternArgReal[3] = 0.01;
    Enemy& e = PlaceEnemy(0, 108, 0, 0, 1);
    RunEnemyFrames();
    EXPECT_EQ(e.X, 192);
    EXPECT_EQ(e.Y, 224);
    // Without slow the turn rate falls by 0.00005 a frame, and the angle moves by the new rate,
    // 0.00995, not the old one.
    EXPECT_DOUBLE_EQ(PatternArgReal[3], 0.01 - 0.00005);
    EXPECT_DOUBLE_EQ(PatternArgReal[0], 3.6415926535898 - 0.00995);
    // The radius in slot 1 takes slot 2's value, 3, and slot 2 then shrinks by 0.97.
    EXPECT_EQ(PatternArgReal[1], 3);
    EXPECT_DOUBLE_EQ(PatternArgReal[2], 3 * 0.97);
    PadFrames[6] = 4;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(PatternArgReal[3], 0.00995 + 0.00005);
    // The ring of twelve every 10 frames, two draws each.
    StartHidden(3, 192, 400);
    PatternArgReal[0] = 0.5;
    // Age 10 gives a ring frame.
    Enemy& r = PlaceEnemy(0, 108, 0, 0, 10);
    RunEnemyFrames();
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        const Bullet& b = Bullets[slots[i]];
        // Member i sits at i * 30 degrees less 15 degrees, plus the odd-numbered draw / 4000. Its
        // speed is 1.7 plus the following even-numbered draw / 1000, so each member takes two
        // draws.
        double a = i * 0.5235987755983 - 0.26179938779915 + TaggedReal(2 * i + 1, 2094) / 4000;
        EXPECT_EQ(b.Kind, 0);
        EXPECT_EQ(b.Pattern, 92);
        EXPECT_EQ(b.IntArg[0], i);
        EXPECT_DOUBLE_EQ(b.RealArg[0], a);
        EXPECT_EQ(b.RealArg[1], 36);
        EXPECT_DOUBLE_EQ(b.RealArg[2], 1.7 + TaggedReal(2 * i + 2, 1000) / 1000);
        // The members are placed 36 from the centre along the ring angle plus the boss angle in
        // PatternArgReal[0].
        EXPECT_DOUBLE_EQ(b.X, 192 + std::cos(PatternArgReal[0] + a) * 36);
    }
    // Every ring member lands inside the first bullet group.
    EXPECT_GE(slots[0], 0);
    EXPECT_LT(slots[11], BulletGroupSize);
    (void)r;
    // Visibility: within 30 degrees of the line from the player through the centre.
    struct Case {
        double bossAngle, playerAngle;  // playerAngle: atan2(224 - PlayerY, 192 - PlayerX)
        bool visible;
    } cases[] = {{1.0, 1.5, true}, {1.0, 1.53, false}, {3.0, -3.0, false}, {-1.0, -0.6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bossAngle << " " << c.playerAngle);
        // Puts the player 100 from the centre, on the far side along playerAngle, so the angle
        // from the player to the centre is exactly playerAngle.
        StartHidden(3, 192 - std::cos(c.playerAngle) * 100, 224 - std::sin(c.playerAngle) * 100);
        PatternArgReal[0] = c.bossAngle;
        PatternArgReal[1] = 100;
        PlaceEnemy(0, 108, 0, 0, 1);
        RunEnemyFrames();
        ExpectVisible(c.visible);
    }
    // The harmful colour steps round every 10 stage frames, 11 to 0.
    StartHidden(3, 192, 400);
    // From 11, a change at stage frame 20 wraps the colour to 0.
    PatternArgInt[3] = 11;
    StageFrame = 20;
    PlaceEnemy(0, 108, 0, 0, 1);
    RunEnemyFrames();
    EXPECT_EQ(PatternArgInt[3], 0);
}
