// The pseudo-3-D layers: building a layer, the scroll with its wrap and fades, the depth
// sort, the drawing inside the field, the vanishing point and the release of textures.
#include "presentation/layers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "support/fake_kit.h"
#include "support/world.h"

namespace {

using fakekit::Draw;

// The corner table of a quad: x, y, u, v of the six vertices.
constexpr float CornerX[6] = {-1, 1, -1, 1, -1, 1};
constexpr float CornerY[6] = {1, 1, -1, -1, -1, 1};
constexpr float CornerU[6] = {0, 1, 0, 1, 0, 1};
constexpr float CornerV[6] = {0, 0, 1, 1, 1, 0};

class LayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        std::memset(BgLayers, 0, sizeof BgLayers);
        BgLayerCount = 0;
        PlayState = 0;
    }

    static int Picture(const std::string& name) { return LoadImageFile(name.c_str(), 0); }

    // A layer with stage 4's fades (far 800, fade-out 600, fade-in -500, near -700).
    static void AddTunnelFadedLayer(int texture, int mode, int count, float posA = 0,
                                    float posB = 0) {
        AddLayer(texture, 512, 0, 0, 512, 512, 100, 100, mode, 800, 600, -500, -700, posA, posB,
                 count);
    }
};

TEST_F(LayersTest, Stage4TunnelLoadsItsPicturesAndStartsAtTheNearEnd) {
    AddStageLayers(4);
    // Floor and ceiling load their three pictures twice each; the four walls share one.
    std::vector<std::string> expected = {
        "image:dat/img/back/back500.jpg", "image:dat/img/back/back501.jpg",
        "image:dat/img/back/back502.jpg", "image:dat/img/back/back500.jpg",
        "image:dat/img/back/back501.jpg", "image:dat/img/back/back502.jpg",
        "image:dat/img/back/back503.jpg"};
    EXPECT_EQ(expected, fakekit::Loads());
    ASSERT_EQ(10, BgLayerCount);

    const float posA[10] = {124, 324, 524, 124, 324, 524, 24, 24, 624, 624};
    const float posB[10] = {40, 40, 40, 440, 440, 440, 340, 140, 340, 140};
    std::set<int> textures;
    for (int i = 0; i < 10; i++) {
        const BgLayer& layer = BgLayers[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(i < 6 ? 2 : 1, layer.Mode);
        EXPECT_EQ(fakekit::PathOf(layer.Texture),
                  std::string(expected[i < 6 ? i : 6]).substr(6));
        textures.insert(layer.Texture);
        EXPECT_EQ(512, layer.TextureSize);
        EXPECT_EQ(11, layer.QuadCount);
        EXPECT_FLOAT_EQ(150, layer.Spacing);  // (800 - -700) / 10
        EXPECT_FLOAT_EQ(800, layer.FarZ);
        EXPECT_FLOAT_EQ(600, layer.FadeOutZ);
        EXPECT_FLOAT_EQ(-500, layer.FadeInZ);
        EXPECT_FLOAT_EQ(-700, layer.NearZ);
        EXPECT_FLOAT_EQ(100, layer.HalfWidth);
        EXPECT_FLOAT_EQ(100, layer.HalfHeight);
        for (int k = 0; k < 11; k++) {
            const BgQuad& q = layer.Quads[k];
            EXPECT_EQ(-850 + 150 * k, q.Depth);
            EXPECT_EQ(posA[i], q.PosA);
            EXPECT_EQ(posB[i], q.PosB);
            for (int j = 0; j < 6; j++) {
                const BgVertex& v = q.Vertices[j];
                EXPECT_EQ(255, v.r);
                EXPECT_EQ(255, v.g);
                EXPECT_EQ(255, v.b);
                EXPECT_EQ(255, v.a);
                EXPECT_EQ(CornerU[j], v.u);
                EXPECT_EQ(CornerV[j], v.v);
            }
        }
    }
    // Six floor and ceiling pictures, one wall picture.
    EXPECT_EQ(7u, textures.size());
    EXPECT_EQ(BgLayers[6].Texture, BgLayers[9].Texture);
}

TEST_F(LayersTest, Stage5FloorSharesOnePictureAmongEightStrips) {
    AddStageLayers(5);
    std::vector<std::string> expected = {"image:dat/img/back/back600.png",
                                         "image:dat/img/back/back601.png"};
    EXPECT_EQ(expected, fakekit::Loads());
    ASSERT_EQ(9, BgLayerCount);
    const float posA[9] = {324, -476, -276, -76, 124, 524, 724, 924, 1124};
    for (int i = 0; i < 9; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(2, BgLayers[i].Mode);
        EXPECT_EQ(posA[i], BgLayers[i].Quads[0].PosA);
        EXPECT_EQ(-40, BgLayers[i].Quads[10].PosB);
        EXPECT_FLOAT_EQ(500, BgLayers[i].FadeOutZ);
        EXPECT_EQ(i == 0 ? "dat/img/back/back600.png" : "dat/img/back/back601.png",
                  fakekit::PathOf(BgLayers[i].Texture));
        if (i > 1) {
            EXPECT_EQ(BgLayers[1].Texture, BgLayers[i].Texture);
        }
    }
}

TEST_F(LayersTest, Stage6IsOneStackOfEightSheets) {
    AddStageLayers(6);
    ASSERT_EQ(1, BgLayerCount);
    EXPECT_EQ("dat/img/back/back701.bmp", fakekit::PathOf(BgLayers[0].Texture));
    const BgLayer& layer = BgLayers[0];
    EXPECT_EQ(0, layer.Mode);
    ASSERT_EQ(8, layer.QuadCount);
    float spacing = 600.0f / 7.0f;  // (200 - -400) / 7
    EXPECT_EQ(spacing, layer.Spacing);
    for (int k = 0; k < 8; k++)
        EXPECT_EQ(-400.0f - spacing + static_cast<float>(k) * spacing, layer.Quads[k].Depth);

    ScrollLayers();
    // A sheet stands at its depth, 200 x 200 about (324, 234).
    const BgQuad& q = BgLayers[0].Quads[7];
    for (int j = 0; j < 6; j++) {
        EXPECT_EQ(100 * CornerX[j] + 324, q.Vertices[j].x);
        EXPECT_EQ(100 * CornerY[j] + 234, q.Vertices[j].y);
        EXPECT_EQ(-400.0f - spacing + 7.0f * spacing - 3.0f, q.Vertices[j].z);
    }
}

TEST_F(LayersTest, StagesWithoutLayersAddNone) {
    for (int stage : {-1, 0, 1, 2, 3, 7, 8}) AddStageLayers(stage);
    EXPECT_EQ(0, BgLayerCount);
    EXPECT_TRUE(fakekit::Loads().empty());
}

TEST_F(LayersTest, SourceRectangleMapsOntoEveryQuad) {
    // left 64, top 32, right 192, bottom 160 of a 256 texture: u 0.25..0.75, v 0.125..0.625.
    AddLayer(Picture("a.png"), 256, 64, 32, 192, 160, 50, 50, 0, 100, 50, -50, -100, 0, 0, 3);
    for (int k = 0; k < 3; k++)
        for (int j = 0; j < 6; j++) {
            EXPECT_EQ(0.5f * CornerU[j] + 0.25f, BgLayers[0].Quads[k].Vertices[j].u);
            EXPECT_EQ(0.5f * CornerV[j] + 0.125f, BgLayers[0].Quads[k].Vertices[j].v);
        }
}

TEST_F(LayersTest, FirstScrollPlacesTheFloorAndWrapsTheNearestQuadToTheFarEnd) {
    AddStageLayers(4);
    ScrollLayers();
    const BgLayer& floor = BgLayers[0];  // x 124, y 40
    const BgQuad& q0 = floor.Quads[0];
    // At -853 it lies beyond the near end -700 - 75 and goes round: 875 - (-775 - -853).
    EXPECT_EQ(797, q0.Depth);
    for (int k = 1; k < 11; k++) EXPECT_EQ(-853 + 150 * k, floor.Quads[k].Depth);
    // The vertices were placed before the wrap: depth -853, half a spacing either side.
    for (int j = 0; j < 6; j++) {
        SCOPED_TRACE(j);
        EXPECT_EQ(100 * CornerX[j] + 124, q0.Vertices[j].x);
        EXPECT_EQ(40, q0.Vertices[j].y);
        EXPECT_EQ(75 * CornerY[j] - 853, q0.Vertices[j].z);
        EXPECT_EQ(0, q0.Vertices[j].a);  // all at or before the near end
    }
    // Quad 1 (-703): far edge at -628 fades in at (72 x 255 / 200 = 91.8), near edge -778 is 0.
    const BgQuad& q1 = floor.Quads[1];
    for (int j = 0; j < 6; j++) EXPECT_EQ(CornerY[j] > 0 ? 91 : 0, q1.Vertices[j].a) << j;

    // A wall (x 24, centre y 340) spans its depth along the corner's x.
    const BgQuad& w0 = BgLayers[6].Quads[0];
    for (int j = 0; j < 6; j++) {
        EXPECT_EQ(24, w0.Vertices[j].x);
        EXPECT_EQ(100 * CornerY[j] + 340, w0.Vertices[j].y);
        EXPECT_EQ(75 * CornerX[j] - 853, w0.Vertices[j].z);
    }

    // The next scroll shows the wrapped quad at the far end: depth 794, edges 869 and 719.
    ScrollLayers();
    EXPECT_EQ(794, q0.Depth);
    for (int j = 0; j < 6; j++) {
        EXPECT_EQ(75 * CornerY[j] + 794, q0.Vertices[j].z);
        // 869 lies beyond the far end; 719 fades out at (81 x 255 / 200 = 103.275).
        EXPECT_EQ(CornerY[j] > 0 ? 0 : 103, q0.Vertices[j].a) << j;
    }
}

TEST_F(LayersTest, AlphaFollowsDepthTruncated) {
    // Sheets of stage 4's fades; each quad set 3 in front of the depth it is to show.
    AddTunnelFadedLayer(Picture("a.png"), 0, 11);
    struct Case {
        float z;
        int alpha;
    };
    const Case cases[11] = {
        {-760, 0},   // before the near end
        {-700, 0},   // at the near end
        {-699, 1},   // 1 x 255 / 200 = 1.275
        {-600, 127}, // 100 x 255 / 200 = 127.5
        {-500, 255}, // the fade-in point
        {0, 255},
        {600, 255},  // the fade-out point
        {601, 253},  // 199 x 255 / 200 = 253.725
        {700, 127},  // 100 x 255 / 200 = 127.5
        {800, 0},    // at the far end
        {850, 0},    // beyond it
    };
    for (int k = 0; k < 11; k++) BgLayers[0].Quads[k].Depth = cases[k].z + 3;
    ScrollLayers();
    for (int k = 0; k < 11; k++)
        for (int j = 0; j < 6; j++) {
            EXPECT_EQ(cases[k].z, BgLayers[0].Quads[k].Vertices[j].z);
            EXPECT_EQ(cases[k].alpha, BgLayers[0].Quads[k].Vertices[j].a) << "z " << cases[k].z;
        }
}

TEST_F(LayersTest, LayerWithoutFadeBandsNeitherWrapsNorFades) {
    // Fade-in point at the near end: no fading, so no wrapping either.
    AddLayer(Picture("a.png"), 512, 0, 0, 512, 512, 100, 100, 2, 800, 600, -700, -700, 0, 0, 0);
    ScrollLayers();
    EXPECT_EQ(-853, BgLayers[0].Quads[0].Depth);
    for (int j = 0; j < 6; j++) EXPECT_EQ(255, BgLayers[0].Quads[0].Vertices[j].a);
}

TEST_F(LayersTest, EleventhLayerIsIgnored) {
    int textures[11];
    for (int i = 0; i < 11; i++) {
        textures[i] = Picture("t" + std::to_string(i) + ".png");
        AddTunnelFadedLayer(textures[i], 2, 0, static_cast<float>(i));
    }
    EXPECT_EQ(10, BgLayerCount);
    EXPECT_EQ(textures[9], BgLayers[9].Texture);
    DrawLayers();
    for (const Draw& d : fakekit::DrawsOf("DrawTriangles3D")) EXPECT_NE(textures[10], d.image);
}

TEST_F(LayersTest, SortPutsTheFarthestQuadFirstAndMovesQuadsWhole) {
    AddTunnelFadedLayer(Picture("a.png"), 0, 4);
    const float depths[4] = {10, 30, 20, 40};
    for (int k = 0; k < 4; k++) {
        BgLayers[0].Quads[k].Depth = depths[k];
        BgLayers[0].Quads[k].PosA = static_cast<float>(k);
        BgLayers[0].Quads[k].Vertices[5].x = static_cast<float>(100 + k);
    }
    SortLayerQuads();
    const float sortedDepth[4] = {40, 30, 20, 10};
    const float sortedPosA[4] = {3, 1, 2, 0};
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(sortedDepth[k], BgLayers[0].Quads[k].Depth);
        EXPECT_EQ(sortedPosA[k], BgLayers[0].Quads[k].PosA);
        EXPECT_EQ(100 + sortedPosA[k], BgLayers[0].Quads[k].Vertices[5].x);
    }
}

