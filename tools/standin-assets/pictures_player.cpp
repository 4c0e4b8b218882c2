// The player characters' sprites and everything they fire: main shots, weapon shots,
// options and bomb pictures. Kesta burns orange, Pelune glows blue and violet, Tovil is
// green as kelp.
#include <cmath>

#include "figures.h"
#include "pictures.h"

namespace {

constexpr double Pi = 3.14159265358979;

// Indexed by character number 0–2, as used for the main shot.
const Color CharacterHue[3] = {Rgb(255, 130, 40), Rgb(110, 120, 255), Rgb(70, 220, 110)};

// The hue of a weapon code (character x 10 + weapon).
Color WeaponHue(int code) {
    // The code is character × 10 + weapon. Any unlisted code, including 22, gets the default
    // green.
    switch (code) {
    case 0: return Rgb(255, 150, 50);
    case 1: return Rgb(255, 90, 60);
    case 2: return Rgb(255, 200, 60);
    case 10: return Rgb(90, 150, 255);
    case 11: return Rgb(190, 110, 255);
    case 12: return Rgb(120, 90, 240);
    case 20: return Rgb(90, 230, 120);
    case 21: return Rgb(60, 200, 180);
    default: return Rgb(150, 240, 90);
    }
}

Color Light(Color c, double k) { return Mix(c, Rgb(255, 255, 255), k); }

// A vertical bolt pointing up, filling the picture's height.
void Bolt(Canvas& c, Color hue, double width) {
    double m = c.width / 2.0;
    // The glow goes on first, then an outer pentagon from the tip at y = 1 down to the base
    // (widest at 30% of the height), then a pale inner diamond.
    Glow(c, m, c.height * 0.45, c.height * 0.5, WithAlpha(hue, 0.5), 2.0, Ink::Over);
    FillPolygon(c, {{m, 1}, {m + width, c.height * 0.3}, {m + width * 0.6, c.height - 2.0},
                    {m - width * 0.6, c.height - 2.0}, {m - width, c.height * 0.3}}, WithAlpha(hue, 0.9));
    FillPolygon(c, {{m, 4}, {m + width * 0.4, c.height * 0.3}, {m, c.height - 6.0}, {m - width * 0.4, c.height * 0.3}},
                Light(hue, 0.8));
}

}  // namespace

Canvas PaintPlayerSprites(const AssetRow& row) {
    // The cell size is an integer division of the sheet.
    int cellW = row.Width / row.Columns, cellH = row.Height / row.Rows;
    Canvas c(row.Width, row.Height);
    const Outfit& o = PlayerOutfits[row.A];
    for (int cell = 0; cell < row.Columns * row.Rows; ++cell) {
        // r is the row and f the column. The phase comes from the column, so with four columns sin
        // runs 0, 1, 0, -1.
        int r = cell / row.Columns, f = cell % row.Columns;
        double phase = f * Pi / 2;
        Pose p;
        p.bob = std::sin(phase) * 0.02;
        p.wing = std::sin(phase);
        p.legSwing = std::sin(phase) * 0.6;
        p.hairFlow = std::sin(phase) * 0.2;
        // Rows 1 and 2 lean right and left, growing with k from 0.25 to 1. For example, row 1
        // column 3 gives lean 0.22 and hairFlow -0.9, and row 2 column 0 gives lean -0.10 and
        // hairFlow 0.45.
        if (r == 1 || r == 2) {
            int dir = r == 1 ? 1 : -1;
            double k = (f + 1) / 4.0;
            p.lean = dir * (0.06 + 0.16 * k);
            p.hairFlow = -dir * (0.3 + 0.6 * k);
            p.look = dir * 0.8;
            p.armLeft = dir > 0 ? 0.55 : 0.1;
            p.armRight = dir > 0 ? 0.1 : 0.55;
            p.legSwing = -dir * 0.8 * k;
        }
        Canvas cell_(cellW, cellH);
        // The figure fills 90% of the cell height, one pixel below the cell centre.
        DrawFigure(cell_, cellW / 2.0, cellH / 2.0 + 1, cellH * 0.9, o, p);
        Paste(c, cell_, f * cellW, r * cellH);
    }
    return c;
}

Canvas PaintMainShot(const AssetRow& row) {
    Canvas c(row.Width, row.Height);
    Bolt(c, CharacterHue[row.A], 4.5);
    return c;
}

