/*
 * Draws the characters in two forms: DrawFigure paints a small full-body sprite shaped by a Pose,
 * and DrawBust paints a large head-and-shoulders portrait shaped by an Expression. Both read the
 * same Outfit (colours plus hair, headwear, back piece and robe choices) and paint back to front
 * on one canvas, so each later shape covers earlier ones: back piece and back hair first, then
 * body, face, fringe and headwear. DrawFigure states every shape in figure units mapped through a
 * Frame that scales, shifts and leans them; DrawBust works in pixels as multiples of the head
 * radius. The tables hold ready outfits and expressions.
 */
#include "figures.h"

#include <cmath>
#include <vector>

namespace {
constexpr double Pi = 3.14159265358979;
}

// skin, hair, dress, accent, eye; hair; headwear; back piece; long robe
const Outfit PlayerOutfits[3] = {
    // Kesta: ember-red, short and spiky, a ribbon, fins of flame.
    {Rgb(255, 222, 200), Rgb(214, 52, 40), Rgb(236, 96, 32), Rgb(255, 214, 90), Rgb(200, 40, 20),
     Hair::Spiky, Headwear::Ribbon, BackPiece::Fins, false},
    // Pelune: blue and violet, long hair, a pointed hat, a cape.
    {Rgb(250, 226, 214), Rgb(88, 80, 220), Rgb(70, 60, 190), Rgb(214, 96, 232), Rgb(60, 60, 240),
     Hair::Long, Headwear::Hat, BackPiece::Cape, true},
    // Tovil: green twin tails, a fin crest, ribbons like kelp.
    {Rgb(246, 220, 190), Rgb(60, 190, 90), Rgb(40, 150, 200), Rgb(190, 220, 60), Rgb(30, 160, 60),
     Hair::TwinTails, Headwear::FinCrest, BackPiece::Ribbons, false},
};

// Same field order as the player table; the last field chooses the long robe in DrawFigure.
const Outfit BossOutfits[8] = {
    {Rgb(250, 228, 214), Rgb(40, 190, 190), Rgb(30, 110, 150), Rgb(240, 240, 255), Rgb(20, 140, 160),
     Hair::Bob, Headwear::FinCrest, BackPiece::Fins, false},
    {Rgb(240, 220, 200), Rgb(40, 110, 50), Rgb(90, 140, 60), Rgb(210, 190, 110), Rgb(70, 120, 40),
     Hair::Long, Headwear::Hood, BackPiece::Ribbons, true},
    {Rgb(255, 230, 230), Rgb(250, 140, 190), Rgb(250, 200, 220), Rgb(120, 220, 250), Rgb(220, 60, 130),
     Hair::Bun, Headwear::Ribbon, BackPiece::Bubbles, false},
    {Rgb(244, 222, 196), Rgb(230, 200, 110), Rgb(200, 150, 80), Rgb(120, 70, 40), Rgb(170, 110, 30),
     Hair::Ponytail, Headwear::Hat, BackPiece::Cape, true},
    {Rgb(236, 200, 176), Rgb(240, 100, 30), Rgb(90, 70, 70), Rgb(255, 170, 40), Rgb(230, 90, 20),
     Hair::Spiky, Headwear::Horns, BackPiece::EmberWings, false},
    {Rgb(248, 224, 226), Rgb(150, 60, 190), Rgb(70, 30, 110), Rgb(250, 210, 80), Rgb(180, 40, 200),
     Hair::Long, Headwear::Crown, BackPiece::Cape, true},
    {Rgb(250, 240, 240), Rgb(226, 230, 240), Rgb(230, 232, 250), Rgb(120, 200, 255), Rgb(90, 150, 230),
     Hair::Long, Headwear::Halo, BackPiece::Fins, true},
    {Rgb(236, 224, 230), Rgb(40, 34, 60), Rgb(30, 24, 44), Rgb(255, 110, 60), Rgb(255, 80, 50),
     Hair::TwinTails, Headwear::Crown, BackPiece::EmberWings, true},
};

// eyeOpen, eyeSmile, browTilt, browRaise, mouth, blush, sweat, tear
const Expression Expressions[8] = {
    {1.0, false, 0.0, 0.0, 0, false, false, false},    // calm
    {0.9, false, -0.1, 0.05, 1, false, false, false},  // smiling
    {1.35, false, -0.15, 0.25, 4, false, false, false},  // surprised
    {0.8, false, 0.45, -0.05, 7, false, false, false},  // angry
    {0.7, false, -0.45, 0.1, 3, false, false, true},    // sad
    {0.55, false, 0.15, 0.0, 6, false, false, false},   // smug
    {1.1, false, -0.3, 0.1, 5, true, true, false},      // flustered
    {0.0, true, -0.1, 0.1, 2, true, false, false},      // laughing
};

// Each value indexes Expressions; by that table's comments they are calm, smug, angry, surprised
// and sad.
const int BossExpressionOf[5] = {0, 5, 3, 2, 4};

