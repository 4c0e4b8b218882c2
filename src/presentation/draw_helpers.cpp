// The small drawing functions every drawer uses: field-to-screen mapping with the shake,
// the brightness-scaled tint, the text placers and the digit extractor.
#include <cmath>
#include <cstring>

#include "core/effects.h"
#include "platform/kit.h"
#include "presentation/play_screen.h"

namespace {

constexpr double FieldLeft = 32, FieldTop = 16;

double Single(double v) { return static_cast<float>(v); }

}  // namespace

void DrawFieldRota(double x, double y, double scale, double angle, int image, int transparent,
                   int turn) {
    DrawScreenRota(Single(x) + FieldLeft + Shake.OffsetX, Single(y) + FieldTop + Shake.OffsetY,
                   scale, angle, image, transparent, turn);
}

void DrawScreenRota(double x, double y, double scale, double angle, int image, int transparent,
                    int turn) {
    DrawImageRotatedF(static_cast<float>(x), static_cast<float>(y), scale, angle, image,
                      transparent, turn);
}

void DrawFieldQuad(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4, int image, int transparent) {
    auto sx = [](double v) { return Single(v) + FieldLeft + Shake.OffsetX; };
    auto sy = [](double v) { return Single(v) + FieldTop + Shake.OffsetY; };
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
    DrawImage(x + 32 + static_cast<int>(Shake.OffsetX), y + 16 + static_cast<int>(Shake.OffsetY),
              image, transparent);
}

void SetBrightScaled(double r, double g, double b) {
    SetDrawTint(static_cast<int>(Brightness * r), static_cast<int>(Brightness * g),
                static_cast<int>(Brightness * b));
}

void DrawTextRight(double x, double y, const char* text, int colour, int font) {
    int width = MeasureFormattedStringWithFont(font, "%s", text);
    DrawStringWithFont(static_cast<int>(x) - width + 32, static_cast<int>(y) + 16, text,
                       static_cast<KitColor>(colour), font, 0, 0);
}

void DrawTextCentred(double x, double y, const char* text, int colour, int font) {
    int width = MeasureFormattedStringWithFont(font, "%s", text);
    DrawStringWithFont(static_cast<int>(x) - width / 2, static_cast<int>(y), text,
                       static_cast<KitColor>(colour), font, 0, 0);
}

void DrawTextCentredFormat(double x, double y, int colour, const char* text) {
    int width = MeasureString(text, static_cast<int>(std::strlen(text)), 0);
    DrawFormattedString(static_cast<int>(x) - width / 2, static_cast<int>(y),
                        static_cast<KitColor>(colour), "%s", text);
}

int DigitAt(int n, int k) {
    // An int has ten digits; beyond them (or below the units) there is nothing to show.
    if (k < 0 || k > 9) return 0;
    if (k == 0) return n % 10;
    return (n / static_cast<int>(std::pow(10.0, k))) % 10;
}
