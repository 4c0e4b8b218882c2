// Item motion: the fall after a drop, the pull of the collection line and of the
// attraction radius, and homing on the player.
#include <cmath>

#include "core/game_math.h"
#include "core/input.h"
#include "core/items.h"
#include "core/player.h"

namespace {

constexpr double HomingSpeed = 5.1;
constexpr double CollectionLineSpeed = 8.0;
constexpr int BurstFrames = 40;
constexpr double BurstDamping = 0.95;
constexpr double FallSpeedLimit = 1.4;
constexpr double FallAcceleration = 0.1;
// Without Slow the attraction reaches sqrt(0.3) of the radius.
constexpr double UnfocusedReach = 0.3;

bool PlayerIsRising() { return Player.State == 2 && Player.StateFrames < 40; }

// Mode 1 for every falling item once the player is at or above the line that the two
// gauges draw; otherwise Mode 2 inside the attraction radius.
void ChooseMode(Item& item, bool slow) {
    if (Player.Y <= Player.Oxygen + Player.Hydrogen) {
        if (item.Y > 0) item.Mode = 1;
        return;
    }
    if (!InRange(item.Kind, ItemKindCount)) return;
    double dx = Player.X - item.X;
    double dy = Player.Y - item.Y;
    double d2 = dx * dx + dy * dy;
    double r = Player.ItemRadius + ItemKindRadius[item.Kind];
    double r2 = r * r;
    if (slow ? d2 <= r2 : d2 <= UnfocusedReach * r2) item.Mode = 2;
}

void MoveToward(Item& item, double speed) {
    double a = std::atan2(Player.Y - item.Y, Player.X - item.X);
    item.X += std::cos(a) * speed;
    item.Y += std::sin(a) * speed;
}

void Fall(Item& item) {
    item.X += item.Vx;
    item.Y += item.Vy + item.FallSpeed;
    item.Age += 1;
    if (item.Age < BurstFrames) {
        item.Vx *= BurstDamping;
        item.Vy *= BurstDamping;
    } else if (item.Age == BurstFrames) {
        item.Vx = 0;
        item.Vy = 0;
    }
    if (item.FallSpeed <= FallSpeedLimit) item.FallSpeed += FallAcceleration;
    if (item.Y > 480) item.State = 0;
}

}  // namespace

void UpdateItems() {
    // A player rising back into the field draws nothing in.
    bool choose = !PlayerIsRising();
    bool slow = InputFrames(InputSlow) > 0;
    for (Item& item : Items) {
        if (item.State <= 0) continue;
        if (choose && item.Mode == 0) ChooseMode(item, slow);
        switch (item.Mode) {
        case 0: Fall(item); break;
        case 1: MoveToward(item, CollectionLineSpeed); break;
        case 2: MoveToward(item, HomingSpeed); break;
        default: break;
        }
    }
}
