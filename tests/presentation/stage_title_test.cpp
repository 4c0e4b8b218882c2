// The stage title card: its picture, the alpha ramp, the sweeping band and its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/kit.h"
#include "presentation/draw_fixture.h"
#include "presentation/stage_title.h"

namespace {

using drawtest::Draw;

// `TitleLoads` keeps only the fake kit's loads of title pictures, so other asset loads do not
// disturb the comparisons.
class StageTitle : public drawtest::DrawTest {
protected:
    std::vector<std::string> TitleLoads() {
        std::vector<std::string> out;
        for (const auto& load : fakekit::Loads())
            if (load.find("board/title") != std::string::npos) out.push_back(load);
        return out;
    }
};

TEST_F(StageTitle, EachStageShowsItsOwnPicture) {
    const struct {
        int stage;
        const char* path;
    } cases[] = {{0, "image:dat/img/board/title0.png"}, {1, "image:dat/img/board/title1.png"},
                 {2, "image:dat/img/board/title2_0.png"}, {3, "image:dat/img/board/title3.png"},
                 {6, "image:dat/img/board/title6.png"}};
    for (const auto& c : cases) {
        drawtest::ResetDrawWorld();
        Stage = c.stage;
        ShowStageTitle();
        EXPECT_EQ(StageTitleCard.Shown, 1);
        EXPECT_EQ(StageTitleCard.Frame, 0);
        ASSERT_EQ(TitleLoads(), (std::vector<std::string>{c.path}));
        EXPECT_TRUE(fakekit::IsLive(StageTitleCard.Image));
    }
    drawtest::ResetDrawWorld();
    Stage = 7;
    ShowStageTitle();
    EXPECT_TRUE(TitleLoads().empty());
}

TEST_F(StageTitle, TheCardFadesInHoldsFadesOutAndReleasesItsPicture) {
    Stage = 0;
    ShowStageTitle();
    int image = StageTitleCard.Image;
    for (int frame = 1; frame <= 257; frame++) {
        UpdateStageTitle();
        // Alpha rises by 4 per frame to 256 at frame 64 and holds through frame 193. It then falls
        // by 4 per frame to 0 at frame 257.
        int alpha = frame <= 64 ? 4 * frame : frame <= 193 ? 256 : 256 - 4 * (frame - 193);
        ASSERT_EQ(StageTitleCard.Alpha, alpha) << frame;
        ASSERT_EQ(StageTitleCard.Frame, frame);
        ASSERT_EQ(StageTitleCard.Shown, 1);
    }
    EXPECT_EQ(StageTitleCard.Alpha, 0);
    // After this update the card is hidden, its counters are zeroed and its picture is freed. A
    // further update does not start counting again.
    UpdateStageTitle();  // the 258th played frame ends it
    EXPECT_EQ(StageTitleCard.Shown, 0);
    EXPECT_EQ(StageTitleCard.Frame, 0);
    EXPECT_EQ(StageTitleCard.Alpha, 0);
    EXPECT_FALSE(fakekit::IsLive(image));
    UpdateStageTitle();
    EXPECT_EQ(StageTitleCard.Frame, 0);
}

// The picture is swapped on the 1st, 7th, 13th update and so on (loop index divisible by 6). The
// swaps cycle through `title2_0` to `title2_5` and back to `title2_0`, and each swap frees the
// previous picture.
TEST_F(StageTitle, Stage2sPictureChangesEverySixFrames) {
    Stage = 2;
    ShowStageTitle();
    std::vector<std::string> paths;
    for (int frame = 0; frame <= 36; frame++) {
        int before = StageTitleCard.Image;
        UpdateStageTitle();
        if (frame % 6 == 0) {
            paths.push_back(fakekit::PathOf(StageTitleCard.Image));
            EXPECT_FALSE(fakekit::IsLive(before)) << frame;  // the card owns its picture
        } else {
            EXPECT_EQ(StageTitleCard.Image, before) << frame;
        }
    }
    EXPECT_EQ(paths, (std::vector<std::string>{
                         "dat/img/board/title2_0.png", "dat/img/board/title2_1.png",
                         "dat/img/board/title2_2.png", "dat/img/board/title2_3.png",
                         "dat/img/board/title2_4.png", "dat/img/board/title2_5.png",
                         "dat/img/board/title2_0.png"}));
}

TEST_F(StageTitle, TheBandSweepsAcrossTheUpperFieldUnderThePicture) {
    Stage = 1;
    ShowStageTitle();
    const struct {
        int frame, alpha, right, bandAlpha;
    } cases[] = {{20, 80, 64, 192}, {68, 256, 401, 192}, {128, 256, 1342, 192},
                 {129, 256, 1363, 192}, {200, 228, 3232, 171}};
    for (const auto& c : cases) {
        StageTitleCard.Frame = c.frame;
        StageTitleCard.Alpha = c.alpha;
        fakekit::ClearDraws();
        DrawStageTitle();
        auto band = fakekit::DrawsOf("DrawRectShape");
        ASSERT_EQ(band.size(), 1u);
        EXPECT_EQ(band[0].args, (std::vector<double>{32, 64, double(c.right), 192})) << c.frame;
        EXPECT_EQ(band[0].colour, ColorFromRgb(16, 16, 16));
        EXPECT_EQ(band[0].fill, 1);
        EXPECT_EQ(band[0].blendMode, 1);
        EXPECT_EQ(band[0].blendParam, c.bandAlpha) << c.frame;
        auto picture = drawtest::Pictures();
        ASSERT_EQ(picture.size(), 1u);
        EXPECT_EQ(picture[0].image, StageTitleCard.Image);
        EXPECT_EQ(picture[0].args, (std::vector<double>{224, 176, 1.0, 0.0}));
        EXPECT_EQ(picture[0].blendParam, std::min(c.alpha, 255));
        // The picture is drawn at (224, 176) with scale 1 and angle 0. Its blend parameter is the
        // card alpha capped at 255, and the blend mode is left at 0 afterwards.
        EXPECT_EQ(fakekit::CurrentBlendMode(), 0);
    }
    // A hidden card draws nothing.
    StageTitleCard.Shown = 0;
    fakekit::ClearDraws();
    DrawStageTitle();
    EXPECT_TRUE(fakekit::Draws().empty());
}

TEST_F(StageTitle, ShowingItAgainRestartsWithTheCurrentAlphaAndANewPicture) {
    Stage = 0;
    ShowStageTitle();
    for (int i = 0; i < 10; i++) UpdateStageTitle();
    int first = StageTitleCard.Image;
    Stage = 1;
    ShowStageTitle();
    EXPECT_EQ(StageTitleCard.Frame, 0);
    // Showing the card again resets `Frame`, but `Alpha` keeps the 40 reached after 10 fade-in
    // frames (10 × 4). The old picture is freed and stage 1's picture is loaded in its place.
    EXPECT_EQ(StageTitleCard.Alpha, 40);
    EXPECT_FALSE(fakekit::IsLive(first));
    EXPECT_EQ(fakekit::PathOf(StageTitleCard.Image), "dat/img/board/title1.png");
}

}  // namespace
