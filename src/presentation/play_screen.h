// The play screen and the draw helpers every drawer uses.
#pragma once

#include "platform/kit.h"

void DrawPlayScreen();

// ---- field and screen placement ------------------------------------------------------
// A field point (x, y) lies at screen (x + 32, y + 16); the field helpers also add the
// screen shake. Positions are rounded to single precision before they are moved, so that
// every drawer places its pictures the same way.

// Draws image centred at field (x, y), scaled and turned by angle radians: x and y rounded
// to single precision, then moved by the field origin (32, 16) and the screen shake.
void DrawFieldRota(double x, double y, double scale, double angle, int image, int transparent,
                   int turn);
// The same at a screen position (sub-pixel centre).
void DrawScreenRota(double x, double y, double scale, double angle, int image, int transparent,
                    int turn);
// Stretches image onto four field corners: top-left, top-right, bottom-right, bottom-left.
void DrawFieldQuad(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4, int image, int transparent);
void DrawScreenQuad(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, int image, int transparent);
// Draws image unscaled with its top-left corner at field (x, y) (the shake truncated).
void DrawFieldGraph(int x, int y, int image, int transparent);

// Tint (Brightness x r, Brightness x g, Brightness x b) for fractions 0..1, so that a tinted
// picture dims with the global brightness.
void SetBrightScaled(double r, double g, double b);

// ---- texts ---------------------------------------------------------------------------
// Texts are always drawn as they stand, never used as a format.

// Right-aligned on field x (no shake): the text ends at screen x (int)x + 32, its top at
// (int)y + 16.
void DrawTextRight(double x, double y, const char* text, KitColor colour, int font);
// Centred on screen x, top at screen y.
void DrawTextCentred(double x, double y, const char* text, KitColor colour, int font);
// Centred on screen x in the kit's default font.
void DrawTextCentredFormat(double x, double y, KitColor colour, const char* text);

// Decimal digit k of n counted from the units; a negative n gives digits of 0 or below.
int DigitAt(int n, int k);
