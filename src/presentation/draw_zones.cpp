// The circular safe zones: an additive glow under the bullets and an outline in the zone's
// colour over them, both pictures of the current background set.
#include "core/bullets.h"
#include "core/game_state.h"
#include "platform/kit.h"
#include "presentation/background.h"
#include "presentation/play_drawers.h"
#include "presentation/play_screen.h"

namespace {

// The background set's glow and outline pictures.
constexpr int GlowCell = 1;
constexpr int OutlineCell = 2;

double Single(double value) { return static_cast<double>(static_cast<float>(value)); }

}  // namespace

void DrawZoneGlows() {
    for (const Zone& z : Zones) {
        if (z.State != 1) continue;
        SetBlendMode(2, 255);
        // Drawn opaque: the picture's dark parts add nothing.
        DrawFieldRota(Single(z.X), Single(z.Y), z.Radius * 0.0196, 1.0,
                      BackgroundImages[GlowCell], 0, 0);
    }
}

void DrawZoneOutlines() {
    for (const Zone& z : Zones) {
        if (z.State != 1) continue;
        SetBrightScaled(z.Red, z.Green, z.Blue);
        // The outline turns one radian a frame.
        DrawFieldRota(Single(z.X), Single(z.Y), z.Radius * 0.01, StageFrame,
                      BackgroundImages[OutlineCell], 1, 0);
    }
}
