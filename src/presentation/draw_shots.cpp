// The player's main shots, then the shots and options of the chosen weapon: plain sprites
// for most weapons, the laser columns of weapon 11, the colour rings of weapon 20 and the
// pressure rings of weapon 21.
#include <cmath>

#include "core/assets.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/player.h"
#include "core/weapons.h"
#include "platform/kit.h"
#include "presentation/play_drawers.h"
#include "presentation/play_screen.h"

namespace {

constexpr int FieldLeft = 32;
constexpr int FieldTop = 16;

bool Held(int input) { return InputFrames(input) > 0; }

// The options that power has brought out.
int ActiveOptions() {
    int n = static_cast<int>(std::floor(Player.Power * 0.01));
    if (n < 0) return 0;
    return n < OptionPoolSize ? n : OptionPoolSize;
}

// Options either turn (angle Frame x 0.1 at scale 1) or pulse (scale p, unrotated).
enum class OptionMotion { None, Turning, Pulsing };

// Sprite shots of a weapon: the first `count` OptionShots that fly.
struct ShotLook {
    int count;
    int image;       // ShotImages index; -1 when the weapon draws its shots itself
    double scale;
    bool turned;     // drawn at the shot's Angle (else unrotated)
    bool additive;
};

struct WeaponLook {
    int code;
    ShotLook shots;
    void (*special)();  // the weapon's own shot drawing, or null
    OptionMotion options;
    int optionImage;
};

void DrawLaser();
void DrawColourRings();
void DrawPressureRings();
void DrawDoubleShots();

constexpr WeaponLook WeaponLooks[] = {
    {0, {40, 0, 1.0, false, false}, nullptr, OptionMotion::Turning, 0},
    {1, {80, 1, 0.8, true, true}, nullptr, OptionMotion::Turning, 1},
    {2, {40, 2, 1.0, true, false}, nullptr, OptionMotion::Turning, 2},
    {10, {40, 3, 1.0, false, false}, nullptr, OptionMotion::Pulsing, 3},
    {11, {0, -1, 0, false, false}, DrawLaser, OptionMotion::Pulsing, 4},
    {12, {40, 5, 1.0, true, false}, nullptr, OptionMotion::Pulsing, 5},
    {20, {0, -1, 0, false, false}, DrawColourRings, OptionMotion::None, 0},
    {21, {0, -1, 0, false, false}, DrawPressureRings, OptionMotion::None, 0},
    {22, {0, -1, 0, false, false}, DrawDoubleShots, OptionMotion::Pulsing, 8},
};

void DrawSpriteShots(const ShotLook& look) {
    if (look.image < 0) return;
    if (look.additive) SetBlendMode(2, 255);
    for (int i = 0; i < look.count && i < OptionShotPoolSize; i++) {
        const OptionShot& s = OptionShots[i];
        if (s.State < 1) continue;
        DrawFieldRota(s.X, s.Y, look.scale, look.turned ? s.Angle : 0.0, ShotImages[look.image], 1,
                      0);
    }
    if (look.additive) SetBlendMode(0, 255);
}

void DrawOptions(OptionMotion motion, int image) {
    if (motion == OptionMotion::None) return;
    double scale = 1.0;
    double angle = Player.Frame * 0.1;
    if (motion == OptionMotion::Pulsing) {
        scale = std::fabs(std::sin(Player.Frame * 0.05)) * 0.4 + 0.8;
        angle = 0.0;
    }
    int n = ActiveOptions();
    for (int o = 0; o < n; o++)
        DrawFieldRota(Options[o].X, Options[o].Y, scale, angle, OptionImages[image], 1, 0);
}

// Weapon 11: a column of 16-pixel segments from each option up to the field's top, with a
// brightness ramp that climbs one segment a frame.
void DrawLaser() {
    if (!Held(InputShot) || ConversationLine != 0) return;
    SetBlendMode(2, 255);
    int n = ActiveOptions();
    for (int o = 0; o < n; o++) {
        for (int k = 0;; k++) {
            double y = Options[o].Y - 8 - 16 * k;
            if (y < -8) break;
            int t = ((Player.Frame - k) % 32) * 8;
            // Early in a run Frame - k is negative; such segments are dark, not "negative".
            if (t < 0) t = 0;
            SetDrawTint(t, t, t);
            DrawFieldRota(Options[o].X, y, 1.0, 0.0, ShotImages[4], 1, 0);
        }
    }
    SetDrawTint(254, 254, 254);
    SetBlendMode(0, 255);
}

// Weapon 20: the three colour rings about its options (kept in screen coordinates), filled
// while it fires, then its shots coloured by segment.
void DrawColourRings() {
    struct Rgb {
        int r, g, b;
    };
    constexpr Rgb RingColours[3] = {{128, 16, 16}, {16, 128, 16}, {16, 16, 128}};
    constexpr Rgb ShotColours[3] = {{255, 0, 0}, {0, 223, 0}, {32, 32, 255}};
    bool firing = Held(InputShot) && !Held(InputSlow) && Player.Power >= 100 &&
                  ConversationLine == 0;
    SetBlendMode(2, 255);
    for (int o = 0; o < 3; o++) {
        const Rgb& c = RingColours[o];
        DrawCircleShape(static_cast<int>(Options[o].X), static_cast<int>(Options[o].Y), 64,
                        ColorFromRgb(c.r, c.g, c.b), firing ? 1 : 0);
    }
    SetBlendMode(0, 255);
    for (int i = 0; i < 80; i++) {
        const OptionShot& s = OptionShots[i];
        if (s.State < 1) continue;
        if (InRange(s.Segment, 3)) {
            const Rgb& c = ShotColours[s.Segment];
            SetDrawTint(c.r, c.g, c.b);
        }
        DrawFieldRota(s.X, s.Y, 1.0, -HalfPi, BulletImages[16][0], 1, 0);
        SetDrawTint(254, 254, 254);
        DrawFieldRota(s.X, s.Y, 1.0, -HalfPi, BulletImages[16][1], 1, 0);
    }
    SetDrawTint(254, 254, 254);
}

// Weapon 21: rings about the player, one per option at its OffsetCurY radius, widened to a
// 16-pixel band while it fires.
void DrawPressureRings() {
    SetBlendMode(2, 255);
    KitColor grey = ColorFromRgb(96, 96, 96);
    int cx = static_cast<int>(Player.X) + FieldLeft;
    int cy = static_cast<int>(Player.Y) + FieldTop;
    bool firing = Held(InputShot) && ConversationLine == 0;
    int n = ActiveOptions();
    for (int o = 0; o < n; o++) {
        if (firing) {
            int inner = static_cast<int>(Options[o].OffsetCurY - 7.5);
            for (int j = 0; j < 16; j++) DrawCircleShape(cx, cy, inner + j, grey, 0);
        } else {
            DrawCircleShape(cx, cy, static_cast<int>(Options[o].OffsetCurY), grey, 0);
        }
    }
    SetBlendMode(0, 255);
}

// Weapon 22: every shot once in alpha, then every shot again additively.
void DrawDoubleShots() {
    double angle = Player.Frame * 0.1;
    for (int i = 0; i < 16; i++) {
        const OptionShot& s = OptionShots[i];
        if (s.State < 1) continue;
        SetBlendMode(1, 255);
        DrawFieldRota(s.X, s.Y, s.Scale, angle, ShotImages[7], 1, 0);
    }
    for (int i = 0; i < 16; i++) {
        const OptionShot& s = OptionShots[i];
        if (s.State < 1) continue;
        SetBlendMode(2, 255);
        DrawFieldRota(s.X, s.Y, s.Scale, angle, ShotImages[8], 1, 0);
    }
    SetBlendMode(0, 255);
}

}  // namespace

void DrawShots() {
    if (InRange(PlayerCharacter, 3))
        for (const MainShot& s : MainShots)
            if (s.State >= 1)
                DrawFieldRota(s.X, s.Y, 1.0, 0.0, MainShotImages[PlayerCharacter], 1, 0);
    int code = WeaponCode();
    for (const WeaponLook& look : WeaponLooks) {
        if (look.code != code) continue;
        DrawSpriteShots(look.shots);
        if (look.special) look.special();
        DrawOptions(look.options, look.optionImage);
    }
}
