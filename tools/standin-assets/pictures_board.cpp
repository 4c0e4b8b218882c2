// The frame around the field with the side panel's labels, the HUD pieces and the items.
#include <algorithm>
#include <cmath>

#include "lettering.h"
#include "names.h"
#include "noise.h"
#include "pictures.h"

namespace {

constexpr double Pi = 3.14159265358979;

// The frame's pattern in screen coordinates, so the four pieces join without a seam: a dark
// sea-blue ground crossed by a faint diagonal lattice with embers where its lines meet.
Color FramePattern(int sx, int sy) {
    // t runs 0..1 over 480 screen rows, so the ground darkens downward. u and v measure position
    // along the two diagonals modulo 24, and line is the distance to the nearest lattice line. The
    // +1000 keeps both fmod arguments positive. A crossing needs u and v both near 0: (8, 0) gives
    // u = v = 0 and gets an ember.
    double t = sy / 480.0;
    double n = Fbm(sx * 0.03, sy * 0.03, 71, 3);
    Color ground = Mix(Rgb(14, 22, 48), Rgb(8, 12, 28), t);
    ground = Mix(ground, Rgb(24, 40, 70), n * 0.35);
    double u = std::fmod(sx + sy + 1000.0, 24.0), v = std::fmod(sx - sy + 1000.0, 24.0);
    double line = std::min(std::min(u, 24 - u), std::min(v, 24 - v));
    if (line < 1.0) ground = Mix(ground, Rgb(40, 90, 120), (1.0 - line) * 0.5);
    if (u < 2.0 && v < 2.0) ground = Mix(ground, Rgb(255, 140, 60), 0.5);
    return ground;
}

// A bevelled edge along the field: bright where it meets the field.
void FieldEdge(Canvas& c, int ox, int oy) {
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            int sx = ox + x, sy = oy + y;
            // Distance outside the field rectangle (32, 16)-(416, 464).
            int dx = std::max({32 - 1 - sx, sx - 416, 0}), dy = std::max({16 - 1 - sy, sy - 464, 0});
            int d = std::max(dx, dy);
            if (d <= 2) {
                Color edge = d == 0 ? Rgb(150, 210, 230) : (d == 1 ? Rgb(60, 120, 160) : Rgb(30, 60, 90));
                c.At(x, y) = edge;
            }
        }
}

void Label(Canvas& c, const char* text, int sx, int sy, int ox) {
    TextStyle s;
    s.face = Face::Gothic;
    s.size = 15;
    s.fill = Rgb(190, 226, 255);
    s.edge = Rgb(10, 20, 40);
    s.edgeWidth = 1;
    DrawText(c, text, sx - ox, sy, s);
}

void SidePanel(Canvas& c) {
    // The panel piece starts at screen x 416, so labels given at screen x 428 land at canvas x 12;
    // y needs no shift because the piece starts at y 0.
    const int ox = 416;
    Label(c, "Hi-Score", 428, 40, ox);
    Label(c, "Score", 428, 61, ox);
    Label(c, "Lives", 428, 94, ox);
    Label(c, "Bombs", 428, 126, ox);
    Label(c, "Power", 428, 158, ox);
    Label(c, "Graze", 428, 190, ox);
    // The 1 px dividers fall at y 82, 114.5, 147, 179.5 and 212, one below each label from Score
    // down.
    for (int i = 0; i < 5; ++i) FillRect(c, 12, 82 + i * 32.5, 212, 83 + i * 32.5, WithAlpha(Rgb(80, 140, 180), 0.35));
    // The emblem: an ember held in a lattice circle.
    double cx = 112, cy = 320;
    FillCircle(c, cx, cy, 66, WithAlpha(Rgb(6, 10, 24), 0.8));
    Glow(c, cx, cy, 60, Rgb(255, 120, 40), 2.2);
    // Each chord joins points 120° apart on radius 62, so the six chords draw two overlapping
    // triangles, a six-pointed star.
    for (int k = 0; k < 6; ++k) {
        double a = k * Pi / 3;
        StrokePath(c, {{cx + std::cos(a) * 62, cy + std::sin(a) * 62},
                       {cx + std::cos(a + Pi * 2 / 3) * 62, cy + std::sin(a + Pi * 2 / 3) * 62}},
                   1.2, Rgb(110, 190, 220));
    }
    FillRing(c, cx, cy, 63, 3, Rgb(120, 200, 230));
    FillPolygon(c, StarPoints(cx, cy, 20, 8, 4, -Pi / 2), Rgb(255, 230, 160));
    TextStyle title;
    title.face = Face::Mincho;
    title.size = 30;
    title.fill = Rgb(255, 236, 200);
    title.edge = Rgb(120, 40, 10);
    title.edgeWidth = 2;
    title.glow = Rgb(255, 110, 40);
    title.glowRadius = 4;
    DrawText(c, "格子の熾火", cx, 398, title, Align::Centre);
    TextStyle sub;
    sub.size = 16;
    sub.fill = Rgb(160, 220, 255);
    sub.edge = Rgb(10, 20, 40);
    sub.edgeWidth = 1;
    DrawText(c, GameTitle, cx, 436, sub, Align::Centre);
}

}  // namespace

