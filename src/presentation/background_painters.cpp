// The background painters: what each stage draws behind the field from its background set
// (BackgroundImages) and animation values (BackgroundParams P, BackgroundState S), in play
// and during spell cards. Painters keep no state; only stage 2's restarts its movie.
#include "core/assets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "platform/kit.h"
#include "presentation/background.h"
#include "presentation/layers.h"
#include "presentation/play_screen.h"

namespace {

const double* const P = BackgroundParams;
const int* const S = BackgroundState;

int Picture(int slot) { return BackgroundImages[slot]; }

void RestoreBright() { SetBrightScaled(1, 1, 1); }
void TintToBrightness() { SetDrawTint(Brightness, Brightness, Brightness); }
void BrightBy(const double* tint) { SetBrightScaled(tint[0], tint[1], tint[2]); }

// ---- one still picture, its top-left corner at a field point ----

struct StillPicture {
    int Slot;
    int X, Y;
    bool Tinted;
    double Tint[3];
};

constexpr StillPicture Stage0Movie = {0, 0, 0, false, {}};
constexpr StillPicture Stage2MidSpellPicture = {1, 0, 0, false, {}};
constexpr StillPicture Stage2SpellPicture = {2, 0, 0, true, {0.8, 0.2, 0.5}};
constexpr StillPicture OmniverseSpellPicture3 = {2, 0, 0, true, {0.4, 0.2, 0.3}};
constexpr StillPicture Stage5SpellPicture = {3, -160, -80, true, {0.3, 0.3, 0.3}};
constexpr StillPicture Stage6MidSpellPicture = {4, -160, -80, true, {0.3, 0.3, 0.3}};

void DrawStill(const StillPicture& p) {
    if (p.Tinted) BrightBy(p.Tint);
    DrawFieldGraph(p.X, p.Y, Picture(p.Slot), 0);
    if (p.Tinted) RestoreBright();
}

// ---- one picture centred on the field ----

constexpr double HalfGrey[3] = {0.5, 0.5, 0.5};

struct CentredPicture {
    int Slot;
    const double* Tint;  // read when drawn: the stage-4 scripts change it per card
};

const CentredPicture Stage4SpellPicture = {0, SpellBackgroundTint};
const CentredPicture Stage5MidSpellPictureB = {4, HalfGrey};

void DrawCentred(const CentredPicture& p) {
    BrightBy(p.Tint);
    DrawFieldRota(192, 224, 1.0, 0.0, Picture(p.Slot), 0, 0);
    RestoreBright();
}

// ---- two pictures sliding past each other, added to the screen ----

struct SlidingPair {
    const double* Offset;  // the slide, read when drawn
    int SlotA, SlotB;
};

const SlidingPair Stage3SpellPair = {&BackgroundParams[2], 1, 2};
const SlidingPair Stage5MidSpellPairA = {&SceneCentreY, 5, 6};

void DrawSliding(const SlidingPair& p) {
    SetBlendMode(2, 64);
    DrawFieldRota(192 + *p.Offset, 224, 1.024, 0.0, Picture(p.SlotA), 0, 0);
    DrawFieldRota(192 - *p.Offset, 224, 1.024, 0.0, Picture(p.SlotB), 0, 0);
    SetBlendMode(0, 255);
}

// ---- stage 1: the movie cycle ----

// What each step of the cycle draws: a base movie, and during a cross-fade the outgoing
// movie over it at alpha S[1], which falls toward 0.
struct MovieStepLook {
    bool Tinted;          // the second movie is drawn in cold colours
    int BaseSlot, BaseTransparent;
    int OverSlot, OverTransparent;  // OverSlot -1: no cross-fade
    bool UntintOver;      // the first movie fades out in its own colours
};

constexpr double ColdTint[3] = {0.1, 0.7, 1.0};

constexpr MovieStepLook Stage1Looks[] = {
    {false, 2, 0, -1, 0, false},
    {true, 3, 1, 2, 0, true},
    {true, 3, 1, -1, 0, false},
    {true, 4, 0, 3, 1, false},
    {true, 4, 0, -1, 0, false},
    {true, 3, 1, 4, 0, false},
};

// ---- stage 6: the road's colours, by S[3] ----

constexpr double ExtraRoadTints[][3] = {
    {1.0, 0.2, 0.2}, {1.0, 1.0, 0.0}, {0.2, 1.0, 0.2},
    {0.0, 1.0, 1.0}, {0.2, 0.2, 1.0}, {1.0, 0.0, 1.0},
};
constexpr double NoTint[3] = {1, 1, 1};

// ---- stage 6, phase 17: huge bullet pictures turning at their own rates ----

struct TurningPicture {
    double X, Y, Scale, Rate;  // angle = StageFrame x Rate
};

constexpr TurningPicture LastCardPicturesThird[] = {
    {192, 144, 12, -0.0033}, {192, 304, 12, -0.006}, {232, 224, 12, 0.005}, {152, 224, 12, 0.008},
};
constexpr TurningPicture LastCardPicturesOthers[] = {
    {192, 224, 6, -0.0033}, {192, 224, 4, 0.005},
};

template <int N>
void DrawTurning(const TurningPicture (&pictures)[N]) {
    for (const TurningPicture& t : pictures)
        DrawFieldRota(t.X, t.Y, t.Scale, StageFrame * t.Rate, BulletImages[18][0], 1, 0);
}

}  // namespace

