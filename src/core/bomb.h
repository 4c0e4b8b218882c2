// Bombs.
#pragma once

void StepBomb();
