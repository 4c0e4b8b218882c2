// The core of an Omniverse card that releases rings of summoned enemies and bullets: every
// 300 frames of StageFrame from frame 340 (340, 640, 940, ...) a ring of 130 on an ellipse of
// half-axes 50 and 45 about the core, in one random colour, three in every ten of them small
// enemies made from the template of a summon effect (they spiral out on EnemyPattern145) and
// the rest bullets (on BulletPattern223). The whole ring turns in the sign PatternArgInt[3],
// which the core flips after each ring. The core itself never moves and is never freed by
// itself.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/sound.h"

namespace {

constexpr int RingSize = 130;
constexpr double RingRadius = 50;
constexpr double RingStep = 0.04833219467061231;  // 2 pi / 130
constexpr int TurnSignArg = 3;

struct RingColour {
    int red, green, blue;
};
constexpr RingColour RingColours[5] = {
    {255, 0, 0}, {0, 0, 255}, {0, 255, 0}, {0, 255, 255}, {255, 127, 0},
};

// What every member of the ring is given: the centre, its angle, the starting radius and the
// turn sign, and its place on the ellipse.
template <typename Record>
void SetUpMember(Record& m, const Bullet& core, double a) {
    m.RealArg[0] = core.X;
    m.RealArg[1] = core.Y;
    m.RealArg[2] = a;
    m.RealArg[3] = RingRadius;
    m.IntArg[0] = PatternArgInt[TurnSignArg];
    m.X = core.X + RingRadius * std::cos(a);
    m.Y = core.Y + 0.9 * RingRadius * std::sin(a);
}

}  // namespace

void BulletPattern224(int index) {
    Bullet* core = BulletAt(index);
    if (!core) return;
    if (StageFrame < 340 || !EveryNAt(StageFrame, 300, 40)) return;
    int c = RandInt(4);
    const RingColour& colour = RingColours[InRange(c, CountOf(RingColours)) ? c : 0];
    const Effect* summon = EffectAt(SpawnColorEffect(14, c, 100, 145, 192, 140));
    double a = 0.001 * RandReal(6283);
    for (int i = 0; i < RingSize; ++i) {
        if (i % 10 < 3) {
            // Without the summon effect (its pool was full) the ring has no enemies.
            Enemy* e = summon ? EnemyAt(SpawnEnemy()) : nullptr;
            if (e) {
                e->Kind = summon->EnemyKind;
                e->HpMax = summon->EnemyHp;
                e->Hp = e->HpMax;
                e->Pattern = summon->EnemyPattern;
                SetUpMember(*e, *core, a);
            }
        } else {
            Bullet* b = BulletAt(SpawnBullet(1, 1, colour.red, colour.green, colour.blue, 2, 255, 0, SoundBullet));
            if (b) {
                SetUpMember(*b, *core, a);
                b->Pattern = 223;
                b->CancelProof = 1;
            }
        }
        a += RingStep;
    }
    PatternArgInt[TurnSignArg] = -PatternArgInt[TurnSignArg];
}
