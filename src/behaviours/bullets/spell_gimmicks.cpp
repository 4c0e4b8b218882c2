// Bullets written for single boss attacks: walkers along a path of control points that the
// attack keeps in the shared arguments.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"

namespace {

// A walk along seven control points, five frames a segment: x of point j in
// PatternArgReal[xSlots[j]], y in PatternArgReal[xSlots[j] + 10].
struct PathWalk {
    int xSlots[7];
};

constexpr PathWalk FullPath = {{10, 11, 12, 13, 14, 15, 16}};      // 046
constexpr PathWalk ShortcutPath = {{10, 11, 12, 13, 17, 18, 19}};  // 047: from the fourth point straight to the eighth
constexpr int SegmentFrames = 5;
constexpr int LastSegment = 5;  // six segments between seven points
constexpr int LastAge = 29;

// RealArg[0] is the walker's fixed offset within a segment, in fifths of it. It waits while
// its Age is negative; it is placed, turned along its segment, and gone after Age 29 (an Age
// past the path frees it at once).
void RunPathWalk(int index, const PathWalk& path) {
    Bullet* b = BulletAt(index);
    if (!b || b->Age < 0) return;
    int k = b->Age / SegmentFrames;
    if (k > LastSegment) {
        b->State = 0;
        return;
    }
    double f = (b->Age % SegmentFrames) + b->RealArg[0];
    double x0 = PatternArgReal[path.xSlots[k]];
    double y0 = PatternArgReal[path.xSlots[k] + 10];
    double x1 = PatternArgReal[path.xSlots[k + 1]];
    double y1 = PatternArgReal[path.xSlots[k + 1] + 10];
    b->X = x0 + (x1 - x0) / SegmentFrames * f;
    b->Y = y0 + (y1 - y0) / SegmentFrames * f;
    b->Angle = std::atan2(y1 - y0, x1 - x0);
    if (b->Age == LastAge) b->State = 0;
}

}  // namespace

void BulletPattern046(int index) { RunPathWalk(index, FullPath); }
void BulletPattern047(int index) { RunPathWalk(index, ShortcutPath); }
