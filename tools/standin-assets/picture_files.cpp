// Picture files through SDL2_image: PNG (libpng), JPEG (libjpeg) and BMP. None of these
// writers stores a date, so the same canvas always gives the same bytes.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "pictures.h"

namespace {

Uint8 Channel(float v) {
    if (v <= 0) return 0;
    if (v >= 1) return 255;
    return (Uint8)std::lround(v * 255.0f);
}

// An RGBA32 or RGB24 surface of the canvas. Without alpha, no pixel is darker than
// `floor` in all three channels: the kit takes pure black in a picture without alpha as
// transparent, which only the bullet and ring pictures want.
SDL_Surface* ToSurface(const Canvas& c, bool withAlpha, int floor = 0) {
    Uint32 format = withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, withAlpha ? 32 : 24,
                                                    format);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < c.height; ++y) {
        Uint8* row = (Uint8*)s->pixels + (size_t)y * s->pitch;
        for (int x = 0; x < c.width; ++x) {
            const Color& p = c.At(x, y);
            if (withAlpha) {
                Uint8 a = Channel(p.a);
                Uint8* o = row + x * 4;
                // Fully transparent pixels are black, so nothing shows when the alpha is
                // ignored.
                o[0] = a ? Channel(p.r) : 0;
                o[1] = a ? Channel(p.g) : 0;
                o[2] = a ? Channel(p.b) : 0;
                o[3] = a;
            } else {
                Uint8* o = row + x * 3;
                o[0] = Channel(p.r * p.a);
                o[1] = Channel(p.g * p.a);
                o[2] = Channel(p.b * p.a);
                if (o[0] < floor && o[1] < floor && o[2] < floor) o[0] = o[1] = o[2] = (Uint8)floor;
            }
        }
    }
    SDL_UnlockSurface(s);
    return s;
}

bool MakeFolders(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec) {
        std::fprintf(stderr, "standin-assets: cannot make the folder of %s: %s\n", path.c_str(),
                     ec.message().c_str());
        return false;
    }
    return true;
}

}  // namespace

bool SavePicture(const Canvas& c, const AssetRow& row, const std::string& path) {
    if (!MakeFolders(path)) return false;
    bool withAlpha = row.Kind == FileKind::Png && row.Drawn == Look::Alpha;
    // JPEG's rounding must not reach black either, hence its wider margin.
    int floor = row.Drawn != Look::Opaque ? 0 : (row.Kind == FileKind::Jpg ? 12 : 3);
    SDL_Surface* s = ToSurface(c, withAlpha, floor);
    if (!s) return false;
    int rc = -1;
    switch (row.Kind) {
    case FileKind::Png: rc = IMG_SavePNG(s, path.c_str()); break;
    case FileKind::Jpg: rc = IMG_SaveJPG(s, path.c_str(), 90); break;
    case FileKind::Bmp: rc = SDL_SaveBMP(s, path.c_str()); break;
    default: break;
    }
    SDL_FreeSurface(s);
    if (rc != 0) std::fprintf(stderr, "standin-assets: cannot write %s: %s\n", path.c_str(),
                              SDL_GetError());
    return rc == 0;
}

bool SavePng(const Canvas& c, const std::string& path) {
    if (!MakeFolders(path)) return false;
    SDL_Surface* s = ToSurface(c, true);
    if (!s) return false;
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) std::fprintf(stderr, "standin-assets: cannot write %s: %s\n", path.c_str(),
                              SDL_GetError());
    return rc == 0;
}

Canvas LoadPicture(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return Canvas();
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!conv) return Canvas();
    Canvas out(conv->w, conv->h);
    SDL_LockSurface(conv);
    for (int y = 0; y < conv->h; ++y) {
        const Uint8* row = (const Uint8*)conv->pixels + (size_t)y * conv->pitch;
        for (int x = 0; x < conv->w; ++x) {
            const Uint8* p = row + x * 4;
            out.At(x, y) = Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
        }
    }
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    return out;
}
