// The per-frame weapon step and its dispatch on the weapon code.
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/player.h"
#include "core/weapons.h"

namespace {

// The shot mover and emitter of each weapon; codes 11 and 21 fire no shots (their options
// are the weapon).
struct WeaponShots {
    int code;
    void (*move)();
    void (*fire)();
};

constexpr WeaponShots WeaponShotTable[] = {
    {0, MoveWeaponShots0, FireWeaponShots0},   {1, MoveHomingChains, FireHomingChains},
    {2, MoveWeaponShots2, FireWeaponShots2},   {10, MoveWeaponShots10, FireWeaponShots10},
    {12, MoveWeaponShots12, FireWeaponShots12}, {20, MoveWeaponShots20, FireWeaponShots20},
    {22, MoveWeaponShots22, FireWeaponShots22},
};

const WeaponShots* ShotsOfRun() {
    int code = WeaponCode();
    for (const WeaponShots& w : WeaponShotTable)
        if (w.code == code) return &w;
    return nullptr;
}

}  // namespace

int ActiveOptionCount() {
    int n = Player.Power / 100;
    if (n < 0) return 0;
    return n > OptionPoolSize ? OptionPoolSize : n;
}

bool IsTargetEnemy(int slot) {
    const Enemy* e = EnemyAt(slot);
    return e && e->State == 1 && IsEnemyOnField(slot) != 0;
}

void UpdatePlayerWeapons() {
    MoveOptions();
    MovePlayerShots();
    FirePlayerShots();
}

void MovePlayerShots() {
    MoveMainShots();
    if (const WeaponShots* w = ShotsOfRun()) w->move();
}

void FirePlayerShots() {
    if (InputFrames(InputShot) <= 0 || ConversationLine != 0) {
        Player.ShotTimer = 0;
        return;
    }
    FireMainShot();
    if (const WeaponShots* w = ShotsOfRun()) w->fire();
}
