// The player's per-frame state machine: the hit state, the respawn, the timers of
// invincibility, of the running bomb and of the stage-clear banner.
#include "core/effects.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"

PlayerRecord Player;

namespace {

// Frames a hit player has before the life is lost, by character.
int HitGraceFrames() { return SelectByPlayer(16, 8, 8); }

constexpr int RespawnRiseFrames = 40;
constexpr double RespawnRiseStep = 1.5;
constexpr int RespawnFrames = 280;
constexpr std::uint8_t HitBrightness = 80;

}  // namespace

void UpdatePlayerState() {
    if (Player.State == 1) {
        Brightness = HitBrightness;
        RandInt(1);  // the hit state consumes one draw per frame
        if (Player.StateFrames > HitGraceFrames()) LosePlayerLife();
    }
    // Also on the frame the life was just lost.
    if (Player.State == 2) {
        RandInt(1);
        if (Player.StateFrames < RespawnRiseFrames) Player.Y -= RespawnRiseStep;
        if (Player.StateFrames >= RespawnFrames) {
            Player.State = 0;
            Player.StateFrames = 0;
        }
    }
    // The bomb's countdown runs only while the player is invincible; every bomb keeps the
    // player invincible for longer than it lasts.
    if (Player.Invincible >= 1) {
        Player.Invincible -= 1;
        if (Player.BombFrames >= 1) {
            Player.BombFrames -= 1;
            if (Player.BombFrames == 0) {
                Brightness = 255;
                SetPlayerSpeed(1.0);
            }
        }
    }
    Player.StateFrames += 1;
    Player.Frame += 1;
    Player.SpriteFrame = static_cast<int>(Player.StateFrames * 0.1) % 4;

    if (Player.ClearBannerTimer != 0) Player.ClearBannerTimer -= 1;
    // The banner drawer counts the timer down too, in paused frames as well, so the end of a
    // practice stage goes by the flag set with the banner, not by who reached 0.
    if (Player.PracticeEndPending != 0 && Player.ClearBannerTimer <= 0) {
        Player.PracticeEndPending = 0;
        if (PracticeMode != 0) SetPlayStateWithMenuReset(4);
    }
}
