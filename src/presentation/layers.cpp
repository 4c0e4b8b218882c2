// The pseudo-3-D layer scroller: every layer is a ring of textured squares that moves 3
// depth units toward the viewer each played frame, fades in near the viewer and out in the
// distance, and wraps from the near end back to the far end.
#include "presentation/layers.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/game_math.h"
#include "core/game_state.h"

BgLayer BgLayers[BgLayerMax];
int BgLayerCount = 0;

namespace {

constexpr float ScrollStep = 3.0f;

// One corner of a quad: position on the unit square and texture place.
struct Corner {
    float x, y, u, v;
};

// Two triangles, 0-1-2 and 3-4-5, covering the square with V 0 at its top.
constexpr Corner Corners[6] = {
    {-1, 1, 0, 0}, {1, 1, 1, 0}, {-1, -1, 0, 1}, {1, -1, 1, 1}, {-1, -1, 0, 1}, {1, 1, 1, 0},
};

int LayersInUse() { return std::clamp(BgLayerCount, 0, BgLayerMax); }

int QuadsInUse(const BgLayer& layer) { return std::clamp(layer.QuadCount, 0, BgQuadMax); }

// A mode-0 layer asks for its own count; the ring needs two quads at least and the record
// holds 11.
int QuadCountFor(int mode, int count) {
    if (mode != 0) return BgQuadMax;
    if (count < 2 || count > BgQuadMax) {
        std::fprintf(stderr, "layers: a sheet layer of %d quads is %s\n", count,
                     count < 2 ? "left empty" : "cut to 11");
        return count < 2 ? 0 : BgQuadMax;
    }
    return count;
}

void PlaceVertices(const BgLayer& layer, BgQuad& quad) {
    float halfDepth = layer.Spacing / 2;
    for (int j = 0; j < 6; j++) {
        BgVertex& v = quad.Vertices[j];
        const Corner& c = Corners[j];
        switch (layer.Mode) {
        case 0:  // a sheet facing the viewer
            v.x = layer.HalfWidth * c.x + quad.PosA;
            v.y = layer.HalfHeight * c.y + quad.PosB;
            v.z = quad.Depth;
            break;
        case 1:  // a wall: one Spacing deep, so neighbours join
            v.x = quad.PosA;
            v.y = layer.HalfHeight * c.y + quad.PosB;
            v.z = halfDepth * c.x + quad.Depth;
            break;
        case 2:  // a floor or ceiling
            v.x = layer.HalfWidth * c.x + quad.PosA;
            v.y = quad.PosB;
            v.z = halfDepth * c.y + quad.Depth;
            break;
        default:
            break;
        }
    }
}

// A quad that has passed the near end reappears as far beyond the far end as it went past.
void WrapDepth(const BgLayer& layer, BgQuad& quad) {
    float h = layer.Spacing / 2;
    if (quad.Depth < layer.NearZ - h)
        quad.Depth = (layer.FarZ + h) - ((layer.NearZ - h) - quad.Depth);
    else if (quad.Depth > layer.FarZ + h)
        quad.Depth = (layer.NearZ - h) + (quad.Depth - (layer.FarZ + h));
}

unsigned char AlphaAt(const BgLayer& layer, float z) {
    if (z <= layer.NearZ || z >= layer.FarZ) return 0;
    if (z < layer.FadeInZ)
        return static_cast<unsigned char>(static_cast<int>((z - layer.NearZ) * 255.0f /
                                                           (layer.FadeInZ - layer.NearZ)));
    if (z > layer.FadeOutZ)
        return static_cast<unsigned char>(static_cast<int>((layer.FarZ - z) * 255.0f /
                                                           (layer.FarZ - layer.FadeOutZ)));
    return 255;
}

}  // namespace

void ResetLayers() {
    int count = LayersInUse();
    for (int i = 0; i < count; i++) {
        int texture = BgLayers[i].Texture;
        if (texture <= 0) continue;  // a texture that failed to load
        bool seen = false;
        for (int k = 0; k < i && !seen; k++) seen = BgLayers[k].Texture == texture;
        if (!seen) DeleteImage(texture, 0);
    }
    BgLayerCount = 0;
}

