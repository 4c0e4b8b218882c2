// The name of each weapon's bomb, shown in the banner while it runs.
#include <cstdio>

#include "core/bomb.h"
#include "core/player.h"

namespace {

struct BombNameEntry {
    int weaponCode;
    const char* name;
};

constexpr BombNameEntry BombNames[] = {
    {0, "燠符「廻る角灯」"},
    {1, "格子符「八つ星の追い風」"},
    {2, "燠符「昇る火皿」"},
    {10, "潮符「双子の月輪」"},
    {11, "暁符「立ち昇る波紋」"},
    {12, "格子符「光の碁盤目」"},
    {20, "風符「西へ散る木の葉」"},
    {21, "泡符「水底の泡沫」"},
    {22, "星符「膨らむ星火」"},
};

}  // namespace

void SetBombName(int weaponCode) {
    Player.BombName[0] = '\0';
    for (const BombNameEntry& entry : BombNames) {
        if (entry.weaponCode == weaponCode) {
            std::snprintf(Player.BombName, sizeof Player.BombName, "%s", entry.name);
            return;
        }
    }
}
