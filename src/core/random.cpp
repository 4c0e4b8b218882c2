// The play-time random draws: one fixed table read through one cursor.
#include "core/random.h"

#include <cstring>

#include "core/assets.h"

int RandomTable[RandomTableSize];
int RandomIndex = 0;

void FillRandomTable() { std::memcpy(RandomTable, RandomTableValues, sizeof RandomTable); }

// The entry after the cursor; a cursor knocked out of range by a bad write starts over at 0.
static int NextEntry() {
    RandomIndex++;
    if (RandomIndex >= RandomTableSize || RandomIndex < 0) RandomIndex = 0;
    return RandomTable[RandomIndex];
}

double RandReal(double n) { return NextEntry() / 10000.0 * (n + 1.0); }

int RandInt(int n) { return (int)(NextEntry() / 10000.0 * (n + 1)); }
