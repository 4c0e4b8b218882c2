// The game-flow variables and run settings that every subsystem reads.
#pragma once

// Top-level screen: 0 load, 10 title, 11..17 menus, 99 start a run, 100 play,
// 101 ending, 102 staff roll.
extern int GameState;
// 0 playing, 1 paused, 2 continue menu, 3 practice game over, 4 practice end,
// 5 run lost (Omniverse), 6 card failed.
extern int PlayState;
extern int Stage;
extern int StagePart;
extern int StageFrame;
extern int BossPhase;
extern int ConversationLine;

// Run settings chosen by the menus.
extern int Rank;             // 0..5
extern int PlayerCharacter;  // 0..2
extern int Weapon;           // 0..2
extern int PracticeMode;

// The weapon code: PlayerCharacter x 10 + Weapon.
inline int WeaponCode() { return PlayerCharacter * 10 + Weapon; }
