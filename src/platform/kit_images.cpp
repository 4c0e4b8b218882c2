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
// says, and only once its header has been read and the size it claims allowed. A PNG is
// decoded by the kit itself (kit_png.cpp), only up to its last row; BMP and JPEG by SDL_image.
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
long long bytesDecoded = 0;

// Bytes read from picture files so far within the stretch of each file that a test watches.
long long watchedBytesRead = 0;
Sint64 watchFrom = 0, watchTo = 0;
size_t(SDLCALL* plainRead)(SDL_RWops*, void*, size_t, size_t) = nullptr;

// A picture file's reader, every read within the watched stretch counted.
size_t SDLCALL CountedRead(SDL_RWops* file, void* into, size_t size, size_t count) {
    if (watchTo <= watchFrom) return plainRead(file, into, size, count);
    // Where the read starts, without a seek's system call for a file the kit opened itself.
    Sint64 at = file->type == SDL_RWOPS_STDFILE ? Sint64(ftello(file->hidden.stdio.fp))
                                                : SDL_RWtell(file);
    size_t got = plainRead(file, into, size, count);
    Sint64 end = at + Sint64(got * size);
    if (at >= 0)
        watchedBytesRead += std::max<Sint64>(0, std::min(end, watchTo) - std::max(at, watchFrom));
    return got;
}

// The picture file opened and examined (ExaminePicture), left at its start; nullptr with the
// reason said once (a missing file's reason left to the game's own count of missing files when
// it asked for that).
SDL_RWops* OpenPicture(const char* path, PictureHeader* header) {
    AssetOpen how = AssetOpen::Opened;
    SDL_RWops* file = OpenAssetFile(path, "picture", MaxPictureFileBytes, &how);
    if (!file) {
        if (how == AssetOpen::Unopened && !QuietlyMissing(path))
            SayOnceFormatted("kit: cannot load picture \"%s\": %s", path, SDL_GetError());
        return nullptr;
    }
    if (!plainRead) plainRead = file->read;
    if (file->read == plainRead) file->read = CountedRead;
    Sint64 size = SDL_RWsize(file);  // at most MaxPictureFileBytes: a regular file's size
    if (size <= 0) {
        SayOnceFormatted("kit: cannot load picture \"%s\": the file is empty", path);
        SDL_RWclose(file);
        return nullptr;
    }
    if (!ExaminePicture(file, size, path, header)) {
        SDL_RWclose(file);
        return nullptr;
    }
    return file;
}

// The bytes of an examined picture that its decoder is fed, stretch by stretch in the file's
// order (whatever follows the picture's end, and a PNG's chunks passed over, are never read),
// and the file closed; false, said once, when they cannot be read whole.
bool ReadPictureData(SDL_RWops* file, const char* path, const PictureHeader& header,
                     std::vector<Uint8>* bytes) {
    bytes->resize(size_t(header.dataBytes));
    bool whole = true;
    size_t at = 0;
    for (const FileSpan& span : header.spans) {
        whole = at + size_t(span.bytes) <= bytes->size() &&
                ReadAt(file, span.start, bytes->data() + at, size_t(span.bytes));
        if (!whole) break;
        at += size_t(span.bytes);
    }
    SDL_RWclose(file);
    if (!whole) {
        bytes->clear();
        SayOnceFormatted("kit: cannot load picture \"%s\": the file could not be read whole", path);
    }
    return whole;
}

// True when the decoded surface has the size its header claimed (its memory was counted from
// that); otherwise false, said once, and the surface freed.
bool SizeAsClaimed(const char* path, SDL_Surface* decoded, long long width, long long height) {
    if (decoded->w == width && decoded->h == height) return true;
    SayOnceFormatted("kit: picture \"%s\" decodes to %dx%d pixels, not the %lldx%lld its "
                     "header claims; not loaded",
                     path, decoded->w, decoded->h, width, height);
    SDL_FreeSurface(decoded);
    return false;
}

// A BMP's or JPEG's pixels as SDL_image decodes them, converted to ARGB words; nullptr, said
// once, when they cannot be.
SDL_Surface* DecodeWithImageLibrary(const char* path, PictureFormat format, long long width,
                                    long long height, const std::vector<Uint8>& bytes,
                                    bool* hasAlpha) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!source) return nullptr;
    SDL_Surface* raw =
        format == PictureFormat::Bmp ? IMG_LoadBMP_RW(source) : IMG_LoadJPG_RW(source);
    bytesDecoded += SDL_RWtell(source);
    SDL_RWclose(source);
    if (!raw) {
        SayOnceFormatted("kit: cannot load picture \"%s\": %s", path, IMG_GetError());
        return nullptr;
    }
    if (!SizeAsClaimed(path, raw, width, height)) return nullptr;
    *hasAlpha = HasAlphaChannel(raw);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!argb) SayOnceFormatted("kit: cannot convert picture \"%s\": %s", path, SDL_GetError());
    return argb;
}

