// 3-D triangles: where the perspective camera puts a quad, the viewport centre, clipping at
// the eye's near plane, perspective-correct textures on a slanted floor, vertex alpha.
#include <cmath>

#include "kit_fixture.h"

namespace kittest {
namespace {

constexpr double D = 415.692193816531;  // 240 / tan 30 degrees

struct Corner {
    float x, y, z, u, v;
};

// Two triangles over four corners (0, 1, 2) and (0, 2, 3), all white with alpha a.
std::vector<KitVertex3D> Quad(const Corner c[4], unsigned char a = 255) {
    std::vector<KitVertex3D> v;
    for (int i : {0, 1, 2, 0, 2, 3})
        v.push_back({c[i].x, c[i].y, c[i].z, 255, 255, 255, a, c[i].u, c[i].v});
    return v;
}

// A horizontal floor at world height y, from x0 to x1 and from z0 (v = 1) to z1 (v = 0).
std::vector<KitVertex3D> Floor(float y, float x0, float x1, float z0, float z1) {
    const Corner c[4] = {{x0, y, z1, 0, 0}, {x1, y, z1, 1, 0}, {x1, y, z0, 1, 1}, {x0, y, z0, 0, 1}};
    return Quad(c);
}

class ThreeDTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        KitMatrix m;
        SetViewportTransform(MakeViewportMatrix(&m, 320, 240, 640, 480));
    }
    void TearDown() override {
        KitMatrix m;
        SetViewportTransform(MakeViewportMatrix(&m, 320, 240, 640, 480));
    }
    bool Lit(int x, int y) { return (Pixel(x, y) & 0xFFFFFF) != 0; }
};

TEST_F(ThreeDTest, AQuadAtDepthZeroLandsWhereTheFormulaPutsIt) {
    int white = SolidPicture(8, 8, 0xFFFFFFFFu);
    // At z 0: screen x = x, screen y = 240 - (y - 240); so x 100..140, y 300..340 covers
    // screen x 100..140 and y 140..180.
    const Corner c[4] = {{100, 340, 0, 0, 0}, {140, 340, 0, 1, 0}, {140, 300, 0, 1, 1},
                         {100, 300, 0, 0, 1}};
    auto quad = Quad(c);
    ASSERT_EQ(0, DrawTriangles3D(quad.data(), 2, white, 1));
    EXPECT_TRUE(Lit(101, 141));
    EXPECT_TRUE(Lit(138, 178));
    EXPECT_TRUE(Lit(120, 160));
    EXPECT_FALSE(Lit(98, 160));
    EXPECT_FALSE(Lit(141, 160));
    EXPECT_FALSE(Lit(120, 138));
    EXPECT_FALSE(Lit(120, 181));
    EXPECT_EQ(LitPixels(), 40 * 40);
}

TEST_F(ThreeDTest, TheViewportCentreIsTheVanishingPoint) {
    int white = SolidPicture(8, 8, 0xFFFFFFFFu);
    KitMatrix m;
    SetViewportTransform(MakeViewportMatrix(&m, 200, 100, 640, 480));
    // At z = D everything is halved about the eye's axis: x 300..340, y 220..260 becomes a
    // 20-pixel square centred on (200, 100).
    float z = float(D);
    const Corner c[4] = {{300, 260, z, 0, 0}, {340, 260, z, 1, 0}, {340, 220, z, 1, 1},
                         {300, 220, z, 0, 1}};
    auto quad = Quad(c);
    DrawTriangles3D(quad.data(), 2, white, 1);
    EXPECT_TRUE(Lit(191, 91));
    EXPECT_TRUE(Lit(208, 108));
    EXPECT_FALSE(Lit(188, 100));
    EXPECT_FALSE(Lit(212, 100));
    EXPECT_FALSE(Lit(200, 88));
    EXPECT_FALSE(Lit(200, 112));
    EXPECT_NEAR(LitPixels(), 400, 42);
}

