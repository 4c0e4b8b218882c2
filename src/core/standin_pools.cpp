// Placeholders for the run start, the stage runner, bullets, effects and the spell timer
// until they are built.
#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/run.h"
#include "frontend/frontend.h"
#include "presentation/background.h"
#include "presentation/spell_timer.h"

void StartGame(int keepStage) {
    RandomIndex = 0;
    PlayState = 0;
    if (!PracticeMode && Stage != 6 && Stage != 7 && !keepStage) Stage = 0;
    StagePart = Stage == 7 ? StageCursor : 0;
    BossPhase = 0;
    StageFrame = 0;
    ConversationLine = 0;
    FadeOut = 0;
    LoadStageBackground(Stage);
    ResumeStageMovie(1);
}

void RunStage() {}
void UpdateBullets() {}
void UpdateEffects() {}
void UpdateSpellTimer() {}
