// The enemy bullets: three layers of 1000 slots, each drawn in three blend passes, every
// bullet by the look of its Kind and state. The boss-sheet kind animates (with random
// draws) and kind 37 reaches full strength as they are drawn.
#include <cmath>

#include "core/assets.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/items.h"
#include "core/random.h"
#include "platform/kit.h"
#include "presentation/bullet_looks.h"
#include "presentation/play_drawers.h"
#include "presentation/play_screen.h"

namespace {

enum class BulletPhase { Live, Appear, Vanish };

constexpr int FieldLeft = 32;
constexpr int FieldTop = 16;

// The animated sheet: row 8 of BossSheetImages, three strips of four frames.
constexpr int SheetRow = 8;
constexpr int SheetStrips = 3;
constexpr int SheetFrames = 4;

void ResetTint() { SetDrawTint(254, 254, 254); }

void SetLayerTint(const Bullet& b, const LookLayer& layer) {
    switch (layer.tint) {
    case LookTint::Keep: break;
    case LookTint::Colour: SetDrawTint(b.Red, b.Green, b.Blue); break;
    case LookTint::White: SetDrawTint(254, 254, 254); break;
    case LookTint::Black: SetDrawTint(0, 0, 0); break;
    case LookTint::Grey: SetDrawTint(layer.grey, layer.grey, layer.grey); break;
    }
}

int LayerImage(const LookLayer& layer) {
    if (layer.item) return InRange(layer.row, ItemKindCount) ? ItemImages[layer.row] : 0;
    if (!InRange(layer.row, BulletImageRows) || !InRange(layer.variant, BulletImageVariants))
        return 0;
    return BulletImages[layer.row][layer.variant];
}

void DrawLayers(const Bullet& b, const LookLayers& layers, double base) {
    double angle = layers.turned ? b.Angle : 0.0;
    for (int i = 0; i < layers.count; i++) {
        const LookLayer& layer = layers.layer[i];
        SetLayerTint(b, layer);
        DrawFieldRota(b.X, b.Y, base * layer.factor, angle, LayerImage(layer), 1, 0);
    }
}

const LookLayers& ChosenLayers(const Bullet& b, const BulletLook& look) {
    switch (look.choice) {
    case LookChoice::Always: break;
    case LookChoice::UnlessNoCollision:
        if (b.NoCollision != 0) return look.other;
        break;
    case LookChoice::UnlessGrazed:
        if (b.IntArg[9] != 0) return look.other;
        break;
    }
    return look.layers;
}

double BaseScale(const Bullet& b, const BulletLook& look) {
    switch (look.scale) {
    case LookScale::One: return 1.0;
    case LookScale::BulletScale: return b.Scale;
    case LookScale::Shrinking: return 3.0 - b.AnimFrame * 0.2;
    case LookScale::Growing: return b.AnimFrame * look.rate;
    case LookScale::Vanishing: return 1.0 - b.AnimFrame * 0.1;
    }
    return 1.0;
}

// A frame of the animated sheet, then its animation step: each frame shows for 5 to 10
// draws.
void DrawSheetSprite(Bullet& b, BulletPhase phase) {
    double scale = 1.0;
    if (phase == BulletPhase::Live && Stage == 3 && StagePart == 3 && BossPhase == 6)
        scale = PatternArgReal[0];
    if (InRange(b.IntArg[0], SheetStrips) && InRange(b.IntArg[9], SheetFrames))
        DrawFieldRota(b.X, b.Y, scale, 0.0,
                      BossSheetImages[SheetRow][b.IntArg[0] * SheetFrames + b.IntArg[9]], 1, 0);
    b.IntArg[8] += 1;
    if (b.IntArg[8] >= 10) {
        b.IntArg[9] += 1;
        if (b.IntArg[9] >= SheetFrames) b.IntArg[9] = 0;
        b.IntArg[8] = RandInt(5);
    }
}

// The triangle of radius r about (cx, cy) with a corner at angle t.
void DrawStarTriangle(double cx, double cy, double r, double t, KitColor colour) {
    constexpr double Third = 2.0943951023932;
    constexpr double TwoThirds = 4.1887902047864;
    DrawTriangleShape(static_cast<int>(cx + r * std::cos(t)), static_cast<int>(cy + r * std::sin(t)),
                      static_cast<int>(cx + r * std::cos(t + Third)),
                      static_cast<int>(cy + r * std::sin(t + Third)),
                      static_cast<int>(cx + r * std::cos(t + TwoThirds)),
                      static_cast<int>(cy + r * std::sin(t + TwoThirds)), colour, 1);
}

// A coloured six-pointed star with a smaller white one inside (no shake).
void DrawStar(const Bullet& b) {
    double cx = b.X + FieldLeft;
    double cy = b.Y + FieldTop;
    double a = b.RealArg[0];
    KitColor colour = ColorFromRgb(b.Red, b.Green, b.Blue);
    KitColor white = ColorFromRgb(255, 255, 255);
    DrawStarTriangle(cx, cy, 16, a, colour);
    DrawStarTriangle(cx, cy, 16, a + Pi, colour);
    DrawStarTriangle(cx, cy, 13, a + Pi, white);
    DrawStarTriangle(cx, cy, 13, a + 2 * Pi, white);
}

// A ring 15 pixels thick that swells to RealArg[0] at Age 30 and shrinks again; only the
// cyan (IntArg[0] 0) and magenta (2) rings are drawn.
void DrawRings(const Bullet& b) {
    KitColor colour;
    if (b.IntArg[0] == 0)
        colour = ColorFromRgb(0, 255, 255);
    else if (b.IntArg[0] == 2)
        colour = ColorFromRgb(255, 0, 255);
    else
        return;
    double swell = (b.Age <= 29 ? b.Age : 60 - b.Age) * b.RealArg[0] / 30;
    int x = static_cast<int>(b.X) + FieldLeft;
    int y = static_cast<int>(b.Y) + FieldTop;
    for (int i = -7; i <= 7; i++) DrawCircleShape(x, y, static_cast<int>(i + swell), colour, 0);
}

void DrawLook(Bullet& b, const BulletLook& look, BulletPhase phase);

// The live look of a bullet, without the live state's own change (kind 37's strength).
void DrawLiveLook(Bullet& b, BulletPhase phase) {
    const BulletLook& live = LiveLooks[b.Kind];
    if (live.shape == LookShape::AsLive) return;  // never: a live row has its own look
    DrawLook(b, live, phase);
}

void DrawLook(Bullet& b, const BulletLook& look, BulletPhase phase) {
    switch (look.shape) {
    case LookShape::Nothing: break;
    case LookShape::Pictures: DrawLayers(b, ChosenLayers(b, look), BaseScale(b, look)); break;
    case LookShape::BossSheet: DrawSheetSprite(b, phase); break;
    case LookShape::Star: DrawStar(b); break;
    case LookShape::Rings: DrawRings(b); break;
    case LookShape::PlayerSprite:
        if (InRange(b.IntArg[0], 3))
            DrawFieldRota(b.X, b.Y, 1.0, 0.0, PlayerSpriteImages[b.IntArg[0]][0], 1, 0);
        break;
    case LookShape::AsLive: DrawLiveLook(b, phase); break;
    }
}

Bullet* DrawableBullet(int slot) {
    Bullet* b = BulletAt(slot);
    if (!b || !InRange(b->Kind, BulletKindCount)) return nullptr;
    return b;
}

// The three passes over one block of 1000 slots.
void DrawBlock(int first) {
    int end = first + BulletGroupSize;
    SetBlendMode(0, 255);
    for (int i = first; i < end; i++)
        if (Bullets[i].State == 1 && Bullets[i].BlendMode == 0) DrawBulletLive(i);
    SetBlendMode(2, 255);
    for (int i = first; i < end; i++) {
        const Bullet& b = Bullets[i];
        if (b.State == 1 && b.BlendMode == 2 && b.BlendParam == 255) DrawBulletLive(i);
    }
    for (int i = first; i < end; i++) {
        Bullet& b = Bullets[i];
        if (b.State == 1) {
            if (b.BlendMode == 0 || (b.BlendMode == 2 && b.BlendParam == 255)) continue;
            SetBlendMode(b.BlendMode, b.BlendParam);
            DrawBulletLive(i);
        } else if (b.State == 2) {
            DrawBulletAppear(i);
        } else if (b.State == 3) {
            DrawBulletVanish(i);
        }
    }
}

}  // namespace

