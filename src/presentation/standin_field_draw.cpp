// Placeholder for the play screen's field drawing helper until the play screen is built.
#include "core/effects.h"
#include "platform/kit.h"
#include "presentation/play_screen.h"

void DrawFieldRota(double x, double y, double scale, double angle, int image, int transparent,
                   int turn) {
    double screenX = (double)(float)x + 32 + Shake.OffsetX;
    double screenY = (double)(float)y + 16 + Shake.OffsetY;
    DrawImageRotatedF((float)screenX, (float)screenY, scale, angle, image, transparent, turn);
}