namespace {

// Maps figure units (height 1, centred) to the canvas.
struct Frame {
    // cx, cy place the figure's origin in pixels, h is the figure height in pixels, lean a
    // rotation in radians and bob a vertical offset in figure units.
    double cx, cy, h, lean, bob;
    // bob is added before scaling and the rotation comes after, so the whole figure leans about
    // (cx, cy). Example h = 100, no lean, bob 0.02: (0.1, -0.26) maps to (cx + 10, cy - 24).
    Vec2 operator()(double x, double y) const {
        return Vec2{cx, cy} + Rotated(Vec2{x * h, (y + bob) * h}, lean);
    }
    // Scales a length only, for radii and stroke widths, which need neither offset nor rotation.
    double S(double v) const { return v * h; }
};

std::vector<Vec2> Map(const Frame& f, const std::vector<Vec2>& pts) {
    std::vector<Vec2> out;
    for (Vec2 p : pts) out.push_back(f(p.x, p.y));
    return out;
}

// Scales rgb towards black, 72% by default, keeping alpha.
Color Darker(Color c, double k = 0.72) { return Scaled(c, k); }
// Mixes towards opaque white, 35% of the way by default; since Mix blends alpha too, a translucent
// colour also gets more opaque.
Color Lighter(Color c, double k = 0.35) { return Mix(c, Rgb(255, 255, 255), k); }

// Painted first, behind everything; two-sided pieces loop s over -1 and +1 to mirror the left and
// right halves, and the pose's wing and hairFlow animate spread or sway.
void FigureBack(Canvas& c, const Frame& f, const Outfit& o, const Pose& p) {
    switch (o.back) {
    case BackPiece::None: break;
    case BackPiece::Fins:
        for (int s = -1; s <= 1; s += 2) {
            // Each unit of wing widens a fin by 0.08 and lifts its top by 0.06.
            double spread = 0.28 + p.wing * 0.08;
            std::vector<Vec2> fin = {{0.05 * s, -0.04},
                                     {(0.1 + spread) * s, -0.22 - p.wing * 0.06},
                                     {(0.14 + spread) * s, -0.02},
                                     {(0.08 + spread * 0.8) * s, 0.12},
                                     {0.05 * s, 0.06}};
            FillPolygon(c, Map(f, fin), WithAlpha(Lighter(o.accent, 0.3), 0.75));
            StrokePath(c, Map(f, {{0.05 * s, -0.02}, {(0.12 + spread) * s, -0.08}}), f.S(0.008),
                       WithAlpha(Darker(o.accent), 0.8));
        }
        break;
    case BackPiece::Cape: {
        // Only the lower corners follow hairFlow, so the shoulders stay in place.
        double sway = p.hairFlow * 0.08;
        std::vector<Vec2> cape = {{-0.12, -0.07}, {0.12, -0.07}, {0.26 + sway, 0.36},
                                  {0.0 + sway, 0.40}, {-0.26 + sway, 0.36}};
        FillPolygon(c, Map(f, cape), Darker(o.dress, 0.55));
        break;
    }
    case BackPiece::Ribbons:
        for (int i = 0; i < 4; ++i) {
            std::vector<Vec2> path;
            // Four strands start 0.055 apart and fan outward, x growing by 1.6 times the start
            // offset by the tip; the sine gets a phase from the strand index and wing, so they
            // ripple out of step.
            double x0 = -0.08 + i * 0.055;
            for (int k = 0; k <= 8; ++k) {
                double t = k / 8.0;
                path.push_back({x0 + (x0 * 1.6) * t + std::sin(t * 5 + i + p.wing * 2) * 0.03 +
                                    p.hairFlow * t * 0.1,
                                -0.02 + t * 0.42});
            }
            StrokePath(c, Map(f, path), f.S(0.014), WithAlpha(o.accent, 0.85));
        }
        break;
    case BackPiece::EmberWings:
        for (int s = -1; s <= 1; s += 2)
            for (int k = 0; k < 4; ++k) {
                // Four feathers per side 0.42 radians apart; each is a triangle from the shoulder
                // to a tip 0.36 out, moving from the accent towards Rgb(255, 60, 20) by a quarter
                // per feather, with a glow on the tip.
                double a = -0.9 + k * 0.42 + p.wing * 0.15;
                Vec2 base{0.06 * s, -0.05};
                Vec2 tip{base.x + std::cos(a) * 0.36 * s, base.y + std::sin(a) * 0.36};
                Vec2 side{base.x + std::cos(a + 0.25) * 0.2 * s, base.y + std::sin(a + 0.25) * 0.2};
                FillPolygon(c, Map(f, {base, side, tip}), WithAlpha(Mix(o.accent, Rgb(255, 60, 20), k * 0.25), 0.8));
                Glow(c, f(tip.x, tip.y).x, f(tip.x, tip.y).y, f.S(0.06), WithAlpha(o.accent, 0.8));
            }
        break;
    case BackPiece::Bubbles:
        // Five rings round an ellipse at 1.3-radian steps, turning with wing; odd rings are
        // slightly larger.
        for (int k = 0; k < 5; ++k) {
            double a = k * 1.3 + p.wing;
            Vec2 q = f(std::cos(a) * 0.32, -0.1 + std::sin(a) * 0.2);
            FillRing(c, q.x, q.y, f.S(0.035 + 0.01 * (k % 2)), f.S(0.012), WithAlpha(o.accent, 0.9));
        }
        break;
    }
}

// Hair that hangs behind head and body, in a darker shade; hairFlow pushes the lower ends
// sideways, more towards the tips.
void HairBack(Canvas& c, const Frame& f, const Outfit& o, const Pose& p) {
    double flow = p.hairFlow * 0.07;
    Color h = Darker(o.hair, 0.85);
    switch (o.hairStyle) {
    case Hair::Long:
        FillPolygon(c, Map(f, {{-0.2, -0.36}, {0.2, -0.36}, {0.23 + flow, 0.02}, {0.16 + flow * 1.4, 0.16},
                               {-0.16 + flow * 1.4, 0.16}, {-0.23 + flow, 0.02}}), h);
        break;
    case Hair::TwinTails:
        for (int s = -1; s <= 1; s += 2) {
            std::vector<Vec2> tail;
            for (int k = 0; k <= 6; ++k) {
                double t = k / 6.0;
                tail.push_back({s * (0.18 + 0.12 * t) + flow * t * 1.5, -0.32 + t * 0.36});
            }
            StrokePath(c, Map(f, tail), f.S(0.05), h);
        }
        break;
    case Hair::Ponytail: {
        std::vector<Vec2> tail;
        for (int k = 0; k <= 6; ++k) {
            double t = k / 6.0;
            tail.push_back({0.16 + 0.12 * t + flow * t * 2, -0.4 + t * 0.34});
        }
        StrokePath(c, Map(f, tail), f.S(0.05), h);
        break;
    }
    case Hair::Bun:
        FillCircle(c, f(0, -0.48).x, f(0, -0.48).y, f.S(0.08), h);
        break;
    case Hair::Spiky:
        // Nine-point star round the head, turned slightly by the flow.
        FillPolygon(c, Map(f, StarPoints(0, -0.28, 0.27, 0.19, 9, -Pi / 2 + flow)), h);
        break;
    case Hair::Bob:
        // The centre goes through the frame while the axes are rotated by lean directly.
        FillEllipse(c, f(flow * 0.3, -0.25).x, f(flow * 0.3, -0.25).y, f.S(0.235), f.S(0.22), f.lean, h);
        break;
    }
}

// Drawn after the fringe so it sits on the hair.
void Headgear(Canvas& c, const Frame& f, const Outfit& o, const Pose& p) {
    switch (o.headwear) {
    case Headwear::None: break;
    case Headwear::Ribbon:
        for (int s = -1; s <= 1; s += 2)
            FillPolygon(c, Map(f, {{0.1, -0.43}, {0.1 + 0.12 * s, -0.5}, {0.1 + 0.11 * s, -0.38}}), o.accent);
        FillCircle(c, f(0.1, -0.43).x, f(0.1, -0.43).y, f.S(0.03), Darker(o.accent));
        break;
    case Headwear::Hat:
        FillEllipse(c, f(0, -0.42).x, f(0, -0.42).y, f.S(0.3), f.S(0.06), f.lean, Darker(o.dress, 0.8));
        // Cone from the brim to an off-centre tip that sways with hairFlow.
        FillPolygon(c, Map(f, {{-0.17, -0.43}, {0.17, -0.43}, {0.08 + p.hairFlow * 0.05, -0.72}}),
                    Darker(o.dress, 0.8));
        // FillRect is axis-aligned, so the band takes its corners from the mapped ends of the band
        // line.
        FillRect(c, f(-0.15, -0.47).x, f(-0.15, -0.47).y - f.S(0.02), f(0.15, -0.47).x,
                 f(0.15, -0.47).y + f.S(0.02), o.accent);
        break;
    case Headwear::Horns:
        for (int s = -1; s <= 1; s += 2)
            FillPolygon(c, Map(f, {{0.08 * s, -0.42}, {0.15 * s, -0.44}, {0.2 * s, -0.6}}), Lighter(o.accent, 0.2));
        break;
    case Headwear::Halo: {
        Vec2 q = f(0, -0.56);
        FillEllipse(c, q.x, q.y, f.S(0.16), f.S(0.045), f.lean, WithAlpha(Rgb(255, 240, 160), 0.9));
        FillEllipse(c, q.x, q.y, f.S(0.11), f.S(0.022), f.lean, Color{}, Ink::Erase);
        Glow(c, q.x, q.y, f.S(0.2), WithAlpha(Rgb(255, 240, 160), 0.5));
        break;
    }
    case Headwear::FinCrest:
        FillPolygon(c, Map(f, {{-0.06, -0.44}, {0.0, -0.6}, {0.12, -0.52}, {0.1, -0.42}}),
                    WithAlpha(Lighter(o.accent, 0.2), 0.9));
        break;
    case Headwear::Crown: {
        std::vector<Vec2> crown = {{-0.12, -0.42}, {-0.13, -0.54}, {-0.06, -0.48}, {0.0, -0.57},
                                   {0.06, -0.48}, {0.13, -0.54}, {0.12, -0.42}};
        FillPolygon(c, Map(f, crown), Rgb(250, 210, 80));
        FillCircle(c, f(0, -0.47).x, f(0, -0.47).y, f.S(0.02), o.accent);
        break;
    }
    case Headwear::Hood:
        FillPolygon(c, Map(f, {{-0.25, -0.2}, {-0.22, -0.45}, {0.0, -0.53}, {0.22, -0.45}, {0.25, -0.2},
                               {0.2, -0.1}, {-0.2, -0.1}}), WithAlpha(Darker(o.dress, 0.7), 0.95));
        break;
    }
}

}  // namespace

