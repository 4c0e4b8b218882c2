// The contact tests shared by the collision step, the bombs and the behaviours.
#include "core/collision.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/weapons.h"

// Contact tests: CirclesOverlap compares squared distances without taking a square root, and
// ShotHitsEnemy widens each enemy by EnemyBodySize before an inclusive box test.
int CirclesOverlap(double x1, double y1, double x2, double y2, double r1, double r2) {
    double dx = x1 - x2;
    double dy = y1 - y2;
    double reach = r1 + r2;
    return reach * reach > dx * dx + dy * dy ? 1 : 0;
}

int EnemyBodySize(int kind) {
    if (kind == 5) return 24;
    if (kind >= 6 && kind <= 19) return 32;
    return 16;
}

int ShotHitsEnemy(int shot, int enemy, int left, int right, int up, int down) {
    const Enemy* e = EnemyAt(enemy);
    if (!e || !InRange(shot, OptionShotPoolSize)) return 0;
    const OptionShot& s = OptionShots[shot];
    double b = EnemyBodySize(e->Kind);
    // Example: a shot at X 100 with right 4 and a kind-5 enemy at X 128 (half-width 24) gives 104
    // <= 104, so meeting edges count as a hit.
    return s.X - left <= e->X + b && e->X - b <= s.X + right && s.Y - up <= e->Y + b &&
                   e->Y - b <= s.Y + down
               ? 1
               : 0;
}
