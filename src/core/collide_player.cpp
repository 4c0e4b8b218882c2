// The player against bullets (graze, then hit), enemy bodies and the zone rule.
#include "core/assets.h"
#include "core/bullets.h"
#include "core/collision.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/save_data.h"
#include "core/sound.h"

namespace {

// The Matchless option: practice runs without any player collision.
bool Matchless() { return Config[0] != 0 && PracticeMode != 0; }

void HitPlayer() {
    Player.State = 1;
    Player.StateFrames = 0;
    RequestSound(SoundPlayerDeath);
}

bool PlayerIsVulnerable() { return Player.State == 0 && Player.Invincible == 0; }

// Returns true when the player was hit (the pass ends there).
bool CollideBullets() {
    for (int i = 0; i < BulletPoolSize; ++i) {
        Bullet& b = Bullets[i];
        if (b.State != 1 || b.NoCollision != 0) continue;
        if (!InRange(b.Kind, BulletKindCount)) continue;
        const RadiusPair& radius = BulletRadius[b.Kind];
        if (!CirclesOverlap(b.X, b.Y, Player.X, Player.Y, radius.Graze, Player.HitRadius)) continue;
        GrazeBullet(i);
        if (!CirclesOverlap(b.X, b.Y, Player.X, Player.Y, radius.Hit, Player.HitRadius)) continue;
        // A bullet that touches the player is spent, whether or not it hurts.
        EraseBullet(i, 0);
        if (PlayerIsVulnerable()) {
            HitPlayer();
            return true;
        }
    }
    return false;
}

bool CollideEnemyBodies() {
    for (const Enemy& e : Enemies) {
        if (e.State != 1 || e.Intangible != 0) continue;
        if (CirclesOverlap(e.X, e.Y, Player.X, Player.Y, EnemyBodySize(e.Kind) - 8, Player.HitRadius)) {
            HitPlayer();
            return true;
        }
    }
    return false;
}

}  // namespace

void CollidePlayer() {
    if (Matchless()) return;
    if (CollideBullets()) return;
    if (!PlayerIsVulnerable()) return;
    if (CollideEnemyBodies()) return;
    if (ZoneRuleApplies() && CountZonesHoldingPlayer() == 0) HitPlayer();
}
