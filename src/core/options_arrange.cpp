// Where the options stand for each power level, by weapon code, and the damage bases some
// weapons keep in their options.
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/weapons.h"

namespace {

// Slow pair, then normal pair, of one option. For code 12 the first member of each pair is
// an angle offset in radians and the second a distance; for code 21 only the second
// members count (the ring radii).
struct OffsetPairs {
    double slowX, slowY, x, y;
};

// The offsets of every option for one option count (1..4; a count of 0 uses the row of 1).
struct OffsetRow {
    int options;
    OffsetPairs pairs[OptionPoolSize];
};

struct OffsetTable {
    int code;
    OffsetRow rows[OptionPoolSize];
};

constexpr OffsetTable OffsetTables[] = {
    {0,
     {{1, {{0, -32, 0, -32}}},
      {2, {{-16, -20, -32, 0}, {16, -20, 32, 0}}},
      {3, {{-16, -20, -32, 0}, {16, -20, 32, 0}, {0, -32, 0, -32}}},
      {4, {{-16, -20, -32, 0}, {16, -20, 32, 0}, {-8, -32, -16, -32}, {8, -32, 16, -32}}}}},
    {1,
     {{1, {{0, 32, 0, 32}}},
      {2, {{-16, 20, -32, 0}, {16, 20, 32, 0}}},
      {3, {{-16, 20, -32, 0}, {0, 32, 0, 32}, {16, 20, 32, 0}}},
      {4, {{-16, 20, -32, 0}, {16, 20, 32, 0}, {-8, 32, -16, 32}, {8, 32, 16, 32}}}}},
    {11,
     {{1, {{0, -32, 0, -32}}},
      {2, {{-16, 0, -32, 0}, {16, 0, 32, 0}}},
      {3, {{-16, 0, -32, 0}, {16, 0, 32, 0}, {0, -32, 0, -32}}},
      {4, {{-16, 0, -32, 0}, {16, 0, 32, 0}, {-8, -32, -8, -32}, {8, -32, 8, -32}}}}},
    {12,
     {{1, {{0, 64, 0, 64}}},
      {2, {{-0.08, 64, -0.39, 64}, {0.08, 64, 0.39, 64}}},
      {3, {{0, 64, 0, 64}, {-0.16, 64, -0.78, 64}, {0.16, 64, 0.78, 64}}},
      {4, {{-0.08, 64, -0.39, 64}, {0.08, 64, 0.39, 64}, {-0.24, 64, -1.17, 64},
           {0.24, 64, 1.17, 64}}}}},
    {21,
     {{1, {{0, 64, 0, 64}}},
      {2, {{0, 80, 0, 112}, {0, 64, 0, 64}}},
      {3, {{0, 96, 0, 160}, {0, 80, 0, 112}, {0, 64, 0, 64}}},
      {4, {{0, 112, 0, 208}, {0, 96, 0, 160}, {0, 80, 0, 112}, {0, 64, 0, 64}}}}},
};

// How each code places an option that has just appeared.
struct Placement {
    int code;
    bool clearCurX, clearCurY, atPlayer;
};

constexpr Placement Placements[] = {
    {0, true, true, true},    {1, true, true, true},   {2, true, true, true},
    {10, false, false, true}, {11, true, true, true},  {12, true, true, true},
    {20, false, false, false}, {21, false, true, false}, {22, true, false, true},
};

// Code 2: spacing factor of the option fan, kept in option 0's OffsetX (counts 2..4).
constexpr double FanSpacing[OptionPoolSize + 1] = {0, 0, 1.0, 0.6666666666666666, 0.5};
// Code 20: base contact damage of the option ring, kept in option 0's XHistory[0].
constexpr double RingDamageBase[OptionPoolSize + 1] = {8, 8, 16, 24, 32};
// Code 21: the damage bases of each option's ring, kept in XHistory[0] and XHistory[1].
constexpr double RingDamageBases[OptionPoolSize][2] = {{2, 4}, {2, 5}, {3, 6}, {4, 7}};

const Placement* PlacementOf(int code) {
    for (const Placement& p : Placements)
        if (p.code == code) return &p;
    return nullptr;
}

const OffsetTable* OffsetTableOf(int code) {
    for (const OffsetTable& t : OffsetTables)
        if (t.code == code) return &t;
    return nullptr;
}

int ClampCount(int count) {
    if (count < 0) return 0;
    return count > OptionPoolSize ? OptionPoolSize : count;
}

}  // namespace

void SetOptionOffsets(Option* option, double slowX, double slowY, double x, double y) {
    option->SlowOffsetX = slowX;
    option->SlowOffsetY = slowY;
    option->OffsetX = x;
    option->OffsetY = y;
}

void ArrangeOptions(int first, int count) {
    int code = WeaponCode();
    count = ClampCount(count);
    if (first < 0) first = 0;

    if (const Placement* p = PlacementOf(code)) {
        for (int i = first; i < count; ++i) {
            Option& o = Options[i];
            if (p->clearCurX) o.OffsetCurX = 0;
            if (p->clearCurY) o.OffsetCurY = 0;
            if (p->atPlayer) {
                o.X = Player.X;
                o.Y = Player.Y;
            }
        }
    }

    int row = count > 0 ? count - 1 : 0;  // a count of 0 sets option 0 as a count of 1
    if (const OffsetTable* t = OffsetTableOf(code)) {
        const OffsetRow& r = t->rows[row];
        for (int i = 0; i < r.options; ++i) {
            const OffsetPairs& p = r.pairs[i];
            SetOptionOffsets(&Options[i], p.slowX, p.slowY, p.x, p.y);
        }
    }

    if (code == 2 && count >= 2) Options[0].OffsetX = FanSpacing[count];
    if (code == 20) Options[0].XHistory[0] = RingDamageBase[count];
    if (code == 21) {
        int last = count > 0 ? count : 1;  // option 0 also for a count of 0
        for (int i = 0; i < last; ++i) {
            Options[i].XHistory[0] = RingDamageBases[i][0];
            Options[i].XHistory[1] = RingDamageBases[i][1];
        }
    }
}
