// The shared world reset of the logic tests: every pool, play-state block and game-wide
// variable back to a known state, and a fresh fake kit.
#pragma once

// After ResetWorld: every pool and record zeroed; GameState, PlayState, Stage, StagePart,
// StageFrame, BossPhase, ConversationLine, Rank, PlayerCharacter, Weapon, PracticeMode and
// the menu cursors 0; the menu decorations, rank pictures, portraits and weapon rows zeroed
// (PortraitTurn 1); BulletCursor {0, 0, 1000, 2000}; EnemySerialCounter 0; HpMultiplier 1;
// Brightness 255; RandomTable the game's fixed table again (tests that check draws may
// overwrite the entries they read) and RandomIndex 0; no sound requested or loaded
// (SoundHandles and BgmHandle 0); save statistics zeroed; CurrentBgm -1; no key or pad
// held; the frame limiter as before its first wait.
void ResetWorld();
