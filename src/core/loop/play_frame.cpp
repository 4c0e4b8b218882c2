#include "core/bomb.h"
#include "core/bullets.h"
#include "core/collision.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/items.h"
#include "core/loop/main_loop.h"
#include "core/player.h"
#include "core/weapons.h"
#include "frontend/frontend.h"
#include "presentation/background.h"
#include "presentation/play_screen.h"
#include "presentation/spell_timer.h"
#include "presentation/stage_title.h"

int UpdatePlayFrame() {
    // While the pause, continue or game-over menus are open they own the frame and nothing
    // of the field moves.
    if (UpdatePauseMenu() != 0) return 0;
    UpdatePlayerState();
    MovePlayer();
    UpdatePlayerWeapons();
    StepBomb();
    RunStage();
    UpdateBullets();
    CollideAll();
    UpdateEffects();
    UpdateSpellTimer();
    UpdateItems();
    UpdateStageTitle();
    UpdateStageBackground();
    return 1;
}

void DrawPlayFrame() {
    DrawPlayScreen();
    StageFrame += 1;
}

void RunPlayFrame() {
    if (UpdatePlayFrame() != 0) DrawPlayFrame();
}
