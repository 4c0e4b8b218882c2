// Conversation portraits of the three players (eight expressions) and the eight bosses, and
// the bosses' name cards.
#include <cmath>

#include "figures.h"
#include "lettering.h"
#include "names.h"
#include "palette.h"
#include "pictures.h"

namespace {

// Blends a colour toward white by the fraction k. The fins, bubbles and the name card's underline
// use it for paler shades of a hue.
Color Light(Color c, double k) { return Mix(c, Rgb(255, 255, 255), k); }

// What shows behind the shoulders of a bust.
void BustBackPiece(Canvas& c, double cx, double hy, double r, const Outfit& o) {
    // Every piece is placed relative to the head centre (cx, hy) and head radius r, so it scales
    // with the bust. BackPiece::None draws nothing.
    switch (o.back) {
    case BackPiece::None: break;
    case BackPiece::Fins:
        // s takes -1 and then +1, so one fin is drawn on each side as mirror images.
        for (int s = -1; s <= 1; s += 2)
            FillPolygon(c, {{cx + s * r * 0.7, hy + r * 1.6}, {cx + s * r * 2.0, hy + r * 0.4},
                            {cx + s * r * 1.85, hy + r * 1.5}, {cx + s * r * 1.6, hy + r * 2.3}},
                        WithAlpha(Light(o.accent, 0.3), 0.7));
        break;
    case BackPiece::Cape:
        // The cape widens from 1.3r at the shoulders to 1.9r at the canvas bottom, so it reaches
        // the lower edge whatever the height.
        FillPolygon(c, {{cx - r * 1.3, hy + r * 1.5}, {cx + r * 1.3, hy + r * 1.5}, {cx + r * 1.9, (double)c.height},
                        {cx - r * 1.9, (double)c.height}}, Scaled(o.dress, 0.5));
        break;
    case BackPiece::Ribbons:
        for (int k = 0; k < 5; ++k) {
            std::vector<Vec2> path;
            for (int j = 0; j <= 12; ++j) {
                double u = j / 12.0;
                // Ribbons 0 and 1 go left, 3 and 4 go right, and ribbon 2 has side 0 and hangs
                // straight down the middle.
                double side = k < 2 ? -1 : (k > 2 ? 1 : 0);
                // Each ribbon is 13 points dropping 2r. It spreads outward from 0.9r to 1.8r and
                // sways by a sine whose phase is shifted by k, so no two ribbons match.
                path.push_back({cx + side * r * (0.9 + u * 0.9) + std::sin(u * 6 + k) * r * 0.12,
                                hy + r * 0.9 + u * r * 2.0});
            }
            StrokePath(c, path, r * 0.05, WithAlpha(o.accent, 0.8));
        }
        break;
    case BackPiece::EmberWings:
        for (int s = -1; s <= 1; s += 2)
            for (int k = 0; k < 5; ++k) {
                // The angles run from -1.0 to 0.4 radians in steps of 0.35, fanning five feathers
                // per side.
                double a = -1.0 + k * 0.35;
                Vec2 base{cx + s * r * 0.6, hy + r * 1.5};
                Vec2 tip{base.x + s * std::cos(a) * r * 2.4, base.y + std::sin(a) * r * 2.0};
                Vec2 side{base.x + s * std::cos(a + 0.2) * r * 1.2, base.y + std::sin(a + 0.2) * r * 1.0};
                // Each feather is pushed 0.2 further from the accent toward the orange-red, so the
                // last feather is 0.8 of the way there.
                FillPolygon(c, {base, side, tip}, WithAlpha(Mix(o.accent, Rgb(255, 60, 20), k * 0.2), 0.85));
                Glow(c, tip.x, tip.y, r * 0.35, WithAlpha(o.accent, 0.7));
            }
        break;
    case BackPiece::Bubbles:
        for (int k = 0; k < 9; ++k) {
            // Steps of 0.77 radians scatter the nine bubbles around the head. k % 3 gives three
            // sizes and three distances.
            double a = k * 0.77;
            double bx = cx + std::cos(a) * r * (1.4 + 0.2 * (k % 3));
            double by = hy + r * 0.6 + std::sin(a) * r * 1.3;
            FillRing(c, bx, by, r * (0.12 + 0.05 * (k % 3)), r * 0.03, WithAlpha(Light(o.accent, 0.3), 0.85));
            FillCircle(c, bx - r * 0.04, by - r * 0.04, r * 0.03, WithAlpha(Rgb(255, 255, 255), 0.9));
        }
        break;
    }
}

Canvas Portrait(int w, int h, const Outfit& o, const Expression& e, double flow) {
    Canvas c(w, h);
    // r is the smaller of 27% of the width and 22% of the height, so the bust fits both. For
    // example, 256×256 gives min(69.12, 56.32) = 56.32.
    double r = std::min(w * 0.27, h * 0.22);
    double cx = w / 2.0, hy = h * 0.37;
    // The back piece is drawn first so that DrawBust paints over it.
    BustBackPiece(c, cx, hy, r, o);
    DrawBust(c, cx, hy, r, o, e, flow);
    return c;
}

}  // namespace

Canvas PaintPlayerPortrait(const AssetRow& row) {
    // flow cycles through 0, 0.1 and 0.2 with the expression index.
    return Portrait(row.Width, row.Height, PlayerOutfits[row.A], Expressions[row.B], 0.1 * (row.B % 3));
}

Canvas PaintBossPortrait(const AssetRow& row) {
    // The boss row index goes through BossExpressionOf to choose a shared expression. flow
    // alternates between 0 and -0.1.
    return Portrait(row.Width, row.Height, BossOutfits[row.A], Expressions[BossExpressionOf[row.B]],
                    -0.1 * (row.B % 2));
}

Canvas PaintBossNameCard(const AssetRow& row) {
    Canvas c(row.Width, row.Height);
    const BossCard& card = BossCards[row.A];
    Color hue = StageHue(row.A);
    for (int x = 0; x < c.width; ++x) {
        // Alpha peaks at 0.75. It fades in over the first 10 px and out over the last 40 px. For
        // example, x = 5 gives 0.75 × 0.5 = 0.375.
        double a = 0.75 * std::min(1.0, (c.width - x) / 40.0) * std::min(1.0, x / 10.0);
        for (int y = 18; y < 50; ++y) c.At(x, y) = WithAlpha(Mix(Rgb(10, 14, 30), Scaled(hue, 0.3), 0.4), (float)a);
    }
    // A thin underline along the band's lower edge, inset 4 px on each side.
    FillRect(c, 4, 48, c.width - 8.0, 49.2, WithAlpha(Light(hue, 0.5), 0.9));
    TextStyle epithet;
    epithet.size = 12;
    epithet.fill = Rgb(220, 230, 255);
    epithet.edge = Rgb(10, 10, 30);
    epithet.edgeWidth = 1;
    DrawText(c, card.Epithet, 6, 2, epithet);
    TextStyle name;
    name.face = Face::Mincho;
    // The size is requested to fit within the width less 10 px, starting from 18.
    name.size = FitTextSize(card.Name, Face::Mincho, 18, c.width - 10);
    name.fill = Rgb(255, 250, 235);
    name.edge = Scaled(hue, 0.45);
    name.edgeWidth = 2;
    DrawText(c, card.Name, 6, 24, name);
    return c;
}
