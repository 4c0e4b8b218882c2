// What the clear flags unlock: the Extra stage (the last main stage cleared without a
// continue) and the Omniverse battle (the Extra stage cleared without a continue).
#include "core/save_data.h"
#include "frontend/menus.h"

namespace {

constexpr int LastMainStage = 5;
constexpr int ExtraStage = 6;
constexpr int ClearedWithoutContinue = 2;

bool ClearedWithoutContinueAt(int rank, int character, int weapon, int stage) {
    const int* flag = ClearFlagEntry(rank, character, weapon, stage);
    return flag != nullptr && *flag == ClearedWithoutContinue;
}

}  // namespace

int IsOmniverseUnlocked() {
    for (int c = 0; c < CharacterCount; c++)
        for (int w = 0; w < WeaponCount; w++)
            if (ClearedWithoutContinueAt(ExtraRank, c, w, ExtraStage)) return 1;
    return 0;
}

int HasNoContinueClear(int character, int weapon) {
    if (character == -1 && weapon != -1) return 0;
    for (int c = 0; c < CharacterCount; c++) {
        if (character != -1 && c != character) continue;
        for (int w = 0; w < WeaponCount; w++) {
            if (weapon != -1 && w != weapon) continue;
            for (int r = 0; r < MainRankCount; r++)
                if (ClearedWithoutContinueAt(r, c, w, LastMainStage)) return 1;
        }
    }
    return 0;
}
