// Still backgrounds: the title backdrop and its glows, and each stage's road and spell
// pictures. Each stage keeps its own palette and pattern; pictures the game tints are kept
// light so the tint shows.
#include <cmath>

#include "lettering.h"
#include "noise.h"
#include "palette.h"
#include "pictures.h"

namespace {

constexpr double Pi = 3.14159265358979;

// Blends c toward white by k through Mix: k = 0 keeps c, and the sigil below uses 0.3 and 0.4 for
// lighter teals.
Color Light(Color c, double k) { return Mix(c, Rgb(255, 255, 255), k); }

// Bright threads where noise crosses its middle: the look of light through rippling water.
double Caustic(double x, double y, uint32_t seed, int period = 0) {
    double n = Fbm(x, y, seed, 3, period);
    double v = 1.0 - std::fabs(n - 0.5) * 2.0;
    // The thread is where the noise sits at its middle. n = 0.5 gives v = 1 and a full thread, n =
    // 0.45 gives v = 0.9 and 0.9^6 ≈ 0.53, and n = 0.35 gives v = 0.7 and about 0.12, so the sixth
    // power keeps the threads thin.
    return std::pow(v, 6.0);
}

// ---- title -------------------------------------------------------------------------------

Canvas TitleSeaPicture(int w, int h) {
    Canvas c(w, h);
    Shade(c, [&](int x, int y) {
        double t = (double)y / h;
        // The 0.7 exponent darkens the upper rows sooner than a straight ramp: halfway down, t =
        // 0.5 mixes in about 62% of the deep colour.
        Color col = Mix(Rgb(26, 70, 120), Rgb(4, 8, 26), std::pow(t, 0.7));
        double caus = Caustic(x * 0.012, y * 0.02, 11) * (1 - t);
        col = Mix(col, Rgb(150, 220, 255), caus * 0.5);
        return col;
    });
    // A drowned lattice of arches along the bottom.
    for (int k = 0; k < 7; ++k) {
        // Pillars stand every 95 px from x = 40. Each arc is centred 47 px right of its pillar
        // with radius 47, so it spans x to x + 94 and stops one pixel short of the next pillar.
        double x = 40 + k * 95;
        FillRect(c, x - 9, h * 0.62, x + 9, h, Rgb(10, 22, 44));
        StrokeArc(c, x + 47, h * 0.62, 47, Pi, 2 * Pi, 6, Rgb(10, 22, 44));
    }
    for (int y = (int)(h * 0.62); y < h; y += 24) FillRect(c, 0, y, w, y + 2, WithAlpha(Rgb(14, 30, 56), 0.9));
    Rng rng(12);
    for (int k = 0; k < 90; ++k) {
        double x = rng.Range(0, w), y = rng.Range(h * 0.3, h);
        double r = rng.Range(0.8, 2.2);
        // Each ember is a glow four times its radius around a core at 0.6 of it: r = 2 gives an 8
        // px halo around a 1.2 px dot.
        Glow(c, x, y, r * 4, WithAlpha(Rgb(255, 150, 70), 0.7));
        FillCircle(c, x, y, r * 0.6, Rgb(255, 220, 170));
    }
    return c;
}

Canvas ShaftGlowPicture(int w, int h) {
    Canvas c(w, h);
    Glow(c, w / 2.0, h / 2.0, w / 2.0, Rgb(255, 255, 255), 1.6, Ink::Over);
    return c;
}

Canvas BubblePicture(int w, int h) {
    Canvas c(w, h);
    double m = w / 2.0;
    Glow(c, m, m, m, WithAlpha(Rgb(120, 200, 255), 0.35), 0.6, Ink::Over);
    FillRing(c, m, m, m - 3, 3, WithAlpha(Rgb(200, 240, 255), 0.8), Ink::Over, 1.5);
    FillEllipse(c, m - m * 0.35, m - m * 0.4, m * 0.22, m * 0.12, -0.7, WithAlpha(Rgb(255, 255, 255), 0.9),
                Ink::Over, 2);
    return c;
}

// ---- stage 0: lantern shallows --------------------------------------------------------------

Canvas ShallowsSpellPicture(int w, int h) {
    Canvas c(w, h);
    Shade(c, [&](int x, int y) {
        double caus = Caustic(x * 0.015, y * 0.015, 21);
        // Since Fbm is about 0..1, the base grey stays near 0.55..0.80 (about 140..204), and the
        // caustic threads lift it toward white.
        double base = 0.55 + 0.25 * Fbm(x * 0.01, y * 0.01, 22, 3);
        return Mix(Grey((int)(base * 255)), Rgb(255, 255, 255), caus);
    });
    return c;
}

// Coral branches with hanging lanterns, light on transparent; a and b differ by seed.
Canvas ShallowsCoralPicture(int w, int h, uint32_t seed) {
    Canvas c(w, h);
    Rng rng(seed);
    for (int tree = 0; tree < 5; ++tree) {
        struct Branch {
            Vec2 p;
            double a, len, width;
            int depth;
        };
        // Each trunk starts at least 20 px in from the sides, with its base between 20% of the
        // height and 10 px below the bottom, and points up within ±0.3 rad of -Pi/2.
        std::vector<Branch> stack = {{{rng.Range(20, w - 20.0), rng.Range(h * 0.2, h + 10.0)}, -Pi / 2 + rng.Range(-0.3, 0.3),
                                      rng.Range(50, 80), 5, 0}};
        while (!stack.empty()) {
            Branch b = stack.back();
            stack.pop_back();
            Vec2 q = b.p + Polar(b.len, b.a);
            FillCapsule(c, b.p, q, b.width, WithAlpha(Grey(235), 0.85));
            // Depths 0..3 each split into two children turned 0.3..0.7 rad to either side, at 70%
            // of the length and width. That gives 31 segments and 16 tips per tree; a 60 px trunk
            // ends in tips about 14 px long and 1.2 px wide. The pushes draw from rng, so
            // reordering them changes the picture.
            if (b.depth < 4) {
                for (int s = -1; s <= 1; s += 2)
                    stack.push_back({q, b.a + s * rng.Range(0.3, 0.7), b.len * 0.7, b.width * 0.7, b.depth + 1});
            } else if (rng.Real() < 0.5) {
                FillCapsule(c, q, q + Vec2{0, 10}, 0.6, Grey(200));
                Glow(c, q.x, q.y + 16, 12, WithAlpha(Grey(255), 0.8), 1.5, Ink::Over);
                FillRoundRect(c, q.x - 4, q.y + 10, q.x + 4, q.y + 21, 2, Grey(255));
            }
        }
    }
    return c;
}

// ---- stage 1: kelpwood -----------------------------------------------------------------------

Canvas KelpSpellPicture(int w, int h) {
    Canvas c(w, h);
    Shade(c, [&](int x, int y) {
        // The x frequency is twice the y frequency, so the noise features stand twice as tall as
        // wide; the grey stays near 0.35..0.65.
        double v = 0.35 + 0.3 * Fbm(x * 0.008, y * 0.004, 31, 4);
        return Grey((int)(v * 255));
    });
    Rng rng(32);
    for (int k = 0; k < 14; ++k) {
        double x0 = rng.Range(0, w), amp = rng.Range(8, 22), ph = rng.Range(0, 6);
        std::vector<Vec2> stalk;
        // Points are laid every 8 px upward from 10 px below the bottom. Each is pushed sideways
        // by a sine of its height, with the stalk's own amplitude (8..22 px) and phase.
        for (int y = h + 10; y > rng.Range(0, h * 0.4); y -= 8)
            stalk.push_back({x0 + std::sin(y * 0.02 + ph) * amp, (double)y});
        StrokePath(c, stalk, rng.Range(3, 6), Grey(225));
        for (size_t i = 2; i < stalk.size(); i += 3)
            FillEllipse(c, stalk[i].x + 7, stalk[i].y, 9, 3.5, 0.5, Grey(245));
    }
    return c;
}

Canvas KelpSigilPicture(int w, int h) {
    static const char* const Runes[12] = {"藻", "泡", "潮", "灯", "渦", "珊", "瑚", "波", "沫", "凪", "澪", "汐"};
    Canvas c(w, h);
    double m = w / 2.0;
    Color teal = Rgb(80, 220, 200);
    // Five rings step inward 46 px at a time, from radius m-4 to m-188, thinning from 2.5 to 1.3
    // px.
    for (int k = 0; k < 5; ++k) FillRing(c, m, m, m - 4 - k * 46, 2.5 - k * 0.3, WithAlpha(teal, 0.8));
    for (int k = 0; k < 24; ++k) {
        double a = k * Pi / 12;
        StrokePath(c, {{m + std::cos(a) * (m - 50), m + std::sin(a) * (m - 50)}, {m + std::cos(a) * (m - 4), m + std::sin(a) * (m - 4)}},
                   1.0, WithAlpha(teal, 0.5));
    }
    for (int k = 0; k < 7; ++k) {
        std::vector<Vec2> star;
        for (int i = 0; i <= 7; ++i) {
            // Stepping three sevenths of a turn per point traces a seven-pointed star that skips
            // two points each stroke; i = 7 lands back on i = 0 and closes the outline.
            double a = -Pi / 2 + i * 3 * 2 * Pi / 7;
            star.push_back({m + std::cos(a) * (m - 96), m + std::sin(a) * (m - 96)});
        }
        if (k == 0) StrokePath(c, star, 1.5, WithAlpha(Light(teal, 0.3), 0.8));
    }
    // Each rune is lettered on its own 40 by 40 canvas, centred at x = 20. It is pasted at radius
    // m-27, between the outer two rings, half a spoke step from the spokes and turned by a + Pi/2
    // to lie along the circle; the 12 runes each appear twice.
    for (int k = 0; k < 24; ++k) {
        Canvas g(40, 40);
        TextStyle s;
        s.face = Face::Mincho;
        s.size = 20;
        s.fill = Light(teal, 0.4);
        DrawText(g, Runes[k % 12], 20, 8, s, Align::Centre);
        double a = k * Pi / 12 + Pi / 24;
        PasteTransformed(c, g, m + std::cos(a) * (m - 27), m + std::sin(a) * (m - 27), 1.0, a + Pi / 2, Ink::Max);
    }
    Glow(c, m, m, m * 0.35, WithAlpha(teal, 0.5), 2.0, Ink::Over);
    return c;
}

// ---- stage 2: sunken colonnade -----------------------------------------------------------------

Canvas RuinsMidSpellPicture(int w, int h) {
    Canvas c(w, h);
    Shade(c, [&](int x, int y) {
        double t = (double)y / h;
        Color col = Mix(Rgb(90, 60, 30), Rgb(20, 12, 10), t);
        // Rays are the positive lobes of a sine along x + 0.35y, narrowed by the 12th power. One
        // recurs every 2π/0.03 ≈ 209 px in x, and (1 - t) fades them toward the bottom.
        double ray = std::pow(std::max(0.0, std::sin((x + y * 0.35) * 0.03)), 12) * (1 - t);
        return Mix(col, Rgb(255, 200, 120), ray * 0.4);
    });
    for (int k = 0; k < 4; ++k) {
        double x = 48 + k * 96;
        FillRect(c, x - 14, 60, x + 14, h, Rgb(60, 40, 26));
        FillRect(c, x - 10, 60, x - 4, h, Rgb(110, 80, 50));
        FillRect(c, x - 20, 50, x + 20, 64, Rgb(120, 90, 56));
        // An arc centred 48 px right of a pillar with radius 34 spans x+14 to x+82, from this
        // shaft's right edge to the next shaft's left edge. The fourth pillar has no right
        // neighbour, hence k < 3.
        if (k < 3) StrokeArc(c, x + 48, 64, 34, Pi, 2 * Pi, 6, Rgb(100, 72, 44));
    }
    return c;
}

Canvas RuinsSpellPicture(int w, int h) {
    Canvas c(w, h);
    Shade(c, [&](int x, int y) {
        // Tiles are 24 px. Each tile's grey comes from Hash2 of its tile coordinates, and the
        // first 8% (under 2 px) along each tile's left and top edges is grout at 0.3.
        int tx = x / 24, ty = y / 24;
        double cell = Hash2(tx, ty, 41);
        double inX = (x % 24) / 24.0, inY = (y % 24) / 24.0;
        bool grout = inX < 0.08 || inY < 0.08;
        double v = grout ? 0.3 : 0.55 + 0.45 * cell;
        // The swirl is a three-armed spiral, sin(0.06r - 3θ) around the centre, that scales v
        // between 0.6 and 1.0.
        double swirl = std::sin(std::hypot(x - w / 2.0, y - h / 2.0) * 0.06 - std::atan2(y - h / 2.0, x - w / 2.0) * 3);
        v *= 0.8 + 0.2 * swirl;
        return Grey((int)(std::min(1.0, v) * 255));
    });
    return c;
}

// ---- stage 3: causeway -------------------------------------------------------------------------

Canvas CausewayRoadPicture(int w, int h) {
    Canvas c(w, h);
    Shade(c, [&](int x, int y) {
        double ripple = std::sin(y * 0.25 + std::sin(x * 0.03) * 3) * 0.5 + 0.5;
        double n = Fbm(x * 0.02, y * 0.02, 51, 3);
        Color sand = Mix(Rgb(190, 160, 100), Rgb(240, 214, 150), n);
        sand = Mix(sand, Rgb(150, 120, 74), ripple * 0.18);
        double road = std::fabs(x - w / 2.0);
        if (road < 70) {
            // The road covers the 70 px on either side of the centre column, with a dark kerb in
            // its outer 4 px. Slabs are 35 by 40 px, and odd columns shift down 20 px. For
            // example, x = w/2 + 40 gives offset 110 and column 3, so its rows start 20 px lower,
            // while x = w/2 + 10 gives column 2, unshifted.
            int bx = (int)((x - w / 2.0 + 70) / 35), by = (y + (bx % 2) * 20) / 40;
            double stone = Hash2(bx, by, 52);
            double inX = std::fmod(x - w / 2.0 + 70, 35.0), inY = std::fmod(y + (bx % 2) * 20, 40.0);
            Color slab = Mix(Rgb(150, 140, 130), Rgb(200, 190, 170), stone);
            if (inX < 2 || inY < 2) slab = Rgb(90, 80, 70);
            sand = road > 66 ? Rgb(110, 96, 80) : slab;
        }
        return sand;
    });
    // Lamps stand 100 px either side of the centre every 160 px from y = 60, just outside the gate
    // posts at ±70..90.
    for (int y = 60; y < h; y += 160)
        for (int s = -1; s <= 1; s += 2) {
            double x = w / 2.0 + s * 100;
            FillRect(c, x - 4, y - 30, x + 4, y + 10, Rgb(90, 70, 50));
            Glow(c, x, y - 36, 26, Rgb(255, 190, 90), 1.6);
            FillCircle(c, x, y - 36, 6, Rgb(255, 240, 200));
        }
    // The causeway ends at a gate, reached when the scroll stops.
    FillRect(c, w / 2.0 - 90, 30, w / 2.0 + 90, 60, Rgb(120, 90, 60));
    FillRect(c, w / 2.0 - 90, 60, w / 2.0 - 70, 200, Rgb(110, 82, 54));
    FillRect(c, w / 2.0 + 70, 60, w / 2.0 + 90, 200, Rgb(110, 82, 54));
    return c;
}

Canvas CausewaySlidePicture(int w, int h, bool second) {
    Canvas c(w, h);
    Shade(c, [&](int x, int y) {
        if (!second) {
            double v = std::sin(y * 0.07 + std::sin(x * 0.01) * 2) * 0.5 + 0.5;
            return Mix(Rgb(80, 60, 20), Rgb(255, 210, 120), std::pow(v, 3));
        }
        // The second slide is a diagonal grid. u and v are triangle waves of x+y and x-y, 1 on a
        // line and 0 midway between lines, and max(u, v)^8 lights only near either set of lines,
        // which repeat every 48/0.7 ≈ 69 px of x+y.
        double u = std::fabs(std::fmod(x * 0.7 + y * 0.7, 48.0) - 24) / 24;
        // std::fmod keeps the dividend's sign, so the +4800 keeps this argument positive for
        // heights up to about 6850 px.
        double v = std::fabs(std::fmod(x * 0.7 - y * 0.7 + 4800, 48.0) - 24) / 24;
        double line = std::pow(std::max(u, v), 8);
        return Mix(Rgb(20, 40, 90), Rgb(140, 200, 255), line);
    });
    return c;
}

// ---- stage 4: the ember lattice ---------------------------------------------------------------

Canvas TunnelSpellPicture(int w, int h) {
    Canvas c(w, h);
    Shade(c, [&](int x, int y) {
        double dx = x - w / 2.0, dy = y - h / 2.0;
        double r = std::hypot(dx, dy), a = std::atan2(dy, dx);
        // A ring recurs every π/0.08 ≈ 39 px of radius. |sin(6a)| peaks 12 times per turn, giving
        // 12 thin spokes, each twisted slightly by r * 0.01; v can reach 1.2, hence the clamp.
        double rings = std::pow(std::fabs(std::sin(r * 0.08)), 10);
        double spokes = std::pow(std::fabs(std::sin(a * 6 + r * 0.01)), 30);
        double v = 0.25 + 0.75 * std::max(rings, spokes) + 0.2 * Fbm(x * 0.02, y * 0.02, 61, 3);
        return Mix(Grey(40), Rgb(255, 235, 210), std::min(1.0, v));
    });
    return c;
}

Canvas ZoneRingPicture(int w, int h) {
    Canvas c(w, h);
    double m = w / 2.0;
    FillRing(c, m, m, m - 3, 3, Grey(240));
    FillRing(c, m, m, m - 10, 1.2, Grey(180));
    for (int k = 0; k < 24; ++k) {
        double a = k * Pi / 12;
        double len = k % 3 == 0 ? 12 : 6;
        FillCapsule(c, {m + std::cos(a) * (m - 4), m + std::sin(a) * (m - 4)},
                    {m + std::cos(a) * (m - 4 - len), m + std::sin(a) * (m - 4 - len)}, 1.0, Grey(230));
    }
    for (int k = 0; k < 6; ++k) {
        double a = k * Pi / 3 + 0.3;
        FillRing(c, m + std::cos(a) * (m - 18), m + std::sin(a) * (m - 18), 4, 1.2, Grey(255));
    }
    return c;
}

// ---- the deep: staff roll backdrop and the last stages' spell pictures -------------------------

Canvas DeepSkyPicture(int w, int h) {
    Canvas c(w, h);
    Shade(c, [&](int x, int y) {
        double n = Fbm(x * 0.004, y * 0.004, 71, 5);
        double m = Fbm(x * 0.01 + 10, y * 0.01, 72, 3);
        Color col = Mix(Rgb(6, 4, 20), Rgb(70, 30, 110), std::pow(n, 2.2) * 1.4);
        col = Mix(col, Rgb(30, 90, 150), std::max(0.0, m - 0.55) * 1.5);
        return col;
    });
    Rng rng(73);
    // Seed 73 places 900 stars. Radii above 1.2, about one star in five since r spans 0.4..1.4,
    // also get a halo five times their size.
    for (int k = 0; k < 900; ++k) {
        double x = rng.Range(0, w), y = rng.Range(0, h), r = rng.Range(0.4, 1.4);
        Color col = Mix(Rgb(200, 220, 255), Rgb(255, 200, 160), rng.Real());
        if (r > 1.2) Glow(c, x, y, r * 5, WithAlpha(col, 0.6));
        FillCircle(c, x, y, r, col);
    }
    return c;
}

// ---- the Extra stage ---------------------------------------------------------------------------

// Foam cells on a grid that repeats every 768 pixels down, so two copies drawn 768 apart
// join; grey so the changing tint colours it.
Canvas ExtraRoadPicture(int w, int h) {
    Canvas c(w, h);
    const int period = 768, cells = 16;
    const double size = (double)period / cells;
    Shade(c, [&](int x, int y) {
        double best = 1e9, second = 1e9;
        // This is cellular noise in 48 px cells. Each cell holds one point placed within the
        // middle 60% of the cell by two hashes, and the 3 by 3 cells around the pixel supply the
        // nearest and second-nearest points.
        int cy0 = (int)std::floor(y / size), cx0 = (int)std::floor(x / size);
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i) {
                int gx = cx0 + i, gy = cy0 + j;
                // The row is wrapped to 0..15 before hashing, so rows 16 apart get the same
                // offsets and the pattern repeats every 768 px down; gy = -1 maps to 15. Columns
                // are not wrapped.
                int wy = ((gy % cells) + cells) % cells;
                double px = (gx + 0.2 + 0.6 * Hash2(gx, wy, 81)) * size;
                double py = (gy + 0.2 + 0.6 * Hash2(gx, wy, 82)) * size;
                double d = std::hypot(x - px, y - py);
                if (d < best) second = best, best = d;
                else if (d < second) second = d;
            }
        double edge = second - best;
        // edge is 0 on the border between two cells, so exp(-0.25 edge) makes the borders
        // brightest: edge 0 adds 0.55 and edge 4 adds about 0.20. Pixels near a cell's point get
        // up to 0.15 more.
        double v = 0.25 + 0.55 * std::exp(-edge * 0.25) + 0.15 * (1 - best / size);
        return Grey((int)(std::min(1.0, v) * 255));
    });
    return c;
}