// row.A is the weapon code and picks both the hue and the shape. An unlisted code returns a blank
// canvas.
Canvas PaintWeaponShot(const AssetRow& row) {
    Canvas c(row.Width, row.Height);
    Color hue = WeaponHue(row.A);
    double mx = c.width / 2.0, my = c.height / 2.0;
    switch (row.A) {
    case 0:  // ember needles
        Bolt(c, hue, 3.0);
        break;
    case 1:  // a segment of a homing chain, drawn additively
        Glow(c, mx, my, 11, hue, 1.5, Ink::Max);
        FillEllipse(c, mx, my, 9, 3.5, 0, Light(hue, 0.5));
        FillEllipse(c, mx + 1, my, 5, 1.5, 0, Rgb(255, 255, 255));
        break;
    case 2:  // a spinning blade
        FillPolygon(c, StarPoints(mx, my, 11.5, 4, 4, 0.3), WithAlpha(hue, 0.95));
        FillPolygon(c, StarPoints(mx, my, 6, 2.5, 4, 0.3 + Pi / 4), Light(hue, 0.7));
        FillCircle(c, mx, my, 2, Rgb(255, 255, 255));
        break;
    case 10:  // crystal shards
        FillPolygon(c, {{mx, 1}, {mx + 5, 14}, {mx + 3, c.height - 2.0}, {mx - 3, c.height - 2.0}, {mx - 5, 14}},
                    WithAlpha(hue, 0.85));
        FillPolygon(c, {{mx, 4}, {mx + 2, 14}, {mx, c.height - 6.0}, {mx - 2, 14}}, Light(hue, 0.8));
        break;
    case 11:  // one 16-pixel piece of the laser column, pale so the game's grey tint shows
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                // d is 0 at the centre column and 1 at the edge, and v = (1 - d)^1.5. For example,
                // d = 0.5 gives alpha 0.354 and a white mix of 0.375. Every row is identical, so
                // pieces can be stacked without seams.
                double d = std::fabs(x + 0.5 - mx) / mx;
                double v = std::pow(std::max(0.0, 1 - d), 1.5);
                c.At(x, y) = WithAlpha(Light(hue, 0.3 + 0.6 * v * v), (float)v);
            }
        break;
    case 12:  // arrows along their heading
        // The coordinates are absolute: the tip is at x = 39 and the shaft starts at x = 2.
        FillPolygon(c, {{39, my}, {26, my - 6}, {28, my - 2}, {2, my - 2}, {2, my + 2}, {28, my + 2}, {26, my + 6}},
                    WithAlpha(hue, 0.95));
        FillRect(c, 4, my - 0.7, 34, my + 0.7, Light(hue, 0.8));
        break;
    case 22:  // a bubble that bursts standing still
        // row.B = 1 draws the bubble. Any other value draws the burst.
        if (row.B == 1) {
            FillRing(c, mx, my, 20, 3, WithAlpha(hue, 0.9));
            FillCircle(c, mx, my, 18.5, WithAlpha(hue, 0.25));
            FillCircle(c, mx - 7, my - 7, 4, WithAlpha(Rgb(255, 255, 255), 0.85));
        } else {
            Glow(c, mx, my, 24, hue, 1.4, Ink::Max);
            FillRing(c, mx, my, 16, 2, Light(hue, 0.6), Ink::Max);
        }
        break;
    default: break;
    }
    return c;
}

Canvas PaintOption(const AssetRow& row) {
    Canvas c(row.Width, row.Height);
    Color hue = WeaponHue(row.A);
    double m = c.width / 2.0;
    // The character is the tens digit of the code, so codes 0–2, 10–12 and 20–22 map to 0, 1 and
    // 2.
    int character = row.A / 10;
    Glow(c, m, m, m, WithAlpha(hue, 0.6), 2.0, Ink::Over);
    if (character == 0) {
        // Spokes so the turning shows.
        for (int k = 0; k < 4; ++k) {
            double a = k * Pi / 2;
            FillCapsule(c, {m, m}, {m + std::cos(a) * 8.5, m + std::sin(a) * 8.5}, 1.4, Light(hue, 0.3));
        }
        FillCircle(c, m, m, 4.5, hue);
        FillCircle(c, m - 1, m - 1, 2, Rgb(255, 255, 255));
    } else if (character == 1) {
        FillPolygon(c, {{m, 1.5}, {m + 6.5, m}, {m, c.height - 1.5}, {m - 6.5, m}}, hue);
        FillPolygon(c, {{m, 5}, {m + 3, m}, {m, m + 5}, {m - 3, m}}, Light(hue, 0.7));
    } else {
        FillRing(c, m, m, 7.5, 1.6, Light(hue, 0.3));
        FillCircle(c, m, m, 6.8, WithAlpha(hue, 0.45));
        FillEllipse(c, m + 1, m + 1, 4, 2, -0.7, Rgb(60, 160, 60));
        FillCircle(c, m - 3, m - 3, 1.8, Rgb(255, 255, 255));
    }
    return c;
}

