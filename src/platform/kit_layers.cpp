// Layers combined: a sprite is often drawn as two or three pictures of one size at one place
// (a bullet's coloured body and its white core). When such a draw comes straight after the
// one below it, with the same corners and the same blend function, the two are drawn as one
// picture made of both (tints included). A pair is made into its picture at the start of the
// frame after it is first seen and kept for every later time it comes up.
//
// A pair is combined only when one draw of the combined picture gives the screen the two
// draws would have given (but for rounding), wherever it lands and however it is turned or
// scaled. The renderer filters each picture by blending 2x2 texels, so that must hold for
// the filtered texels too:
//   alpha at full strength (modes 0 and 1 with parameter 255): b over a over the screen is
//       (b over a) over the screen, with (b over a) = b + a (1 - alpha of b); filtering
//       keeps it so where, in every 2x2 block, either b's alpha or a is the same in all
//       four texels (a flat body under the rim of its core, a core over nothing);
//   additive and subtractive (any parameter): the screen plus (minus) a p plus (minus) b p
//       is the screen plus (minus) (a + b) p; exact as long as a + b stays within range in
//       every texel.
// Multiply, alpha at part strength and pairs that fail the test are drawn layer by layer as
// before. The combined pictures live on the atlas pages beside the small pictures they come
// from, so a screen of bullets still goes out in a few renderer calls; their number is
// bounded, and past the bound pairs are drawn one by one.
#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

#include "platform/kit_internal.h"

