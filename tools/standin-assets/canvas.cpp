/*
 * Implements the colour and vector helpers, the RGBA canvas with its four inks, copying,
 * resampling, blurring and the distance-based shape painters. Every shape goes through
 * FillByDistance, which asks a signed-distance lambda about each pixel centre near the shape's
 * box, turns the distance into coverage and hands it to Canvas::Put with the chosen ink.
 * PasteTransformed and Blur sum in premultiplied terms and return straight colour, so transparent
 * pixels, which hold black, do not darken edges. All painting changes the canvas's pixel vector in
 * place, except Blur, which swaps in a temporary buffer.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

// Channels are divided by 255 without clamping, so Rgb(255, 128, 0) gives about (1, 0.502, 0);
// alpha is passed through as given.
Color Rgb(int r, int g, int b, float a) { return Color{r / 255.0f, g / 255.0f, b / 255.0f, a}; }
Color Grey(int v, float a) { return Rgb(v, v, v, a); }

// Linear blend of all four channels, alpha included: t = 0 returns x, t = 1 returns y, and t is
// not clamped.
Color Mix(Color x, Color y, double t) {
    float k = (float)t;
    return Color{x.r + (y.r - x.r) * k, x.g + (y.g - x.g) * k, x.b + (y.b - x.b) * k,
                 x.a + (y.a - x.a) * k};
}

Color Scaled(Color c, double k) {
    return Color{(float)(c.r * k), (float)(c.g * k), (float)(c.b * k), c.a};
}

Color WithAlpha(Color c, double a) {
    c.a = (float)a;
    return c;
}

Vec2 operator+(Vec2 a, Vec2 b) { return Vec2{a.x + b.x, a.y + b.y}; }
Vec2 operator-(Vec2 a, Vec2 b) { return Vec2{a.x - b.x, a.y - b.y}; }
Vec2 operator*(Vec2 a, double k) { return Vec2{a.x * k, a.y * k}; }
// With the canvas's y axis pointing down, a positive angle turns +x towards +y, which looks
// clockwise on screen.
Vec2 Rotated(Vec2 v, double angle) {
    double c = std::cos(angle), s = std::sin(angle);
    return Vec2{v.x * c - v.y * s, v.x * s + v.y * c};
}
Vec2 Polar(double radius, double angle) {
    return Vec2{std::cos(angle) * radius, std::sin(angle) * radius};
}

// Pixels are stored row by row, w * h of them, all set to fill; the size_t cast keeps the product
// out of int arithmetic.
Canvas::Canvas(int w, int h, Color fill) : width(w), height(h), px((size_t)w * h, fill) {}

void Canvas::Fill(Color c) { std::fill(px.begin(), px.end(), c); }

static float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Pixels outside the canvas and zero or negative coverage are ignored, and coverage above 1 is
// capped. k is the effective opacity, coverage times the colour's alpha, and each ink mixes it
// into the destination pixel d in place.
void Canvas::Put(int x, int y, Color c, double cover, Ink ink) {
    if (!Inside(x, y) || cover <= 0) return;
    Color& d = At(x, y);
    float k = (float)std::min(1.0, cover) * c.a;
    switch (ink) {
    case Ink::Over: {
        // Straight-alpha source-over: outA = k + d.a(1 - k), and each channel is the
        // alpha-weighted sum divided by outA. Example: k = 0.5 on an opaque pixel gives outA = 1
        // and r = 0.5 c.r + 0.5 d.r.
        float outA = k + d.a * (1 - k);
        if (outA <= 0) {
            // Both alphas zero: reset to transparent black instead of dividing by zero.
            d = Color{};
            return;
        }
        d.r = (c.r * k + d.r * d.a * (1 - k)) / outA;
        d.g = (c.g * k + d.g * d.a * (1 - k)) / outA;
        d.b = (c.b * k + d.b * d.a * (1 - k)) / outA;
        d.a = outA;
        break;
    }
    case Ink::Add: {
        // Light on a possibly transparent pixel: work in premultiplied terms.
        float pr = d.r * d.a + c.r * k, pg = d.g * d.a + c.g * k, pb = d.b * d.a + c.b * k;
        // Alpha adds and saturates at 1. Example: an opaque pixel with r = 0.8 plus pure red at k
        // = 0.5 gives pr = 1.3, outA = 1 and r clamped to 1; on a transparent pixel the same light
        // gives outA = 0.5 and r = 1.
        float outA = Clamp01(d.a + k);
        // Alpha is raised to the brightest premultiplied channel, capped at 1; since pr cannot
        // exceed d.a + k for channels within 0..1, this only acts when a colour channel is above
        // 1, as after Scaled with k > 1.
        float m = std::max({pr, pg, pb, 0.0f});
        if (m > outA) outA = Clamp01(m);
        if (outA <= 0) return;
        d.r = Clamp01(pr / outA);
        d.g = Clamp01(pg / outA);
        d.b = Clamp01(pb / outA);
        d.a = outA;
        break;
    }
    // Ignores the colour's rgb and scales alpha by 1 - k; at zero the pixel is reset so
    // transparent pixels stay black.
    case Ink::Erase:
        d.a = d.a * (1 - k);
        if (d.a <= 0) d = Color{};
        break;
    // Rgb is compared against the colour scaled by coverage alone, without its alpha, and alpha
    // against k, so painting with Max never darkens a channel or lowers alpha.
    case Ink::Max:
        d.r = std::max(d.r, c.r * (float)std::min(1.0, cover));
        d.g = std::max(d.g, c.g * (float)std::min(1.0, cover));
        d.b = std::max(d.b, c.b * (float)std::min(1.0, cover));
        d.a = std::max(d.a, k);
        break;
    }
}

// Fully transparent source pixels are skipped and Put clips anything outside dst; each pixel lands
// at full coverage with its own alpha as opacity.
void Paste(Canvas& dst, const Canvas& src, int x, int y, Ink ink) {
    for (int j = 0; j < src.height; ++j)
        for (int i = 0; i < src.width; ++i) {
            const Color& s = src.At(i, j);
            if (s.a > 0) dst.Put(x + i, y + j, s, 1.0, ink);
        }
}

static Color Sample(const Canvas& c, double x, double y) {
    // Bilinear in premultiplied terms so transparent black does not darken edges.
    x -= 0.5;
    y -= 0.5;
    int x0 = (int)std::floor(x), y0 = (int)std::floor(y);
    double fx = x - x0, fy = y - y0;
    double r = 0, g = 0, b = 0, a = 0;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            int sx = x0 + i, sy = y0 + j;
            // Neighbours outside the picture add nothing and the weights are not renormalised, so
            // alpha fades towards zero across the border's last half pixel.
            if (!c.Inside(sx, sy)) continue;
            double w = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
            const Color& p = c.At(sx, sy);
            r += p.r * p.a * w;
            g += p.g * p.a * w;
            b += p.b * p.a * w;
            a += p.a * w;
        }
    if (a <= 1e-6) return Color{};
    return Color{(float)(r / a), (float)(g / a), (float)(b / a), (float)a};
}

// Maps backwards: each destination pixel centre near (cx, cy) is rotated by -angle, divided by
// scale and looked up around the source's centre, so every covered destination pixel gets exactly
// one sample.
void PasteTransformed(Canvas& dst, const Canvas& src, double cx, double cy, double scale,
                      double angle, Ink ink, bool mirror) {
    // Half the scaled source diagonal plus 2 pixels bounds the source under any rotation; the box
    // is then clipped to dst.
    double half = std::hypot(src.width, src.height) * 0.5 * scale + 2;
    int x1 = std::max(0, (int)(cx - half)), x2 = std::min(dst.width - 1, (int)(cx + half));
    int y1 = std::max(0, (int)(cy - half)), y2 = std::min(dst.height - 1, (int)(cy + half));
    double cs = std::cos(-angle), sn = std::sin(-angle);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double sx = (dx * cs - dy * sn) / scale, sy = (dx * sn + dy * cs) / scale;
            // The flip happens in source space after the rotation is undone, so the source is
            // mirrored about its own vertical axis and then rotated.
            if (mirror) sx = -sx;
            Color s = Sample(src, sx + src.width * 0.5, sy + src.height * 0.5);
            // Samples at or below alpha 0.002 are dropped, removing the faint bilinear fringe.
            if (s.a > 0.002f) dst.Put(x, y, s, 1.0, ink);
        }
}

void Blur(Canvas& c, int r, int passes) {
    if (r <= 0) return;
    // Each direction writes into tmp and then swaps, so every output reads only that direction's
    // input; the stale pixels left in tmp are fully overwritten by the next direction.
    std::vector<Color> tmp(c.px.size());
    auto pass = [&](bool horizontal) {
        int len = horizontal ? c.width : c.height, lines = horizontal ? c.height : c.width;
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> Color& {
                return horizontal ? c.px[(size_t)l * c.width + i] : c.px[(size_t)i * c.width + l];
            };
            double sr = 0, sg = 0, sb = 0, sa = 0;
            // Window of n = 2r + 1 samples, with positions past either end clamped so the edge
            // pixel repeats. Example r = 1 on an alpha row [1, 0, 0]: the first window reads
            // pixels 0, 0, 1, so sa = 2 and output alpha is 2/3.
            int n = 2 * r + 1;
            for (int i = -r; i <= r; ++i) {
                const Color& p = at(std::clamp(i, 0, len - 1));
                sr += p.r * p.a, sg += p.g * p.a, sb += p.b * p.a, sa += p.a;
            }
            // After output i is written the window drops sample i - r and adds i + r + 1, so the
            // cost per pixel does not depend on r.
            for (int i = 0; i < len; ++i) {
                Color o{};
                // Colour is premultiplied sum over alpha sum, alpha the window average; windows
                // with no alpha become transparent black.
                if (sa > 1e-6) o = Color{(float)(sr / sa), (float)(sg / sa), (float)(sb / sa),
                                         (float)(sa / n)};
                (horizontal ? tmp[(size_t)l * c.width + i] : tmp[(size_t)i * c.width + l]) = o;
                const Color& out = at(std::clamp(i - r, 0, len - 1));
                const Color& in = at(std::clamp(i + r + 1, 0, len - 1));
                sr += in.r * in.a - out.r * out.a;
                sg += in.g * in.a - out.g * out.a;
                sb += in.b * in.a - out.b * out.a;
                sa += in.a - out.a;
            }
        }
        c.px.swap(tmp);
    };
    for (int p = 0; p < passes; ++p) {
        pass(true);
        pass(false);
    }
}

// Alpha is kept, so a renderer that ignores alpha shows the same colour as this picture over
// black.
void PremultiplyToBlack(Canvas& c) {
    for (Color& p : c.px) {
        p.r *= p.a;
        p.g *= p.a;
        p.b *= p.a;
    }
}

// Same premultiplication, then alpha forced to 1: the opaque result of compositing over black.
void FlattenOnBlack(Canvas& c) {
    for (Color& p : c.px) {
        p.r *= p.a;
        p.g *= p.a;
        p.b *= p.a;
        p.a = 1;
    }
}

// ---- shapes ---------------------------------------------------------------------------

// Coverage of a pixel whose centre lies d pixels outside (d > 0) or inside (d < 0).
static double Coverage(double d, double soft) {
    // Linear ramp 2 * soft pixels wide centred on the edge: with soft = 0.7, d = 0 gives 0.5, d =
    // -0.7 gives 1 and d = 0.7 gives 0.
    double v = 0.5 - d / (2 * soft);
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

template <class Dist>
static void FillByDistance(Canvas& c, double x1, double y1, double x2, double y2, Color col,
                           Ink ink, double soft, Dist dist) {
    int ix1 = std::max(0, (int)std::floor(x1 - soft - 1));
    int iy1 = std::max(0, (int)std::floor(y1 - soft - 1));
    int ix2 = std::min(c.width - 1, (int)std::ceil(x2 + soft + 1));
    int iy2 = std::min(c.height - 1, (int)std::ceil(y2 + soft + 1));
    for (int y = iy1; y <= iy2; ++y)
        for (int x = ix1; x <= ix2; ++x) {
            double cover = Coverage(dist(x + 0.5, y + 0.5), soft);
            if (cover > 0) c.Put(x, y, col, cover, ink);
        }
}

void FillCircle(Canvas& c, double cx, double cy, double r, Color col, Ink ink, double soft) {
    FillByDistance(c, cx - r, cy - r, cx + r, cy + r, col, ink, soft,
                   [&](double x, double y) { return std::hypot(x - cx, y - cy) - r; });
}

void FillEllipse(Canvas& c, double cx, double cy, double rx, double ry, double angle, Color col,
                 Ink ink, double soft) {
    // The box uses the larger radius on both axes so it covers the ellipse at any rotation.
    double m = std::max(rx, ry);
    double cs = std::cos(-angle), sn = std::sin(-angle);
    FillByDistance(c, cx - m, cy - m, cx + m, cy + m, col, ink, soft, [&](double x, double y) {
        double dx = x - cx, dy = y - cy;
        double lx = dx * cs - dy * sn, ly = dx * sn + dy * cs;
        // k is the normalised radius, 1 on the boundary. Example rx = 4, ry = 2, local point (8,
        // 0): k = 2 and the distance is (2 - 1) * 8 / 2 = 4, exact on the axes and approximate
        // between them.
        double k = std::hypot(lx / rx, ly / ry);
        // At the centre k is zero, so the smaller radius is returned as the depth.
        if (k < 1e-9) return -std::min(rx, ry);
        // Distance approximated along the ray through the centre.
        return (k - 1) * std::hypot(lx, ly) / k;
    });
}

void FillRing(Canvas& c, double cx, double cy, double r, double thickness, Color col, Ink ink,
              double soft) {
    // Distance to the centre circle minus half the thickness, so the band straddles radius r
    // evenly.
    double h = thickness * 0.5;
    FillByDistance(c, cx - r - h, cy - r - h, cx + r + h, cy + r + h, col, ink, soft,
                   [&](double x, double y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - h; });
}

// t is clamped to 0..1, so points beyond an end measure to that end; a zero-length segment gives
// the distance to a.
static double SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    double len2 = ab.x * ab.x + ab.y * ab.y;
    double t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0, 1.0) : 0.0;
    Vec2 q = a + ab * t;
    return std::hypot(p.x - q.x, p.y - q.y);
}

void FillCapsule(Canvas& c, Vec2 a, Vec2 b, double radius, Color col, Ink ink, double soft) {
    FillByDistance(c, std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius,
                   std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius, col, ink, soft,
                   [&](double x, double y) { return SegmentDistance(Vec2{x, y}, a, b) - radius; });
}

// All segments form one union by taking the minimum distance, so joints are painted once and
// translucent strokes do not darken where segments meet. One point gives a dot; an empty list
// draws nothing.
void StrokePath(Canvas& c, const std::vector<Vec2>& pts, double radius, Color col, Ink ink,
                double soft) {
    if (pts.empty()) return;
    double x1 = pts[0].x, y1 = pts[0].y, x2 = x1, y2 = y1;
    for (Vec2 p : pts) {
        x1 = std::min(x1, p.x), y1 = std::min(y1, p.y);
        x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
    }
    FillByDistance(c, x1 - radius, y1 - radius, x2 + radius, y2 + radius, col, ink, soft,
                   [&](double x, double y) {
                       double d = 1e9;
                       for (size_t i = 0; i + 1 < pts.size(); ++i)
                           d = std::min(d, SegmentDistance(Vec2{x, y}, pts[i], pts[i + 1]));
                       if (pts.size() == 1) d = std::hypot(x - pts[0].x, y - pts[0].y);
                       return d - radius;
                   });
}

// Fewer than three points draws nothing. The magnitude is the distance to the nearest edge,
// including the closing edge from last to first point, and the sign comes from counting crossings.
void FillPolygon(Canvas& c, const std::vector<Vec2>& pts, Color col, Ink ink, double soft) {
    if (pts.size() < 3) return;
    double x1 = pts[0].x, y1 = pts[0].y, x2 = x1, y2 = y1;
    for (Vec2 p : pts) {
        x1 = std::min(x1, p.x), y1 = std::min(y1, p.y);
        x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
    }
    FillByDistance(c, x1, y1, x2, y2, col, ink, soft, [&](double x, double y) {
        double d = 1e9;
        bool inside = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            d = std::min(d, SegmentDistance(Vec2{x, y}, pts[i], pts[j]));
            // Crossings of a ray towards +x; the first test also rules out horizontal edges, so
            // the division never sees zero.
            if ((pts[i].y > y) != (pts[j].y > y) &&
                x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                inside = !inside;
        }
        return inside ? -d : d;
    });
}

void FillRect(Canvas& c, double x1, double y1, double x2, double y2, Color col, Ink ink,
              double soft) {
    FillByDistance(c, x1, y1, x2, y2, col, ink, soft, [&](double x, double y) {
        double dx = std::max(x1 - x, x - x2), dy = std::max(y1 - y, y - y2);
        return std::max(dx, dy);
    });
}

void FillRoundRect(Canvas& c, double x1, double y1, double x2, double y2, double radius,
                   Color col, Ink ink, double soft) {
    double cx = (x1 + x2) * 0.5, cy = (y1 + y2) * 0.5;
    // Half extents of the inner rectangle whose corners are the arc centres: a 40 by 20 box with
    // radius 5 gives hx = 15, hy = 5.
    double hx = (x2 - x1) * 0.5 - radius, hy = (y2 - y1) * 0.5 - radius;
    FillByDistance(c, x1, y1, x2, y2, col, ink, soft, [&](double x, double y) {
        double qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
        // Euclidean distance to the inner rectangle outside it, negative distance to its nearest
        // side inside; subtracting the radius moves the edge out to the given box with rounded
        // corners.
        double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
        return outside + std::min(std::max(qx, qy), 0.0) - radius;
    });
}

// Returns 2 * points vertices alternating outer and inner radius, π / points apart, ready for
// FillPolygon.
std::vector<Vec2> StarPoints(double cx, double cy, double outer, double inner, int points,
                             double angle) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        double a = angle + i * 3.14159265358979 / points;
        double r = (i % 2 == 0) ? outer : inner;
        pts.push_back(Vec2{cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return pts;
}

void StrokeArc(Canvas& c, double cx, double cy, double r, double a0, double a1, double radius,
               Color col, Ink ink, double soft) {
    std::vector<Vec2> pts;
    // About one segment per 2 pixels of arc length, at least 4: a quarter arc of radius 40 gives n
    // = 31, so 32 points.
    int n = std::max(4, (int)(std::fabs(a1 - a0) * r / 2));
    for (int i = 0; i <= n; ++i) {
        double a = a0 + (a1 - a0) * i / n;
        pts.push_back(Vec2{cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    StrokePath(c, pts, radius, col, ink, soft);
}

// Coverage is (1 - d)^k, d being the distance from the centre over r; pixels at or beyond r are
// skipped. With k = 2, half way out the coverage is 0.25.
void Glow(Canvas& c, double cx, double cy, double r, Color col, double k, Ink ink) {
    int x1 = std::max(0, (int)(cx - r - 1)), x2 = std::min(c.width - 1, (int)(cx + r + 1));
    int y1 = std::max(0, (int)(cy - r - 1)), y2 = std::min(c.height - 1, (int)(cy + r + 1));
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
            if (d >= 1) continue;
            c.Put(x, y, col, std::pow(1 - d, k), ink);
        }
}

void VerticalGradient(Canvas& c, Color top, Color bottom) {
    for (int y = 0; y < c.height; ++y) {
        // t runs 0 to 1 from first row to last; a one-row canvas gets top. Alpha is forced to 1
        // whatever the colours carry.
        Color k = Mix(top, bottom, c.height > 1 ? (double)y / (c.height - 1) : 0);
        k.a = 1;
        for (int x = 0; x < c.width; ++x) c.At(x, y) = k;
    }
}
