// Effects and screen shake.
#pragma once

// Screen shake, then effect ageing.
void UpdateEffects();