void AddLayer(int texture, int textureSize, int sourceLeft, int sourceTop, int sourceRight,
              int sourceBottom, float halfWidth, float halfHeight, int mode, float farZ,
              float fadeOutZ, float fadeInZ, float nearZ, float posA, float posB, int count) {
    if (BgLayerCount < 0) BgLayerCount = 0;
    if (BgLayerCount >= BgLayerMax) return;
    BgLayer& layer = BgLayers[BgLayerCount];
    BgLayerCount += 1;
    layer.Mode = mode;
    layer.Texture = texture;
    layer.TextureSize = textureSize;
    layer.SourceLeft = sourceLeft;
    layer.SourceRight = sourceRight;
    layer.SourceTop = sourceTop;
    layer.SourceBottom = sourceBottom;
    layer.HalfWidth = halfWidth;
    layer.HalfHeight = halfHeight;
    layer.FarZ = farZ;
    layer.NearZ = nearZ;
    layer.FadeOutZ = fadeOutZ;
    layer.FadeInZ = fadeInZ;
    layer.QuadCount = QuadCountFor(mode, count);
    layer.Spacing = 0;
    if (layer.QuadCount < 2) return;
    layer.Spacing = (farZ - nearZ) / static_cast<float>(layer.QuadCount - 1);
    float size = static_cast<float>(textureSize);
    float uSpan = static_cast<float>(sourceRight - sourceLeft) / size;
    float uStart = static_cast<float>(sourceLeft) / size;
    float vSpan = static_cast<float>(sourceBottom - sourceTop) / size;
    float vStart = static_cast<float>(sourceTop) / size;
    for (int k = 0; k < layer.QuadCount; k++) {
        BgQuad& quad = layer.Quads[k];
        quad.PosA = posA;
        quad.PosB = posB;
        quad.Depth = nearZ - layer.Spacing + static_cast<float>(k) * layer.Spacing;
        for (int j = 0; j < 6; j++) {
            BgVertex& v = quad.Vertices[j];
            v.b = v.g = v.r = v.a = 255;
            v.u = uSpan * Corners[j].u + uStart;
            v.v = vSpan * Corners[j].v + vStart;
        }
    }
}

void ScrollLayers() {
    int layers = LayersInUse();
    for (int i = 0; i < layers; i++) {
        BgLayer& layer = BgLayers[i];
        int quads = QuadsInUse(layer);
        for (int k = 0; k < quads; k++) {
            layer.Quads[k].Depth -= ScrollStep;
            PlaceVertices(layer, layer.Quads[k]);
        }
        // A layer without both fade bands neither wraps nor fades.
        if (!(layer.FarZ > layer.FadeOutZ && layer.FadeInZ > layer.NearZ)) continue;
        for (int k = 0; k < quads; k++) {
            BgQuad& quad = layer.Quads[k];
            WrapDepth(layer, quad);  // the vertices follow at the next scroll
            for (BgVertex& v : quad.Vertices) v.a = AlphaAt(layer, v.z);
        }
    }
}

void SortLayerQuads() {
    int layers = LayersInUse();
    for (int i = 0; i < layers; i++) {
        BgLayer& layer = BgLayers[i];
        int quads = QuadsInUse(layer);
        for (int a = 0; a < quads; a++)
            for (int b = a + 1; b < quads; b++)
                if (layer.Quads[a].Depth < layer.Quads[b].Depth)
                    std::swap(layer.Quads[a], layer.Quads[b]);
    }
}

void DrawLayers() {
    if (PlayState == 0) {
        ScrollLayers();
        SortLayerQuads();
    }
    // No depth test: far quads come first within a layer, later layers lie over earlier ones.
    SetDrawClipRect(32, 16, 416, 464);
    int layers = LayersInUse();
    for (int i = 0; i < layers; i++) {
        const BgLayer& layer = BgLayers[i];
        int quads = QuadsInUse(layer);
        for (int k = 0; k < quads; k++) DrawTriangles3D(layer.Quads[k].Vertices, 2, layer.Texture, 1);
    }
    SetDrawClipRect(0, 0, 640, 480);
}

void SetCameraCenter(double x, double y) {
    KitMatrix m;
    MakeViewportMatrix(&m, static_cast<float>(x + 32), static_cast<float>(y + 16), 640, 480);
    SetViewportTransform(&m);
}
