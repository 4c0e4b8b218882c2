// The animated backdrop of the menu screens: the title set's backdrop, five coloured light
// shafts, fifty rising bubbles, and the five title pictures that drop in and rock.
#include <cmath>

#include "core/assets.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "frontend/menus.h"
#include "platform/kit.h"
#include "presentation/background.h"

LightShaft LightShafts[LightShaftCount];
MenuBubble MenuBubbles[MenuBubbleCount];
TitleDecoration TitleDecorations[TitleDecorationCount];

namespace {

// Slots of the title set in BackgroundImages.
constexpr int BackdropSlot = 0;
constexpr int GlowSlot = 1;
constexpr int BubbleSlot = 2;

// Where the four random shafts may stand: x = RandomUpTo(400) + XBase,
// y = YBase - RandomUpTo(400); two beyond each upper corner and two beyond each lower one.
struct ShaftCorner {
    int XBase, YBase;
};
constexpr ShaftCorner ShaftCorners[4] = {{-100, -100}, {-100, 580}, {740, -100}, {740, 580}};

// Bigger bubbles rise faster.
double BubbleRiseSpeed(double scale) { return -(scale * scale * 6) - 0.2; }

double RandomBubbleScale() { return RandomUpTo(20) * 0.025 + 0.3; }

}  // namespace

void InitTitleBackground() {
    for (int i = 0; i < 4; i++) {
        LightShafts[i].X = RandomUpTo(400) + ShaftCorners[i].XBase;
        LightShafts[i].Y = ShaftCorners[i].YBase - RandomUpTo(400);
    }
    LightShafts[4].X = 320;
    LightShafts[4].Y = 240;
    for (int i = 0; i < 4; i++) {
        LightShafts[i].TintRed = RandomUpTo(64);
        LightShafts[i].TintGreen = RandomUpTo(16);
        LightShafts[i].TintBlue = RandomUpTo(96) + 32;
    }
    LightShafts[4].TintRed = 0;
    LightShafts[4].TintGreen = 0;
    LightShafts[4].TintBlue = 96;

    for (MenuBubble& b : MenuBubbles) {
        b.Scale = RandomBubbleScale();
        b.X = RandomUpTo(740) - 50;
        b.Y = RandomUpTo(580) - 50;
        b.Vx = RandomUpTo(20) * 0.05 - 0.5;  // a gentle first drift
        b.Vy = BubbleRiseSpeed(b.Scale);
    }

    for (int i = 0; i < TitleDecorationCount; i++) {
        TitleDecoration& d = TitleDecorations[i];
        d.X = 120 + 100 * i;
        d.Y = -70;
        d.Vy = RandomUpTo(30) * 0.1 + 20;
        d.Accel = -0.8;
        d.Phase = RandomUpTo(314) / 100;  // whole radians 0..3
        d.Spin = 0.03;
    }

    PlayBgm(0, 1);
}

void DrawLightShafts() {
    DrawImage(0, 0, BackgroundImages[BackdropSlot], 0);
    SetBlendMode(2, 96);
    for (const LightShaft& s : LightShafts) {
        SetDrawTint(s.TintRed, s.TintGreen, s.TintBlue);
        DrawImageRotatedF(static_cast<float>(s.X), static_cast<float>(s.Y), 8.0, 0.0,
                          BackgroundImages[GlowSlot], 0, 0);
    }
    SetDrawTint(254, 254, 254);
    SetBlendMode(0, 255);
}

void UpdateBubbles() {
    SetBlendMode(2, 160);
    for (MenuBubble& b : MenuBubbles) {
        b.X += b.Vx;
        b.Y += b.Vy;
        b.Vx *= 0.98;
        if (b.Y < -50) {  // risen out of sight: born again below the screen
            b.Y += 580;
            b.Scale = RandomBubbleScale();
            b.X = RandomUpTo(740) - 50;
            b.Vx = RandomUpTo(200) * 0.05 - 5;
            b.Vy = BubbleRiseSpeed(b.Scale);
        }
        DrawImageRotatedF(static_cast<float>(b.X), static_cast<float>(b.Y), b.Scale, 0.0,
                          BackgroundImages[BubbleSlot], 0, 0);
    }
    SetBlendMode(0, 255);
}

void DrawTitleDecorations() {
    SetBlendMode(2, 255);
    for (int i = 0; i < TitleDecorationCount; i++) {
        TitleDecoration& d = TitleDecorations[i];
        d.Phase += d.Spin;
        d.Y += d.Vy;
        d.Vy += d.Accel;
        // Once the picture turns back up it is damped on every pass, so it comes to rest.
        if (d.Vy <= 0) {
            d.Accel *= 0.92;
            d.Vy *= 0.9;
        }
        DrawImageRotatedF(static_cast<float>(d.X), static_cast<float>(d.Y), 1.0,
                          std::sin(d.Phase) / 8, TitleMenuImages[i], 0, 0);
    }
    SetBlendMode(0, 255);
}
