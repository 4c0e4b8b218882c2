// The spell-card timer and the boss display.
#pragma once

void UpdateSpellTimer();
