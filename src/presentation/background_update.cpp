// One animation step of the stage background per played frame: scrolling pictures, turning
// and sliding spell pictures, stage 1's movie cycle and the vanishing points of the
// pseudo-3-D stages.
#include <cmath>

#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "presentation/background.h"
#include "presentation/layers.h"

namespace {

double* const P = BackgroundParams;
int* const S = BackgroundState;

bool InSpellCard() { return BossState.PhaseKind == 2; }

// Two pictures 424 pixels apart cycle through 848 pixels.
void ScrollPicturePair() {
    for (int k = 0; k < 2; ++k) {
        P[k] += 2.5;
        if (P[k] >= 648) P[k] -= 848;
    }
}

// Two spell pictures slide past each other by the sine of a slow phase.
void SlideSpellPictures() {
    P[1] += 0.0065;
    P[2] = std::sin(P[1]) * 192;
}

void UpdateStage1() {
    P[0] += 0.02;  // the spell picture's turn
    StepStage1Movies();
}

// The road picture stands still for 450 frames of the first road part, then scrolls up
// faster and faster until 0.2 pixel a frame at frame 950, and stops at -1552.
void UpdateStage3() {
    if (InSpellCard()) {
        SlideSpellPictures();
    } else if (StagePart == 0 && StageFrame >= 450 && StageFrame <= 949) {
        P[0] -= (StageFrame - 450) / 2500.0;
    } else if (StageFrame >= 950 && P[0] > -1552) {
        P[0] -= 0.2;
    }
}

// The vanishing point lies far above the field and follows the player mirrored, smoothed
// twice.
void UpdateStage5() {
    if (InSpellCard()) {
        if (BossPhase == 1) {
            SceneCentreX += 0.0065;
            SceneCentreY = std::sin(SceneCentreX) * 192;
        }
        return;
    }
    EaseToward(&P[0], 192 - (Player.X - 192) * 1.2, 40);
    EaseToward(&P[1], P[0], 40);
    EaseToward(&P[2], P[4] - (Player.Y - 224) * 0.02, 40);
    EaseToward(&P[3], P[2], 40);
    SetCameraCenter(P[1], P[3]);
}

void TurnCirclingPicture() {
    P[4] -= 0.002;
    PlaceCirclingPicture();
}

// The road's colour: a new one every 60 frames, never the same twice in a row. The table
// holds other values, so the redraw ends; should it hold no other (a table rewritten by
// hand) the colour stays after one full turn of the table.
void ChangeRoadColour() {
    int previous = S[3];
    int colour = RandInt(5);
    for (int tries = 1; colour == previous && tries < RandomTableSize; ++tries)
        colour = RandInt(5);
    S[3] = colour;
}

// The Extra stage's 2-D road: two pictures 768 pixels tall, each given a new random x when
// it wraps back above the field.
void ScrollExtraRoad() {
    for (int k = 0; k < 2; ++k) {
        if (P[k] >= 768) {
            P[k] -= 1536;
            S[k] = -RandInt(300);
        } else {
            P[k] += 1.2;
        }
    }
    S[2] -= 1;
    if (S[2] <= 0) {
        S[2] = 60;
        ChangeRoadColour();
    }
}

// The layered part: the vanishing point drifts on a wobbling circle and moves away from
// the player.
void DriftExtraCamera() {
    SceneCentreX += 0.0039;
    SceneCentreY += 0.0055;
    double dx = Player.X - 192;
    double dy = Player.Y - 224;
    double r = std::sqrt(dx * dx + dy * dy);
    double a = std::atan2(224 - Player.Y, 192 - Player.X);
    double w = std::sin(SceneCentreX) * 40 + 50;
    SetCameraCenter(std::cos(SceneCentreY) * w + std::cos(a) * r * 0.2 + 192,
                    std::sin(SceneCentreY) * w + std::sin(a) * r * 0.2 + 224);
}

void UpdateStage6() {
    if (InSpellCard()) {
        TurnCirclingPicture();
    } else if (StagePart < 2 && BossPhase < 4) {
        ScrollExtraRoad();
    } else {
        DriftExtraCamera();
    }
}

// The Omniverse: each opponent's background moves as on its own stage.
void UpdateOmniverse() {
    switch (StagePart) {
    case 0: ScrollPicturePair(); break;
    case 1: P[0] += 0.02; break;
    case 4: SlideSpellPictures(); break;
    case 7: TurnCirclingPicture(); break;
    default: break;
    }
}

}  // namespace

void UpdateStageBackground() {
    switch (Stage) {
    case 0: ScrollPicturePair(); break;
    case 1: UpdateStage1(); break;
    case 3: UpdateStage3(); break;
    case 4: SetCameraCenter(SceneCentreX, SceneCentreY); break;
    case 5: UpdateStage5(); break;
    case 6: UpdateStage6(); break;
    case OmniverseStage: UpdateOmniverse(); break;
    default: break;
    }
}
