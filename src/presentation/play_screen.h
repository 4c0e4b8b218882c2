// The play screen and the draw helpers every drawer uses.
#pragma once

void DrawPlayScreen();

// A picture scaled and turned about its centre, the centre at field (x, y): the field
// position is rounded to single precision, then moved to the screen with the shake.
// transparent 1 uses the picture's transparency; turn 1 mirrors it left to right.
void DrawFieldRota(double x, double y, double scale, double angle, int image, int transparent,
                   int turn);
// The same at a screen position, rounded to single precision for a sub-pixel centre.
void DrawScreenRota(double x, double y, double scale, double angle, int image, int transparent,
                    int turn);
// A picture stretched onto four field corners: top-left, top-right, bottom-right,
// bottom-left.
void DrawFieldQuad(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4, int image, int transparent);
void DrawScreenQuad(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, int image, int transparent);
// A picture unscaled with its top-left corner at field (x, y), with the shake truncated.
void DrawFieldGraph(int x, int y, int image, int transparent);
// Tint of the given fractions 0..1 of the global brightness.
void SetBrightScaled(double r, double g, double b);
// Text right-aligned at field x, in field coordinates without shake.
void DrawTextRight(double x, double y, const char* text, int colour, int font);
// Text centred on screen x, top at screen y.
void DrawTextCentred(double x, double y, const char* text, int colour, int font);
// As DrawTextCentred, in the kit's default font.
void DrawTextCentredFormat(double x, double y, int colour, const char* text);
// Decimal digit k of n counted from the units; 0 for a k outside 0..9.
int DigitAt(int n, int k);
