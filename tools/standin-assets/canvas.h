// A floating-point RGBA picture and the anti-aliased shapes every painter builds from.
// Colours are straight (not premultiplied) 0..1; a fully transparent pixel is black.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
};

// 0..255 channels; alpha 0..1.
Color Rgb(int r, int g, int b, float a = 1.0f);
Color Grey(int v, float a = 1.0f);
Color Mix(Color x, Color y, double t);
Color Scaled(Color c, double k);  // rgb times k, alpha kept
Color WithAlpha(Color c, double a);

struct Vec2 {
    double x = 0, y = 0;
};
Vec2 operator+(Vec2 a, Vec2 b);
Vec2 operator-(Vec2 a, Vec2 b);
Vec2 operator*(Vec2 a, double k);
Vec2 Rotated(Vec2 v, double angle);
Vec2 Polar(double radius, double angle);

// How a shape lands on the pixels under it.
enum class Ink {
    Over,   // normal painting
    Add,    // light: adds colour and raises alpha
    Erase,  // cuts the shape out (alpha down)
    Max,    // keeps the brighter of the two (for masks and glows on black)
};

struct Canvas {
    int width = 0, height = 0;
    std::vector<Color> px;

    Canvas() = default;
    Canvas(int w, int h, Color fill = Color{});
    Color& At(int x, int y) { return px[(size_t)y * width + x]; }
    const Color& At(int x, int y) const { return px[(size_t)y * width + x]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    void Fill(Color c);
    // Lays colour c with coverage 0..1 on one pixel.
    void Put(int x, int y, Color c, double cover, Ink ink = Ink::Over);
};

// Copies src into dst with its top-left corner at (x, y), painted Over (or with ink).
void Paste(Canvas& dst, const Canvas& src, int x, int y, Ink ink = Ink::Over);
// Copies with scaling and rotation about the centre, bilinear: src's centre lands on
// (cx, cy) of dst.
void PasteTransformed(Canvas& dst, const Canvas& src, double cx, double cy, double scale,
                      double angle, Ink ink = Ink::Over, bool mirror = false);
// Box blur of every channel, radius r pixels, repeated `passes` times.
void Blur(Canvas& c, int r, int passes = 2);
// rgb times alpha: for pictures the game draws without their alpha (additive glows).
void PremultiplyToBlack(Canvas& c);
// Drops alpha: every pixel becomes opaque over black.
void FlattenOnBlack(Canvas& c);

// ---- shapes -------------------------------------------------------------------------
// Every shape is anti-aliased over `soft` pixels (0.5 is crisp, larger is blurred).

void FillCircle(Canvas& c, double cx, double cy, double r, Color col, Ink ink = Ink::Over,
                double soft = 0.7);
void FillEllipse(Canvas& c, double cx, double cy, double rx, double ry, double angle, Color col,
                 Ink ink = Ink::Over, double soft = 0.7);
void FillRing(Canvas& c, double cx, double cy, double r, double thickness, Color col,
              Ink ink = Ink::Over, double soft = 0.7);
// A segment with round ends (a thick line).
void FillCapsule(Canvas& c, Vec2 a, Vec2 b, double radius, Color col, Ink ink = Ink::Over,
                 double soft = 0.7);
// A line of capsules through the points.
void StrokePath(Canvas& c, const std::vector<Vec2>& pts, double radius, Color col,
                Ink ink = Ink::Over, double soft = 0.7);
// Any simple polygon (even-odd filled).
void FillPolygon(Canvas& c, const std::vector<Vec2>& pts, Color col, Ink ink = Ink::Over,
                 double soft = 0.7);
void FillRect(Canvas& c, double x1, double y1, double x2, double y2, Color col,
              Ink ink = Ink::Over, double soft = 0.5);
void FillRoundRect(Canvas& c, double x1, double y1, double x2, double y2, double radius,
                   Color col, Ink ink = Ink::Over, double soft = 0.7);
// A star with `points` tips between the outer and inner radius, first tip at `angle`.
std::vector<Vec2> StarPoints(double cx, double cy, double outer, double inner, int points,
                             double angle);
// An arc from angle a0 to a1 as a stroke.
void StrokeArc(Canvas& c, double cx, double cy, double r, double a0, double a1, double radius,
               Color col, Ink ink = Ink::Over, double soft = 0.7);
// A radial glow: colour at the centre fading to nothing at radius r (falloff power k).
void Glow(Canvas& c, double cx, double cy, double r, Color col, double k = 2.0,
          Ink ink = Ink::Add);
// Vertical gradient over the whole canvas, painted opaque.
void VerticalGradient(Canvas& c, Color top, Color bottom);

// Paints every pixel through f(x, y) -> Color (written as is).
template <class F>
void Shade(Canvas& c, F f) {
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) c.At(x, y) = f(x, y);
}
