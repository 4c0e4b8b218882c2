// Pictures: loading files and grids into textures, the handle table, sizes and deletion.
//
// A file becomes one Sheet; every handle cut from it (a whole picture or the cells of a grid)
// shares the sheet's textures. The transparency texture is stored premultiplied, so that
// bilinear filtering and every blend mode treat the edges of a sprite alike. A file without
// an alpha channel (BMP, JPEG) takes pure black as its transparent colour there. The opaque
// texture, for draws with transparency off, is made from the file again on first use, and
// only for pictures that have transparent pixels at all.
//
// Only PNG, BMP and JPEG files are decoded, each known by its first bytes whatever its name
// says, and only once its header has been read and the size it claims allowed.
#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/kit_internal.h"
#include "platform/kit_testing.h"

namespace kit {
namespace {

// Never destroyed: a program that ends without EndKit must not free textures while the
// rest of the kit is being torn down.
std::unordered_map<int, Picture>& pictures = *new std::unordered_map<int, Picture>;

bool HasAlphaChannel(const SDL_Surface* surface) {
    return SDL_ISPIXELFORMAT_ALPHA(surface->format->format) ||
           SDL_HasColorKey(const_cast<SDL_Surface*>(surface));
}

long decodes = 0;

// The largest picture the kit decodes. The game's own largest pictures are 2150x2150. A side
// above 8192 pixels is more than many GL drivers take as one texture, so such a picture could
// not be drawn anyway; and 4096x4096 pixels (64 MB as ARGB, held up to three times over
// while a picture loads) keep a damaged or hostile file from exhausting memory. The size is
// read from the file's header before anything is decoded.
constexpr long long MaxPictureSide = 8192;
constexpr long long MaxPicturePixels = 4096LL * 4096;

bool ReadAt(SDL_RWops* source, Sint64 at, Uint8* into, size_t count) {
    return SDL_RWseek(source, at, RW_SEEK_SET) == at && SDL_RWread(source, into, 1, count) == count;
}
long long Be16(const Uint8* p) { return (long long)p[0] << 8 | p[1]; }
long long Be32(const Uint8* p) { return Be16(p) << 16 | Be16(p + 2); }
long long Le16(const Uint8* p) { return (long long)p[1] << 8 | p[0]; }
long long Le32(const Uint8* p) { return Le16(p + 2) << 16 | Le16(p); }

// A JPEG's size, from the first frame header among its markers.
bool JpegSize(SDL_RWops* source, long long* w, long long* h) {
    Sint64 at = 2;
    Uint8 marker[2];
    while (ReadAt(source, at, marker, 2)) {
        if (marker[0] != 0xFF) return false;
        Uint8 kind = marker[1];
        if (kind == 0xFF) {  // fill byte before a marker
            at += 1;
            continue;
        }
        if (kind == 0x01 || (kind >= 0xD0 && kind <= 0xD8)) {  // markers without a length
            at += 2;
            continue;
        }
        if (kind == 0xD9 || kind == 0xDA) return false;  // no frame before the image data
        Uint8 segment[7];
        if (!ReadAt(source, at + 2, segment, sizeof segment)) return false;
        bool frame = kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC;
        if (frame) {
            *h = Be16(segment + 3);
            *w = Be16(segment + 5);
            return true;
        }
        at += 2 + Be16(segment);
    }
    return false;
}

// The picture formats the kit decodes, told by a file's first bytes whatever its name says.
enum class PictureFormat { Unknown, Png, Bmp, Jpeg };

constexpr const char* FormatNames[] = {"unknown", "PNG", "BMP", "JPEG"};

PictureFormat FormatOf(SDL_RWops* source) {
    Uint8 head[8];
    if (!ReadAt(source, 0, head, 2)) return PictureFormat::Unknown;
    if (head[0] == 'B' && head[1] == 'M') return PictureFormat::Bmp;
    if (head[0] == 0xFF && head[1] == 0xD8) return PictureFormat::Jpeg;
    if (ReadAt(source, 0, head, 8) && std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) == 0)
        return PictureFormat::Png;
    return PictureFormat::Unknown;
}

// The width and height the file's header declares; false for a header cut short or
// damaged.
bool DeclaredSize(SDL_RWops* source, PictureFormat format, long long* w, long long* h) {
    Uint8 head[24];
    bool known = false;
    switch (format) {
    case PictureFormat::Png:  // the first chunk is always the image header
        known = ReadAt(source, 0, head, 24) && std::memcmp(head + 12, "IHDR", 4) == 0;
        if (known) {
            *w = Be32(head + 16);
            *h = Be32(head + 20);
        }
        break;
    case PictureFormat::Bmp:
        if (!ReadAt(source, 0, head, 18)) break;
        if (Le32(head + 14) == 12) {  // the old header: 16-bit sides
            known = ReadAt(source, 18, head, 4);
            *w = Le16(head);
            *h = Le16(head + 2);
        } else {  // 32-bit sides; a negative height is a picture stored top row first
            known = ReadAt(source, 18, head, 8);
            *w = Le32(head);
            *h = Le32(head + 4);
            if (*w >= 0x80000000LL) *w = 0x100000000LL - *w;
            if (*h >= 0x80000000LL) *h = 0x100000000LL - *h;
        }
        break;
    case PictureFormat::Jpeg:
        known = JpegSize(source, w, h);
        break;
    case PictureFormat::Unknown:
        break;
    }
    SDL_RWseek(source, 0, RW_SEEK_SET);
    return known;
}

// The file's pixels, decoded by the decoder of the format its first bytes show, once its
// header has been read and its size allowed; nullptr otherwise. Content of any other kind
// (GIF, SVG, TIFF and the rest the image library knows) is never decoded: the game's
// pictures are PNG, BMP and JPEG, and the other decoders trust sizes the kit cannot check
// first. A refusal is said here, in one line naming the file (*refused set); a decoder's
// failure is left to the caller.
SDL_Surface* Decode(SDL_RWops* source, const char* path, bool* refused) {
    PictureFormat format = FormatOf(source);
    long long w = 0, h = 0;
    char line[512];
    *refused = true;
    if (format == PictureFormat::Unknown) {
        std::snprintf(line, sizeof line,
                      "kit: picture \"%s\" is not a PNG, BMP or JPEG file, by its first bytes; "
                      "not loaded",
                      path);
        SayOnce(line);
        return nullptr;
    }
    const char* name = FormatNames[int(format)];
    if (!DeclaredSize(source, format, &w, &h)) {
        std::snprintf(line, sizeof line,
                      "kit: picture \"%s\" has a %s header cut short or damaged; not loaded",
                      path, name);
        SayOnce(line);
        return nullptr;
    }
    if (w > MaxPictureSide || h > MaxPictureSide || w * h > MaxPicturePixels) {
        std::snprintf(line, sizeof line,
                      "kit: picture \"%s\" claims %lldx%lld pixels, beyond the largest a "
                      "picture may be (%lld pixels a side, %lld in all); not loaded",
                      path, w, h, MaxPictureSide, MaxPicturePixels);
        SayOnce(line);
        return nullptr;
    }
    *refused = false;
    decodes++;
    switch (format) {
    case PictureFormat::Png: return IMG_LoadPNG_RW(source);
    case PictureFormat::Bmp: return IMG_LoadBMP_RW(source);
    case PictureFormat::Jpeg: return IMG_LoadJPG_RW(source);
    case PictureFormat::Unknown: break;
    }
    return nullptr;
}

// The largest picture file the kit reads: the largest picture it decodes, stored without
// compression at four bytes a pixel, with room to spare for its headers. A file far beyond
// that (a picture padded out, or no picture at all) is refused before it is read.
constexpr Sint64 MaxPictureFileBytes = Sint64(96) << 20;

// The file's pixels as tightly packed ARGB words, from the file or from its bytes held in
// memory; nullptr (with the reason on stderr) when they cannot be read.
SDL_Surface* LoadPixels(const char* path, bool* hasAlpha,
                        const std::vector<Uint8>* bytes = nullptr) {
    AssetOpen how = AssetOpen::Opened;
    SDL_RWops* source = bytes ? SDL_RWFromConstMem(bytes->data(), int(bytes->size()))
                              : OpenAssetFile(path, "picture", MaxPictureFileBytes, &how);
    if (how == AssetOpen::Refused) return nullptr;
    bool refused = false;
    SDL_Surface* raw = source ? Decode(source, path, &refused) : nullptr;
    if (source) SDL_RWclose(source);
    if (refused) return nullptr;
    if (!raw) {
        if (QuietlyMissing(path)) return nullptr;
        std::fprintf(stderr, "kit: cannot load picture \"%s\": %s\n", path, IMG_GetError());
        return nullptr;
    }
    *hasAlpha = HasAlphaChannel(raw);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!argb) {
        std::fprintf(stderr, "kit: cannot convert picture \"%s\": %s\n", path, SDL_GetError());
        return nullptr;
    }
    if (argb->pitch != argb->w * 4) {  // ARGB8888 rows are always packed, but be sure
        std::fprintf(stderr, "kit: unexpected row layout in \"%s\"\n", path);
        SDL_FreeSurface(argb);
        return nullptr;
    }
    return argb;
}

