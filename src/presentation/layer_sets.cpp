// The layer sets of the stages that fly through space: stage 4's square tunnel (floor and
// ceiling at y 40 and 440, walls at x 24 and 624, each wall in two halves), stage 5's wide
// floor at y -40 and stage 6's stack of eight sheets.
#include "presentation/layers.h"

#include <cstdio>

namespace {

// How a row comes by its texture: loaded for that row alone, or the texture of the row
// before it (one picture shared by several walls or floors).
enum TextureUse { OwnTexture, SharedTexture };

struct LayerRow {
    int stage;
    const char* file;  // under dat/img/back/
    TextureUse use;
    int mode;
    float farZ, fadeOutZ, fadeInZ, nearZ;
    float posA, posB;
    int count;  // sheets only; walls and floors have 11 quads
};

constexpr int TextureSize = 512;
constexpr float HalfSize = 100;

constexpr LayerRow LayerRows[] = {
    // Stage 4: the tunnel. The floor and ceiling load their pictures separately.
    {4, "back500.jpg", OwnTexture, 2, 800, 600, -500, -700, 124, 40, 11},
    {4, "back501.jpg", OwnTexture, 2, 800, 600, -500, -700, 324, 40, 11},
    {4, "back502.jpg", OwnTexture, 2, 800, 600, -500, -700, 524, 40, 11},
    {4, "back500.jpg", OwnTexture, 2, 800, 600, -500, -700, 124, 440, 11},
    {4, "back501.jpg", OwnTexture, 2, 800, 600, -500, -700, 324, 440, 11},
    {4, "back502.jpg", OwnTexture, 2, 800, 600, -500, -700, 524, 440, 11},
    {4, "back503.jpg", OwnTexture, 1, 800, 600, -500, -700, 24, 340, 11},
    {4, "back503.jpg", SharedTexture, 1, 800, 600, -500, -700, 24, 140, 11},
    {4, "back503.jpg", SharedTexture, 1, 800, 600, -500, -700, 624, 340, 11},
    {4, "back503.jpg", SharedTexture, 1, 800, 600, -500, -700, 624, 140, 11},
    // Stage 5: the floor, one picture in the middle and one shared by eight strips.
    {5, "back600.png", OwnTexture, 2, 800, 500, -500, -700, 324, -40, 11},
    {5, "back601.png", OwnTexture, 2, 800, 500, -500, -700, -476, -40, 11},
    {5, "back601.png", SharedTexture, 2, 800, 500, -500, -700, -276, -40, 11},
    {5, "back601.png", SharedTexture, 2, 800, 500, -500, -700, -76, -40, 11},
    {5, "back601.png", SharedTexture, 2, 800, 500, -500, -700, 124, -40, 11},
    {5, "back601.png", SharedTexture, 2, 800, 500, -500, -700, 524, -40, 11},
    {5, "back601.png", SharedTexture, 2, 800, 500, -500, -700, 724, -40, 11},
    {5, "back601.png", SharedTexture, 2, 800, 500, -500, -700, 924, -40, 11},
    {5, "back601.png", SharedTexture, 2, 800, 500, -500, -700, 1124, -40, 11},
    // Stage 6: eight sheets facing the viewer.
    {6, "back701.bmp", OwnTexture, 0, 200, 0, -200, -400, 324, 234, 8},
};

}  // namespace

void AddStageLayers(int stage) {
    int texture = -1;
    for (const LayerRow& row : LayerRows) {
        if (row.stage != stage) continue;
        if (row.use == OwnTexture) {
            char path[64];
            std::snprintf(path, sizeof path, "dat/img/back/%s", row.file);
            texture = LoadImageFile(path, 0);
        }
        AddLayer(texture, TextureSize, 0, 0, TextureSize, TextureSize, HalfSize, HalfSize,
                 row.mode, row.farZ, row.fadeOutZ, row.fadeInZ, row.nearZ, row.posA, row.posB,
                 row.count);
    }
}
