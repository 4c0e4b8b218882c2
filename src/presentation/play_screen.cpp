// One complete play frame: the background, the field objects in their fixed order, the
// conversation, the displays and the end-of-fight fade. It runs in every drawn play frame,
// also under the pause and continue menus.
#include "core/assets.h"
#include "core/bomb.h"
#include "core/effects.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/menu_state.h"
#include "core/player.h"
#include "frontend/play_screen_parts.h"
#include "platform/kit.h"
#include "presentation/background.h"
#include "presentation/play_drawers.h"
#include "presentation/play_screen.h"

namespace {

// With the global brightness lowered (player hit, bombs), some groups are drawn dimmed and
// others at the reset tint; at full brightness the tint is left as the drawers leave it.
void DimmedTint() {
    if (Brightness != 255) SetDrawTint(Brightness, Brightness, Brightness);
}

void ResetTint() {
    if (Brightness != 255) SetDrawTint(254, 254, 254);
}

void DrawFieldObjects() {
    DimmedTint();
    DrawEffects();
    DrawShots();
    DrawItems();
    DrawEnemies();
    // The bomb and the player are never dimmed.
    ResetTint();
    DrawBomb();
    DrawPlayer();
    DimmedTint();
    DrawBullets();
    DrawEffectsOver();
    ResetTint();
    if (InputFrames(InputSlow) > 0)
        DrawFieldRota(Player.X, Player.Y, 1.0, 0.0, HitboxImage, 1, 0);
}

// A subtractive white box that darkens the screen a little more each frame; from 255 on
// the screen stays black.
void DrawFade() {
    if (FadeOut < 1) return;
    SetBlendMode(3, FadeOut);
    DrawRectShape(0, 0, 640, 480, ColorFromRgb(255, 255, 255), 1);
    SetBlendMode(0, 255);
    FadeOut += 1;
}

}  // namespace

void DrawPlayScreen() {
    DimmedTint();
    DrawStageBackground();
    // The pause screen of a normal run hides every object of the field.
    if (!(PlayState == 1 && PracticeMode == 0)) DrawFieldObjects();
    ResetTint();
    RunConversation();
    DrawBossHud();
    DrawBombName();
    DrawBanners();
    DrawBoard();
    DrawFps(572, 465);
    DrawFade();
}
