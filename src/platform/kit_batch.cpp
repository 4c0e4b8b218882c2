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
//
// Plain colour rides along in a textured run: atlas and glyph pages keep a white block in a
// corner, and a plain quad samples its centre (white times the vertex colour is the colour
// itself). An opaque full-strength draw (blend off) joins a run of mode 1 as it is: with a
// source alpha of one, d' = s + d (1 - a) is s. So enemies and their life bars, or sparks
// and their rings, go out in one call instead of one each; only small opaque areas are moved
// under blending, since blending costs the software rasteriser more per pixel.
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
// A test hook: while set, flushed batches go nowhere (the frame is computed, not drawn).
bool drawsDropped = false;
// Counts every change to the batch (a queued draw, a flush), so that a draw can tell whether
// its quad is still the batch's last.
long batchSerial = 0;
double queuedArea = 0;  // screen pixels covered by the quads queued so far

// Flushing early keeps the renderer's own buffers small on huge frames.
constexpr size_t MaxBatchVertices = 4 * 8192;

// The software rasteriser starts on the triangles only once they reach it, and fills them
// on its own threads while the main thread goes on queueing. So a frame is handed over in
// parts, each once this many vertices or this much screen area has gone to the renderer
// since the last: the rasteriser fills the background and a busy frame's first bullets
// while the rest are still being queued, instead of starting when the frame is done.
constexpr double HandOverVertices = 6000;
constexpr double HandOverArea = 300000;
double handedVertices = 0, handedArea = 0, areaAtLastFlush = 0;

// Mesa's software rasteriser signals a part's fence on its own threads, under the fence's
// lock, while the thread queueing the next part looks at the fence without that lock and
// frees it as soon as the count says done, which can be while the last rasteriser thread
// still holds the lock; letting go of it then writes into freed memory (a rare crash in
// the allocator). So every part the kit hands over carries a GL sync object of the kit's
// own: the fence stays referenced, and so alive, until a later part is seen done, by when
// every rasteriser thread has long let go of it. Each part takes two syncs on its fence:
// looking at a sync lets Mesa drop that sync's reference (without the lock), so one is
// looked at and the other only keeps the fence.
using GlSync = struct __GLsync*;
struct SyncCalls {
    GlSync (*fence)(unsigned condition, unsigned flags) = nullptr;
    unsigned (*wait)(GlSync sync, unsigned flags, Uint64 timeout) = nullptr;
    void (*remove)(GlSync sync) = nullptr;
    void (*flush)() = nullptr;
};
constexpr unsigned GlSyncGpuCommandsComplete = 0x9117;
constexpr unsigned GlAlreadySignaled = 0x911A, GlConditionSatisfied = 0x911C;

struct HeldPart {
    GlSync looked = nullptr, kept = nullptr;
};
constexpr int MaxHeldParts = 64;
HeldPart heldParts[MaxHeldParts];  // oldest first
int heldPartCount = 0;

const SyncCalls& Sync() {
    static const SyncCalls calls = [] {
        SyncCalls c;
        c.fence = reinterpret_cast<decltype(c.fence)>(SDL_GL_GetProcAddress("glFenceSync"));
        c.wait = reinterpret_cast<decltype(c.wait)>(SDL_GL_GetProcAddress("glClientWaitSync"));
        c.remove = reinterpret_cast<decltype(c.remove)>(SDL_GL_GetProcAddress("glDeleteSync"));
        c.flush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
        if (!c.fence || !c.wait || !c.remove) c.fence = nullptr;
        return c;
    }();
    return calls;
}

void LetGoOfOldest() {
    const SyncCalls& gl = Sync();
    gl.remove(heldParts[0].looked);
    gl.remove(heldParts[0].kept);
    heldPartCount--;
    for (int i = 0; i < heldPartCount; i++) heldParts[i] = heldParts[i + 1];
}

bool PartDone(const HeldPart& part, Uint64 timeout) {
    unsigned status = Sync().wait(part.looked, 0, timeout);
    return status == GlAlreadySignaled || status == GlConditionSatisfied;
}