void DrawBullets() {
    for (int block = 0; block < BulletGroupCount; block++) DrawBlock(block * BulletGroupSize);
    SetBlendMode(0, 255);
}

void DrawBulletLive(int slot) {
    Bullet* b = DrawableBullet(slot);
    if (!b) return;
    const BulletLook& look = LiveLooks[b->Kind];
    DrawLook(*b, look, BulletPhase::Live);
    // From the next frame on the bullet is drawn at the full strength of its blend mode.
    if (look.fullStrengthAfter) b->BlendParam = 255;
    ResetTint();
}

void DrawBulletAppear(int slot) {
    Bullet* b = DrawableBullet(slot);
    if (!b) return;
    SetBlendMode(b->BlendMode, static_cast<int>(b->BlendParam * b->AnimFrame / 10.0));
    const BulletLook& look = AppearLooks[b->Kind];
    if (look.blend == LookBlend::SheetFade)
        SetBlendMode(1, static_cast<int>(b->AnimFrame / 90.0 * 255));
    DrawLook(*b, look, BulletPhase::Appear);
    ResetTint();
}

void DrawBulletVanish(int slot) {
    Bullet* b = DrawableBullet(slot);
    if (!b) return;
    const BulletLook& look = VanishLooks[b->Kind];
    switch (look.blend) {
    case LookBlend::Kept: break;
    case LookBlend::Fading:
        SetBlendMode(b->BlendMode, static_cast<int>(b->BlendParam * (1 - b->AnimFrame / 10.0)));
        break;
    case LookBlend::Full: SetBlendMode(b->BlendMode, b->BlendParam); break;
    case LookBlend::SheetFade:
        SetBlendMode(1, static_cast<int>((1 - b->AnimFrame / 90.0) * 255));
        break;
    }
    DrawLook(*b, look, BulletPhase::Vanish);
    ResetTint();
}
