// Free-slot finders of the player's shot pools; each weapon uses its own range of
// OptionShots.
#include "core/weapons.h"

// Scans from slot 0, so the lowest free slot is reused first; -1 means all 20 main shots are
// flying.
int FindFreeMainShot() {
    for (int i = 0; i < MainShotPoolSize; ++i)
        if (MainShots[i].State == 0) return i;
    return -1;
}

// Bounds are clamped to the pool first, so (0, 79) scans every slot; if first ends up above last,
// nothing is scanned and -1 comes back.
int FindFreeOptionShot(int first, int last) {
    if (first < 0) first = 0;
    if (last >= OptionShotPoolSize) last = OptionShotPoolSize - 1;
    for (int i = first; i <= last; ++i)
        if (OptionShots[i].State == 0) return i;
    return -1;
}

int FindFreeWeaponShot0() { return FindFreeOptionShot(0, 39); }
int FindFreeWeaponShot2() { return FindFreeOptionShot(0, 39); }
int FindFreeWeaponShot10() { return FindFreeOptionShot(0, 39); }
int FindFreeWeaponShot12() { return FindFreeOptionShot(0, 39); }
// Code 20 searches all 80 slots, the same range its mover walks.
int FindFreeWeaponShot20() { return FindFreeOptionShot(0, 79); }
int FindFreeWeaponShot22() { return FindFreeOptionShot(0, 15); }
