// The hand-over to the ending as the final boss makes it once the main game is won: the
// stage movie paused, the ending music from the top, and the ending block set for the
// character and for whether the run used a continue. From the next pass the main loop runs
// the ending (GameState 101). Shared by the logic tests and the ending launcher, which start
// from a won run (EnterEndingOfWonRun).
#pragma once

#include "core/game_state.h"
#include "core/loop/run.h"
#include "core/player.h"
#include "core/sound.h"
#include "frontend/ending.h"
#include "frontend/frontend.h"
#include "presentation/background.h"

namespace testsupport {

inline void EnterEndingAsFinalBossDoes() {
    const int continued = Player.ContinuesUsed != 0 ? 1 : 0;
    PauseStageMovie();
    PlayBgm(15, 1);
    GameState = 101;
    EndingBlock.EndingNumber = 2 * PlayerCharacter + continued;
    EndingBlock.EndingPicture = continued ? 3 : 0;
    FadeOut = 300;
    EndingBlock.EndingTimer = 0;
    EndingBlock.EndingLine = 0;
    for (char* row : EndingBlock.EndingText) row[0] = '\0';
}

// A won run of the character on the last stage at Rank 1, with this many continues used,
// handed over to the ending.
inline void EnterEndingOfWonRun(int character, int continues) {
    PlayerCharacter = character;
    Rank = 1;
    Stage = 5;
    StartGame(1);
    Player.ContinuesUsed = continues;
    EnterEndingAsFinalBossDoes();
}

}  // namespace testsupport
