// Fonts and text over SDL2_ttf, with faces found through fontconfig.
//
// The game names Windows faces; they map to installed faces by kind: the gothic faces to
// sans-serif:lang=ja, the mincho and HG faces to serif:lang=ja, GungsuhChe and Courier New to
// monospace (GungsuhChe with Japanese coverage); any other name is looked up as a family with Japanese coverage.
//
// Glyphs are rendered once into atlas pages that every font shares (premultiplied white, so the
// text colour, tint and blend pair come from the vertex colour like any picture). An edged font keeps a
// second image per glyph, the glyph grown by the edge size, drawn in the edge colour under
// the whole text. Text is UTF-8; it is drawn across (the vertical flag is not supported).
// Thickness 7 and above draws bold.
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/kit_internal.h"
#include "platform/kit_testing.h"

namespace kit {
namespace {

struct Image {
    int page = -1;  // -1: nothing to draw
    SDL_Rect rect = {0, 0, 0, 0};
    int dx = 0, dy = 0;  // offset from the pen position (top of the line)
};

struct Glyph {
    int advance = 0;
    Image body, edge;
};

struct Page {
    SDL_Texture* texture = nullptr;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

struct Font {
    // The face is found when the font is made, but opened when it is first used: opening a
    // large face costs a few milliseconds, and most fonts are not used on the title.
    std::string file;
    int index = 0;
    int size = 16;
    int style = TTF_STYLE_NORMAL;
    int openState = 0;  // 0 not opened yet, 1 open, -1 failed to open
    TTF_Font* ttf = nullptr;
    bool edged = false, antialiased = false;
    int edgeSize = 1;
    int lineSkip = 16;
    std::unordered_map<Uint32, Glyph> glyphs;