// The Extra boss's spell pictures: one large wheel per player character, seen through a
// window that circles its centre.
Canvas ExtraSpellPicture(int w, int h, int which) {
    static const int Hue[3][2][3] = {{{255, 110, 40}, {90, 10, 10}},
                                     {{80, 230, 120}, {5, 40, 30}},
                                     {{110, 150, 255}, {10, 10, 60}}};
    // which must be 0, 1 or 2 because it indexes Hue unchecked. The first triple is the bright
    // colour and the second the dark one.
    Color hi = Rgb(Hue[which][0][0], Hue[which][0][1], Hue[which][0][2]);
    Color lo = Rgb(Hue[which][1][0], Hue[which][1][1], Hue[which][1][2]);
    Canvas c(w, h);
    double cx = w / 2.0, cy = h / 2.0;
    Shade(c, [&](int x, int y) {
        double dx = x - cx, dy = y - cy;
        double r = std::hypot(dx, dy), a = std::atan2(dy, dx);
        double v;
        // Taking |sin| doubles the arm count. 5a gives 10 spiral arms. 8a gives 16 arms turning
        // the other way, banded every 2π/0.03 ≈ 209 px. The lattice pairs rings every π/0.025 ≈
        // 126 px with 24 spokes from |sin 12a|.
        if (which == 0) v = std::pow(std::fabs(std::sin(a * 5 + r * 0.012)), 6);           // flame spiral
        else if (which == 1) v = std::pow(std::fabs(std::sin(a * 8 - r * 0.02)), 4) *
                                 (0.5 + 0.5 * std::sin(r * 0.03));                        // kelp vortex
        else v = std::max(std::pow(std::fabs(std::sin(r * 0.025)), 12),
                          std::pow(std::fabs(std::sin(a * 12)), 40));                     // star lattice
        double rings = std::pow(std::fabs(std::cos(r * 0.004)), 30);
        return Mix(lo, hi, std::min(1.0, v * 0.85 + rings * 0.5));
    });
    return c;
}

}  // namespace

