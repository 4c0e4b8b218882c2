// Shapes: rectangles, circles, triangles, lines and points, rasterised here into runs of whole
// pixels so that every pixel of a shape is painted exactly once. Stacked additive outlines
// (a ring drawn as many circles of growing radius) then brighten evenly, with no bright seams.
//
// Coordinates are pixel corners: pixel (x, y) covers [x, x+1) x [y, y+1). Rectangles exclude
// their right and bottom edges. A circle of radius r at (cx, cy) covers the pixels whose
// distance from pixel (cx, cy) rounds to at most r (filled) or to exactly r (outline), so the
// outlines of radius r and r + 1 tile without overlap. Thin lines are Bresenham lines that
// leave out their end point; thick lines and triangles paint the pixels whose centres lie
// inside the shape.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/kit_internal.h"

namespace kit {
namespace {

struct Span {
    int y, x0, x1;  // pixels x0 .. x1 - 1 of row y
};

// Paints the spans, merging a span into the rectangle above it when it has the same extent.
void PaintSpans(const std::vector<Span>& spans, KitColor colour) {
    if (!core.started || spans.empty()) return;
    Paint paint = PaintFor(colour, true);
    SDL_Rect run = {0, 0, 0, 0};
    for (const Span& s : spans) {
        int x0 = std::max(s.x0, 0), x1 = std::min(s.x1, ScreenWidth);
        if (x0 >= x1 || s.y < 0 || s.y >= ScreenHeight) continue;
        if (run.w > 0 && run.x == x0 && run.w == x1 - x0 && run.y + run.h == s.y) {
            run.h++;
            continue;
        }
        QueueRect(paint, run.x, run.y, run.w, run.h);
        run = {x0, s.y, x1 - x0, 1};
    }
    QueueRect(paint, run.x, run.y, run.w, run.h);
}

// Sorts pixels by row and column, drops repeats and joins neighbours into spans.
std::vector<Span> SpansOfPixels(std::vector<SDL_Point>& pixels) {
    std::sort(pixels.begin(), pixels.end(), [](const SDL_Point& a, const SDL_Point& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    std::vector<Span> spans;
    for (const SDL_Point& p : pixels) {
        if (!spans.empty() && spans.back().y == p.y && p.x < spans.back().x1) continue;
        if (!spans.empty() && spans.back().y == p.y && p.x == spans.back().x1)
            spans.back().x1++;
        else
            spans.push_back({p.y, p.x, p.x + 1});
    }
    return spans;
}

// Cuts a segment to a box just larger than the screen (Liang-Barsky), so that lines from far
// away cost no more than lines on the screen. An end inside the box stays where it is.
bool ClipSegment(int& x1, int& y1, int& x2, int& y2) {
    const double lo[2] = {-2, -2}, hi[2] = {ScreenWidth + 2.0, ScreenHeight + 2.0};
    double p0[2] = {double(x1), double(y1)}, d[2] = {double(x2) - x1, double(y2) - y1};
    bool inside1 = p0[0] >= lo[0] && p0[0] <= hi[0] && p0[1] >= lo[1] && p0[1] <= hi[1];
    bool inside2 = x2 >= lo[0] && x2 <= hi[0] && y2 >= lo[1] && y2 <= hi[1];
    if (inside1 && inside2) return true;
    double t0 = 0, t1 = 1;
    for (int axis = 0; axis < 2; axis++) {
        if (d[axis] == 0) {
            if (p0[axis] < lo[axis] || p0[axis] > hi[axis]) return false;
            continue;
        }
        double a = (lo[axis] - p0[axis]) / d[axis], b = (hi[axis] - p0[axis]) / d[axis];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    int nx1 = int(std::lround(p0[0] + t0 * d[0])), ny1 = int(std::lround(p0[1] + t0 * d[1]));
    int nx2 = int(std::lround(p0[0] + t1 * d[0])), ny2 = int(std::lround(p0[1] + t1 * d[1]));
    if (!inside1) {
        x1 = nx1;
        y1 = ny1;
    }
    if (!inside2) {
        x2 = nx2;
        y2 = ny2;
    }
    return true;
}

// The pixels of a Bresenham line from (x1, y1) to (x2, y2), the end point included or not.
void LinePixels(int x1, int y1, int x2, int y2, bool withEnd, std::vector<SDL_Point>& out) {
    bool endCut = false;
    {
        int ex = x2, ey = y2;
        if (!ClipSegment(x1, y1, x2, y2)) return;
        endCut = ex != x2 || ey != y2;
    }
    if (endCut) withEnd = true;  // the real end is off the screen anyway
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    for (;;) {
        if (x == x2 && y == y2) {
            if (withEnd) out.push_back({x, y});
            return;
        }
        out.push_back({x, y});
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// The pixels whose centres lie inside a convex polygon (left and top edges in, right and
// bottom edges out, so two polygons sharing an edge never both paint a pixel).
std::vector<Span> ConvexSpans(const double* xs, const double* ys, int n) {
    std::vector<Span> spans;
    double top = *std::min_element(ys, ys + n), bottom = *std::max_element(ys, ys + n);
    int row0 = std::max(0, int(std::floor(top))), row1 = std::min(ScreenHeight, int(std::ceil(bottom)));
    for (int row = row0; row < row1; row++) {
        double yc = row + 0.5, left = 1e30, right = -1e30;
        for (int i = 0; i < n; i++) {
            double xa = xs[i], ya = ys[i], xb = xs[(i + 1) % n], yb = ys[(i + 1) % n];
            if (!((ya <= yc && yc < yb) || (yb <= yc && yc < ya))) continue;
            double x = xa + (yc - ya) * (xb - xa) / (yb - ya);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (!(left < right)) continue;
        left = std::clamp(left, -1.0, double(ScreenWidth) + 1);
        right = std::clamp(right, -1.0, double(ScreenWidth) + 1);
        int x0 = int(std::ceil(left - 0.5)), x1 = int(std::ceil(right - 0.5));
        if (x0 < x1) spans.push_back({row, x0, x1});
    }
    return spans;
}

// Largest d >= 0 with 4 d^2 < q, or -1 when there is none.
long long HalfWidth(long long q) {
    if (q <= 0) return -1;
    long long d = (long long)(std::sqrt(double(q)) / 2);
    while (d > 0 && 4 * d * d >= q) d--;
    while (4 * (d + 1) * (d + 1) < q) d++;
    return d;
}

}  // namespace
}  // namespace kit

using namespace kit;

int DrawRectShape(int x1, int y1, int x2, int y2, KitColor colour, int fill) {
    if (!core.started) return -1;
    int left = std::min(x1, x2), right = std::max(x1, x2);
    int top = std::min(y1, y2), bottom = std::max(y1, y2);
    left = std::clamp(left, -1, ScreenWidth + 1);
    right = std::clamp(right, -1, ScreenWidth + 1);
    top = std::clamp(top, -1, ScreenHeight + 1);
    bottom = std::clamp(bottom, -1, ScreenHeight + 1);
    int w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0) return 0;
    std::vector<Span> spans;
    if (fill || w <= 2 || h <= 2) {
        for (int y = top; y < bottom; y++) spans.push_back({y, left, right});
    } else {
        spans.push_back({top, left, right});
        for (int y = top + 1; y < bottom - 1; y++) {
            spans.push_back({y, left, left + 1});
            spans.push_back({y, right - 1, right});
        }
        spans.push_back({bottom - 1, left, right});
    }
    PaintSpans(spans, colour);
    return 0;
}

int DrawCircleShape(int x, int y, int radius, KitColor colour, int fill) {
    if (!core.started) return -1;
    if (radius < 0) return 0;
    // Far larger than the screen either way; keeps the arithmetic below in range.
    long long r = std::min(radius, 1 << 24), outer = (2 * r + 1) * (2 * r + 1), inner = (2 * r - 1) * (2 * r - 1);
    std::vector<Span> spans;
    long long first = std::max<long long>(-r, -(long long)y - 1);
    long long last = std::min<long long>(r, (long long)ScreenHeight - y);
    for (long long dy = first; dy <= last; dy++) {
        long long wo = HalfWidth(outer - 4 * dy * dy);
        if (wo < 0) continue;
        long long wi = (fill || r == 0) ? -1 : HalfWidth(inner - 4 * dy * dy);
        int row = int(y + dy);
        long long cx = x;
        auto clampX = [](long long v) { return int(std::clamp<long long>(v, -1, ScreenWidth + 1)); };
        if (wi < 0) {
            spans.push_back({row, clampX(cx - wo), clampX(cx + wo + 1)});
        } else {
            spans.push_back({row, clampX(cx - wo), clampX(cx - wi)});
            spans.push_back({row, clampX(cx + wi + 1), clampX(cx + wo + 1)});
        }
    }
    PaintSpans(spans, colour);
    return 0;
}

int DrawTriangleShape(int x1, int y1, int x2, int y2, int x3, int y3, KitColor colour, int fill) {
    if (!core.started) return -1;
    if (fill) {
        const double xs[3] = {double(x1), double(x2), double(x3)};
        const double ys[3] = {double(y1), double(y2), double(y3)};
        PaintSpans(ConvexSpans(xs, ys, 3), colour);
        return 0;
    }
    std::vector<SDL_Point> pixels;
    LinePixels(x1, y1, x2, y2, true, pixels);
    LinePixels(x2, y2, x3, y3, true, pixels);
    LinePixels(x3, y3, x1, y1, true, pixels);
    PaintSpans(SpansOfPixels(pixels), colour);
    return 0;
}

int DrawLineShape(int x1, int y1, int x2, int y2, KitColor colour, int thickness) {
    if (!core.started) return -1;
    if (thickness <= 1) {
        std::vector<SDL_Point> pixels;
        LinePixels(x1, y1, x2, y2, false, pixels);
        PaintSpans(SpansOfPixels(pixels), colour);
        return 0;
    }
    // A band thickness wide around the line through the two pixels' centres.
    double ax = x1 + 0.5, ay = y1 + 0.5, bx = x2 + 0.5, by = y2 + 0.5;
    double length = std::hypot(bx - ax, by - ay);
    if (length == 0) return 0;
    double nx = -(by - ay) / length * thickness / 2, ny = (bx - ax) / length * thickness / 2;
    const double xs[4] = {ax + nx, bx + nx, bx - nx, ax - nx};
    const double ys[4] = {ay + ny, by + ny, by - ny, ay - ny};
    PaintSpans(ConvexSpans(xs, ys, 4), colour);
    return 0;
}

int DrawPoint(int x, int y, KitColor colour) {
    if (!core.started) return -1;
    PaintSpans({{y, x, x + 1}}, colour);
    return 0;
}
