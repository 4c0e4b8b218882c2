// Point, segment and quad tests of the spinning-square bomb.
#include <algorithm>
#include <cmath>

#include "core/collision.h"
#include "core/game_math.h"

double PointInCircle(double px, double py, double cx, double cy, double r) {
    double dx = px - cx;
    double dy = py - cy;
    return r * r > dx * dx + dy * dy ? 1.0 : 0.0;
}

double PointSegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    double ex = bx - ax;
    double ey = by - ay;
    double length2 = ex * ex + ey * ey;
    // A segment of no length is its one point.
    double t = 0.0;
    if (length2 != 0.0) t = -((ay - py) * ey + (ax - px) * ex) / length2;
    t = std::clamp(t, 0.0, 1.0);
    double dx = px - (ax + t * ex);
    double dy = py - (ay + t * ey);
    return std::sqrt(dx * dx + dy * dy);
}

void Sub2(Point2* out, Point2 a, Point2 b) {
    out->X = a.X - b.X;
    out->Y = a.Y - b.Y;
}

double Cross2(Point2 u, Point2 v) { return u.X * v.Y - u.Y * v.X; }

double Dot2(Point2 u, Point2 v) { return u.X * v.X + u.Y * v.Y; }

double AngleBetween(Point2 o, Point2 a, Point2 b) {
    Point2 u;
    Point2 v;
    Sub2(&u, a, o);
    Sub2(&v, b, o);
    return std::atan2(Cross2(u, v), Dot2(u, v));
}

int CircleTouchesQuad(const Point2 quad[4], double cx, double cy, double r) {
    for (int k = 0; k < 4; ++k) {
        if (PointInCircle(quad[k].X, quad[k].Y, cx, cy, r) != 0.0) return 1;
    }
    // The centre inside the quad: seen from two opposite corners it lies within the right
    // angle between the edge to the next corner and the edge back.
    Point2 c{cx, cy};
    double a0 = AngleBetween(quad[0], quad[1], c);
    double a2 = AngleBetween(quad[2], quad[3], c);
    if (a0 >= 0.0 && a0 <= HalfPi && a2 >= 0.0 && a2 <= HalfPi) return 1;
    for (int k = 0; k < 4; ++k) {
        const Point2& a = quad[k];
        const Point2& b = quad[(k + 1) % 4];
        if (PointSegmentDistance(cx, cy, a.X, a.Y, b.X, b.Y) < r) return 1;
    }
    return 0;
}
