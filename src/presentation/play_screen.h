// The play screen and the draw helpers every drawer uses.
#pragma once

void DrawPlayScreen();

// Draws image centred at field (x, y), scaled and turned by angle radians: x and y rounded
// to single precision, then moved by the field origin (32, 16) and the screen shake.
void DrawFieldRota(double x, double y, double scale, double angle, int image, int transparent,
                   int turn);
