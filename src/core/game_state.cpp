/*
 * Storage for the game-flow variables and run settings, all starting at 0.
 */
#include "core/game_state.h"

int GameState = 0;
int PlayState = 0;
int Stage = 0;
int StagePart = 0;
int StageFrame = 0;
int BossPhase = 0;
int ConversationLine = 0;

int Rank = 0;
int PlayerCharacter = 0;
int Weapon = 0;
int PracticeMode = 0;
