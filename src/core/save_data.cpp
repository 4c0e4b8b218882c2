// The save arrays, their defaults and checked access to them.
#include "core/save_data.h"

#include <climits>

#include "core/game_math.h"

// ProgressDefaults copies these back, and CheckProgressValues falls back to them for bad or
// clashing bindings.
const int DefaultKeyBinding[9] = {1, 2, 3, 0, 5, 4, 11, 13, 6};
const int DefaultConfig[5] = {0, 100, 80, 1, 0};

// These start with the default values, so bindings and volumes are usable before any load.
int KeyBinding[9] = {1, 2, 3, 0, 5, 4, 11, 13, 6};
int Config[5] = {0, 100, 80, 1, 0};
// These are zero until LoadSaveData fills them with defaults and file contents.
int ClearFlags[SaveRanks][SaveCharacters][SaveWeapons][SaveStages];
int HiScore[SaveRanks][SaveCharacters][SaveWeapons];
int CardHiScore[SaveCharacters][SaveWeapons][CardModeCards];
int SpellStats[SaveCharacters][SaveWeapons][SpellCardCount][2];
int CardModeSpellStats[SaveCharacters][SaveWeapons][CardModeCards][2];

static bool InPlayerRange(int character, int weapon) {
    return InRange(character, SaveCharacters) && InRange(weapon, SaveWeapons);
}

int* HiScoreEntry(int rank, int character, int weapon) {
    if (!InRange(rank, SaveRanks) || !InPlayerRange(character, weapon)) return nullptr;
    return &HiScore[rank][character][weapon];
}

int* ClearFlagEntry(int rank, int character, int weapon, int stage) {
    if (!InRange(rank, SaveRanks) || !InPlayerRange(character, weapon) ||
        !InRange(stage, SaveStages))
        return nullptr;
    return &ClearFlags[rank][character][weapon][stage];
}

int* CardHiScoreEntry(int character, int weapon, int card) {
    // Card-mode cards are numbered from 153. Card 160 maps to index 7, and card 152 maps to -1,
    // which returns null.
    int index = card - CardModeFirstCard;
    if (!InPlayerRange(character, weapon) || !InRange(index, CardModeCards)) return nullptr;
    return &CardHiScore[character][weapon][index];
}

int* CardStatsEntry(int rank, int character, int weapon, int card) {
    if (!InPlayerRange(character, weapon)) return nullptr;
    // At Rank 5 the card number is offset into the card-mode table. At any other Rank it indexes
    // SpellStats directly. For example, card 153 goes to index 0 at Rank 5 but to
    // SpellStats[..][153] at Rank 3.
    if (rank == CardModeRank) {
        int index = card - CardModeFirstCard;
        // The inner pair decays to a pointer: [0] is attempts and [1] is captures.
        return InRange(index, CardModeCards) ? CardModeSpellStats[character][weapon][index]
                                             : nullptr;
    }
    return InRange(card, SpellCardCount) ? SpellStats[character][weapon][card] : nullptr;
}

void CountUp(int* counter) {
    // The counter must not be null, and the checked entries can return null. At INT_MAX it stays
    // put instead of overflowing.
    if (*counter < INT_MAX) *counter += 1;
}
