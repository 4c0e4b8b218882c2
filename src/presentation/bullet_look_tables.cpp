// The look of every bullet Kind in its three states. Rows are indexed by Kind; a layer names
// its tint, the BulletImages cell and its scale factor.
#include "presentation/bullet_looks.h"

namespace {

// Each layer helper fills a LookLayer in field order: tint, grey level (read only for
// LookTint::Grey), picture row, variant, factor on the state's base scale, and item false so the
// row and variant pick BulletImages[row][variant].
constexpr LookLayer Tinted(int row, int variant, double factor = 1.0) {
    return {LookTint::Colour, 0, row, variant, factor, false};
}
constexpr LookLayer White(int row, int variant, double factor = 1.0) {
    return {LookTint::White, 0, row, variant, factor, false};
}
constexpr LookLayer Black(int row, int variant, double factor = 1.0) {
    return {LookTint::Black, 0, row, variant, factor, false};
}
// The grey level sets all three channels, so Grey(96, ...) draws with the tint (96, 96, 96).
constexpr LookLayer Grey(int grey, int row, int variant, double factor = 1.0) {
    return {LookTint::Grey, grey, row, variant, factor, false};
}
// With item set the row is an ItemImages index and variant is ignored; the factor stays 1 so the
// picture follows the base scale alone.
constexpr LookLayer WhiteItem(int item) { return {LookTint::White, 0, item, 0, 1.0, true}; }

// The count equals the number of arguments; unused array slots are zero-filled and never drawn,
// because DrawLayers stops at count. Turned sets tilt every layer by the bullet's Angle.
constexpr LookLayers Turned(LookLayer a) { return {1, true, {a}}; }
constexpr LookLayers Turned(LookLayer a, LookLayer b) { return {2, true, {a, b}}; }
constexpr LookLayers Turned(LookLayer a, LookLayer b, LookLayer c) {
    return {3, true, {a, b, c}};
}
// Upright sets are drawn at angle 0 whatever the bullet's Angle.
constexpr LookLayers Upright(LookLayer a) { return {1, false, {a}}; }
constexpr LookLayers Upright(LookLayer a, LookLayer b) { return {2, false, {a, b}}; }
constexpr LookLayers Upright(LookLayer a, LookLayer b, LookLayer c) {
    return {3, false, {a, b, c}};
}

// The rate is read only under LookScale::Growing, so it stays 0 for other scales; choice Always
// means the empty other set is never shown.
constexpr BulletLook Pictures(LookLayers layers, LookScale scale = LookScale::One,
                              LookBlend blend = LookBlend::Kept, double rate = 0) {
    return {LookShape::Pictures, scale, rate, blend, LookChoice::Always, layers, {}, false};
}
constexpr BulletLook Growing(double rate, LookLayers layers) {
    // The base scale is AnimFrame times rate: with rate 0.05, AnimFrame 10 gives 0.5, which each
    // layer's factor then multiplies.
    return Pictures(layers, LookScale::Growing, LookBlend::Kept, rate);
}
// The other set replaces layers when the choice's condition holds (NoCollision or IntArg[9]
// non-zero). Scale and blend stay fixed because these rows sit only in LiveLooks.
constexpr BulletLook Choose(LookChoice choice, LookLayers layers, LookLayers other) {
    return {LookShape::Pictures, LookScale::One, 0, LookBlend::Kept, choice, layers, other, false};
}
// A non-picture shape leaves both layer sets empty; the drawer picks its own routine by shape.
constexpr BulletLook Shape(LookShape shape, LookBlend blend = LookBlend::Kept) {
    return {shape, LookScale::One, 0, blend, LookChoice::Always, {}, {}, false};
}
// After each live draw the drawer sets the bullet's BlendParam to 255, so from the next frame the
// bullet is drawn at full strength.
constexpr BulletLook FullStrengthAfter(BulletLook look) {
    look.fullStrengthAfter = true;
    return look;
}

// The two-picture look of the shapes that have their own row: colour body, white core.
constexpr LookLayers Body(int row) { return Turned(Tinted(row, 0), White(row, 1)); }
// The three pictures of the large balls.
constexpr LookLayers Ball(double factor) {
    // Row 1 variant 0 and row 2 variants 0 and 1, all tinted and scaled by the same factor:
    // Ball(1.5) on scale One draws all three at 1.5.
    return Turned(Tinted(1, 0, factor), Tinted(2, 0, factor), Tinted(2, 1, factor));
}

constexpr LookScale Shrink = LookScale::Shrinking;
constexpr LookScale Vanish = LookScale::Vanishing;

// Kinds without pictures of their own while appearing or vanishing keep their live look
// under the fading blend.
constexpr BulletLook AsLive = Shape(LookShape::AsLive);
// The vanish rows that use this first fade the blend to BlendParam x (1 - AnimFrame / 10), then
// draw the live row with its own scale; at AnimFrame 5 a BlendParam of 200 becomes 100.
constexpr BulletLook FadingAsLive = Shape(LookShape::AsLive, LookBlend::Fading);

}  // namespace