// Lets go of every part followed by one seen done; the last part seen done stays held.
void LetGoOfFinishedParts() {
    while (heldPartCount >= 2 && PartDone(heldParts[1], 0)) LetGoOfOldest();
    // A rasteriser this far behind is waited for (Mesa itself waits long before).
    while (heldPartCount >= MaxHeldParts && PartDone(heldParts[1], 1000000000ull)) LetGoOfOldest();
}

}  // namespace

// Both renderers the kit takes run on OpenGL, whose context is current once SDL's queued
// commands have gone out.
void HandOverPart() {
    handedVertices = 0;
    handedArea = 0;
    if (!core.started) return;
    SDL_RenderFlush(core.renderer);
    const SyncCalls& gl = Sync();
    if (gl.flush) gl.flush();
    if (!gl.fence || heldPartCount >= MaxHeldParts) return;
    // Both syncs take the fence of the part just flushed: nothing is queued between them.
    HeldPart part = {gl.fence(GlSyncGpuCommandsComplete, 0), gl.fence(GlSyncGpuCommandsComplete, 0)};
    if (!part.looked || !part.kept) {
        if (part.looked) gl.remove(part.looked);
        if (part.kept) gl.remove(part.kept);
        return;
    }
    heldParts[heldPartCount++] = part;
    LetGoOfFinishedParts();
}

void LetGoOfHandedParts() {
    if (!core.started || !Sync().fence) {
        heldPartCount = 0;
        return;
    }
    // Finishing the renderer's work waits for the last part under its fence's lock.
    static const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    SDL_RenderFlush(core.renderer);
    if (finish) finish();
    while (heldPartCount > 0) LetGoOfOldest();
}

namespace {

// Opaque screen area a run may carry under blending instead of with blending off.
constexpr double MaxOpaqueAreaUnderBlend = 128 * 128;
double opaqueAreaUnderBlend = 0;
// Marks (as texture user data) the textures holding a white block; see WhiteTexelCentre.
int whiteBlockMark = 0;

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

double QuadArea(const SDL_FPoint c[4]) {
    return std::fabs(double(c[1].x - c[0].x) * (c[3].y - c[0].y) -
                     double(c[1].y - c[0].y) * (c[3].x - c[0].x));
}

// The centre of the texture's white block as texture coordinates; false when it has none.
bool WhiteTexelCentre(SDL_Texture* texture, SDL_FPoint* uv) {
    if (!texture || SDL_GetTextureUserData(texture) != &whiteBlockMark) return false;
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w < WhiteBlockSize ||
        h < WhiteBlockSize)
        return false;
    *uv = {float(w - WhiteBlockSize / 2 - 0.5) / float(w),
           float(h - WhiteBlockSize / 2 - 0.5) / float(h)};
    return true;
}

// Where the next draw's vertices go: the current run when it can carry them, else a new one.
// A plain draw (texture nullptr) joining a textured run gets the run's white texel in
// *plainUv; *joined says so.
void Begin(SDL_Texture* texture, SDL_BlendMode blend, double opaqueArea, bool* joined,
           SDL_FPoint* plainUv) {
    *joined = false;
    if (!vertices.empty() && vertices.size() < MaxBatchVertices) {
        static const SDL_BlendMode alpha = BlendFunction(1);
        bool sameBlend = blend == batchBlend;
        bool opaqueUnderBlend = false;  // this draw goes under the run's blending
        bool runUnderBlend = false;     // the run so far goes under this draw's blending
        if (!sameBlend && blend == SDL_BLENDMODE_NONE && batchBlend == alpha)
            opaqueUnderBlend = opaqueAreaUnderBlend + opaqueArea <= MaxOpaqueAreaUnderBlend;
        if (!sameBlend && blend == alpha && batchBlend == SDL_BLENDMODE_NONE)
            runUnderBlend = opaqueAreaUnderBlend <= MaxOpaqueAreaUnderBlend;
        SDL_FPoint white;
        bool sameTexture = texture == batchTexture;
        bool plainOnRun = !texture && WhiteTexelCentre(batchTexture, &white);
        bool runOnTexture = !batchTexture && texture && WhiteTexelCentre(texture, &white);
        if ((sameBlend || opaqueUnderBlend || runUnderBlend) &&
            (sameTexture || plainOnRun || runOnTexture)) {
            opaqueAreaUnderBlend += opaqueArea;
            if (runUnderBlend) batchBlend = blend;
            if (runOnTexture) {
                for (SDL_Vertex& v : vertices) v.tex_coord = white;
                batchTexture = texture;
            }
            if (plainOnRun) {
                *joined = true;
                *plainUv = white;
            }
            return;
        }
    }
    if (!vertices.empty()) FlushBatch();
    batchTexture = texture;
    batchBlend = blend;
    opaqueAreaUnderBlend = blend == SDL_BLENDMODE_NONE ? opaqueArea : 0;
}

