// Pseudo-3-D background layers: textured squares arranged as a tunnel, a floor or a stack of
// sheets that fly toward the viewer, fade with depth and wrap around to the far end.
#pragma once

#include "platform/kit.h"

using BgVertex = KitVertex3D;

constexpr int BgLayerMax = 10;
constexpr int BgQuadMax = 11;

struct BgQuad {
    float PosA;   // x of the centre; a wall's x
    float PosB;   // y of the centre; a floor's y
    float Depth;  // z of the centre
    BgVertex Vertices[6];  // two triangles: 0, 1, 2 and 3, 4, 5
};

struct BgLayer {
    int Mode;  // 0 sheet facing the viewer, 1 wall (x = PosA), 2 floor or ceiling (y = PosB)
    int Texture;
    int TextureSize;
    int SourceLeft, SourceRight, SourceTop, SourceBottom;
    float HalfWidth, HalfHeight;
    float Spacing;
    float FarZ, NearZ, FadeOutZ, FadeInZ;
    int QuadCount;  // 2 to 11
    BgQuad Quads[BgQuadMax];
};

extern BgLayer BgLayers[BgLayerMax];
extern int BgLayerCount;

// Drops every layer and releases each distinct texture they held, once.
void ResetLayers();
// Appends a layer; count is used only by sheets (mode 0), the other modes have 11 quads.
// Does nothing when every layer is in use.
void AddLayer(int texture, int textureSize, int sourceLeft, int sourceTop, int sourceRight,
              int sourceBottom, float halfWidth, float halfHeight, int mode, float farZ,
              float fadeOutZ, float fadeInZ, float nearZ, float posA, float posB, int count);
void ScrollLayers();
void SortLayerQuads();
// Scrolls and sorts while play runs, then draws every layer inside the field.
void DrawLayers();
// Moves the vanishing point to field (x, y).
void SetCameraCenter(double x, double y);

// Loads the textures of a stage's layer set and adds its layers (stage 4 the tunnel, 5 the
// floor, 6 the sheets; other stages have none). The caller resets the list first.
void AddStageLayers(int stage);