// Keys out black (no alpha channel) or premultiplies the alpha; true when any pixel is left
// less than opaque.
bool PrepareTransparent(Uint32* pixels, size_t count, bool keyBlack) {
    bool anyTransparent = false;
    for (size_t i = 0; i < count; i++) {
        Uint32 p = pixels[i];
        if (keyBlack) {
            if ((p & 0xFFFFFF) == 0) {
                pixels[i] = 0;
                anyTransparent = true;
            } else {
                pixels[i] = p | 0xFF000000u;
            }
            continue;
        }
        Uint32 a = p >> 24;
        if (a == 255) continue;
        anyTransparent = true;
        Uint32 r = ((p >> 16) & 255) * a, g = ((p >> 8) & 255) * a, b = (p & 255) * a;
        pixels[i] = (a << 24) | (((r + 127) / 255) << 16) | (((g + 127) / 255) << 8) |
                    ((b + 127) / 255);
    }
    return anyTransparent;
}

// Small pictures share atlas pages, so that a screen of bullets whose body and core come
// from different files still goes out in a few renderer calls. Each picture sits in its page
// inside a one-pixel border copied from its own edge, so that filtering at its rim reads its
// own pixels as it would on a texture of its own. A page lives while any of its pictures
// does; space freed inside a page is not reused.
constexpr int AtlasSize = 1024;
constexpr int AtlasMaxEdge = 128;

