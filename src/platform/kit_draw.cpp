// Drawing pictures: plain, rotated and scaled, mapped onto four corners; and the sticky blend
// pair and tint they are drawn with.
#include <algorithm>
#include <cmath>

#include "platform/kit_internal.h"

namespace kit {
namespace {

// The point at fractions (fx, fy) across and down the parallelogram with corners
// top-left, top-right, bottom-right, bottom-left.
SDL_FPoint Across(const SDL_FPoint c[4], float fx, float fy) {
    return {c[0].x + fx * (c[1].x - c[0].x) + fy * (c[3].x - c[0].x),
            c[0].y + fx * (c[1].y - c[0].y) + fy * (c[3].y - c[0].y)};
}

}  // namespace

long QueuePicture(const Picture& picture, SDL_Texture* texture, const SDL_FPoint corners[4],
                  bool transparent, bool mirror, bool parallelogram, const Paint& paint) {
    const Sheet& sheet = *picture.sheet;
    SDL_Rect s = picture.source;
    SDL_FPoint trimmed[4];
    if (parallelogram && transparent && !picture.opaque) {
        const SDL_Rect& v = picture.visible;
        if (v.w <= 0 || v.h <= 0) return -1;  // nothing of it would show
        if (v.w != s.w || v.h != s.h) {
            float fx0 = float(v.x - s.x) / float(s.w), fx1 = float(v.x + v.w - s.x) / float(s.w);
            float fy0 = float(v.y - s.y) / float(s.h), fy1 = float(v.y + v.h - s.y) / float(s.h);
            if (mirror) {
                float left = 1.0f - fx1;
                fx1 = 1.0f - fx0;
                fx0 = left;
            }
            trimmed[0] = Across(corners, fx0, fy0);
            trimmed[1] = Across(corners, fx1, fy0);
            trimmed[2] = Across(corners, fx1, fy1);
            trimmed[3] = Across(corners, fx0, fy1);
            corners = trimmed;
            s = v;
        }
    }
    float u0 = float(s.x) / float(sheet.width), u1 = float(s.x + s.w) / float(sheet.width);
    float v0 = float(s.y) / float(sheet.height), v1 = float(s.y + s.h) / float(sheet.height);
    if (mirror) std::swap(u0, u1);
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    return QueueQuad(texture, paint, corners, uv);
}

namespace {

// Queues the picture's cell stretched over the four corners (top-left, top-right,
// bottom-right, bottom-left of the picture). mirror swaps its left and right. parallelogram:
// the corners come from a plain, scaled or turned draw.
int DrawPicture(int image, const SDL_FPoint corners[4], int transparent, bool mirror,
                bool parallelogram) {
    Picture* picture = FindPicture(image);
    if (!picture || !core.started) return -1;
    SDL_Texture* texture = SheetTexture(*picture->sheet, transparent != 0);
    if (!texture) return -1;
    if (!transparent || !parallelogram) {
        ForgetLayer();
        QueuePicture(*picture, texture, corners, transparent != 0, mirror, parallelogram,
                     PaintFor(0xFFFFFF, picture->opaque || !transparent));
        return 0;
    }
    LayerDraw layer{image, picture, corners, mirror};
    if (CombineWithLastLayer(layer)) return 0;
    long mark = QueuePicture(*picture, texture, corners, true, mirror, true,
                             PaintFor(0xFFFFFF, picture->opaque));
    RememberLayer(layer, mark);
    return 0;
}

}  // namespace
}  // namespace kit

using namespace kit;

int DrawImage(int x, int y, int image, int transparent) {
    Picture* picture = FindPicture(image);
    if (!picture) return -1;
    float x0 = float(x), y0 = float(y);
    float x1 = x0 + float(picture->source.w), y1 = y0 + float(picture->source.h);
    const SDL_FPoint corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    return DrawPicture(image, corners, transparent, false, true);
}

// The picture's centre lands on (x, y); it is scaled, then turned by angle radians. Screen y
// grows downward, so a positive angle turns it clockwise on screen, the way a positive
// heading points: a corner offset (dx, dy) goes to (dx cos - dy sin, dx sin + dy cos).
// turn mirrors the picture left to right before it is turned.
int DrawImageRotatedF(float x, float y, double scale, double angle, int image, int transparent,
                      int turn) {
    Picture* picture = FindPicture(image);
    if (!picture) return -1;
    double hw = picture->source.w * scale / 2, hh = picture->source.h * scale / 2;
    double c = std::cos(angle), s = std::sin(angle);
    const double offsets[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    SDL_FPoint corners[4];
    for (int i = 0; i < 4; i++) {
        double dx = offsets[i][0], dy = offsets[i][1];
        corners[i] = {float(x + (dx * c - dy * s)), float(y + (dx * s + dy * c))};
    }
    return DrawPicture(image, corners, transparent, turn != 0, true);
}

int DrawImageRotated(int x, int y, double scale, double angle, int image, int transparent,
                     int turn) {
    return DrawImageRotatedF(float(x), float(y), scale, angle, image, transparent, turn);
}

// Two triangles: (top-left, top-right, bottom-right) and (top-left, bottom-right, bottom-left).
int DrawImageQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                  float y4, int image, int transparent) {
    const SDL_FPoint corners[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
    return DrawPicture(image, corners, transparent, false, false);
}

int SetBlendMode(int mode, int param) {
    drawState.blendMode = mode;
    drawState.blendParam = std::clamp(param, 0, 255);
    return 0;
}

int SetDrawTint(int red, int green, int blue) {
    drawState.tint[0] = std::clamp(red, 0, 255);
    drawState.tint[1] = std::clamp(green, 0, 255);
    drawState.tint[2] = std::clamp(blue, 0, 255);
    return 0;
}
