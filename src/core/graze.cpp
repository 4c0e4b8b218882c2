// Grazing: bullets that pass close to the player raise the score, the graze count and the
// oxygen gauge; the kind-34 bullets drain oxygen instead.
#include "core/bullets.h"
#include "core/collision.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/sound.h"
#include "core/menu_state.h"

namespace {

constexpr int DrainingKind = 34;
constexpr int DrainedFlag = 9;  // IntArg slot marking a kind-34 bullet already grazed
constexpr int OxygenPerLife = 64;

void CountGraze() {
    Player.Graze += 1;
    Player.Score += GrazeScore;
    RequestSound(SoundGraze);
}

// Once per bullet: a point of oxygen, and a life when the gauge was already empty.
void DrainOxygen(Bullet& b) {
    if (b.IntArg[DrainedFlag] != 0) return;
    b.IntArg[DrainedFlag] = 1;
    CountGraze();
    int before = Player.Oxygen;
    Player.Oxygen -= 1;
    if (before > 0) return;
    int livesBefore = Player.Lives;
    Player.Lives -= 1;
    if (livesBefore > 0) {
        Player.Oxygen += OxygenPerLife;
        return;
    }
    PlayState = 5;
    MenuSubState = 0;
    MenuTimer = 0;
    PauseCursor = 0;
}

}  // namespace

void GrazeBullet(int slot) {
    Bullet* b = BulletAt(slot);
    if (!b) return;
    if (b->Kind == DrainingKind) {
        DrainOxygen(*b);
        return;
    }
    // The cooldown only runs while the bullet stays inside the graze circle.
    int before = b->GrazeCooldown;
    b->GrazeCooldown -= 1;
    if (before != 0) return;
    b->GrazeCooldown = GrazeCooldownFrames;
    CountGraze();
    if (EveryN(Player.Graze, Player.GrazePerOxygen)) Player.Oxygen += 1;
}
