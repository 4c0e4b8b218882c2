// Bullets written for single boss attacks: walkers along a path of control points that the
// attack keeps in the shared arguments, and the capture-and-warp trick in which an invisible
// portal swallows the bullets around it and lets them out again elsewhere; and a flight
// carried with the drifting scene centre.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_math.h"
#include "core/player.h"
#include "core/random.h"
#include "platform/kit.h"
#include "presentation/background.h"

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

// ---- capture and warp ---------------------------------------------------------------------
//
// The portal (168, a bullet of kind 29) keeps its state in IntArg[0]: 0 capturing, 1 waiting,
// 2 releasing; IntArg[1] is its warp mode and RealArg[0] its capture radius. A captured bullet
// (167, 169) keeps its capture state in IntArg[0] (0 flying, 1 fading out, 2 hidden, 3 fading
// in), its portal's slot in IntArg[1], the portal's Age at the capture in IntArg[2] and its
// offset from the portal in RealArg[0], [1].

namespace {

constexpr int PortalKind = 29;

enum CaptureState { Flying = 0, FadingOut = 1, Hidden = 2, FadingIn = 3 };
enum PortalState { Capturing = 0, Waiting = 1, Releasing = 2 };

constexpr int FadeFrames = 10;
constexpr int FadeStep = 25;
constexpr double HiddenAt = 9000;  // far off the field

void Capture(Bullet& b, int portalSlot, const Bullet& portal) {
    b.IntArg[0] = FadingOut;
    b.IntArg[1] = portalSlot;
    b.IntArg[2] = portal.Age;
    b.RealArg[0] = b.X - portal.X;
    b.RealArg[1] = b.Y - portal.Y;
    b.NoCollision = 1;
    b.CancelProof = 1;
    b.Age = 0;
    b.BlendMode = 1;
}

// The states a captured bullet shares with every other; flying is the caller's own motion.
void RunCaptured(Bullet& b, void (*fly)(Bullet&)) {
    switch (b.IntArg[0]) {
    case Flying:
        fly(b);
        break;
    case FadingOut:
        b.BlendParam -= FadeStep;
        if (b.Age == FadeFrames) {
            b.IntArg[0] = Hidden;
            b.X = HiddenAt;
            b.Y = HiddenAt;
            b.BlendParam = 0;
        }
        break;
    case Hidden: {
        // A portal slot outside the pool counts as gone: the bullet stays hidden.
        const Bullet* portal = BulletAt(b.IntArg[1]);
        if (portal && portal->IntArg[0] == Releasing && portal->Age == b.IntArg[2]) {
            b.IntArg[0] = FadingIn;
            b.X = portal->X + b.RealArg[0];
            b.Y = portal->Y + b.RealArg[1];
            b.Age = 0;
        }
        break;
    }
    case FadingIn:
        b.BlendParam += FadeStep;
        if (b.Age == FadeFrames) {
            b.IntArg[0] = Flying;
            b.NoCollision = 0;
            b.CancelProof = 0;
            b.BlendMode = 0;
            b.BlendParam = 255;
        }
        break;
    default:
        break;
    }
}

void FallToTheBottom(Bullet& b) {
    MoveByVelocity(b);
    if (b.Y > 456) b.State = 0;
}

void FlyOut(Bullet& b) {
    MoveByVelocity(b);
    CullOutsideDirectionBox(b, 16);
}

}  // namespace

// Falls by its velocity (gone below 456) until a portal takes it.
void BulletPattern167(int index) {
    if (Bullet* b = BulletAt(index)) RunCaptured(*b, FallToTheBottom);
}

// The portal. It waits 30 frames, then for 30 frames swallows every live bullet that is not
// a portal, is flying free (IntArg[0] 0) and lies within a radius shrinking from RealArg[0]
// to a thirtieth of it; after 40 more frames it warps by its mode (0: gone at once, leaving
// what it holds hidden; 1: to x PatternArgReal[0]; 2: to (PatternArgReal[0], [1]); any
// other: where it stands) and lets every bullet out at the portal Age it was swallowed at,
// freeing itself at Age 59 of that state. It never moves by itself.
void BulletPattern168(int index) {
    Bullet* p = BulletAt(index);
    if (!p) return;
    switch (p->IntArg[0]) {
    case Capturing:
        if (p->Age < 30 || p->Age > 59) return;
        {
            double r = (60 - p->Age) * p->RealArg[0] / 30;
            for (int j = 0; j < BulletPoolSize; ++j) {
                Bullet& o = Bullets[j];
                if (o.State != 1 || o.Kind == PortalKind || o.IntArg[0] != Flying) continue;
                double dx = o.X - p->X;
                double dy = o.Y - p->Y;
                if (std::sqrt(dx * dx + dy * dy) <= r) Capture(o, index, *p);
            }
        }
        if (p->Age == 59) {
            p->IntArg[0] = Waiting;
            p->Age = 0;
        }
        break;
    case Waiting:
        if (p->Age != 39) return;
        p->IntArg[0] = Releasing;
        p->Age = 0;
        if (p->IntArg[1] == 0) {
            p->State = 0;
        } else if (p->IntArg[1] == 1) {
            p->X = PatternArgReal[0];
        } else if (p->IntArg[1] == 2) {
            p->X = PatternArgReal[0];
            p->Y = PatternArgReal[1];
        }
        break;
    case Releasing:
        if (p->Age == 59) p->State = 0;
        break;
    default:
        break;
    }
}