Canvas PaintBoardFrame(const AssetRow& row) {
    // Screen origins of the four pieces: the left one at (0, 0), the ones above and below the
    // field from x = 32, and the panel at x = 416. row.A must be 0..3.
    static const int Origin[4][2] = {{0, 0}, {32, 0}, {32, 464}, {416, 0}};
    int ox = Origin[row.A][0], oy = Origin[row.A][1];
    Canvas c(row.Width, row.Height);
    Shade(c, [&](int x, int y) { return FramePattern(ox + x, oy + y); });
    FieldEdge(c, ox, oy);
    // Only the piece at x = 416 carries the labels and emblem.
    if (row.A == 3) SidePanel(c);
    return c;
}

Canvas PaintHitbox(const AssetRow& row) {
    Canvas c(row.Width, row.Height);
    // m serves as both centre coordinates, so the hitbox expects a square canvas.
    double m = row.Width / 2.0;
    FillRing(c, m, m, 5.5, 1.6, Rgb(255, 60, 60));
    FillCircle(c, m, m, 3.2, Rgb(255, 255, 255));
    FillCircle(c, m, m, 1.4, Rgb(255, 200, 200));
    return c;
}

Canvas PaintSpellResult(const AssetRow& row) {
    Canvas c(row.Width, row.Height);
    bool captured = row.A == 1;
    Color band = captured ? Rgb(255, 196, 80) : Rgb(110, 130, 170);
    for (int y = 0; y < c.height; ++y) {
        // v is 1 at the vertical middle and near 0 at the edges. For height 20, row 0 gives v =
        // 0.05 and row 9 gives 0.95, so the band's brightness spans 0.35..0.65 and its alpha
        // follows sqrt(v).
        double v = 1.0 - std::fabs((y + 0.5) - c.height / 2.0) / (c.height / 2.0);
        for (int x = 0; x < c.width; ++x) {
            // The alpha also ramps in over the first and last 60 columns.
            double edge = std::min(1.0, std::min(x, c.width - 1 - x) / 60.0);
            c.At(x, y) = WithAlpha(Scaled(band, 0.35 + 0.3 * v), (float)(0.85 * std::sqrt(v) * edge));
        }
    }
    TextStyle s;
    s.size = 13;
    s.fill = captured ? Rgb(255, 250, 220) : Rgb(220, 230, 255);
    s.edge = captured ? Rgb(140, 60, 0) : Rgb(30, 40, 80);
    s.edgeWidth = 1;
    DrawText(c, captured ? "CARD CAPTURED!" : "CARD LOST", c.width / 2.0, 0, s, Align::Centre);
    return c;
}

Canvas PaintTalkBox(const AssetRow& row) {
    Canvas c(row.Width, row.Height);
    FillRoundRect(c, 1, 1, c.width - 1, c.height - 1, 10, Rgb(36, 70, 110));
    FillRoundRect(c, 3, 3, c.width - 3, c.height - 3, 8, Rgb(8, 16, 40));
    for (int y = 3; y < c.height - 3; ++y)
        for (int x = 3; x < c.width - 3; ++x) {
            Color& p = c.At(x, y);
            // Only painted pixels are blended, so the rounded corners stay empty; the pull toward
            // the deeper blue grows to 0.8 at the bottom row.
            if (p.a > 0) p = Mix(p, Rgb(16, 34, 70, p.a), (double)y / c.height * 0.8);
        }
    for (int k = 0; k < 6; ++k) FillCircle(c, 16 + k * 9, c.height - 9, 1.6, WithAlpha(Rgb(255, 150, 70), 0.6));
    return c;
}