void Append(const SDL_FPoint corners[4], const SDL_FPoint uv[4], SDL_Color colour,
            bool plain, SDL_FPoint plainUv) {
    queuedArea += QuadArea(corners);
    batchSerial++;
    int base = int(vertices.size());
    for (int i = 0; i < 4; i++) vertices.push_back({corners[i], colour, plain ? plainUv : uv[i]});
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) indices.push_back(base + i);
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
    bool plain = false;
    SDL_FPoint white = {0, 0};
    Begin(texture, paint.blend, paint.blend == SDL_BLENDMODE_NONE ? QuadArea(corners) : 0, &plain,
          &white);
    Append(corners, uv, paint.colour, plain, white);
    return batchSerial;
}

bool QuadIsLast(long serial) { return serial >= 0 && serial == batchSerial && vertices.size() >= 4; }

bool DropLastQuad(long serial) {
    if (serial != batchSerial || vertices.size() < 4) return false;
    const SDL_Vertex* v = &vertices[vertices.size() - 4];
    const SDL_FPoint corners[4] = {v[0].position, v[1].position, v[2].position, v[3].position};
    queuedArea -= QuadArea(corners);
    vertices.resize(vertices.size() - 4);
    indices.resize(indices.size() - 6);
    batchSerial++;
    return true;
}

void QueueRect(const Paint& paint, int x, int y, int w, int h) {
    if (!core.started || w <= 0 || h <= 0) return;
    float x0 = float(x), y0 = float(y), x1 = float(x + w), y1 = float(y + h);
    const SDL_FPoint corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const SDL_FPoint uv[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    QueueQuad(nullptr, paint, corners, uv);
}

void QueueTriangles(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* v, int count) {
    if (!core.started || count <= 0) return;
    bool plain = false;
    SDL_FPoint white = {0, 0};
    // Triangles drawn with blending off stay so.
    Begin(texture, blend, blend == SDL_BLENDMODE_NONE ? 2 * MaxOpaqueAreaUnderBlend : 0, &plain,
          &white);
    batchSerial++;
    int base = int(vertices.size());
    for (int i = 0; i < count; i++) {
        vertices.push_back(v[i]);
        if (plain) vertices.back().tex_coord = white;
        indices.push_back(base + i);
    }
}

void FlushBatch() {
    if (vertices.empty()) return;
    batchSerial++;
    if (core.started && !drawsDropped) {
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
        handedVertices += double(vertices.size());
        handedArea += queuedArea - areaAtLastFlush;
        if (handedVertices >= HandOverVertices || handedArea >= HandOverArea) HandOverPart();
    }
    areaAtLastFlush = queuedArea;
    vertices.clear();
    indices.clear();
    batchTexture = nullptr;
}

void MarkWhiteBlock(SDL_Texture* texture) {
    std::vector<Uint32> white(WhiteBlockSize * WhiteBlockSize, 0xFFFFFFFFu);
    int w = 0, h = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 ||
        w < WhiteBlockSize || h < WhiteBlockSize)
        return;
    SDL_Rect corner = {w - WhiteBlockSize, h - WhiteBlockSize, WhiteBlockSize, WhiteBlockSize};
    if (SDL_UpdateTexture(texture, &corner, white.data(), WhiteBlockSize * 4) == 0)
        SDL_SetTextureUserData(texture, &whiteBlockMark);
}

int GeometryCallCount() { return geometryCalls; }

void SetDrawsDropped(bool on) { drawsDropped = on; }

double QueuedQuadArea() { return queuedArea; }

}  // namespace kit
