// The names of the spell cards, by card number. A main-stage card has four numbers, one per
// Rank 0..3; Ranks that share a name list it under each of their numbers.
#include "scripts/script_helpers.h"

namespace {

struct CardNameEntry {
    int number;
    const char* name;
};

constexpr CardNameEntry CardNames[] = {
    // Namima Yurara halfway down the shallows: the die that picks a side.
    {1, "賽符「気まぐれな泡の目」"},
    {2, "賽符「丁か半かの泡しぶき」"},
    // Yurara's rain of bubbles while she drifts from bank to bank.
    {3, "雨符「浅瀬のにわか雨」"},
    {4, "雨符「浅瀬のにわか雨」"},
    {5, "雨符「しびれる天気雨」"},
    {6, "雨符「しびれる天気雨」"},
    // Her last card: swaying weed, closing tides, the stinging tendrils.
    {7, "海月符「ゆらめく水草の帳」"},
    {8, "海月符「寄せては返す潮の壁」"},
    {9, "海月符「閉じゆく潮の門」"},
    {10, "海月符「しびれ触手の花火」"},
};

}  // namespace

const char* SpellCardNameOf(int number) {
    for (const CardNameEntry& entry : CardNames) {
        if (entry.number == number) return entry.name;
    }
    return "";
}
