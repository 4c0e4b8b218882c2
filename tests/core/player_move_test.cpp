/*
 * Tests SetPlayerSpeed and MovePlayer. It covers the speeds per character, eight-direction
 * movement with scaled diagonals, the Slow key, sprite turning, clamping to the field, and the
 * states in which the player stays put or may sit below the field. Each test starts a run of
 * character 0, puts the player at (192, 300) and holds keys for one input pass before each
 * MovePlayer call. TearDown copies the default bindings back because one test overwrites them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/player.h"
#include "player_play.h"

namespace {

using namespace playtest;

class PlayerMove : public testing::Test {
protected:
    void SetUp() override {
        StartRun(0, 0);
        Player.X = 192;
        Player.Y = 300;
    }
    // ABadBindingIsNeverHeld writes into KeyBinding, so restoring the defaults keeps that change
    // from leaking into later tests.
    void TearDown() override { std::memcpy(KeyBinding, DefaultKeyBinding, sizeof KeyBinding); }

    static void Move(const Keys& keys) {
        Hold(keys);
        MovePlayer();
    }
};

TEST_F(PlayerMove, SpeedSetsByCharacterAndFactor) {
    const struct {
        int character;
        double factor, speed;
    } cases[] = {{0, 1.0, 4.5}, {1, 1.0, 5.0}, {2, 1.0, 4.5}, {1, 0.1, 0.5}, {0, 0.3, 1.35}};
    for (const auto& c : cases) {
        PlayerCharacter = c.character;
        SetPlayerSpeed(c.factor);
        EXPECT_DOUBLE_EQ(Player.Speed, c.speed) << c.character << " " << c.factor;
        EXPECT_DOUBLE_EQ(Player.SpeedDiagonal, c.speed / std::sqrt(2.0));
        EXPECT_DOUBLE_EQ(Player.SlowSpeed, 2.0 * c.factor);
        EXPECT_DOUBLE_EQ(Player.SlowSpeedDiagonal, 2.0 * c.factor / std::sqrt(2.0));
    }
}

TEST_F(PlayerMove, EightDirectionsAtStraightAndDiagonalSpeed) {
    // With each axis moving 4.5/√2, the diagonal step is as long as a straight one.
    const double d = 4.5 / std::sqrt(2.0);
    const struct {
        Keys keys;
        double dx, dy;
    } cases[] = {
        {{Left}, -4.5, 0},     {{Right}, 4.5, 0},     {{Up}, 0, -4.5},       {{Down}, 0, 4.5},
        {{Left, Up}, -d, -d},  {{Left, Down}, -d, d}, {{Right, Up}, d, -d},  {{Right, Down}, d, d},
        {{}, 0, 0},
    };
    for (const auto& c : cases) {
        Player.X = 192;
        Player.Y = 300;
        Move(c.keys);
        EXPECT_DOUBLE_EQ(Player.X, 192 + c.dx);
        EXPECT_DOUBLE_EQ(Player.Y, 300 + c.dy);
    }
}

TEST_F(PlayerMove, SlowKeyUsesTheSlowPair) {
    Move({Right, Slow});
    EXPECT_DOUBLE_EQ(Player.X, 194.0);
    Move({Left, Up, Slow});
    // Diagonal Slow moves 2/√2 on each axis.
    EXPECT_DOUBLE_EQ(Player.X, 194.0 - 2.0 / std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(Player.Y, 300.0 - 2.0 / std::sqrt(2.0));
}

TEST_F(PlayerMove, OppositeKeysCancelAndLeaveTheIdleFrame) {
    Player.SpriteFrame = 2;
    // Left and Right cancel, leaving only Up. With no sideways movement, the sprite frame is left
    // as it was.
    Move({Left, Right, Up});
    EXPECT_DOUBLE_EQ(Player.X, 192.0);
    EXPECT_DOUBLE_EQ(Player.Y, 295.5);
    EXPECT_EQ(Player.SpriteFrame, 2);

    // Up and Down cancel as well, so holding all four keys moves nothing.
    Move({Left, Right, Up, Down});
    EXPECT_DOUBLE_EQ(Player.X, 192.0);
    EXPECT_DOUBLE_EQ(Player.Y, 295.5);

    Move({Right, Up, Down});
    EXPECT_DOUBLE_EQ(Player.X, 196.5);
    EXPECT_DOUBLE_EQ(Player.Y, 295.5);
}

TEST_F(PlayerMove, SpriteFrameTurnsLeftOverRight) {
    // From frame 1, Left leads to frame 9 and Right to frame 5.
    Player.SpriteFrame = 1;
    Move({Left});
    EXPECT_EQ(Player.SpriteFrame, 9);
    Player.SpriteFrame = 1;
    Move({Right});
    EXPECT_EQ(Player.SpriteFrame, 5);
}

TEST_F(PlayerMove, ClampsToTheField) {
    const struct {
        double x, y;
        Keys keys;
        double endX, endY;
    } cases[] = {
        {10, 300, {Left}, 8, 300},   {8, 300, {Left}, 8, 300},    {374, 300, {Right}, 376, 300},
        {192, 18, {Up}, 192, 16},    {192, 430, {Down}, 192, 432}, {9, 17, {Left, Up}, 8, 16},
        {192, 480, {}, 192, 432},
    };
    for (const auto& c : cases) {
        Player.X = c.x;
        Player.Y = c.y;
        Move(c.keys);
        EXPECT_DOUBLE_EQ(Player.X, c.endX) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(Player.Y, c.endY) << c.x << "," << c.y;
    }
}

TEST_F(PlayerMove, ARisingRespawnIsNotHeldAboveTheBottom) {
    // While respawning (State 2), the bottom bound is lifted until StateFrames reaches 40. Before
    // that the player may stay at 480 or even move lower; at 40 the clamp returns to 432.
    Player.State = 2;
    Player.Y = 480;
    Player.StateFrames = 39;
    Move({});
    EXPECT_DOUBLE_EQ(Player.Y, 480.0);
    Move({Down});
    EXPECT_DOUBLE_EQ(Player.Y, 484.5);
    Player.StateFrames = 40;
    Move({});
    EXPECT_DOUBLE_EQ(Player.Y, 432.0);
    // The top and the sides still hold during the rise.
    Player.StateFrames = 0;
    Player.X = 8;
    Move({Left});
    EXPECT_DOUBLE_EQ(Player.X, 8.0);
}

TEST_F(PlayerMove, AHitPlayerDoesNotMove) {
    // State 1 skips both movement and the sprite update.
    Player.State = 1;
    Player.SpriteFrame = 3;
    Move({Left, Up});
    EXPECT_DOUBLE_EQ(Player.X, 192.0);
    EXPECT_DOUBLE_EQ(Player.Y, 300.0);
    EXPECT_EQ(Player.SpriteFrame, 3);
}

TEST_F(PlayerMove, ABadBindingIsNeverHeld) {
    KeyBinding[InputLeft] = 99;   // answers -1
    KeyBinding[InputSlow] = -3;
    // The bad bindings also disable Slow, so Right moves at full speed.
    Move({Left, Right, Slow});
    EXPECT_DOUBLE_EQ(Player.X, 196.5);  // Right alone, at full speed
}

}  // namespace
