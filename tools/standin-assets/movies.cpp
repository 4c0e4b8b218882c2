// Frame painters of the four stage movies. Every motion is periodic in the clip's length,
// so a movie that is replayed joins its own start. Noise comes from one precomputed tile so
// a frame costs a few look-ups a pixel.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "movies.h"
#include "noise.h"

namespace {

constexpr double TwoPi = 6.28318530717959;

// A 256x256 tile of fractal noise that repeats in both directions.
struct NoiseTile {
    std::vector<float> v;
    // Fbm repeats every 8 units here, and x / 32 spans 0 to 8 across the tile, so its last column
    // joins its first.
    explicit NoiseTile(uint32_t seed) : v(256 * 256) {
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) v[y * 256 + x] = (float)Fbm(x / 32.0, y / 32.0, seed, 4, 8);
    }
    // Wraps x and y into 0..256 with floor, so negatives work (-1.5 becomes 254.5). It then blends
    // the four neighbouring values bilinearly, with neighbour 255 wrapping to 0.
    double At(double x, double y) const {
        x -= std::floor(x / 256.0) * 256.0;
        y -= std::floor(y / 256.0) * 256.0;
        int x0 = (int)x, y0 = (int)y;
        double fx = x - x0, fy = y - y0;
        int x1 = (x0 + 1) & 255, y1 = (y0 + 1) & 255;
        double a = v[y0 * 256 + x0], b = v[y0 * 256 + x1], c = v[y1 * 256 + x0], d = v[y1 * 256 + x1];
        return a + (b - a) * fx + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
    }
};

// Maps 0..1 to a byte with clamping: 1.2 gives 306, which is stored as 255.
uint8_t Byte(double v) { return (uint8_t)std::clamp((int)std::lround(v * 255), 0, 255); }

void Put(uint8_t* p, double r, double g, double b) {
    p[0] = Byte(r);
    p[1] = Byte(g);
    p[2] = Byte(b);
}

double Smooth(double a, double b, double x) {
    double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Light threads of water: two noise layers drifting in circles of the clip's period.
double Caustic(const NoiseTile& n, double x, double y, double phase, double radius) {
    double a = n.At(x + std::cos(phase) * radius, y + std::sin(phase) * radius);
    double b = n.At(x * 1.3 - std::sin(phase) * radius + 71, y * 1.3 + std::cos(phase) * radius + 13);
    // Bright only where the two layers sum to about 1, then sharpened by the fifth power: a + b =
    // 1.2 gives v = 0.56 and a result of about 0.055.
    double v = std::max(0.0, 1.0 - std::fabs(a + b - 1.0) * 2.2);
    double v2 = v * v;
    return v2 * v2 * v;
}

// Motes rising through the frame, back at their start after one period: a glow buffer
// (w x h) of their light at time t (0..1 of the clip).
void Motes(std::vector<float>& glow, int w, int h, double t, int count, uint32_t seed, double size) {
    std::fill(glow.begin(), glow.end(), 0.0f);
    int reach = (int)(size * 3) + 1;
    for (int k = 0; k < count; ++k) {
        // The sideways sway turns 1 to 3 whole times a clip, so it ends where it started.
        double mx = Hash2(k, 0, seed) * w + std::sin(t * TwoPi * (1 + k % 3) + k) * 6;
        double laps = 1 + k % 2;
        double span = h + 40.0;
        // Each mote rises 1 or 2 spans a clip. Span is h + 40, so a mote leaves 20 pixels above
        // the frame and comes back 20 below, out of sight. Adding 10 spans keeps the fmod argument
        // positive.
        double my = std::fmod(Hash2(k, 1, seed) * span - t * laps * span + 10 * span, span) - 20;
        // Only a box of reach pixels around the mote, clipped to the frame, is lit: size 1.6 gives
        // reach 5.
        for (int y = std::max(0, (int)my - reach); y <= std::min(h - 1, (int)my + reach); ++y)
            for (int x = std::max(0, (int)mx - reach); x <= std::min(w - 1, (int)mx + reach); ++x) {
                double d2 = (x - mx) * (x - mx) + (y - my) * (y - my);
                glow[(size_t)y * w + x] += (float)std::exp(-d2 / (size * size));
            }
    }
}

FramePainter Shallows(int frames) {
    // Held by shared_ptr so that copies of the returned function share one tile and one glow
    // buffer instead of copying them.
    auto n = std::make_shared<NoiseTile>(1001);
    auto glow = std::make_shared<std::vector<float>>();
    return [n, glow, frames](int f, uint8_t* rgb, int w, int h) {
        // Four whole turns of phase per clip, so frame `frames` matches frame 0.
        double t = (double)f / frames, ph = t * TwoPi * 4;
        glow->resize((size_t)w * h);
        Motes(*glow, w, h, t, 14, 1002, 1.6);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double depth = (double)y / h;
                double c = Caustic(*n, x * 1.1, y * 1.1, ph, 18);
                double m = (*glow)[(size_t)y * w + x];
                double r = 0.05 + 0.55 * c + 0.9 * m, g = 0.35 + 0.25 * (1 - depth) + 0.6 * c + 0.6 * m,
                       b = 0.45 + 0.2 * (1 - depth) + 0.5 * c + 0.3 * m;
                Put(rgb + (y * w + x) * 3, r, g, b);
            }
    };
}