// ---- painters in play ----

void DrawStage0Background() { DrawStill(Stage0Movie); }

void DrawStage1Background() {
    int step = S[0];
    if (!InRange(step, CountOf(Stage1Looks))) return;
    const MovieStepLook& look = Stage1Looks[step];
    if (look.Tinted) BrightBy(ColdTint);
    DrawFieldGraph(0, 0, Picture(look.BaseSlot), look.BaseTransparent);
    if (look.OverSlot >= 0) {
        if (look.UntintOver) TintToBrightness();
        SetBlendMode(1, S[1]);
        DrawFieldGraph(0, 0, Picture(look.OverSlot), look.OverTransparent);
        SetBlendMode(0, 255);
    }
    if (look.Tinted) TintToBrightness();
}

void DrawStage2Background() {
    // The movie loops: rewound and played again whenever it has stopped, while play runs.
    if (PlayState == 0 && GetImageMovieState(Picture(0)) == 0) ResumeStageMovie(1);
    SetBrightScaled(0.8, 1.0, 1.0);
    DrawFieldGraph(0, 0, Picture(0), 0);
    RestoreBright();
}

void DrawStage3Background() { DrawFieldGraph(0, static_cast<int>(P[0]), Picture(0), 0); }

void DrawStage4Background() { DrawLayers(); }

void DrawStage5Background() { DrawLayers(); }

void DrawStage6Background() {
    if (StagePart < 2 && BossPhase < 4) {
        BrightBy(InRange(S[3], CountOf(ExtraRoadTints)) ? ExtraRoadTints[S[3]] : NoTint);
        DrawFieldGraph(S[0], static_cast<int>(P[0]), Picture(0), 0);
        DrawFieldGraph(S[1], static_cast<int>(P[1]), Picture(5), 0);
        RestoreBright();
    } else {
        DrawLayers();
    }
}

// ---- spell-card painters ----

void DrawStage0SpellBackground() {
    SetBrightScaled(0.02, 0.1, 0.0);
    DrawFieldGraph(0, 0, Picture(1), 1);
    // The two scrolling pictures redden as they move down.
    for (int k = 0; k < 2; ++k) {
        double t = P[k] > 0 ? P[k] / 648 : 0;
        SetBrightScaled(t * 0.55, 0.3, 0.1 - t * 0.1);
        DrawFieldRota(192, P[k], 1.0, 0.0, Picture(2 + k), 1, 0);
    }
    TintToBrightness();
}

void DrawStage1SpellBackground() {
    SetBrightScaled(0.1, 0.1, 0.5);
    DrawFieldGraph(0, 0, Picture(0), 1);
    RestoreBright();
    SetBlendMode(2, 255);
    DrawFieldRota(192, 224, 1.2, P[0], Picture(1), 1, 0);
    SetBlendMode(0, 255);
    TintToBrightness();
}

void DrawStage2SpellBackground() { DrawStill(Stage2SpellPicture); }
void DrawStage2MidSpellBackground() { DrawStill(Stage2MidSpellPicture); }
void DrawStage3SpellBackground() { DrawSliding(Stage3SpellPair); }
void DrawStage4SpellBackground() { DrawCentred(Stage4SpellPicture); }
void DrawStage5SpellBackground() { DrawStill(Stage5SpellPicture); }
void DrawStage5MidSpellBackgroundA() { DrawSliding(Stage5MidSpellPairA); }
void DrawStage5MidSpellBackgroundB() { DrawCentred(Stage5MidSpellPictureB); }
void DrawStage6MidSpellBackground() { DrawStill(Stage6MidSpellPicture); }

void DrawStage6SpellBackground() {
    SetBlendMode(1, 32);
    DrawFieldGraph(static_cast<int>(P[2]), static_cast<int>(P[3]), Picture(3), 0);
    if (BossPhase != 16) DrawFieldRota(157, 174, 1.0, 0.0, BossPortraitImages[7][0], 1, 0);
    SetBlendMode(0, 255);
}

void DrawStage6SpellBackground17() {
    BrightBy(ExtraBackgroundTint);
    if (PlayerCharacter == 2)
        DrawTurning(LastCardPicturesThird);
    else
        DrawTurning(LastCardPicturesOthers);
    RestoreBright();
}

void DrawOmniverseSpellBackground3() { DrawStill(OmniverseSpellPicture3); }

void DrawOmniverseSpellBackground6() {
    SetBlendMode(2, 76);
    DrawFieldGraph(-160, -80, Picture(3), 0);
    SetBlendMode(0, 255);
}

void DrawOmniverseSpellBackground7() {
    SetBlendMode(2, 255);
    BrightBy(ExtraBackgroundTint);
    DrawFieldGraph(static_cast<int>(P[2]), static_cast<int>(P[3]), Picture(3), 0);
    RestoreBright();
    SetBlendMode(0, 255);
}
