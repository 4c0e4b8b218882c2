// Stage 2, the weir's two roads: lines that drop in and swerve apart, rings of enemies
// carried across the field, large enemies that spray fans or rings, risers from below,
// sliders from the right, the V formation behind its leader, and the divers and fallers of
// the second road.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"

namespace {

// Straight toward the player's side of the enemy: down when the player is level or below.
double DownOrUp(const Enemy& e) { return Player.Y >= e.Y ? HalfPi : -HalfPi; }

// A fan along a fixed heading: one group-0 fan with the appear animation, no blending.
FanShot HeadingFan(int kind, Rgb colour, int count, double spread, double speed, double angle) {
    return FanShot{kind, 0, colour, 0, 255, count, spread, speed, angle, 1, 0, 1};
}

// ---- 043, 044: drop in, swerve apart while firing, climb away ----

// The drop and the swerve; true in the frames of the swerve (Ages 22..42), in which the
// caller fires. From leaveAge on the enemy climbs away, drifting by RealArg[1].
bool DropAndSwerve(Enemy& e, int leaveAge) {
    if (e.Age <= 17) {
        e.Y += 4.5;
        return false;
    }
    if (e.Age >= 22 && e.Age <= 42) {
        e.X += 2 * e.RealArg[0];
        e.RealArg[0] *= 0.9;
        return true;
    }
    if (e.Age >= leaveAge) {
        e.X += e.RealArg[1];
        e.Y -= 1.7;
        if (e.Y < -20) e.State = 0;
    }
    return false;
}

// ---- 045: the ring whose centre crosses the field ----

struct RingShot {
    int bulletKind;
    Rgb colour;
    RankReals speed;
};

constexpr RingShot RingShots[] = {
    {0, {220, 0, 0}, {{1.3, 1.5, 1.6, 1.7}}},
    {0, {40, 40, 255}, {{1.3, 1.5, 1.6, 1.7}}},
    {0, {0, 180, 0}, {{1.3, 1.5, 1.6, 1.7}}},
    {3, {0, 240, 240}, {{1.5, 1.8, 2.0, 2.2}}},
    {0, {240, 150, 0}, {{1.5, 1.8, 2.0, 2.2}}},
};
constexpr double RingShotAngle = 1.3707963267949002;  // a little short of straight down

// ---- 048: three shots at set ages ----

void FireSliderShot(const Enemy& e, Rgb colour, double speed, double aimedSpeed, bool aimed) {
    FireFan(e.X, e.Y, FanShot{2, 0, colour, 2, 255, 1, 0, speed, DownOrUp(e), 1, 0, 1});
    if (aimed) FireFan(e.X, e.Y, AimedFan(0, {255, 0, 255}, 1, 0, aimedSpeed, 0));
}

// ---- 054: the row of bullets that all start together ----

struct RowShot {
    int age;
    int firstRank, lastRank;
    int wait, full;  // PatternArgInt[0], [1] for motion code 2
    Rgb colour;
    double offset;   // 0: one bullet at the enemy; else a pair either side
    double speedFactor;
};

constexpr RowShot RowShots[] = {
    {60, 2, 3, 12, 18, {255, 0, 0}, 0, 1.25},
    {62, 0, 3, 10, 16, {255, 0, 16}, 16, 1.2},
    {64, 1, 3, 8, 14, {255, 0, 48}, 48, 1.15},
    {66, 0, 3, 6, 12, {255, 0, 96}, 96, 1.1},
    {68, 0, 3, 4, 10, {255, 0, 160}, 160, 1.05},
    {70, 2, 3, 2, 8, {255, 0, 240}, 240, 1},
};

void FireRowBullet(double x, double y, Rgb colour, double speed, double angle) {
    FanShot f = HeadingFan(3, colour, 1, 0, speed, angle);
    f.motion = 2;
    FireFan(x, y, f);
}

}  // namespace