TEST_F(LayersTest, DrawScrollsSortsAndDrawsEveryQuadInsideTheField) {
    AddStageLayers(4);
    DrawLayers();
    // Scrolled once and sorted: the wrapped quad (797) first, then 647, 497, ... -703.
    for (int k = 0; k < 11; k++)
        EXPECT_EQ(k == 0 ? 797 : 797 - 150 * k, BgLayers[0].Quads[k].Depth) << k;

    std::vector<Draw> draws = fakekit::DrawsOf("DrawTriangles3D");
    ASSERT_EQ(110u, draws.size());
    for (int i = 0; i < 10; i++)
        for (int k = 0; k < 11; k++) {
            const Draw& d = draws[i * 11 + k];
            const BgQuad& q = BgLayers[i].Quads[k];
            ASSERT_EQ(25u, d.args.size());
            EXPECT_EQ(2, d.args[0]);
            EXPECT_EQ(BgLayers[i].Texture, d.image);
            EXPECT_EQ(1, d.transparent);
            const int field[4] = {32, 16, 416, 464};
            EXPECT_EQ(0, std::memcmp(field, d.clip, sizeof field));
            for (int j = 0; j < 6; j++) {
                EXPECT_EQ(q.Vertices[j].x, d.args[1 + 4 * j]);
                EXPECT_EQ(q.Vertices[j].z, d.args[3 + 4 * j]);
                EXPECT_EQ(q.Vertices[j].a, d.args[4 + 4 * j]);
            }
        }
    // The clip is the whole screen again afterwards.
    DrawRectShape(0, 0, 1, 1, 0, 1);
    const int screen[4] = {0, 0, 640, 480};
    EXPECT_EQ(0, std::memcmp(screen, fakekit::Draws().back().clip, sizeof screen));
}

