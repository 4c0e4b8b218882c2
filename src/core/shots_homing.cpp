// Code 1's homing chains: each option owns a block of 20 segments that run as a snake
// along the path of their head.
#include <cmath>

#include "core/enemies.h"
#include "core/game_math.h"
#include "core/player.h"
#include "core/sound.h"
#include "core/weapons.h"

namespace {

constexpr int ChainLength = 20;
constexpr int LaunchEvery = 20;
constexpr int ChainDamage = 7;
constexpr double ChainSpeed = 8.0;

OptionShot* Segment(int option, int k) { return &OptionShots[ChainLength * option + k]; }

bool ChainInUse(int option) {
    for (int k = 0; k < ChainLength; ++k)
        if (Segment(option, k)->State != 0) return true;
    return false;
}

// The n-th target enemy (n >= 1) from slot 0 upward, or from slot 79 downward; the slot
// the search reached (outside 0..79 when there was none).
int NthTarget(int n, bool downward) {
    int count = 0;
    if (downward) {
        int slot = EnemyPoolSize - 1;
        for (; slot >= 0; --slot)
            if (IsTargetEnemy(slot) && ++count >= n) break;
        return slot;
    }
    int slot = 0;
    for (; slot < EnemyPoolSize; ++slot)
        if (IsTargetEnemy(slot) && ++count >= n) break;
    return slot;
}

// Options 0 and 1 take the first target from either end, options 2 and 3 the middle one.
int ChooseChainTarget(int option) {
    int n = 1;
    if (option >= 2) {
        int half = CountEnemiesOnField() / 2;
        if (half > 0) n = half;
    }
    return NthTarget(n, option % 2 == 1);
}

bool TargetStillThere(const Option& o) {
    const Enemy* e = EnemyAt(o.TargetSlot);
    return e && e->State != 0 && e->Serial == o.TargetSerial && IsEnemyOnField(o.TargetSlot);
}

}  // namespace

void FireHomingChains() {
    if (Player.Frame % LaunchEvery != 0) return;
    int o = (Player.Frame % 80) / LaunchEvery;
    if (!InRange(o, ActiveOptionCount()) || ChainInUse(o)) return;

    Option& option = Options[o];
    int target = ChooseChainTarget(o);
    double angle = -HalfPi;  // straight up when nothing is there
    option.TargetSerial = -1;
    if (const Enemy* e = EnemyAt(target)) {
        angle = std::atan2(e->Y - option.Y, e->X - option.X);
        option.TargetSerial = e->Serial;
    }
    option.TargetSlot = target;
    option.XHistory[0] = option.X;
    option.YHistory[0] = option.Y;
    option.AngleHistory[0] = angle;
    for (int k = 0; k < ChainLength; ++k) {
        OptionShot* s = Segment(o, k);
        s->State = 1;
        s->Damage = ChainDamage;
        s->Speed = ChainSpeed;
        s->Segment = k;  // frames it waits before it follows the head
        s->X = option.X;
        s->Y = option.Y;
        s->Angle = angle;
    }
    RequestSound(SoundShot);
}

void MoveHomingChains() {
    for (int o = 0; o < OptionPoolSize; ++o) {
        Option& option = Options[o];
        for (int j = OptionHistoryLength - 1; j >= 1; --j) {
            option.XHistory[j] = option.XHistory[j - 1];
            option.YHistory[j] = option.YHistory[j - 1];
            option.AngleHistory[j] = option.AngleHistory[j - 1];
        }
        bool headMoved = false;
        for (int k = 0; k < ChainLength; ++k) {
            OptionShot* s = Segment(o, k);
            if (s->State == 0) continue;
            if (s->Segment > 0) {
                s->Segment -= 1;
                continue;
            }
            if (headMoved) {
                s->X = option.XHistory[k];
                s->Y = option.YHistory[k];
                s->Angle = option.AngleHistory[k];
                continue;
            }
            // The first moving segment is the head; once it leaves the field the next one
            // takes over in the following frame.
            headMoved = true;
            if (TargetStillThere(option)) {
                const Enemy& e = Enemies[option.TargetSlot];
                s->Angle = std::atan2(e.Y - s->Y, e.X - s->X);
            }
            s->X += std::cos(s->Angle) * s->Speed;
            s->Y += std::sin(s->Angle) * s->Speed;
            option.XHistory[0] = s->X;
            option.YHistory[0] = s->Y;
            option.AngleHistory[0] = s->Angle;
            if (!(s->X > -20 && s->X < 404 && s->Y > -20 && s->Y < 468)) s->State = 0;
        }
    }
}