struct AtlasCursor {
    std::weak_ptr<Sheet> page;
    int x = 0, y = 0, rowHeight = 0;
};
AtlasCursor& atlas = *new AtlasCursor;

std::shared_ptr<Sheet> NewAtlasPage() {
    auto page = std::make_shared<Sheet>();
    page->path = "(picture atlas)";
    page->atlas = true;
    page->width = AtlasSize;
    page->height = AtlasSize;
    // Not cleared first: only the places given out (each inside its border) and the white
    // block are ever drawn from, and clearing two pages cost the start tens of milliseconds.
    page->texture[0] = MakeTexture(nullptr, AtlasSize, AtlasSize);
    page->texture[1] = MakeTexture(nullptr, AtlasSize, AtlasSize);
    if (!page->texture[0] || !page->texture[1]) {
        std::fprintf(stderr, "kit: cannot make a picture atlas page: %s\n", SDL_GetError());
        return nullptr;
    }
    MarkWhiteBlock(page->texture[0]);
    MarkWhiteBlock(page->texture[1]);
    return page;
}

// Copies w x h pixels into the page at (x, y) inside a border repeating their edge.
void UploadBordered(SDL_Texture* texture, const Uint32* pixels, int w, int h, int x, int y) {
    int bw = w + 2, bh = h + 2;
    std::vector<Uint32> bordered(size_t(bw) * bh);
    for (int row = 0; row < bh; row++) {
        int sy = std::clamp(row - 1, 0, h - 1);
        for (int col = 0; col < bw; col++) {
            int sx = std::clamp(col - 1, 0, w - 1);
            bordered[size_t(row) * bw + col] = pixels[size_t(sy) * w + sx];
        }
    }
    SDL_Rect rect = {x, y, bw, bh};
    SDL_UpdateTexture(texture, &rect, bordered.data(), bw * 4);
}

}  // namespace

// A place for a w x h picture (its border included) in the current page, or a new page.
static std::shared_ptr<Sheet> AtlasPlace(int w, int h, int* x, int* y) {
    int bw = w + 2, bh = h + 2;
    std::shared_ptr<Sheet> page = atlas.page.lock();
    bool onWhiteBlock = atlas.x + bw > AtlasSize - WhiteBlockSize &&
                        atlas.y + bh > AtlasSize - WhiteBlockSize;
    if (page && (atlas.x + bw > AtlasSize || onWhiteBlock)) {
        atlas.x = 0;
        atlas.y += atlas.rowHeight;
        atlas.rowHeight = 0;
    }
    if (!page || atlas.y + bh > AtlasSize) {
        page = NewAtlasPage();
        if (!page) return nullptr;
        atlas = {page, 0, 0, 0};
    }
    *x = atlas.x + 1;
    *y = atlas.y + 1;
    atlas.x += bw;
    atlas.rowHeight = std::max(atlas.rowHeight, bh);
    return page;
}

