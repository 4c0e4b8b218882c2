// Enemies, boss sheets (idle, moving right, moving left, casting), the familiars' sheet
// and the two boss circles.
#include <cmath>

#include "figures.h"
#include "lettering.h"
#include "pictures.h"

namespace {

constexpr double Pi = 3.14159265358979;

// Light mixes toward white by k. Dark scales the colour by k, so a smaller k is darker.
Color Light(Color c, double k) { return Mix(c, Rgb(255, 255, 255), k); }
Color Dark(Color c, double k) { return Scaled(c, k); }

void Eyes(Canvas& c, double x, double y, double gap, double r) {
    for (int s = -1; s <= 1; s += 2) {
        // The whites sit at ±gap. Each pupil is offset right and slightly down by fractions of r,
        // so the eyes look toward heading 0.
        FillCircle(c, x + s * gap, y, r, Rgb(255, 255, 255));
        FillCircle(c, x + s * gap + r * 0.25, y + r * 0.1, r * 0.55, Rgb(20, 20, 40));
    }
}

// One 32x32 frame of an enemy kind. Frames 0 and 1 hover; 2 and 3 move right.
void Enemy(Canvas& c, int kind, int frame) {
    bool moving = frame >= 2;
    // ph alternates between 0 and π on even and odd frames. This flips the sign of the sine terms
    // used for tentacles, spines and fins from one frame to the next.
    double ph = (frame % 2) * Pi;
    double lean = moving ? 0.25 : 0.0;
    double cx = 16 + (moving ? 1 : 0), cy = 16 + std::sin(ph) * 1.0;
    // Three short white streaks at x 2–8, rows 10, 16 and 22, trail at the left edge behind a
    // figure moving right.
    if (moving)  // streaks behind
        for (int k = 0; k < 3; ++k)
            FillCapsule(c, {2.0 + k, 10.0 + k * 6}, {8.0 + k, 10.0 + k * 6}, 0.7, WithAlpha(Rgb(255, 255, 255), 0.5));
    switch (kind) {
    case 0: {  // an ember sprite
        Outfit o{Rgb(255, 224, 200), Rgb(230, 60, 40), Rgb(210, 50, 40), Rgb(255, 190, 80), Rgb(120, 20, 10),
                 Hair::Bob, Headwear::None, BackPiece::Fins, false};
        Pose p;
        // The wing alternates between -1 and 1 on even and odd frames.
        p.wing = frame % 2 ? 1 : -1;
        p.lean = lean;
        p.hairFlow = moving ? -0.8 : 0;
        DrawFigure(c, cx, cy + 1, 27, o, p);
        break;
    }
    case 1: {  // a jellyfish
        Color body = Rgb(90, 130, 255);
        for (int k = 0; k < 5; ++k) {
            std::vector<Vec2> t;
            for (int j = 0; j <= 6; ++j) {
                double u = j / 6.0;
                // The five tentacles start 4 pixels apart from cx - 8 and have seven points each.
                // When moving, each is swept left by up to 6 pixels at its tip (u = 1).
                t.push_back({cx - 8 + k * 4 + std::sin(u * 5 + ph + k) * 1.6 - (moving ? u * 6 : 0), cy + 2 + u * 13});
            }
            StrokePath(c, t, 0.9, WithAlpha(Light(body, 0.4), 0.85));
        }
        // The bell is drawn after the tentacles so it covers their roots. Its width and height
        // trade off through sin(ph).
        FillEllipse(c, cx, cy - 1, 11 - std::sin(ph) * 1.2, 9 + std::sin(ph), lean, WithAlpha(body, 0.9));
        FillEllipse(c, cx - 3, cy - 4, 4, 2.5, lean, WithAlpha(Rgb(220, 230, 255), 0.8));
        Eyes(c, cx + (moving ? 2 : 0), cy + 1, 3.5, 1.6);
        break;
    }
    case 2: {  // a pufferfish
        Color body = Rgb(90, 210, 90);
        // The body swells by 0.8 pixels on odd frames.
        double r = 9.5 + (frame % 2) * 0.8;
        // A 14-pointed dark star from r to r + 3.5 is drawn behind the body, so only the spikes
        // show around it.
        FillPolygon(c, StarPoints(cx, cy, r + 3.5, r, 14, ph * 0.1), Dark(body, 0.7));
        FillCircle(c, cx, cy, r, body);
        FillEllipse(c, cx, cy + 4, r * 0.7, r * 0.4, 0, Light(body, 0.5));
        // The tail is a triangle off the body's left edge whose far corners spread with sin(ph).
        FillPolygon(c, {{cx - r + 1, cy}, {cx - r - 5, cy - 4 - std::sin(ph) * 2}, {cx - r - 5, cy + 4 + std::sin(ph) * 2}},
                    Dark(body, 0.8));
        Eyes(c, cx + 3, cy - 2, 3, 2);
        break;
    }
    case 3: {  // a squid
        Color body = Rgb(80, 220, 230);
        for (int k = 0; k < 4; ++k) {
            std::vector<Vec2> t;
            for (int j = 0; j <= 5; ++j) {
                double u = j / 5.0;
                t.push_back({cx - 5 + k * 3.3 + std::sin(u * 4 + ph + k) * 1.2 - (moving ? u * 5 : 0), cy + 4 + u * 11});
            }
            StrokePath(c, t, 1.1, Dark(body, 0.8));
        }
        // The mantle tip leans 3 pixels to the right when moving.
        FillPolygon(c, {{cx + (moving ? 3 : 0), cy - 14}, {cx + 7, cy - 3}, {cx + 5, cy + 6}, {cx - 5, cy + 6},
                        {cx - 7, cy - 3}}, body);
        FillPolygon(c, {{cx - 7, cy - 3}, {cx - 12, cy - 7}, {cx - 6, cy - 8}}, Light(body, 0.3));
        FillPolygon(c, {{cx + 7, cy - 3}, {cx + 12, cy - 7}, {cx + 6, cy - 8}}, Light(body, 0.3));
        Eyes(c, cx + (moving ? 1.5 : 0), cy, 3, 1.7);
        break;
    }
    case 4: {  // a star crab
        Color body = Rgb(250, 220, 60);
        for (int s = -1; s <= 1; s += 2) {
            // For each side s, a leg capsule and a claw disc are drawn before the star body, so
            // the body covers the leg roots.
            FillCapsule(c, {cx + s * 6, cy + 3}, {cx + s * 12, cy + 9 + std::sin(ph) * 1.5}, 1.2, Dark(body, 0.7));
            FillCircle(c, cx + s * 12, cy - 3 - std::sin(ph + s) * 1.5, 3.5, Dark(body, 0.85));
        }
        FillPolygon(c, StarPoints(cx, cy, 12, 6, 5, -Pi / 2 + lean + ph * 0.05), body);
        FillPolygon(c, StarPoints(cx, cy, 6, 3, 5, -Pi / 2 + lean), Light(body, 0.5));
        Eyes(c, cx, cy - 1, 3, 1.6);
        break;
    }
    // Every kind outside 0–4, including negative ones, draws this ghost.
    default: {  // a lantern ghost
        Color body = Rgb(240, 90, 230);
        std::vector<Vec2> tail;
        for (int j = 0; j <= 8; ++j) {
            double u = j / 8.0;
            // When moving, the tail trails up to 9 pixels to the left. When hovering, it sways up
            // to 3 pixels either way with ph.
            tail.push_back({cx - (moving ? u * 9 : std::sin(u * 4 + ph) * 3), cy + 4 + u * 11});
        }
        StrokePath(c, tail, 4.0, WithAlpha(Light(body, 0.3), 0.6));
        Glow(c, cx, cy, 15, WithAlpha(body, 0.6), 2.0, Ink::Over);
        FillRoundRect(c, cx - 7, cy - 8, cx + 7, cy + 7, 4, body);
        FillRect(c, cx - 8, cy - 10, cx + 8, cy - 7, Dark(body, 0.5));
        FillRect(c, cx - 8, cy + 6, cx + 8, cy + 9, Dark(body, 0.5));
        FillCircle(c, cx, cy, 3.5 + std::sin(ph), Rgb(255, 240, 200));
        break;
    }
    }
}

// The familiars used as large bullets: a manta, a koi and an eel, four frames each.
void Familiar(Canvas& c, int kind, int frame, double w, double h) {
    // The four frames step ph through 0, π/2, π and 3π/2, so sin(ph) runs 0, 1, 0, -1 and frames 0
    // and 2 share the flap and wag offsets.
    double ph = frame * Pi / 2;
    double cx = w / 2, cy = h / 2;
    switch (kind) {
    case 0: {  // manta
        Color body = Rgb(90, 120, 200);
        // The flap is 12% of the cell height and pushes both wing tips outward on the same frame.
        double flap = std::sin(ph) * h * 0.12;
        FillPolygon(c, {{cx + w * 0.28, cy}, {cx, cy - h * 0.12 - flap}, {cx - w * 0.2, cy - h * 0.42 - flap},
                        {cx - w * 0.12, cy}, {cx - w * 0.2, cy + h * 0.42 + flap}, {cx, cy + h * 0.12 + flap}},
                    body);
        FillCapsule(c, {cx - w * 0.12, cy}, {cx - w * 0.45, cy + std::sin(ph) * 3}, 1.5, Dark(body, 0.7));
        FillEllipse(c, cx + w * 0.08, cy, w * 0.16, h * 0.12, 0, Light(body, 0.35));
        Eyes(c, cx + w * 0.18, cy, h * 0.08, 2);
        break;
    }
    case 1: {  // koi
        Color body = Rgb(250, 130, 50);
        double wag = std::sin(ph) * h * 0.25;
        // The tail fin's tips move with wag (a quarter of the height) while its root at cx - 0.26w
        // stays put.
        FillPolygon(c, {{cx - w * 0.26, cy}, {cx - w * 0.45, cy - h * 0.3 + wag}, {cx - w * 0.4, cy + wag * 0.3},
                        {cx - w * 0.45, cy + h * 0.3 + wag}}, Light(body, 0.2));
        FillEllipse(c, cx, cy, w * 0.3, h * 0.25, 0, body);
        FillEllipse(c, cx + w * 0.05, cy - h * 0.06, w * 0.12, h * 0.1, 0, Rgb(255, 255, 240));
        FillPolygon(c, {{cx, cy - h * 0.2}, {cx - w * 0.1, cy - h * 0.42}, {cx - w * 0.12, cy - h * 0.18}},
                    Light(body, 0.3));
        Eyes(c, cx + w * 0.2, cy - h * 0.04, h * 0.07, 2.2);
        break;
    }
    default: {  // eel
        Color body = Rgb(80, 200, 110);
        std::vector<Vec2> spine;
        for (int k = 0; k <= 14; ++k) {
            double u = k / 14.0;
            // Fifteen spine points span 8% to 86% of the width. The wave's amplitude shrinks from
            // 0.22h at the tail (u = 0) to 0.066h at the head, and subtracting ph makes the wave
            // travel between frames.
            spine.push_back({w * 0.08 + u * w * 0.78, cy + std::sin(u * 7 - ph) * h * 0.22 * (0.3 + 0.7 * (1 - u))});
        }
        // A wider dark stroke is drawn first and the narrower body stroke over it, which leaves a
        // dark outline.
        StrokePath(c, spine, h * 0.11, Dark(body, 0.75));
        StrokePath(c, spine, h * 0.07, body);
        // The head goes on the last spine point, the right-hand end.
        Vec2 head = spine.back();
        FillEllipse(c, head.x, head.y, h * 0.16, h * 0.12, 0, body);
        Eyes(c, head.x + 2, head.y - 2, 3, 1.8);
        break;
    }
    }
}

void BossCell(Canvas& c, int boss, int cell, double w, double h) {
    const Outfit& o = BossOutfits[boss];
    // Row and frame use a fixed stride of four cells, independent of the sheet's column count.
    // Rows 1 and 2 move right and left, and row 3 casts.
    int row = cell / 4, f = cell % 4;
    double ph = f * Pi / 2;
    Pose p;
    p.bob = std::sin(ph) * 0.015;
    p.wing = std::sin(ph);
    p.hairFlow = std::sin(ph) * 0.25;
    p.legSwing = std::sin(ph) * 0.3;
    if (row == 1 || row == 2) {
        int dir = row == 1 ? 1 : -1;
        // k ramps 0.25, 0.5, 0.75, 1.0 across the frames. For example, row 1 frame 3 gives lean
        // 0.28 and hairFlow -1.0.
        double k = (f + 1) / 4.0;
        p.lean = dir * (0.08 + 0.2 * k);
        p.hairFlow = -dir * (0.4 + 0.6 * k);
        p.look = dir;
        p.armLeft = dir > 0 ? 0.7 : 0.1;
        p.armRight = dir > 0 ? 0.1 : 0.7;
        p.wing = -dir * 0.5;
        p.legSwing = -dir * k;
    } else if (row == 3) {
        double k = (f + 1) / 4.0;
        // Casting raises both arms from 1.075 on frame 0 to 2.5 on frame 3, while cast ramps with
        // k.
        p.armLeft = p.armRight = 0.6 + 1.9 * k;
        p.cast = k;
        p.wing = 1.0;
        p.hairFlow = std::sin(ph) * 0.4;
    }
    // The figure fills 88% of the cell height and sits 3% below the cell centre.
    DrawFigure(c, w / 2, h / 2 + h * 0.03, h * 0.88, o, p);
}

// Glyphs set around a ring, each turned to face outward.
void RuneRing(Canvas& c, double cx, double cy, double r, const char* const* glyphs, int n, int size, Color col) {
    for (int k = 0; k < n; ++k) {
        // Each glyph is drawn into its own square scratch canvas, twice the text size, then pasted
        // onto the ring.
        Canvas g(size * 2, size * 2);
        TextStyle s;
        s.size = size;
        s.fill = col;
        // The glyph index wraps at 12, so the table passed in needs at least 12 entries. With n =
        // 16, glyph 12 reuses entry 0.
        DrawText(g, glyphs[k % 12], size, size * 0.45, s, Align::Centre);
        double a = k * 2 * Pi / n;
        // The paste turns each glyph by its ring angle plus a quarter turn. Ink::Max keeps
        // overlapping glyphs from darkening one another.
        PasteTransformed(c, g, cx + std::cos(a) * r, cy + std::sin(a) * r, 1.0, a + Pi / 2, Ink::Max);
    }
}

}  // namespace