TEST_F(LayersTest, PausedTunnelStandsStillButIsDrawn) {
    AddStageLayers(4);
    DrawLayers();
    std::vector<Draw> played = fakekit::DrawsOf("DrawTriangles3D");
    for (int state : {1, 2, 5}) {
        PlayState = state;
        fakekit::ClearDraws();
        DrawLayers();
        DrawLayers();
        std::vector<Draw> paused = fakekit::DrawsOf("DrawTriangles3D");
        // Two paused frames, each the same picture as the played one.
        ASSERT_EQ(2 * played.size(), paused.size());
        for (size_t i = 0; i < paused.size(); i++)
            EXPECT_EQ(played[i % played.size()].args, paused[i].args);
        EXPECT_EQ(797, BgLayers[0].Quads[0].Depth);
    }
    PlayState = 0;
    DrawLayers();
    EXPECT_EQ(794, BgLayers[0].Quads[0].Depth);
}

TEST_F(LayersTest, CameraCentreIsTheFieldPointOnScreen) {
    SetCameraCenter(192, 224);
    SetCameraCenter(10.5, -3.25);
    std::vector<Draw> set = fakekit::DrawsOf("SetViewportTransform");
    ASSERT_EQ(2u, set.size());
    // Centre (x + 32, y + 16) of a 640 x 480 viewport.
    EXPECT_EQ((std::vector<double>{224, 240, 320, -240}), set[0].args);
    EXPECT_EQ((std::vector<double>{42.5, 12.75, 320, -240}), set[1].args);
}

