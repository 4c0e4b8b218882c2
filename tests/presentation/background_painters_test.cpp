// The background painters and which one runs: what each draws from the background set,
// with which tint and blend, and the clip and option rules of DrawStageBackground.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/assets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/save_data.h"
#include "presentation/background.h"
#include "presentation/background_fixture.h"
#include "presentation/layers.h"

namespace {

using drawtest::Draw;
using drawtest::ScreenX;
using drawtest::ScreenY;

// P and S are short names for the background's parameter and state arrays, which the painters
// read.
double* const P = BackgroundParams;
int* const S = BackgroundState;

// What a painter is expected to draw: a picture by slot (or a fixed handle), where, how.
struct Expected {
    const char* op;    // "graph" (DrawImage at a corner) or "rota" (centred, scaled, turned)
    int slot;          // BackgroundImages slot, or -1 with a handle given below
    double x, y;       // field coordinates
    double scale, angle;
    // This is compared with the draw's transparent flag.
    int transparent;
    // Tint is the expected red, green and blue, after the painter's scaling by the brightness.
    int tint[3];
    // The blend mode and its parameter: 0 with 255 is plain, and the tests also use 1 (alpha) and
    // 2 (added).
    int blend[2];
    // Handle is used only when slot is -1, for pictures outside the background set, such as a
    // portrait or a bullet.
    int handle = 0;
};

// SetUp gives each of the eight slots a picture from its own path, so that a draw's handle tells
// which slot was drawn. It then clears the draws and resets the blend and tint, so only the
// painter's own changes are seen.
class Painters : public backtest::BackgroundTest {
protected:
    void SetUp() override {
        BackgroundTest::SetUp();
        // Eight distinct pictures in the eight slots.
        for (int slot = 0; slot < BackgroundImageCount; ++slot)
            BackgroundImages[slot] =
                LoadImageFile(("dat/img/back/slot" + std::to_string(slot) + ".png").c_str(), 0);
        fakekit::ClearDraws();
        SetBlendMode(0, 255);
        SetDrawTint(255, 255, 255);
    }

    // Only picture draws are kept. Other recorded calls, such as 3D triangle draws or state
    // changes, are left out of every comparison.
    static std::vector<Draw> Pictures() {
        std::vector<Draw> out;
        for (const Draw& d : fakekit::Draws())
            if (d.op == "DrawImage" || d.op == "DrawImageRotatedF") out.push_back(d);
        return out;
    }

    // The number of draws must match exactly, and each draw is compared in order.
    static void Check(const std::vector<Expected>& expected) {
        auto draws = Pictures();
        ASSERT_EQ(draws.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("draw " + std::to_string(i));
            const Expected& e = expected[i];
            const Draw& d = draws[i];
            int handle = e.slot >= 0 ? BackgroundImages[e.slot] : e.handle;
            EXPECT_EQ(d.image, handle);
            if (std::string(e.op) == "graph") {
                EXPECT_EQ(d.op, "DrawImage");
                // For a corner draw, the field coordinate is cut toward zero and then shifted by
                // 32 across and 16 down. For example, y -49.9 gives -49 and then -33.
                EXPECT_EQ(d.args[0], static_cast<int>(e.x) + 32);
                EXPECT_EQ(d.args[1], static_cast<int>(e.y) + 16);
            } else {
                EXPECT_EQ(d.op, "DrawImageRotatedF");
                // For a centred draw, the coordinates go through the fixture's ScreenX and
                // ScreenY, and the scale and angle must match as doubles.
                EXPECT_EQ(d.args[0], ScreenX(e.x));
                EXPECT_EQ(d.args[1], ScreenY(e.y));
                EXPECT_DOUBLE_EQ(d.args[2], e.scale);
                EXPECT_DOUBLE_EQ(d.args[3], e.angle);
            }
            EXPECT_EQ(d.transparent, e.transparent);
            EXPECT_EQ(d.tint[0], e.tint[0]);
            EXPECT_EQ(d.tint[1], e.tint[1]);
            EXPECT_EQ(d.tint[2], e.tint[2]);
            EXPECT_EQ(d.blendMode, e.blend[0]);
            EXPECT_EQ(d.blendParam, e.blend[1]);
        }
    }