    ~Font() {
        if (ttf && TTF_WasInit()) TTF_CloseFont(ttf);
    }
};

// The glyph pages of every font: one page serves the title's few texts, and a font first used
// in play puts its glyphs beside theirs instead of making a page of its own in that frame.
// Space a font leaves behind is not reused; the pages go with the kit.
constexpr int GlyphPageSize = 1024;
std::vector<Page>& glyphPages = *new std::vector<Page>;

// Never destroyed: a program that ends without EndKit must not free textures while the
// rest of the kit is being torn down.
std::unordered_map<int, std::unique_ptr<Font>>& fonts =
    *new std::unordered_map<int, std::unique_ptr<Font>>;
// The default font of each size it has been set to, made at its first use and kept: the
// option screens switch the size back and forth several times a frame, and a font made
// again each time would put its glyphs on the pages again each time.
std::unordered_map<int, std::unique_ptr<Font>>& defaultFonts =
    *new std::unordered_map<int, std::unique_ptr<Font>>;
int defaultFontSize = 16;
constexpr int BoldThickness = 7;

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The fontconfig pattern for a Windows face name; "" to look the name up as it stands.
std::string PatternForFace(const std::string& face) {
    std::string lower = face;
    for (char& c : lower) c = char(std::tolower((unsigned char)c));
    if (face.empty() || Contains(face, "ゴシック") || Contains(lower, "gothic"))
        return "sans-serif:lang=ja";
    if (Contains(face, "明朝") || Contains(lower, "mincho") || lower.rfind("hg", 0) == 0)
        return "serif:lang=ja";
    // GungsuhChe is a monospaced CJK face: a monospaced face with Japanese coverage stands in.
    if (Contains(lower, "gungsuh")) return "monospace:lang=ja";
    if (Contains(lower, "courier")) return "monospace";
    return "";
}

bool FindFontFile(const std::string& face, std::string* file, int* index) {
    if (!FcInit()) return false;
    std::string mapped = PatternForFace(face);
    FcPattern* pattern;
    if (!mapped.empty()) {
        pattern = FcNameParse(reinterpret_cast<const FcChar8*>(mapped.c_str()));
    } else {
        pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    }
    if (!pattern) return false;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    FcChar8* path = nullptr;
    bool found = FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path;
    if (found) {
        *file = reinterpret_cast<const char*>(path);
        *index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, index);
    }
    FcPatternDestroy(match);
    return found;
}

std::unique_ptr<Font> OpenFont(const char* face, int size, int thickness, int type, int edgeSize,
                               int italic) {
    // Finding a face may scan the installed fonts first: not for a game that is quitting.
    if (QuitAsked()) return nullptr;
    std::string name = face ? face : "";
    auto font = std::make_unique<Font>();
    if (!FindFontFile(name, &font->file, &font->index)) {
        std::fprintf(stderr, "kit: no installed face for font \"%s\"\n", name.c_str());
        return nullptr;
    }
    font->size = size <= 0 ? 16 : std::min(size, 256);
    font->edged = (type & 1) != 0;
    font->antialiased = (type & 2) != 0;
    font->edgeSize = edgeSize > 0 ? std::min(edgeSize, 8) : 1;
    if (thickness >= BoldThickness) font->style |= TTF_STYLE_BOLD;
    if (italic) font->style |= TTF_STYLE_ITALIC;
    return font;
}

long facesOpened = 0;

// Opens the font's face on its first use; false (said once) when it cannot.
bool OpenFace(Font& font) {
    if (font.openState != 0) return font.openState > 0;
    font.openState = -1;
    AssetOpen how = AssetOpen::Opened;
    SDL_RWops* file =
        OpenAssetFile(font.file.c_str(), "font", std::numeric_limits<Sint64>::max(), &how);
    if (how == AssetOpen::Refused) return false;
    // The face reads its glyphs from the file as they are needed and closes it when it goes.
    TTF_Font* ttf = file ? TTF_OpenFontIndexRW(file, 1, font.size, font.index) : nullptr;
    if (!ttf) {
        std::fprintf(stderr, "kit: cannot open \"%s\" for a font: %s\n", font.file.c_str(),
                     TTF_GetError());
        return false;
    }
    font.ttf = ttf;
    facesOpened++;
    TTF_SetFontStyle(ttf, font.style);
    TTF_SetFontKerning(ttf, 0);  // widths are the sum of advances, as measured
    if (!font.antialiased) TTF_SetFontHinting(ttf, TTF_HINTING_MONO);
    font.lineSkip = TTF_FontLineSkip(ttf);
    font.openState = 1;
    return true;
}

// Finds room for a w x h image (with a pixel of space around it) in the glyph pages.
bool Place(int w, int h, Image* image) {
    constexpr int size = GlyphPageSize;
    if (w + 1 > size || h + 1 > size) return false;
    if (w + 1 > size - WhiteBlockSize && h + 1 > size - WhiteBlockSize) return false;
    if (!glyphPages.empty()) {
        Page& p = glyphPages.back();
        bool onWhiteBlock = p.shelfX + w + 1 > size - WhiteBlockSize &&
                            p.shelfY + h + 1 > size - WhiteBlockSize;
        if (p.shelfX + w + 1 > size || onWhiteBlock) {
            p.shelfY += p.shelfHeight;
            p.shelfX = 0;
            p.shelfHeight = 0;
        }
        onWhiteBlock = p.shelfX + w + 1 > size - WhiteBlockSize &&
                       p.shelfY + h + 1 > size - WhiteBlockSize;
        if (p.shelfY + h + 1 <= size && !onWhiteBlock) {
            image->page = int(glyphPages.size()) - 1;
            image->rect = {p.shelfX, p.shelfY, w, h};
            p.shelfX += w + 1;
            p.shelfHeight = std::max(p.shelfHeight, h + 1);
            return true;
        }
    }
    // Not cleared: each glyph goes in inside a transparent border of its own (see Store), and
    // clearing a page cost the frame that first needed it several milliseconds.
    Page page;
    page.texture = MakeTexture(nullptr, size, size);
    if (!page.texture) return false;
    MarkWhiteBlock(page.texture);
    glyphPages.push_back(page);
    return Place(w, h, image);
}

// Uploads an alpha mask as premultiplied white, inside a transparent border one pixel wide,
// so that filtering at its rim reads only the glyph and clear pixels.
void Store(const std::vector<Uint8>& alpha, int w, int h, int dx, int dy, Image* image) {
    if (w <= 0 || h <= 0 || !Place(w + 2, h + 2, image)) {
        image->page = -1;
        return;
    }
    int bw = w + 2;
    std::vector<Uint32> pixels(size_t(bw) * size_t(h + 2), 0);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            Uint32 a = alpha[size_t(y) * size_t(w) + size_t(x)];
            pixels[size_t(y + 1) * size_t(bw) + size_t(x + 1)] = (a << 24) | (a << 16) | (a << 8) | a;
        }
    }
    SDL_UpdateTexture(glyphPages[size_t(image->page)].texture, &image->rect, pixels.data(), bw * 4);
    image->rect = {image->rect.x + 1, image->rect.y + 1, w, h};
    image->dx = dx;
    image->dy = dy;
}