Canvas PaintBomb(const AssetRow& row) {
    Canvas c(row.Width, row.Height);
    Color hue = WeaponHue(row.A);
    double mx = c.width / 2.0, my = c.height / 2.0;
    switch (row.A) {
    case 0: {  // a square of light whose half-side is the picture's half-width
        // The squares shrink by 6 pixels per side at each step while their alpha rises from 0.12
        // to 0.42, so the overlapping fills build up toward the centre.
        double h = mx - 1;
        for (int k = 0; k < 4; ++k)
            FillRect(c, mx - h + k * 6, my - h + k * 6, mx + h - k * 6, my + h - k * 6,
                     WithAlpha(hue, 0.12 + 0.1 * k));
        StrokePath(c, {{mx - h, my - h}, {mx + h, my - h}, {mx + h, my + h}, {mx - h, my + h}, {mx - h, my - h}},
                   1.6, Light(hue, 0.6));
        StrokePath(c, {{mx, my - h}, {mx + h, my}, {mx, my + h}, {mx - h, my}, {mx, my - h}}, 1.2, Light(hue, 0.4));
        Glow(c, mx, my, h * 0.7, Light(hue, 0.5));
        break;
    }
    case 1:
    case 10: {  // orbs
        // Codes 1 and 10 share this drawing and differ only in the hue from WeaponHue.
        double r = mx;
        Glow(c, mx, my, r, WithAlpha(hue, 0.9), 1.6, Ink::Over);
        FillCircle(c, mx, my, r * 0.5, Light(hue, 0.4));
        FillCircle(c, mx, my, r * 0.28, Rgb(255, 255, 255));
        break;
    }
    case 2: {  // a disc with a spiral
        Glow(c, mx, my, mx, WithAlpha(hue, 0.7), 1.2, Ink::Over);
        for (int arm = 0; arm < 3; ++arm) {
            std::vector<Vec2> sp;
            for (int k = 0; k <= 40; ++k) {
                // Three arms start 120° apart. Each winds 5 radians while its radius grows
                // linearly to mx - 6, then the centre disc covers their roots.
                double t = k / 40.0, a = arm * 2 * Pi / 3 + t * 5;
                sp.push_back({mx + std::cos(a) * t * (mx - 6), my + std::sin(a) * t * (mx - 6)});
            }
            StrokePath(c, sp, 3, Light(hue, 0.5));
        }
        FillCircle(c, mx, my, 18, Rgb(255, 255, 240));
        break;
    }
    case 11: {  // a wave bowing upward
        for (int k = 0; k < 5; ++k)
            StrokeArc(c, mx, c.height * 1.6, c.height * 1.45 - k * 4, Pi * 1.18, Pi * 1.82, 5 - k * 0.8,
                      WithAlpha(Light(hue, k * 0.15), 0.35 + k * 0.15));
        break;
    }
    case 12:
        Glow(c, mx, my, mx, hue, 1.0, Ink::Over);
        FillRect(c, 8, 8, c.width - 8.0, c.height - 8.0, WithAlpha(Light(hue, 0.5), 0.6));
        break;
    case 20:  // a leaf, pale so the game's green tint shows
        // The coordinates are absolute: the leaf runs from x = 4 to a tip at x = 63, with a midrib
        // and four veins.
        FillPolygon(c, {{63, my}, {44, my - 12}, {18, my - 10}, {4, my}, {18, my + 10}, {44, my + 12}},
                    Rgb(230, 240, 230));
        StrokePath(c, {{4, my}, {60, my}}, 1.0, Rgb(160, 180, 160));
        for (int k = 1; k <= 4; ++k)
            StrokePath(c, {{10.0 + k * 10, my}, {18.0 + k * 10, my - 7}}, 0.8, Rgb(170, 190, 170));
        break;
    case 22: {  // a burst of rays
        Glow(c, mx, my, mx, WithAlpha(hue, 0.8), 1.5, Ink::Over);
        for (int k = 0; k < 16; ++k) {
            double a = k * Pi / 8;
            // Even rays reach 98% and odd rays 70% of mx - 1. Each ray's base is ±0.06 radians
            // wide at radius 20, which the centre disc of radius 26 hides.
            double len = (k % 2 ? 0.7 : 0.98) * (mx - 1);
            FillPolygon(c, {{mx + std::cos(a - 0.06) * 20, my + std::sin(a - 0.06) * 20},
                            {mx + std::cos(a) * len, my + std::sin(a) * len},
                            {mx + std::cos(a + 0.06) * 20, my + std::sin(a + 0.06) * 20}},
                        WithAlpha(Light(hue, 0.5), 0.8));
        }
        FillCircle(c, mx, my, 26, Rgb(255, 255, 230));
        break;
    }
    default: break;
    }
    return c;
}