std::shared_ptr<Sheet> PlaceInAtlas(const Uint32* pixels, int w, int h, SDL_Rect* where) {
    int x = 0, y = 0;
    std::shared_ptr<Sheet> page = AtlasPlace(w, h, &x, &y);
    if (!page) return nullptr;
    // Draws still queued read other places of the page, never this one.
    UploadBordered(page->texture[0], pixels, w, h, x - 1, y - 1);
    *where = {x, y, w, h};
    return page;
}

SDL_Rect VisibleBox(const PixelCopy& copy, const SDL_Rect& cell) {
    if (copy.pixels.empty()) return cell;
    int x0 = cell.x - copy.area.x, y0 = cell.y - copy.area.y;
    int left = x0 + cell.w, right = x0 - 1, top = y0 + cell.h, bottom = y0 - 1;
    for (int y = y0; y < y0 + cell.h; y++) {
        const Uint32* row = copy.pixels.data() + size_t(y) * size_t(copy.area.w);
        for (int x = x0; x < x0 + cell.w; x++) {
            if ((row[x] >> 24) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left) return {cell.x, cell.y, 0, 0};
    left = std::max(left - 1, x0);
    top = std::max(top - 1, y0);
    right = std::min(right + 1, x0 + cell.w - 1);
    bottom = std::min(bottom + 1, y0 + cell.h - 1);
    return {copy.area.x + left, copy.area.y + top, right - left + 1, bottom - top + 1};
}

namespace {

// A file's pixels on the sheet that will hold them: its own, or a place in an atlas page.
struct LoadedPicture {
    std::shared_ptr<Sheet> sheet;
    bool opaque = false;
    // The file's pixels as drawn with transparency and where they lie on the sheet. Kept
    // with the pictures of an atlas page; dropped for a sheet of its own once it is cut.
    std::shared_ptr<PixelCopy> copy;
};

// A whole picture file's bytes; false when it cannot be read whole, with the reason said
// (a refused file was said as it was refused; a missing one may be left to the game's own
// count of missing files).
bool ReadPictureFile(const char* path, std::vector<Uint8>& bytes) {
    AssetOpen how = AssetOpen::Opened;
    SDL_RWops* file = OpenAssetFile(path, "picture", MaxPictureFileBytes, &how);
    if (!file) {
        if (how == AssetOpen::Unopened && !QuietlyMissing(path))
            std::fprintf(stderr, "kit: cannot load picture \"%s\": %s\n", path, SDL_GetError());
        return false;
    }
    Sint64 size = SDL_RWsize(file);  // at most MaxPictureFileBytes: a regular file's size
    bool whole = size > 0;
    if (whole) {
        bytes.resize(size_t(size));
        whole = SDL_RWread(file, bytes.data(), 1, bytes.size()) == bytes.size();
    }
    SDL_RWclose(file);
    if (!whole)
        std::fprintf(stderr, "kit: cannot load picture \"%s\": %s\n", path,
                     size == 0 ? "the file is empty" : "the file could not be read whole");
    return whole;
}

LoadedPicture LoadSheet(const char* path) {
    bool hasAlpha = false;
    // A picture with a sheet of its own keeps its file's bytes instead of a texture until it
    // is first drawn: the title and most screens show only a few of the pictures loaded at the
    // start, and the bytes take far less room than the pixels. The file is decoded here all
    // the same, so that a picture that cannot be read fails now and its visible boxes are cut.
    std::vector<Uint8> bytes;
    if (!ReadPictureFile(path, bytes)) return {};
    SDL_Surface* surface = LoadPixels(path, &hasAlpha, &bytes);
    if (!surface) return {};
    int w = surface->w, h = surface->h;
    Uint32* pixels = static_cast<Uint32*>(surface->pixels);
    size_t count = size_t(w) * size_t(h);
    auto copy = std::make_shared<PixelCopy>();
    if (w <= AtlasMaxEdge && h <= AtlasMaxEdge) {
        // The opaque copy (the file's own colours, alpha ignored) goes in at the same place.
        std::vector<Uint32> opaque(pixels, pixels + count);
        for (Uint32& p : opaque) p |= 0xFF000000u;
        bool anyTransparent = PrepareTransparent(pixels, count, !hasAlpha);
        copy->pixels.assign(pixels, pixels + count);
        SDL_FreeSurface(surface);
        FlushBatch();
        std::shared_ptr<Sheet> page = PlaceInAtlas(copy->pixels.data(), w, h, &copy->area);
        if (!page) return {};
        UploadBordered(page->texture[1], opaque.data(), w, h, copy->area.x - 1, copy->area.y - 1);
        return {page, !anyTransparent, copy};
    }
    auto sheet = std::make_shared<Sheet>();
    sheet->path = path;
    sheet->width = w;
    sheet->height = h;
    bool anyTransparent = PrepareTransparent(pixels, count, !hasAlpha);
    sheet->file = std::move(bytes);
    if (anyTransparent) copy->pixels.assign(pixels, pixels + count);
    copy->area = {0, 0, w, h};
    SDL_FreeSurface(surface);
    return {sheet, !anyTransparent, copy};
}

// Makes the transparency texture of a sheet that still holds its file's bytes, and the
// opaque one too when the picture has no transparent pixel; the bytes go. False when the
// texture cannot be made (the reason on stderr; the sheet then draws nothing).
bool MakeSheetTextures(Sheet& sheet) {
    std::vector<Uint8> bytes = std::move(sheet.file);
    sheet.file = {};
    bool hasAlpha = false;
    SDL_Surface* surface = LoadPixels(sheet.path.c_str(), &hasAlpha, &bytes);
    if (!surface) return false;
    bool same = surface->w == sheet.width && surface->h == sheet.height;
    if (same) {
        Uint32* pixels = static_cast<Uint32*>(surface->pixels);
        bool anyTransparent =
            PrepareTransparent(pixels, size_t(surface->w) * size_t(surface->h), !hasAlpha);
        sheet.texture[0] = MakeTexture(pixels, surface->w, surface->h);
        if (sheet.texture[0] && !anyTransparent) sheet.texture[1] = sheet.texture[0];
    }
    SDL_FreeSurface(surface);
    if (!sheet.texture[0]) {
        std::fprintf(stderr, "kit: cannot make a texture of \"%s\" (%dx%d): %s\n",
                     sheet.path.c_str(), sheet.width, sheet.height,
                     same ? SDL_GetError() : "its file changed size");
        return false;
    }
    return true;
}

// A picture cut from a loaded file: its cell on the sheet, its visible box, and the file's
// pixels when they are kept.
Picture CutPicture(const LoadedPicture& loaded, const SDL_Rect& cell) {
    Picture picture{loaded.sheet, cell, loaded.opaque, cell, nullptr};
    if (!loaded.opaque) picture.visible = VisibleBox(*loaded.copy, cell);
    if (loaded.sheet->atlas) picture.pixels = loaded.copy;
    return picture;
}

bool IsMoviePath(const char* path) {
    const char* dot = std::strrchr(path, '.');
    if (!dot) return false;
    char ext[8] = {};
    for (int i = 0; i < 7 && dot[i + 1]; i++) ext[i] = char(std::tolower((unsigned char)dot[i + 1]));
    const char* movies[] = {"wmv", "avi", "mpg", "mpeg", "mp4", "mkv", "ogv", "webm"};
    for (const char* m : movies)
        if (std::strcmp(ext, m) == 0) return true;
    return false;
}

}  // namespace

Sheet::~Sheet() {
    if (movie) CloseMovie(*this);
    if (!core.started) return;  // the renderer took its textures with it
    FlushBatch();
    if (texture[1] && texture[1] != texture[0]) SDL_DestroyTexture(texture[1]);
    if (texture[0]) SDL_DestroyTexture(texture[0]);
}

namespace {
long texturesMade = 0;
}  // namespace

SDL_Texture* MakeTexture(const Uint32* pixels, int w, int h) {
    SDL_Texture* texture = SDL_CreateTexture(core.renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) return nullptr;
    texturesMade++;
    if (pixels && SDL_UpdateTexture(texture, nullptr, pixels, w * 4) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

Picture* FindPicture(int handle) {
    if (handle <= 0) return nullptr;
    auto it = pictures.find(handle);
    return it == pictures.end() ? nullptr : &it->second;
}

SDL_Texture* SheetTexture(Sheet& sheet, bool transparent) {
    if (sheet.movie) return MovieTexture(sheet, transparent);
    if (!sheet.file.empty() && !MakeSheetTextures(sheet)) return nullptr;
    if (!sheet.texture[0]) return nullptr;
    if (transparent || sheet.texture[1]) return transparent ? sheet.texture[0] : sheet.texture[1];
    // First opaque draw of a picture with transparent pixels: its own colours, alpha ignored.
    bool hasAlpha = false;
    SDL_Surface* surface = LoadPixels(sheet.path.c_str(), &hasAlpha);
    if (surface && surface->w == sheet.width && surface->h == sheet.height) {
        Uint32* pixels = static_cast<Uint32*>(surface->pixels);
        size_t count = size_t(surface->w) * size_t(surface->h);
        for (size_t i = 0; i < count; i++) pixels[i] |= 0xFF000000u;
        sheet.texture[1] = MakeTexture(pixels, surface->w, surface->h);
    }
    if (surface) SDL_FreeSurface(surface);
    if (!sheet.texture[1]) {
        std::fprintf(stderr, "kit: no opaque copy of \"%s\"; drawing it with transparency\n",
                     sheet.path.c_str());
        sheet.texture[1] = sheet.texture[0];
    }
    return sheet.texture[1];
}

int AddPicture(const Picture& picture) {
    int handle = NewHandle();
    pictures[handle] = picture;
    return handle;
}

void ReleasePictures() {
    FlushBatch();
    ReleaseLayers();
    pictures.clear();
}

namespace {
bool reportMissingFiles = true;
}  // namespace

bool QuietlyMissing(const char* path) {
    if (reportMissingFiles) return false;
    struct stat info;
    return stat(path, &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

}  // namespace kit

using namespace kit;

int SetMissingFileReports(int on) {
    reportMissingFiles = on != 0;
    return 0;
}

int LoadImageFile(const char* path, int) {
    if (!path) return -1;
    if (!core.started) {
        std::fprintf(stderr, "kit: picture \"%s\" asked for before the kit started\n", path);
        return -1;
    }
    if (IsMoviePath(path)) return OpenMovieImage(path);
    LoadedPicture loaded = LoadSheet(path);
    if (!loaded.sheet) return -1;
    return AddPicture(CutPicture(loaded, loaded.copy->area));
}

int LoadImageGrid(const char* path, int cells, int columns, int rows, int cellWidth,
                  int cellHeight, int* table, int) {
    if (!table || cells <= 0) return -1;
    for (int i = 0; i < cells; i++) table[i] = -1;
    if (!path) return -1;
    if (!core.started) {
        std::fprintf(stderr, "kit: grid \"%s\" asked for before the kit started\n", path);
        return -1;
    }
    if (columns <= 0 || cellWidth <= 0 || cellHeight <= 0) {
        std::fprintf(stderr, "kit: grid \"%s\": bad layout %d columns of %dx%d\n", path, columns,
                     cellWidth, cellHeight);
        return -1;
    }
    LoadedPicture loaded = LoadSheet(path);
    if (!loaded.sheet) return -1;
    const SDL_Rect& area = loaded.copy->area;
    int lastRow = (cells - 1) / columns;
    int usedColumns = cells < columns ? cells : columns;
    if (usedColumns * cellWidth > area.w || (lastRow + 1) * cellHeight > area.h) {
        std::fprintf(stderr,
                     "kit: grid \"%s\" (%dx%d) is too small for %d cells of %dx%d in %d "
                     "columns (%d rows declared)\n",
                     path, area.w, area.h, cells, cellWidth, cellHeight, columns, rows);
        return -1;
    }
    // Cells are numbered row by row, left to right.
    for (int i = 0; i < cells; i++) {
        SDL_Rect cell = {area.x + (i % columns) * cellWidth, area.y + (i / columns) * cellHeight,
                         cellWidth, cellHeight};
        table[i] = AddPicture(CutPicture(loaded, cell));
    }
    return 0;
}

int GetImageSize(int image, int* width, int* height) {
    Picture* picture = FindPicture(image);
    if (!picture) return -1;
    if (width) *width = picture->source.w;
    if (height) *height = picture->source.h;
    return 0;
}

int PrepareImage(int image) {
    Picture* picture = FindPicture(image);
    if (!picture) return -1;
    Sheet& sheet = *picture->sheet;
    if (sheet.movie || sheet.file.empty()) return sheet.movie || sheet.texture[0] ? 0 : -1;
    // Decoding ahead of time is loading: not for a game that is quitting.
    if (QuitAsked()) return -1;
    return MakeSheetTextures(sheet) ? 0 : -1;
}

long PictureTexturesMade() { return texturesMade; }

long PicturesDecoded() { return decodes; }

int DeleteImage(int image, int) {
    if (!FindPicture(image)) return -1;
    FlushBatch();
    pictures.erase(image);  // the sheet goes with its last handle
    return 0;
}
