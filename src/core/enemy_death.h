// The deaths of enemies: the special boss deaths of two fights, shared by the death code.
#pragma once

// Effect colours of enemy kinds 0..5 and of familiars 100..105.
constexpr int DeathColourCount = 6;
extern const int DeathColours[DeathColourCount][3];

// The Extra boss's three-body card: counts the bodies down and ends the phase at the third.
void KillThreeBodyBoss(int slot);
// The seventh Omniverse opponent against the second character: a burst of eight orbiters.
void BurstOmniverseOpponent(int slot);