namespace kit {
namespace {

enum Family { NotCombined, Over, Sum };

struct PairKey {
    int below, above;            // picture ids: handles, or negative for combined pictures
    Uint32 belowTint, aboveTint;  // 0xRRGGBB
    int family;
    bool operator==(const PairKey&) const = default;
};

struct PairHash {
    size_t operator()(const PairKey& k) const {
        size_t h = size_t(k.below) * 0x9E3779B97F4A7C15ull;
        h ^= size_t(k.above) + 0x7F4A7C15ull + (h << 6) + (h >> 2);
        h ^= size_t(k.belowTint) * 31 + size_t(k.aboveTint) * 131 + size_t(k.family) + (h << 6);
        return h;
    }
};

struct Combined {
    int id;
    Picture picture;
};

// Combined pictures: at most this many pixels (a quarter of an atlas page); pairs looked at,
// combined or not: at most this many.
constexpr long CombinedPixelBudget = 512L * 512L;
constexpr size_t MaxPairs = 4096;

struct PendingPair {
    PairKey key;
    Picture below, above;
};

struct Layers {
    std::unordered_map<PairKey, Combined, PairHash> pairs;
    std::vector<PendingPair> pending;  // pairs seen this frame, to be made
    long pixelsUsed = 0;
    int nextId = -1;
    // The layer queued last.
    bool valid = false;
    long mark = -1;
    int id = 0;
    const Picture* picture = nullptr;
    SDL_FPoint corners[4] = {};
    bool mirror = false;
    Uint32 tint = 0;
    int family = NotCombined, mode = 0, param = 0;
};
Layers& layers = *new Layers;

Uint32 PackTint(const int tint[3]) { return Uint32(tint[0]) << 16 | Uint32(tint[1]) << 8 | Uint32(tint[2]); }

// The family of the blend pair in force, its mode, and the parameter the draws depend on.
Family BlendFamily(int* mode, int* param) {
    *mode = drawState.blendMode < 0 || drawState.blendMode > 4 ? 0 : drawState.blendMode;
    *param = *mode == 0 ? 255 : drawState.blendParam;
    if (*mode == 0 || (*mode == 1 && *param == 255)) return Over;
    if (*mode == 2 || *mode == 3) return Sum;
    return NotCombined;
}

Uint32 Channel(Uint32 p, int shift) { return (p >> shift) & 255; }

// The cell's pixels as drawn under a tint, row by row: alpha, red, green, blue, each 255
// times its value (the tint product before rounding).
using Scaled = std::array<Uint32, 4>;
std::vector<Scaled> TintedCell(const Picture& picture, Uint32 tint) {
    const PixelCopy& copy = *picture.pixels;
    int w = picture.source.w, h = picture.source.h;
    std::vector<Scaled> out(size_t(w) * size_t(h));
    for (int y = 0; y < h; y++) {
        const Uint32* row = copy.pixels.data() +
                            size_t(picture.source.y - copy.area.y + y) * size_t(copy.area.w) +
                            size_t(picture.source.x - copy.area.x);
        for (int x = 0; x < w; x++) {
            Uint32 p = row[x];
            out[size_t(y) * size_t(w) + size_t(x)] = {
                (p >> 24) * 255, Channel(p, 16) * Channel(tint, 16),
                Channel(p, 8) * Channel(tint, 8), Channel(p, 0) * Channel(tint, 0)};
        }
    }
    return out;
}

// Over: in every 2x2 block the filter can read (the cell's edge repeats outward, as it does
// on the atlas page), the alpha above or the whole pixel below is the same in all four.
bool OverFiltersExactly(const std::vector<Scaled>& below, const std::vector<Scaled>& above,
                        int w, int h) {
    auto at = [w, h](const std::vector<Scaled>& v, int x, int y) {
        return v[size_t(std::clamp(y, 0, h - 1)) * size_t(w) + size_t(std::clamp(x, 0, w - 1))];
    };
    for (int y = -1; y < h; y++) {
        for (int x = -1; x < w; x++) {
            Uint32 a0 = at(above, x, y)[0];
            bool aboveFlat = a0 == at(above, x + 1, y)[0] && a0 == at(above, x, y + 1)[0] &&
                             a0 == at(above, x + 1, y + 1)[0];
            if (aboveFlat) continue;
            const Scaled& b0 = at(below, x, y);
            if (b0 != at(below, x + 1, y) || b0 != at(below, x, y + 1) || b0 != at(below, x + 1, y + 1))
                return false;
        }
    }
    return true;
}

// Fills in the picture of `above` drawn over `below` (same cell size), both tinted; leaves
// the entry without a picture when the pair cannot be combined exactly or the budget is
// spent.
void MakeCombined(const PairKey& key, const Picture& below, const Picture& above, Combined& made) {
    int w = below.source.w, h = below.source.h;
    if (layers.pixelsUsed + long(w) * h > CombinedPixelBudget) return;
    std::vector<Scaled> a = TintedCell(below, key.belowTint);
    std::vector<Scaled> b = TintedCell(above, key.aboveTint);
    if (key.family == Over && !OverFiltersExactly(a, b, w, h)) return;
    auto copy = std::make_shared<PixelCopy>();
    copy->pixels.resize(size_t(w) * size_t(h));
    for (size_t i = 0; i < copy->pixels.size(); i++) {
        Uint32 out[4];
        double cover = 1.0 - b[i][0] / 65025.0;  // what the upper layer lets through
        for (int k = 0; k < 4; k++) {  // alpha, red, green, blue
            double lower = a[i][k] / 255.0, upper = b[i][k] / 255.0;
            double value = key.family == Over ? upper + lower * cover
                           : k == 0           ? std::max(lower, upper)
                                              : lower + upper;
            out[k] = Uint32(value + 0.5);
            if (out[k] > 255) return;  // a sum out of range, or a picture not premultiplied
        }
        copy->pixels[i] = out[0] << 24 | out[1] << 16 | out[2] << 8 | out[3];
    }
    std::shared_ptr<Sheet> page = PlaceInAtlas(copy->pixels.data(), w, h, &copy->area, "(combined layers)");
    if (!page) return;
    layers.pixelsUsed += long(w) * h;
    Picture picture{page, copy->area, false, copy->area, nullptr};
    picture.visible = VisibleBox(*copy, copy->area);
    picture.pixels = copy;
    made = {layers.nextId--, picture};
}

}  // namespace

bool CombineWithLastLayer(const LayerDraw& layer) {
    int mode = 0, param = 0;
    Family family = BlendFamily(&mode, &param);
    const Picture& above = *layer.picture;
    if (family == NotCombined || !layers.valid || !QuadIsLast(layers.mark)) return false;
    const Picture& below = *layers.picture;
    if (!above.pixels || !below.pixels || above.opaque || below.opaque) return false;
    if (layers.family != family || layers.mode != mode || layers.param != param ||
        layers.mirror != layer.mirror || above.source.w != below.source.w ||
        above.source.h != below.source.h ||
        std::memcmp(layers.corners, layer.corners, sizeof layers.corners) != 0)
        return false;
    PairKey key{layers.id, layer.id, layers.tint, PackTint(drawState.tint), family};
    auto found = layers.pairs.find(key);
    if (found == layers.pairs.end()) {
        // A pair seen for the first time is drawn layer by layer; its picture is made at the
        // start of the next frame, when putting it on its atlas page holds up no drawing.
        if (layers.pairs.size() < MaxPairs) {
            layers.pairs[key] = {0, {}};
            layers.pending.push_back({key, below, above});
        }
        return false;
    }
    const Combined* combined = &found->second;
    if (!combined->picture.sheet || !DropLastQuad(layers.mark)) return false;
    const int white[3] = {255, 255, 255};
    const Picture& picture = combined->picture;
    long mark = QueuePicture(picture, picture.sheet->texture[0], layers.corners, true,
                             layers.mirror, true, PaintWithTint(0xFFFFFF, white, false));
    layers.mark = mark;
    layers.id = combined->id;
    layers.picture = &picture;
    layers.tint = PackTint(white);
    return true;
}

void RememberLayer(const LayerDraw& layer, long mark) {
    int mode = 0, param = 0;
    Family family = BlendFamily(&mode, &param);
    layers.valid = family != NotCombined && mark >= 0 && layer.picture->pixels != nullptr;
    if (!layers.valid) return;
    layers.mark = mark;
    layers.id = layer.id;
    layers.picture = layer.picture;
    std::memcpy(layers.corners, layer.corners, sizeof layers.corners);
    layers.mirror = layer.mirror;
    layers.tint = PackTint(drawState.tint);
    layers.family = family;
    layers.mode = mode;
    layers.param = param;
}

void ForgetLayer() { layers.valid = false; }

void MakePendingLayers() {
    for (const PendingPair& p : layers.pending) {
        auto found = layers.pairs.find(p.key);
        if (found != layers.pairs.end()) MakeCombined(p.key, p.below, p.above, found->second);
    }
    layers.pending.clear();
}

void ReleaseLayers() {
    layers.valid = false;
    layers.pending.clear();
    layers.pairs.clear();
    layers.pixelsUsed = 0;
}

}  // namespace kit