// Order matters: each block paints over the ones before it. The pose supplies lean, bob, limb
// swings, hair flow, look direction and cast strength.
void DrawFigure(Canvas& c, double cx, double cy, double height, const Outfit& o, const Pose& p) {
    Frame f{cx, cy, height, p.lean, p.bob};
    FigureBack(c, f, o, p);
    HairBack(c, f, o, p);
    // Legs.
    for (int s = -1; s <= 1; s += 2) {
        // swing carries the side's sign, so the legs swing opposite ways.
        double swing = p.legSwing * 0.05 * s;
        Vec2 hip = f(0.05 * s, 0.2), foot = f(0.055 * s + swing, 0.44);
        FillCapsule(c, hip, foot, f.S(0.032), o.skin);
        // The shoe sits a little below the foot end and tilts with lean.
        FillEllipse(c, foot.x, foot.y + f.S(0.02), f.S(0.045), f.S(0.028), p.lean, Darker(o.dress, 0.5));
    }
    // Body and skirt.
    double hem = o.longRobe ? 0.42 : 0.27;
    double flare = o.longRobe ? 0.2 : 0.19;
    double sway = p.hairFlow * 0.03;
    FillPolygon(c, Map(f, {{-0.1, -0.08}, {0.1, -0.08}, {0.08, 0.06}, {flare + sway, hem},
                           {-flare + sway, hem}, {-0.08, 0.06}}), o.dress);
    FillPolygon(c, Map(f, {{-flare + sway, hem}, {flare + sway, hem}, {flare * 0.9 + sway, hem - 0.04},
                           {-flare * 0.9 + sway, hem - 0.04}}), o.accent);
    // Small collar triangle at the neck.
    FillPolygon(c, Map(f, {{-0.07, -0.08}, {0.07, -0.08}, {0.0, 0.0}}), Lighter(o.accent, 0.4));
    // Arms.
    for (int s = -1; s <= 1; s += 2) {
        double a = (s < 0 ? p.armLeft : p.armRight);
        Vec2 shoulder = f(0.1 * s, -0.05);
        // The arm vector points straight down with no pose; the right side rotates by lean - a and
        // the left by lean + a, so a positive arm value swings either arm outward. With a = 0 the
        // hand is 0.2 units below the shoulder.
        Vec2 hand = shoulder + Rotated(Vec2{0, f.S(0.2)}, f.lean - a * s);
        FillCapsule(c, shoulder, hand, f.S(0.03), Darker(o.dress, 0.85));
        FillCircle(c, hand.x, hand.y, f.S(0.032), o.skin);
        // Casting adds a glow and a bright additive spot at each hand, both growing with cast,
        // plus a ring round the body after the headwear.
        if (p.cast > 0) {
            Glow(c, hand.x, hand.y, f.S(0.08 + 0.14 * p.cast), WithAlpha(Lighter(o.accent, 0.5), p.cast));
            FillCircle(c, hand.x, hand.y, f.S(0.02 + 0.02 * p.cast), WithAlpha(Rgb(255, 255, 255), p.cast),
                       Ink::Add);
        }
    }
    // Head.
    Vec2 head = f(0, -0.26);
    FillCircle(c, head.x, head.y, f.S(0.19), o.skin);
    double lookX = p.look * 0.04;
    for (int s = -1; s <= 1; s += 2) {
        Vec2 eye = f(0.07 * s + lookX, -0.235);
        FillEllipse(c, eye.x, eye.y, f.S(0.028), f.S(0.042), p.lean, o.eye);
        // The highlight radius never drops below 0.6 pixel so it survives small figures: at height
        // 40, S(0.011) is 0.44 and 0.6 is used.
        FillCircle(c, eye.x - f.S(0.008), eye.y - f.S(0.015), std::max(0.6, f.S(0.011)), Rgb(255, 255, 255));
    }
    Vec2 mouth = f(lookX * 0.7, -0.16);
    FillEllipse(c, mouth.x, mouth.y, f.S(0.025), f.S(0.012), p.lean, Rgb(200, 90, 90));
    // Fringe.
    std::vector<Vec2> fringe;
    // The fringe outline is the upper half circle over the head (13 points from π to 2π, above the
    // centre since y points down), then a 7-point zigzag back from right to left; FillPolygon
    // closes it.
    for (int k = 0; k <= 12; ++k) {
        double a = Pi + k * Pi / 12;
        fringe.push_back({std::cos(a) * 0.205, -0.27 + std::sin(a) * 0.205});
    }
    for (int k = 6; k >= 0; --k) {
        double x = -0.2 + k * (0.4 / 6);
        fringe.push_back({x, (k % 2 == 0) ? -0.27 : -0.31});
    }
    FillPolygon(c, Map(f, fringe), o.hair);
    // Lighter arc at the top left of the hair as a sheen.
    StrokeArc(c, f(-0.05, -0.37).x, f(-0.05, -0.37).y, f.S(0.06), Pi * 1.1, Pi * 1.5, f.S(0.01),
              WithAlpha(Lighter(o.hair, 0.6), 0.8));
    Headgear(c, f, o, p);
    if (p.cast > 0) {
        Vec2 q = f(0, 0.0);
        FillRing(c, q.x, q.y, f.S(0.42 + 0.08 * p.cast), f.S(0.015), WithAlpha(Lighter(o.accent, 0.5), 0.6 * p.cast),
                 Ink::Add);
    }
}

