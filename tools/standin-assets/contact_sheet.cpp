// One PNG showing every picture of a set at a glance: each picture (or a movie's frame)
// fitted into a tile over a checkerboard, grids with their cell lines, names underneath.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "contact_sheet.h"
#include "lettering.h"
#include "movies.h"
#include "pictures.h"

namespace {

// Sizes in pixels: each tile is TileW by TileH, its picture box BoxW by BoxH sits at offset (7, 4)
// inside it, and Top leaves room for the heading.
constexpr int Columns = 12, TileW = 170, TileH = 160, BoxW = 156, BoxH = 120, Top = 48;

// Movies go through ReadMovieFrame; a failed read returns an empty canvas, which the caller counts
// as missing.
Canvas LoadForSheet(const AssetRow& row, const std::string& path) {
    if (row.Kind != FileKind::Wmv) return LoadPicture(path);
    int w = 0, h = 0;
    std::string rgba;
    if (!ReadMovieFrame(path, 1.0, &w, &h, &rgba)) return Canvas();
    Canvas c(w, h);
    // Four bytes per pixel; the uint8_t cast stops bytes above 127 going negative where char is
    // signed, and the fourth byte is ignored so frames are opaque.
    for (int i = 0; i < w * h; ++i)
        c.px[i] = Color{(uint8_t)rgba[i * 4] / 255.0f, (uint8_t)rgba[i * 4 + 1] / 255.0f,
                        (uint8_t)rgba[i * 4 + 2] / 255.0f, 1.0f};
    return c;
}

}  // namespace

bool WriteContactSheet(const std::string& folder, const std::string& out) {
    int pictures = 0;
    for (const AssetRow& row : AssetTable)
        if (row.Width > 0) ++pictures;
    // Ceiling division: 25 pictures need 3 rows of 12.
    int rows = (pictures + Columns - 1) / Columns;
    Canvas sheet(Columns * TileW, Top + rows * TileH, Rgb(24, 26, 34));
    TextStyle head;
    head.size = 22;
    DrawText(sheet, "Lattice Embers - stand-in pictures", 12, 10, head);
    TextStyle label;
    label.size = 10;
    label.fill = Rgb(210, 220, 235);
    int index = 0, missing = 0;
    for (const AssetRow& row : AssetTable) {
        if (row.Width <= 0) continue;
        int tx = (index % Columns) * TileW, ty = Top + (index / Columns) * TileH;
        ++index;
        for (int y = 0; y < BoxH; ++y)
            for (int x = 0; x < BoxW; ++x)
                sheet.At(tx + 7 + x, ty + 4 + y) = ((x / 8 + y / 8) % 2) ? Rgb(70, 70, 78) : Rgb(54, 54, 62);
        Canvas pic = LoadForSheet(row, folder + "/" + row.Path);
        std::string name = row.Path;
        // With no slash find_last_of returns npos, and npos + 1 wraps to 0, keeping the whole
        // path.
        name = name.substr(name.find_last_of('/') + 1);
        if (pic.width == 0) {
            ++missing;
            TextStyle bad = label;
            bad.fill = Rgb(255, 90, 90);
            DrawText(sheet, "missing", tx + 7 + BoxW / 2.0, ty + 55, bad, Align::Centre);
        } else {
            // Pictures drawn on black, and BMP files, get a black box over the checkerboard.
            if (row.Drawn == Look::OnBlack || row.Kind == FileKind::Bmp)
                FillRect(sheet, tx + 7, ty + 4, tx + 7 + BoxW, ty + 4 + BoxH, Rgb(0, 0, 0));
            // Fits the box without enlarging past 4x: a 32 by 32 picture gets min(4, 4.875, 3.75)
            // = 3.75.
            double scale = std::min({4.0, (double)BoxW / pic.width, (double)BoxH / pic.height});
            double cx = tx + 7 + BoxW / 2.0, cy = ty + 4 + BoxH / 2.0;
            PasteTransformed(sheet, pic, cx, cy, scale, 0.0);
            // Grids get one-pixel translucent lines on each inner cell boundary, placed on the
            // scaled picture.
            if (row.Columns * row.Rows > 1) {
                double left = cx - pic.width * scale / 2, top = cy - pic.height * scale / 2;
                double cw = pic.width * scale / row.Columns, ch = pic.height * scale / row.Rows;
                for (int i = 1; i < row.Columns; ++i)
                    FillRect(sheet, left + i * cw - 0.5, top, left + i * cw + 0.5, top + pic.height * scale,
                             WithAlpha(Rgb(255, 80, 200), 0.6));
                for (int j = 1; j < row.Rows; ++j)
                    FillRect(sheet, left, top + j * ch - 0.5, left + pic.width * scale, top + j * ch + 0.5,
                             WithAlpha(Rgb(255, 80, 200), 0.6));
            }
        }
        DrawText(sheet, name.c_str(), tx + 7 + BoxW / 2.0, ty + BoxH + 8, label, Align::Centre);
        char size[48];
        std::snprintf(size, sizeof size, "%dx%d", row.Width, row.Height);
        // Grids replace the plain size with the cell count and one cell's size, such as "8 x
        // 32x32".
        if (row.Columns * row.Rows > 1)
            std::snprintf(size, sizeof size, "%d x %dx%d", row.Columns * row.Rows, row.Width / row.Columns,
                          row.Height / row.Rows);
        TextStyle small = label;
        small.fill = Rgb(140, 150, 170);
        DrawText(sheet, size, tx + 7 + BoxW / 2.0, ty + BoxH + 21, small, Align::Centre);
    }
    if (missing) std::fprintf(stderr, "standin-assets: %d pictures missing from %s\n", missing, folder.c_str());
    // The sheet is still saved when pictures are missing, but the result is then false.
    return SavePng(sheet, out) && missing == 0;
}
