// The look of every bullet Kind while live, appearing and vanishing: one table per state,
// each row the pictures a Kind draws in order with tint, scale and rotation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/assets.h"
#include "core/bullets.h"
#include "core/items.h"
#include "presentation/draw_fixture.h"
#include "presentation/play_drawers.h"

namespace {

using drawtest::Draw;

// Tints: c the bullet's colour, w white (254), k black, 9 grey 96, 6 grey 64.
struct Pic {
    // row and variant index BulletImages[row][variant], and tint is one of the letters above.
    // turned means the picture is drawn at the bullet's Angle; otherwise it is drawn at 0.
    int row, variant;
    char tint;
    double scale;
    bool turned;
    bool item = false;  // ItemImages[row] instead of a bullet picture
};

// One Kind and the pictures it draws, in draw order.
struct LookCase {
    int kind;
    std::vector<Pic> pics;
};

// Distinct values, so each draw can be traced to the field it came from.
constexpr double BulletX = 100, BulletY = 200, BulletAngle = 0.5, BulletScale = 1.7;
constexpr int Red = 10, Green = 20, Blue = 30;
constexpr int Frame = 4;  // AnimFrame of the appearing and vanishing cases
// The bullet's own blend pair, which appearing looks and some vanishing looks build on.
constexpr int Mode = 1, Param = 200;

// Always slot 5, reset to a default Bullet first so that fields set by an earlier case, such as
// NoCollision or IntArg, do not carry over.
void PlaceBullet(int kind, int state) {
    Bullet& b = Bullets[5];
    b = Bullet{};
    b.State = state;
    b.Kind = kind;
    b.X = BulletX;
    b.Y = BulletY;
    b.Angle = BulletAngle;
    b.Scale = BulletScale;
    b.Red = Red;
    b.Green = Green;
    b.Blue = Blue;
    b.BlendMode = Mode;
    b.BlendParam = Param;
    b.AnimFrame = Frame;
}

// 'c', and any other letter not listed, keeps the bullet's Red, Green and Blue.
void ExpectTint(const Draw& d, char tint, const std::string& where) {
    int want[3] = {Red, Green, Blue};
    switch (tint) {
    case 'w': want[0] = want[1] = want[2] = 254; break;
    case 'k': want[0] = want[1] = want[2] = 0; break;
    case '9': want[0] = want[1] = want[2] = 96; break;
    case '6': want[0] = want[1] = want[2] = 64; break;
    default: break;
    }
    EXPECT_EQ(d.tint[0], want[0]) << where;
    EXPECT_EQ(d.tint[1], want[1]) << where;
    EXPECT_EQ(d.tint[2], want[2]) << where;
}

// An image of 0 means the cell holds no picture; ExpectLook drops such cells.
int PicImage(const Pic& p) { return p.item ? ItemImages[p.row] : BulletImages[p.row][p.variant]; }

// Compares the picture draws of one bullet with the row; cells that hold no picture draw
// nothing, so they are left out of what is expected.
void ExpectLook(const LookCase& c, const std::string& state, int blendMode, int blendParam) {
    // Each failure message names the state and the kind it came from.
    std::string where = state + " kind " + std::to_string(c.kind);
    std::vector<Pic> expected;
    for (const Pic& p : c.pics)
        if (PicImage(p) != 0) expected.push_back(p);
    // Only picture draws are compared, in order, so entry i of the row matches draw i.
    std::vector<Draw> draws = drawtest::Pictures();
    ASSERT_EQ(draws.size(), expected.size()) << where;
    for (size_t i = 0; i < draws.size(); i++) {
        const Draw& d = draws[i];
        const Pic& p = expected[i];
        std::string at = where + " picture " + std::to_string(i);
        EXPECT_EQ(d.image, PicImage(p)) << at;
        EXPECT_DOUBLE_EQ(d.args[0], drawtest::ScreenX(BulletX)) << at;
        EXPECT_DOUBLE_EQ(d.args[1], drawtest::ScreenY(BulletY)) << at;
        EXPECT_DOUBLE_EQ(d.args[2], p.scale) << at;
        EXPECT_DOUBLE_EQ(d.args[3], p.turned ? BulletAngle : 0.0) << at;
        EXPECT_EQ(d.transparent, 1) << at;
        EXPECT_EQ(d.turn, 0) << at;
        ExpectTint(d, p.tint, at);
        EXPECT_EQ(d.blendMode, blendMode) << at;
        EXPECT_EQ(d.blendParam, blendParam) << at;
    }
    int tint[3];
    fakekit::CurrentTint(tint);
    EXPECT_EQ(tint[0], 254) << where << ": the tint is put back after every bullet";
    EXPECT_EQ(tint[2], 254) << where;
}

// The argument order differs from the field order of Pic: tint comes first.
Pic P(char tint, int row, int variant, double scale, bool turned) {
    return {row, variant, tint, scale, turned};
}

// The usual colour body and white core of a shape with its own row.
std::vector<Pic> Body(int row, double scale) {
    return {P('c', row, 0, scale, true), P('w', row, 1, scale, true)};
}
// Rows 1 and 2 at one scale: variant 0 of each, then variant 1 of row 2, all in the bullet's
// colour.
std::vector<Pic> Ball(double scale, bool turned) {
    return {P('c', 1, 0, scale, turned), P('c', 2, 0, scale, turned), P('c', 2, 1, scale, turned)};
}

// The live looks of the kinds drawn from pictures (shapes, the sheet and the player
// sprite are tested on their own below).
std::vector<LookCase> LiveCases() {
    // Kinds 19, 20, 21, 23 and 24 draw at angle 0, and kind 17 alone takes the bullet's Scale of
    // 1.7.
    std::vector<LookCase> cases = {
        {0, Body(0, 1)},
        {1, {P('k', 1, 0, 1, true), P('c', 1, 1, 1, true), P('w', 1, 2, 1, true)}},
        {2, Body(2, 1)},
        {3, Body(3, 1)},
        {4, Body(4, 1)},
        {5, {P('c', 5, 0, 1, true)}},
        {14, {P('c', 10, 0, 1, true)}},
        {15, {P('c', 11, 0, 1, true)}},
        {16, Body(16, 1)},
        {17, Body(17, BulletScale)},
        {18, Ball(1.5, true)},
        {19, {P('c', 1, 0, 4.3, false), P('c', 2, 0, 4.0, false), P('c', 2, 1, 4.0, false)}},
        {20, {P('w', 0, 0, 1, false), P('c', 0, 1, 0.8, false)}},
        {21, {P('w', 0, 1, 1, false), P('c', 2, 1, 0.25, false)}},
        {23, {P('w', 0, 1, 1, false), P('c', 2, 1, 0.25, false)}},
        {24, {P('w', 0, 1, 1, false), P('c', 2, 1, 0.25, false)}},
        {26, Ball(3.0, true)},
        {27, {P('9', 2, 1, 0.9, true), P('c', 1, 0, 1, true), P('c', 2, 0, 1, true)}},
        {28, {P('w', 2, 1, 0.9, true)}},
        {30, Ball(2.0, true)},
        {31, {P('c', 18, 0, 1, true)}},
        {33, {P('w', 1, 0, 1, true), P('c', 1, 1, 1, true), P('k', 1, 2, 1, true)}},
        {34, {P('6', 0, 0, 1, true), P('k', 0, 1, 1.1, true)}},
        {35, {P('c', 0, 0, 1, true), P('k', 0, 1, 1.1, true)}},
        {36, {P('c', 4, 0, 1, true), P('k', 4, 1, 1, true)}},
        {37, {P('k', 18, 0, 1, true)}},
    };
    // Kinds 6 to 13 each use the body pictures of their own row.
    for (int kind = 6; kind <= 13; kind++) cases.push_back({kind, Body(kind, 1)});
    return cases;
}

// A kind missing from the live table gives an empty row, which expects no pictures.
LookCase LiveCase(int kind) {
    for (const LookCase& c : LiveCases())
        if (c.kind == kind) return c;
    return {kind, {}};
}

class BulletLooks : public drawtest::DrawTest {};

TEST_F(BulletLooks, LiveKindsDrawTheirPictures) {
    for (const LookCase& c : LiveCases()) {
        PlaceBullet(c.kind, 1);
        // Live looks draw with whatever pair is in force, here 2 and 128.
        SetBlendMode(2, 128);
        fakekit::ClearDraws();
        DrawBulletLive(5);
        ExpectLook(c, "live", 2, 128);
    }
}

TEST_F(BulletLooks, AppearingKindsFadeInAndShrinkFromThreeTimesTheirSize) {
    // With AnimFrame 4, a = 3.0 - 0.8 = 2.2 and s = 0.2.
    const double a = 3.0 - Frame * 0.2;
    const double s = Frame * 0.05;
    std::vector<LookCase> cases = {
        {1, {P('c', 1, 1, a, true), P('w', 1, 2, a, true)}},
        {11, {P('c', 1, 1, a, true), P('w', 1, 2, a, true)}},
        {2, Body(2, a)},
        {5, {P('c', 5, 0, a, true)}},
        {14, {P('c', 0, 0, a, true)}},
        {15, {P('c', 1, 0, a, true)}},
        {17, Body(17, BulletScale)},
        {18, Ball(Frame * 0.05, true)},
        {26, Ball(Frame * 0.1, true)},
        {27, {P('9', 2, 1, s * 0.9, true), P('c', 1, 0, s, true), P('c', 2, 0, s, true)}},
        {28, {P('w', 2, 1, Frame * 0.05 * 0.9, true)}},
        {29, {}},
        {30, Ball(Frame * 0.06667, true)},
        {31, {P('c', 18, 0, Frame * 0.05, true)}},
    };
    // These kinds borrow the row-0 body while appearing, whatever their live row.
    for (int kind : {0, 3, 10, 12, 16, 21, 23, 24}) cases.push_back({kind, Body(0, a)});
    for (int kind : {4, 6, 7, 8, 9, 13}) cases.push_back({kind, Body(kind, a)});
    // Kinds without appearing pictures show their live look under the fading blend.
    for (int kind : {19, 20, 33, 34, 35, 36, 37}) cases.push_back(LiveCase(kind));
    // 200 * 4 / 10 = 80, so every appearing picture is drawn in the bullet's mode at this alpha.
    const int fadedIn = static_cast<int>(Param * Frame / 10.0);
    for (const LookCase& c : cases) {
        PlaceBullet(c.kind, 2);
        fakekit::ClearDraws();
        DrawBulletAppear(5);
        ExpectLook(c, "appear", Mode, fadedIn);
    }
}

TEST_F(BulletLooks, VanishingKindsShrinkOrFade) {
    // With AnimFrame 4, v = 0.6 and faded = 200 * 0.6 = 120.
    const double v = 1.0 - Frame * 0.1;
    const int faded = static_cast<int>(Param * (1 - Frame / 10.0));
    const int keptMode = 4, keptParam = 77;  // the pair in force before the bullet
    struct VanishCase {
        LookCase look;
        int mode, param;
    };
    // Each row also names the pair its pictures are drawn with: the one in force (4, 77), the
    // bullet's own unchanged (kind 2), or its mode at the faded alpha.
    std::vector<VanishCase> cases = {
        {{1, {P('k', 1, 0, 1, true), P('c', 1, 1, 1, true), P('w', 1, 2, 1, true)}}, Mode, faded},
        {{2, Body(2, v)}, Mode, Param},
        {{14, {P('c', 10, 0, v, true)}}, keptMode, keptParam},
        {{18, Ball(v * 1.5, false)}, keptMode, keptParam},
        {{19, {P('c', 1, 0, v * 4.3, false), P('c', 2, 0, v * 4.0, false),
               P('c', 2, 1, v * 4.0, false)}},
         keptMode, keptParam},
        {{20, {P('w', 0, 0, v, false), P('c', 0, 1, v * 0.8, false)}}, keptMode, keptParam},
        {{21, {P('c', 2, 1, 0.25, false)}}, Mode, faded},
        {{24, {P('c', 2, 1, 0.25, false)}}, Mode, faded},
        {{23, {P('c', 2, 1, 0.125, false)}}, Mode, faded},
        {{27, {P('9', 2, 1, v * 0.9, false), P('c', 1, 0, v, false), P('c', 2, 0, v, false)}},
         keptMode, keptParam},
        {{28, {P('w', 2, 1, v * 0.9, false)}}, keptMode, keptParam},
        {{29, {}}, keptMode, keptParam},
        {{33, {P('w', 1, 0, 1, true), P('c', 1, 1, 1, true), P('k', 1, 2, 1, true)}}, Mode, faded},
    };
    // The usual body kinds shrink to v = 0.6 in their own row, under the kept pair.
    for (int kind : {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17})
        cases.push_back({{kind, Body(kind, v)}, keptMode, keptParam});
    // Kinds without vanishing pictures show their live look under the fading blend.
    for (int kind : {26, 30, 31, 34, 35, 36, 37}) cases.push_back({LiveCase(kind), Mode, faded});
    for (const VanishCase& c : cases) {
        PlaceBullet(c.look.kind, 3);
        // Set before each bullet so that the rows expecting 4 and 77 can see that pair kept.
        SetBlendMode(keptMode, keptParam);
        fakekit::ClearDraws();
        DrawBulletVanish(5);
        ExpectLook(c.look, "vanish", c.mode, c.param);
    }
}

// With NoCollision set, kind 21 drops its white picture, and 23 and 24 change scale: 23 to 0.5 and
// 0.125, 24 to 4.0 and 1.0.
TEST_F(BulletLooks, NoCollisionBulletsOfKinds21To24ShowTheirSecondLook) {
    std::vector<LookCase> cases = {
        {21, {P('c', 2, 1, 0.25, false)}},
        {23, {P('w', 0, 1, 0.5, false), P('c', 2, 1, 0.125, false)}},
        {24, {P('w', 0, 1, 4.0, false), P('c', 2, 1, 1.0, false)}},
    };
    for (const LookCase& c : cases) {
        PlaceBullet(c.kind, 1);
        Bullets[5].NoCollision = 1;
        SetBlendMode(0, 255);
        fakekit::ClearDraws();
        DrawBulletLive(5);
        ExpectLook(c, "live, no collision,", 0, 255);
    }
}

TEST_F(BulletLooks, AGrazedKind34BulletTurnsIntoItemPicture6) {
    PlaceBullet(34, 1);
    // IntArg[9] at 1 swaps the two kind 34 pictures for item picture 6, drawn white, at scale 1
    // and unturned.
    Bullets[5].IntArg[9] = 1;
    SetBlendMode(0, 255);
    DrawBulletLive(5);
    Pic item{6, 0, 'w', 1.0, false, true};
    ExpectLook({34, {item}}, "grazed", 0, 255);
}

TEST_F(BulletLooks, Kind37ReachesFullStrengthOnceDrawnLive) {
    PlaceBullet(37, 1);
    Bullets[5].BlendMode = 2;
    Bullets[5].BlendParam = 128;
    // Drawing it live raises its stored BlendParam from 128 to 255.
    DrawBulletLive(5);
    EXPECT_EQ(Bullets[5].BlendParam, 255);

    // Its appearing and vanishing looks borrow the live pictures, not this change.
    PlaceBullet(37, 2);
    DrawBulletAppear(5);
    EXPECT_EQ(Bullets[5].BlendParam, Param);
    PlaceBullet(37, 3);
    DrawBulletVanish(5);
    EXPECT_EQ(Bullets[5].BlendParam, Param);
}

TEST_F(BulletLooks, Kind32ShowsThePlayerSpriteNamedByIntArg0WithTheTintInForce) {
    for (int state : {1, 2, 3}) {
        PlaceBullet(32, state);
        Bullets[5].IntArg[0] = 2;
        // The tint in force before the call, grey 80, is kept rather than one set from the
        // bullet's colour.
        SetDrawTint(80, 80, 80);
        fakekit::ClearDraws();
        if (state == 1) DrawBulletLive(5);
        if (state == 2) DrawBulletAppear(5);
        if (state == 3) DrawBulletVanish(5);
        auto draws = drawtest::Pictures();
        ASSERT_EQ(draws.size(), 1u) << state;
        EXPECT_EQ(draws[0].image, PlayerSpriteImages[2][0]);
        EXPECT_DOUBLE_EQ(draws[0].args[2], 1.0);
        EXPECT_DOUBLE_EQ(draws[0].args[3], 0.0);
        EXPECT_TRUE(drawtest::TintIs(draws[0], 80, 80, 80));
    }
    // IntArg[0] of -1 or 3 draws nothing.
    for (int bad : {-1, 3}) {
        PlaceBullet(32, 1);
        Bullets[5].IntArg[0] = bad;
        fakekit::ClearDraws();
        DrawBulletLive(5);
        EXPECT_TRUE(fakekit::Draws().empty()) << bad;
    }
}

// -1, 38 and 1000 lie outside the kinds drawn, in every state.
TEST_F(BulletLooks, AKindOutsideTheTableDrawsNothing) {
    for (int kind : {-1, 38, 1000}) {
        PlaceBullet(kind, 1);
        DrawBulletLive(5);
        PlaceBullet(kind, 2);
        DrawBulletAppear(5);
        PlaceBullet(kind, 3);
        DrawBulletVanish(5);
    }
    EXPECT_TRUE(fakekit::Draws().empty());
}

}  // namespace
