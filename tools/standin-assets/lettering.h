// Lettering on the pictures with SDL2_ttf, in Japanese-capable faces that fontconfig finds.
#pragma once

#include "canvas.h"

enum class Face { Gothic, Mincho };
enum class Align { Left, Centre, Right };

struct TextStyle {
    Face face = Face::Gothic;
    int size = 16;
    Color fill = Rgb(255, 255, 255);
    Color edge = Color{};  // alpha 0: no outline
    int edgeWidth = 0;
    Color glow = Color{};  // alpha 0: no glow
    int glowRadius = 0;
};

// Finds the faces and opens SDL2_ttf. Reports on stderr and returns false when no face can
// be found at all.
bool StartLettering();
void EndLettering();

// Width and height in pixels of a text in a face and size (without outline).
void MeasureText(const char* utf8, Face face, int size, int* width, int* height);

// Draws a text; y is the top of the line, x its left edge, centre or right edge by align.
void DrawText(Canvas& c, const char* utf8, double x, double y, const TextStyle& style,
              Align align = Align::Left);

// Largest size not above `size` at which the text fits in maxWidth.
int FitTextSize(const char* utf8, Face face, int size, int maxWidth);