// Flies by its velocity (gone 16 pixels beyond the sides it moves toward) until a portal
// takes it.
void BulletPattern169(int index) {
    if (Bullet* b = BulletAt(index)) RunCaptured(*b, FlyOut);
}

// ---- the board of bullets -----------------------------------------------------------------

namespace {

constexpr int BoardScrollSlot = 1000;  // the board's scroll lives in its RealArg[9]
constexpr double BoardCell = 48;
constexpr double BoardParkX = -2976;   // 3000 pixels left of a cell's centre

// The board's scroll; 0 when its slot is somehow outside the pool.
double BoardScrollNow() {
    const Bullet* holder = BulletAt(BoardScrollSlot);
    return holder ? holder->RealArg[9] : 0;
}

// Stands the cell bullet on its cell's centre when shown, else parks it off the field.
void PlaceBoardBullet(Bullet& b, bool shown) {
    double column = b.IntArg[0], row = b.IntArg[1];
    b.Y = BoardScrollNow() + 24 + BoardCell * row;
    b.X = BoardCell * column + (shown ? 24 : BoardParkX);
}

}  // namespace

// A board cell: shown (a black disc) while its own IntArg[9] is -1.
void BulletPattern154(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    PlaceBoardBullet(*b, b->IntArg[9] == -1);
}

// A board cover: shown (a white disc) while the cell bullet 200 slots below holds 1; a
// cover with no cell below it (a slot below 200) is never shown.
void BulletPattern155(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    const Bullet* cell = BulletAt(index - 200);
    PlaceBoardBullet(*b, cell && cell->IntArg[9] == 1);
}

// ---- the roaming ring ---------------------------------------------------------------------

// Settling (IntArg[1] 0): eases to (RealArg[0], RealArg[1]) by a twentieth. Hunting: on
// Ages 100 IntArg[0] + 90 of every 300 it takes the player's place as its target, eases to
// it by an eightieth, draws its ring of radius 50 and repaints every kind-1 bullet within
// the ring as kind 4, unblended. Never freed by itself.
void BulletPattern189(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->IntArg[1] == 0) {
        EaseToward(&b->X, b->RealArg[0], 20);
        EaseToward(&b->Y, b->RealArg[1], 20);
        return;
    }
    if (EveryNAt(b->Age, 300, 100 * b->IntArg[0] + 90)) {
        b->RealArg[0] = Player.X;
        b->RealArg[1] = Player.Y;
    }
    EaseToward(&b->X, b->RealArg[0], 80);
    EaseToward(&b->Y, b->RealArg[1], 80);
    DrawCircleShape(static_cast<int>(b->X) + 32, static_cast<int>(b->Y) + 16, 50,
                    ColorFromRgb(238, 238, 238), 0);
    for (Bullet& other : Bullets) {
        if (other.State != 1 || other.Kind != 1) continue;
        double dx = other.X - b->X, dy = other.Y - b->Y;
        if (std::sqrt(dx * dx + dy * dy) > 50) continue;
        other.Kind = 4;
        other.BlendMode = 0;
    }
}

// Carried with the drifting scene: a straight flight by (RealArg[0], RealArg[1]) a frame
// from a point a hundredth of the way from the scene centre toward the field centre, that
// point moving with the scene centre; gone outside the box with margin 80.
void BulletPattern071(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X = b->Age * b->RealArg[0] + SceneCentreX + (192 - SceneCentreX) * 0.01;
    b->Y = b->Age * b->RealArg[1] + SceneCentreY + (224 - SceneCentreY) * 0.01;
    CullOutsideBox(*b, 80);
}
