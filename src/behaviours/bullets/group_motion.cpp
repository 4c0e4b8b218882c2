// Bullets placed every frame from the shared arguments, so that whoever made the group moves,
// turns and scales all of it at once by changing a few shared values.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_state.h"

// A member of a chain of turning figures: figure k = IntArg[0], its own angle RealArg[0] and
// radius RealArg[1]. The figures sit along a spiral from Rank 2 (a nearly flat line below),
// offset by PatternArgReal[1] each, swayed by [2], [3], turned by [10] and widened by [12].
// Never freed by itself.
void BulletPattern048(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    int k = b->IntArg[0];
    bool spiral = Rank > 1;
    double t = spiral ? 2 * k * PatternArgReal[0] : PatternArgReal[0];
    double s = spiral ? 1 : 0.0001;
    double r = b->RealArg[1] + PatternArgReal[12];
    double a = b->RealArg[0] + PatternArgReal[10];
    b->X = 192 + PatternArgReal[2] + k * PatternArgReal[1] * std::cos(t) + r * std::cos(a);
    b->Y = 224 + PatternArgReal[3] + k * PatternArgReal[1] * s * std::sin(t) + r * std::sin(a);
}
