// The player sprite: half transparent while invincible, flickering red, green and blue
// while a bomb runs.
#include "core/assets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "platform/kit.h"
#include "presentation/play_drawers.h"
#include "presentation/play_screen.h"

namespace {

constexpr int SpriteFrames = 12;

struct Rgb {
    int r, g, b;
};
// By BombFrames mod 6, two frames each.
constexpr Rgb BombFlicker[6] = {
    {255, 96, 96}, {255, 96, 96}, {96, 255, 96}, {96, 255, 96}, {96, 96, 255}, {96, 96, 255},
};

}  // namespace

void DrawPlayer() {
    if (Player.Invincible != 0) {
        SetBlendMode(1, 128);
        if (Player.BombFrames != 0) {
            // BombFrames counts down from a positive length; keep the phase non-negative.
            int phase = ((Player.BombFrames % 6) + 6) % 6;
            const Rgb& c = BombFlicker[phase];
            SetDrawTint(c.r, c.g, c.b);
        }
    }
    if (InRange(PlayerCharacter, 3) && InRange(Player.SpriteFrame, SpriteFrames))
        DrawFieldRota(Player.X, Player.Y, 1.0, 0.0,
                      PlayerSpriteImages[PlayerCharacter][Player.SpriteFrame], 1, 0);
    SetDrawTint(254, 254, 254);
    SetBlendMode(0, 255);
}
