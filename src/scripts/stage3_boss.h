// What Stage 3's mid-boss and boss share: the three character colours kept in the shared
// words (A in PatternArgInt[0..2], B in [10..12], C in [20..22]), the kind-22 emitter bullets
// the script places, and the boss's card phases, which Stage3Boss dispatches by BossPhase.
#pragma once

#include "core/bullets.h"
#include "core/enemies.h"

struct Stage3Colour {
    int red, green, blue;
};

// The three colours rotated among red, blue and green by PlayerCharacter.
void WriteStage3Colours();
Stage3Colour Stage3ColourA();
Stage3Colour Stage3ColourB();
Stage3Colour Stage3ColourC();

// An effect of the type in the colour at (x, y).
void ShowStage3Effect(int type, Stage3Colour c, double x, double y);
// The same at the boss, when there is one.
void ShowStage3EffectAtBoss(const Enemy* boss, int type, Stage3Colour c);
// The charge effect in the colour at the boss, and the boss in its casting pose.
void ShowStage3Charge(Enemy* boss, Stage3Colour c);

// A kind-22 emitter bullet of the colour in the group: no blending, the bullet sound,
// cancel-proof, its draw counters IntArg[8] and [9] at 0; nullptr when the group is full.
Bullet* SpawnStage3Emitter(int group, Stage3Colour c, int appear);

// Phase 2 (cards 43..46): two sweepers shedding bullets on spinning ellipses.
void RunStage3BossSweeperCard(Enemy* boss);
// Phase 4 (cards 47..50): two drifters dropping bullets that circle the centre, and a ring.
void RunStage3BossOrbitCard(Enemy* boss);
// Phase 6 (cards 51..54): two wandering turrets.
void RunStage3BossTurretCard(Enemy* boss);
// Phase 8 (cards 55..66): the last card, one of three by PlayerCharacter.
void RunStage3BossLastCard(Enemy* boss);