// A line of ten that drops in and swerves apart, firing grey bullets toward the player's
// side every fourth frame (black ones between them from Rank 2), then climbs away from Age
// 320.
void EnemyPattern043(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (!DropAndSwerve(e, 320)) return;
    double d = DownOrUp(e);
    if (EveryNAt(e.Age, 4, 0)) {
        FireFan(e.X, e.Y,
                HeadingFan(12, {96, 96, 96}, PickByRank(RankInts{{1, 2, 2, 2}}), 0.35,
                           PickByRank(RankReals{{1.2, 1.4, 1.4, 1.4}}), d - 0.3 * e.RealArg[0]));
    } else if (EveryNAt(e.Age, 4, 2)) {
        if (Rank == 3) {
            FireFan(e.X, e.Y, HeadingFan(12, {0, 0, 0}, 2, 0.35, 1.1, d - 0.3 * e.RealArg[0]));
        } else if (Rank == 2) {
            FireFan(e.X, e.Y, HeadingFan(12, {0, 0, 0}, 1, 0.35, 1.1, d - 0.25 * e.RealArg[0]));
        }
    }
}

// The same drop and swerve from a side of the field, firing every IntArg[0] frames in a
// random colour (three draws: blue, green, red), climbing away from Age 160.
void EnemyPattern044(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (!DropAndSwerve(e, 160)) return;
    if (!EveryN(e.Age, e.IntArg[0])) return;
    int blue = RandInt(255);
    int green = RandInt(255);
    int red = RandInt(255);
    FireFan(e.X, e.Y,
            HeadingFan(12, {red, green, blue}, PickByRank(RankInts{{1, 1, 3, 3}}), 0.35,
                       PickByRank(RankReals{{1.2, 1.4, 1.4, 1.4}}), DownOrUp(e) - 0.3 * e.RealArg[0]));
}

// Rides a ring of radius 100 about (RealArg[0], RealArg[1]) at angle RealArg[2], placed from
// the ring as it was before this frame's step. Kinds 3 and 4 carry the centre by RealArg[3],
// which slows, reverses and speeds up again; the others by 2.5. Fires by Kind every
// IntArg[0] frames; gone when the centre passes x 640.
void EnemyPattern045(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X = e.RealArg[0] + 100 * std::cos(e.RealArg[2]);
    e.Y = e.RealArg[1] + 100 * std::sin(e.RealArg[2]);
    if (e.Kind >= 3) {
        e.RealArg[0] += e.RealArg[3];
        e.RealArg[2] += 0.034;
        if (e.Age >= 290 && e.Age <= 334) {
            e.RealArg[3] -= 0.08;
        } else if (e.Age >= 470 && e.Age <= 559) {
            e.RealArg[3] += 0.046;
        }
    } else {
        e.RealArg[0] += 2.5;
        e.RealArg[2] += 0.025;
    }
    if (EveryN(e.Age, e.IntArg[0]) && InRange(e.Kind, CountOf(RingShots))) {
        const RingShot& shot = RingShots[e.Kind];
        double d = Player.Y >= e.Y ? RingShotAngle : -RingShotAngle;
        FireFan(e.X, e.Y, HeadingFan(shot.bulletKind, shot.colour, 1, 0, PickByRank(shot.speed), d));
    }
    if (e.RealArg[0] > 640) e.State = 0;
}

// A large enemy that brakes in from above and, from Age IntArg[3], sprays fans of IntArg[2]
// every IntArg[0] frames, each turned on by one and a half spreads, red warming to yellow
// (green IntArg[1] up by one a frame); it leaves up and to the left from Age 300.
void EnemyPattern046(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age <= 29) {
        e.Y += e.Vy;
        e.Vy *= 0.95;
    } else if (e.Age >= 300) {
        e.X -= 1;
        e.Y -= 2.5;
        if (e.Y < -30) e.State = 0;
    } else if (e.Age >= e.IntArg[3]) {
        if (EveryN(e.Age, e.IntArg[0])) {
            FireFan(e.X, e.Y,
                    HeadingFan(10, {255, e.IntArg[1], 0}, e.IntArg[2], e.RealArg[1], e.RealArg[2],
                               e.RealArg[0]));
            e.RealArg[0] += 1.5 * e.RealArg[1];
        }
        if (e.IntArg[1] < 255) e.IntArg[1] += 1;
    }
}

