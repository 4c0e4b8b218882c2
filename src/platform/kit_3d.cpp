// 3-D triangles through the kit's one perspective camera: the eye at (320, 240, -D) with
// D = 240 / tan 30 degrees, looking toward +z with y up, a 60-degree vertical field of view
// over the 640x480 target, near plane 0.1 D and far plane D + 20000 from the eye. A world
// point (x, y, z) lands at
//     screen x = cx + (x - 320) D / (z + D),  screen y = cy - (y - 240) D / (z + D)
// for the viewport centre (cx, cy) set with SetViewportTransform (the screen's centre until
// then). There is no depth test and no culling of back faces.
//
// Triangles are clipped against the near and far planes in world space, so nothing behind
// the eye is ever projected. SDL interpolates texture coordinates linearly on the screen,
// which bends textures seen at a slant; each triangle is therefore split at the midpoints of
// its edges, in world space, until the screen position of every edge's true midpoint lies
// within half a pixel of the point SDL would interpolate there. Pieces wholly outside the
// clip rectangle are dropped before they are split further.
#include <cmath>

#include "platform/kit_internal.h"

namespace kit {
namespace {

constexpr double EyeDistance = 415.69219381653056;  // 240 / tan 30 degrees
constexpr double EyeX = 320, EyeY = 240;
constexpr double NearDepth = 0.1 * EyeDistance;        // from the eye
constexpr double FarDepth = EyeDistance + 20000;      // from the eye
constexpr double Tolerance = 0.5;                      // pixels
constexpr int MaxSplits = 9;

// The viewport: screen = centre + half size x normalised device coordinates (y up).
struct Viewport {
    double scaleX = 320, scaleY = -240, centreX = 320, centreY = 240;
} viewport;

// A vertex in world space with its colour as fractions and its place in the sheet.
struct Point {
    double x, y, z;
    double r, g, b, a;
    double u, v;
};

struct Projected {
    double x, y;
};

Point Mix(const Point& p, const Point& q, double t) {
    auto lerp = [t](double a, double b) { return a + (b - a) * t; };
    return {lerp(p.x, q.x), lerp(p.y, q.y), lerp(p.z, q.z), lerp(p.r, q.r), lerp(p.g, q.g),
            lerp(p.b, q.b), lerp(p.a, q.a), lerp(p.u, q.u), lerp(p.v, q.v)};
}

Projected Project(const Point& p) {
    double depth = p.z + EyeDistance;
    double ndcX = (p.x - EyeX) * EyeDistance / (320.0 * depth);
    double ndcY = (p.y - EyeY) * EyeDistance / (240.0 * depth);
    return {viewport.centreX + viewport.scaleX * ndcX, viewport.centreY + viewport.scaleY * ndcY};
}

// Sutherland-Hodgman against one depth plane; keep = the side kept (+1 beyond, -1 before).
int ClipDepth(const Point* in, int n, Point* out, double plane, int keep) {
    int m = 0;
    for (int i = 0; i < n; i++) {
        const Point& p = in[i];
        const Point& q = in[(i + 1) % n];
        double dp = (p.z + EyeDistance - plane) * keep;
        double dq = (q.z + EyeDistance - plane) * keep;
        if (dp >= 0) out[m++] = p;
        if ((dp >= 0) != (dq >= 0)) out[m++] = Mix(p, q, dp / (dp - dq));
    }
    return m;
}

struct Batch {
    SDL_Texture* texture;
    SDL_BlendMode blend;
    SDL_Color paint;  // tint x blend parameter, as for a picture drawn white
    const SDL_Rect* clip;
};

Uint8 Channel(double paint, double fraction) {
    long v = std::lround(paint * fraction);
    return Uint8(v < 0 ? 0 : v > 255 ? 255 : v);
}

SDL_Vertex ToVertex(const Batch& batch, const Point& p, const Projected& s) {
    SDL_Vertex v;
    v.position = {float(s.x), float(s.y)};
    // The vertex alpha fades the whole premultiplied colour.
    v.color.r = Channel(batch.paint.r, p.r * p.a);
    v.color.g = Channel(batch.paint.g, p.g * p.a);
    v.color.b = Channel(batch.paint.b, p.b * p.a);
    v.color.a = Channel(batch.paint.a, p.a);
    v.tex_coord = {float(p.u), float(p.v)};
    return v;
}

bool OutsideClip(const Projected s[3], const SDL_Rect& clip) {
    double left = clip.x, top = clip.y, right = clip.x + clip.w, bottom = clip.y + clip.h;
    return (s[0].x < left && s[1].x < left && s[2].x < left) ||
           (s[0].x > right && s[1].x > right && s[2].x > right) ||
           (s[0].y < top && s[1].y < top && s[2].y < top) ||
           (s[0].y > bottom && s[1].y > bottom && s[2].y > bottom);
}

// How far the screen point SDL would interpolate halfway along an edge lies from where the
// edge's midpoint is really seen.
double MidpointError(const Point& p, const Point& q, const Projected& sp, const Projected& sq) {
    Projected real = Project(Mix(p, q, 0.5));
    return std::hypot(real.x - (sp.x + sq.x) / 2, real.y - (sp.y + sq.y) / 2);
}

void Emit(const Batch& batch, const Point& a, const Point& b, const Point& c, int splits) {
    const Point pts[3] = {a, b, c};
    Projected s[3];
    for (int i = 0; i < 3; i++) s[i] = Project(pts[i]);
    if (OutsideClip(s, *batch.clip)) return;
    if (splits < MaxSplits) {
        double worst = std::fmax(MidpointError(a, b, s[0], s[1]),
                                 std::fmax(MidpointError(b, c, s[1], s[2]),
                                           MidpointError(c, a, s[2], s[0])));
        if (worst > Tolerance) {
            Point ab = Mix(a, b, 0.5), bc = Mix(b, c, 0.5), ca = Mix(c, a, 0.5);
            Emit(batch, a, ab, ca, splits + 1);
            Emit(batch, ab, b, bc, splits + 1);
            Emit(batch, ca, bc, c, splits + 1);
            Emit(batch, ab, bc, ca, splits + 1);
            return;
        }
    }
    SDL_Vertex v[3];
    for (int i = 0; i < 3; i++) v[i] = ToVertex(batch, pts[i], s[i]);
    QueueTriangles(batch.texture, batch.blend, v, 3);
}

}  // namespace
}  // namespace kit

