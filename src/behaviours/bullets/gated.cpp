// Bullets that decide every frame whether they can touch the player (NoCollision): by a
// group the script names as solid, by a side, or by how near the player they are.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/player.h"

namespace {

constexpr int SolidGroupWord = 3;  // PatternArgInt[3]: the group that is solid (52, 54, 90, 91, 152, 153)
constexpr int SolidSideWord = 0;   // PatternArgInt[0]: the side that is solid (203..206)

// After the motion and the freeing test (also on the frame the bullet is freed).
void GateByGroup(Bullet& b) { b.NoCollision = PatternArgInt[SolidGroupWord] != b.IntArg[0] ? 1 : 0; }
void GateBySide(Bullet& b, int side) { b.NoCollision = PatternArgInt[SolidSideWord] != side ? 1 : 0; }

// The sideways wrap of 152 and 153.
enum class Wrap { None, RightToLeft, LeftToRight };

// Straight movers gated by group; freed below y 464 (and above y -16 where told).
struct GroupMover {
    Wrap wrap;
    bool freedAtTop;
};

void RunGroupMover(int index, const GroupMover& row) {
    Bullet* bp = BulletAt(index);
    if (!bp) return;
    Bullet& b = *bp;
    MoveByVelocity(b);
    if (row.wrap == Wrap::RightToLeft && b.X >= 392) b.X -= 400;
    if (row.wrap == Wrap::LeftToRight && b.X <= -8) b.X += 400;
    if (b.Y > 464 || (row.freedAtTop && b.Y < -16)) b.State = 0;
    GateByGroup(b);
}

// Movers on one axis gated by a side.
struct SideMover {
    bool horizontal;   // X += Vx, else Y += Vy
    double bound;      // freed past it
    bool belowBound;   // freed when the coordinate is below the bound, else above it
    int side;
};

constexpr SideMover SideMovers[] = {
    {true, -8, true, 0},    // 203
    {false, 456, false, 1}, // 204
    {true, 392, false, 2},  // 205
    {false, -8, true, 3},   // 206
};

void RunSideMover(int index, const SideMover& row) {
    Bullet* bp = BulletAt(index);
    if (!bp) return;
    Bullet& b = *bp;
    double& c = row.horizontal ? b.X : b.Y;
    c += row.horizontal ? b.Vx : b.Vy;
    if (row.belowBound ? c < row.bound : c > row.bound) b.State = 0;
    GateBySide(b, row.side);
}

// Solid and slow within 96 px of the player (measured before the move), harmless and four
// times as fast farther away.
void RunProximityGate(int index, double margin) {
    Bullet* bp = BulletAt(index);
    if (!bp) return;
    Bullet& b = *bp;
    double dx = Player.X - b.X;
    double dy = Player.Y - b.Y;
    bool near = std::sqrt(dx * dx + dy * dy) <= 96;
    b.NoCollision = near ? 0 : 1;
    double f = near ? 1 : 4;
    b.X += f * b.Vx;
    b.Y += f * b.Vy;
    CullOutsideBox(b, margin);
}

}  // namespace

void BulletPattern052(int index) { RunGroupMover(index, {Wrap::None, true}); }
void BulletPattern152(int index) { RunGroupMover(index, {Wrap::RightToLeft, false}); }
void BulletPattern153(int index) { RunGroupMover(index, {Wrap::LeftToRight, false}); }

// Falls by RealArg[0] a frame; freed below y 456.
void BulletPattern090(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->Y += b->RealArg[0];
    if (b->Y > 456) b->State = 0;
    GateByGroup(*b);
}

// Polar about the field centre: angle RealArg[0] turning by RealArg[1], radius RealArg[2]
// growing by RealArg[3]; freed once the radius passes 330.
void BulletPattern054(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X = 192 + b->RealArg[2] * std::cos(b->RealArg[0]);
    b->Y = 224 + b->RealArg[2] * std::sin(b->RealArg[0]);
    b->RealArg[0] += b->RealArg[1];
    b->RealArg[2] += b->RealArg[3];
    if (b->RealArg[2] > 330) b->State = 0;
    GateByGroup(*b);
}

// Place IntArg[1] of a falling line whose slope is PatternArgReal[0] and [1] (read live):
// the line's top RealArg[1] falls by RealArg[0] a frame; freed once it passes 506.
void BulletPattern091(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X = b->IntArg[1] * PatternArgReal[1] + b->RealArg[2];
    b->RealArg[1] += b->RealArg[0];
    b->Y = b->IntArg[1] * PatternArgReal[0] + b->RealArg[1];
    if (b->RealArg[1] > 506) b->State = 0;
    GateByGroup(*b);
}

void BulletPattern203(int index) { RunSideMover(index, SideMovers[0]); }
void BulletPattern204(int index) { RunSideMover(index, SideMovers[1]); }
void BulletPattern205(int index) { RunSideMover(index, SideMovers[2]); }
void BulletPattern206(int index) { RunSideMover(index, SideMovers[3]); }

void BulletPattern060(int index) { RunProximityGate(index, 8); }
void BulletPattern062(int index) { RunProximityGate(index, 60); }
