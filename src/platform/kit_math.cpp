// The kit's pure arithmetic: colour words, vector rotation and the viewport matrix. Shared
// by the real kit and the recording fake, so both compute them alike.
#include <cmath>
#include <cstring>

#include "platform/kit.h"

KitColor ColorFromRgb(int red, int green, int blue) {
    return (KitColor(red & 255) << 16) | (KitColor(green & 255) << 8) | KitColor(blue & 255);
}

KitVector RotateVectorX(KitVector v, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}

KitVector RotateVectorY(KitVector v, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

KitVector RotateVectorZ(KitVector v, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Maps normalised device coordinates (-1..1, y up) to a width x height viewport whose centre
// lies at (centreX, centreY) on the draw target.
KitMatrix* MakeViewportMatrix(KitMatrix* out, float centreX, float centreY, float width,
                              float height) {
    if (!out) return out;
    std::memset(out, 0, sizeof *out);
    out->m[0][0] = width / 2;
    out->m[1][1] = -height / 2;
    out->m[2][2] = 1;
    out->m[3][0] = centreX;
    out->m[3][1] = centreY;
    out->m[3][3] = 1;
    return out;
}