// Rises from below until Age 220, then crosses by Vx and leaves by a side. From Age 100 it
// fires an aimed fan whenever Age % IntArg[0] is IntArg[1]; the bullets wait and start as
// the delay the stage left in PatternArgInt[0] and [1] says.
void EnemyPattern047(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age <= 220) {
        e.Y -= 2;
    } else {
        e.X += e.Vx;
        if (e.X < -20 || e.X > 404) e.State = 0;
    }
    if (e.Age < 100 || !EveryNAt(e.Age, e.IntArg[0], e.IntArg[1])) return;
    Rgb colour = e.Vx > 0 ? Rgb{255, 0, 64} : Rgb{64, 0, 255};
    FanShot f = AimedFan(1, colour, PickByRank(RankInts{{3, 3, 5, 5}}),
                         PickByRank(RankReals{{0.5, 0.5, 0.4, 0.4}}),
                         PickByRank(RankReals{{1.7, 2.0, 2.5, 3.0}}), 2);
    f.blendMode = 2;
    FireFan(e.X, e.Y, f);
}

// Slides in from the right, its fall braking, and fires at Ages 10 (red), 90 (green) and
// 170 (blue; from Rank 2 again every 80 frames), each toward the player's side, with aimed
// magenta shots at the higher Ranks. Gone off the left or the bottom.
void EnemyPattern048(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X += e.Vx;
    e.Y += e.Vy;
    e.Vy *= 0.98;
    double s = PickByRank(RankReals{{1.4, 2.0, 2.5, 3.0}});
    if (e.Age == 10) {
        FireSliderShot(e, {255, 0, 0}, s, 2.0, Rank == 3);
    } else if (e.Age == 90) {
        FireSliderShot(e, {0, 255, 0}, 1.1 * s, 2.0, Rank >= 1);
    } else if (e.Age >= 170) {
        if (Rank <= 1) {
            if (e.Age == 170) FireSliderShot(e, {0, 0, 255}, 1.2 * s, 2.0, true);
        } else if (EveryNAt(e.Age, 80, 10)) {
            FireSliderShot(e, {0, 0, 255}, 1.2 * s, 2.5, true);
        }
    }
    if (e.X < -20 || e.Y > 468) e.State = 0;
}

// The V formation: all brake in from above, the small ones push apart by RealArg[0] until
// Age 150 and fire in their colour (IntArg[3..5]) whenever Age % PatternArgInt[0] is
// IntArg[0], their heading RealArg[2] turning by 0.55 a frame; the large leader (Kind 5)
// fires aimed shots from Rank 1. All climb away from Age 500, drifting back by RealArg[1].
void EnemyPattern049(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age <= 50) {
        e.Y += e.Vy;
        e.Vy *= 0.98;
    } else if (e.Age <= 450) {
        if (e.Age <= 150) {
            e.X += 2 * e.RealArg[0];
            e.RealArg[0] *= 0.91;
        }
        if (e.Kind == 5) {
            if (Rank >= 1 && EveryN(e.Age, PickByRank(RankInts{{160, 90, 56, 40}}))) {
                FanShot f = AimedFan(2, {255, 0, 255}, 1, 0, PickByRank(RankReals{{1.4, 2.1, 2.5, 2.9}}), 0);
                f.group = 1;
                f.blendMode = 2;
                FireFan(e.X, e.Y, f);
            }
        } else {
            if (EveryNAt(e.Age, PatternArgInt[0], e.IntArg[0])) {
                FanShot f = HeadingFan(12, {e.IntArg[3], e.IntArg[4], e.IntArg[5]}, 1, 0.5,
                                       PickByRank(RankReals{{1.2, 1.6, 2.0, 2.4}}), e.RealArg[2]);
                f.group = 2;
                FireFan(e.X, e.Y, f);
            }
            e.RealArg[2] -= 0.55;
        }
    } else if (e.Age >= 500) {
        e.X -= e.RealArg[1];
        e.RealArg[1] *= 0.978;
        e.Y -= 1.1;
        if (e.Y < -20) e.State = 0;
    }
}

