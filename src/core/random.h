// The game's only source of random numbers during play (a fixed table read through one
// cursor), the selectors by rank and character, easing and angle conversion.
#pragma once

constexpr int RandomTableSize = 1024;
// Filled once while loading (FillRandomTable) from RandomTableValues and never changed.
extern int RandomTable[RandomTableSize];
// The fixed values themselves, each in 0..9999.
extern const int RandomTableValues[RandomTableSize];
// The entry read by the last draw; StartGame sets it to 0.
extern int RandomIndex;

// Every draw moves the cursor on by one (1023 wraps to 0) and reads the entry there, whatever
// n is and whether or not the caller uses the result.
// Advance the cursor; RandomTable[RandomIndex] / 10000.0 x (n + 1.0).
double RandReal(double n);
// Advance the cursor; (int)(RandomTable[RandomIndex] / 10000.0 x (n + 1)).
int RandInt(int n);

// The argument of the current Rank 0..5; any other Rank takes the fourth.
int SelectByRank(int easy, int normal, int hard, int lunatic, int extra, int omniverse);
double SelectByRankReal(double easy, double normal, double hard, double lunatic, double extra,
                        double omniverse);
// The argument of the current PlayerCharacter 0..2; any other takes the first.
int SelectByPlayer(int first, int second, int third);
double SelectByPlayerReal(double first, double second, double third);

// *value += (target - *value) / divisor.
void EaseToward(double* value, double target, double divisor);
// The same for a divisor taken from a record or a shared argument: a divisor of 0 leaves the
// value where it stands instead of sending it to infinity or NaN.
void EaseTowardGuarded(double* value, double target, double divisor);
double DegToRad(double degrees);
double RadToDeg(double radians);
