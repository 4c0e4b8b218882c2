// Bullet shapes: white and grey on black so that the game's tint colours them. Variant 0 is
// the tinted body, variant 1 (and 2) the white core drawn over it. Directional shapes point
// right (heading 0).
#include <cmath>

#include "pictures.h"

namespace {

constexpr double Pi = 3.14159265358979;

// A disc brighter toward its rim or centre: rim 0..1 mixes in a lighter rim.
void ShadedDisc(Canvas& c, double cx, double cy, double r, int inner, int outer, double soft = 0.7) {
    // The full disc is painted in the outer grey first, then four smaller discs on top shrink by
    // 5% of r each step down to 80% of r, so only the outermost ring keeps the outer grey.
    FillCircle(c, cx, cy, r, Grey(outer), Ink::Over, soft);
    for (int k = 1; k <= 4; ++k) {
        double t = k / 4.0;
        // Each step's grey moves a quarter of the way from outer to inner and is truncated to an
        // int. For example, with outer 245, inner 200 and k = 2, the disc has radius 0.9r and grey
        // (int)(245 - 22.5) = 222.
        FillCircle(c, cx, cy, r * (1 - 0.2 * t), Grey((int)(outer + (inner - outer) * t)), Ink::Over, soft);
    }
}

std::vector<Vec2> Diamond(double cx, double cy, double rx, double ry) {
    // The vertices run right, down (+y), left, up. With rx larger than ry the diamond is longest
    // along heading 0.
    return {{cx + rx, cy}, {cx, cy + ry}, {cx - rx, cy}, {cx, cy - ry}};
}

void Sigil(Canvas& c) {
    // The centre comes from the width alone and is used for both axes, so the sigil is centred
    // only on a square canvas. r keeps a 2-pixel margin.
    double m = c.width / 2.0, r = m - 2;
    FillRing(c, m, m, r, 2.2, Grey(235));
    FillRing(c, m, m, r - 6, 1.2, Grey(200));
    for (int k = 0; k < 2; ++k) {
        std::vector<Vec2> tri;
        for (int i = 0; i < 3; ++i) {
            // k = 0 starts at the top (-π/2). k = 1 is the same triangle turned by π, so the two
            // strokes form a six-pointed star inside the inner ring.
            double a = -Pi / 2 + k * Pi + i * 2 * Pi / 3;
            tri.push_back({m + std::cos(a) * (r - 6), m + std::sin(a) * (r - 6)});
        }
        // The first vertex is repeated so that StrokePath also draws the third side.
        tri.push_back(tri[0]);
        StrokePath(c, tri, 1.1, Grey(225));
    }
    // Twelve dots at 30° steps sit 3 pixels inside the outer radius, between the two rings.
    for (int i = 0; i < 12; ++i) {
        double a = i * Pi / 6;
        FillCircle(c, m + std::cos(a) * (r - 3), m + std::sin(a) * (r - 3), 1.3, Grey(255));
    }
    FillRing(c, m, m, r * 0.3, 1.2, Grey(240));
    FillCircle(c, m, m, 3.5, Grey(255));
}

}  // namespace

