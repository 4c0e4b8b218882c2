// Eight-way movement with the slow key, the field clamps and the speed set.
#include <cmath>

#include "core/input.h"
#include "core/player.h"
#include "core/random.h"

namespace {

// Limits for Player.X and Player.Y, applied after every move: X stays within 8..376 and Y within
// 16..432, except for the respawn rise below.
constexpr double FieldLeft = 8, FieldRight = 376, FieldTop = 16, FieldBottom = 432;
// While rising into the field after a respawn the player is not held above the bottom.
constexpr int RespawnRiseFrames = 40;

// A key counts as held from the first frame InputFrames reports for it.
bool Held(int input) { return InputFrames(input) > 0; }

}  // namespace

// The factor scales both speeds. For example, factor 1.0 for PlayerCharacter 1 gives Speed 5.0,
// SlowSpeed 2.0 and diagonals of about 3.54 and 1.41. UpdatePlayerState calls this with 1.0 when a
// bomb runs out.
void SetPlayerSpeed(double factor) {
    Player.Speed = SelectByPlayerReal(4.5, 5.0, 4.5) * factor;
    Player.SlowSpeed = 2.0 * factor;
    // Each diagonal axis step is divided by √2, so a diagonal move covers the same distance as a
    // straight one.
    Player.SpeedDiagonal = Player.Speed / std::sqrt(2.0);
    Player.SlowSpeedDiagonal = Player.SlowSpeed / std::sqrt(2.0);
}

void MovePlayer() {
    bool left = Held(InputLeft);
    bool right = Held(InputRight);
    bool up = Held(InputUp);
    bool down = Held(InputDown);
    // A hit player (State 1) keeps its position, and its sprite gets no lean offset.
    if (Player.State == 1) return;  // a hit player cannot move
    // Opposite keys cancel each other. Left with right and up gives a straight move up at full s,
    // and no lean.
    if (left && right) left = right = false;
    if (up && down) up = down = false;

    // The offset is added to whatever SpriteFrame holds. UpdatePlayerState sets it to 0..3, so
    // left gives 8..11 and right gives 4..7.
    if (left)
        Player.SpriteFrame += 8;
    else if (right)
        Player.SpriteFrame += 4;

    bool slow = Held(InputSlow);
    double s = slow ? Player.SlowSpeed : Player.Speed;
    double d = slow ? Player.SlowSpeedDiagonal : Player.SpeedDiagonal;
    if (left) {
        if (up) {
            Player.X -= d;
            Player.Y -= d;
        } else if (down) {
            Player.X -= d;
            Player.Y += d;
        } else {
            Player.X -= s;
        }
    } else if (right) {
        if (up) {
            Player.X += d;
            Player.Y -= d;
        } else if (down) {
            Player.X += d;
            Player.Y += d;
        } else {
            Player.X += s;
        }
    } else if (up) {
        Player.Y -= s;
    } else if (down) {
        Player.Y += s;
    }

    if (Player.X < FieldLeft)
        Player.X = FieldLeft;
    else if (Player.X > FieldRight)
        Player.X = FieldRight;
    // Y may pass the bottom only while State is 2 and StateFrames is under 40. In those frames
    // UpdatePlayerState lifts Y by 1.5 each frame, 60 units in all. The top clamp always applies.
    if (Player.Y < FieldTop)
        Player.Y = FieldTop;
    else if (Player.Y > FieldBottom && !(Player.State == 2 && Player.StateFrames < RespawnRiseFrames))
        Player.Y = FieldBottom;
}
