// A run put straight into the Extra boss's part at one of her phases, as the phase before
// leaves it: the part, the phase and the frame the next call of her script sees set, and the
// boss made at her place above the field (192, 80). Shared by the stage-run fixture, which
// enters the run through the start menu, and the Extra boss launchers, which start it here.
#pragma once

#include "core/enemies.h"
#include "core/game_state.h"
#include "core/loop/run.h"

namespace testsupport {

// The boss, or none when the pool had no slot for her.
inline Enemy* EnterExtraBossPhase(int phase, int frame) {
    StagePart = 3;
    BossPhase = phase;
    StageFrame = frame;
    Enemy* boss = EnemyAt(SpawnBoss(7));
    if (boss) {
        boss->X = 192;
        boss->Y = 80;
    }
    return boss;
}

// An Extra run (Stage 6, Rank 4) of the character started, in play, and put at the phase;
// PracticeMode is the caller's, set before.
inline Enemy* StartExtraRunAtBossPhase(int character, int phase, int frame) {
    PlayerCharacter = character;
    Rank = 4;
    Stage = 6;
    StartGame(1);
    GameState = 100;
    return EnterExtraBossPhase(phase, frame);
}

}  // namespace testsupport