// row.A selects the shape and row.B the variant (v). In the two-way cases any non-zero v gives the
// core. An unlisted shape code returns the canvas with nothing drawn on it.
Canvas PaintBullet(const AssetRow& row) {
    Canvas c(row.Width, row.Height);
    double mx = c.width / 2.0, my = c.height / 2.0;
    int v = row.B;
    switch (row.A) {
    case 0:  // small orb
        if (v == 0) ShadedDisc(c, mx, my, 6.6, 200, 245);
        else FillCircle(c, mx, my, 3.4, Grey(255));
        break;
    case 1:  // medium orb with an outline
        // The v = 0 disc (10.6) is larger than the v = 1 shaded disc (8.8). Layered, they leave a
        // 1.8-pixel white outline. Any other v gives the small core.
        if (v == 0) FillCircle(c, mx, my, 10.6, Grey(255));
        else if (v == 1) ShadedDisc(c, mx, my, 8.8, 190, 240);
        else FillCircle(c, mx, my, 4.6, Grey(255));
        break;
    case 2:  // large glowing orb
        if (v == 0) {
            // Ink::Max means the glow only raises pixels, so the shaded disc drawn over it is not
            // dimmed by the halo.
            Glow(c, mx, my, 31, Grey(200), 1.2, Ink::Max);
            ShadedDisc(c, mx, my, 26, 170, 235, 1.5);
        } else {
            Glow(c, mx, my, 22, Grey(255), 0.8, Ink::Max);
            FillCircle(c, mx, my, 15, Grey(255), Ink::Over, 1.5);
        }
        break;
    case 3:  // rice grain
        if (v == 0) FillEllipse(c, mx, my, 7.4, 4.0, 0, Grey(235));
        else FillEllipse(c, mx + 0.5, my, 4.2, 1.8, 0, Grey(255));
        break;
    case 4:  // bead
        if (v == 0) FillCircle(c, mx, my, 5.2, Grey(240));
        else FillCircle(c, mx, my, 2.5, Grey(255));
        break;
    case 5:  // large star
        // Both layers are drawn whatever the variant, so this shape has no separate core picture.
        FillPolygon(c, StarPoints(mx, my, 15.3, 6.6, 5, -Pi / 2), Grey(225));
        FillPolygon(c, StarPoints(mx, my, 9, 4, 5, -Pi / 2), Grey(255));
        break;
    case 9:  // knife: blade to the right, grip to the left
        if (v == 0) {
            // The x coordinates are absolute pixels from the left edge: the tip is at 23.5, the
            // grip spans 1 to 7.5 and the guard 6.5 to 8. Only y follows the canvas centre.
            FillPolygon(c, {{23.5, my}, {8, my - 3.8}, {7, my}, {8, my + 3.8}}, Grey(235));
            FillRect(c, 1, my - 1.8, 7.5, my + 1.8, Grey(180));
            FillRect(c, 6.5, my - 4.5, 8, my + 4.5, Grey(210));
        } else {
            FillPolygon(c, {{21, my}, {9, my - 1.3}, {9, my + 1.3}}, Grey(255));
        }
        break;
    case 10:  // arrowhead
        if (v == 0) FillPolygon(c, {{15, my}, {2, my - 6}, {5.5, my}, {2, my + 6}}, Grey(235));
        else FillPolygon(c, {{12, my}, {5, my - 2.5}, {6.5, my}, {5, my + 2.5}}, Grey(255));
        break;
    case 11:  // crystal
        if (v == 0) FillPolygon(c, Diamond(mx, my, 7.5, 4.8), Grey(230));
        else FillPolygon(c, Diamond(mx + 0.5, my, 4.0, 1.9), Grey(255));
        break;
    case 12:  // sparkle
        if (v == 0) FillPolygon(c, StarPoints(mx, my, 7.6, 2.6, 4, 0), Grey(235));
        else FillCircle(c, mx, my, 2.2, Grey(255));
        break;
    case 16:  // bolt
        if (v == 0) {
            FillPolygon(c, {{47, my}, {30, my - 5}, {2, my - 2.5}, {2, my + 2.5}, {30, my + 5}}, Grey(225));
        } else {
            FillPolygon(c, {{44, my}, {30, my - 2}, {6, my - 0.9}, {6, my + 0.9}, {30, my + 2}}, Grey(255));
        }
        break;
    case 17:  // beam segment
        if (v == 0) {
            for (int k = 0; k < 4; ++k)
                FillCapsule(c, {8.0 - k, my}, {40.0 + k, my}, 6.5 - k * 1.2, Grey(150 + k * 30));
        } else {
            FillCapsule(c, {10, my}, {38, my}, 2.2, Grey(255));
        }
        break;
    case 31:  // sigil
        // The sigil ignores the variant.
        Sigil(c);
        break;
    default: break;
    }
    return c;
}
