// The look of each bomb and its name banner. Every bomb is drawn additively and puts the
// blend back to (0, 255) afterwards.
#include <cmath>

#include "core/assets.h"
#include "core/bomb.h"
#include "core/game_math.h"
#include "core/player.h"
#include "platform/kit.h"
#include "presentation/play_drawers.h"
#include "presentation/play_screen.h"

namespace {

// Every look passes this blend mode; the second argument carries the look's strength.
constexpr int Additive = 2;
// An index into FontHandles.
constexpr int BombNameFont = 11;

// Each sprite part uses the one BombImages picture of the current bomb; DrawBomb has already
// returned on a negative BombIndex.
int Picture() { return BombImages[BombIndex()]; }

void DrawPart(const BombPart& p, double scale, double angle) {
    DrawFieldRota(p.X, p.Y, scale, angle, Picture(), 1, 0);
}

// Only DrawLightGrid reads the duration argument; the other looks ignore it. Here the strength
// comes from part 0's RealArg[4], truncated, the scale from RealArg[0] and the angle from
// RealArg[5].
void DrawSpinningSquare(int) {
    const BombPart& p = BombParts[0];
    SetBlendMode(Additive, static_cast<int>(p.RealArg[4]));
    DrawPart(p, p.RealArg[0], p.RealArg[5]);
}

void DrawOrbRing(int) {
    SetBlendMode(Additive, 255);
    // Eight parts share part 0's RealArg[6] as their scale and are drawn unrotated.
    for (int k = 0; k < 8; ++k) DrawPart(BombParts[k], BombParts[0].RealArg[6], 0);
}

void DrawRisingDisc(int) {
    const BombPart& p = BombParts[0];
    SetBlendMode(Additive, 255);
    // In this look RealArg[1] is the scale and RealArg[0] the angle.
    DrawPart(p, p.RealArg[1], p.RealArg[0]);
}

// Each orb twice: a faint wide glow, then the brighter orb.
void DrawTwinOrbs(int) {
    // With alpha 200 each orb draws a glow at strength 60 and 1.4 times its size, then the orb at
    // strength 120. The angle runs backwards: BombFrames 10 gives -1.0.
    double alpha = BombParts[0].RealArg[2];
    double angle = -Player.BombFrames * 0.1;
    for (int k = 0; k < 2; ++k) {
        const BombPart& p = BombParts[k];
        SetBlendMode(Additive, static_cast<int>(alpha * 0.3));
        DrawPart(p, p.RealArg[0] * 1.4, angle);
        SetBlendMode(Additive, static_cast<int>(alpha * 0.6));
        DrawPart(p, p.RealArg[0], angle);
    }
}

void DrawRisingWaves(int) {
    SetBlendMode(Additive, 255);
    // Only parts in State 1 are drawn.
    for (const BombPart& p : BombParts)
        if (p.State == 1) DrawPart(p, p.RealArg[0], 0);
}

// A colour channel of the grid; the flash of a line may go past full brightness.
int Channel(double v) {
    // Only the upper end needs clamping, because callers floor v and w at 0 before scaling them.
    int c = static_cast<int>(v);
    return c > 255 ? 255 : c;
}

// Bright columns and rows about the player's cell, each flashing once every 6 frames.
void DrawLightGrid(int duration) {
    const BombPart& p = BombParts[0];
    int frames = Player.BombFrames;
    // Fade in over the first 25 frames and out over the last 24; the fade-out test comes first.
    // With duration 300, frame 290 gives alpha 100 and frame 5 gives 50.
    int alpha = 255;
    if (duration - frames < 24)
        alpha = (duration - frames) * 10;
    else if (frames < 25)
        alpha = frames * 10;
    SetBlendMode(Additive, alpha);
    for (int k = 0; k < 7; ++k) {
        // Brightness falls by 64 per column away from p.Timer: with Timer 3, column 3 gets 255,
        // column 5 gets 127 and column 7 goes negative and is set to 0. A flash multiplies 255 to
        // 382.5, which Channel clamps to 255 for blue.
        double v = 255 - std::abs(p.Timer - k) * 64;
        if (frames % 6 == 0) v *= 1.5;
        if (v < 0) v = 0;
        DrawRectShape(64 * k, 16, 64 * k + 64, 464,
                      ColorFromRgb(Channel(v * 0.1), Channel(v * 0.3), Channel(v)), 1);
        double w = 255 - std::abs(p.Counter - k) * 64;
        // Rows flash three frames after the columns, which keeps the two flashes apart.
        if (frames % 6 == 3) w *= 1.5;
        if (w < 0) w = 0;
        DrawRectShape(32, 64 * k + 16, 416, 64 * k + 80,
                      ColorFromRgb(Channel(w * 0.3), Channel(w * 0.1), Channel(w)), 1);
    }
}

void DrawLeaves(int) {
    SetBlendMode(Additive, 255);
    for (const BombPart& p : BombParts) {
        if (p.State != 1) continue;
        // The green channel comes from RealArg[3]; the tint is reset to 254 afterwards so later
        // pictures are untinted.
        SetDrawTint(32, static_cast<int>(p.RealArg[3]), 32);
        DrawPart(p, 1.0, p.RealArg[0]);
    }
    SetDrawTint(254, 254, 254);
}

void DrawBubbles(int) {
    SetBlendMode(Additive, 255);
    KitColor colour = ColorFromRgb(48, 221, 96);
    // The (32, 16) offset is the same field origin that DrawStar and DrawRings add to shape
    // coordinates.
    for (const BombPart& p : BombParts)
        if (p.State == 1)
            DrawCircleShape(static_cast<int>(p.X) + 32, static_cast<int>(p.Y) + 16,
                            static_cast<int>(p.RealArg[1]), colour, 1);
}

void DrawBurst(int) {
    const BombPart& p = BombParts[0];
    SetBlendMode(Additive, 255);
    // This angle follows Player.Frame, not BombFrames.
    DrawPart(p, p.RealArg[0], Player.Frame * 0.1);
}

// The order must match BombIndex, since DrawBomb calls entry index with BombDuration[index].
void (*const BombLooks[9])(int duration) = {
    DrawSpinningSquare, DrawOrbRing, DrawRisingDisc, DrawTwinOrbs, DrawRisingWaves,
    DrawLightGrid,      DrawLeaves,  DrawBubbles,    DrawBurst,
};

}  // namespace

void DrawBomb() {
    int index = BombIndex();
    // Nothing is drawn when no bomb frames are running or the index is negative.
    if (Player.BombFrames == 0 || index < 0) return;
    BombLooks[index](BombDuration[index]);
    SetBlendMode(0, 255);
}

// A light text with a one-pixel shadow.
void DrawBombName() {
    // The black copy is drawn first, one pixel lower and to the right, so the light text covers
    // it.
    if (Player.BombFrames == 0) return;
    int x = static_cast<int>(Player.BombNameX), y = static_cast<int>(Player.BombNameY);
    int font = FontHandles[BombNameFont];
    DrawStringWithFont(x + 33, y + 17, Player.BombName, ColorFromRgb(0, 0, 0), font, 0, 0);
    DrawStringWithFont(x + 32, y + 16, Player.BombName, ColorFromRgb(240, 240, 240), font, 0, 0);
}
