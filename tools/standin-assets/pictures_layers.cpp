// Textures of the pseudo-3-D layers: the ember tunnel of stage 5's road, the abyss floor of
// the last stage and the foam sheets of the Extra stage. Each repeats across its 512-pixel
// edge so neighbouring squares join.
#include <cmath>

#include "noise.h"
#include "pictures.h"

namespace {

constexpr double Pi = 3.14159265358979;

// Distance to the nearest line of a square lattice of spacing s.
double GridLine(double x, double y, double s) {
    // For example, (70, 10) with s = 64 gives u = 6 and v = 10, so the distance is 6.
    double u = std::fmod(x, s), v = std::fmod(y, s);
    return std::min(std::min(u, s - u), std::min(v, s - v));
}

Canvas Tunnel(int w, int h, int variant) {
    Canvas c(w, h);
    static const int Hot[3][3] = {{255, 130, 50}, {240, 80, 180}, {255, 200, 80}};
    // The variant must be 0, 1 or 2, because it indexes the three rows of Hot.
    Color hot = Rgb(Hot[variant][0], Hot[variant][1], Hot[variant][2]);
    Shade(c, [&](int x, int y) {
        double n = Fbm(x / 64.0, y / 64.0, 500 + variant, 3, 8);
        Color base = Mix(Rgb(20, 12, 18), Rgb(50, 30, 40), n);
        double d;
        // Variant 1 turns the lattice 45°. The spacing of 64√2 in the turned frame makes lines
        // recur wherever x + y or x - y is a multiple of 128, which divides 512. The +512 keeps
        // the fmod argument from going negative while y ≤ x + 512.
        if (variant == 0) d = GridLine(x, y, 64);
        else if (variant == 1) d = GridLine((x + y) * 0.7071, (x - y + 512) * 0.7071, 90.5097);
        else {
            double s = 64;
            double u = std::fmod(x, s) - s / 2, v = std::fmod(y, s) - s / 2;
            // Variant 2 measures the distance to a ring of radius 22 centred in each 64-pixel
            // square.
            d = std::fabs(std::hypot(u, v) - 22);
        }
        // The glow falls off as exp(-0.35d): 1 on a line and about 0.5 two pixels away. Pixels
        // within 1.2 pixels also get a pale core.
        double glow = std::exp(-d * 0.35);
        base = Mix(base, hot, glow * 0.9);
        if (d < 1.2) base = Mix(base, Rgb(255, 240, 210), 0.7);
        return base;
    });
    return c;
}

Canvas TunnelWallTexture(int w, int h) {
    Canvas c(w, h);
    Shade(c, [&](int x, int y) {
        double n = Fbm(x / 32.0, y / 32.0, 530, 4, 16);
        Color base = Mix(Rgb(30, 20, 26), Rgb(80, 50, 50), n);
        // Blocks are 128 pixels square. Odd block columns are shifted down by 64, giving a
        // staggered brick pattern, and (bx, by) names the block for the hash.
        int bx = x / 128, by = (y + (bx % 2) * 64) / 128;
        double inX = std::fmod(x, 128.0), inY = std::fmod(y + (bx % 2) * 64, 128.0);
        // A 3-pixel dark seam runs along each block's left and top edges.
        if (inX < 3 || inY < 3) base = Rgb(14, 8, 10);
        double vent = std::hypot(inX - 64, inY - 64);
        // Each block has a vent of radius 18 at its centre. Its green channel, between 120 and
        // 200, comes from the block's hash, and the blend falls from 1 at the centre to 0 at the
        // rim.
        if (vent < 18) base = Mix(base, Rgb(255, 120 + (int)(80 * Hash2(bx, by, 531)), 40), 1 - vent / 18);
        return base;
    });
    return c;
}

Canvas AbyssFloorTexture(int w, int h) {
    Canvas c(w, h);
    Shade(c, [&](int x, int y) {
        // Staggered rows of glowing nodes on violet, thinning into transparency; eight
        // rows and eight columns, so the texture repeats.
        double s = 64;
        int row = y / 64;
        double off = (row % 2) ? 0.5 : 0.0;
        // Odd rows are offset by half a cell, and cx is the node centre for this row. For example,
        // x = 100 on an odd row gives floor(1.5625 - 0.5) = 1, so cx = (1 + 0.5 + 0.5) × 64 = 128.
        double cx = (std::floor(x / s - off) + 0.5 + off) * s, cy = (row + 0.5) * s;
        double d = std::hypot(x - cx, y - cy);
        double node = std::exp(-d * 0.12);
        double n = Fbm(x / 64.0, y / 64.0, 600, 3, 8);
        Color col = Mix(Rgb(60, 30, 110), Rgb(200, 150, 255), node);
        // Alpha starts at 0.45, rises with the noise and the node glow, and is capped at 1.
        return WithAlpha(col, (float)std::min(1.0, 0.45 + 0.4 * n + node));
    });
    return c;
}

Canvas AbyssStripTexture(int w, int h) {
    Canvas c(w, h);
    Shade(c, [&](int x, int y) {
        // The 20th power narrows |sin| into thin bright lanes centred where x is 64 more than a
        // multiple of 128.
        double lane = std::pow(std::fabs(std::sin(x * Pi / 128)), 20);
        // The dashes repeat every 128 pixels of y. The lane is at full strength where the sine
        // passes 0.3 and at 20% elsewhere.
        double dash = std::sin(y * Pi / 64) > 0.3 ? 1.0 : 0.2;
        double n = Fbm(x / 64.0, y / 64.0, 601, 3, 8);
        Color col = Mix(Rgb(30, 20, 70), Rgb(140, 120, 255), lane * dash);
        return WithAlpha(col, (float)std::min(1.0, 0.35 + 0.4 * n + lane * dash));
    });
    return c;
}

// Black is see-through on the sheets: only the foam lattice shows.
Canvas ExtraSheetTexture(int w, int h) {
    Canvas c(w, h);
    double m = w / 2.0;
    // The rings' radii run from 40 to 248 in steps of 52, centred on the width's midpoint for both
    // axes.
    for (int k = 0; k < 5; ++k) FillRing(c, m, m, 40.0 + k * 52, 2.0, Rgb(150, 220, 255));
    for (int k = 0; k < 16; ++k) {
        double a = k * Pi / 8;
        // Sixteen spokes at 22.5° steps run from the innermost ring out to radius 250.
        FillCapsule(c, {m + std::cos(a) * 40, m + std::sin(a) * 40}, {m + std::cos(a) * 250, m + std::sin(a) * 250}, 1.0,
                    Rgb(100, 170, 220));
    }
    // A fixed seed gives the same 60 bubbles each run. Their centres stay 10 pixels inside every
    // edge.
    Rng rng(701);
    for (int k = 0; k < 60; ++k) {
        double x = rng.Range(10, w - 10.0), y = rng.Range(10, h - 10.0);
        FillRing(c, x, y, rng.Range(3, 9), 1.2, Rgb(220, 245, 255));
    }
    return c;
}

}  // namespace

Canvas PaintLayerTexture(const AssetRow& row) {
    switch (row.A) {
    case TunnelFloorA: return Tunnel(row.Width, row.Height, 0);
    case TunnelFloorB: return Tunnel(row.Width, row.Height, 1);
    case TunnelFloorC: return Tunnel(row.Width, row.Height, 2);
    case TunnelWall: return TunnelWallTexture(row.Width, row.Height);
    case AbyssFloor: return AbyssFloorTexture(row.Width, row.Height);
    case AbyssStrip: return AbyssStripTexture(row.Width, row.Height);
    case ExtraSheet: return ExtraSheetTexture(row.Width, row.Height);
    // Any other code yields a canvas filled with Rgb(255, 0, 255) rather than failing.
    default: return Canvas(row.Width, row.Height, Rgb(255, 0, 255));
    }
}
