// The returning guardian's three hide-and-seek cards on Stage 5, one for each player
// character: she shows herself (and can be hurt) only while the player does what the card
// asks, and hides otherwise.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/collision.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/player.h"
#include "core/random.h"
#include "core/save_data.h"
#include "core/sound.h"

namespace {

void Show() {
    BossState.BossAlpha = 255;
    BossState.BossDamageMode = 0;
}
void Hide() {
    BossState.BossAlpha = 0;
    BossState.BossDamageMode = 1;
}
void ShowWhen(bool visible) {
    if (visible) {
        Show();
    } else {
        Hide();
    }
}

constexpr Rgb RainColours[12] = {
    {255, 0, 128}, {255, 0, 0},   {255, 128, 0}, {255, 255, 0}, {128, 255, 0}, {0, 255, 0},
    {0, 255, 128}, {0, 255, 255}, {0, 128, 255}, {0, 0, 255},   {128, 0, 255}, {255, 0, 255},
};
constexpr Rgb OrbitColours[12] = {
    {255, 0, 255}, {255, 0, 128}, {255, 0, 0},   {255, 128, 0}, {255, 255, 0}, {128, 255, 0},
    {0, 255, 0},   {0, 255, 128}, {0, 255, 255}, {0, 128, 255}, {0, 0, 255},   {128, 0, 255},
};

// The shared switch of the harmful rows (PatternArgInt[3]) flips, with its sound.
void FlipHarmfulRow() {
    PatternArgInt[3] = 1 - PatternArgInt[3];
    SoundRequest[SoundSwitch] = 1;
}

// A row of the line formation: kind 21 bullets every 12 pixels from x0 while inside -16..400,
// placed by their rank in the line (-1 or 1) along the shared slope.
void LayLine(Rgb colour, int place, int solidGroup, double x0, double step) {
    for (double x = x0; step > 0 ? x <= 400 : x >= -16; x += step) {
        Bullet* b = SpawnShot(21, 0, colour, 0, 0);
        if (!b) continue;
        b->IntArg[0] = solidGroup;
        b->IntArg[1] = place;
        b->RealArg[0] = 0.9;
        b->RealArg[1] = -58;
        b->RealArg[2] = x;
        b->X = place * PatternArgReal[1] + x;
        b->Y = place * PatternArgReal[0] - 58;
        b->Pattern = 91;
    }
}

void LayRedLine() { LayLine({255, 0, 0}, 1, 0, RandReal(1600) / 100 - 16, 12); }
void LayBlueLine() { LayLine({0, 0, 255}, -1, 1, 400 - RandReal(1600) / 100, -12); }

}  // namespace

// Rainbow rain: she sways across the top; every 6 frames a row of twelve falling drops 33
// apart (wrapping over the edges), the first of them marked; every 30 stage frames the
// harmful rows switch. While the marked drops are harmful she shows only when one of them
// touches the player.
void EnemyPattern106(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X = 192 + std::sin(e.RealArg[0]) * 130 + std::sin(e.RealArg[2]) * 50;
    e.RealArg[0] += e.RealArg[1];
    e.RealArg[2] += e.RealArg[3];
    if (e.RealArg[1] < 0.0112) e.RealArg[1] += 0.00002;
    if (e.RealArg[3] < 0.007) e.RealArg[3] += 0.00002;
    if (EveryN(e.Age, 6)) {
        double x = e.X;
        if (x > 392) x -= 400;
        if (x < -8) x += 400;
        for (int i = 0; i < 12; ++i) {
            Bullet* b = SpawnShot(21, 0, RainColours[i], 0, 0);
            if (b) {
                b->X = x;
                b->Y = -8;
                b->RealArg[0] = 1.9;
                b->Pattern = 90;
                b->IntArg[0] = i == 0 ? 1 : 0;
            }
            x += 33;
            if (x > 392) x -= 400;
        }
    }
    if (EveryN(StageFrame, 30)) {
        FlipHarmfulRow();
        if (PatternArgInt[3] == 0) Hide();
    }
    if (PatternArgInt[3] == 1) {
        bool touched = false;
        for (const Bullet& b : Bullets) {
            if (b.State != 1 || b.IntArg[0] != 1) continue;
            touched = CirclesOverlap(b.X, b.Y, Player.X, Player.Y, 28, 1) != 0;
            break;
        }
        ShowWhen(touched);
    }
}