Canvas PaintEnemyFrame(const AssetRow& row) {
    Canvas c(row.Width, row.Height);
    // row.A is the enemy kind and row.B the frame.
    Enemy(c, row.A, row.B);
    return c;
}

Canvas PaintBossSheet(const AssetRow& row) {
    Canvas c(row.Width, row.Height);
    // The cell size is an integer division, so any leftover pixels at the right or bottom stay
    // empty.
    int w = row.Width / row.Columns, h = row.Height / row.Rows;
    for (int cell = 0; cell < row.Columns * row.Rows; ++cell) {
        Canvas one(w, h);
        // Code 8 is the familiars' sheet. The kind is cell / 4, so each run of four consecutive
        // cells is one familiar, and kinds 2 and above all draw the eel.
        if (row.A == 8) Familiar(one, cell / 4, cell % 4, w, h);
        else BossCell(one, row.A, cell, w, h);
        // Cells are placed row by row using row.Columns.
        Paste(c, one, (cell % row.Columns) * w, (cell / row.Columns) * h);
    }
    return c;
}

Canvas PaintBossCircle(const AssetRow& row) {
    // Twelve entries match the wrap at 12 inside RuneRing.
    static const char* const Runes[12] = {"ア", "ワ", "ヒ", "カ", "リ", "ウ", "ミ", "ソ", "コ", "ノ", "ホ", "シ"};
    Canvas c(row.Width, row.Height);
    double m = c.width / 2.0;
    if (row.A == 0) {  // red: the circle under a boss
        Color red = Rgb(255, 70, 70);
        FillRing(c, m, m, m - 3, 3, WithAlpha(red, 0.9));
        FillRing(c, m, m, m - 12, 1.5, WithAlpha(red, 0.8));
        // Sixteen glyphs of size 11 sit between the rings at m - 12 and m - 30.
        RuneRing(c, m, m, m - 21, Runes, 16, 11, Light(red, 0.3));
        FillRing(c, m, m, m - 30, 1.5, WithAlpha(red, 0.8));
        for (int k = 0; k < 2; ++k) {
            std::vector<Vec2> tri;
            // Four points (i up to 3) close each triangle. The second is turned by π, forming a
            // six-pointed star inside the inner ring.
            for (int i = 0; i <= 3; ++i) {
                double a = -Pi / 2 + k * Pi + i * 2 * Pi / 3;
                tri.push_back({m + std::cos(a) * (m - 31), m + std::sin(a) * (m - 31)});
            }
            StrokePath(c, tri, 1.3, WithAlpha(red, 0.85));
        }
        Glow(c, m, m, m * 0.4, WithAlpha(red, 0.35), 2.0, Ink::Over);
    } else {  // blue: the spell circle that shrinks over a card
        Color blue = Rgb(90, 150, 255);
        FillRing(c, m, m, m - 4, 4, WithAlpha(blue, 0.85));
        FillRing(c, m, m, m - 16, 2, WithAlpha(blue, 0.7));
        RuneRing(c, m, m, m - 30, Runes, 28, 16, Light(blue, 0.35));
        FillRing(c, m, m, m - 44, 2, WithAlpha(blue, 0.7));
        for (int k = 0; k < 4; ++k) {
            double a = k * Pi / 4;
            std::vector<Vec2> sq;
            for (int i = 0; i <= 4; ++i)
                sq.push_back({m + std::cos(a + i * Pi / 2) * (m - 46), m + std::sin(a + i * Pi / 2) * (m - 46)});
            StrokePath(c, sq, 1.2, WithAlpha(blue, 0.6));
        }
        FillRing(c, m, m, m * 0.3, 2, WithAlpha(Light(blue, 0.3), 0.8));
    }
    return c;
}
