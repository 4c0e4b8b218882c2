// Stage backgrounds, movies and boss circles.
#pragma once

#include "core/stage_background.h"

// Named parts of BackgroundParams: the scene centre (stage 4's vanishing point, used by its
// bullets and enemies), and the two tints (r, g, b 0..1).
inline double& SceneCentreX = BackgroundParams[5];
inline double& SceneCentreY = BackgroundParams[6];
inline double* const ExtraBackgroundTint = BackgroundParams + 7;
inline double* const SpellBackgroundTint = BackgroundParams + 10;

// The Omniverse challenge is stage 7; its opponent is StagePart.
constexpr int OmniverseStage = 7;
constexpr int OmniverseOpponents = 8;

// Frees the pictures of the current set and loads set `set` (-1 = the title, 0..7 a stage).
void LoadStageBackground(int set);
// Frees the picture of one slot and leaves the slot empty (-1); an empty slot or a slot
// outside the set does nothing, so a slot is never released twice.
void ReleaseBackgroundSlot(int slot);
// One animation step of the current stage's background; once per played frame.
void UpdateStageBackground();
// The stage background of the play screen, with the boss circles.
void DrawStageBackground();
// The spell picture of the last fights: its corner on a circle of radius 500 about a point
// far up and left, at the phase BackgroundParams[4]; sets BackgroundParams[2] and [3].
void PlaceCirclingPicture();

// ---- movies ----
// (pausing and resuming them: core/stage_background.h)
// Stage 1's cycle: the first movie cross-fades into the second, whose two copies then
// take turns (BackgroundState[0] the step, [1] the frames left in it).
void StepStage1Movies();

// ---- boss circles ----
// The red circle under the boss and the blue spell circle: animated only while play runs.
void UpdateBossCircle();
void DrawBossCircle();

// ---- painters ----
// A painter draws one stage's background inside the field clip.
using BackgroundPainter = void (*)();
// The painter of the current Stage, StagePart, BossPhase and phase kind; nullptr when the
// stage has none.
BackgroundPainter ChooseBackgroundPainter();

void DrawStage0Background();
void DrawStage1Background();
void DrawStage2Background();
void DrawStage3Background();
void DrawStage4Background();
void DrawStage5Background();
void DrawStage6Background();

void DrawStage0SpellBackground();
void DrawStage1SpellBackground();
void DrawStage2SpellBackground();
void DrawStage2MidSpellBackground();
void DrawStage3SpellBackground();
void DrawStage4SpellBackground();
void DrawStage5SpellBackground();
void DrawStage5MidSpellBackgroundA();
void DrawStage5MidSpellBackgroundB();
void DrawStage6MidSpellBackground();
void DrawStage6SpellBackground();
void DrawStage6SpellBackground17();
void DrawOmniverseSpellBackground3();
void DrawOmniverseSpellBackground6();
void DrawOmniverseSpellBackground7();