// The picture's pixels as tightly packed ARGB words, decoded from its bytes by the decoder of
// its format: the kit's own for a PNG, SDL_image's for the others; nullptr, said once, when
// they cannot be. imageDataEnded is the file's (PictureHeader), for the words of a PNG whose
// rows run out; a sheet's bytes, decoded whole once already, need it not.
SDL_Surface* DecodePixels(const char* path, PictureFormat format, long long width,
                          long long height, const std::vector<Uint8>& bytes, bool* hasAlpha,
                          bool imageDataEnded = false) {
    decodes++;
    SDL_Surface* argb = nullptr;
    if (format == PictureFormat::Png) {
        PngPicture png = DecodePng(bytes.data(), bytes.size(), imageDataEnded);
        bytesDecoded += png.bytesFed;
        if (!png.argb) {
            SayOnceFormatted("kit: cannot load picture \"%s\": %s", path, png.why);
            return nullptr;
        }
        if (!SizeAsClaimed(path, png.argb, width, height)) return nullptr;
        argb = png.argb;
        *hasAlpha = png.hasAlpha;
    } else if (format != PictureFormat::Unknown) {
        argb = DecodeWithImageLibrary(path, format, width, height, bytes, hasAlpha);
    }
    if (!argb) return nullptr;
    if (argb->pitch != argb->w * 4) {  // ARGB8888 rows are always packed, but be sure
        SayOnceFormatted("kit: unexpected row layout in picture \"%s\"", path);
        SDL_FreeSurface(argb);
        return nullptr;
    }
    return argb;
}