// Rows must stay in Kind order, because the drawer indexes the table by Kind. If BulletKindCount
// ever exceeds the 38 rows listed, the extra rows are zero-filled with shape Nothing and draw
// nothing.
const BulletLook LiveLooks[BulletKindCount] = {
    /*  0 */ Pictures(Body(0)),
    /*  1 */ Pictures(Turned(Black(1, 0), Tinted(1, 1), White(1, 2))),
    /*  2 */ Pictures(Body(2)),
    /*  3 */ Pictures(Body(3)),
    /*  4 */ Pictures(Body(4)),
    /*  5 */ Pictures(Turned(Tinted(5, 0))),
    /*  6 */ Pictures(Body(6)),
    /*  7 */ Pictures(Body(7)),
    /*  8 */ Pictures(Body(8)),
    /*  9 */ Pictures(Body(9)),
    /* 10 */ Pictures(Body(10)),
    /* 11 */ Pictures(Body(11)),
    /* 12 */ Pictures(Body(12)),
    /* 13 */ Pictures(Body(13)),
    /* 14 */ Pictures(Turned(Tinted(10, 0))),
    /* 15 */ Pictures(Turned(Tinted(11, 0))),
    /* 16 */ Pictures(Body(16)),
    /* 17 */ Pictures(Body(17), LookScale::BulletScale),
    /* 18 */ Pictures(Ball(1.5)),
    /* 19 */ Pictures(Upright(Tinted(1, 0, 4.3), Tinted(2, 0, 4.0), Tinted(2, 1, 4.0))),
    /* 20 */ Pictures(Upright(White(0, 0), Tinted(0, 1, 0.8))),
    /* 21 */ Choose(LookChoice::UnlessNoCollision, Upright(White(0, 1), Tinted(2, 1, 0.25)),
                    Upright(Tinted(2, 1, 0.25))),
    /* 22 */ Shape(LookShape::BossSheet),
    /* 23 */ Choose(LookChoice::UnlessNoCollision, Upright(White(0, 1), Tinted(2, 1, 0.25)),
                    Upright(White(0, 1, 0.5), Tinted(2, 1, 0.125))),
    /* 24 */ Choose(LookChoice::UnlessNoCollision, Upright(White(0, 1), Tinted(2, 1, 0.25)),
                    Upright(White(0, 1, 4.0), Tinted(2, 1, 1.0))),
    /* 25 */ Shape(LookShape::Star),
    /* 26 */ Pictures(Ball(3.0)),
    /* 27 */ Pictures(Turned(Grey(96, 2, 1, 0.9), Tinted(1, 0), Tinted(2, 0))),
    /* 28 */ Pictures(Turned(White(2, 1, 0.9))),
    /* 29 */ Shape(LookShape::Rings),
    /* 30 */ Pictures(Ball(2.0)),
    /* 31 */ Pictures(Turned(Tinted(18, 0))),
    /* 32 */ Shape(LookShape::PlayerSprite),
    /* 33 */ Pictures(Turned(White(1, 0), Tinted(1, 1), Black(1, 2))),
    /* 34 */ Choose(LookChoice::UnlessGrazed, Turned(Grey(64, 0, 0), Black(0, 1, 1.1)),
                    Upright(WhiteItem(6))),
    /* 35 */ Pictures(Turned(Tinted(0, 0), Black(0, 1, 1.1))),
    /* 36 */ Pictures(Turned(Tinted(4, 0), Black(4, 1))),
    /* 37 */ FullStrengthAfter(Pictures(Turned(Black(18, 0)))),
};

