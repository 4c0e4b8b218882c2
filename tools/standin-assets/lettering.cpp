/*
 * Draws text onto canvases with fonts that fontconfig picks for two faces, a sans and a serif
 * Japanese face. StartLettering must run first, since it fills the face paths that every font open
 * reads. Fonts are opened lazily and cached by face, size and outline until EndLettering closes
 * them. DrawText renders a white coverage mask, then lays on an optional blurred glow, an optional
 * outline and finally the fill.
 */
#include "lettering.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <map>
#include <string>
#include <tuple>

namespace {

// Indexed by the Face value; both entries stay empty until StartLettering runs.
std::string FacePath[2];
// A failed open is cached as nullptr, so each bad face/size/outline is reported once and never
// retried.
std::map<std::tuple<int, int, int>, TTF_Font*> Fonts;  // face, size, outline

// Returns the file of fontconfig's best match for the pattern, or an empty string when parsing or
// matching yields no file.
std::string FindFace(const char* pattern) {
    FcPattern* pat = FcNameParse((const FcChar8*)pattern);
    if (!pat) return "";
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    std::string path;
    if (match) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = (const char*)file;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return path;
}

TTF_Font* FontFor(Face face, int size, int outline) {
    auto key = std::make_tuple((int)face, size, outline);
    auto it = Fonts.find(key);
    if (it != Fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(FacePath[(int)face].c_str(), size);
    if (!f) {
        std::fprintf(stderr, "standin-assets: cannot open font %s: %s\n",
                     FacePath[(int)face].c_str(), TTF_GetError());
        Fonts[key] = nullptr;
        return nullptr;
    }
    // Outline is baked into the font object, which is why it is part of the cache key.
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(f, outline);
    Fonts[key] = f;
    return f;
}

// The coverage of a rendered text as a white canvas; offset is the outline width.
Canvas RenderCoverage(const char* utf8, Face face, int size, int outline) {
    TTF_Font* f = FontFor(face, size, outline);
    if (!f || !utf8 || !*utf8) return Canvas();
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8, white);
    if (!s) return Canvas();
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!conv) return Canvas();
    Canvas out(conv->w, conv->h);
    SDL_LockSurface(conv);
    for (int y = 0; y < conv->h; ++y) {
        const Uint8* row = (const Uint8*)conv->pixels + (size_t)y * conv->pitch;
        // Only the alpha channel is kept, so Stamp can tint the mask with any colour.
        for (int x = 0; x < conv->w; ++x) out.At(x, y) = Color{1, 1, 1, row[x * 4 + 3] / 255.0f};
    }
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    return out;
}

void Stamp(Canvas& c, const Canvas& cover, int x, int y, Color col) {
    for (int j = 0; j < cover.height; ++j)
        for (int i = 0; i < cover.width; ++i) {
            float a = cover.At(i, j).a;
            if (a > 0) c.Put(x + i, y + j, col, a, Ink::Over);
        }
}

}  // namespace

bool StartLettering() {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "standin-assets: SDL2_ttf: %s\n", TTF_GetError());
        return false;
    }
    FcInit();
    FacePath[(int)Face::Gothic] = FindFace("sans-serif:lang=ja");
    FacePath[(int)Face::Mincho] = FindFace("serif:lang=ja");
    // Each face falls back to the other, so startup fails only when neither was found.
    if (FacePath[1].empty()) FacePath[1] = FacePath[0];
    if (FacePath[0].empty()) FacePath[0] = FacePath[1];
    if (FacePath[0].empty()) {
        std::fprintf(stderr, "standin-assets: fontconfig found no font face\n");
        return false;
    }
    return true;
}

void EndLettering() {
    for (auto& [key, font] : Fonts)
        if (font) TTF_CloseFont(font);
    Fonts.clear();
    TTF_Quit();
}

void MeasureText(const char* utf8, Face face, int size, int* width, int* height) {
    *width = 0;
    *height = 0;
    TTF_Font* f = FontFor(face, size, 0);
    if (!f || !utf8) return;
    // On a missing font or null text, width and height stay 0.
    TTF_SizeUTF8(f, utf8, width, height);
}

int FitTextSize(const char* utf8, Face face, int size, int maxWidth) {
    // Counts down one size at a time and stops at 6 even if the text is still too wide.
    for (; size > 6; --size) {
        int w, h;
        MeasureText(utf8, face, size, &w, &h);
        if (w <= maxWidth) break;
    }
    return size;
}

void DrawText(Canvas& c, const char* utf8, double x, double y, const TextStyle& style,
              Align align) {
    Canvas body = RenderCoverage(utf8, style.face, style.size, 0);
    if (body.width == 0) return;
    int left = (int)x;
    // For example, a 100-pixel-wide body centred at x = 50 starts at left = 0.
    if (align == Align::Centre) left = (int)(x - body.width / 2.0);
    if (align == Align::Right) left = (int)(x - body.width);
    int top = (int)y;
    if (style.glow.a > 0 && style.glowRadius > 0) {
        int g = style.glowRadius;
        // A 2g margin on every side gives the blur room to spread; the halo is then placed 2g up
        // and left.
        Canvas halo(body.width + 4 * g, body.height + 4 * g);
        Paste(halo, body, 2 * g, 2 * g);
        Blur(halo, g, 2);
        for (int j = 0; j < halo.height; ++j)
            for (int i = 0; i < halo.width; ++i) {
                float a = halo.At(i, j).a;
                // Alpha is boosted by 1.6 and added, so the glow brightens what lies under it
                // rather than covering it.
                if (a > 0) c.Put(left - 2 * g + i, top - 2 * g + j, style.glow, a * 1.6, Ink::Add);
            }
    }
    if (style.edge.a > 0 && style.edgeWidth > 0) {
        Canvas edge = RenderCoverage(utf8, style.face, style.size, style.edgeWidth);
        // The outlined render is larger by edgeWidth on each side, so it is shifted back by that
        // amount to sit under the body.
        Stamp(c, edge, left - style.edgeWidth, top - style.edgeWidth, style.edge);
    }
    // The fill is stamped last so it stays on top of the glow and outline.
    Stamp(c, body, left, top, style.fill);
}
