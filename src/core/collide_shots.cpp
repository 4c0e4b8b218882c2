// The player's shots and options against the enemies on the field.
#include <cmath>

#include "core/bomb.h"
#include "core/collision.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/player.h"
#include "core/weapons.h"

namespace {

constexpr int MainShotHalfWidth = 6;
constexpr int MainShotHalfHeight = 32;
constexpr int ChainSegments = 20;
constexpr int RingOptions = 3;
// Code 20's ring options stand in screen coordinates.
constexpr double ScreenOffsetX = 32;
constexpr double ScreenOffsetY = 16;
// The contact radius of each code-20 ring option, tested against an enemy's body size.
constexpr double RingContactRadius = 60;
// A burst reaches this many pixels per unit of its Scale, beyond the enemy's body size.
constexpr double BurstReachPerScale = 50;

// An enemy is hit only when it is live and IsEnemyOnField reports it on the field.
bool IsTarget(int slot) { return Enemies[slot].State == 1 && IsEnemyOnField(slot) != 0; }

int ActiveOptions() {
    // One option per 100 power, clamped to 0..OptionPoolSize; for example, Power 250 gives 2.
    int n = Player.Power / 100;
    return n < 0 ? 0 : (n > OptionPoolSize ? OptionPoolSize : n);
}

// Options hurt only while Shot is held and no conversation line is showing.
bool OptionsFiring() { return InputFrames(InputShot) > 0 && ConversationLine == 0; }

void CollideMainShots() {
    for (MainShot& shot : MainShots) {
        if (shot.State == 0) continue;
        for (int i = 0; i < EnemyPoolSize; ++i) {
            if (!IsTarget(i)) continue;
            const Enemy& e = Enemies[i];
            double b = EnemyBodySize(e.Kind);
            // The shot's 12 by 64 box is tested against the enemy's square of half side b, its
            // body size.
            if (shot.Y - MainShotHalfHeight <= e.Y + b && shot.X - MainShotHalfWidth <= e.X + b &&
                e.X - b <= shot.X + MainShotHalfWidth && e.Y - b <= shot.Y + MainShotHalfHeight) {
                DamageEnemy(i, shot.Damage);
                // A main shot is spent on its first hit, and the break keeps it from hurting a
                // second enemy in the same frame.
                shot.State = 0;
                break;
            }
        }
    }
}

// The weapons whose shots end at their first hit: which shots, and the box they reach.
struct ShotBox {
    int Code;
    int Shots;
    int Left, Right, Up, Down;
};

// Shots is how many OptionShots, from index 0, the weapon's pass scans; Left, Right, Up and Down
// are handed to ShotHitsEnemy as the box.
constexpr ShotBox ShotBoxes[] = {
    {0, 40, 4, 4, 32, 32},  {2, 40, 16, 16, 16, 16}, {10, 40, 8, 8, 8, 8},
    {12, 40, 8, 8, 8, 8},   {20, 80, 8, 8, 8, 8},
};

void CollideFirstHitShots(const ShotBox& box) {
    for (int s = 0; s < box.Shots; ++s) {
        OptionShot& shot = OptionShots[s];
        if (shot.State == 0) continue;
        for (int i = 0; i < EnemyPoolSize; ++i) {
            if (!IsTarget(i)) continue;
            if (ShotHitsEnemy(s, i, box.Left, box.Right, box.Up, box.Down)) {
                DamageEnemy(i, shot.Damage);
                shot.State = 0;
                break;
            }
        }
    }
}

// Code 1: each chain hurts only the enemy it was launched at.
void CollideHomingChains() {
    for (int o = 0; o < OptionPoolSize; ++o) {
        int target = Options[o].TargetSlot;
        // An option whose target slot is out of range, dead or off the field hurts nothing with
        // its chain.
        if (!InRange(target, EnemyPoolSize) || !IsTarget(target)) continue;
        for (int k = 0; k < ChainSegments; ++k) {
            // Option o owns segments o*20 to o*20+19.
            int s = o * ChainSegments + k;
            OptionShot& segment = OptionShots[s];
            if (segment.State == 0) continue;
            // Segments that overlap other enemies pass through them untouched.
            if (ShotHitsEnemy(s, target, 2, 2, 2, 2)) {
                segment.State = 0;
                DamageEnemy(target, segment.Damage);
            }
        }
    }
}

// Code 11: each option burns a strip 4 pixels wide from the top of the field down to just
// below itself.
void CollideBurningStrips() {
    if (!OptionsFiring()) return;
    int n = ActiveOptions();
    for (int o = 0; o < n; ++o) {
        const Option& option = Options[o];
        for (int i = 0; i < EnemyPoolSize; ++i) {
            if (!IsTarget(i)) continue;
            const Enemy& e = Enemies[i];
            double b = EnemyBodySize(e.Kind);
            // The strip has no upper limit: any enemy whose top edge is no lower than 8 pixels
            // below the option is hit, 2 damage each frame.
            if (option.X - 2 <= e.X + b && e.X - b <= option.X + 2 && e.Y - b <= option.Y + 8) {
                DamageEnemy(i, 2);
            }
        }
    }
}

// Code 20 without Slow: the ring of three options hurts whatever it touches, less the more
// enemies are on the field.
void CollideOptionRing() {
    if (!OptionsFiring() || InputFrames(InputSlow) > 0 || Player.Power < 100) return;
    int damage = static_cast<int>(
        std::ceil(Options[0].XHistory[0] / (CountEnemiesOnField() * 0.2 + 1.0)));
    if (Player.BombFrames != 0) damage = static_cast<int>(std::ceil(damage * 0.5));
    for (int o = 0; o < RingOptions; ++o) {
        const Option& option = Options[o];
        for (int i = 0; i < EnemyPoolSize; ++i) {
            if (!IsTarget(i)) continue;
            const Enemy& e = Enemies[i];
            // The option's screen position is moved back by the offsets before it is tested
            // against the enemy's field position.
            if (CirclesOverlap(option.X - ScreenOffsetX, option.Y - ScreenOffsetY, e.X, e.Y,
                               RingContactRadius, EnemyBodySize(e.Kind))) {
                DamageEnemy(i, damage);
            }
        }
    }
}

// Code 21: each option is a ring about the player that hurts the bodies it passes through.
void CollidePlayerRings() {
    if (!OptionsFiring()) return;
    int n = ActiveOptions();
    for (int o = 0; o < n; ++o) {
        const Option& option = Options[o];
        double count = CountEnemiesOnField();
        // Outside a boss phase (PhaseKind 0), damage comes from XHistory[0], eased by 0.1 per
        // enemy, plus 1. During a phase it comes from XHistory[1], eased by 0.2 per enemy, plus
        // 0.1. Either way it is rounded up.
        int damage = BossState.PhaseKind == 0
                         ? static_cast<int>(std::ceil(option.XHistory[0] / (count * 0.1 + 1.0) + 1.0))
                         : static_cast<int>(std::ceil(option.XHistory[1] / (count * 0.2 + 1.0) + 0.1));
        for (int i = 0; i < EnemyPoolSize; ++i) {
            if (!IsTarget(i)) continue;
            const Enemy& e = Enemies[i];
            double b = EnemyBodySize(e.Kind);
            double dx = e.X - Player.X;
            double dy = e.Y - Player.Y;
            double d = std::sqrt(dx * dx + dy * dy);
            // The ring's radius is OffsetCurY. An enemy is hit when its distance from the player
            // is within its body size b of that radius.
            if (option.OffsetCurY - b <= d && d <= option.OffsetCurY + b) DamageEnemy(i, damage);
        }
    }
}

// Code 22: the standing bursts hurt everything within reach every frame and stay.
void CollideBursts() {
    // Only the first 16 option shots are bursts, and a burst is not spent when it hits.
    for (int s = 0; s < 16; ++s) {
        const OptionShot& shot = OptionShots[s];
        if (shot.State == 0) continue;
        for (int i = 0; i < EnemyPoolSize; ++i) {
            if (!IsTarget(i)) continue;
            const Enemy& e = Enemies[i];
            double dx = e.X - shot.X;
            double dy = e.Y - shot.Y;
            if (std::sqrt(dx * dx + dy * dy) <= EnemyBodySize(e.Kind) + shot.Scale * BurstReachPerScale) {
                DamageEnemy(i, shot.Damage);
            }
        }
    }
}

void CollideWeapon() {
    int code = WeaponCode();
    switch (code) {
    case 1: CollideHomingChains(); return;
    case 11: CollideBurningStrips(); return;
    // Code 20 falls through to the shot-box table as well, so its 80 first-hit shots are tested
    // besides the ring. The other special codes return here.
    case 20: CollideOptionRing(); break;
    case 21: CollidePlayerRings(); return;
    case 22: CollideBursts(); return;
    default: break;
    }
    for (const ShotBox& box : ShotBoxes) {
        // A code with no row in the table gets no option collision here.
        if (box.Code == code) CollideFirstHitShots(box);
    }
}

}  // namespace

void CollideShots() {
    // Main shots are tested before the weapon's option shots, so an enemy killed by a main shot is
    // no longer a target for the option shots.
    CollideMainShots();
    CollideWeapon();
}
