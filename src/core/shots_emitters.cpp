// Emitters of the player's shots: the main shot every weapon has, and each weapon's own
// volleys. Every volley requests the shot sound when its timing comes, even when the pool
// is full.
#include <cmath>
#include <initializer_list>

#include "core/game_math.h"
#include "core/input.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "core/weapons.h"

namespace {

bool SlowHeld() { return InputFrames(InputSlow) > 0; }

// The heading a volley gives its shots.
enum class VolleyHeading { Unset, Spin, Ring };

// Volleys of one shot from each active option.
struct OptionVolley {
    int every;       // fires when ShotTimer % every == 1
    double offsetY;  // from the option
    int damage;
    VolleyHeading heading;
    int (*find)();
};

constexpr OptionVolley Volley0 = {3, -24, 6, VolleyHeading::Unset, FindFreeWeaponShot0};
constexpr OptionVolley Volley2 = {5, 0, 10, VolleyHeading::Spin, FindFreeWeaponShot2};
constexpr OptionVolley Volley10 = {3, 0, 6, VolleyHeading::Unset, FindFreeWeaponShot10};
constexpr OptionVolley Volley12 = {3, 0, 6, VolleyHeading::Ring, FindFreeWeaponShot12};

constexpr double SpinPerFrame = 0.08;
constexpr double RingShotTurn = 4.7123889803847;  // straight up from the ring's direction
constexpr double RingShotSpeed = 24;

void FireOptionVolley(const OptionVolley& v) {
    if (Player.ShotTimer % v.every != 1) return;
    int n = ActiveOptionCount();
    for (int i = 0; i < n; ++i) {
        int slot = v.find();
        if (slot < 0) continue;
        OptionShot& s = OptionShots[slot];
        s.State = 1;
        s.X = Options[i].X;
        s.Y = Options[i].Y + v.offsetY;
        s.Damage = v.damage;
        if (v.heading == VolleyHeading::Spin) s.Angle = Player.Frame * SpinPerFrame;
        if (v.heading == VolleyHeading::Ring) {
            s.Angle = OptionRingAngle + RingShotTurn;
            s.Speed = RingShotSpeed;
        }
    }
    RequestSound(SoundShot);
}

// Code 20's sideways spread: the first shot's sideways step by the option count.
constexpr double SpreadStart[OptionPoolSize + 1] = {0, 0, -0.12, -0.24, -0.36};
constexpr double SpreadStep = 0.24;

// Code 22's standing burst and its turn-taking shots.
constexpr int BurstEvery = 60;
constexpr int TurnEvery = 12;
constexpr double StartScale = 0.16;
constexpr double TurnShotSpeed = 10;

void LaunchStar(double x, double y, double speed, int damage) {
    int slot = FindFreeWeaponShot22();
    if (slot < 0) return;
    OptionShot& s = OptionShots[slot];
    s.State = 1;
    s.X = x;
    s.Y = y;
    s.Speed = speed;
    s.Scale = StartScale;
    s.Segment = 0;
    s.Damage = damage;
}

}  // namespace

void FireMainShot() {
    Player.ShotTimer += 1;
    if (Player.ShotTimer % 3 != 0) return;
    int n = ActiveOptionCount();
    int damage = SelectByPlayer(30 - 3 * n, 30 - 3 * n, 36 - 4 * n);
    for (double dx : {-12.0, 12.0}) {
        int slot = FindFreeMainShot();
        if (slot < 0) continue;
        MainShot& s = MainShots[slot];
        s.State = 1;
        s.X = Player.X + dx;
        s.Y = Player.Y - 36;
        s.Damage = damage;
    }
    RequestSound(SoundShot);
}

void FireWeaponShots0() { FireOptionVolley(Volley0); }
void FireWeaponShots2() { FireOptionVolley(Volley2); }
void FireWeaponShots10() { FireOptionVolley(Volley10); }
void FireWeaponShots12() { FireOptionVolley(Volley12); }

void FireWeaponShots20() {
    if (!SlowHeld() || Player.ShotTimer % 3 != 1) return;
    int n = ActiveOptionCount();
    double speed = SpreadStart[n];
    for (int i = 0; i < n; ++i) {
        int slot = FindFreeWeaponShot20();
        if (slot < 0) continue;
        OptionShot& s = OptionShots[slot];
        s.State = 1;
        s.X = Player.X;
        s.Y = Player.Y - 16;
        s.Damage = 5;
        s.Segment = (Player.ShotTimer % 180) / 60;  // colour variant
        s.Speed = speed;
        speed += SpreadStep;
    }
    RequestSound(SoundShot);
}

void FireWeaponShots22() {
    if (SlowHeld()) {
        if (Player.ShotTimer % BurstEvery != 0 || Player.Power < 100) return;
        int damage = Player.BombFrames != 0 ? static_cast<int>(std::floor(Player.Power * 0.01))
                                            : static_cast<int>(std::floor(Player.Power * 0.1)) + 10;
        LaunchStar(Player.X, Player.Y, 0, damage);
        RequestSound(SoundShot);
        return;
    }
    if (Player.ShotTimer % TurnEvery != 0) return;
    // The options take turns; a turn whose option is not active passes in silence.
    int o = (Player.Frame % 48) / 12;
    if (!InRange(o, ActiveOptionCount())) return;
    LaunchStar(Options[o].X, Options[o].Y, TurnShotSpeed, 3);
    RequestSound(SoundShot);
}
