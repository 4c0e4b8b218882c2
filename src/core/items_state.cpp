/*
 * Storage for the item pool, each kind's attraction radius and the gauge-phase test.
 */
#include "core/game_state.h"
#include "core/items.h"

Item Items[ItemPoolSize];

const double ItemKindRadius[ItemKindCount] = {6, 8, 8, 6, 6, 12, 10, 22};

bool IsFinalBossGaugePhase() { return Stage == 5 && StagePart == 3 && BossPhase == 11; }
