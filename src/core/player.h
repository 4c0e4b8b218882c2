// The player: state machine, movement, lives.
#pragma once

void UpdatePlayerState();
void MovePlayer();
