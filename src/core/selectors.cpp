// Values chosen by difficulty or by character, easing, and angle conversion.
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"

// A Rank outside 0..5 plays as lunatic (the fourth value).
static int RankChoice() { return InRange(Rank, 6) ? Rank : 3; }
// A PlayerCharacter outside 0..2 plays as the first.
static int PlayerChoice() { return InRange(PlayerCharacter, 3) ? PlayerCharacter : 0; }

// All six arguments are evaluated, and the one at RankChoice is returned. Rank 7, for example,
// returns lunatic.
int SelectByRank(int easy, int normal, int hard, int lunatic, int extra, int omniverse) {
    const int values[6] = {easy, normal, hard, lunatic, extra, omniverse};
    return values[RankChoice()];
}

double SelectByRankReal(double easy, double normal, double hard, double lunatic, double extra,
                        double omniverse) {
    const double values[6] = {easy, normal, hard, lunatic, extra, omniverse};
    return values[RankChoice()];
}

// PlayerCharacter 5, for example, returns first.
int SelectByPlayer(int first, int second, int third) {
    const int values[3] = {first, second, third};
    return values[PlayerChoice()];
}

double SelectByPlayerReal(double first, double second, double third) {
    const double values[3] = {first, second, third};
    return values[PlayerChoice()];
}

// Each call covers 1/divisor of the remaining distance. With value 0, target 10 and divisor 4,
// calls give 2.5, then 4.375. A divisor of 1 jumps straight to target.
void EaseToward(double* value, double target, double divisor) {
    *value += (target - *value) / divisor;
}

// Only a zero divisor is skipped, leaving *value unchanged. A negative divisor still moves the
// value away from target.
void EaseTowardGuarded(double* value, double target, double divisor) {
    if (divisor != 0) EaseToward(value, target, divisor);
}

// For example, 180 degrees gives Pi.
double DegToRad(double degrees) { return degrees * Pi / 180; }

double RadToDeg(double radians) { return radians * 180 / Pi; }
