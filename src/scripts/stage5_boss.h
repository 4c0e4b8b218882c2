// What the two halves of the final boss's script share.
#pragma once

#include "core/bullets.h"
#include "core/enemies.h"
#include "platform/kit.h"

// The figures of the character card: twelve vectors turned in place every frame.
constexpr int SceneVectorCount = 12;
extern KitVector SceneVectors[SceneVectorCount];

// A coloured charge at the boss, with her casting pose when asked.
void FinalBossCharge(Enemy* boss, int red, int green, int blue, bool casting);
// A familiar or small enemy made from the template a summon effect left (effect -1: none).
// Kind, hit points and behaviour come from the template (an ordinary enemy's Kind is the
// template's less 100), the place from the effect; nullptr when none was made.
Enemy* SummonFromEffect(int effect, bool ordinary);

// Phases 9 to 13: the character card, the closing zone, the air-gauge card, the exit and the
// hand-over to the ending.
void RunFinalBossFinale(Enemy* boss);
