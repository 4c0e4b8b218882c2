// The effects: expanding circles under the bullets (types 0 to 2), converging flashes and
// overlays above them (types 10 to 15), each with the zones' pictures.
#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/player.h"
#include "platform/kit.h"
#include "presentation/play_drawers.h"

namespace {

constexpr int FieldLeft = 32;
constexpr int FieldTop = 16;

enum class Centre { Effect, Boss, Player, Zone0 };

// One effect type: its blend (alpha or additive), the blend parameter and radius as
// linear functions of Age, or a converging radius 256 - (int)(Age x 6.4).
struct EffectLook {
    int type;
    int blendMode;
    int paramBase, paramPerAge;
    bool converging;
    int radiusPerAge;
    Centre centre;
};

constexpr EffectLook UnderLooks[] = {
    {0, 1, 255, -10, false, 3, Centre::Effect},
    {1, 1, 255, -8, false, 14, Centre::Effect},
    {2, 1, 255, -8, false, 12, Centre::Effect},
};

constexpr EffectLook OverLooks[] = {
    {10, 1, 0, 3, true, 0, Centre::Effect},
    {11, 1, 255, -10, false, 12, Centre::Effect},
    {12, 1, 0, 3, true, 0, Centre::Boss},
    {13, 1, 0, 3, true, 0, Centre::Player},
    {14, 2, 255, -4, false, 3, Centre::Effect},
    {15, 1, 0, 3, true, 0, Centre::Zone0},
};

// The field point the flash centres on; false when that object cannot be read.
bool CentreOf(const Effect& e, Centre centre, double* x, double* y) {
    switch (centre) {
    case Centre::Effect: *x = e.X; *y = e.Y; return true;
    case Centre::Boss: {
        const Enemy* boss = BossEnemy();
        if (!boss) return false;
        *x = boss->X;
        *y = boss->Y;
        return true;
    }
    case Centre::Player: *x = Player.X; *y = Player.Y; return true;
    case Centre::Zone0: *x = Zones[0].X; *y = Zones[0].Y; return true;
    }
    return false;
}

template <int N>
void DrawEffectCircles(const EffectLook (&looks)[N]) {
    for (const Effect& e : Effects) {
        if (e.State != 1) continue;
        for (const EffectLook& look : looks) {
            if (look.type != e.Type) continue;
            double x, y;
            if (!CentreOf(e, look.centre, &x, &y)) break;
            int radius = look.converging ? 256 - static_cast<int>(e.Age * 6.4)
                                         : e.Age * look.radiusPerAge;
            SetBlendMode(look.blendMode, look.paramBase + e.Age * look.paramPerAge);
            DrawCircleShape(static_cast<int>(x) + FieldLeft, static_cast<int>(y) + FieldTop,
                            radius, static_cast<KitColor>(e.Value), 1);
            break;
        }
    }
}

}  // namespace

void DrawEffects() {
    DrawEffectCircles(UnderLooks);
    DrawZoneGlows();
    SetBlendMode(0, 255);
}

void DrawEffectsOver() {
    DrawEffectCircles(OverLooks);
    SetBlendMode(0, 255);
    DrawZoneOutlines();
    SetDrawTint(254, 254, 254);
}
