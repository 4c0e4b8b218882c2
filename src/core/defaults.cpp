// The start-up defaults: bullet radii, the run and menu selections, no music yet.
#include "core/assets.h"
#include "core/game_state.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "core/menu_state.h"

RadiusPair BulletRadius[BulletKindCount];

// Hit radius of each bullet Kind; the graze radius is 32 more. Kind 17 has no entry and
// keeps both radii at 0.
constexpr double NoRadius = -1;
static const double BulletKindRadius[BulletKindCount] = {
    5,   7.5, 16, 5,  3.5, 14, 5, 30,  5,  5,        // 0..9
    4,   6,   4,  5,  4,   6,  6, NoRadius, 40, 108,  // 10..19
    5,   5,   6,  5,  5,   10, 78, 26, 0,  0,         // 20..29
    53,  0,   0,  7.5, 5,  5,  3.5, 0,                // 30..37
};

void SetRadiusPair(RadiusPair* entry, double r) {
    entry->Graze = r + 32;
    entry->Hit = r;
}

void InitDefaults() {
    // Read once more now that the sound effects exist, so the stored SE volume reaches them.
    LoadSaveData();
    for (int kind = 0; kind < BulletKindCount; kind++) {
        if (BulletKindRadius[kind] == NoRadius)
            BulletRadius[kind] = {0, 0};
        else
            SetRadiusPair(&BulletRadius[kind], BulletKindRadius[kind]);
    }
    TitleCursor = 0;
    RankCursor = 1;
    Rank = 1;
    CharacterCursor = 0;
    PlayerCharacter = 0;
    WeaponCursor = 0;
    Weapon = 0;
    StageCursor = 0;
    Stage = 0;
    PracticeMode = 0;
    MusicCursor = 0;
    KeyConfigCursor = 0;
    OptionCursor = 0;
    CurrentBgm = -1;
}