// A large enemy that settles at the centre and fires rings of IntArg[2] every IntArg[0]
// frames (Ages 51..650), each turned on by RealArg[3], which grows, and each darker (green
// and blue IntArg[1] down by 3 while above 3); it leaves up and to the left from Age 700.
void EnemyPattern050(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age <= 50) {
        EaseEnemyTo(e, 192, 224, 20);
    } else if (e.Age <= 650) {
        if (!EveryN(e.Age, e.IntArg[0])) return;
        FireFan(e.X, e.Y,
                HeadingFan(12, {0, e.IntArg[1], e.IntArg[1]}, e.IntArg[2], e.RealArg[0], e.RealArg[1],
                           e.RealArg[2]));
        if (e.IntArg[1] > 3) e.IntArg[1] -= 3;
        e.RealArg[2] += e.RealArg[3];
        e.RealArg[3] += 0.027;
    } else if (e.Age >= 700) {
        e.X -= 2;
        e.Y -= 1.3;
        if (e.Y < -30) e.State = 0;
    }
}

// Dives 4 a frame while it curves (sideways speed RealArg[0], changing by RealArg[1]),
// except over Ages 20..100, when it holds still and fires aimed fans. Gone off either side.
void EnemyPattern053(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age >= 20 && e.Age <= 100) {
        if (EveryN(e.Age, PickByRank(RankInts{{50, 30, 22, 14}}))) {
            FireFan(e.X, e.Y,
                    AimedFan(11, {96, 64, 255}, PickByRank(RankInts{{3, 5, 7, 7}}),
                             PickByRank(RankReals{{0.5, 0.4, 0.2, 0.2}}),
                             PickByRank(RankReals{{1.3, 1.8, 2.0, 2.3}}), 0));
        }
        return;
    }
    e.X += e.RealArg[0];
    e.RealArg[0] += e.RealArg[1];
    e.Y += 4;
    if (e.X < -20 || e.X > 404) e.State = 0;
}

// Falls by RealArg[0] until Age 50, then lays a row of bullets toward the player's side
// that all wait until the enemy's Age 72 and start together; leaves sideways by RealArg[1]
// after Age 90.
void EnemyPattern054(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age <= 50) {
        e.Y += e.RealArg[0];
    } else if (e.Age <= 90) {
        double d = DownOrUp(e);
        double s = PickByRank(RankReals{{1.4, 1.6, 2.0, 2.4}});
        for (const RowShot& row : RowShots) {
            if (row.age != e.Age || Rank < row.firstRank || Rank > row.lastRank) continue;
            SetDelayedStart(row.wait, row.full);
            double speed = row.speedFactor * s;
            if (row.offset == 0) {
                FireRowBullet(e.X, e.Y, row.colour, speed, d);
            } else {
                FireRowBullet(e.X + row.offset, e.Y, row.colour, speed, d);
                FireRowBullet(e.X - row.offset, e.Y, row.colour, speed, d);
            }
        }
        if (e.Age == 60 && Rank == 3) {
            FanShot f = HeadingFan(0, {255, 0, 255}, 1, 0, 1.75, d);
            f.motion = 2;
            FireFan(e.X, e.Y, f);
        }
    } else {
        e.X += e.RealArg[1];
        if (e.X < -20 || e.X > 404) e.State = 0;
    }
}
