// Ending scenes: the character by the sea at dawn (good endings) or in the rain at dusk
// (bad endings), framed like an illustrated card.
#include <cmath>

#include "figures.h"
#include "noise.h"
#include "pictures.h"

namespace {

void Sea(Canvas& c, bool good, uint32_t seed) {
    // The horizon sits at 55% of the height. Every pixel is written below, so nothing underneath
    // survives.
    double horizon = c.height * 0.55;
    Color skyTop = good ? Rgb(70, 110, 200) : Rgb(30, 34, 56);
    Color skyLow = good ? Rgb(255, 190, 150) : Rgb(80, 80, 100);
    Color seaTop = good ? Rgb(60, 140, 190) : Rgb(30, 50, 70);
    Color seaLow = good ? Rgb(20, 60, 120) : Rgb(10, 18, 30);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            Color col;
            if (y < horizon) {
                // The sky grades from skyTop at row 0 to skyLow at the horizon.
                col = Mix(skyTop, skyLow, y / horizon);
                double cloud = Fbm(x * 0.012, y * 0.03, seed, 4);
                // Cloud shows only where the noise passes 0.55, weighted by (cloud - 0.55) × 1.6.
                // For example, a noise value of 0.8 mixes in 40% of the cloud colour.
                col = Mix(col, good ? Rgb(255, 230, 220) : Rgb(60, 60, 76), std::max(0.0, cloud - 0.55) * 1.6);
            } else {
                // t runs from 0 at the horizon to just under 1 on the bottom row.
                double t = (y - horizon) / (c.height - horizon);
                col = Mix(seaTop, seaLow, t);
                double wave = std::sin(x * 0.09 + std::sin(y * 0.3) * 2 + y * 0.7);
                // Only wave crests above 0.93 get a white glint, and the glints fade toward the
                // bottom through (1 - t).
                if (wave > 0.93) col = Mix(col, Rgb(255, 255, 255), 0.4 * (1 - t));
            }
            c.At(x, y) = col;
        }
    if (good) {
        Glow(c, c.width * 0.3, horizon, 90, Rgb(255, 220, 150), 1.5);
        FillCircle(c, c.width * 0.3, horizon, 26, Rgb(255, 245, 210));
        // The sun's reflection is drawn as 1.5-pixel strips every 5 rows below the horizon. Their
        // ends jitter with y % 3 and y % 4, so neighbouring strips differ in width.
        for (int y = (int)horizon + 4; y < c.height; y += 5)
            FillRect(c, c.width * 0.3 - 30 + (y % 3) * 6, y, c.width * 0.3 + 30 - (y % 4) * 5, y + 1.5,
                     WithAlpha(Rgb(255, 230, 180), 0.6));
    } else {
        // The rain uses the scene seed, so each ending picture gets the same 260 streaks every
        // time it is generated.
        Rng rng(seed);
        for (int k = 0; k < 260; ++k) {
            double x = rng.Range(0, c.width), y = rng.Range(0, c.height);
            FillCapsule(c, {x, y}, {x - 3, y + 12}, 0.5, WithAlpha(Rgb(180, 190, 220), 0.45));
        }
    }
}

// The frame is a rounded rectangle traced by signed distance: a rectangle inset 14 pixels with
// corner radius 12, so the card's edge lies 2 pixels inside the canvas.
void CardFrame(Canvas& c) {
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            double qx = std::max(0.0, std::fabs(x + 0.5 - c.width / 2.0) - (c.width / 2.0 - 14));
            double qy = std::max(0.0, std::fabs(y + 0.5 - c.height / 2.0) - (c.height / 2.0 - 14));
            double d = std::hypot(qx, qy) - 12;  // outside when > 0
            Color& p = c.At(x, y);
            // Outside the edge, alpha fades to zero over one pixel (1 - d). A 3-pixel band just
            // inside the edge is mixed 80% toward cream.
            if (d > 0) p.a = (float)std::max(0.0, p.a * (1 - d));
            else if (d > -3) p = Mix(p, Rgb(240, 220, 180), 0.8);
        }
}

}  // namespace

// row.A is the character, row.B is 0 for a good ending, and row.C is the picture number.
Canvas PaintEndingScene(const AssetRow& row) {
    Canvas c(row.Width, row.Height);
    int ch = row.A;
    bool good = row.B == 0;
    int pic = row.C;
    // The seed mixes all three fields. For example, character 1, good, picture 2 gives 900 + 10 +
    // 0 + 2 = 912.
    Sea(c, good, 900 + ch * 10 + row.B * 5 + pic);
    const Outfit& o = PlayerOutfits[ch];
    if (pic == 2) {
        // A close view: the character's face.
        const Expression& e = Expressions[good ? 7 : 4];
        DrawBust(c, c.width * 0.62, c.height * 0.42, 62, o, e, good ? 0.3 : -0.2);
    } else if (good && pic == 3) {
        // All three together on the shore.
        for (int k = 0; k < 3; ++k) {
            Pose p;
            // The chosen character raises both arms (2.4) and is drawn larger (140 against 120).
            // The other two keep their arms low.
            p.armLeft = p.armRight = k == ch ? 2.4 : 0.4;
            p.hairFlow = 0.3;
            DrawFigure(c, c.width * (0.35 + 0.17 * k), c.height * 0.66, k == ch ? 140 : 120, PlayerOutfits[k], p);
        }
    } else {
        Pose p;
        p.hairFlow = good ? 0.5 : -0.3;
        p.armLeft = good ? 0.3 : 0.05;
        p.armRight = good ? 2.2 : 0.05;
        p.bob = good ? 0 : 0.02;
        // A dark ellipse at 90% of the height sits under the figure's feet and is drawn first so
        // the figure covers it.
        FillEllipse(c, c.width * 0.66, c.height * 0.9, 70, 16, 0, good ? Rgb(90, 80, 70) : Rgb(40, 40, 46));
        DrawFigure(c, c.width * 0.66, c.height * 0.6, 170, o, p);
    }
    if (good)
        for (int k = 0; k < 14; ++k) {
            // Multiplication and % bind left to right, so x = 30 + (k × 33) % (width - 60) and y =
            // 24 + (k × 47) % 100. For example, k = 3 on a canvas at least 160 wide gives (129,
            // 65).
            double x = 30 + k * 33 % (c.width - 60), y = 24 + (k * 47) % 100;
            FillPolygon(c, StarPoints(x, y, 4, 1.4, 4, 0), WithAlpha(Rgb(255, 250, 220), 0.9));
        }
    // The frame goes on last so its fade and border also cut through the figures and stars.
    CardFrame(c);
    return c;
}
