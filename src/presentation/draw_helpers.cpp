// The small drawing functions every drawer shares: field-to-screen placement with the
// shake, the brightness-scaled tint, the text placers and the digit extractor.
#include <cmath>
#include <cstring>

#include "core/effects.h"
#include "platform/kit.h"
#include "presentation/play_screen.h"

namespace {

constexpr int FieldLeft = 32;
constexpr int FieldTop = 16;

// Positions pass through single precision before anything is added to them.
double Single(double value) { return static_cast<double>(static_cast<float>(value)); }

}  // namespace

void DrawFieldRota(double x, double y, double scale, double angle, int image, int transparent,
                   int turn) {
    double screenX = Single(x) + FieldLeft + Shake.OffsetX;
    double screenY = Single(y) + FieldTop + Shake.OffsetY;
    DrawScreenRota(screenX, screenY, scale, angle, image, transparent, turn);
}

void DrawScreenRota(double x, double y, double scale, double angle, int image, int transparent,
                    int turn) {
    DrawImageRotatedF(static_cast<float>(x), static_cast<float>(y), scale, angle, image,
                      transparent, turn);
}

void DrawFieldQuad(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4, int image, int transparent) {
    // The field offset goes on first, then the shake, as for every field drawer.
    auto sx = [](double x) { return Single(x) + FieldLeft + Shake.OffsetX; };
    auto sy = [](double y) { return Single(y) + FieldTop + Shake.OffsetY; };
    DrawScreenQuad(sx(x1), sy(y1), sx(x2), sy(y2), sx(x3), sy(y3), sx(x4), sy(y4), image,
                   transparent);
}

void DrawScreenQuad(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, int image, int transparent) {
    DrawImageQuad(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                  static_cast<float>(y2), static_cast<float>(x3), static_cast<float>(y3),
                  static_cast<float>(x4), static_cast<float>(y4), image, transparent);
}

void DrawFieldGraph(int x, int y, int image, int transparent) {
    DrawImage(x + FieldLeft + static_cast<int>(Shake.OffsetX),
              y + FieldTop + static_cast<int>(Shake.OffsetY), image, transparent);
}

void SetBrightScaled(double r, double g, double b) {
    SetDrawTint(static_cast<int>(Brightness * r), static_cast<int>(Brightness * g),
                static_cast<int>(Brightness * b));
}

void DrawTextRight(double x, double y, const char* text, KitColor colour, int font) {
    int width = MeasureFormattedStringWithFont(font, "%s", text);
    DrawStringWithFont(static_cast<int>(x) - width + FieldLeft, static_cast<int>(y) + FieldTop,
                       text, colour, font, 0, 0);
}

void DrawTextCentred(double x, double y, const char* text, KitColor colour, int font) {
    int width = MeasureFormattedStringWithFont(font, "%s", text);
    DrawStringWithFont(static_cast<int>(x) - width / 2, static_cast<int>(y), text, colour, font,
                       0, 0);
}

void DrawTextCentredFormat(double x, double y, KitColor colour, const char* text) {
    int width = MeasureString(text, static_cast<int>(std::strlen(text)), 0);
    DrawFormattedString(static_cast<int>(x) - width / 2, static_cast<int>(y), colour, "%s", text);
}

int DigitAt(int n, int k) {
    if (k == 0) return n % 10;
    // An int has ten digits at most; past them (or below the units) there is nothing.
    if (k < 0 || k > 9) return 0;
    return (n / static_cast<int>(std::pow(10.0, k))) % 10;
}