Canvas PaintBossMarker(const AssetRow& row) {
    Canvas c(row.Width, row.Height);
    FillRoundRect(c, 0.5, 1.5, c.width - 0.5, c.height - 1.5, 4, Rgb(190, 30, 40));
    FillRoundRect(c, 2, 3, c.width - 2, c.height - 3, 3, Rgb(240, 70, 70));
    TextStyle s;
    s.size = 10;
    s.fill = Rgb(255, 255, 255);
    s.edge = Rgb(100, 0, 0);
    s.edgeWidth = 1;
    DrawText(c, "ENEMY", c.width / 2.0, 1, s, Align::Centre);
    return c;
}

Canvas PaintStar(const AssetRow& row) {
    Canvas c(row.Width, row.Height);
    double m = row.Width / 2.0;
    Color body = row.A == 0 ? Rgb(255, 90, 130) : Rgb(80, 230, 170);
    FillPolygon(c, StarPoints(m, m + 0.5, m - 0.2, m * 0.45, 5, -Pi / 2), Scaled(body, 0.6));
    FillPolygon(c, StarPoints(m, m + 0.5, m - 1.4, m * 0.36, 5, -Pi / 2), body);
    FillCircle(c, m - 1, m - 0.5, 1.3, Rgb(255, 255, 255));
    return c;
}

Canvas PaintGauge(const AssetRow& row) {
    Canvas c(row.Width, row.Height);
    Color hue = row.A == 0 ? Rgb(90, 220, 255) : Rgb(255, 170, 60);
    if (row.B == 0) {
        // The current level: a bright bar with a pointed tip toward the field.
        FillPolygon(c, {{0, 0.5}, {c.width - 4.0, 0.5}, {(double)c.width, c.height / 2.0},
                        {c.width - 4.0, c.height - 0.5}, {0, c.height - 0.5}}, hue);
        FillRect(c, 1, 1.5, c.width - 5, 2.5, Mix(hue, Rgb(255, 255, 255), 0.6));
    } else {
        // The maximum: a dim line with notches.
        FillRect(c, 0, 2, c.width, 3, Scaled(hue, 0.7));
        // Notches every 6 px from x = 2 run the full height across the 1 px line.
        for (int x = 2; x < c.width; x += 6) FillRect(c, x, 0, x + 1, c.height, Scaled(hue, 0.5));
    }
    return c;
}

Canvas PaintItem(const AssetRow& row) {
    struct ItemLook {
        Color body;
        const char* letter;
        bool round;
    };
    static const ItemLook Looks[8] = {
        {Rgb(230, 40, 40), "P", false},   {Rgb(230, 40, 40), "P", false},
        {Rgb(240, 190, 30), "F", false},  {Rgb(50, 90, 230), "点", false},
        {Rgb(250, 140, 40), "H", true},   {Rgb(250, 140, 40), "H", true},
        {Rgb(60, 200, 240), "O", true},   {Rgb(60, 200, 240), "O", true},
    };
    // row.A must be 0..7, and adjacent pairs share one look.
    const ItemLook& k = Looks[row.A];
    Canvas c(row.Width, row.Height);
    double w = c.width;
    if (k.round) {
        FillCircle(c, w / 2, w / 2, w / 2 - 0.3, WithAlpha(Scaled(k.body, 0.55), 0.9));
        FillCircle(c, w / 2, w / 2, w / 2 - 1.6, WithAlpha(k.body, 0.8));
        FillCircle(c, w * 0.36, w * 0.33, w * 0.14, WithAlpha(Rgb(255, 255, 255), 0.9));
    } else {
        FillRoundRect(c, 0.3, 0.3, w - 0.3, w - 0.3, w * 0.2, Scaled(k.body, 0.55));
        FillRoundRect(c, 1.5, 1.5, w - 1.5, w - 1.5, w * 0.15, k.body);
    }
    TextStyle s;
    // The letter is 72% of the width, never below 8; it is outlined only from 18 px wide, where a
    // 1 px edge still leaves the letter readable.
    s.size = std::max(8, (int)(w * 0.72));
    s.fill = Rgb(255, 255, 255);
    s.edge = Scaled(k.body, 0.4);
    s.edgeWidth = w >= 18 ? 1 : 0;
    int tw, th;
    MeasureText(k.letter, s.face, s.size, &tw, &th);
    // Setting the top to (w - th)/2 centres the measured text vertically; w stands for the height
    // too, so the item is square.
    DrawText(c, k.letter, w / 2, (w - th) / 2.0, s, Align::Centre);
    return c;
}