// Twin shimmering lines: she weaves over the top; every 140 frames a red line and a blue line
// fall, sloped by her offset from the player, the red harmful on one half of a 100-frame
// cycle and the blue on the other. She shows from Age 240 while the player is within 30.72
// pixels of her x.
void EnemyPattern107(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X = 192 + std::sin(e.RealArg[0]) * 150;
    e.Y = 70 + std::sin(e.RealArg[2]) * 40;
    e.RealArg[0] += e.RealArg[1];
    e.RealArg[2] += e.RealArg[3];
    if (e.RealArg[1] < 0.009) e.RealArg[1] += 0.00002;
    if (e.RealArg[3] < 0.005) e.RealArg[3] += 0.00002;
    PatternArgReal[0] = (e.X - Player.X) / 384 * 50;
    PatternArgReal[1] += 1;
    if (PatternArgReal[1] == 6) PatternArgReal[1] = -6;
    if (EveryN(e.Age, 140)) {
        PatternArgInt[0] = 1 - PatternArgInt[0];
        if (PatternArgInt[0] == 0) {
            LayRedLine();
            LayBlueLine();
        } else {
            LayBlueLine();
            LayRedLine();
        }
    }
    if (EveryN(StageFrame, 50)) FlipHarmfulRow();
    ShowWhen(e.Age >= 240 && std::fabs(PatternArgReal[0]) <= 4);
}

// Orbit steered by the Slow input: she circles the centre on the shared angle and radius,
// turning faster while Slow is held; every 10 frames a ring of twelve polar bullets about the
// centre; the harmful colour steps round every 10 stage frames. She shows while she stands
// within 30 degrees of the line from the player through the centre, beyond it (the angles
// are compared as they are, not wrapped).
void EnemyPattern108(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X = 192 + std::cos(PatternArgReal[0]) * PatternArgReal[1];
    e.Y = 224 + std::sin(PatternArgReal[0]) * PatternArgReal[1];
    if (CheckStatePadOrKey(KeyBinding[InputSlow]) > 0) {
        if (PatternArgReal[3] < 0.02) PatternArgReal[3] += 0.00005;
    } else {
        if (PatternArgReal[3] > 0.0035) PatternArgReal[3] -= 0.00005;
    }
    PatternArgReal[0] -= PatternArgReal[3];
    PatternArgReal[1] += PatternArgReal[2];
    PatternArgReal[2] *= 0.97;
    if (EveryN(e.Age, 10)) {
        for (int i = 0; i < 12; ++i) {
            Bullet* b = SpawnShot(0, 1, OrbitColours[i], 0, 0);
            if (!b) continue;
            b->RealArg[0] = i * 0.5235987755983 - 0.26179938779915 + RandReal(2094) / 4000;
            b->RealArg[1] = 36;
            b->RealArg[2] = 1.7 + RandReal(1000) / 1000;
            b->X = 192 + std::cos(PatternArgReal[0] + b->RealArg[0]) * 36;
            b->Y = 224 + std::sin(PatternArgReal[0] + b->RealArg[0]) * 36;
            b->Pattern = 92;
            b->IntArg[0] = i;
        }
    }
    if (EveryN(StageFrame, 10)) {
        PatternArgInt[3] += 1;
        if (PatternArgInt[3] == 12) PatternArgInt[3] = 0;
    }
    double boss = std::atan2(e.Y - 224, e.X - 192);
    double player = std::atan2(224 - Player.Y, 192 - Player.X);
    ShowWhen(std::fabs(boss - player) <= 0.5235987755983);
}