// ---- bust -------------------------------------------------------------------------------

namespace {

// hy is the head centre's y and r its radius; every point is a multiple of r from (cx, hy), and
// flow shifts the lower ends by up to 0.3 r.
void BustHairBack(Canvas& c, double cx, double hy, double r, const Outfit& o, double flow) {
    Color h = Darker(o.hair, 0.8);
    double fl = flow * r * 0.3;
    switch (o.hairStyle) {
    case Hair::Long:
        FillPolygon(c, {{cx - r * 1.15, hy - r * 0.2}, {cx - r * 0.9, hy - r * 1.1}, {cx + r * 0.9, hy - r * 1.1},
                        {cx + r * 1.15, hy - r * 0.2}, {cx + r * 1.35 + fl, hy + r * 2.6},
                        {cx + r * 0.5 + fl, hy + r * 2.9}, {cx - r * 0.5 + fl, hy + r * 2.9},
                        {cx - r * 1.35 + fl, hy + r * 2.6}}, h);
        break;
    case Hair::TwinTails:
        for (int s = -1; s <= 1; s += 2) {
            std::vector<Vec2> tail;
            for (int k = 0; k <= 10; ++k) {
                double t = k / 10.0;
                tail.push_back({cx + s * r * (0.95 + 0.45 * std::sin(t * 2.6)) + fl * t,
                                hy - r * 0.6 + t * r * 3.1});
            }
            StrokePath(c, tail, r * (0.32 - 0.12 * 0.5), h);
            FillCircle(c, cx + s * r * 0.95, hy - r * 0.7, r * 0.16, o.accent);
        }
        break;
    case Hair::Ponytail: {
        std::vector<Vec2> tail;
        for (int k = 0; k <= 10; ++k) {
            double t = k / 10.0;
            tail.push_back({cx + r * (0.8 + 0.5 * t) + fl * t, hy - r * 1.0 + t * r * 2.4});
        }
        StrokePath(c, tail, r * 0.28, h);
        break;
    }
    case Hair::Bun:
        // Two buns on top plus an ellipse behind the head that frames the face.
        FillCircle(c, cx - r * 0.7, hy - r * 1.0, r * 0.38, h);
        FillCircle(c, cx + r * 0.7, hy - r * 1.0, r * 0.38, h);
        FillEllipse(c, cx, hy + r * 0.1, r * 1.12, r * 1.1, 0, h);
        break;
    case Hair::Spiky:
        // Eleven-point star a little larger than the head.
        FillPolygon(c, StarPoints(cx, hy - r * 0.05, r * 1.38, r * 1.0, 11, -Pi / 2 + flow * 0.1), h);
        break;
    case Hair::Bob:
        FillPolygon(c, {{cx - r * 1.15, hy + r * 0.8}, {cx - r * 1.2, hy - r * 0.4}, {cx, hy - r * 1.2},
                        {cx + r * 1.2, hy - r * 0.4}, {cx + r * 1.15, hy + r * 0.8}}, h);
        break;
    }
}

// Same pixel scheme as the back hair; drawn after the fringe so it covers it.
void BustHeadwear(Canvas& c, double cx, double hy, double r, const Outfit& o) {
    switch (o.headwear) {
    case Headwear::None: break;
    case Headwear::Ribbon:
        for (int s = -1; s <= 1; s += 2)
            FillPolygon(c, {{cx + r * 0.55, hy - r * 0.85}, {cx + r * 0.55 + s * r * 0.55, hy - r * 1.2},
                            {cx + r * 0.55 + s * r * 0.5, hy - r * 0.5}}, o.accent);
        FillCircle(c, cx + r * 0.55, hy - r * 0.85, r * 0.13, Darker(o.accent));
        break;
    case Headwear::Hat:
        FillEllipse(c, cx, hy - r * 0.78, r * 1.55, r * 0.28, -0.05, Darker(o.dress, 0.8));
        // Cone with its tip leaning right; the accent polygon after it covers the cone's base as a
        // band.
        FillPolygon(c, {{cx - r * 0.85, hy - r * 0.82}, {cx + r * 0.85, hy - r * 0.82}, {cx + r * 0.9, hy - r * 2.2},
                        {cx + r * 1.4, hy - r * 2.0}}, Darker(o.dress, 0.8));
        FillPolygon(c, {{cx - r * 0.85, hy - r * 0.82}, {cx + r * 0.85, hy - r * 0.82},
                        {cx + r * 0.82, hy - r * 1.05}, {cx - r * 0.8, hy - r * 1.05}}, o.accent);
        break;
    case Headwear::Horns:
        for (int s = -1; s <= 1; s += 2)
            FillPolygon(c, {{cx + s * r * 0.45, hy - r * 0.85}, {cx + s * r * 0.8, hy - r * 0.8},
                            {cx + s * r * 1.05, hy - r * 1.7}}, Lighter(o.accent, 0.15));
        break;
    case Headwear::Halo:
        FillEllipse(c, cx, hy - r * 1.45, r * 0.85, r * 0.22, 0, WithAlpha(Rgb(255, 240, 160), 0.95));
        FillEllipse(c, cx, hy - r * 1.45, r * 0.65, r * 0.12, 0, Color{}, Ink::Erase);
        Glow(c, cx, hy - r * 1.45, r * 1.1, WithAlpha(Rgb(255, 240, 170), 0.4));
        break;
    case Headwear::FinCrest:
        FillPolygon(c, {{cx - r * 0.3, hy - r * 0.9}, {cx + r * 0.05, hy - r * 1.75}, {cx + r * 0.7, hy - r * 1.35},
                        {cx + r * 0.55, hy - r * 0.85}}, WithAlpha(Lighter(o.accent, 0.25), 0.9));
        // Three strokes across the crest as ribs.
        for (int k = 0; k < 3; ++k)
            StrokePath(c, {{cx - r * 0.1 + k * r * 0.22, hy - r * 0.95}, {cx + r * 0.05 + k * r * 0.2, hy - r * 1.55}},
                       r * 0.025, Darker(o.accent, 0.7));
        break;
    case Headwear::Crown:
        FillPolygon(c, {{cx - r * 0.6, hy - r * 0.85}, {cx - r * 0.7, hy - r * 1.45}, {cx - r * 0.3, hy - r * 1.15},
                        {cx, hy - r * 1.6}, {cx + r * 0.3, hy - r * 1.15}, {cx + r * 0.7, hy - r * 1.45},
                        {cx + r * 0.6, hy - r * 0.85}}, Rgb(250, 210, 80));
        FillCircle(c, cx, hy - r * 1.1, r * 0.11, o.accent);
        break;
    case Headwear::Hood:
        FillPolygon(c, {{cx - r * 1.25, hy + r * 1.0}, {cx - r * 1.3, hy - r * 0.5}, {cx, hy - r * 1.35},
                        {cx + r * 1.3, hy - r * 0.5}, {cx + r * 1.25, hy + r * 1.0}, {cx + r * 0.95, hy - r * 0.3},
                        {cx, hy - r * 1.05}, {cx - r * 0.95, hy - r * 0.3}}, Darker(o.dress, 0.7));
        break;
    }
}

// A smiling or nearly shut eye (eyeOpen below 0.05) becomes one arc over 1.15π..1.85π, which lies
// above its centre and reads as a closed, upturned eye.
void Eye(Canvas& c, double x, double y, double r, int side, const Outfit& o, const Expression& e) {
    Color lash = Rgb(40, 26, 30);
    if (e.eyeSmile || e.eyeOpen < 0.05) {
        StrokeArc(c, x, y + r * 0.12, r * 0.2, Pi * 1.15, Pi * 1.85, r * 0.035, lash);
        return;
    }
    // The white's height scales with eyeOpen; the iris shrinks to 75% when eyeOpen exceeds 1.2, as
    // in the surprised entry, and is capped to fit inside the white.
    double w = r * 0.2, h = r * 0.26 * e.eyeOpen;
    FillEllipse(c, x, y, w, h, 0, Rgb(255, 255, 255));
    double irisR = r * 0.16 * (e.eyeOpen > 1.2 ? 0.75 : 1.0);
    FillEllipse(c, x, y + h * 0.1, std::min(irisR, w * 0.9), std::min(irisR * 1.15, h * 0.95), 0, o.eye);
    FillEllipse(c, x, y + h * 0.2, std::min(irisR, w * 0.9) * 0.5, std::min(irisR * 1.15, h * 0.95) * 0.55, 0,
                Darker(o.eye, 0.35));
    // Two white highlights, upper left and lower right.
    FillCircle(c, x - w * 0.35, y - h * 0.35, r * 0.05, Rgb(255, 255, 255));
    FillCircle(c, x + w * 0.3, y + h * 0.35, r * 0.025, WithAlpha(Rgb(255, 255, 255), 0.8));
    // Upper lid line: lower over the eye when half shut.
    double lidY = y - h;
    StrokePath(c, {{x - w * 1.15, lidY + h * 0.35}, {x - w * 0.4, lidY - h * 0.05}, {x + w * 0.4, lidY - h * 0.05},
                   {x + w * 1.15, lidY + h * 0.3 + side * 0}},
               r * 0.035, lash);
}

// Draws one of eight shapes by index; other values draw nothing. By the Expressions comments: 0
// calm line, 1 smile arc, 2 open laugh with tongue, 3 downturned arc, 4 small round mouth, 5 wavy
// line, 6 lopsided smirk, 7 open mouth with teeth.
void Mouth(Canvas& c, double x, double y, double r, int mouth) {
    Color line = Rgb(150, 60, 60), inside = Rgb(170, 60, 70), tongue = Rgb(240, 130, 130);
    double w = r * 0.18;
    switch (mouth) {
    case 0: StrokePath(c, {{x - w * 0.6, y}, {x, y + r * 0.02}, {x + w * 0.6, y}}, r * 0.02, line); break;
    // 0.2π..0.8π lies below the centre, since y points down, giving an upturned curve; case 3 uses
    // 1.25π..1.75π above its centre for the downturn.
    case 1: StrokeArc(c, x, y - w * 0.6, w, Pi * 0.2, Pi * 0.8, r * 0.022, line); break;
    case 2:
        FillPolygon(c, {{x - w * 1.1, y - r * 0.03}, {x + w * 1.1, y - r * 0.03}, {x + w * 0.6, y + r * 0.15},
                        {x, y + r * 0.2}, {x - w * 0.6, y + r * 0.15}}, inside);
        FillEllipse(c, x, y + r * 0.13, w * 0.5, r * 0.05, 0, tongue);
        break;
    case 3: StrokeArc(c, x, y + w * 0.8, w * 0.9, Pi * 1.25, Pi * 1.75, r * 0.022, line); break;
    case 4:
        FillEllipse(c, x, y + r * 0.04, w * 0.45, r * 0.1, 0, inside);
        break;
    case 5: {
        std::vector<Vec2> wave;
        // sin(kπ/2) runs 0, 1, 0, -1 over the nine points, so the line wobbles through two waves.
        for (int k = 0; k <= 8; ++k) wave.push_back({x - w + k * w / 4, y + std::sin(k * Pi / 2) * r * 0.025});
        StrokePath(c, wave, r * 0.018, line);
        break;
    }
    case 6: StrokePath(c, {{x - w * 0.7, y + r * 0.01}, {x + w * 0.2, y + r * 0.01}, {x + w * 0.8, y - r * 0.06}},
                       r * 0.022, line); break;
    case 7:
        FillPolygon(c, {{x - w, y - r * 0.02}, {x + w, y - r * 0.02}, {x + w * 0.7, y + r * 0.13},
                        {x - w * 0.7, y + r * 0.13}}, inside);
        FillRect(c, x - w * 0.85, y - r * 0.02, x + w * 0.85, y + r * 0.03, Rgb(255, 255, 255));
        break;
    }
}

}  // namespace