FramePainter Kelp(int frames, bool night) {
    auto n = std::make_shared<NoiseTile>(night ? 1201 : 1101);
    auto glow = std::make_shared<std::vector<float>>();
    return [n, glow, frames, night](int f, uint8_t* rgb, int w, int h) {
        // The night variant uses another noise seed, six turns a clip instead of three, and adds
        // motes.
        double t = (double)f / frames, ph = t * TwoPi * (night ? 6 : 3);
        glow->resize((size_t)w * h);
        if (night) Motes(*glow, w, h, t, 20, 1204, 1.3);
        constexpr int Stalks = 9;
        double x0[Stalks], top[Stalks], width[Stalks];
        // Stalk places come from fixed hashes, so they are the same on every frame. They stand
        // about 22 pixels apart, starting near x = 10.
        for (int k = 0; k < Stalks; ++k) {
            x0[k] = 10 + k * 22 + Hash2(k, 2, 1102) * 10;
            top[k] = h * (0.1 + 0.5 * Hash2(k, 3, 1103));
            width[k] = 2.2 + (k % 3) * 0.6;
        }
        for (int y = 0; y < h; ++y) {
            double depth = (double)y / h;
            double centre[Stalks];
            for (int k = 0; k < Stalks; ++k)
                centre[k] = x0[k] + std::sin(y * 0.035 + ph * (k % 2 ? 1 : -1) + k) * (6 + 8 * (1 - depth));
            double leaf = 0.45 + 0.2 * std::sin(y * 0.3);
            for (int x = 0; x < w; ++x) {
                double r = night ? 0.1 : 0.08, g = night ? 0.25 + 0.15 * (1 - depth) : 0.35 + 0.3 * (1 - depth);
                double b = night ? 0.4 + 0.1 * (1 - depth) : 0.3 + 0.15 * (1 - depth);
                double c = Caustic(*n, x * 0.8, y * 0.8, ph, 12) * (1 - depth);
                r += c * 0.3, g += c * 0.5, b += c * 0.4;
                for (int k = 0; k < Stalks; ++k) {
                    // A stalk is drawn only below its top, and later stalks are blended over
                    // earlier ones.
                    if (y < top[k]) continue;
                    double d = std::fabs(x - centre[k]);
                    if (d < width[k] + 1) {
                        double a = Smooth(width[k] + 1, width[k] - 0.5, d);
                        double shade = night ? 0.6 : 1.0;
                        r = r * (1 - a) + a * 0.1 * shade;
                        g = g * (1 - a) + a * leaf * shade;
                        b = b * (1 - a) + a * 0.15 * shade;
                    }
                }
                if (night) {
                    double m = (*glow)[(size_t)y * w + x];
                    r += m * 0.3, g += m * 0.9, b += m;
                }
                Put(rgb + (y * w + x) * 3, r, g, b);
            }
        }
    };
}

FramePainter Colonnade(int frames) {
    auto n = std::make_shared<NoiseTile>(1301);
    return [n, frames](int f, uint8_t* rgb, int w, int h) {
        double t = (double)f / frames;
        double scroll = t * 128;  // whole tiles (and half a noise tile) per loop
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double yy = y - scroll;
                // Noise is read at twice the pixel scale, so a 128-pixel scroll moves it 256, a
                // whole tile. With 32-pixel tiles and 64-pixel rings, the floor joins at the loop.
                // The 1280 and 2560 offsets keep the fmod arguments positive, since yy is never
                // below -128.
                double tile = std::fmod(yy + 1280, 32.0), tx = std::fmod(x + 320, 32.0);
                double grout = (tile < 1.2 || tx < 1.2) ? 0.55 : 1.0;
                double stone = 0.5 + 0.5 * n->At(x * 2.0, yy * 2.0);
                double r = (0.35 + 0.25 * stone) * grout, g = (0.24 + 0.16 * stone) * grout, b = (0.12 + 0.08 * stone) * grout;
                // Two rows of columns receding, their rings passing down.
                for (int k = 0; k < 2; ++k) {
                    double cx = k == 0 ? w * 0.18 : w * 0.82;
                    double d = std::fabs(x - cx);
                    if (d < 14) {
                        // Shading falls from 1 at a column's centre to about 0.54 at its edge.
                        // Columns replace the floor colour instead of blending with it.
                        double shade = 0.5 + 0.5 * std::cos(d / 14 * 1.5);
                        double ring = std::fmod(yy + 2560, 64.0) < 4 ? 0.7 : 1.0;
                        r = 0.55 * shade * ring, g = 0.42 * shade * ring, b = 0.28 * shade * ring;
                    }
                }
                // Slanting light rays, sweeping once a loop.
                double s = std::max(0.0, std::sin((x + y * 0.5) * 0.05 + t * TwoPi));
                // Raising the positive part of the sine to the 16th power leaves only narrow
                // bright bands.
                double s2 = s * s, s4 = s2 * s2, s8 = s4 * s4, ray = s8 * s8;
                r += ray * 0.35, g += ray * 0.25, b += ray * 0.1;
                Put(rgb + (y * w + x) * 3, r, g, b);
            }
    };
}

}  // namespace

// Frames match MakeMovie's count (B x C). A picks the scene, and any value other than 0, 1 or 2
// gives the colonnade.
FramePainter MoviePainter(const AssetRow& row) {
    int frames = row.B * row.C;
    switch (row.A) {
    case 0: return Shallows(frames);
    case 1: return Kelp(frames, false);
    case 2: return Kelp(frames, true);
    default: return Colonnade(frames);
    }
}