using namespace kit;

int DrawTriangles3D(const KitVertex3D* vertices, int triangles, int image, int transparent) {
    Picture* picture = FindPicture(image);
    if (!picture || !core.started || !vertices) return -1;
    if (triangles <= 0) return 0;
    Sheet& sheet = *picture->sheet;
    SDL_Texture* texture = SheetTexture(sheet, transparent != 0);
    if (!texture) return -1;
    bool opaque = picture->opaque || !transparent;
    for (int i = 0; i < triangles * 3 && opaque; i++) opaque = vertices[i].a == 255;
    Paint paint = PaintFor(0xFFFFFF, opaque);
    Batch batch = {texture, paint.blend, paint.colour, &drawState.clip};
    // Texture coordinates 0..1 cover the picture's own cell of the sheet.
    const SDL_Rect& cell = picture->source;
    double u0 = double(cell.x) / sheet.width, us = double(cell.w) / sheet.width;
    double v0 = double(cell.y) / sheet.height, vs = double(cell.h) / sheet.height;
    for (int t = 0; t < triangles; t++) {
        Point corner[3];
        for (int i = 0; i < 3; i++) {
            const KitVertex3D& k = vertices[t * 3 + i];
            corner[i] = {k.x, k.y, k.z, k.r / 255.0, k.g / 255.0, k.b / 255.0, k.a / 255.0,
                         u0 + k.u * us, v0 + k.v * vs};
        }
        // Near and far planes: a triangle becomes a polygon of up to five corners.
        Point nearClipped[4], clipped[5];
        int n = ClipDepth(corner, 3, nearClipped, NearDepth, 1);
        n = ClipDepth(nearClipped, n, clipped, FarDepth, -1);
        for (int i = 1; i + 1 < n; i++) Emit(batch, clipped[0], clipped[i], clipped[i + 1], 0);
    }
    return 0;
}

// Takes the viewport's centre and half sizes from a matrix made by MakeViewportMatrix.
int SetViewportTransform(const KitMatrix* matrix) {
    if (!matrix) return -1;
    viewport.scaleX = matrix->m[0][0];
    viewport.scaleY = matrix->m[1][1];
    viewport.centreX = matrix->m[3][0];
    viewport.centreY = matrix->m[3][1];
    return 0;
}
