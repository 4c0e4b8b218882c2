// Pictures that are mostly lettering: stage title cards, the title's glyphs, the
// difficulty pictures and the staff roll pages.
#include <cmath>

#include "lettering.h"
#include "names.h"
#include "palette.h"
#include "pictures.h"

namespace {

constexpr double Pi = 3.14159265358979;

Color Light(Color c, double k) { return Mix(c, Rgb(255, 255, 255), k); }

// A wavy rule under lettering.
void WaveRule(Canvas& c, double x1, double x2, double y, double amp, Color col, double phase = 0) {
    std::vector<Vec2> pts;
    // Points are taken every 2 pixels, so x2 is reached only when x2 - x1 is even. The wave's
    // period is 2π / 0.08, about 78.5 pixels.
    for (double x = x1; x <= x2; x += 2) pts.push_back({x, y + std::sin(x * 0.08 + phase) * amp});
    StrokePath(c, pts, 0.9, col);
}

}  // namespace

// row.A picks the stage's names and hue. row.B only moves the rule's phase and, for stage index 2,
// the sweeping band.
Canvas PaintStageTitle(const AssetRow& row) {
    Canvas c(row.Width, row.Height);
    const StageName& n = StageNames[row.A];
    Color hue = StageHue(row.A);
    TextStyle number;
    number.size = 16;
    number.fill = Light(hue, 0.6);
    number.edge = Scaled(hue, 0.25);
    number.edgeWidth = 1;
    DrawText(c, n.Number, c.width / 2.0, 2, number, Align::Centre);
    TextStyle title;
    title.face = Face::Mincho;
    // The English title starts from a size of 30 and is fitted to the width less 16 pixels, 8 on
    // each side.
    title.size = FitTextSize(n.English, Face::Mincho, 30, c.width - 16);
    title.fill = Rgb(255, 255, 255);
    title.edge = Scaled(hue, 0.35);
    title.edgeWidth = 2;
    title.glow = hue;
    title.glowRadius = 4;
    DrawText(c, n.English, c.width / 2.0, 24, title, Align::Centre);
    // A phase of row.B × π/3 steps the wave through a full cycle over six frames.
    WaveRule(c, 40, c.width - 40.0, 64, 1.5, WithAlpha(Light(hue, 0.4), 0.9), row.B * Pi / 3);
    TextStyle jp;
    jp.face = Face::Mincho;
    jp.size = 17;
    jp.fill = Light(hue, 0.75);
    jp.edge = Scaled(hue, 0.25);
    jp.edgeWidth = 1;
    DrawText(c, n.Japanese, c.width / 2.0, 70, jp, Align::Centre);
    if (row.A == 2) {
        // The animated card: a band of light sweeps across in six steps.
        double x0 = (row.B + 0.5) / 6.0 * c.width;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                Color& p = c.At(x, y);
                // Transparent pixels are skipped, so the band only lights the lettering and rule
                // already drawn.
                if (p.a <= 0) continue;
                // The band slants by 0.4 pixels per row from the middle row and is 28 pixels wide
                // on each side.
                double d = std::fabs(x - x0 + (y - c.height / 2.0) * 0.4) / 28.0;
                // The light keeps the pixel's own alpha, so the lettering's soft edges stay soft.
                if (d < 1) p = Mix(p, WithAlpha(Rgb(255, 250, 220), p.a), (1 - d) * 0.8);
            }
    }
    return c;
}

Canvas PaintTitleGlyph(const AssetRow& row) {
    Canvas c(row.Width, row.Height);
    double m = c.width / 2.0;
    // The ember colour slides from orange at A = 0 to blue at A = 4. For example, A = 2 is
    // halfway.
    Color ember = Mix(Rgb(255, 120, 40), Rgb(90, 200, 255), row.A / 4.0);
    for (int k = 0; k < 6; ++k) {
        // The six edges join vertices on a radius of 46 at 30° plus multiples of 60°, forming a
        // hexagon.
        double a = k * Pi / 3 + Pi / 6;
        double b = a + Pi / 3;
        StrokePath(c, {{m + std::cos(a) * 46, m + std::sin(a) * 46}, {m + std::cos(b) * 46, m + std::sin(b) * 46}},
                   1.0, WithAlpha(Scaled(ember, 0.7), 0.8));
    }
    Glow(c, m, m, 44, WithAlpha(ember, 0.55), 1.8, Ink::Over);
    TextStyle s;
    s.face = Face::Mincho;
    s.size = 64;
    s.fill = Light(ember, 0.75);
    s.edge = Scaled(ember, 0.6);
    s.edgeWidth = 2;
    int w, h;
    MeasureText(TitleGlyphs[row.A], s.face, s.size, &w, &h);
    // The glyph is measured first so that its top can be set half its height above the centre,
    // centring it vertically.
    DrawText(c, TitleGlyphs[row.A], m, m - h / 2.0, s, Align::Centre);
    return c;
}

Canvas PaintRankPicture(const AssetRow& row) {
    static const int Hues[6][3] = {{80, 240, 120}, {80, 220, 230}, {110, 130, 255},
                                   {230, 90, 230}, {255, 90, 70},  {255, 220, 110}};
    Canvas c(row.Width, row.Height);
    // row.A indexes both Hues and RankNames, so it must be 0 to 5.
    Color hue = Rgb(Hues[row.A][0], Hues[row.A][1], Hues[row.A][2]);
    const RankName& n = RankNames[row.A];
    TextStyle word;
    word.size = FitTextSize(n.Word, Face::Gothic, 52, c.width - 20);
    word.fill = Light(hue, 0.45);
    word.edge = Scaled(hue, 0.55);
    word.edgeWidth = 2;
    word.glow = hue;
    word.glowRadius = 5;
    DrawText(c, n.Word, c.width / 2.0, 8, word, Align::Centre);
    // row.A is also the wave's phase in radians, so each rank's rule is shifted differently.
    WaveRule(c, 30, c.width - 30.0, 76, 2.0, WithAlpha(hue, 0.9), row.A);
    TextStyle tag;
    tag.size = 16;
    tag.fill = Light(hue, 0.7);
    DrawText(c, n.Tagline, c.width / 2.0, 86, tag, Align::Centre);
    return c;
}

Canvas PaintStaffCredit(const AssetRow& row) {
    Canvas c(row.Width, row.Height);
    const StaffPage& page = StaffPages[row.A];
    TextStyle head;
    head.face = Face::Mincho;
    head.size = FitTextSize(page.Heading, Face::Mincho, 34, c.width - 20);
    head.fill = Rgb(255, 236, 190);
    head.edge = Rgb(70, 30, 10);
    head.edgeWidth = 2;
    head.glow = Rgb(255, 120, 40);
    head.glowRadius = 4;
    DrawText(c, page.Heading, c.width / 2.0, 96, head, Align::Centre);
    WaveRule(c, 100, c.width - 100.0, 150, 1.5, WithAlpha(Rgb(140, 210, 255), 0.9), row.A);
    TextStyle line;
    line.size = 20;
    line.fill = Rgb(230, 244, 255);
    line.edge = Rgb(10, 20, 40);
    line.edgeWidth = 1;
    for (int i = 0; i < 3; ++i)
        if (page.Lines[i][0]) DrawText(c, page.Lines[i], c.width / 2.0, 168 + 30 * i, line, Align::Centre);
    return c;
}