// Same back-to-front order as DrawFigure: back hair, neck and dress, ears and face, eyes and
// brows, nose, blush, mouth, tear, fringe, headwear, sweat. cx and hy place the head centre, r is
// the head radius in pixels and flow sways hair.
void DrawBust(Canvas& c, double cx, double hy, double r, const Outfit& o, const Expression& e,
              double flow) {
    BustHairBack(c, cx, hy, r, o, flow);
    // Shoulders and body.
    double sy = hy + r * 1.45;
    FillPolygon(c, {{cx - r * 0.3, hy + r * 0.8}, {cx + r * 0.3, hy + r * 0.8}, {cx + r * 0.35, sy},
                    {cx - r * 0.35, sy}}, Darker(o.skin, 0.9));
    // The lower corners sit 2 pixels below the canvas bottom, so the dress always runs off the
    // bottom edge whatever r is.
    FillPolygon(c, {{cx - r * 0.45, sy - r * 0.15}, {cx + r * 0.45, sy - r * 0.15}, {cx + r * 1.25, sy + r * 0.35},
                    {cx + r * 1.45, (double)c.height + 2}, {cx - r * 1.45, (double)c.height + 2},
                    {cx - r * 1.25, sy + r * 0.35}}, o.dress);
    FillPolygon(c, {{cx - r * 0.45, sy - r * 0.15}, {cx, sy + r * 0.5}, {cx + r * 0.45, sy - r * 0.15},
                    {cx + r * 0.25, sy - r * 0.2}, {cx, sy + r * 0.2}, {cx - r * 0.25, sy - r * 0.2}},
                Lighter(o.accent, 0.3));
    FillPolygon(c, {{cx - r * 0.2, sy + r * 0.45}, {cx - r * 0.55, sy + r * 0.25}, {cx - r * 0.5, sy + r * 0.7}},
                o.accent);
    FillPolygon(c, {{cx + r * 0.2, sy + r * 0.45}, {cx + r * 0.55, sy + r * 0.25}, {cx + r * 0.5, sy + r * 0.7}},
                o.accent);
    FillCircle(c, cx, sy + r * 0.47, r * 0.1, Darker(o.accent, 0.8));
    // Head with its ears.
    FillEllipse(c, cx - r * 0.95, hy + r * 0.1, r * 0.14, r * 0.2, 0, Darker(o.skin, 0.95));
    FillEllipse(c, cx + r * 0.95, hy + r * 0.1, r * 0.14, r * 0.2, 0, Darker(o.skin, 0.95));
    // The jaw polygon gives the pointed chin; the circle after it rounds the top of the head.
    FillPolygon(c, {{cx - r * 0.98, hy - r * 0.2}, {cx + r * 0.98, hy - r * 0.2}, {cx + r * 0.9, hy + r * 0.4},
                    {cx + r * 0.45, hy + r * 0.88}, {cx, hy + r * 1.0}, {cx - r * 0.45, hy + r * 0.88},
                    {cx - r * 0.9, hy + r * 0.4}}, o.skin);
    FillCircle(c, cx, hy - r * 0.15, r * 0.98, o.skin);
    // Face.
    double eyeY = hy + r * 0.2;
    for (int s = -1; s <= 1; s += 2) {
        Eye(c, cx + s * r * 0.4, eyeY, r, s, o, e);
        double inner = cx + s * r * 0.18, outer = cx + s * r * 0.62;
        // Brows rise with browRaise; a positive browTilt lowers the inner end and lifts the outer,
        // as in the angry entry (0.45), and negative values slant the other way, as in sad.
        double by = eyeY - r * (0.42 + e.browRaise * 0.3);
        StrokePath(c, {{inner, by + e.browTilt * r * 0.14}, {outer, by - e.browTilt * r * 0.08}}, r * 0.03,
                   Darker(o.hair, 0.6));
    }
    StrokePath(c, {{cx + r * 0.02, hy + r * 0.42}, {cx - r * 0.03, hy + r * 0.5}}, r * 0.015,
               Darker(o.skin, 0.75));
    if (e.blush)
        for (int s = -1; s <= 1; s += 2)
            FillEllipse(c, cx + s * r * 0.55, hy + r * 0.52, r * 0.18, r * 0.08, 0, WithAlpha(Rgb(250, 120, 140), 0.55),
                        Ink::Over, r * 0.05);
    Mouth(c, cx, hy + r * 0.68, r, e.mouth);
    // One tear only, under the left eye.
    if (e.tear) FillPolygon(c, {{cx - r * 0.48, eyeY + r * 0.2}, {cx - r * 0.53, eyeY + r * 0.42},
                                {cx - r * 0.43, eyeY + r * 0.42}}, Rgb(140, 200, 255));
    // Fringe over the forehead.
    std::vector<Vec2> fringe;
    // As in DrawFigure: an upper half circle (17 points), then a 9-point return zigzag where even
    // points dip 0.05 r, odd ones rise 0.25 r and the two ends hang 0.55 r as side locks.
    for (int k = 0; k <= 16; ++k) {
        double a = Pi * 1.0 + k * Pi / 16;
        fringe.push_back({cx + std::cos(a) * r * 1.04, hy - r * 0.15 + std::sin(a) * r * 1.04});
    }
    for (int k = 8; k >= 0; --k) {
        double x = cx - r * 1.02 + k * (r * 2.04 / 8);
        double dip = (k % 2 == 0) ? r * 0.05 : -r * 0.25;
        if (k == 0 || k == 8) dip = r * 0.55;
        fringe.push_back({x + flow * r * 0.05, hy - r * 0.2 + dip});
    }
    FillPolygon(c, fringe, o.hair);
    StrokeArc(c, cx - r * 0.2, hy - r * 0.65, r * 0.4, Pi * 1.15, Pi * 1.55, r * 0.05,
              WithAlpha(Lighter(o.hair, 0.55), 0.7));
    BustHeadwear(c, cx, hy, r, o);
    if (e.sweat) {
        // Drop at the right of the forehead: a triangle capped by a circle.
        double x = cx + r * 0.95, y = hy - r * 0.35;
        FillPolygon(c, {{x, y - r * 0.2}, {x + r * 0.1, y}, {x - r * 0.1, y}}, Rgb(150, 210, 255));
        FillCircle(c, x, y + r * 0.02, r * 0.1, Rgb(150, 210, 255));
    }
}