// The glyph's alpha mask cut to its inked box; false for a blank glyph.
bool RenderMask(Font& font, Uint32 ch, std::vector<Uint8>& mask, int* w, int* h, int* x0,
                int* y0) {
    const SDL_Color white = {255, 255, 255, 255};
    SDL_Surface* s = font.antialiased ? TTF_RenderGlyph32_Blended(font.ttf, ch, white)
                                      : TTF_RenderGlyph32_Solid(font.ttf, ch, white);
    if (!s) return false;
    SDL_LockSurface(s);
    int left = s->w, right = -1, top = s->h, bottom = -1;
    std::vector<Uint8> full(size_t(s->w) * s->h, 0);
    for (int y = 0; y < s->h; y++) {
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + size_t(y) * s->pitch;
        for (int x = 0; x < s->w; x++) {
            Uint8 a;
            if (s->format->BytesPerPixel == 1) {
                a = row[x] ? 255 : 0;  // index 0 is the background of a solid render
            } else {
                Uint32 p;
                std::memcpy(&p, row + x * 4, 4);
                Uint8 r, g, b;
                SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
            }
            full[size_t(y) * s->w + x] = a;
            if (a) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    int surfaceWidth = s->w;
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    if (right < 0) return false;
    *w = right - left + 1;
    *h = bottom - top + 1;
    *x0 = left;
    *y0 = top;
    mask.assign(size_t(*w) * *h, 0);
    for (int y = 0; y < *h; y++)
        for (int x = 0; x < *w; x++)
            mask[size_t(y) * *w + x] = full[size_t(y + top) * surfaceWidth + x + left];
    return true;
}

// The mask grown by e pixels in every direction (a round pen), for the edge.
std::vector<Uint8> Grow(const std::vector<Uint8>& mask, int w, int h, int e) {
    int gw = w + 2 * e, gh = h + 2 * e;
    std::vector<Uint8> grown(size_t(gw) * gh, 0);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            Uint8 a = mask[size_t(y) * w + x];
            if (!a) continue;
            for (int oy = -e; oy <= e; oy++)
                for (int ox = -e; ox <= e; ox++) {
                    if (ox * ox + oy * oy > e * e + e) continue;
                    Uint8& g = grown[size_t(y + e + oy) * gw + (x + e + ox)];
                    g = std::max(g, a);
                }
        }
    return grown;
}

const Glyph& GlyphOf(Font& font, Uint32 ch) {
    auto it = font.glyphs.find(ch);
    if (it != font.glyphs.end()) return it->second;
    Glyph glyph;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font.ttf, ch, &minx, &maxx, &miny, &maxy, &advance) == 0)
        glyph.advance = advance;
    std::vector<Uint8> mask;
    int w = 0, h = 0, x0 = 0, y0 = 0;
    if (RenderMask(font, ch, mask, &w, &h, &x0, &y0)) {
        // A glyph that reaches left of the pen is rendered shifted right by that much.
        int dx = x0 + std::min(minx, 0);
        Store(mask, w, h, dx, y0, &glyph.body);
        if (font.edged) {
            int e = font.edgeSize;
            Store(Grow(mask, w, h, e), w + 2 * e, h + 2 * e, dx - e, y0 - e, &glyph.edge);
        }
    }
    return font.glyphs.emplace(ch, glyph).first->second;
}

// Decodes UTF-8; a malformed byte reads as U+FFFD and a character cut off at the end is
// left out.
std::vector<Uint32> Decode(const char* text, size_t length) {
    std::vector<Uint32> out;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    size_t i = 0;
    while (i < length) {
        unsigned c = s[i];
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            out.push_back(0xFFFD);
            i++;
            continue;
        }
        if (i + size_t(extra) >= length) break;
        Uint32 code = extra == 0 ? c : c & (0x3Fu >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; k++) {
            if ((s[i + k] & 0xC0) != 0x80) ok = false;
            code = (code << 6) | (s[i + k] & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            i++;
            continue;
        }
        out.push_back(code);
        i += size_t(extra) + 1;
    }
    return out;
}

int Measure(Font& font, const char* text, size_t length) {
    int width = 0, line = 0;
    for (Uint32 ch : Decode(text, length)) {
        if (ch == '\n') {
            line = 0;
            continue;
        }
        line += GlyphOf(font, ch).advance;
        width = std::max(width, line);
    }
    return width;
}

