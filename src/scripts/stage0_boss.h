// The attack phases of Stage0Boss, which its script dispatches by BossPhase: the two
// ordinary attacks (bursts of bullet rows) and the two spell cards.
#pragma once

#include "core/enemies.h"

// Phase 1: rows fired upward that turn toward the player.
void RunStage0BossUpwardBursts(Enemy* boss);
// Phase 2 (cards 3..6): rain columns, horizontal lines and emitters while she drifts across.
void RunStage0BossRainCard(Enemy* boss);
// Phase 3: rows fired away from the player that come back at her.
void RunStage0BossReturningBursts(Enemy* boss);
// Phase 4 (cards 7..10): swaying walls, closing walls or sprays, by Rank.
void RunStage0BossTideCard(Enemy* boss);
