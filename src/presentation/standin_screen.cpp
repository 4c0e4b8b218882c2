// Placeholders for the play screen, the background step and the stage title card until they
// are built: the play screen shows the field frame and where the run stands.
#include "core/frame.h"
#include "core/game_state.h"
#include "frontend/conversation.h"
#include "platform/kit.h"
#include "presentation/background.h"
#include "presentation/play_screen.h"
#include "presentation/stage_title.h"

void UpdateStageBackground() {}
void ShowStageTitle() {}
void UpdateStageTitle() {}

void DrawPlayScreen() {
    KitColor white = ColorFromRgb(255, 255, 255);
    DrawRectShape(32, 16, 32 + 384, 16 + 448, white, 0);
    RunConversation();
    DrawFormattedString(432, 32, white, "Stage %d-%d", Stage, StagePart);
    DrawFormattedString(432, 56, white, "Frame %d", StageFrame);
    DrawFps(572, 465);
}
