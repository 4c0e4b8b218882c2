// Movers of the player's shots: each moves its weapon's range of the pool and frees what
// leaves the field.
#include <cmath>

#include "core/weapons.h"

namespace {

constexpr double ShotStep = 24;

// Shots that fly straight up and are freed above a line (all tests strict).
struct StraightRange {
    int count;
    double freeAboveY;
};

constexpr StraightRange Straight0 = {40, -56};
constexpr StraightRange Straight2 = {40, -40};
constexpr StraightRange Straight10 = {40, -32};

void MoveStraightUp(const StraightRange& range) {
    for (int i = 0; i < range.count; ++i) {
        OptionShot& s = OptionShots[i];
        if (s.State == 0) continue;
        s.Y -= ShotStep;
        if (s.Y < range.freeAboveY) s.State = 0;
    }
}

// Code 22's shot swells for its first eight frames, then shrinks until it fades out.
constexpr int SwellFrames = 7;
constexpr double SwellStep = 0.24, ShrinkStep = 0.04, FadedScale = 0.04;

}  // namespace

void MoveMainShots() {
    for (MainShot& s : MainShots) {
        if (s.State == 0) continue;
        s.Y -= ShotStep;
        if (s.Y < -56) s.State = 0;
    }
}

void MoveWeaponShots0() { MoveStraightUp(Straight0); }
void MoveWeaponShots2() { MoveStraightUp(Straight2); }
void MoveWeaponShots10() { MoveStraightUp(Straight10); }

void MoveWeaponShots12() {
    // Their heading stays within 1.2 of straight up, so no bottom test is needed.
    for (int i = 0; i < 40; ++i) {
        OptionShot& s = OptionShots[i];
        if (s.State == 0) continue;
        s.X += std::cos(s.Angle) * ShotStep;
        s.Y += std::sin(s.Angle) * ShotStep;
        if (s.Y < -48 || s.X < -48 || s.X > 432) s.State = 0;
    }
}

void MoveWeaponShots20() {
    for (int i = 0; i < 80; ++i) {
        OptionShot& s = OptionShots[i];
        if (s.State == 0) continue;
        s.X += s.Speed;
        s.Y -= ShotStep;
        if (s.Y < -46) s.State = 0;
    }
}

void MoveWeaponShots22() {
    for (int i = 0; i < 16; ++i) {
        OptionShot& s = OptionShots[i];
        if (s.State == 0) continue;
        s.Y -= s.Speed;
        if (s.Segment <= SwellFrames)
            s.Scale += SwellStep;
        else
            s.Scale -= ShrinkStep;
        s.Segment += 1;
        if (s.Scale < FadedScale) s.State = 0;
    }
}