// The file's pixels read again from the file; nullptr (the reason said once) when they
// cannot be.
SDL_Surface* LoadPixels(const char* path, bool* hasAlpha) {
    PictureHeader header;
    std::vector<Uint8> bytes;
    SDL_RWops* file = OpenPicture(path, &header);
    if (!file || !ReadPictureData(file, path, header, &bytes)) return nullptr;
    return DecodePixels(path, header.format, header.width, header.height, bytes, hasAlpha,
                        header.imageDataEnded);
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

// A new page, its two textures counted against the budget in the name of the picture `path`
// that needs it.
std::shared_ptr<Sheet> NewAtlasPage(const char* path) {
    auto page = std::make_shared<Sheet>();
    if (!page->share.Take(Sint64(AtlasSize) * AtlasSize * 4 * 2, "picture", path,
                          "a new page of small pictures"))
        return nullptr;
    page->path = "(picture atlas)";
    page->atlas = true;
    page->width = AtlasSize;
    page->height = AtlasSize;
    // Not cleared first: only the places given out (each inside its border) and the white
    // block are ever drawn from, and clearing two pages cost the start tens of milliseconds.
    page->texture[0] = MakeTexture(nullptr, AtlasSize, AtlasSize);
    page->texture[1] = MakeTexture(nullptr, AtlasSize, AtlasSize);
    if (!page->texture[0] || !page->texture[1]) {
        SayOnceFormatted("kit: cannot make a page of small pictures for \"%s\": %s", path,
                         SDL_GetError());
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
static std::shared_ptr<Sheet> AtlasPlace(int w, int h, int* x, int* y, const char* path) {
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
        page = NewAtlasPage(path);
        if (!page) return nullptr;
        atlas = {page, 0, 0, 0};
    }
    *x = atlas.x + 1;
    *y = atlas.y + 1;
    atlas.x += bw;
    atlas.rowHeight = std::max(atlas.rowHeight, bh);
    return page;
}

std::shared_ptr<Sheet> PlaceInAtlas(const Uint32* pixels, int w, int h, SDL_Rect* where,
                                    const char* path) {
    int x = 0, y = 0;
    std::shared_ptr<Sheet> page = AtlasPlace(w, h, &x, &y, path);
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

LoadedPicture LoadSheet(const char* path) {
    PictureHeader header;
    SDL_RWops* file = OpenPicture(path, &header);
    if (!file) return {};
    int w = int(header.width), h = int(header.height);
    size_t count = size_t(w) * size_t(h);
    bool small = w <= AtlasMaxEdge && h <= AtlasMaxEdge;
    // A picture with a sheet of its own keeps its file's bytes instead of a texture until it
    // is first drawn: the title and most screens show only a few of the pictures loaded at the
    // start, and the bytes take far less room than the pixels. Both count from now on, as do a
    // small picture's kept pixels. The file is decoded here all the same, so that a picture
    // that cannot be read fails now and its visible boxes are cut.
    BudgetShare share;
    char what[64];
    std::snprintf(what, sizeof what, "%dx%d pixels", w, h);
    if (!share.Take(Sint64(count) * 4 + (small ? 0 : header.dataBytes), "picture", path, what)) {
        SDL_RWclose(file);
        return {};
    }
    std::vector<Uint8> bytes;
    // A game quitting decodes nothing more.
    if (!ReadPictureData(file, path, header, &bytes) || QuitAsked()) return {};
    bool hasAlpha = false;
    SDL_Surface* surface =
        DecodePixels(path, header.format, w, h, bytes, &hasAlpha, header.imageDataEnded);
    if (!surface) return {};
    Uint32* pixels = static_cast<Uint32*>(surface->pixels);
    auto copy = std::make_shared<PixelCopy>();
    if (small) {
        // The opaque copy (the file's own colours, alpha ignored) goes in at the same place.
        std::vector<Uint32> opaque(pixels, pixels + count);
        for (Uint32& p : opaque) p |= 0xFF000000u;
        bool anyTransparent = PrepareTransparent(pixels, count, !hasAlpha);
        copy->pixels.assign(pixels, pixels + count);
        copy->share = std::move(share);
        SDL_FreeSurface(surface);
        FlushBatch();
        std::shared_ptr<Sheet> page = PlaceInAtlas(copy->pixels.data(), w, h, &copy->area, path);
        if (!page) return {};
        UploadBordered(page->texture[1], opaque.data(), w, h, copy->area.x - 1, copy->area.y - 1);
        return {page, !anyTransparent, copy};
    }
    auto sheet = std::make_shared<Sheet>();
    sheet->path = path;
    sheet->format = header.format;
    sheet->width = w;
    sheet->height = h;
    bool anyTransparent = PrepareTransparent(pixels, count, !hasAlpha);
    sheet->file = std::move(bytes);
    sheet->share = std::move(share);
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
    SDL_Surface* surface = DecodePixels(sheet.path.c_str(), sheet.format, sheet.width,
                                        sheet.height, bytes, &hasAlpha);
    // The bytes go, and the part of the budget they held with them; the pixels' part stays
    // with the texture.
    sheet.share.GiveBack(Sint64(bytes.size()));
    bytes = {};
    if (surface) {
        Uint32* pixels = static_cast<Uint32*>(surface->pixels);
        bool anyTransparent =
            PrepareTransparent(pixels, size_t(surface->w) * size_t(surface->h), !hasAlpha);
        sheet.texture[0] = MakeTexture(pixels, surface->w, surface->h);
        if (sheet.texture[0] && !anyTransparent) sheet.texture[1] = sheet.texture[0];
        if (!sheet.texture[0])
            SayOnceFormatted("kit: cannot make a texture of picture \"%s\" (%dx%d): %s",
                             sheet.path.c_str(), sheet.width, sheet.height, SDL_GetError());
        SDL_FreeSurface(surface);
    }
    if (!sheet.texture[0]) sheet.share.GiveBackAll();  // it draws nothing
    return sheet.texture[0] != nullptr;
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
    // First opaque draw of a picture with transparent pixels: its own colours, alpha ignored,
    // in a texture of their own that counts like the first. Without room for it in the budget
    // (said once) the picture is drawn with transparency.
    char what[64];
    std::snprintf(what, sizeof what, "an opaque copy of %dx%d pixels", sheet.width, sheet.height);
    if (!sheet.share.Take(Sint64(sheet.width) * sheet.height * 4, "picture", sheet.path.c_str(),
                          what)) {
        sheet.texture[1] = sheet.texture[0];
        return sheet.texture[1];
    }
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
        SayOnceFormatted("kit: no opaque copy of picture \"%s\"; drawing it with transparency",
                         sheet.path.c_str());
        sheet.share.GiveBack(Sint64(sheet.width) * sheet.height * 4);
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
        SayOnceFormatted("kit: picture \"%s\" asked for before the kit started", path);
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
        SayOnceFormatted("kit: grid \"%s\" asked for before the kit started", path);
        return -1;
    }
    if (columns <= 0 || cellWidth <= 0 || cellHeight <= 0) {
        SayOnceFormatted("kit: grid \"%s\": bad layout %d columns of %dx%d", path, columns,
                     cellWidth, cellHeight);
        return -1;
    }
    LoadedPicture loaded = LoadSheet(path);
    if (!loaded.sheet) return -1;
    const SDL_Rect& area = loaded.copy->area;
    int lastRow = (cells - 1) / columns;
    int usedColumns = cells < columns ? cells : columns;
    if (usedColumns * cellWidth > area.w || (lastRow + 1) * cellHeight > area.h) {
        SayOnceFormatted(
                     "kit: grid \"%s\" (%dx%d) is too small for %d cells of %dx%d in %d "
                     "columns (%d rows declared)",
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

long long PictureBytesDecoded() { return bytesDecoded; }

void WatchPictureFileBytes(long long start, long long end) {
    watchFrom = start;
    watchTo = end;
}

long long PictureFileWatchedBytesRead() { return watchedBytesRead; }

int DeleteImage(int image, int) {
    if (!FindPicture(image)) return -1;
    FlushBatch();
    pictures.erase(image);  // the sheet goes with its last handle
    return 0;
}
