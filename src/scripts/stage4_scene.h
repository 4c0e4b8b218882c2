// What Stage 4's scripts share: the drift of the scene centre, the point the tunnel is
// viewed from and most of the stage's enemies and bullets ride, and the boss's parts, which
// Stage4Boss dispatches by BossPhase.
#pragma once

#include "core/enemies.h"

// One frame of the drift: the centre circles the field centre (192, 224) once in about 1571
// frames at a distance swinging between -60 and 60 once in about 1047 (BackgroundParams[0],
// [2] and [4]; [1] and [3] modulate the two steps).
void DriftSceneCentre();

// The boss's index among the bosses (the mid-boss is the same character).
constexpr int Stage4BossIndex = 5;

// The boss eases toward (x, y) by 1/divisor of the distance a frame, the divisor itself
// easing toward 20 (EnemyPattern090); nothing without a boss record.
void MoveStage4BossEased(Enemy* boss, double x, double y, double divisor);

// The air-bubble interludes before each card (phases 2, 5, 8 and 10) and the last card's
// choreography (phase 11).
void RunStage4BubbleInterlude(Enemy* boss);
void RunStage4LastCardBubbles(Enemy* boss);
