// Characters: a small full figure (sprites, boss sheets, ending scenes) and a bust with a
// face (portraits), both drawn from one outfit description so a character looks the same
// in every picture.
#pragma once

#include "canvas.h"

enum class Hair { Long, TwinTails, Bob, Ponytail, Spiky, Bun };
enum class Headwear { None, Ribbon, Hat, Horns, Halo, FinCrest, Crown, Hood };
enum class BackPiece { None, Fins, Cape, Ribbons, EmberWings, Bubbles };

struct Outfit {
    Color skin, hair, dress, accent, eye;
    Hair hairStyle;
    Headwear headwear;
    BackPiece back;
    bool longRobe;
};

// The three player characters and the eight bosses.
extern const Outfit PlayerOutfits[3];
extern const Outfit BossOutfits[8];

struct Pose {
    double lean = 0;      // radians, positive leans right
    double bob = 0;       // vertical shift in figure heights
    double armLeft = 0.25, armRight = 0.25;  // radians out from hanging straight down
    double legSwing = 0;  // -1..1
    double hairFlow = 0;  // -1..1, positive streams to the right
    double wing = 0;      // -1..1 flap of the back piece
    double cast = 0;      // 0..1 light gathered in the hands
    double look = 0;      // -1..1 eyes to the left or right
};

// A full figure `height` pixels tall centred on (cx, cy).
void DrawFigure(Canvas& c, double cx, double cy, double height, const Outfit& o, const Pose& p);

// A face's look.
struct Expression {
    double eyeOpen;    // 0 shut .. 1 normal .. 1.4 wide
    bool eyeSmile;     // shut in a happy curve
    double browTilt;   // positive: inner ends down (cross), negative: inner ends up (worried)
    double browRaise;  // positive raises the brows
    int mouth;         // 0 calm, 1 smile, 2 grin, 3 frown, 4 round, 5 wavy, 6 smirk, 7 shout
    bool blush, sweat, tear;
};

// Player expressions 0..7; a boss's expression e uses BossExpressionOf[e].
extern const Expression Expressions[8];
extern const int BossExpressionOf[5];

// A bust filling the canvas: head centred at (cx, headY) with head radius r.
void DrawBust(Canvas& c, double cx, double headY, double r, const Outfit& o,
              const Expression& e, double hairFlow = 0);
