// What the Omniverse battle's files share: the card set-up every opponent uses and the cards
// of the opponents, each run while BossPhase is 1 with StageFrame counting from 0.
#pragma once

#include "core/enemies.h"

// The card's name into SpellCardName, then BeginBossPhase as a spell card of that number.
void BeginOmniverseCard(int seconds, int hp, int card);

// Opponents 1, 3 and 4: the mirrored stream, the six orbs with the aimed streams, the
// phasing walls. (Opponents 0 and 2 play their cards through their own enemy behaviours.)
void RunOmniverseMirroredStream(Enemy* boss);
void RunOmniverseOrbsAndStreams(Enemy* boss);
void RunOmniversePhasingWalls(Enemy* boss);

// Opponent 5: its entrance (BossPhase 0), which sets up its safe zone for characters 0 and 1,
// and its card, one of three by PlayerCharacter.
void RunOmniverseOpponent5Entrance(Enemy* boss);
void RunOmniverseOpponent5Card(Enemy* boss);

// Opponents 6 and 7: their cards (one per character).
void RunOmniverseOpponent6Card(Enemy* boss);
void RunOmniverseOpponent7Card(Enemy* boss);
