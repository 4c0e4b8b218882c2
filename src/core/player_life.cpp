// Losing a life: the respawn, the game over, and the end of an Omniverse run.
#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/items.h"
#include "core/player.h"
#include "core/sound.h"
#include "core/menu_state.h"
#include "platform/kit.h"

namespace {

constexpr int RespawnInvincibleFrames = 310;
constexpr int GameOverTrack = 17;
constexpr int DeathEffectType = 11;
constexpr int MinimumBombsAfterLoss = 2;
constexpr double RespawnX = 192;
constexpr double RespawnY = 480;  // below the field; the respawn rises from there

// The final boss's 12th phase uses zone 0's target radius as its gauge; a lost life
// refills it.
bool InFinalBossGaugeCard() {
    return Stage == 5 && StagePart == 3 && BossPhase == 11 && BossState.PhaseKind == 2;
}

}  // namespace

void SetPlayStateWithMenuReset(int state) {
    PlayState = state;
    MenuSubState = 0;
    MenuTimer = 0;
    PauseCursor = 0;
}

void LosePlayerLife() {
    Player.State = 2;
    Player.StateFrames = 0;
    Player.Invincible = RespawnInvincibleFrames;
    BossState.MissedInPhase = 1;
    Brightness = 255;

    if (Rank == 5) {
        SetPlayStateWithMenuReset(5);
        return;
    }
    if (Player.Lives == 0) {
        Player.Lives = -1;
        SetPlayStateWithMenuReset(PracticeMode != 0 ? 3 : 2);
        PlayBgm(GameOverTrack, 1);
        return;
    }
    Player.Lives -= 1;
    DropDeathItems();  // reads Power before it is cleared
    SpawnEffect(DeathEffectType, static_cast<int>(ColorFromRgb(255, 255, 255)), Player.X,
                Player.Y);
    Player.Power = 0;
    ArrangeOptions(0, 0);
    if (Player.Bombs < MinimumBombsAfterLoss) Player.Bombs = MinimumBombsAfterLoss;
    Player.X = RespawnX;
    Player.Y = RespawnY;
    if (InFinalBossGaugeCard()) Zones[0].TargetRadius = 50;
}
