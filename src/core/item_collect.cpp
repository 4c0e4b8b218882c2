// Picking items up: their effects on the player's counters or on a boss fight's gauge, the
// new options, and the bombs and lives that full gauges give.
#include <algorithm>

#include "core/bullets.h"
#include "core/game_math.h"
#include "core/items.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"

namespace {

constexpr double PickupDistance2 = 256;  // strictly closer than 16 pixels
constexpr int MaxPower = 400;
constexpr int HydrogenPerBomb = 384;
constexpr int OxygenPerLife = 64;
constexpr int MaxStock = 8;
constexpr int MaxScore = 999999999;
constexpr double GaugeLimit = 140;

// The effect of a normal item (SubKind 0), by Kind; the gauges by character.
struct ItemEffect {
    int Power;
    int Score;
    int ScorePerOxygen;
    int Hydrogen[3];
    int Oxygen[3];
};

constexpr ItemEffect ItemEffects[ItemKindCount] = {
    {5, 0, 0, {0, 0, 0}, {0, 0, 0}},
    {100, 0, 0, {0, 0, 0}, {0, 0, 0}},
    {400, 0, 0, {0, 0, 0}, {0, 0, 0}},
    {0, 100, 10, {0, 0, 0}, {0, 0, 0}},
    {0, 10, 0, {1, 2, 1}, {0, 0, 0}},
    {0, 100, 0, {12, 24, 12}, {0, 0, 0}},
    {0, 100, 0, {0, 0, 0}, {2, 1, 1}},
    {0, 1000, 0, {0, 0, 0}, {4, 2, 2}},
};

// The effect of a gauge item (SubKinds 1..3): the gauge is zone 0's TargetRadius; some
// also count up a blackboard entry that the Omniverse script reads.
struct GaugeEffect {
    int Power;
    int Score;
    double Gauge;
    bool Clamped;
    int CounterArg;  // PatternArgInt slot, -1 for none
    int CounterAdd;
};

constexpr GaugeEffect GaugeEffects[ItemSubKindCount - 1][ItemKindCount] = {
    {
        {0, 10, 1, true, -1, 0},
        {0, 10, 6, true, -1, 0},
        {0, 10, 12, true, -1, 0},
        {0, 10, 1, true, -1, 0},
        {0, 10, 1, true, -1, 0},
        {0, 10, 4, true, -1, 0},
        {0, 10, 4, true, -1, 0},
        {0, 10, 12, true, -1, 0},
    },
    {
        {5, 0, 1, true, -1, 0},
        {100, 0, 6, true, -1, 0},
        {0, 10, 12, true, -1, 0},
        {0, 10, 1, true, -1, 0},
        {0, 10, 1, true, -1, 0},
        {0, 10, 4, true, -1, 0},
        {0, 10, 4, true, -1, 0},
        {0, 10, 12, true, -1, 0},
    },
    {
        {0, 10, 1.15, false, 1, 1},
        {0, 10, 3, false, 1, 3},
        {0, 10, 12, true, -1, 0},
        {0, 10, 1.15, false, 1, 1},
        {0, 10, 1.15, false, 1, 1},
        {0, 10, 6, false, 3, 3},
        {0, 10, 4, true, -1, 0},
        {0, 10, 6, false, 3, 3},
    },
};

int ByCharacter(const int (&values)[3]) { return SelectByPlayer(values[0], values[1], values[2]); }

void ApplyItemEffect(const ItemEffect& effect) {
    Player.Power += effect.Power;
    Player.Score += effect.Score + effect.ScorePerOxygen * Player.Oxygen;
    Player.Hydrogen += ByCharacter(effect.Hydrogen);
    Player.Oxygen += ByCharacter(effect.Oxygen);
}

void ApplyGaugeEffect(const GaugeEffect& effect) {
    Player.Power += effect.Power;
    Player.Score += effect.Score;
    double& gauge = Zones[0].TargetRadius;
    gauge += effect.Gauge;
    if (effect.Clamped && gauge > GaugeLimit) gauge = GaugeLimit;
    if (InRange(effect.CounterArg, PatternArgCount)) PatternArgInt[effect.CounterArg] += effect.CounterAdd;
}

void PickUp(const Item& item) {
    if (!InRange(item.Kind, ItemKindCount) || !InRange(item.SubKind, ItemSubKindCount)) return;
    if (item.SubKind == 0) {
        ApplyItemEffect(ItemEffects[item.Kind]);
    } else {
        ApplyGaugeEffect(GaugeEffects[item.SubKind - 1][item.Kind]);
    }
}

int OptionCount() { return Player.Power / 100; }

}  // namespace

void CollectItems() {
    int oldOptions = OptionCount();
    for (Item& item : Items) {
        if (item.State <= 0) continue;
        double dx = item.X - Player.X;
        double dy = item.Y - Player.Y;
        if (dx * dx + dy * dy >= PickupDistance2) continue;
        PickUp(item);
        item.State = 0;
    }

    if (Player.Power > MaxPower) Player.Power = MaxPower;
    int newOptions = OptionCount();
    if (newOptions > oldOptions) {
        ArrangeOptions(oldOptions, newOptions);
        RequestSound(SoundPowerUp);
    }

    // A full gauge restarts from its base, keeping what went beyond.
    if (Player.Hydrogen >= HydrogenPerBomb) {
        Player.Hydrogen -= HydrogenPerBomb - Player.HydrogenBase;
        if (Player.Bombs < MaxStock) {
            Player.Bombs += 1;
            RequestSound(SoundExtraBomb);
        }
    }
    if (Player.Oxygen >= OxygenPerLife) {
        Player.Oxygen -= OxygenPerLife;
        if (Player.Lives < MaxStock) {
            Player.Lives += 1;
            RequestSound(SoundExtraLife);
        }
    }

    // The only score cap; a score that ran past the int range is held at the cap as well.
    if (Player.Score > MaxScore || Player.Score < 0) Player.Score = MaxScore;
}