TEST_F(LayersTest, ResetReleasesEachTextureOnce) {
    AddStageLayers(4);
    std::set<int> textures;
    for (int i = 0; i < 10; i++) textures.insert(BgLayers[i].Texture);
    ResetLayers();
    EXPECT_EQ(0, BgLayerCount);
    const std::vector<int>& deleted = fakekit::DeleteCalls();
    EXPECT_EQ(7u, deleted.size());
    EXPECT_EQ(textures, std::set<int>(deleted.begin(), deleted.end()));
    for (int t : textures) EXPECT_FALSE(fakekit::IsLive(t));

    // An empty list releases nothing; so does a second reset.
    ResetLayers();
    EXPECT_EQ(7u, fakekit::DeleteCalls().size());

    AddStageLayers(5);
    ResetLayers();
    EXPECT_EQ(9u, fakekit::DeleteCalls().size());  // back600 and the shared back601
    DrawLayers();
    EXPECT_TRUE(fakekit::DrawsOf("DrawTriangles3D").empty());
}

TEST_F(LayersTest, SheetQuadCountStaysWithinTheRecord) {
    int wide = Picture("wide.png"), one = Picture("one.png"), none = Picture("none.png"),
        fixed = Picture("fixed.png");
    AddLayer(wide, 512, 0, 0, 512, 512, 100, 100, 0, 800, 600, -500, -700, 0, 0, 40);
    AddLayer(one, 512, 0, 0, 512, 512, 100, 100, 0, 800, 600, -500, -700, 0, 0, 1);
    AddLayer(none, 512, 0, 0, 512, 512, 100, 100, 0, 800, 600, -500, -700, 0, 0, -3);
    AddLayer(fixed, 512, 0, 0, 512, 512, 100, 100, 2, 800, 600, -500, -700, 0, 0, 3);
    EXPECT_EQ(11, BgLayers[0].QuadCount);
    EXPECT_FLOAT_EQ(150, BgLayers[0].Spacing);  // the ring of 11: 1500 / 10
    EXPECT_EQ(11, BgLayers[3].QuadCount);       // walls and floors always have 11

    DrawLayers();
    int drawn[4] = {0, 0, 0, 0};
    int handles[4] = {wide, one, none, fixed};
    for (const Draw& d : fakekit::DrawsOf("DrawTriangles3D"))
        for (int i = 0; i < 4; i++) drawn[i] += d.image == handles[i];
    EXPECT_EQ(11, drawn[0]);
    EXPECT_EQ(0, drawn[1]);
    EXPECT_EQ(0, drawn[2]);
    EXPECT_EQ(11, drawn[3]);
}

TEST_F(LayersTest, OutOfRangeCountsInTheRecordsAreNotFollowed) {
    AddTunnelFadedLayer(Picture("a.png"), 2, 0);
    BgLayers[0].QuadCount = 500;
    BgLayerCount = 99;
    DrawLayers();
    EXPECT_EQ(11u, fakekit::DrawsOf("DrawTriangles3D").size());
}

}  // namespace