    // Every painter leaves the blend reset and the tint at the brightness.
    static void ExpectStateRestored() {
        EXPECT_EQ(fakekit::CurrentBlendMode(), 0);
        EXPECT_EQ(fakekit::CurrentBlendParam(), 255);
        int tint[3];
        fakekit::CurrentTint(tint);
        EXPECT_EQ(tint[0], Brightness);
        EXPECT_EQ(tint[1], Brightness);
        EXPECT_EQ(tint[2], Brightness);
    }
};

// These defaults mean a draw with no tint (all 255) and the plain blend.
constexpr int White[3] = {255, 255, 255};
constexpr int Plain[2] = {0, 255};

// A corner draw always has scale 1 and angle 0, so only the position, transparency, tint and blend
// vary.
Expected Graph(int slot, double x, double y, int transparent, const int (&tint)[3] = White,
               const int (&blend)[2] = Plain) {
    return {"graph", slot, x, y, 1, 0, transparent, {tint[0], tint[1], tint[2]},
            {blend[0], blend[1]}};
}
Expected Rota(int slot, double x, double y, double scale, double angle, int transparent,
              const int (&tint)[3] = White, const int (&blend)[2] = Plain) {
    return {"rota", slot, x, y, scale, angle, transparent, {tint[0], tint[1], tint[2]},
            {blend[0], blend[1]}};
}

// ---- which painter runs ----

struct Choice {
    // The row sets four globals (stage, part, phase and kind), and the chooser must return the
    // given painter.
    int stage, part, phase, kind;
    BackgroundPainter painter;
    const char* name;
};

// With the kinds used here, kind 2 picks a stage's spell painter and kinds 0 and 1 its plain one.
// Stage 6 phases 16 and 17 get painters of their own. Stage 7 chooses by part whatever the kind. A
// null painter means parts outside 0..7 of stage 7, and stages outside the table, have none.
const Choice Choices[] = {
    {0, 0, 0, 0, DrawStage0Background, "stage 0 road"},
    {0, 3, 2, 1, DrawStage0Background, "stage 0 boss attack"},
    {1, 0, 0, 0, DrawStage1Background, "stage 1"},
    {2, 1, 1, 1, DrawStage2Background, "stage 2 mid-boss attack"},
    {3, 2, 0, 0, DrawStage3Background, "stage 3"},
    {4, 0, 0, 0, DrawStage4Background, "stage 4"},
    {5, 3, 1, 1, DrawStage5Background, "stage 5 boss attack"},
    {6, 0, 5, 0, DrawStage6Background, "stage 6"},
    {0, 3, 1, 2, DrawStage0SpellBackground, "stage 0 card"},
    {1, 3, 1, 2, DrawStage1SpellBackground, "stage 1 card"},
    {2, 1, 1, 2, DrawStage2MidSpellBackground, "stage 2 mid-boss card"},
    {2, 3, 1, 2, DrawStage2SpellBackground, "stage 2 boss card"},
    {3, 1, 1, 2, DrawStage3SpellBackground, "stage 3 card"},
    {4, 3, 5, 2, DrawStage4SpellBackground, "stage 4 card"},
    {5, 1, 1, 2, DrawStage5MidSpellBackgroundA, "stage 5 mid-boss first card"},
    {5, 1, 3, 2, DrawStage5MidSpellBackgroundB, "stage 5 mid-boss later card"},
    {5, 3, 1, 2, DrawStage5SpellBackground, "stage 5 boss card"},
    {6, 1, 17, 2, DrawStage6MidSpellBackground, "stage 6 mid-boss card"},
    {6, 3, 17, 2, DrawStage6SpellBackground17, "stage 6 phase 17"},
    {6, 3, 16, 2, DrawStage6SpellBackground, "stage 6 phase 16"},
    {6, 3, 3, 2, DrawStage6SpellBackground, "stage 6 card"},
    // The Omniverse always takes the spell painter of its opponent.
    {7, 0, 0, 0, DrawStage0SpellBackground, "opponent 0"},
    {7, 1, 0, 1, DrawStage1SpellBackground, "opponent 1"},
    {7, 2, 0, 2, DrawStage2MidSpellBackground, "opponent 2"},
    {7, 3, 0, 2, DrawOmniverseSpellBackground3, "opponent 3"},
    {7, 4, 0, 2, DrawStage3SpellBackground, "opponent 4"},
    {7, 5, 0, 2, DrawStage4SpellBackground, "opponent 5"},
    {7, 6, 0, 2, DrawOmniverseSpellBackground6, "opponent 6"},
    {7, 7, 0, 2, DrawOmniverseSpellBackground7, "opponent 7"},
    {7, 8, 0, 2, nullptr, "no opponent 8"},
    {7, -1, 0, 2, nullptr, "no opponent -1"},
    {8, 0, 0, 0, nullptr, "no stage 8"},
    {-1, 0, 0, 2, nullptr, "no stage -1"},
};

// All four globals are set for every row, so no row inherits a value from the one before.
TEST_F(Painters, ChoiceByStagePartPhaseKindAndOpponent) {
    for (const Choice& c : Choices) {
        SCOPED_TRACE(c.name);
        Stage = c.stage;
        StagePart = c.part;
        BossPhase = c.phase;
        BossState.PhaseKind = c.kind;
        EXPECT_EQ(ChooseBackgroundPainter(), c.painter);
    }
}

// The chosen painter is the one that draws: each row's distinctive first picture.
TEST_F(Painters, DrawStageBackgroundRunsTheChosenPainter) {
    // Each row names the operation and slot of the first picture that the chosen painter draws,
    // and that first picture is distinct from the other rows' painters.
    const struct {
        int stage, part, phase, kind;
        const char* op;
        int slot;
    } rows[] = {
        {0, 0, 0, 0, "DrawImage", 0},         {3, 0, 0, 0, "DrawImage", 0},
        {0, 3, 1, 2, "DrawImage", 1},         {2, 1, 1, 2, "DrawImage", 1},
        {2, 3, 1, 2, "DrawImage", 2},         {4, 3, 1, 2, "DrawImageRotatedF", 0},
        {5, 1, 1, 2, "DrawImageRotatedF", 5}, {5, 1, 2, 2, "DrawImageRotatedF", 4},
        {5, 3, 1, 2, "DrawImage", 3},         {6, 1, 1, 2, "DrawImage", 4},
        {7, 3, 0, 0, "DrawImage", 2},         {7, 6, 0, 0, "DrawImage", 3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("stage " + std::to_string(r.stage) + " part " + std::to_string(r.part));
        Stage = r.stage;
        StagePart = r.part;
        BossPhase = r.phase;
        BossState.PhaseKind = r.kind;
        fakekit::ClearDraws();
        DrawStageBackground();
        auto draws = Pictures();
        ASSERT_FALSE(draws.empty());
        EXPECT_EQ(draws[0].op, r.op);
        EXPECT_EQ(draws[0].image, BackgroundImages[r.slot]);
    }
}

// ---- the painters in play ----

TEST_F(Painters, Stage0DrawsItsMovie) {
    DrawStage0Background();
    Check({Graph(0, 0, 0, 0)});
}

TEST_F(Painters, Stage1StepsDrawOneMovieOrACrossFade) {
    // The fractions are cut, not rounded: 0.1 x 255 = 25.5 gives 25, and 0.7 x 255 = 178.5 gives
    // 178.
    const int cold[3] = {25, 178, 255};  // (0.1, 0.7, 1.0) x 255
    const int fade[2] = {1, 128};
    // S[1] becomes the alpha of the faded movie, which is why each cross-fade expects blend {1,
    // 128}.
    S[1] = 128;
    S[0] = 0;
    DrawStage1Background();
    Check({Graph(2, 0, 0, 0)});

    fakekit::ClearDraws();
    S[0] = 1;  // the first movie, in its own colours, fades out over the second
    DrawStage1Background();
    Check({Graph(3, 0, 0, 1, cold), Graph(2, 0, 0, 0, White, fade)});
    ExpectStateRestored();

    fakekit::ClearDraws();
    S[0] = 2;
    DrawStage1Background();
    Check({Graph(3, 0, 0, 1, cold)});
    ExpectStateRestored();

    fakekit::ClearDraws();
    S[0] = 3;  // the second copy over the first at alpha 128
    DrawStage1Background();
    Check({Graph(4, 0, 0, 0, cold), Graph(3, 0, 0, 1, cold, fade)});
    ExpectStateRestored();

    fakekit::ClearDraws();
    S[0] = 4;
    DrawStage1Background();
    Check({Graph(4, 0, 0, 0, cold)});

    fakekit::ClearDraws();
    S[0] = 5;
    DrawStage1Background();
    Check({Graph(3, 0, 0, 1, cold), Graph(4, 0, 0, 0, cold, fade)});
    ExpectStateRestored();

    fakekit::ClearDraws();
    S[0] = 6;
    DrawStage1Background();
    // Step 6 lies outside the cycle, so nothing is drawn.
    Check({});
}

TEST_F(Painters, Stage1TintFollowsTheBrightness) {
    Brightness = 80;
    S[0] = 2;
    DrawStage1Background();
    // The same fractions applied to brightness 80 give 8, 56 and 80.
    const int cold[3] = {8, 56, 80};  // (0.1, 0.7, 1.0) x 80
    Check({Graph(3, 0, 0, 1, cold)});
    ExpectStateRestored();
}

TEST_F(Painters, Stage2DrawsItsMovieInCoolColours) {
    fakekit::SetMovieState(BackgroundImages[0], 1);
    DrawStage2Background();
    // The 204 is 0.8 x 255. The movie is marked as playing so that drawing it alone is tested.
    Check({Graph(0, 0, 0, 0, {204, 255, 255})});
    ExpectStateRestored();
}

TEST_F(Painters, Stage3DrawsTheRoadAtItsScroll) {
    // P[0] is the road's scroll, used as its y, and it is cut to -49.
    P[0] = -49.9;
    DrawStage3Background();
    Check({Graph(0, 0, -49, 0)});
}

TEST_F(Painters, Stage6RoadTintedByTheColourOfTheMoment) {
    // One tint per colour index from 0 to 5. S[0] and S[1] place the two pictures across, and P[0]
    // and P[1] place them down.
    const int tints[6][3] = {{255, 51, 51}, {255, 255, 0}, {51, 255, 51},
                             {0, 255, 255}, {51, 51, 255}, {255, 0, 255}};
    S[0] = -150;
    S[1] = -60;
    P[0] = 100.7;
    P[1] = -667.3;
    for (int colour = 0; colour < 6; ++colour) {
        SCOPED_TRACE(colour);
        fakekit::ClearDraws();
        S[3] = colour;
        DrawStage6Background();
        Check({Graph(0, -150, 100, 0, tints[colour]), Graph(5, -60, -667, 0, tints[colour])});
        ExpectStateRestored();
    }
    // A colour outside the table draws the road untinted.
    fakekit::ClearDraws();
    S[3] = 6;
    DrawStage6Background();
    Check({Graph(0, -150, 100, 0), Graph(5, -60, -667, 0)});
}

// From part 2 onward, or from boss phase 4 in an earlier part, stage 6 draws 3D layers and no flat
// pictures.
TEST_F(Painters, Stage6LayersFromThirdPartOrFourthPhase) {
    Stage = 6;
    LoadStageBackground(6);
    for (auto [part, phase] : {std::pair{2, 0}, std::pair{0, 4}}) {
        StagePart = part;
        BossPhase = phase;
        fakekit::ClearDraws();
        DrawStage6Background();
        EXPECT_TRUE(Pictures().empty());
        EXPECT_FALSE(fakekit::DrawsOf("DrawTriangles3D").empty());
    }
}

TEST_F(Painters, Stages4And5DrawTheirLayers) {
    for (int stage : {4, 5}) {
        LoadStageBackground(stage);
        fakekit::ClearDraws();
        (stage == 4 ? DrawStage4Background : DrawStage5Background)();
        EXPECT_TRUE(Pictures().empty());
        EXPECT_FALSE(fakekit::DrawsOf("DrawTriangles3D").empty());
    }
}

// ---- spell-card painters ----

TEST_F(Painters, Stage0SpellPicturesRedden) {
    // The given t values are P/648, held at 0 below, with tint (0.55t, 0.3, 0.1 - 0.1t). At
    // brightness 128: 0.275 x 128 = 35.2 gives 35, 0.3 x 128 = 38.4 gives 38, and 0.05 x 128 = 6.4
    // gives 6.
    Brightness = 128;
    P[0] = 324;   // t = 0.5: (0.275, 0.3, 0.05) x 128
    P[1] = -100;  // t = 0:   (0, 0.3, 0.1) x 128
    DrawStage0SpellBackground();
    Check({Graph(1, 0, 0, 1, {2, 12, 0}), Rota(2, 192, 324, 1.0, 0.0, 1, {35, 38, 6}),
           Rota(3, 192, -100, 1.0, 0.0, 1, {0, 38, 12})});
    ExpectStateRestored();
}

TEST_F(Painters, Stage0SpellPicturesAtFullBrightness) {
    P[0] = 324;
    // At 255: t = 0.5 gives 70, 76 and 12 (70.1, 76.5, 12.75 cut), and t = 1 gives 140 and 76
    // (140.25, 76.5).
    P[1] = 648;  // t = 1: (0.55, 0.3, 0) x 255
    DrawStage0SpellBackground();
    auto draws = Pictures();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_TRUE(drawtest::TintIs(draws[1], 70, 76, 12));
    EXPECT_TRUE(drawtest::TintIs(draws[2], 140, 76, 0));
}

// P[0] is the turning picture's angle in radians. It is drawn at scale 1.2, added to the screen,
// over the tinted slot 0.
TEST_F(Painters, Stage1SpellTurnsItsPictureAdditively) {
    P[0] = 0.75;
    DrawStage1SpellBackground();
    Check({Graph(0, 0, 0, 1, {25, 25, 127}), Rota(1, 192, 224, 1.2, 0.75, 1, White, {2, 255})});
    ExpectStateRestored();
}

// Each painter here draws one picture with a fixed tint and blend, and must restore the state
// afterwards.
TEST_F(Painters, TintedAndPlainStillPictures) {
    const struct {
        BackgroundPainter painter;
        Expected draw;
    } rows[] = {
        {DrawStage2SpellBackground, Graph(2, 0, 0, 0, {204, 51, 127})},
        {DrawStage2MidSpellBackground, Graph(1, 0, 0, 0)},
        {DrawStage5SpellBackground, Graph(3, -160, -80, 0, {76, 76, 76})},
        {DrawStage6MidSpellBackground, Graph(4, -160, -80, 0, {76, 76, 76})},
        {DrawOmniverseSpellBackground3, Graph(2, 0, 0, 0, {102, 51, 76})},
        {DrawOmniverseSpellBackground6, Graph(3, -160, -80, 0, White, {2, 76})},
        {DrawStage5MidSpellBackgroundB, Rota(4, 192, 224, 1.0, 0.0, 0, {127, 127, 127})},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        fakekit::ClearDraws();
        rows[i].painter();
        Check({rows[i].draw});
        ExpectStateRestored();
    }
}

// The card's tint fractions are scaled by 255: 0.4 gives 102, and 0.1 gives 25 (25.5 cut).
TEST_F(Painters, Stage4SpellTakesTheCardsTint) {
    SpellBackgroundTint[0] = 0.4;
    SpellBackgroundTint[1] = 0.1;
    SpellBackgroundTint[2] = 0.1;
    DrawStage4SpellBackground();
    Check({Rota(0, 192, 224, 1.0, 0.0, 0, {102, 25, 25})});
    ExpectStateRestored();
}

// Stage 3 slides slot 1 right and slot 2 left by P[2]. Stage 5's mid-boss slides slot 5 left and
// slot 6 right by SceneCentreY. Both pairs are drawn at scale 1.024 and added at 64.
TEST_F(Painters, SlidingPairsAddedToTheScreen) {
    const int added[2] = {2, 64};
    P[2] = 57.5;
    DrawStage3SpellBackground();
    Check({Rota(1, 192 + 57.5, 224, 1.024, 0.0, 0, White, added),
           Rota(2, 192 - 57.5, 224, 1.024, 0.0, 0, White, added)});
    ExpectStateRestored();

    fakekit::ClearDraws();
    SceneCentreY = -33.25;
    DrawStage5MidSpellBackgroundA();
    Check({Rota(5, 192 - 33.25, 224, 1.024, 0.0, 0, White, added),
           Rota(6, 192 + 33.25, 224, 1.024, 0.0, 0, White, added)});
    ExpectStateRestored();
}

// P[2] and P[3] place the circling picture's corner, cut to whole pixels. Every phase but 16 adds
// the boss portrait, BossPortraitImages[7][0], at (157, 174).
TEST_F(Painters, Stage6SpellCirclingPictureWithThePortraitExceptInPhase16) {
    const int faint[2] = {1, 32};
    P[2] = -1200.6;
    P[3] = -551.2;
    BossPhase = 3;
    DrawStage6SpellBackground();
    Expected portrait = Rota(-1, 157, 174, 1.0, 0.0, 1, White, faint);
    portrait.handle = BossPortraitImages[7][0];
    Check({Graph(3, -1200, -551, 0, White, faint), portrait});
    ExpectStateRestored();

    fakekit::ClearDraws();
    BossPhase = 16;
    DrawStage6SpellBackground();
    Check({Graph(3, -1200, -551, 0, White, faint)});
}

// A tint of 0.5 gives 127 (127.5 cut). StageFrame 100 drives each bullet's angle through its own
// rate. Character 2 gets four scale-12 bullets, 80 above and below and 40 to each side of (192,
// 224). Characters 0 and 1 get two centred bullets of scale 6 and 4.
TEST_F(Painters, Stage6LastCardBulletPicturesByCharacter) {
    ExtraBackgroundTint[0] = ExtraBackgroundTint[1] = ExtraBackgroundTint[2] = 0.5;
    const int grey[3] = {127, 127, 127};
    StageFrame = 100;
    auto bullet = [&](double x, double y, double scale, double angle) {
        Expected e = Rota(-1, x, y, scale, angle, 1, grey);
        e.handle = BulletImages[18][0];
        return e;
    };
    PlayerCharacter = 2;
    DrawStage6SpellBackground17();
    Check({bullet(192, 144, 12, -100 * 0.0033), bullet(192, 304, 12, -100 * 0.006),
           bullet(232, 224, 12, 100 * 0.005), bullet(152, 224, 12, 100 * 0.008)});
    ExpectStateRestored();

    for (int character : {0, 1}) {
        fakekit::ClearDraws();
        PlayerCharacter = character;
        DrawStage6SpellBackground17();
        Check({bullet(192, 224, 6, -100 * 0.0033), bullet(192, 224, 4, 100 * 0.005)});
    }
}

// 0.3 x 255 = 76.5 gives 76, and the picture is added at full strength.
TEST_F(Painters, OmniverseLastOpponentAddsTheTintedCirclingPicture) {
    ExtraBackgroundTint[0] = ExtraBackgroundTint[1] = ExtraBackgroundTint[2] = 0.3;
    P[2] = -700.5;
    P[3] = -900.9;
    DrawOmniverseSpellBackground7();
    Check({Graph(3, -700, -900, 0, {76, 76, 76}, {2, 255})});
    ExpectStateRestored();
}

// ---- the frame around the painters ----

TEST_F(Painters, PaintersDrawInsideTheFieldClipThatFollowsTheShake) {
    // The field clip is the rectangle from (32, 16) to (416, 464) moved by the shake cut to (3,
    // -2). The boss circle after it is drawn under the whole-screen clip.
    Stage = 0;
    Shake.OffsetX = 3.7;
    Shake.OffsetY = -2.2;
    StartBossCircle();
    BossState.BossSlot = 0;
    Enemies[0].State = 1;
    DrawStageBackground();
    auto draws = Pictures();
    ASSERT_EQ(draws.size(), 2u);  // the movie, then the red circle
    const int field[4] = {35, 14, 419, 462};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(draws[0].clip[k], field[k]);
    const int screen[4] = {0, 0, 640, 480};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(draws[1].clip[k], screen[k]);
    EXPECT_EQ(draws[1].image, BossCircleImages[0]);
}

// With the Background option at 0 no painter runs. The spell circle state adds two draws of circle
// picture 1 before the boss circle, all under the whole-screen clip, 640 wide.
TEST_F(Painters, BackgroundOffDrawsOnlyTheCircles) {
    Config[3] = 0;
    Stage = 0;
    StartBossCircle();
    BossState.BossSlot = 0;
    Enemies[0].State = 1;
    BossState.SpellCircleState = 1;
    DrawStageBackground();
    auto draws = Pictures();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].image, BossCircleImages[1]);
    EXPECT_EQ(draws[1].image, BossCircleImages[1]);
    EXPECT_EQ(draws[2].image, BossCircleImages[0]);
    // The circles still turn.
    EXPECT_EQ(BossState.BossCircleSize, 2);
    for (const Draw& d : draws) EXPECT_EQ(d.clip[2], 640);
}

// With the option off, an ended stage-2 movie is not rewound, because its painter never runs.
TEST_F(Painters, BackgroundOffLeavesTheStage2MovieAlone) {
    Config[3] = 0;
    Stage = 2;
    LoadStageBackground(2);
    fakekit::SetMovieState(BackgroundImages[0], 0);
    fakekit::ClearSoundCalls();
    DrawStageBackground();
    EXPECT_TRUE(backtest::MovieCalls().empty());
}

}  // namespace
