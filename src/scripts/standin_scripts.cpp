// Placeholders until the stage scripts land.
#include "core/game_state.h"
#include "core/random.h"
#include "scripts/omniverse.h"
#include "scripts/scripts.h"

// Opponent 6 of the Omniverse challenge: each card begins with its number, time and
// (survival) hit points and has no attack yet, so it ends when its time runs out.
void RunOmniverseOpponent6Card(Enemy*) {
    if (StageFrame != 0) return;
    BeginOmniverseCard(SelectByPlayer(90, 60, 60), 0, 161 + PlayerCharacter);
}