TEST_F(ThreeDTest, AQuadThroughTheEyePlaneDrawsOnlyItsVisiblePart) {
    int white = SolidPicture(8, 8, 0xFFFFFFFFu);
    // A floor 200 below the eye from far behind it (z -800) to z 400. Seen from the eye, the
    // far edge lies at screen y 240 + 200 D / (400 + D) = 341.9, and at screen row y the
    // floor is (y - 240) wide on either side of x 320. Anything projected from behind the
    // eye would land above the horizon.
    auto floor = Floor(40, 220, 420, -800, 400);
    DrawTriangles3D(floor.data(), 2, white, 1);
    std::vector<unsigned> screen = Screen();
    double farEdge = 240 + 200 * D / (400 + D);
    int wrong = 0, lit = 0;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) {
            double px = x + 0.5, py = y + 0.5;
            bool on = (screen[y * 640 + x] & 0xFFFFFF) != 0;
            lit += on;
            double halfWidth = py > 240 ? (py - 240) / 2 : -1;
            double inside = std::fmin(py - farEdge, halfWidth - std::fabs(px - 320));
            if (std::fabs(inside) < 1.5) continue;  // the edges themselves
            if (on != (inside > 0)) wrong++;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(lit, 10000);
}

TEST_F(ThreeDTest, ACheckeredFloorMeetsItsMiddleLineWherePerspectivePutsIt) {
    // Four squares: red and blue on the far half, blue and red on the near half.
    std::vector<unsigned> checker(64 * 64);
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++)
            checker[y * 64 + x] = ((x < 32) == (y < 32)) ? 0xFFFF0000u : 0xFF0000FFu;
    WritePng(ScratchPath("checker.png"), 64, 64, checker);
    int picture = LoadImageFile(ScratchPath("checker.png").c_str(), 0);
    ASSERT_GT(picture, 0);
    // From z 0 to 800, 200 below the eye: the middle (z 400) is seen at
    // 240 + 200 D / (400 + D) = 341.9, not halfway between the near and far edges (374.2).
    auto floor = Floor(40, 120, 520, 0, 800);
    DrawTriangles3D(floor.data(), 2, picture, 1);
    double middle = 240 + 200 * D / (400 + D);
    // Down the column at x 300 (left half): red on the far half, blue on the near half.
    int change = -1;
    for (int y = 300; y < 440; y++) {
        unsigned p = Pixel(300, y);
        if (Blue(p) > 128 && Red(p) < 128) {
            change = y;
            break;
        }
    }
    EXPECT_NEAR(change, middle, 2.0);
    // The floor's middle across is x 320 at every depth.
    int across = -1;
    for (int x = 300; x < 340; x++) {
        unsigned p = Pixel(x, 400);
        if (Red(p) > 128 && Blue(p) < 128) {
            across = x;
            break;
        }
    }
    EXPECT_NEAR(across, 320, 1.0);
}

TEST_F(ThreeDTest, VertexAlphaFadesTheTextureAndTheTintApplies) {
    int white = SolidPicture(8, 8, 0xFFFFFFFFu);
    const Corner c[4] = {{100, 340, 0, 0, 0}, {140, 340, 0, 1, 0}, {140, 300, 0, 1, 1},
                         {100, 300, 0, 0, 1}};
    auto faded = Quad(c, 127);
    DrawTriangles3D(faded.data(), 2, white, 1);
    unsigned p = Pixel(120, 160);
    EXPECT_NEAR(Red(p), 127, 2);
    EXPECT_NEAR(Blue(p), 127, 2);
    SetDrawTint(255, 0, 0);
    const Corner d[4] = {{200, 340, 0, 0, 0}, {240, 340, 0, 1, 0}, {240, 300, 0, 1, 1},
                         {200, 300, 0, 0, 1}};
    auto tinted = Quad(d);
    DrawTriangles3D(tinted.data(), 2, white, 1);
    EXPECT_EQ(Pixel(220, 160), Rgb(255, 0, 0));
}

TEST_F(ThreeDTest, NothingBehindTheEyeAndBadHandlesDrawNothing) {
    int white = SolidPicture(8, 8, 0xFFFFFFFFu);
    const Corner behind[4] = {{100, 340, -500, 0, 0}, {540, 340, -500, 1, 0},
                              {540, 100, -500, 1, 1}, {100, 100, -500, 0, 1}};
    auto quad = Quad(behind);
    EXPECT_EQ(0, DrawTriangles3D(quad.data(), 2, white, 1));
    EXPECT_EQ(-1, DrawTriangles3D(quad.data(), 2, 0, 1));
    EXPECT_EQ(-1, DrawTriangles3D(quad.data(), 2, -1, 1));
    EXPECT_EQ(LitPixels(), 0);
}

}  // namespace
}  // namespace kittest
