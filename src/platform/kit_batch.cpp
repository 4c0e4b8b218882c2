// The batch every draw goes through: consecutive triangles with the same texture and blend
// function share one SDL_RenderGeometry call, so a screen of bullets costs a handful of calls.
//
// Blending works on premultiplied colour throughout (picture textures are premultiplied when
// loaded, glyphs are stored as premultiplied white). The blend parameter p and the tint are
// folded into the vertex colour: rgb = colour x tint x p, alpha = p. With source s (already
// multiplied by its own alpha a) and screen d, the modes are:
//   0 none        d' = s + d (1 - a)          the picture's own transparency at full strength;
//                                             the parameter is ignored
//   1 alpha       d' = s p + d (1 - a p)
//   2 additive    d' = d + s p
//   3 subtractive d' = d - s p                (the screen minus the source; fades use it)
//   4 multiply    d' = d s p + d (1 - a p)    (the screen times the source, faded by p)
// The screen's own alpha is left alone by modes 2 to 4. Any other mode draws as mode 0.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/kit_internal.h"

namespace kit {
namespace {

std::vector<SDL_Vertex> vertices;
std::vector<int> indices;
SDL_Texture* batchTexture = nullptr;
SDL_BlendMode batchBlend = SDL_BLENDMODE_NONE;
int geometryCalls = 0;
// Counts every change to the batch (a queued draw, a flush), so that a draw can tell whether
// its quad is still the batch's last.
long batchSerial = 0;
double queuedArea = 0;  // screen pixels covered by the quads queued so far

// Flushing early keeps the renderer's own buffers small on huge frames.
constexpr size_t MaxBatchVertices = 4 * 8192;

SDL_BlendMode Compose(SDL_BlendFactor src, SDL_BlendFactor dst, SDL_BlendOperation op,
                      SDL_BlendFactor srcAlpha, SDL_BlendFactor dstAlpha) {
    return SDL_ComposeCustomBlendMode(src, dst, op, srcAlpha, dstAlpha, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode BlendFunction(int mode) {
    static const SDL_BlendMode alpha =
        Compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    static const SDL_BlendMode additive =
        Compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE);
    static const SDL_BlendMode subtractive =
        Compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_REV_SUBTRACT,
                SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE);
    static const SDL_BlendMode multiply =
        Compose(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE);
    switch (mode) {
        case 2: return additive;
        case 3: return subtractive;
        case 4: return multiply;
        default: return alpha;
    }
}

Uint8 Scale255(int a, int b) { return Uint8((a * b + 127) / 255); }

void Append(const SDL_FPoint corners[4], const SDL_FPoint uv[4], SDL_Color colour) {
    queuedArea += std::fabs(double(corners[1].x - corners[0].x) * (corners[3].y - corners[0].y) -
                            double(corners[1].y - corners[0].y) * (corners[3].x - corners[0].x));
    batchSerial++;
    int base = int(vertices.size());
    for (int i = 0; i < 4; i++) vertices.push_back({corners[i], colour, uv[i]});
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) indices.push_back(base + i);
}

void Begin(SDL_Texture* texture, SDL_BlendMode blend) {
    if (!vertices.empty() &&
        (texture != batchTexture || blend != batchBlend || vertices.size() >= MaxBatchVertices))
        FlushBatch();
    batchTexture = texture;
    batchBlend = blend;
}

}  // namespace

Paint PaintFor(KitColor base, bool opaqueSource) {
    return PaintWithTint(base, drawState.tint, opaqueSource);
}

Paint PaintWithTint(KitColor base, const int tint[3], bool opaqueSource) {
    int mode = drawState.blendMode;
    if (mode < 0 || mode > 4) mode = 0;
    int p = mode == 0 ? 255 : drawState.blendParam;
    int rgb[3] = {int((base >> 16) & 255), int((base >> 8) & 255), int(base & 255)};
    Paint paint;
    paint.blend = BlendFunction(mode);
    paint.colour.r = Scale255(Scale255(rgb[0], tint[0]), p);
    paint.colour.g = Scale255(Scale255(rgb[1], tint[1]), p);
    paint.colour.b = Scale255(Scale255(rgb[2], tint[2]), p);
    paint.colour.a = Uint8(p);
    // s + d (1 - a) with a = 1 is s alone.
    if (opaqueSource && p == 255 && mode <= 1) paint.blend = SDL_BLENDMODE_NONE;
    return paint;
}

long QueueQuad(SDL_Texture* texture, const Paint& paint, const SDL_FPoint corners[4],
               const SDL_FPoint uv[4]) {
    if (!core.started) return -1;
    Begin(texture, paint.blend);
    Append(corners, uv, paint.colour);
    return batchSerial;
}

bool QuadIsLast(long serial) { return serial >= 0 && serial == batchSerial && vertices.size() >= 4; }

bool DropLastQuad(long serial) {
    if (serial != batchSerial || vertices.size() < 4) return false;
    const SDL_Vertex* v = &vertices[vertices.size() - 4];
    queuedArea -= std::fabs(double(v[1].position.x - v[0].position.x) * (v[3].position.y - v[0].position.y) -
                            double(v[1].position.y - v[0].position.y) * (v[3].position.x - v[0].position.x));
    vertices.resize(vertices.size() - 4);
    indices.resize(indices.size() - 6);
    batchSerial++;
    return true;
}

void QueueRect(const Paint& paint, int x, int y, int w, int h) {
    if (!core.started || w <= 0 || h <= 0) return;
    Begin(nullptr, paint.blend);
    float x0 = float(x), y0 = float(y), x1 = float(x + w), y1 = float(y + h);
    const SDL_FPoint corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const SDL_FPoint uv[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    Append(corners, uv, paint.colour);
}

void QueueTriangles(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* v, int count) {
    if (!core.started || count <= 0) return;
    Begin(texture, blend);
    batchSerial++;
    int base = int(vertices.size());
    for (int i = 0; i < count; i++) {
        vertices.push_back(v[i]);
        indices.push_back(base + i);
    }
}

void FlushBatch() {
    if (vertices.empty()) return;
    batchSerial++;
    if (core.started) {
        SDL_Renderer* renderer = core.renderer;
        if (batchTexture) {
            SDL_ScaleMode wanted = drawState.filter ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
            SDL_ScaleMode now;
            if (SDL_GetTextureScaleMode(batchTexture, &now) == 0 && now != wanted) {
                // The filter is texture state: earlier queued draws must not see the change.
                SDL_RenderFlush(renderer);
                SDL_SetTextureScaleMode(batchTexture, wanted);
            }
            SDL_SetTextureBlendMode(batchTexture, batchBlend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, batchBlend);
        }
        SDL_RenderGeometry(renderer, batchTexture, vertices.data(), int(vertices.size()),
                           indices.data(), int(indices.size()));
        geometryCalls++;
    }
    vertices.clear();
    indices.clear();
    batchTexture = nullptr;
}

int GeometryCallCount() { return geometryCalls; }

double QueuedQuadArea() { return queuedArea; }

}  // namespace kit
