// Starting a bomb and the steps every bomb shares: the capture rule, the name banner and
// the darkened screen.
#include <cmath>

#include "core/bomb.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/player.h"
#include "core/random.h"

namespace {

// What a bomb sets up when it starts, by bomb index (PlayerCharacter x 3 + Weapon).
struct BombStart {
    int extraInvincible;  // Invincible = duration + this
    double speedFactor;   // 0: the player keeps its speed
    bool shakes;          // the screen shakes for the whole bomb
    void (*setUp)();
};

void SetUpSpinningSquare() {
    BombPart& p = BombParts[0];
    p.X = Player.X;
    p.Y = Player.Y;
    p.RealArg[0] = 0;     // size
    p.RealArg[1] = 0.1;   // growth
    p.RealArg[2] = 0;     // swing phase
    p.RealArg[3] = 14;    // swing width
    p.RealArg[4] = 255;   // alpha
    p.RealArg[5] = std::sin(0.0) * 14;  // turn
}

void SetUpOrbRing() {
    BombPart& p = BombParts[0];
    p.RealArg[7] = Player.X;  // the wandering centre
    p.RealArg[8] = Player.Y;
    p.RealArg[0] = 0.78539816339745;  // ring angle
    p.RealArg[1] = 128;               // ring radius
    p.RealArg[3] = 0;                 // breathing phase
    p.RealArg[4] = 10;                // centre speed
    p.RealArg[5] = 0.18;              // angular speed
    p.RealArg[6] = 1.0;               // orb scale
}

void SetUpRisingDisc() {
    BombPart& p = BombParts[0];
    p.X = Player.X;
    p.Y = Player.Y;
    p.RealArg[0] = 0;
    p.RealArg[1] = 0;
}

void SetUpTwinOrbs() {
    BombPart& p = BombParts[0];
    p.RealArg[0] = 0;  // scale of the growing orb
    p.RealArg[2] = 0;  // alpha
    p.RealArg[3] = 0;  // orbit angle
    p.RealArg[4] = 0;
    p.RealArg[5] = 0;
    BombParts[1].RealArg[0] = 2.0;  // scale of the shrinking orb
}

void SetUpBurst() {
    BombPart& p = BombParts[0];
    p.X = Player.X;
    p.Y = Player.Y;
    p.RealArg[0] = 0;  // scale
    p.RealArg[1] = 0;  // growth
    p.Timer = 32;      // damage per frame
}

void SetUpNothing() {}

constexpr BombStart BombStarts[9] = {
    {20, 0, false, SetUpSpinningSquare}, {20, 0, false, SetUpOrbRing},
    {20, 0, false, SetUpRisingDisc},     {20, 0, false, SetUpTwinOrbs},
    {60, 0.1, true, SetUpNothing},       {60, 0.3, true, SetUpNothing},
    {60, 0.3, true, SetUpNothing},       {20, 0, false, SetUpNothing},
    {20, 0, false, SetUpBurst},
};

constexpr double BannerStartX = -384, BannerStartY = 128;
constexpr int FadeFrames = 32;

bool MayStartBomb() {
    if (Player.Bombs == 0 || Player.BombFrames != 0 || ConversationLine != 0) return false;
    // Not during the first 40 frames of a respawn.
    bool stateAllows = Player.State == 0 || Player.State == 1 ||
                       (Player.State == 2 && Player.StateFrames >= 40);
    // Only a fresh press starts a bomb, not a held key.
    return stateAllows && InputFrames(InputBomb) == 1;
}

// The name slides in from the left at y 128, drops to the bottom of the field, and slides
// out to the left in the last 29 frames.
void MoveNameBanner() {
    if (Player.BombFrames < 30) {
        EaseToward(&Player.BombNameX, -384, 20);
    } else if (Player.BombNameY < 428) {
        if (Player.BombNameX < 0)
            EaseToward(&Player.BombNameX, 1, 12);
        else
            EaseToward(&Player.BombNameY, 429, 12);
    }
}

// The screen darkens over the first 32 frames and brightens again over the last 32.
void DimScreen(int duration) {
    int frames = Player.BombFrames;
    if (frames > duration - FadeFrames)
        Brightness = static_cast<std::uint8_t>((frames - (duration - FadeFrames)) * 6 + 63);
    else if (frames < FadeFrames)
        Brightness = static_cast<std::uint8_t>((FadeFrames - frames) * 6 + 63);
    else
        Brightness = 69;
}

}  // namespace

void StepBomb() { UpdateBomb(); }

void UpdateBomb() {
    if (MayStartBomb()) StartBomb();
    int index = BombIndex();
    if (Player.BombFrames == 0 || index < 0) return;
    // A bomb still running after a new phase's opening seconds spoils that phase too.
    if (BossState.PhaseSeconds - BossState.PhaseSecondsLeft > BossState.PhaseGraceSeconds)
        BossState.BombUsedInPhase = 1;
    MoveNameBanner();
    DimScreen(BombDuration[index]);
    StepBombParts(index);
}

void StartBomb() {
    // A weapon code without a bomb starts nothing: a bomb that never counted down would
    // lock the stock for the rest of the run.
    int index = BombIndex();
    if (index < 0) return;
    const BombStart& b = BombStarts[index];
    int duration = BombDuration[index];
    Player.Bombs -= 1;
    Player.State = 0;  // a hit player is saved
    Player.BombFrames = duration;
    Player.BombNameX = BannerStartX;
    Player.BombNameY = BannerStartY;
    BossState.BombUsedInPhase = 1;
    Player.Invincible = duration + b.extraInvincible;
    if (b.speedFactor != 0) SetPlayerSpeed(b.speedFactor);
    if (b.shakes) StartShake(4, duration);
    b.setUp();
}