// Shrink starts at 3.0 and loses 0.2 per AnimFrame, so AnimFrame 5 draws at 2.0 and AnimFrame 10
// at 1.0. Several kinds appear with another row's pictures: kinds 3, 10, 12, 16, 21, 23 and 24 use
// Body(0). AsLive rows draw the live row under the blend already faded in by AnimFrame / 10.
// Because that draw bypasses the live path, kind 37 is not raised to full strength while
// appearing.
const BulletLook AppearLooks[BulletKindCount] = {
    /*  0 */ Pictures(Body(0), Shrink),
    /*  1 */ Pictures(Turned(Tinted(1, 1), White(1, 2)), Shrink),
    /*  2 */ Pictures(Body(2), Shrink),
    /*  3 */ Pictures(Body(0), Shrink),
    /*  4 */ Pictures(Body(4), Shrink),
    /*  5 */ Pictures(Turned(Tinted(5, 0)), Shrink),
    /*  6 */ Pictures(Body(6), Shrink),
    /*  7 */ Pictures(Body(7), Shrink),
    /*  8 */ Pictures(Body(8), Shrink),
    /*  9 */ Pictures(Body(9), Shrink),
    /* 10 */ Pictures(Body(0), Shrink),
    /* 11 */ Pictures(Turned(Tinted(1, 1), White(1, 2)), Shrink),
    /* 12 */ Pictures(Body(0), Shrink),
    /* 13 */ Pictures(Body(13), Shrink),
    /* 14 */ Pictures(Turned(Tinted(0, 0)), Shrink),
    /* 15 */ Pictures(Turned(Tinted(1, 0)), Shrink),
    /* 16 */ Pictures(Body(0), Shrink),
    /* 17 */ Pictures(Body(17), LookScale::BulletScale),
    /* 18 */ Growing(0.05, Ball(1.0)),
    /* 19 */ AsLive,
    /* 20 */ AsLive,
    /* 21 */ Pictures(Body(0), Shrink),
    /* 22 */ Shape(LookShape::BossSheet, LookBlend::SheetFade),
    /* 23 */ Pictures(Body(0), Shrink),
    /* 24 */ Pictures(Body(0), Shrink),
    /* 25 */ Pictures(Turned(Tinted(1, 1), White(1, 2)), Shrink),
    /* 26 */ Growing(0.1, Ball(1.0)),
    /* 27 */ Growing(0.05, Turned(Grey(96, 2, 1, 0.9), Tinted(1, 0), Tinted(2, 0))),
    /* 28 */ Growing(0.05, Turned(White(2, 1, 0.9))),
    /* 29 */ Shape(LookShape::Nothing),
    /* 30 */ Growing(0.06667, Ball(1.0)),
    /* 31 */ Growing(0.05, Turned(Tinted(18, 0))),
    /* 32 */ AsLive,
    /* 33 */ AsLive,
    /* 34 */ AsLive,
    /* 35 */ AsLive,
    /* 36 */ AsLive,
    /* 37 */ AsLive,
};

// Vanish takes the base scale from 1.0 down by 0.1 per AnimFrame, reaching 0 at AnimFrame 10.
// Fading rows such as kinds 1 and 33 keep scale One and only lower the blend. Kind 2's Full blend
// restores the bullet's own pair, and kind 29 draws nothing.
const BulletLook VanishLooks[BulletKindCount] = {
    /*  0 */ Pictures(Body(0), Vanish),
    /*  1 */ Pictures(Turned(Black(1, 0), Tinted(1, 1), White(1, 2)), LookScale::One,
                      LookBlend::Fading),
    /*  2 */ Pictures(Body(2), Vanish, LookBlend::Full),
    /*  3 */ Pictures(Body(3), Vanish),
    /*  4 */ Pictures(Body(4), Vanish),
    /*  5 */ Pictures(Body(5), Vanish),
    /*  6 */ Pictures(Body(6), Vanish),
    /*  7 */ Pictures(Body(7), Vanish),
    /*  8 */ Pictures(Body(8), Vanish),
    /*  9 */ Pictures(Body(9), Vanish),
    /* 10 */ Pictures(Body(10), Vanish),
    /* 11 */ Pictures(Body(11), Vanish),
    /* 12 */ Pictures(Body(12), Vanish),
    /* 13 */ Pictures(Body(13), Vanish),
    /* 14 */ Pictures(Turned(Tinted(10, 0)), Vanish),
    /* 15 */ Pictures(Body(15), Vanish),
    /* 16 */ Pictures(Body(16), Vanish),
    /* 17 */ Pictures(Body(17), Vanish),
    /* 18 */ Pictures(Upright(Tinted(1, 0, 1.5), Tinted(2, 0, 1.5), Tinted(2, 1, 1.5)), Vanish),
    /* 19 */ Pictures(Upright(Tinted(1, 0, 4.3), Tinted(2, 0, 4.0), Tinted(2, 1, 4.0)), Vanish),
    /* 20 */ Pictures(Upright(White(0, 0), Tinted(0, 1, 0.8)), Vanish),
    /* 21 */ Pictures(Upright(Tinted(2, 1, 0.25)), LookScale::One, LookBlend::Fading),
    /* 22 */ Shape(LookShape::BossSheet, LookBlend::SheetFade),
    /* 23 */ Pictures(Upright(Tinted(2, 1, 0.125)), LookScale::One, LookBlend::Fading),
    /* 24 */ Pictures(Upright(Tinted(2, 1, 0.25)), LookScale::One, LookBlend::Fading),
    /* 25 */ Shape(LookShape::Star, LookBlend::Fading),
    /* 26 */ FadingAsLive,
    /* 27 */ Pictures(Upright(Grey(96, 2, 1, 0.9), Tinted(1, 0), Tinted(2, 0)), Vanish),
    /* 28 */ Pictures(Upright(White(2, 1, 0.9)), Vanish),
    /* 29 */ Shape(LookShape::Nothing),
    /* 30 */ FadingAsLive,
    /* 31 */ FadingAsLive,
    /* 32 */ FadingAsLive,
    /* 33 */ Pictures(Turned(White(1, 0), Tinted(1, 1), Black(1, 2)), LookScale::One,
                      LookBlend::Fading),
    /* 34 */ FadingAsLive,
    /* 35 */ FadingAsLive,
    /* 36 */ FadingAsLive,
    /* 37 */ FadingAsLive,
};
