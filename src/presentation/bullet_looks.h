// What each bullet Kind looks like while live, appearing and vanishing: one const row per
// Kind and state, read by the bullet drawer.
#pragma once

#include "core/assets.h"

// The tint a picture layer is drawn with.
enum class LookTint : unsigned char {
    Keep,    // whatever tint is in force
    Colour,  // the bullet's Red, Green, Blue
    White,   // (254, 254, 254)
    Black,   // (0, 0, 0)
    Grey,    // (grey, grey, grey)
};

// One picture of a look: BulletImages[row][variant] (or ItemImages[row] when item is set),
// at the state's base scale times factor.
struct LookLayer {
    LookTint tint;
    int grey;
    int row, variant;
    double factor;
    bool item;
};

enum class LookShape : unsigned char {
    Nothing,
    Pictures,      // the layers
    BossSheet,     // a frame of the animated sheet (BossSheetImages row 8)
    Star,          // a coloured six-pointed star of triangles with a white one inside
    Rings,         // a swelling ring of circles
    PlayerSprite,  // PlayerSpriteImages[IntArg[0]][0]
    AsLive,        // the live look (kinds without pictures of their own for this state)
};

// The scale the layers' factors multiply.
enum class LookScale : unsigned char {
    One,
    BulletScale,  // the bullet's Scale
    Shrinking,    // appearing: 3.0 - AnimFrame x 0.2
    Growing,      // appearing: AnimFrame x rate
    Vanishing,    // 1.0 - AnimFrame x 0.1
};

// The blend pair an appearing or vanishing bullet sets before it is drawn (appearing
// bullets have already faded in their own pair by AnimFrame / 10).
enum class LookBlend : unsigned char {
    Kept,       // the pair in force
    Fading,     // vanishing: (BlendMode, BlendParam x (1 - AnimFrame / 10))
    Full,       // (BlendMode, BlendParam)
    SheetFade,  // alpha in or out over 90 frames (the boss-sheet kind)
};

// Which of a row's two layer sets a live bullet shows.
enum class LookChoice : unsigned char {
    Always,           // layers
    UnlessNoCollision,  // layers while NoCollision is 0, else other
    UnlessGrazed,     // layers while IntArg[9] is 0, else other
};

constexpr int MaxLookLayers = 3;

// The pictures of a look, drawn in order, all turned by the bullet's Angle or all unrotated.
struct LookLayers {
    int count;
    bool turned;
    LookLayer layer[MaxLookLayers];
};

struct BulletLook {
    LookShape shape;
    LookScale scale;
    double rate;       // for Growing
    LookBlend blend;   // appearing and vanishing only
    LookChoice choice;  // live only
    LookLayers layers;
    LookLayers other;
    bool fullStrengthAfter;  // live only: BlendParam becomes 255 once drawn
};

extern const BulletLook LiveLooks[BulletKindCount];
extern const BulletLook AppearLooks[BulletKindCount];
extern const BulletLook VanishLooks[BulletKindCount];