void QueueImages(Font& font, const std::vector<Uint32>& text, int x, int y, bool edges,
                 const Paint& paint) {
    int penX = x, penY = y;
    for (Uint32 ch : text) {
        if (ch == '\n') {
            penX = x;
            penY += font.lineSkip;
            continue;
        }
        const Glyph& g = GlyphOf(font, ch);
        const Image& image = edges ? g.edge : g.body;
        if (image.page >= 0) {
            float x0 = float(penX + image.dx), y0 = float(penY + image.dy);
            float x1 = x0 + float(image.rect.w), y1 = y0 + float(image.rect.h);
            constexpr float size = float(GlyphPageSize);
            float u0 = image.rect.x / size, v0 = image.rect.y / size;
            float u1 = (image.rect.x + image.rect.w) / size, v1 = (image.rect.y + image.rect.h) / size;
            const SDL_FPoint corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
            QueueQuad(glyphPages[size_t(image.page)].texture, paint, corners, uv);
        }
        penX += g.advance;
    }
}

void DrawText(Font& font, int x, int y, const char* text, KitColor colour, bool edged,
              KitColor edgeColour) {
    std::vector<Uint32> decoded = Decode(text, std::strlen(text));
    // Glyphs first, so that a page made meanwhile does not split the drawing.
    for (Uint32 ch : decoded) GlyphOf(font, ch);
    if (edged) QueueImages(font, decoded, x, y, true, PaintFor(edgeColour, false));
    QueueImages(font, decoded, x, y, false, PaintFor(colour, false));
}

Font* FindFont(int handle) {
    if (handle <= 0) return nullptr;
    auto it = fonts.find(handle);
    if (it == fonts.end() || !OpenFace(*it->second)) return nullptr;
    return it->second.get();
}

Font* DefaultFont() {
    if (!core.started) return nullptr;
    std::unique_ptr<Font>& font = defaultFonts[defaultFontSize];
    if (!font) font = OpenFont("ＭＳ ゴシック", defaultFontSize, 0, 2, -1, 0);
    if (!font || !OpenFace(*font)) return nullptr;
    return font.get();
}

std::string Format(const char* format, va_list args) {
    if (!format) return "";
    char buffer[1024];
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (n < 0) return "";
    if (size_t(n) < sizeof buffer) return std::string(buffer, size_t(n));
    std::vector<char> big(size_t(n) + 1);
    std::vsnprintf(big.data(), big.size(), format, args);
    return std::string(big.data(), size_t(n));
}

}  // namespace

bool StartText() { return TTF_WasInit() || TTF_Init() == 0; }

void ReleaseFonts() {
    FlushBatch();
    fonts.clear();
    defaultFonts.clear();
    if (core.started)
        for (Page& p : glyphPages) SDL_DestroyTexture(p.texture);
    glyphPages.clear();
}

}  // namespace kit

using namespace kit;

int CreateFontToHandle(const char* face, int size, int thickness, int type, int, int edgeSize,
                       int italic, int) {
    if (!core.started) {
        std::fprintf(stderr, "kit: font \"%s\" asked for before the kit started\n",
                     face ? face : "");
        return -1;
    }
    std::unique_ptr<Font> font = OpenFont(face, size, thickness, type, edgeSize, italic);
    if (!font) return -1;
    int handle = NewHandle();
    fonts[handle] = std::move(font);
    return handle;
}

int PrepareFont(int font) { return core.started && FindFont(font) ? 0 : -1; }

long FontFacesOpened() { return facesOpened; }

// The edge colour is used only by edged fonts.
int DrawStringWithFont(int x, int y, const char* text, KitColor colour, int font,
                       KitColor edgeColour, int) {
    Font* f = FindFont(font);
    if (!f || !text || !core.started) return -1;
    DrawText(*f, x, y, text, colour, f->edged, edgeColour);
    return 0;
}

int MeasureFormattedStringWithFont(int font, const char* format, ...) {
    Font* f = FindFont(font);
    if (!f) return -1;
    va_list args;
    va_start(args, format);
    std::string text = Format(format, args);
    va_end(args);
    return Measure(*f, text.data(), text.size());
}

int DrawFormattedString(int x, int y, KitColor colour, const char* format, ...) {
    Font* f = DefaultFont();
    if (!f) return -1;
    va_list args;
    va_start(args, format);
    std::string text = Format(format, args);
    va_end(args);
    DrawText(*f, x, y, text.c_str(), colour, false, 0);
    return 0;
}

int MeasureString(const char* text, int length, int) {
    Font* f = DefaultFont();
    if (!f || !text || length <= 0) return 0;
    size_t n = std::min(size_t(length), std::strlen(text));
    return Measure(*f, text, n);
}

int SetDefaultFontSize(int size) {
    int wanted = size > 0 ? std::min(size, 256) : 16;
    if (wanted == defaultFontSize) return 0;
    FlushBatch();
    defaultFontSize = wanted;
    return 0;
}
