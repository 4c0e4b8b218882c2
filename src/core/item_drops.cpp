// Dropping items: from dead enemies, from a boss at the end of a phase, from the player at a
// lost life.
#include <algorithm>
#include <cmath>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/items.h"
#include "core/player.h"
#include "core/random.h"

namespace {

// A dropped item first rises, then falls.
constexpr double DropFallSpeed = -3.0;
constexpr int BossScoreItems = 20;
constexpr int BossPowerItems = 10;
constexpr int DeathItemCount = 7;

// Item kind dropped by ordinary enemy kinds 0..4.
constexpr int EnemyItemKinds[] = {0, 3, 4, 5, 7};

int PlaceItem(int kind, int subKind, double x, double y, double vx, double vy) {
    int slot = FindFreeItem();
    if (slot < 0) return -1;
    Item& item = Items[slot];
    item.State = 1;
    item.Age = 0;
    item.Mode = 0;
    item.Kind = kind;
    item.SubKind = subKind;
    item.X = x;
    item.Y = y;
    item.Vx = vx;
    item.Vy = vy;
    item.FallSpeed = DropFallSpeed;
    return slot;
}

// An item bursting out at a random heading; the draws are taken only when it found a slot,
// heading first.
void PlaceBurstItem(int kind, int subKind, double x, double y, double minSpeed, double range) {
    int slot = PlaceItem(kind, subKind, x, y, 0, 0);
    if (slot < 0) return;
    double a = DegToRad(RandReal(359));
    double v = (RandReal(range) + minSpeed) / 20;
    Items[slot].Vx = std::cos(a) * v;
    Items[slot].Vy = std::sin(a) * v;
}

// The big oxygen item flanked by two hydrogen items.
void PlaceBonusSet(int subKind, double x, double y) {
    PlaceItem(7, subKind, x, y - 4, 0, 0);
    PlaceItem(5, subKind, x - 24, y + 20, 0, 0);
    PlaceItem(5, subKind, x + 24, y + 20, 0, 0);
}

double ClampToField(double x) { return std::clamp(x, 0.0, 384.0); }

// Where a boss's items appear. Against the seventh Omniverse opponent the second character
// takes them from the enemy the script names; a slot outside the pool counts as gone and the
// boss's own position is used.
void BossDropPoint(const Enemy& boss, double* x, double* y) {
    *x = boss.X;
    *y = boss.Y;
    if (Stage == 6 && StagePart == 3 && (BossPhase == 17 || BossPhase == 18)) {
        *x = 192;
        *y = 100;
    } else if (Stage == 7 && StagePart == 7) {
        if (PlayerCharacter == 0) {
            *x = 192;
            *y = 80;
        } else if (PlayerCharacter == 1) {
            if (const Enemy* named = EnemyAt(PatternArgInt[0])) {
                *x = named->X;
                *y = named->Y;
            }
        } else if (PlayerCharacter == 2) {
            *x = 192;
            *y = 224;
        }
    }
}

void DropBossItems(const Enemy& boss) {
    double x = 0;
    double y = 0;
    BossDropPoint(boss, &x, &y);
    PlaceBonusSet(0, x, y);
    for (int i = 0; i < BossScoreItems; ++i) PlaceBurstItem(3, 0, ClampToField(x), y, 48, 32);
    for (int i = 0; i < BossPowerItems; ++i) PlaceBurstItem(0, 0, ClampToField(x), y, 48, 32);
}

void DropOrdinaryItems(const Enemy& e) {
    bool gaugePhase = IsFinalBossGaugePhase();
    int subKind = gaugePhase ? 1 : 0;
    if (e.Kind == 5) {
        if (e.Drops > 0) PlaceBonusSet(subKind, e.X, e.Y);
        return;
    }
    if (!InRange(e.Kind, CountOf(EnemyItemKinds))) return;
    int kind = EnemyItemKinds[e.Kind];
    // At full power the power items turn into hydrogen, except for the gauge.
    if (e.Kind == 0 && Player.Power >= 400 && !gaugePhase) kind = 4;
    double x = ClampToField(e.X);
    if (e.Drops == 1) {
        PlaceItem(kind, subKind, x, e.Y, 0, 0);
        return;
    }
    for (int i = 0; i < e.Drops; ++i) PlaceBurstItem(kind, subKind, x, e.Y, 0, 60);
}

// Which of the seven death items are not power items, by the Power they start from.
struct DeathItemRow {
    int MinPower;
    int Kinds[DeathItemCount];
};

constexpr DeathItemRow DeathItemsFirstTwo[] = {
    {400, {0, 1, 0, 1, 0, 1, 0}},
    {300, {0, 0, 1, 0, 1, 0, 0}},
    {200, {0, 0, 0, 1, 0, 0, 0}},
    {0, {0, 0, 0, 0, 0, 0, 0}},
};

constexpr DeathItemRow DeathItemsThird[] = {
    {400, {0, 1, 0, 2, 0, 1, 0}},
    {320, {0, 1, 0, 1, 0, 1, 0}},
    {225, {0, 0, 1, 0, 1, 0, 0}},
    {130, {0, 0, 0, 1, 0, 0, 0}},
    {0, {0, 0, 0, 0, 0, 0, 0}},
};

template <int N>
const int* DeathItemKinds(const DeathItemRow (&rows)[N], int power) {
    for (const DeathItemRow& row : rows) {
        if (power >= row.MinPower) return row.Kinds;
    }
    return rows[N - 1].Kinds;
}

}  // namespace

int FindFreeItem() {
    for (int i = 0; i < ItemPoolSize; ++i) {
        if (Items[i].State == 0) return i;
    }
    return -1;
}

void DropEnemyItems(int slot) {
    const Enemy* e = EnemyAt(slot);
    if (!e) return;
    if (e->Kind > 9) {
        // Bosses; they match none of the ordinary kinds.
        DropBossItems(*e);
        return;
    }
    DropOrdinaryItems(*e);
}

void DropDeathItems() {
    // The items fan out toward the middle of the field above the player.
    double base = RadToDeg(std::atan2(-128.0, 192 - Player.X));
    const int* kinds = PlayerCharacter == 2 ? DeathItemKinds(DeathItemsThird, Player.Power)
                                            : DeathItemKinds(DeathItemsFirstTwo, Player.Power);
    for (int i = 0; i < DeathItemCount; ++i) {
        double a = DegToRad((i - 3) * 12 + base);
        PlaceItem(kinds[i], 0, Player.X, Player.Y, std::cos(a) * 8, std::sin(a) * 8);
    }
}