Canvas PaintBackdrop(const AssetRow& row) {
    int w = row.Width, h = row.Height;
    switch (row.A) {
    case TitleSea: return TitleSeaPicture(w, h);
    case ShaftGlow: return ShaftGlowPicture(w, h);
    case BubbleGlow: return BubblePicture(w, h);
    case ShallowsSpell: return ShallowsSpellPicture(w, h);
    case ShallowsCoralA: return ShallowsCoralPicture(w, h, 101);
    case ShallowsCoralB: return ShallowsCoralPicture(w, h, 102);
    case KelpSpell: return KelpSpellPicture(w, h);
    case KelpSigil: return KelpSigilPicture(w, h);
    case RuinsMidSpell: return RuinsMidSpellPicture(w, h);
    case RuinsSpell: return RuinsSpellPicture(w, h);
    case CausewayRoad: return CausewayRoadPicture(w, h);
    case CausewaySlideA: return CausewaySlidePicture(w, h, false);
    case CausewaySlideB: return CausewaySlidePicture(w, h, true);
    case TunnelSpell: return TunnelSpellPicture(w, h);
    case ZoneRing: return ZoneRingPicture(w, h);
    case DeepSky: return DeepSkyPicture(w, h);
    case ExtraRoad: return ExtraRoadPicture(w, h);
    case ExtraSpellKesta: return ExtraSpellPicture(w, h, 0);
    case ExtraSpellTovil: return ExtraSpellPicture(w, h, 1);
    case ExtraSpellPelune: return ExtraSpellPicture(w, h, 2);
    // An A with no case gives a solid magenta canvas at the row's size.
    default: return Canvas(w, h, Rgb(255, 0, 255));
    }
}
